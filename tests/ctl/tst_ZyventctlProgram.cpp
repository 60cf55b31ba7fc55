/*
 * Runs the built zyventctl binary as a child process through CCtlRig, which can also start a
 * simulated unit behind a link path and names the files a test uses through filePath. A test
 * either runs the program to its end with run and checks the exit code and the stdout and stderr
 * text, or starts it with start, waits for output and stops it with terminate. Expected values
 * come from the same library classes the program links: the fan value decoders, the data
 * dictionary, the minute log tables, the flash image catalogue and the update rules. After a run,
 * the simulator's state (current entry, counters, stored blocks, counts of received commands)
 * shows what reached the unit and what did not.
 */
#include "CtlRig.h"

#include "DataDict.h"
#include "Firmware/FlashImageList.h"
#include "HLProtocolRecords.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"
#include "SingleInstanceLock.h"
#include "UpdateRules.h"
#include "ZyventVersion.h"
#include "db/DBBase.h"
#include "db/LogTables.h"
#include "db/MinuteLogDB.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPort>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// The real zyventctl against a simulated unit: help and exit codes, the
// port list, one reading of both families against the simulator's truth,
// watch (the monitor's minute rows, unplug and replug, the shared lock,
// SIGTERM), the CSV round trip and the update's decisions and sequence.

namespace {

// Parses UTF-8 text as JSON and returns the top-level object. Text that is not valid JSON, or
// whose top level is an array, gives an empty object, so an empty result marks a line that is not
// one JSON object.
QJsonObject jsonObject(const QString& strText)
{
    return QJsonDocument::fromJson(strText.toUtf8()).object();
}

// The JSON value of a dictionary value, as the program writes it.
QJsonValue expected(const QVariant& value)
{
    // A Bool variant is rebuilt from toBool() before the conversion; any other variant is
    // converted as it stands, so numbers and strings compare as QJsonValue::fromVariant renders
    // them.
    return QJsonValue::fromVariant(value.type() == QVariant::Bool ? QVariant(value.toBool()) : value);
}

// Splits "major.minor" at the first dot into two integers. For example, "2.10" gives 2 and 10, so
// the minor part is ten, not one. A missing or non-numeric part gives 0 through QString::toInt.
void setVersion(const QString& strVersion, int& nMajor, int& nMinor)
{
    nMajor = strVersion.section(QLatin1Char('.'), 0, 0).toInt();
    nMinor = strVersion.section(QLatin1Char('.'), 1, 1).toInt();
}

} // namespace

// QtTest runs each private slot in declaration order. A slot with a matching _data slot runs once
// per row added there and reads that row's columns with QFETCH.
class tst_ZyventctlProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void usageAndArguments_data();
    void usageAndArguments();
    void linksNoWidgets();
    void portsMarkTheUnit();
    void statusEqualsTheUnitsTruth_data();
    void statusEqualsTheUnitsTruth();
    void statusWithoutUnit();
    void portThatWillNotOpenIsNoSilentUnit_data();
    void portThatWillNotOpenIsNoSilentUnit();
    void watchWritesTheMonitorsRowsAndFollowsTheUnit();
    void watchRefusesWhileAWindowedProgramRuns();
    void portHeldByAProgramTheLockCannotSee();
    void signalEndsTheStartAtOnce();
    void exportImportRoundTrip();
    void importIntoALockedDatabase();
    void damagedFileChangesNothing_data();
    void damagedFileChangesNothing();
    void databaseFaultsEndWithOne_data();
    void databaseFaultsEndWithOne();
    void dryRunMatchesTheUpdatersDecisions_data();
    void dryRunMatchesTheUpdatersDecisions();
    void dryRunSaysWhy_data();
    void dryRunSaysWhy();
    void updateOfAUnitInItsBootLoader();
    void updateRefusesWhatCouldHarm_data();
    void updateRefusesWhatCouldHarm();
    void faultMidImageEndsNonZero();
};

void tst_ZyventctlProgram::initTestCase()
{
    // Fails at the start, printing the expected path, when the program binary is not where the rig
    // looks for it, instead of letting every later test fail on a process that cannot start.
    QVERIFY2(QFile::exists(CCtlRig::programPath()), qPrintable(CCtlRig::programPath()));
}

void tst_ZyventctlProgram::usageAndArguments_data()
{
    // Each row gives the arguments, the exit code and a text that must appear somewhere in the
    // output: 0 for help and version, and 2 for every usage error, including an interval that is
    // not a finite number or is too short.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("text");
    QTest::newRow("--help") << QStringList { "--help" } << 0 << "fetch-logs";
    QTest::newRow("--help names exit codes") << QStringList { "--help" } << 0 << "5  another program";
    QTest::newRow("--help names the port that would not open") << QStringList { "--help" } << 0
                                                               << "7  the unit's port was found but would not open";
    QTest::newRow("German exit codes") << QStringList { "--locale", "de", "--help" } << 0
                                       << "7  die Schnittstelle des Geräts";
    QTest::newRow("command --help") << QStringList { "watch", "--help" } << 0 << "--interval";
    // ZYVENT_VERSION is a string literal joined to the expected text at compile time, so the
    // output must contain "zyventctl ", the version and a newline, with nothing between them.
    QTest::newRow("--version") << QStringList { "--version" } << 0 << "zyventctl " ZYVENT_VERSION "\n";
    QTest::newRow("no command") << QStringList {} << 2 << "Usage: zyventctl COMMAND";
    QTest::newRow("unknown command") << QStringList { "frobnicate" } << 2 << "unknown command 'frobnicate'";
    QTest::newRow("unknown option") << QStringList { "status", "--colour" } << 2 << "colour";
    QTest::newRow("bad span") << QStringList { "fetch-logs", "--span", "week" } << 2 << "--span";
    QTest::newRow("export without file") << QStringList { "export" } << 2 << "CSV file";
    QTest::newRow("interval nan") << QStringList { "watch", "--interval", "nan" } << 2 << "--interval";
    QTest::newRow("interval inf") << QStringList { "watch", "--interval", "inf" } << 2 << "--interval";
    QTest::newRow("interval too short") << QStringList { "watch", "--interval", "0.05" } << 2 << "--interval";
    QTest::newRow("German") << QStringList { "--locale", "de", "frobnicate" } << 2 << "unbekannter Befehl";
}

void tst_ZyventctlProgram::usageAndArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, text);
    // No unit is started, so these rows show what the program does from its arguments alone.
    CCtlRig rig;
    const CCtlRig::SRun r = rig.run(arguments);
    QCOMPARE(r.nExitCode, exitCode);
    // The text is searched in stdout and stderr joined together, so the test does not fix which
    // stream a message goes to.
    QVERIFY2((r.strOut + r.strErr).contains(text), qPrintable(r.strOut + r.strErr));
}

// A box without a desktop: the program must start without the widget library.
void tst_ZyventctlProgram::linksNoWidgets()
{
    CChildProcess ldd;
    // Lists the shared libraries the binary resolves, using ldd.
    QVERIFY2(ldd.startChecked(QStringLiteral("ldd"), { CCtlRig::programPath() }), qPrintable(ldd.startFailure()));
    QVERIFY(ldd.waitForFinished(10000));
    const QString strLibraries = QString::fromUtf8(ldd.readAllStandardOutput());
    // The core library must appear, so an empty or failed listing cannot pass the check for the
    // widget library that follows.
    QVERIFY(strLibraries.contains("libQt5Core"));
    QVERIFY2(!strLibraries.contains("libQt5Widgets"), qPrintable(strLibraries));
}

void tst_ZyventctlProgram::portsMarkTheUnit()
{
    CCtlRig rig;
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
    // -p points the program at the simulator's link, so that port is expected in the list and
    // marked as the unit.
    const CCtlRig::SRun r = rig.run({ "ports", "--json", "-p", rig.linkPath() });
    QCOMPARE(r.nExitCode, 0);
    const QJsonArray ports = QJsonDocument::fromJson(r.strOut.toUtf8()).array();
    QJsonObject unit;
    for (const QJsonValue& port : ports) {
        if (port.toObject().value("unit").toBool()) {
            // Exactly one port may carry unit: true. A second one fails this check, and none
            // leaves unit empty, so the port comparison below fails.
            QVERIFY(unit.isEmpty());
            unit = port.toObject();
        }
    }
    QCOMPARE(unit.value("port").toString(), rig.linkPath());
    // The identifiers are compared as text, so the program must print them zero-padded and in
    // lower case.
    QCOMPARE(unit.value("vendorId").toString(), QString("0409"));
    QCOMPARE(unit.value("productId").toString(), QString("01d9"));
}

void tst_ZyventctlProgram::statusEqualsTheUnitsTruth_data()
{
    QTest::addColumn<bool>("family70");
    QTest::newRow("Zyvent100") << false;
    QTest::newRow("Zyvent plus") << true;
}

void tst_ZyventctlProgram::statusEqualsTheUnitsTruth()
{
    QFETCH(bool, family70);
    CCtlRig rig;
    // The frozen unit's clock does not advance, so the entry read after the run is the one the
    // program read.
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit(family70)));
    const CCtlRig::SRun r = rig.run({ "status", "--json", "-p", rig.linkPath() });
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
    const QJsonObject status = jsonObject(r.strOut);

    // The clock stands still: what the unit reports now is what it reported.
    QVariantMap truth;
    // The simulator's current raw entry is decoded with the record type and value class of the
    // chosen family. This fills a map from each dictionary field number, 1 up to DDF_Count minus
    // one, to that field's value.
    if (family70) {
        SPrimLogEntry_70 entry;
        QVERIFY(entry.decode(rig.sim().currentEntry()));
        const CFanValues70 values(entry);
        for (int f = 1; f < DDF_Count; ++f)
            truth.insert(QString::number(f), values.value(f));
    } else {
        SPrimLogEntry entry;
        QVERIFY(entry.decode(rig.sim().currentEntry()));
        const CFanValues values(entry);
        for (int f = 1; f < DDF_Count; ++f)
            truth.insert(QString::number(f), values.value(f));
    }
    const CDataDict* pDict = CDataDict::instance();
    const int nTable = family70 ? CDataDict::TM_ValueLogs70 : CDataDict::TM_ValueLogs;
    int nCompared = 0;
    // A field is compared only when it has a valid value, a column name in the dictionary, and a
    // table mask that includes the family's value-log table. The status JSON must then hold that
    // column name with the same JSON value.
    for (int f = 1; f < DDF_Count; ++f) {
        const QVariant value = truth.value(QString::number(f));
        const QString strColumn = pDict->text(f, CDataDict::TextColumn);
        if (!value.isValid() || strColumn.isEmpty() || !(pDict->tableMask(f) & nTable))
            continue;
        QVERIFY2(status.contains(strColumn), qPrintable(strColumn));
        QCOMPARE(status.value(strColumn), expected(value));
        ++nCompared;
    }
    // Requiring more than ten compared fields keeps a filter that skips almost everything from
    // letting the test pass with nothing checked.
    QVERIFY(nCompared > 10);
    const QVector<quint32> counters = rig.sim().counters();
    // OPH is the counter at index 1 and FIH the counter at index 2, the same indices the watch
    // test passes to logValues. FIH is checked only for the Zyvent100 family.
    QCOMPARE(status.value("OPH").toInt(), int(counters.at(1)));
    // The serial number appears under both serialNumber and SNR, and both must equal the number
    // the frozen unit of each family reports.
    QCOMPARE(status.value("serialNumber").toInt(), family70 ? 70123 : 60123);
    QCOMPARE(status.value("SNR").toInt(), family70 ? 70123 : 60123);
    QCOMPARE(status.value("family").toString(), QString(family70 ? "Zyvent plus" : "Zyvent100"));
    QCOMPARE(status.value("bootloaderVersion").toString(), QString("1.07"));  // identity bytes 9, 10
    QCOMPARE(status.value("applicationVersion").toString(), QString("3.05")); // identity bytes 11, 12
    if (!family70)
        QCOMPARE(status.value("FIH").toInt(), int(counters.at(2)));
}

void tst_ZyventctlProgram::statusWithoutUnit()
{
    CCtlRig rig;
    // A path in the rig's folder where nothing exists.
    const CCtlRig::SRun r = rig.run({ "status", "-p", rig.filePath("no-unit") });
    // Exit code 3, nothing on stdout, and exactly one newline on stderr: a single line that begins
    // with the not-found message.
    QCOMPARE(r.nExitCode, 3);
    QCOMPARE(r.strOut, QString());
    QCOMPARE(r.strErr.count('\n'), 1);
    QVERIFY2(r.strErr.startsWith("zyventctl: No Zyvent unit found"), qPrintable(r.strErr));
}

// A port that is there but will not open (here a plain file in the unit's
// place) is said and ends with its own code at once; a unit that stays
// silent still ends with 4 once the identification has given up (10 s).
void tst_ZyventctlProgram::portThatWillNotOpenIsNoSilentUnit_data()
{
    // Code 7 belongs to a port that exists but will not open. Code 4 belongs to a port that opens
    // but on which the unit never answers.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("silentUnit");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("text");
    QTest::newRow("status, port will not open") << QStringList { "status" } << false << 7 << "could not be opened";
    QTest::newRow("fetch-logs, port will not open") << QStringList { "fetch-logs", "--db", "f.sql" } << false << 7
                                                    << "could not be opened";
    QTest::newRow("update, port will not open") << QStringList { "update", "--dry-run" } << false << 7
                                                << "could not be opened";
    QTest::newRow("status, silent unit") << QStringList { "status" } << true << 4 << "did not answer";
    QTest::newRow("fetch-logs, silent unit") << QStringList { "fetch-logs", "--db", "f.sql" } << true << 4
                                             << "did not answer";
}

void tst_ZyventctlProgram::portThatWillNotOpenIsNoSilentUnit()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, silentUnit);
    QFETCH(int, exitCode);
    QFETCH(QString, text);
    CCtlRig rig;
    QString strPort = rig.filePath("not-a-port");
    // For the silent rows the simulator drops every acknowledgement (rate 1.0), so the port opens
    // but identification gives up. Otherwise an empty regular file is created at the path, so the
    // path exists but is no serial device.
    if (silentUnit) {
        QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
        rig.sim().setFault(SSimFaults::DropAck, 1.0);
        strPort = rig.linkPath();
    } else {
        QFile file(strPort);
        // The QFile closes when the block ends, leaving a zero-length file.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList all = arguments;
    // A --db value in a row is only a name. It is replaced with the rig's path for that name so
    // the database lands in the rig's folder, and the port option is appended last.
    if (all.contains("--db"))
        all[all.indexOf("--db") + 1] = rig.filePath(all.at(all.indexOf("--db") + 1));
    const CCtlRig::SRun r = rig.run(all + QStringList { "-p", strPort });
    QVERIFY2(r.nExitCode == exitCode, qPrintable(QString::number(r.nExitCode) + ": " + r.strErr));
    // The message must also name the port, so the user can tell which path failed.
    QVERIFY2(r.strErr.contains(text) && r.strErr.contains(strPort), qPrintable(r.strErr));
}

// The rows watch writes are the rows the minute tables write for the same
// values; it goes on after the unit was unplugged and plugged in again and
// ends on SIGTERM with code 0, leaving the lock free.
void tst_ZyventctlProgram::watchWritesTheMonitorsRowsAndFollowsTheUnit()
{
    CCtlRig rig;
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
    const QString strDb = rig.filePath("watch.sql");
    // A 0.3-second interval gives several polls within the test's waits. The child keeps running
    // until it is terminated.
    CChildProcess* p = rig.start({ "watch", "--json", "-p", rig.linkPath(), "--db", strDb, "--interval", "0.3" });
    QVERIFY2(rig.waitForOutput(p, "\"event\":\"poll\""), qPrintable(rig.output(p) + rig.errors(p)));

    // The simulated unit is unplugged. The program must report a communication error, and then at
    // least two more poll events must appear within 15 seconds once the unit is back.
    rig.sim().unplug(1500);
    QVERIFY2(rig.waitForOutput(p, "\"stateText\":\"communication error\""), qPrintable(rig.output(p)));
    const int nBefore = rig.output(p).count("\"event\":\"poll\"");
    QTRY_VERIFY_WITH_TIMEOUT(rig.output(p).count("\"event\":\"poll\"") > nBefore + 1, 15000);

    // terminate sends SIGTERM. A normal exit with code 0, rather than a crash exit, shows that the
    // program handles the signal and shuts down on its own.
    QVERIFY(p->terminate());
    QVERIFY(p->waitForFinished(5000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    // Every non-empty line of stdout must parse as a JSON object.
    for (const QString& strLine : rig.output(p).split('\n', Qt::SkipEmptyParts))
        QVERIFY2(!jsonObject(strLine).isEmpty(), qPrintable(strLine)); // one JSON object a line

    // Expected: the same values written by the database layer itself.
    SPrimLogEntry entry;
    // The expected rows are built by feeding the same decoded values and counters into
    // CMinuteLogDB once for each row watch wrote. Each row's timestamp, the first field, and its
    // RSSI are reused, so only the written values can differ.
    QVERIFY(entry.decode(rig.sim().currentEntry()));
    const CFanValues values(entry);
    const QVector<quint32> c = rig.sim().counters();
    const QStringList rows = CCtlRig::tableRows(strDb, "ValueLogs");
    QVERIFY(!rows.isEmpty());
    const QString strExpectedDb = rig.filePath("expected.sql");
    {
        CDBBase::addConnection("expected", strExpectedDb);
        CLogTables tables("expected");
        QCOMPARE(int(tables.open()), 0);
        for (const QString& strRow : rows) {
            // tableRows yields one string per row with the fields separated by '|'.
            const QStringList fields = strRow.split('|');
            CMinuteLogDB table("expected");
            // The RSSI field is found by name among the value-log table's dictionary columns. Its
            // index is then used to pick that field from each row.
            int nRssiColumn = -1;
            const QVector<CDataDict::SColumn> columns = CDataDict::instance()->tableColumns(CDataDict::TM_ValueLogs);
            for (int i = 0; i < columns.size(); ++i)
                if (columns.at(i).name == "RSSI")
                    nRssiColumn = i;
            // 60123 is the Zyvent100 frozen unit's serial number, as in the status test. Counters
            // 41 and 42 are passed as their low six bits minus one; counters 43 and 44 are passed
            // unchanged.
            QVERIFY(table.logValues(values, int(c.at(1)), int(c.at(2)), 60123, int(c.at(41) & 0x3F) - 1,
                                    int(c.at(42) & 0x3F) - 1, c.at(43), c.at(44),
                                    QDateTime::fromSecsSinceEpoch(fields.at(0).toLongLong()),
                                    fields.at(nRssiColumn).toInt()));
        }
    }
    CDBBase::removeConnection("expected");
    // Rows compare as text, so the column values, their order and the number of rows must all
    // agree.
    QCOMPARE(rows, CCtlRig::tableRows(strExpectedDb, "ValueLogs"));

    // The lock went with the program.
    const CCtlRig::SRun status = rig.run({ "status", "-p", rig.linkPath() });
    // This status run must succeed. Another holder would end it with 5, so its success shows watch
    // released the single-instance lock when it ended.
    QCOMPARE(status.nExitCode, 0);
}

void tst_ZyventctlProgram::watchRefusesWhileAWindowedProgramRuns()
{
    CCtlRig rig;
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
    std::unique_ptr<CSingleInstanceLock> pLock;
    // withProgramTmp runs the lambda under the rig's temporary-folder setting for the program, so
    // the lock the test takes is the one the program checks.
    rig.withProgramTmp([&] {
        pLock = std::make_unique<CSingleInstanceLock>();
        QVERIFY(pLock->acquire());
    });
    const CCtlRig::SRun r = rig.run({ "watch", "-p", rig.linkPath(), "--db", rig.filePath("w.sql") });
    // Exit 5 is the code the help text gives for another program.
    QCOMPARE(r.nExitCode, 5);
    QVERIFY2(r.strErr.contains("Another program"), qPrintable(r.strErr));
    // The database file must not exist: the refusal comes before anything is written.
    QVERIFY(!QFile::exists(rig.filePath("w.sql")));
    // The lock is released under the same setting it was taken in.
    rig.withProgramTmp([&] { pLock.reset(); });
}

// The port is held by a program outside the single-instance lock (a
// terminal program, the watch service with its private temporary folder):
// here this test, through the serial-port library and its lock file. Every
// command says who holds it; watch says it once and takes the unit over as
// soon as the port is free.
void tst_ZyventctlProgram::portHeldByAProgramTheLockCannotSee()
{
    CCtlRig rig;
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
    // The test process opens the port itself through QSerialPort, so the holder the program must
    // name is this process's id.
    auto pPort = std::make_unique<QSerialPort>(rig.linkPath());
    QVERIFY(pPort->open(QIODevice::ReadWrite));
    const QString strHolder = QString("(process %1)").arg(QCoreApplication::applicationPid());

    // status and fetch-logs both end at once with 5 and name the holder.
    CCtlRig::SRun r = rig.run({ "status", "-p", rig.linkPath() });
    QCOMPARE(r.nExitCode, 5);
    QVERIFY2(r.strErr.contains("is in use by another program") && r.strErr.contains(strHolder), qPrintable(r.strErr));
    r = rig.run({ "fetch-logs", "-p", rig.linkPath(), "--db", rig.filePath("f.sql") });
    QCOMPARE(r.nExitCode, 5);
    QVERIFY2(r.strErr.contains("is in use by another program") && r.strErr.contains(strHolder), qPrintable(r.strErr));

    // Unlike the one-shot commands, watch keeps running while the port is busy and retries at the
    // 0.2-second interval.
    QProcess* p = rig.start({ "watch", "-p", rig.linkPath(), "--db", rig.filePath("w.sql"), "--interval", "0.2" });
    QVERIFY2(rig.waitForOutput(p, "in use by another program"), qPrintable(rig.output(p) + rig.errors(p)));
    QVERIFY2(rig.output(p).contains(strHolder), qPrintable(rig.output(p)));
    // At a 0.2-second interval, 1.5 seconds covers several retries, yet the in-use message must
    // appear exactly once.
    QTest::qWait(1500); // several retries: told once
    QCOMPARE(rig.output(p).count("in use by another program"), 1);
    // Once the port is closed, watch must connect without being restarted.
    pPort->close();
    QVERIFY2(rig.waitForOutput(p, "connection: ok"), qPrintable(rig.output(p) + rig.errors(p)));
    p->terminate();
    QVERIFY(p->waitForFinished(5000));
    QCOMPARE(p->exitCode(), 0);
}

// SIGTERM during the start ends the program at once, wherever it waits: here
// in the identification of a unit that acknowledges nothing (ten seconds).
void tst_ZyventctlProgram::signalEndsTheStartAtOnce()
{
    CCtlRig rig;
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
    // With every acknowledgement dropped, identification would otherwise wait its full ten
    // seconds.
    rig.sim().setFault(SSimFaults::DropAck, 1.0);
    QProcess* p = rig.start({ "fetch-logs", "-p", rig.linkPath(), "--db", rig.filePath("f.sql") });
    // Waiting for the simulator's first receipt counted under 1 ensures the signal arrives after
    // the program has begun talking to the unit.
    QTRY_VERIFY_WITH_TIMEOUT(rig.sim().receivedCount(1) > 0, 15000);
    QElapsedTimer elapsed;
    elapsed.start();
    p->terminate();
    QVERIFY(p->waitForFinished(8000));
    // Ending within 3 seconds, well under the ten-second identification, shows that the signal
    // cuts the wait short. waitForFinished allows 8 seconds, so a slow end is measured here rather
    // than timed out above.
    QVERIFY2(elapsed.elapsed() < 3000, qPrintable(QString::number(elapsed.elapsed())));
    // The lock went with it.
    rig.sim().setFault(SSimFaults::DropAck, 0.0);
    QCOMPARE(rig.run({ "status", "-p", rig.linkPath() }).nExitCode, 0);
}

namespace {

// Minute rows of unit 4711 over two hours and secondary rows of all spans.
void fillDatabase(const QString& strFile)
{
    // Opens the minute tables on a named connection and writes 120 rows one minute apart, starting
    // at a fixed local time. The connection is removed only after the scope has ended the table
    // objects.
    CDBBase::addConnection("fill", strFile);
    {
        CLogTables tables("fill");
        QCOMPARE(int(tables.open()), 0);
        CMinuteLogDB table("fill");
        const QDateTime start = QDateTime(QDate(2026, 2, 3), QTime(9, 0), Qt::LocalTime);
        for (int i = 0; i < 120; ++i) {
            // A 26-byte raw entry with only the bytes below set and every other byte zero.
            QByteArray bytes(26, '\0');
            // The i % 7, i % 20 and i % 9 terms make neighbouring rows differ, so a lost, doubled
            // or reordered row changes the output.
            bytes[0] = char(21 * 8 + i % 7); // supply temperature, 1/8 degC
            bytes[6] = char(20 * 8);         // extract temperature
            bytes[10] = char(40 + i % 20);   // outdoor humidity
            bytes[12] = char(30 + i % 9);    // CO2 / 16
            bytes[13] = char(2 << 5);        // comfort level 3
            SPrimLogEntry entry;
            QVERIFY(entry.decode(bytes));
            // Counters start at 1000 and rise by one per row. Serial 4711 and the remaining
            // arguments are the same for every row. The timestamps run from 09:00 to 10:59, since
            // row 119 is 119 minutes after the start.
            QVERIFY(table.logValues(CFanValues(entry), 1000 + i, 500, 4711, 3, 4, 100, 2, start.addSecs(60 * i), -60));
        }
    }
    CDBBase::removeConnection("fill");
}

QString readFile(const QString& strFile)
{
    QFile file(strFile);
    // Reads the whole file as Latin-1 text. A file that cannot be opened gives an empty string, so
    // a missing file compares equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

// Export, import into another database, export again: the same file.
void tst_ZyventctlProgram::exportImportRoundTrip()
{
    CCtlRig rig;
    const QString strA = rig.filePath("a.sql"), strB = rig.filePath("b.sql");
    fillDatabase(strA);
    // Exports the minute table for serial 4711; the row count, 120, must appear on stderr.
    CCtlRig::SRun r = rig.run({ "export", "--db", strA, "--table", "minute", "--serial", "4711", rig.filePath("a.csv") });
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
    QVERIFY(r.strErr.contains("120"));
    r = rig.run({ "import", "--db", strB, rig.filePath("a.csv") });
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
    // The second export gives no --table, yet it must produce a file identical to the first.
    r = rig.run({ "export", "--db", strB, "--serial", "4711", rig.filePath("b.csv") });
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
    QCOMPARE(readFile(rig.filePath("b.csv")), readFile(rig.filePath("a.csv")));
    // All 120 rows arrived in the fresh database.
    QCOMPARE(CCtlRig::tableRows(strB, "ValueLogs").size(), 120);

    // Imported again, into the copy and into the database it came from: nothing is added.
    for (const QString& strDatabase : { strB, strA }) {
        const QStringList before = CCtlRig::tableRows(strDatabase, "ValueLogs");
        r = rig.run({ "import", "--db", strDatabase, rig.filePath("a.csv") });
        QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
        QVERIFY2(r.strErr.contains("0 new rows were stored, 120 rows were already there."), qPrintable(r.strErr));
        QCOMPARE(CCtlRig::tableRows(strDatabase, "ValueLogs"), before);
    }

    // Bounds: the rows of one hour.
    r = rig.run({ "export", "--db", strA, "--from", "2026-02-03T10:00:00", "--to", "2026-02-03T10:30:00",
                  rig.filePath("c.csv") });
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
    // Header cells hold line breaks too: count the rows by the difference.
    QCOMPARE(readFile(rig.filePath("a.csv")).count('\n') - readFile(rig.filePath("c.csv")).count('\n'), 90);
}

// Another program writing: the file is fine, the database refused it. That
// is a database failure (exit 1) with SQLite's reason, not a refused file.
void tst_ZyventctlProgram::importIntoALockedDatabase()
{
    CCtlRig rig;
    const QString strA = rig.filePath("a.sql"), strB = rig.filePath("b.sql");
    fillDatabase(strA);
    CCtlRig::SRun r = rig.run({ "export", "--db", strA, "--table", "minute", rig.filePath("a.csv") });
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
    // An export from a database that does not exist yet creates the tables, so the import below
    // meets a real schema.
    r = rig.run({ "export", "--db", strB, "--table", "minute", rig.filePath("empty.csv") }); // makes the tables
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
    {
        // A second SQLite connection holds an exclusive transaction while the import runs, so the
        // program's writes meet "database is locked". The rollback and close come before the
        // checks, so nothing stays held.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "locker");
        db.setDatabaseName(strB);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("BEGIN EXCLUSIVE"));
        r = rig.run({ "import", "--db", strB, rig.filePath("a.csv") });
        QVERIFY(query.exec("ROLLBACK"));
        db.close();
    }
    // The connection is removed only after the scope has ended the QSqlDatabase and QSqlQuery
    // objects that used it.
    QSqlDatabase::removeDatabase("locker");
    QCOMPARE(r.nExitCode, 1);
    QVERIFY2(r.strErr.contains("database is locked"), qPrintable(r.strErr));
    QVERIFY2(r.strErr.contains("log database refused"), qPrintable(r.strErr));
    // The locked import left the value table empty.
    QCOMPARE(CCtlRig::tableRows(strB, "ValueLogs").size(), 0);

    // A refused file stays exit 6.
    QFile bad(rig.filePath("bad.csv"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // A header of unknown columns and three data rows is a file the importer refuses. That gives
    // 6, the refused-file code, and not the database code 1.
    bad.write("no;log;file\n1;2;3\n4;5;6\n7;8;9\n");
    bad.close();
    r = rig.run({ "import", "--db", strB, "--serial", "1", rig.filePath("bad.csv") });
    QCOMPARE(r.nExitCode, 6);
}

void tst_ZyventctlProgram::damagedFileChangesNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("unknown column") << "header";
    QTest::newRow("row cut short in a quoted cell") << "quote";
    QTest::newRow("number column holds text") << "text";
}

void tst_ZyventctlProgram::damagedFileChangesNothing()
{
    QFETCH(QString, damage);
    CCtlRig rig;
    const QString strA = rig.filePath("a.sql");
    fillDatabase(strA);
    CCtlRig::SRun r = rig.run({ "export", "--db", strA, rig.filePath("a.csv") });
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
    // The export may end lines with CRLF or with LF. If splitting at CRLF gives fewer than three
    // parts, the file is split at LF instead.
    QStringList lines = readFile(rig.filePath("a.csv")).split("\r\n");
    if (lines.size() < 3)
        lines = readFile(rig.filePath("a.csv")).split('\n');
    // More than a hundred lines guarantees that index 60 is a data row somewhere in the middle of
    // the file.
    QVERIFY(lines.size() > 100);
    // Rows a minute later than the stored ones, so that a partial import would show.
    for (int i = 1; i < lines.size(); ++i)
        lines[i].replace(":00;", ":30;").replace(QRegularExpression("^(\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d)0"), "\\g<1>5");
    if (damage == "header")
        lines[0].replace(QRegularExpression(";[^;]+;"), ";XYZ;");
    else if (damage == "quote")
        lines[60] = lines[60].left(20) + "\"unterminated";
    else
        lines[60] = lines[60].section(';', 0, 3) + ";warm;" + lines[60].section(';', 5);
    QFile file(rig.filePath("damaged.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The lines are joined with CRLF and written as Latin-1.
    file.write(lines.join("\r\n").toLatin1());
    file.close();

    const QStringList before = CCtlRig::tableRows(strA, "ValueLogs");
    r = rig.run({ "import", "--db", strA, "--serial", "4711", rig.filePath("damaged.csv") });
    // Damage in one row out of more than a hundred must leave the table exactly as before, so the
    // import is all or nothing and ends with 6.
    QCOMPARE(r.nExitCode, 6);
    QVERIFY(r.strErr.contains("nothing was imported"));
    QCOMPARE(CCtlRig::tableRows(strA, "ValueLogs"), before);
}

// A database that cannot be read and a file that cannot be written end the
// command with 1 and a message that names the file and gives the reason;
// a damaged database is not changed.
void tst_ZyventctlProgram::databaseFaultsEndWithOne_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message"); // %1: the database file
    QTest::newRow("database file that is no database")
        << "text"
        << "zyventctl: The log database '%1' is damaged (file is not a database). It was not changed. "
           "Keep it aside";
    QTest::newRow("damaged page among the rows") << "page"
                                                 << "zyventctl: export: Unable to read the log database "
                                                    "'%1'.\ndatabase disk image is malformed";
    QTest::newRow("export to a full device") << "full"
                                             << "zyventctl: export: Unable to write file '/dev/full'.\n"
                                                "No space left on device";
}

void tst_ZyventctlProgram::databaseFaultsEndWithOne()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    CCtlRig rig;
    const QString strDatabase = rig.filePath("a.sql");
    QString strTarget = rig.filePath("out.csv");
    if (fault == "text") {
        QFile file(strDatabase);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 500 repeated lines of semicolon-separated text stand where the database file should be.
        file.write(QByteArray("TIM;SNR\n").repeated(500));
    } else {
        fillDatabase(strDatabase);
        // A bigger table, so that the damage hits rows and not the schema.
        CDBBase::addConnection("more", strDatabase);
        {
            QSqlQuery query(QSqlDatabase::database("more"));
            // A recursive query adds 20000 rows one minute apart for serial 4711, filling only
            // three of the columns.
            QVERIFY(query.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                               "INSERT INTO ValueLogs (LogTimestamp, SNR, OPH) SELECT 1700000000 + 60 * i, 4711, i "
                               "FROM n;"));
            // A TRUNCATE checkpoint copies the write-ahead log into the main file and empties the
            // log, so the rows sit in the database file itself. The damage written next then hits
            // them, not a log the next reader would replay.
            QVERIFY(query.exec("PRAGMA wal_checkpoint(TRUNCATE);"));
        }
        CDBBase::removeConnection("more");
        if (fault == "page") {
            QFile file(strDatabase);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // 16384 bytes of one fixed value overwrite the file from its middle onward.
            QVERIFY(file.seek(file.size() / 2));
            QVERIFY(file.write(QByteArray(16384, '\xA5')) == 16384);
        } else {
            strTarget = "/dev/full";
            // /dev/full opens but fails every write with no space left. The row is skipped where
            // that device is missing or is a plain file.
            if (!QFileInfo(strTarget).exists() || QFileInfo(strTarget).isFile())
                QSKIP("no /dev/full device here");
        }
    }
    // The hash taken before the run is compared afterwards only for the not-a-database row, which
    // must stay byte for byte unchanged.
    const QByteArray digest = QCryptographicHash::hash(readFile(strDatabase).toLatin1(), QCryptographicHash::Sha256);
    const CCtlRig::SRun r = rig.run({ "export", "--db", strDatabase, strTarget });
    QCOMPARE(r.nExitCode, 1);
    // %1 is filled with the database path.
    QVERIFY2(r.strErr.contains(message.arg(strDatabase)), qPrintable(r.strErr));
    // The word "written" must not appear, so no success message slipped out alongside the error.
    QVERIFY(!r.strErr.contains("written"));
    // For /dev/full the target must still be a device and not a regular file left in its place. In
    // the other rows no output file may remain.
    if (fault == "full")
        QVERIFY(!QFileInfo(strTarget).isFile());
    else
        QVERIFY(!QFile::exists(strTarget));
    if (fault == "text")
        QCOMPARE(QCryptographicHash::hash(readFile(strDatabase).toLatin1(), QCryptographicHash::Sha256), digest);
}

void tst_ZyventctlProgram::dryRunMatchesTheUpdatersDecisions_data()
{
    // Each row sets the unit's running system, boot loader and application versions, serial number
    // and forcing options. The test derives the expected answer itself, so the rows hold no
    // expected values.
    QTest::addColumn<bool>("family70");
    QTest::addColumn<int>("running");
    QTest::addColumn<QString>("boot");
    QTest::addColumn<QString>("app");
    QTest::addColumn<int>("serial");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("old boot loader 2 and application") << false << 1 << "2.10"
                                                       << "2.10" << 60000 << QStringList();
    QTest::newRow("boot loader of the first generation") << false << 1 << "1.07"
                                                         << "2.10" << 60000 << QStringList();
    QTest::newRow("current, forced application") << false << 1 << "9.99"
                                                 << "9.99" << 60000
                                                 << QStringList { "--force-application" };
    QTest::newRow("current, forced boot loader") << false << 2 << "9.99"
                                                 << "9.99" << 60000
                                                 << QStringList { "--force-bootloader" };
    QTest::newRow("serial number too low") << false << 1 << "2.10"
                                           << "2.10" << 1234 << QStringList();
    QTest::newRow("application runs") << false << 3 << "2.10"
                                      << "2.10" << 60000 << QStringList();
    QTest::newRow("Zyvent plus in its boot loader") << true << 1 << "2.10"
                                                    << "1.00" << 70001 << QStringList();
}

void tst_ZyventctlProgram::dryRunMatchesTheUpdatersDecisions()
{
    QFETCH(bool, family70);
    QFETCH(int, running);
    QFETCH(QString, boot);
    QFETCH(QString, app);
    QFETCH(int, serial);
    QFETCH(QStringList, options);
    CCtlRig rig;
    SSimConfig config = CCtlRig::frozenUnit(family70);
    // The simulated unit's identity is set before it starts, so the program reads these values
    // when it identifies the unit.
    config.identity.runningSystem = running;
    config.identity.serialNr = quint32(serial);
    setVersion(boot, config.identity.bootMajor, config.identity.bootMinor);
    setVersion(app, config.identity.appMajor, config.identity.appMinor);
    QVERIFY(rig.startUnit(config));
    const CCtlRig::SRun r = rig.run(QStringList { "update", "--dry-run", "--json", "-p", rig.linkPath() } + options);
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
    const QJsonObject decisions = jsonObject(r.strOut);

    SHLP_IdentData ident;
    // The expected plan is computed by CUpdateRules::plan from the identity record the simulator
    // sends and from the built-in image versions for the family. An image missing from the
    // catalogue leaves its SImageVersion at its default.
    QVERIFY(ident.decode(rig.sim().identityRecord()));
    const CFlashImageList images;
    const CFlashImage::ESystem system = family70 ? CFlashImage::SYS_ZYVENT70 : CFlashImage::SYS_ZYVENT100;
    auto version = [&](int nType) {
        SImageVersion v;
        if (const CFlashImage* image = images.findImage(nType, system)) {
            v.main = image->mainVer();
            v.sub = image->subVer();
        }
        return v;
    };
    const SUpdatePlan plan = CUpdateRules::plan(ident, version(CPartitionTable::PT_BOOTLOADER1),
                                                version(CPartitionTable::PT_BOOTLOADER2),
                                                version(CPartitionTable::PT_APPLICATION),
                                                options.contains("--force-bootloader"),
                                                options.contains("--force-application"));
    // Each decision flag in the JSON must equal the corresponding field of the plan.
    QCOMPARE(decisions.value("updateBootloader").toBool(), plan.updateBootloader);
    QCOMPARE(decisions.value("updateApplication").toBool(), plan.updateApplication);
    QCOMPARE(decisions.value("updateWifi").toBool(), plan.updateWifi);
    QCOMPARE(decisions.value("bootloaderGen1").toBool(), plan.bootloaderGen1);
    QCOMPARE(decisions.value("updateImpossible").toBool(), plan.updateImpossible);
    QCOMPARE(decisions.value("rebootAfterApplication").toBool(), plan.rebootAfterApplication);
    // The state number is recomputed with decideState from the running system, the plan's
    // impossibility flag, the serial number in the identity record and whether any update is
    // planned.
    QCOMPARE(decisions.value("state").toInt(),
             CUpdateRules::decideState(running, plan.updateImpossible, ident.m_SerialNr, plan.anyUpdate()));
    // Nothing was uploaded.
    QCOMPARE(rig.sim().receivedCount(7), 0);
}

// The dry run says what would happen and the rule that decides it, in the
// language asked for: the WiFi firmware goes with the application.
void tst_ZyventctlProgram::dryRunSaysWhy_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("older application, English") << "en"
                                                << "2.10" << QStringList { "Zyvent100, serial number 60000, board 4", "unit: application 2.10, boot loader 2.10.A", "built in: application 2.25, boot loader 2.25", "boot loader: would be uploaded (the unit's 2.10 is older than the built-in 2.25)", "application: would be uploaded (the unit's 2.10 is older than the built-in 2.25)", "WiFi firmware: would be uploaded (it goes with the application)" };
    QTest::newRow("same application, English") << "en"
                                               << "2.25" << QStringList { "Zyvent100, serial number 60000, board 4", "unit: application 2.25, boot loader 2.10.A", "built in: application 2.25, boot loader 2.25", "boot loader: would be uploaded (the unit's 2.10 is older than the built-in 2.25)", "application: would be uploaded again (the unit's 2.25 equals the built-in one)", "WiFi firmware: would be uploaded (it goes with the application)" };
    QTest::newRow("older application, German") << "de"
                                               << "2.10" << QStringList { "Zyvent100, Seriennummer 60000, Platine 4", QString::fromUtf8("Gerät: Anwendung 2.10, Bootloader 2.10.A"), "eingebaut: Anwendung 2.25, Bootloader 2.25", QString::fromUtf8("Bootloader: würde übertragen (der des Geräts, 2.10, ist älter als der eingebaute, 2.25)"), QString::fromUtf8("Anwendung: würde übertragen (die des Geräts, 2.10, ist älter als die eingebaute, 2.25)"), QString::fromUtf8("WLAN-Firmware: würde übertragen (sie folgt der Anwendung)") };
}

void tst_ZyventctlProgram::dryRunSaysWhy()
{
    QFETCH(QString, locale);
    QFETCH(QString, app);
    QFETCH(QStringList, lines);
    CCtlRig rig;
    // The unit runs system 1, with serial 60000 and boot loader 2.10; only the application version
    // and the locale vary between rows.
    SSimConfig config = CCtlRig::frozenUnit();
    config.identity.runningSystem = 1;
    config.identity.serialNr = 60000;
    setVersion("2.10", config.identity.bootMajor, config.identity.bootMinor);
    setVersion(app, config.identity.appMajor, config.identity.appMinor);
    QVERIFY(rig.startUnit(config));
    const CCtlRig::SRun r = rig.run({ "update", "--dry-run", "--locale", locale, "-p", rig.linkPath() });
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
    // Stdout, without empty lines, must equal the expected list line for line and in order.
    QCOMPARE(r.strOut.split('\n', Qt::SkipEmptyParts), lines);
    // Nothing is counted under 7, so the dry run uploaded nothing.
    QCOMPARE(rig.sim().receivedCount(7), 0);
}

void tst_ZyventctlProgram::updateOfAUnitInItsBootLoader()
{
    CCtlRig rig;
    SSimConfig config = CCtlRig::frozenUnit();
    config.identity.runningSystem = 1;
    config.identity.serialNr = 60000;
    setVersion("2.10", config.identity.bootMajor, config.identity.bootMinor);
    setVersion("2.10", config.identity.appMajor, config.identity.appMinor);
    QVERIFY(rig.startUnit(config));
    // The second argument gives this run a longer wait, 120000, because the full upload takes
    // time.
    const CCtlRig::SRun r = rig.run({ "update", "-p", rig.linkPath() }, 120000);
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strOut + r.strErr));
    const CFlashImageList catalogue;
    // Image types 2, 3 and 4 are each compared block for block with the built-in Zyvent100 image:
    // the same number of blocks, every stored block marked ok, and data equal to the image's
    // block.
    for (int type : { 2, 3, 4 }) {
        const CFlashImage* image = catalogue.findImage(type, CFlashImage::SYS_ZYVENT100);
        const QVector<SSimStoredBlock> stored = rig.sim().storedBlocks(type);
        QCOMPARE(stored.size(), image->blocks().size());
        for (int i = 0; i < stored.size(); ++i)
            QVERIFY(stored[i].ok && stored[i].data == image->blocks().at(i).data);
    }
    // The simulator's list of boot rule violations must be empty.
    QCOMPARE(rig.sim().bootViolations(), QStringList());
    // Not a terminal: one line a step, no control codes, no percentages.
    QVERIFY(!r.strOut.contains('\r'));
    QVERIFY2(!r.strOut.contains('%'), qPrintable(r.strOut));
    const QStringList lines = r.strOut.split('\n', Qt::SkipEmptyParts);
    // The first three lines name the steps in order: application, then WiFi firmware, then boot
    // loader.
    QCOMPARE(lines.mid(0, 3), (QStringList { "Step 1 of 3: Application", "Step 2 of 3: WiFi firmware", "Step 3 of 3: Boot loader" }));
}

// A serial number too low is refused before it is written; a swap whose
// answer is garbled ends with the advice to power-cycle the unit.
void tst_ZyventctlProgram::updateRefusesWhatCouldHarm_data()
{
    QTest::addColumn<int>("serial");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("garbledSwap");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("serialWrites");
    QTest::addColumn<int>("swaps");
    // The unit reports serial 0 and the option supplies 12345. The program refuses 12345 as too
    // low, so neither a serial write nor a swap reaches the unit.
    QTest::newRow("serial number 12345") << 0 << QStringList { "--serial-number", "12345" } << false
                                         << "The serial number is too low." << 0 << 0;
    // With serial 60000 no serial number is written; the swap is sent exactly once, and its answer
    // is garbled.
    QTest::newRow("garbled swap answer") << 60000 << QStringList() << true
                                         << "did not confirm the swap of its boot loaders" << 0 << 1;
}

void tst_ZyventctlProgram::updateRefusesWhatCouldHarm()
{
    QFETCH(int, serial);
    QFETCH(QStringList, options);
    QFETCH(bool, garbledSwap);
    QFETCH(QString, error);
    QFETCH(int, serialWrites);
    QFETCH(int, swaps);
    CCtlRig rig;
    SSimConfig config = CCtlRig::frozenUnit();
    config.identity.runningSystem = 1;
    config.identity.serialNr = quint32(serial);
    setVersion("2.10", config.identity.bootMajor, config.identity.bootMinor);
    setVersion("2.10", config.identity.appMajor, config.identity.appMinor);
    // A rate of 1.0 garbles the answer to every swap.
    if (garbledSwap)
        config.faults.rate[SSimFaults::GarbledSwap] = 1.0;
    QVERIFY(rig.startUnit(config));
    const CCtlRig::SRun r = rig.run(QStringList { "update", "-p", rig.linkPath() } + options, 120000);
    // bFinished shows the program ended on its own within the wait and was not stopped.
    QVERIFY(r.bFinished);
    QCOMPARE(r.nExitCode, 1);
    QVERIFY2(r.strErr.contains(error), qPrintable(r.strErr));
    // The counts under 3 and 6 must equal the expected serial-number writes and swaps for the row.
    QCOMPARE(rig.sim().receivedCount(3), serialWrites);
    QCOMPARE(rig.sim().receivedCount(6), swaps);
}

void tst_ZyventctlProgram::faultMidImageEndsNonZero()
{
    CCtlRig rig;
    SSimConfig config = CCtlRig::frozenUnit();
    config.identity.runningSystem = 1;
    config.identity.serialNr = 60000;
    setVersion("2.10", config.identity.bootMajor, config.identity.bootMinor);
    setVersion("2.10", config.identity.appMajor, config.identity.appMinor);
    QVERIFY(rig.startUnit(config));
    // The plug is pulled in the middle of the first image.
    rig.sim().unplugAfterCommands(40);
    const CCtlRig::SRun r = rig.run({ "update", "-p", rig.linkPath() }, 120000);
    QVERIFY(r.bFinished);
    // Any non-zero code passes, but the message must say the update did not complete.
    QVERIFY2(r.nExitCode != 0, qPrintable(r.strOut + r.strErr));
    QVERIFY2(r.strErr.contains("The update did not complete"), qPrintable(r.strErr));
}

// QTEST_GUILESS_MAIN builds main around QCoreApplication, so the test binary needs no widget
// library either.
QTEST_GUILESS_MAIN(tst_ZyventctlProgram)
#include "tst_ZyventctlProgram.moc"
