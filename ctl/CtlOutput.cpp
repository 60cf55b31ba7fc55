/*
 * Sends a command's results to one stream and its messages to another, and draws progress either
 * as a bar redrawn in place on a terminal or as throttled plain lines otherwise. Every output
 * method first calls endBar, so a half-drawn bar line is closed with a newline before anything
 * else is printed. Each write is flushed at once, so text on the two streams appears in the order
 * it was written even when they are pipes. Whether the output is a terminal is decided once, from
 * isatty on the output file, and can be overridden with setTerminal.
 */
#include "CtlOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

namespace {
// Characters in the bar; at 50% it holds 15 '#' and 15 '.'.
constexpr int kBarWidth = 30;
}

CCtlOutput::CCtlOutput(bool bJson, FILE* pOut, FILE* pErr)
    : m_bJson(bJson)
    , m_bTerminal(::isatty(::fileno(pOut)) == 1)
    , m_pOut(pOut)
    , m_pErr(pErr)
{
}

void CCtlOutput::line(const QString& strText)
{
    endBar();
    std::fputs(strText.toUtf8().constData(), m_pOut);
    std::fputc('\n', m_pOut);
    std::fflush(m_pOut);
}

void CCtlOutput::json(const QJsonObject& object, bool bCompact)
{
    endBar();
    // Qt's indented JSON already ends with a newline and the compact form does not, so only the
    // compact case adds one, giving one object per line.
    const QByteArray text = QJsonDocument(object).toJson(bCompact ? QJsonDocument::Compact : QJsonDocument::Indented);
    std::fputs(text.constData(), m_pOut);
    if (bCompact)
        std::fputc('\n', m_pOut);
    std::fflush(m_pOut);
}

void CCtlOutput::json(const QJsonArray& array)
{
    endBar();
    std::fputs(QJsonDocument(array).toJson(QJsonDocument::Indented).constData(), m_pOut);
    std::fflush(m_pOut);
}

void CCtlOutput::message(const QString& strText)
{
    endBar();
    std::fputs(strText.toUtf8().constData(), m_pErr);
    std::fputc('\n', m_pErr);
    std::fflush(m_pErr);
}

int CCtlOutput::fail(int nExitCode, const QString& strText)
{
    message(QStringLiteral("zyventctl: ") + strText);
    return nExitCode;
}

void CCtlOutput::progress(const QString& strLabel, int nPercent)
{
    if (m_bJson)
        return;
    // Clamped so a stray -5 or 130 still draws a bar of width kBarWidth.
    nPercent = qBound(0, nPercent, 100);
    // A new label ends the previous bar and resets the throttle, so the new step starts on its own
    // line.
    if (strLabel != m_strLabel) {
        endBar();
        m_strLabel = strLabel;
        m_nLastTenth = -1;
    }
    if (m_bTerminal) {
        // For example, 47% gives 47 * 30 / 100 = 14 '#' and 16 '.'; the leading "\r" returns to
        // the start of the line so the bar overwrites itself, and the percentage is padded to
        // three places.
        const int nFilled = nPercent * kBarWidth / 100;
        const QString strBar = QString(nFilled, QLatin1Char('#')) + QString(kBarWidth - nFilled, QLatin1Char('.'));
        const QString strText = QStringLiteral("\r%1 [%2] %3%").arg(strLabel, strBar).arg(nPercent, 3);
        std::fputs(strText.toUtf8().constData(), m_pOut);
        std::fflush(m_pOut);
        m_bBarShown = true;
        return;
    }
    // Without a terminal, one line per tenth: 0 to 9 map to 0, 47 to 4 and 100 to 10, so a step
    // reported from 0 to 100 prints at most 11 lines.
    const int nTenth = nPercent / 10;
    if (nTenth == m_nLastTenth)
        return;
    m_nLastTenth = nTenth;
    std::fputs(QStringLiteral("%1: %2%\n").arg(strLabel).arg(nPercent).toUtf8().constData(), m_pOut);
    std::fflush(m_pOut);
}

void CCtlOutput::progressDone()
{
    endBar();
    m_strLabel.clear();
    m_nLastTenth = -1;
}

void CCtlOutput::endBar()
{
    if (!m_bBarShown)
        return;
    m_bBarShown = false;
    std::fputc('\n', m_pOut);
    std::fflush(m_pOut);
}
