#include "ChildProcess.h"
#include "SingleInstanceLock.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>

// The lock between the two programs, held by real processes: a second one is
// refused, one killed with SIGKILL does not block the next start, and of
// several that start at the same moment exactly one runs. Every test keeps
// its lock file apart from any running program through its own TMPDIR.

namespace {

const char* const kChildMode = "ZYVENT_LOCK_CHILD";    // "hold" or "race"
const char* const kRaceStart = "ZYVENT_LOCK_START_MS"; // epoch ms at which a racer tries
const QString kKey = QStringLiteral("Orvelle-prevent-multiple-instances");

// The child: tries the lock, says "held" or "refused", and holds the lock until
// its standard input closes ("hold") or for a second ("race").
int childMain()
{
    const QByteArray mode = qgetenv(kChildMode);
    if (mode == "race") {
        const qint64 start = qgetenv(kRaceStart).toLongLong();
        while (QDateTime::currentMSecsSinceEpoch() < start)
            QThread::usleep(200);
    }
    CSingleInstanceLock lock(kKey);
    const bool bHeld = lock.acquire();
    std::fputs(bHeld ? "held\n" : "refused\n", stdout);
    std::fflush(stdout);
    if (bHeld) {
        if (mode == "race") {
            QThread::msleep(1000);
        } else {
            char buffer[64];
            while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
            }
        }
    }
    return bHeld ? 0 : 1;
}

} // namespace

class tst_SingleInstanceLock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondLockInOneProcess();
    void secondProcessRefused();
    void killedHolderDoesNotBlock();
    void startersTogether();

private:
    CChildProcess* startChild(const QByteArray& mode, qint64 raceStartMs = 0);
    QString childSays(QProcess* child);

    std::unique_ptr<QTemporaryDir> m_Tmp;
    QByteArray m_OldTmp;
    QList<CChildProcess*> m_Children;
};

void tst_SingleInstanceLock::init()
{
    m_Tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Tmp->isValid());
    m_OldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", m_Tmp->path().toLocal8Bit());
}

void tst_SingleInstanceLock::cleanup()
{
    for (CChildProcess* child : qAsConst(m_Children)) {
        child->closeWriteChannel();
        if (!child->waitForFinished(5000)) {
            child->kill();
            child->waitForFinished(5000);
        }
        delete child;
    }
    m_Children.clear();
    qputenv("TMPDIR", m_OldTmp);
    m_Tmp.reset();
}

CChildProcess* tst_SingleInstanceLock::startChild(const QByteArray& mode, qint64 raceStartMs)
{
    auto* child = new CChildProcess;
    m_Children << child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildMode, mode);
    env.insert(kRaceStart, QString::number(raceStartMs));
    env.insert("TMPDIR", m_Tmp->path());
    child->setProcessEnvironment(env);
    if (!child->startChecked(QCoreApplication::applicationFilePath(), QStringList()))
        QTest::qFail(qPrintable(child->startFailure()), __FILE__, __LINE__);
    return child;
}

QString tst_SingleInstanceLock::childSays(QProcess* child)
{
    if (!child->canReadLine() && !child->waitForReadyRead(10000))
        return QString();
    return QString::fromLatin1(child->readLine()).trimmed();
}

void tst_SingleInstanceLock::secondLockInOneProcess()
{
    CSingleInstanceLock first(kKey);
    CSingleInstanceLock second(kKey);
    QVERIFY(first.acquire());
    QVERIFY(first.isHeld());
    QVERIFY(!second.acquire());
    QVERIFY(!second.errorString().isEmpty());
    first.release();
    QVERIFY(second.acquire());
}

void tst_SingleInstanceLock::secondProcessRefused()
{
    CChildProcess* holder = startChild("hold");
    QCOMPARE(childSays(holder), QStringLiteral("held"));
    CSingleInstanceLock lock(kKey);
    QVERIFY(!lock.acquire());
    CChildProcess* second = startChild("hold");
    QCOMPARE(childSays(second), QStringLiteral("refused"));
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 1);

    holder->closeWriteChannel(); // the holder ends normally
    QVERIFY(holder->waitForFinished(10000));
    QCOMPARE(holder->exitCode(), 0);
    QVERIFY(lock.acquire());
}

void tst_SingleInstanceLock::killedHolderDoesNotBlock()
{
    CChildProcess* holder = startChild("hold");
    QCOMPARE(childSays(holder), QStringLiteral("held"));
    QVERIFY(holder->kill()); // SIGKILL: no destructor runs
    QVERIFY(holder->waitForFinished(10000));

    // The lock file outlived its process, and still the next start runs.
    CChildProcess* next = startChild("hold");
    QCOMPARE(childSays(next), QStringLiteral("held"));
    CSingleInstanceLock lock(kKey);
    QVERIFY(!lock.acquire());
}

void tst_SingleInstanceLock::startersTogether()
{
    for (int round = 0; round < 3; ++round) {
        const qint64 start = QDateTime::currentMSecsSinceEpoch() + 400;
        QList<CChildProcess*> racers;
        for (int i = 0; i < 6; ++i)
            racers << startChild("race", start);
        int nHeld = 0;
        QStringList said;
        for (CChildProcess* racer : qAsConst(racers)) {
            const QString answer = childSays(racer);
            said << answer;
            nHeld += answer == QLatin1String("held") ? 1 : 0;
        }
        QVERIFY2(nHeld == 1, qPrintable(said.join(' ')));
        for (CChildProcess* racer : qAsConst(racers))
            QVERIFY(racer->waitForFinished(10000));
    }
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(kChildMode)) {
        QCoreApplication app(argc, argv);
        return childMain();
    }
    QCoreApplication app(argc, argv);
    tst_SingleInstanceLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SingleInstanceLock.moc"
