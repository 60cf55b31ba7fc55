#ifndef FELDELIMTEXTDECODER_H
#define FELDELIMTEXTDECODER_H

// Turns the bytes of a delimited text file, arriving in blocks of any size,
// into text. Each call gives the text of its own block only: a character cut
// at a block boundary is held back and completed from the next block, so
// reading in blocks gives the same text as reading the whole file at once.
// A byte-order mark at the start of the file overrides the code page, as in
// a text stream; the first bytes are held back until the mark can be told.

#include <QByteArray>
#include <QString>

#include <memory>

class QTextCodec;
class QTextDecoder;

class CFelDelimTextDecoder
{
public:
    explicit CFelDelimTextDecoder(QTextCodec* pCodec);
    ~CFelDelimTextDecoder();

    // Replaces text with the characters that the block completes.
    void decode(const char* pBytes, int nLength, QString& text);
    // The end of the file: replaces text with what was held back. A
    // character cut off by the end becomes U+FFFD, like any invalid byte
    // sequence, instead of vanishing.
    void finish(QString& text);

    // Whether bytes so far were no text of the code page in use (they became
    // U+FFFD), or the end cut a character off.
    bool hasFailure() const;

    // The code page in use: the given one, or the byte-order mark's once the
    // first bytes are known.
    QTextCodec* codec() const { return m_pCodec; }

private:
    void start(const QByteArray& firstBytes);

    QTextCodec* m_pCodec;
    std::unique_ptr<QTextDecoder> m_pDecoder; // made once the code page is settled
    QByteArray m_firstBytes;                  // held back while shorter than a mark
    bool m_bCutOff = false;
};

#endif // FELDELIMTEXTDECODER_H
