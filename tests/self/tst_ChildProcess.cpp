// The one way the suite signals programs it starts. A start that fails must
// fail the test with the program's name and Qt's reason, and no id but a
// positive one of our own running child is ever signalled: as root, a
// signal to -1 reaches every process of the machine and one to 0 the test's
// own process group.

#include "ChildProcess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_nTermsReceived = 0;
void countTerm(int)
{
    g_nTermsReceived = g_nTermsReceived + 1;
}

// A process object that claims to run a program under a given id, as Qt
// did under qemu-user for a start that had failed.
class CClaimedChild : public CChildProcess
{
public:
    explicit CClaimedChild(qint64 nId)
        : m_nId(nId)
    {
        setProcessState(QProcess::Running);
    }

protected:
    qint64 childId() const override { return m_nId; }

private:
    qint64 m_nId;
};

} // namespace

class tst_ChildProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void onlyOwnChildrenAreSignallable_data();
    void onlyOwnChildrenAreSignallable();
    void parentsComeFromTheSystem();
    void failedStartSaysWhyAndSignalsNothing_data();
    void failedStartSaysWhyAndSignalsNothing();
    void claimedChildIsNeverSignalled_data();
    void claimedChildIsNeverSignalled();
    void ownChildEndsAndIsThenLeftAlone();

private:
    QTemporaryDir m_Dir;
    struct sigaction m_OldTerm
    {
    };
};

void tst_ChildProcess::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    // A signal that goes astray to this process or its group is counted
    // instead of ending the test before it can say so.
    struct sigaction sa
    {
    };
    sa.sa_handler = countTerm;
    sigemptyset(&sa.sa_mask);
    QCOMPARE(::sigaction(SIGTERM, &sa, &m_OldTerm), 0);
}

void tst_ChildProcess::cleanupTestCase()
{
    ::sigaction(SIGTERM, &m_OldTerm, nullptr);
}

void tst_ChildProcess::onlyOwnChildrenAreSignallable_data()
{
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<qint64>("parentOfPid");
    QTest::addColumn<bool>("signallable");
    const qint64 self = 4242;
    QTest::newRow("own child") << qint64(5000) << self << true;
    QTest::newRow("-1: every process") << qint64(-1) << qint64(-1) << false;
    QTest::newRow("0: own process group") << qint64(0) << qint64(-1) << false;
    QTest::newRow("below -1: a process group") << qint64(-5000) << self << false;
    QTest::newRow("this process") << self << qint64(1) << false;
    QTest::newRow("another parent's program") << qint64(5000) << qint64(4243) << false;
    QTest::newRow("gone (parent unknown)") << qint64(5000) << qint64(-1) << false;
    QTest::newRow("init") << qint64(1) << qint64(0) << false;
}

void tst_ChildProcess::onlyOwnChildrenAreSignallable()
{
    QFETCH(qint64, pid);
    QFETCH(qint64, parentOfPid);
    QFETCH(bool, signallable);
    QCOMPARE(CChildProcess::isSignallable(pid, parentOfPid, 4242), signallable);
}

void tst_ChildProcess::parentsComeFromTheSystem()
{
    QCOMPARE(CChildProcess::parentOf(::getpid()), qint64(::getppid()));
    QCOMPARE(CChildProcess::parentOf(0), qint64(-1));
    QCOMPARE(CChildProcess::parentOf(-1), qint64(-1));
    QCOMPARE(CChildProcess::parentOf(0x7ffffff0), qint64(-1)); // above any pid_max

    CChildProcess child;
    QVERIFY2(child.startChecked("sleep", { "30" }), qPrintable(child.startFailure()));
    QCOMPARE(CChildProcess::parentOf(child.processId()), qint64(::getpid()));
    QVERIFY(child.isOwnChild());
}

void tst_ChildProcess::failedStartSaysWhyAndSignalsNothing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("content"); // written to the program's file; null: no file
    QTest::addColumn<bool>("executable");
    QTest::newRow("missing file") << "no-such-program" << QByteArray() << false;
    QTest::newRow("not executable") << "plain-text" << QByteArray("#!/bin/sh\nexit 0\n") << false;
    QTest::newRow("not a program") << "garbage" << QByteArray("\x7f"
                                                              "ELF garbage")
                                   << true;
}

void tst_ChildProcess::failedStartSaysWhyAndSignalsNothing()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    const QString path = m_Dir.filePath(program);
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | (executable ? QFileDevice::ExeOwner : QFileDevice::Permissions())));
    }
    g_nTermsReceived = 0;
    {
        CChildProcess p;
        QVERIFY(!p.startChecked(path, {}, 5000));
        QVERIFY2(p.startFailure().contains(path), qPrintable(p.startFailure()));
        QVERIFY2(p.startFailure().contains(p.errorString()), qPrintable(p.startFailure()));
        QCOMPARE(p.state(), QProcess::NotRunning);
        QVERIFY(!p.terminate());
        QVERIFY(!p.kill());
        p.end();
    }
    QCOMPARE(int(g_nTermsReceived), 0);
}

void tst_ChildProcess::claimedChildIsNeverSignalled_data()
{
    QTest::addColumn<qint64>("id");
    // Ids whose signal would reach this test, where it is counted (SIGTERM)
    // or ends it (SIGKILL). -1 is left to the table above: sent for real by
    // root, it would end every process of the machine.
    QTest::newRow("0: own process group") << qint64(0);
    QTest::newRow("this process") << qint64(::getpid());
}

void tst_ChildProcess::claimedChildIsNeverSignalled()
{
    QFETCH(qint64, id);
    g_nTermsReceived = 0;
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not signalled"));
        CClaimedChild p(id);
        QVERIFY(!p.isOwnChild());
        QVERIFY(!p.terminate());
        QVERIFY(!p.kill());
        p.end(); // forgets it instead
        QCOMPARE(p.state(), QProcess::NotRunning);
    }
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not signalled"));
        CClaimedChild p(id); // destroyed while it claims to run
    }
    QCoreApplication::processEvents();
    QCOMPARE(int(g_nTermsReceived), 0);
}

void tst_ChildProcess::ownChildEndsAndIsThenLeftAlone()
{
    CChildProcess p;
    QVERIFY2(p.startChecked("sleep", { "30" }), qPrintable(p.startFailure()));
    p.end(5000);
    QCOMPARE(p.state(), QProcess::NotRunning);
    QCOMPARE(p.exitStatus(), QProcess::CrashExit); // ended by SIGTERM
    // Reaped: its id may now belong to anyone.
    QVERIFY(!p.isOwnChild());
    QVERIFY(!p.terminate());
}

QTEST_GUILESS_MAIN(tst_ChildProcess)
#include "tst_ChildProcess.moc"
