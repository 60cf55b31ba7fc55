#ifndef TESTPROGRAMS_H
#define TESTPROGRAMS_H

// The programs a test starts as child processes, with what they wrote to
// standard output and standard error kept across reads, so that a test can
// wait for one line and still see the whole text afterwards. Whatever still
// runs when the object goes (or at endAll()) ends as with Ctrl+C; a program
// that could not be started fails the running test and is never signalled.
//
//   CTestPrograms programs;
//   CChildProcess* p = programs.start(path, { "-p", link }, env, dir);
//   QVERIFY(programs.waitForErrors(p, "connection: ok"));
//   QVERIFY(!programs.errors(p).contains("[warning]"));

#include "ChildProcess.h"

#include <QHash>
#include <QList>
#include <QString>

class CTestPrograms
{
public:
    CTestPrograms() = default;
    ~CTestPrograms();
    CTestPrograms(const CTestPrograms&) = delete;
    CTestPrograms& operator=(const CTestPrograms&) = delete;

    // Started and seen running (the running test fails otherwise, naming the
    // program and the reason); the object keeps and ends it.
    CChildProcess* start(const QString& strProgram, const QStringList& arguments, const QProcessEnvironment& env,
                         const QString& strWorkingDirectory);
    // Ends every program started so far with end() and forgets them.
    void endAll();
    // Ends a program as Ctrl+C would (so it releases its lock and port) and
    // kills it if it has not ended after nGraceMs.
    static void end(CChildProcess& process, int nGraceMs = 10000) { process.end(nGraceMs); }

    // Everything p wrote to standard output (error) so far.
    QString output(QProcess* p);
    QString errors(QProcess* p);
    // Processes events until the text appears at or after nFrom of p's
    // standard output (error); false once p ended without it or after nTimeoutMs.
    bool waitForOutput(QProcess* p, const QString& strText, int nFrom, int nTimeoutMs);
    bool waitForErrors(QProcess* p, const QString& strText, int nFrom, int nTimeoutMs);

    // The system's environment without a display, as on a box without a desktop.
    static QProcessEnvironment environmentWithoutDisplay();

private:
    bool waitFor(QString (CTestPrograms::*read)(QProcess*), QProcess* p, const QString& strText, int nFrom,
                 int nTimeoutMs);

    QList<CChildProcess*> m_Processes;
    QHash<QProcess*, QString> m_Output;
    QHash<QProcess*, QString> m_Errors;
};

#endif // TESTPROGRAMS_H
