#ifndef CTLOUTPUT_H
#define CTLOUTPUT_H

#include <QCoreApplication>
#include <QString>
#include <cstdio>

class QJsonArray;
class QJsonObject;

// Where a command's results and messages go: results to standard output
// (as text or, with --json, as one JSON document or one object a line),
// messages and failures to standard error. A progress bar is drawn only
// when standard output is a terminal; otherwise progress is a plain line
// now and then, so that a log file or a service's journal holds no control
// codes. Tests hand in their own files.
class CCtlOutput
{
    Q_DECLARE_TR_FUNCTIONS(CCtlOutput)

public:
    explicit CCtlOutput(bool bJson, FILE* pOut = stdout, FILE* pErr = stderr);

    bool json() const { return m_bJson; }
    void setJson(bool bJson) { m_bJson = bJson; }
    bool isTerminal() const { return m_bTerminal; }
    void setTerminal(bool bTerminal) { m_bTerminal = bTerminal; }

    // One line of results (text mode).
    void line(const QString& strText);
    // One JSON document; bCompact: on one line (a stream of objects).
    void json(const QJsonObject& object, bool bCompact = false);
    void json(const QJsonArray& array);
    // One line on standard error.
    void message(const QString& strText);
    // "zyventctl: " + text on standard error; returns nExitCode.
    int fail(int nExitCode, const QString& strText);

    // Progress of a long step: a bar redrawn in place on a terminal, one
    // line every tenth otherwise; nothing with --json. done() ends it.
    void progress(const QString& strLabel, int nPercent);
    void progressDone();

private:
    void endBar();

    bool m_bJson;
    bool m_bTerminal;
    FILE* m_pOut;
    FILE* m_pErr;
    bool m_bBarShown = false;
    QString m_strLabel;
    int m_nLastTenth = -1;
};

#endif // CTLOUTPUT_H
