#include "DataDict.h"
#include "OverviewScene.h"
#include "RecordingPagePrompt.h"
#include "SupervisorRig.h"
#include "TestPrograms.h"
#include "TranslationInstaller.h"
#include "UnitSimThread.h"
#include "ZyventVersion.h"

#include <QDir>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <atomic>

// The real Zyvent-Connect, offscreen and unattended (boxes and what the
// window shows go to standard error), on a simulated unit behind a link
// given with -p: it connects, logs the unit's values and shows them, follows
// the unit out and in again and into the other family; a second instance
// ends with -1, also after a first one was killed; the options; the first
// minute row at the unit's own pace. Each test has its own TMPDIR (lock
// keys) and XDG folders (database and settings).

namespace {

const QString kShown = QStringLiteral("[window] Zyvent-Connect: shown");
const QString kOk = QStringLiteral("[status] Zyvent-Connect: connection: ok");
const QString kNotConnected = QStringLiteral("[status] Zyvent-Connect: connection: not connected");
const QString kInstanceWarning = QStringLiteral("[warning] Zyvent-Connect: An instance of Update-Zyvent or Zyvent-Connect is already running.\n"
                                                "It is not possible to run more than one of those applications at the same time.");
constexpr int kWaitMs = 20000;

QString programPath()
{
    return QDir(QCoreApplication::applicationDirPath() + "/../src").absoluteFilePath("Zyvent-Connect");
}

QString updaterPath()
{
    return QDir(QCoreApplication::applicationDirPath() + "/../update").absoluteFilePath("Update-Zyvent100");
}

// Numbers compare as numbers: SQLite hands back 21.625 for a stored 21.625
// whatever the column's declared type.
bool sameValue(const QVariant& stored, const QVariant& expected)
{
    bool bStored = false;
    bool bExpected = false;
    const double dStored = stored.toDouble(&bStored);
    const double dExpected = expected.toDouble(&bExpected);
    if (bStored && bExpected)
        return qFuzzyCompare(dStored + 1.0, dExpected + 1.0);
    return stored.toString() == expected.toString();
}

} // namespace

class tst_MonitorProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void followsTheUnit();
    void secondInstance();
    void damagedDatabaseAtStartIsNamedAndKept();
    void options_data();
    void options();
    void firstRowAtTheUnitsPace();
    void usage();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();

private:
    CChildProcess* start(const QStringList& args, bool bShortPolls = true, const QString& program = programPath());
    bool waitForOutput(QProcess* p, const QString& text, int nFrom = 0, int timeoutMs = kWaitMs)
    {
        return m_Programs.waitForErrors(p, text, nFrom, timeoutMs);
    }
    QString output(QProcess* p) { return m_Programs.errors(p); }
    void startUnit(bool bFamily70 = false);
    QString linkPath() const { return m_pTmp->filePath(QStringLiteral("unit")); }
    QString databasePath() const { return m_pTmp->filePath(QStringLiteral("data/Orvelle/Zyvent-Connect/Log2.sql")); }
    // The program's minute rows, read through a connection of our own.
    QList<QSqlRecord> minuteRows();

    std::unique_ptr<QTemporaryDir> m_pTmp;
    std::unique_ptr<CUnitSimThread> m_pUnit;
    CTestPrograms m_Programs;
};

void tst_MonitorProgram::init()
{
    QVERIFY(QFile::exists(programPath()));
    m_pTmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pTmp->isValid());
}

// Programs end as with Ctrl+C, within the 2 s the worker is given.
void tst_MonitorProgram::cleanup()
{
    m_Programs.endAll();
    m_pUnit.reset();
    m_pTmp.reset();
}

CChildProcess* tst_MonitorProgram::start(const QStringList& args, bool bShortPolls, const QString& program)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZYVENT_CONNECT_UNATTENDED", "1");
    env.insert("ZYVENT_UPDATE_UNATTENDED", "1");
    if (bShortPolls)
        env.insert("ZYVENT_CONNECT_POLL_MS", "300");
    else
        env.remove("ZYVENT_CONNECT_POLL_MS");
    env.insert("TMPDIR", m_pTmp->path());
    env.insert("XDG_DATA_HOME", m_pTmp->filePath("data"));
    env.insert("XDG_CONFIG_HOME", m_pTmp->filePath("config"));
    env.insert("LC_ALL", "C.UTF-8");
    return m_Programs.start(program, args, env, m_pTmp->path());
}

void tst_MonitorProgram::startUnit(bool bFamily70)
{
    SSimConfig config = CSupervisorRig::frozenUnit();
    config.identity.family70 = bFamily70;
    config.linkPath = linkPath();
    m_pUnit.reset(new CUnitSimThread(config));
    QVERIFY(m_pUnit->startUnit());
}

QList<QSqlRecord> tst_MonitorProgram::minuteRows()
{
    QList<QSqlRecord> rows;
    const QString strConnection = QStringLiteral("reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConnection);
        db.setDatabaseName(databasePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (QFile::exists(databasePath()) && db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT * FROM ValueLogs ORDER BY LogTimestamp"))) {
                while (query.next())
                    rows << query.record();
            }
        }
    }
    QSqlDatabase::removeDatabase(strConnection);
    return rows;
}

// Connects, logs what the unit reports and shows it; "communication error"
// when it is unplugged, "ok" again when it comes back; a 70-family unit
// takes the window to its family.
void tst_MonitorProgram::followsTheUnit()
{
    startUnit();
    CChildProcess* p = start({ "-p", linkPath() });
    QVERIFY2(waitForOutput(p, kOk), qPrintable(output(p).right(3000)));
    QTRY_VERIFY_WITH_TIMEOUT(!minuteRows().isEmpty(), kWaitMs);

    // The row holds what the unit would report now (its clock stands still).
    SPrimLogEntry entry;
    entry.decode(m_pUnit->simulator().currentEntry());
    const CFanValues truth(entry);
    const QSqlRecord row = minuteRows().first();
    const CDataDict* pDict = CDataDict::instance();
    int nCompared = 0;
    for (int nField = 1; nField < CDataDict::FieldCount; ++nField) {
        const QVariant expected = truth.value(nField);
        const QString strColumn = pDict->text(nField, CDataDict::TextColumn);
        if (!expected.isValid() || !(pDict->tableMask(nField) & CDataDict::TM_ValueLogs) || strColumn.isEmpty())
            continue;
        QVERIFY2(sameValue(row.value(strColumn), expected),
                 qPrintable(QStringLiteral("%1: %2, the unit %3").arg(strColumn, row.value(strColumn).toString(), expected.toString())));
        ++nCompared;
    }
    QVERIFY(nCompared > 20);
    QCOMPARE(row.value(QStringLiteral("SNR")).toInt(), 1234567);

    // The overview shows the same values as a scene of our own given them,
    // in the program's language: English, for a locale it has no file for.
    CTranslationInstaller english({ QStringLiteral("Orvelle-connect_"), QStringLiteral("common_") });
    QVERIFY(english.load(QStringLiteral("en")));
    english.install();
    CRecordingPagePrompt prompt;
    std::atomic<bool> bPolled { true };
    COverviewScene reference(nullptr, &prompt, &bPolled);
    reference.setCurrentValues(truth, 1234567, 0);
    QStringList boxes;
    for (int i = 0; i < reference.labelCount(); ++i)
        boxes << reference.label(i)->text();
    QVERIFY2(waitForOutput(p, QStringLiteral("[overview] Zyvent-Connect: ") + boxes.join(QStringLiteral(" | ")) + '\n'),
             qPrintable(output(p).right(3000)));

    int nFrom = output(p).size();
    m_pUnit->simulator().unplug();
    // Its port gone, the unit is not connected (no lasting communication error).
    QVERIFY(waitForOutput(p, QStringLiteral("[status] Zyvent-Connect: port: -"), nFrom));
    QVERIFY2(waitForOutput(p, kNotConnected, nFrom), qPrintable(output(p).mid(nFrom)));
    nFrom = output(p).size();
    QVERIFY(m_pUnit->simulator().plugIn());
    QVERIFY2(waitForOutput(p, kOk, nFrom), qPrintable(output(p).mid(nFrom)));

    nFrom = output(p).size();
    m_pUnit->simulator().unplug();
    QVERIFY(waitForOutput(p, QStringLiteral("[status] Zyvent-Connect: port: -"), nFrom));
    m_pUnit->simulator().setFamily70(true);
    QVERIFY(m_pUnit->simulator().plugIn());
    QVERIFY2(waitForOutput(p, QStringLiteral("[window] Zyvent-Connect: pages: Overview | Detailed information | "
                                             "Diagrams | Minute Values | 1/4 Hour Values | Day Values | Month Values\n"),
                           nFrom),
             qPrintable(output(p).mid(nFrom)));
    QVERIFY2(waitForOutput(p, QStringLiteral("[status] Zyvent-Connect: Zyvent plus: "), nFrom),
             qPrintable(output(p).mid(nFrom)));

    QVERIFY(p->terminate());
    QVERIFY(p->waitForFinished(5000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
}

// The warning and -1 only while another instance really runs: a killed
// one's leftover segment does not count; the updater holds the same lock.
void tst_MonitorProgram::secondInstance()
{
    const QStringList noUnit { "-p", m_pTmp->filePath("no-unit") };
    CChildProcess* first = start(noUnit);
    QVERIFY(waitForOutput(first, kShown));
    CChildProcess* second = start(noUnit);
    QVERIFY(second->waitForFinished(kWaitMs));
    QCOMPARE(second->exitCode(), 255); // -1
    QVERIFY2(output(second).contains(kInstanceWarning), qPrintable(output(second)));
    QVERIFY(!output(second).contains(kShown));
    QCOMPARE(first->state(), QProcess::Running);

    QVERIFY(first->kill());
    QVERIFY(first->waitForFinished(kWaitMs));
    CChildProcess* next = start(noUnit);
    QVERIFY2(waitForOutput(next, kShown), qPrintable(output(next)));
    QVERIFY(!output(next).contains(QStringLiteral("[warning]")));
    CChildProcess* third = start(noUnit);
    QVERIFY(third->waitForFinished(kWaitMs));
    QCOMPARE(third->exitCode(), 255);
    QVERIFY(next->terminate());
    QVERIFY(next->waitForFinished(kWaitMs));
    QCOMPARE(next->exitCode(), 0);

    if (!QFile::exists(updaterPath()))
        return;
    CChildProcess* updater = start(noUnit, true, updaterPath());
    QVERIFY2(waitForOutput(updater, QStringLiteral("on_DeviceListChanged(): start")), qPrintable(output(updater)));
    CChildProcess* monitor = start(noUnit);
    QVERIFY(monitor->waitForFinished(kWaitMs));
    QCOMPARE(monitor->exitCode(), 255);
    QVERIFY(output(monitor).contains(kInstanceWarning));
}

// A damaged log database at start: the message names the file and its
// damage (not a CREATE TABLE statement); with nobody to ask the program
// quits, and the file is as it was.
void tst_MonitorProgram::damagedDatabaseAtStartIsNamedAndKept()
{
    const QString strDir = m_pTmp->filePath("data/Orvelle/Zyvent-Connect");
    QVERIFY(QDir().mkpath(strDir));
    const QString strDatabase = strDir + QStringLiteral("/Log2.sql");
    const QByteArray content = QByteArray("TIM;SNR\n").repeated(500);
    {
        QFile file(strDatabase);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    CChildProcess* p = start({ "-p", m_pTmp->filePath("no-unit") });
    QVERIFY(p->waitForFinished(kWaitMs));
    QCOMPARE(p->exitCode(), 5);
    const QString strOutput = output(p);
    QVERIFY2(strOutput.contains(QStringLiteral("[critical] Zyvent-Connect: The log database '%1' is damaged (file is "
                                               "not a database).")
                                    .arg(strDatabase)),
             qPrintable(strOutput));
    QVERIFY2(strOutput.contains(QStringLiteral("Log2 damaged ")), qPrintable(strOutput));
    QVERIFY(!strOutput.contains(QStringLiteral("CREATE TABLE")));
    QVERIFY(!strOutput.contains(kShown));
    QFile file(strDatabase);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    QCOMPARE(QDir(strDir).entryList(QDir::Files), QStringList { QStringLiteral("Log2.sql") });
}

void tst_MonitorProgram::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QString strEnglish = QStringLiteral("[status] Zyvent-Connect: connection: not connected");
    const QString strGerman = QStringLiteral("[status] Zyvent-Connect: Verbindung: nicht verbunden");
    const QString strService = QStringLiteral("Month Values | Service Info | WiFi Setup\n");
    const QString strNoService = QStringLiteral("Month Values | WiFi Setup\n");
    const QString strWarning = QStringLiteral("[warning]");
    QTest::newRow("-L de_DE") << QStringList { "-L", "de_DE" } << QStringList { strGerman } << QStringList { strWarning };
    QTest::newRow("/l de_DE") << QStringList { "/l", "de_DE" } << QStringList { strGerman } << QStringList { strWarning };
    QTest::newRow("-l xx") << QStringList { "-l", "xx" }
                           << QStringList { "[warning] Zyvent-Connect: Unable to load translations for locale 'xx'.",
                                            strEnglish }
                           << QStringList { strGerman };
    QTest::newRow("-s last") << QStringList { "-t", "-s" } << QStringList { strService, strEnglish }
                             << QStringList { strWarning };
    QTest::newRow("-s word") << QStringList { "-s", "word" } << QStringList { strService } << QStringList { strWarning };
    QTest::newRow("-x") << QStringList { "-x" } << QStringList { strNoService, strEnglish } << QStringList { strWarning };
}

void tst_MonitorProgram::options()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    CChildProcess* p = start(args);
    QVERIFY2(waitForOutput(p, kShown), qPrintable(output(p)));
    for (const QString& text : present)
        QVERIFY2(waitForOutput(p, text), qPrintable(text + QStringLiteral(" in:\n") + output(p)));
    for (const QString& text : absent)
        QVERIFY2(!output(p).contains(text), qPrintable(text + QStringLiteral(" in:\n") + output(p)));
}

// As a user starts it: the unit's 11 s period, a fresh data folder and no
// box to answer; the first minute row is written at the first poll.
void tst_MonitorProgram::firstRowAtTheUnitsPace()
{
    startUnit();
    QVERIFY(!QFile::exists(databasePath()));
    CChildProcess* p = start({ "-p", linkPath() }, false);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(!minuteRows().isEmpty(), 30000);
    qDebug() << "first minute row after" << clock.elapsed() << "ms";
    QVERIFY(!output(p).contains(QStringLiteral("[warning]")));
    QVERIFY(!output(p).contains(QStringLiteral("[question]")));
}

void tst_MonitorProgram::usage()
{
    CChildProcess* p = start({ "--help" });
    QVERIFY(p->waitForFinished(kWaitMs));
    QCOMPARE(p->exitCode(), 0);
    const QString out = QString::fromUtf8(p->readAllStandardOutput());
    for (const char* option : { "-l LOCALE", "-s ", "-t ", "-p PATH", "ZYVENT_CONNECT_UNATTENDED",
                                "ZYVENT_CONNECT_POLL_MS", "ZYVENT_CONNECT_GRAB_DIR" })
        QVERIFY2(out.contains(QLatin1String(option)), option);
}

void tst_MonitorProgram::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begin");
    QTest::newRow("--version") << QStringList { "--version" } << "Zyvent-Connect " ZYVENT_VERSION "\n";
    QTest::newRow("--help") << QStringList { "--help" } << "Usage: Zyvent-Connect [options]\n";
}

// Asked on a box without a desktop (or by a package check), the program
// answers before it needs a display.
void tst_MonitorProgram::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, begin);
    CChildProcess p;
    p.setProcessEnvironment(CTestPrograms::environmentWithoutDisplay());
    QVERIFY2(p.startChecked(programPath(), arguments), qPrintable(p.startFailure()));
    QVERIFY(p.waitForFinished(kWaitMs));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(out.startsWith(begin), qPrintable(out));
}

QTEST_MAIN(tst_MonitorProgram)
#include "tst_MonitorProgram.moc"
