/*
 * Wraps QProcess so that a signal reaches the started program only when its id is positive, is not
 * this process's own, and is listed in /proc as a child of this process. startChecked records why
 * a start failed, and isOwnChild makes the ownership check; terminate, kill and end all go through
 * sendSignal, which repeats that check before each signal. When the check fails, forget marks the
 * object as not running, so QProcess's own teardown has nothing left to signal.
 */
#include "ChildProcess.h"

#include <QFile>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

CChildProcess::CChildProcess(QObject* pParent)
    : QProcess(pParent)
{
}

CChildProcess::~CChildProcess()
{
    if (state() == NotRunning)
        return;
    // ~QProcess kills whatever id it holds; only our own child gets that.
    if (kill())
        waitForFinished(5000);
    // Reached when the kill was refused or the wait ran out; forget warns and clears the state.
    if (state() != NotRunning)
        forget();
}

bool CChildProcess::startChecked(const QString& strProgram, const QStringList& arguments, int nTimeoutMs)
{
    m_strStartFailure.clear();
    start(strProgram, arguments);
    if (!waitForStarted(nTimeoutMs)) {
        m_strStartFailure = QStringLiteral("%1 could not be started: %2").arg(strProgram, errorString());
        // A failed start can still leave the state Starting or Running, so the state is cleared
        // here and no later call can signal that id.
        if (state() != NotRunning)
            forget();
        return false;
    }
    // The program runs but is not our child: the state stays as it is, and sendSignal refuses any
    // later signal.
    if (!isOwnChild()) {
        m_strStartFailure = QStringLiteral("%1 was reported started with process id %2, which is not a child "
                                           "of this process; nothing will be signalled")
                                .arg(strProgram)
                                .arg(childId());
        return false;
    }
    return true;
}

bool CChildProcess::isSignallable(qint64 nPid, qint64 nParentOfPid, qint64 nSelf)
{
    // 0 is our own process group, -1 every process we may signal, below -1 a
    // whole process group: none of them is one program.
    return nPid > 0 && nPid != nSelf && nParentOfPid == nSelf;
}

qint64 CChildProcess::parentOf(qint64 nPid)
{
    if (nPid <= 0)
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(nPid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // "pid (comm) state ppid ...": comm may hold blanks and parentheses, so
    // the fields are counted from the last ')'.
    const QByteArray line = stat.readAll();
    const int nClose = line.lastIndexOf(')');
    if (nClose < 0)
        return -1;
    // Skips the ')' and the blank after it, so field 0 is the state and field 1 the parent id; for
    // "12 (a b) S 7 ..." the rest is "S 7 ...", giving 7.
    const QList<QByteArray> fields = line.mid(nClose + 2).split(' ');
    bool bOk = false;
    const qint64 nParent = fields.size() > 1 ? fields.at(1).toLongLong(&bOk) : -1;
    return bOk ? nParent : -1;
}

bool CChildProcess::isOwnChild() const
{
    if (state() == NotRunning)
        return false;
    const qint64 nPid = childId();
    return isSignallable(nPid, parentOf(nPid), qint64(::getpid()));
}

bool CChildProcess::terminate()
{
    return sendSignal(SIGTERM);
}

bool CChildProcess::kill()
{
    return sendSignal(SIGKILL);
}

void CChildProcess::end(int nGraceMs)
{
    if (state() == NotRunning)
        return;
    if (!terminate()) {
        forget();
        return;
    }
    // SIGKILL is sent only if SIGTERM did not end the program within nGraceMs and the ownership
    // check still passes.
    if (!waitForFinished(nGraceMs) && kill())
        waitForFinished(5000);
    if (state() != NotRunning)
        forget();
}

void CChildProcess::forget()
{
    qWarning("CChildProcess: %s (id %lld) is not signalled: not a running child of this process",
             qPrintable(program()), childId());
    // Only the recorded state changes; the process itself, if any, is left untouched.
    setProcessState(NotRunning);
}

bool CChildProcess::sendSignal(int nSignal)
{
    if (!isOwnChild())
        return false;
    return ::kill(pid_t(childId()), nSignal) == 0;
}
