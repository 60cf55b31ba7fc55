#ifndef CTLRIG_H
#define CTLRIG_H

// The real zyventctl against a simulated unit: the simulator runs in the
// test's process on its own thread behind a symbolic link in a temporary
// folder (given to the program as -p PATH), the program runs as a child
// process with its own TMPDIR (so its single-instance lock meets no other
// program's) and HOME, and its database is a file in that folder.
//
//   CCtlRig rig;
//   QVERIFY(rig.startUnit(config));
//   CCtlRig::SRun r = rig.run({ "status", "--json", "-p", rig.linkPath() });
//   QCOMPARE(r.nExitCode, 0);

#include "TestPrograms.h"
#include "UnitSimThread.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class CCtlRig
{
public:
    struct SRun
    {
        int nExitCode = -1;
        bool bFinished = false;
        QString strOut;
        QString strErr;
    };

    CCtlRig();
    ~CCtlRig();

    static QString programPath();

    // A unit of that family in its application whose clock stands still, so
    // that what it reports equals its truth; serial number 60123 (70123 for
    // the plus family); it restarts within 200 ms.
    static SSimConfig frozenUnit(bool bFamily70 = false);
    // The unit behind linkPath() (config.linkPath is set here).
    bool startUnit(SSimConfig config = frozenUnit());
    CUnitSimulator& sim() { return m_pUnit->simulator(); }
    QString linkPath() const { return m_strLink; }
    QString dir() const { return m_Dir.path(); }
    QString filePath(const QString& strName) const { return m_Dir.filePath(strName); }

    // Runs the program to its end.
    SRun run(const QStringList& arguments, int nTimeoutMs = 60000);
    // Starts it; the caller reads it and may end it, the rig ends what still runs.
    CChildProcess* start(const QStringList& arguments);
    // Processes events until the program's standard output holds text.
    bool waitForOutput(QProcess* p, const QString& strText, int nTimeoutMs = 15000)
    {
        return m_Programs.waitForOutput(p, strText, 0, nTimeoutMs);
    }
    // Everything the program wrote to standard output (error) so far.
    QString output(QProcess* p) { return m_Programs.output(p); }
    QString errors(QProcess* p) { return m_Programs.errors(p); }

    // Runs fn with TMPDIR as the program sees it, e.g. to hold its lock.
    template <class F>
    void withProgramTmp(F fn)
    {
        const QByteArray old = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_Dir.filePath(QStringLiteral("tmp")).toLocal8Bit());
        fn();
        qputenv("TMPDIR", old);
    }

    // Rows of a table in a database file, ordered by key, columns joined by
    // "|"; strWhere restricts them ("" all).
    static QStringList tableRows(const QString& strFile, const QString& strTable, const QString& strWhere = QString());

private:
    QProcessEnvironment environment() const;

    QTemporaryDir m_Dir;
    QString m_strLink;
    std::unique_ptr<CUnitSimThread> m_pUnit;
    CTestPrograms m_Programs;
};

#endif // CTLRIG_H
