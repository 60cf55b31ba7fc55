#ifndef FUZZINPUT_H
#define FUZZINPUT_H

// Reads a fuzz input front to back. Past the end every read gives zeros or
// nothing, so a target never has to check lengths before it decides what a
// byte means, and a short input is simply a case with many zeros.

#include <QByteArray>
#include <cstddef>
#include <cstdint>

class CFuzzInput
{
public:
    CFuzzInput(const uint8_t* pData, size_t nSize)
        : m_pData(pData)
        , m_nSize(nSize) { }
    explicit CFuzzInput(const QByteArray& bytes)
        : CFuzzInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()))
    {
    }

    bool atEnd() const { return m_nPos >= m_nSize; }
    size_t remaining() const { return m_nSize - m_nPos; }

    uint8_t byte() { return atEnd() ? 0 : m_pData[m_nPos++]; }
    uint16_t word()
    {
        const uint16_t low = byte();
        return uint16_t(low | (byte() << 8));
    }
    // Up to n bytes, fewer at the end.
    QByteArray bytes(size_t n)
    {
        const size_t nTake = n < remaining() ? n : remaining();
        const QByteArray result(reinterpret_cast<const char*>(m_pData + m_nPos), int(nTake));
        m_nPos += nTake;
        return result;
    }
    QByteArray rest() { return bytes(remaining()); }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
};

#endif // FUZZINPUT_H
