#include "FelDelimTextDecoder.h"

#include <QTextCodec>

namespace {

// The longest byte-order mark QTextCodec::codecForUtfText tells (UTF-32).
constexpr int kMaxMarkLength = 4;

} // namespace

CFelDelimTextDecoder::CFelDelimTextDecoder(QTextCodec* pCodec)
    : m_pCodec(pCodec)
{
}

CFelDelimTextDecoder::~CFelDelimTextDecoder() = default;

void CFelDelimTextDecoder::decode(const char* pBytes, int nLength, QString& text)
{
    // Never QTextDecoder::toUnicode(QString*, ...): for UTF-8 it appends to
    // the target instead of replacing it.
    if (m_pDecoder) {
        text = m_pDecoder->toUnicode(pBytes, nLength);
        return;
    }
    if (m_firstBytes.isEmpty() && nLength >= kMaxMarkLength) {
        start(QByteArray::fromRawData(pBytes, nLength));
        text = m_pDecoder->toUnicode(pBytes, nLength);
        return;
    }
    // Only a file read in blocks shorter than a mark gets here; the held
    // bytes go to the decoder in one piece, so it sees the mark whole.
    m_firstBytes.append(pBytes, nLength);
    text.clear();
    if (m_firstBytes.size() < kMaxMarkLength)
        return;
    start(m_firstBytes);
    text = m_pDecoder->toUnicode(m_firstBytes);
    m_firstBytes.clear();
}

void CFelDelimTextDecoder::finish(QString& text)
{
    text.clear();
    if (!m_pDecoder) {
        if (m_firstBytes.isEmpty())
            return;
        start(m_firstBytes);
        text = m_pDecoder->toUnicode(m_firstBytes);
        m_firstBytes.clear();
    }
    if (m_pDecoder->needsMoreData()) {
        text += QChar(QChar::ReplacementCharacter);
        m_bCutOff = true;
    }
}

bool CFelDelimTextDecoder::hasFailure() const
{
    return m_bCutOff || (m_pDecoder && m_pDecoder->hasFailure());
}

void CFelDelimTextDecoder::start(const QByteArray& firstBytes)
{
    m_pCodec = QTextCodec::codecForUtfText(firstBytes, m_pCodec);
    m_pDecoder.reset(m_pCodec->makeDecoder());
}
