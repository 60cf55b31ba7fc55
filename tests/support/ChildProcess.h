#ifndef CHILDPROCESS_H
#define CHILDPROCESS_H

// A program a test (or benchmark) starts, and the only way such code sends
// it a signal. QProcess signals whatever id it holds: where a start fails in
// a way Qt still reports as running (seen under qemu-user, with id -1), its
// terminate(), kill() and destructor would signal every process of the
// machine (root) or the test's own process group (id 0). This class signals
// only a positive id whose parent is this process, and makes its destructor
// harmless otherwise.
//
//   CChildProcess p;
//   QVERIFY2(p.startChecked(program, args), qPrintable(p.startFailure()));
//   p.end();                       // SIGTERM, SIGKILL after the grace time

#include <QProcess>

class CChildProcess : public QProcess
{
public:
    explicit CChildProcess(QObject* pParent = nullptr);
    ~CChildProcess() override;

    // Starts the program and waits until it runs as a child of this process;
    // false, with startFailure() naming the program and the reason, otherwise.
    bool startChecked(const QString& strProgram, const QStringList& arguments, int nTimeoutMs = 30000);
    QString startFailure() const { return m_strStartFailure; }

    // Whether nPid may be signalled by a process with id nSelf: a positive id
    // that is not nSelf and whose parent (nParentOfPid, -1 unknown) is nSelf.
    static bool isSignallable(qint64 nPid, qint64 nParentOfPid, qint64 nSelf);
    // The parent's id of nPid as /proc tells it; -1 when it does not exist.
    static qint64 parentOf(qint64 nPid);
    // Whether this object's program runs (or is not yet reaped) as our child.
    bool isOwnChild() const;

    // SIGTERM / SIGKILL to the program when isOwnChild(); false (and nothing
    // sent) otherwise. These hide QProcess's, which check nothing.
    bool terminate();
    bool kill();
    // Ends the program as Ctrl+C would (it releases its lock and port) and
    // kills it if it still runs after nGraceMs; a program that is not our
    // child is only forgotten.
    void end(int nGraceMs = 10000);

protected:
    // The id the checks use; a seam for tests of the checks themselves.
    virtual qint64 childId() const { return processId(); }
    // Marks the program as ended without signalling it.
    void forget();

private:
    bool sendSignal(int nSignal);

    QString m_strStartFailure;
};

#endif // CHILDPROCESS_H
