/*
 * Owns the child processes a test starts and the output and error text read from each so far, and
 * ends and deletes them all in endAll or the destructor. A process is registered before it starts,
 * so endAll also covers one that failed to start, and a start failure fails the current test.
 * output and errors append newly read text to a store kept per process, which waitFor polls until
 * the text appears at or after nFrom, the deadline passes or the process stops.
 */
#include "TestPrograms.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

CTestPrograms::~CTestPrograms()
{
    endAll();
}

CChildProcess* CTestPrograms::start(const QString& strProgram, const QStringList& arguments,
                                    const QProcessEnvironment& env, const QString& strWorkingDirectory)
{
    auto* p = new CChildProcess;
    m_Processes << p;
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(strWorkingDirectory);
    if (!p->startChecked(strProgram, arguments))
        QTest::qFail(qPrintable(p->startFailure()), __FILE__, __LINE__);
    return p;
}

void CTestPrograms::endAll()
{
    for (CChildProcess* p : qAsConst(m_Processes)) {
        p->end();
        delete p;
    }
    m_Processes.clear();
    // The stores are keyed by pointers that were just deleted, so they are cleared too.
    m_Output.clear();
    m_Errors.clear();
}

QString CTestPrograms::output(QProcess* p)
{
    QCoreApplication::processEvents();
    QString& strAll = m_Output[p];
    strAll += QString::fromUtf8(p->readAllStandardOutput());
    return strAll;
}

QString CTestPrograms::errors(QProcess* p)
{
    QCoreApplication::processEvents();
    QString& strAll = m_Errors[p];
    strAll += QString::fromUtf8(p->readAllStandardError());
    return strAll;
}

bool CTestPrograms::waitForOutput(QProcess* p, const QString& strText, int nFrom, int nTimeoutMs)
{
    return waitFor(&CTestPrograms::output, p, strText, nFrom, nTimeoutMs);
}

bool CTestPrograms::waitForErrors(QProcess* p, const QString& strText, int nFrom, int nTimeoutMs)
{
    return waitFor(&CTestPrograms::errors, p, strText, nFrom, nTimeoutMs);
}

bool CTestPrograms::waitFor(QString (CTestPrograms::*read)(QProcess*), QProcess* p, const QString& strText,
                            int nFrom, int nTimeoutMs)
{
    QDeadlineTimer deadline(nTimeoutMs);
    while ((this->*read)(p).indexOf(strText, nFrom) < 0) {
        // One last read catches text written just before the deadline or the exit.
        if (deadline.hasExpired() || p->state() == QProcess::NotRunning)
            return (this->*read)(p).indexOf(strText, nFrom) >= 0;
        // qWait processes events while it waits.
        QTest::qWait(20);
    }
    return true;
}

QProcessEnvironment CTestPrograms::environmentWithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Children started with this environment cannot use the caller's platform choice or display.
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        env.remove(QLatin1String(name));
    return env;
}
