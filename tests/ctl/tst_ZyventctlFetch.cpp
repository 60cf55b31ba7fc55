#include "CtlRig.h"

#include "SecLogRetrieval.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

// zyventctl fetch-logs against a simulated unit whose quarter-hour log holds
// 150 of 200 records. A full read, then a change of the unit, then an
// incremental read: the database must equal a full read at the same moment
// into a copy of the database before (all rows) and a full read into a
// fresh database (the rows the unit still holds). The PC clock of the
// program is set with --as-of; the unit's clock stands still unless a
// case moves it.

namespace {

// 2026-02-03 07:31:40 UTC.
constexpr qint64 kStart = 1770103900;
constexpr int kQuarter = 900;
constexpr int kCapacity = 200;
constexpr int kCount = 150;

enum EChange {
    CH_None,
    CH_TenNewEntries,
    CH_RingWrapped,
    CH_UnitClockBack,
    CH_RingErased,
    CH_ImportedOver,
    CH_SkippedOld,
    CH_SkippedNew
};

// A unit whose clock stands at kStart, with kCount of kCapacity quarter-hour records.
SSimConfig quarterLogUnit()
{
    SSimConfig config;
    config.startUnixSec = kStart;
    config.clockSpeed = 0.0;
    config.ringCapacity[0] = kCapacity;
    config.ringCount[0] = kCount;
    return config;
}

// Marks the record of an age (0 the oldest) as not to be stored (state 3),
// as the unit does with entries it does not want kept.
void markNotToBeStored(CUnitSimulator& sim, int nAge)
{
    sim.withState([nAge](CSimUnitState& st) {
        const int nIndex = st.ring(0).indexOfAge(nAge);
        QByteArray entry = st.ring(0).slot(nIndex);
        entry[25] = char((quint8(entry[25]) & ~0x1C) | (3 << 2));
        st.ring(0).setSlot(nIndex, entry);
    });
}

} // namespace

class tst_ZyventctlFetch : public QObject
{
    Q_OBJECT
private slots:
    void incrementalEqualsFullRead_data();
    void incrementalEqualsFullRead();
    void flakyLinkGetsFurtherEveryRun();
    void progressOnATerminalOnly();

private:
    QJsonObject fetch(CCtlRig& rig, const QString& strDb, qint64 nAsOf, bool bFull);
};

QJsonObject tst_ZyventctlFetch::fetch(CCtlRig& rig, const QString& strDb, qint64 nAsOf, bool bFull)
{
    QStringList args { "fetch-logs", "--span", "quarter", "--json", "--db", strDb, "-p", rig.linkPath(),
                       "--as-of", QString::number(nAsOf) };
    if (bFull)
        args << "--full";
    const CCtlRig::SRun r = rig.run(args);
    if (r.nExitCode != 0)
        qWarning() << r.strOut << r.strErr;
    return QJsonDocument::fromJson(r.strOut.toUtf8()).array().at(0).toObject();
}

void tst_ZyventctlFetch::incrementalEqualsFullRead_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("incremental");
    QTest::addColumn<int>("rowsWritten");
    QTest::newRow("nothing new") << int(CH_None) << true << 0;
    QTest::newRow("10 new entries") << int(CH_TenNewEntries) << true << 10;
    QTest::newRow("ring wrapped past the newest stored record") << int(CH_RingWrapped) << false << kCapacity;
    QTest::newRow("unit's clock moved back") << int(CH_UnitClockBack) << false << kCount + 5;
    QTest::newRow("ring restarted") << int(CH_RingErased) << false << 3;
    QTest::newRow("rows of an imported file") << int(CH_ImportedOver) << false << kCount;
    QTest::newRow("an old record not to be stored") << int(CH_SkippedOld) << true << 10;
    QTest::newRow("a new record not to be stored") << int(CH_SkippedNew) << true << 9;
}

void tst_ZyventctlFetch::incrementalEqualsFullRead()
{
    QFETCH(int, change);
    QFETCH(bool, incremental);
    QFETCH(int, rowsWritten);
    CCtlRig rig;
    QVERIFY(rig.startUnit(quarterLogUnit()));
    const QString strA = rig.filePath("a.sql"), strB = rig.filePath("b.sql"), strF = rig.filePath("fresh.sql");

    if (EChange(change) == CH_SkippedOld)
        markNotToBeStored(rig.sim(), 20);
    QJsonObject first = fetch(rig, strA, kStart, false);
    QCOMPARE(first.value("result").toString(), QString("done"));
    QCOMPARE(first.value("rowsWritten").toInt(), EChange(change) == CH_SkippedOld ? kCount - 1 : kCount);
    QCOMPARE(first.value("incremental").toBool(), false); // nothing stored yet

    qint64 nAsOf = kStart;
    auto moveUnit = [&](qint64 nSeconds) {
        rig.sim().withState([nSeconds](CSimUnitState& st) { st.clock().advance(nSeconds); });
    };
    switch (EChange(change)) {
    case CH_None:
        break;
    case CH_TenNewEntries:
    case CH_SkippedOld:
        moveUnit(10 * kQuarter);
        nAsOf += 10 * kQuarter;
        break;
    case CH_SkippedNew:
        moveUnit(10 * kQuarter);
        nAsOf += 10 * kQuarter;
        rig.sim().withState([](CSimUnitState& st) { st.advance(); });
        markNotToBeStored(rig.sim(), kCount + 6);
        break;
    case CH_RingWrapped:
        moveUnit(qint64(kCapacity + 5) * kQuarter);
        nAsOf += qint64(kCapacity + 5) * kQuarter;
        break;
    case CH_UnitClockBack:
        // Five periods back, then ten on: the unit logs five, the PC counts ten.
        rig.sim().withState([](CSimUnitState& st) { st.clock().setNow(kStart - 5 * kQuarter); });
        moveUnit(10 * kQuarter);
        nAsOf += 10 * kQuarter;
        break;
    case CH_RingErased:
        rig.sim().withState([](CSimUnitState& st) { st.eraseRing(0); });
        moveUnit(3 * kQuarter);
        nAsOf += 3 * kQuarter;
        break;
    case CH_ImportedOver: {
        // A file imported over the rows fills a column a retrieval leaves empty.
        const QString strConnection = "imported";
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", strConnection);
            db.setDatabaseName(strA);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QString("UPDATE SecLogs SET EFN = 1 WHERE LogTimestamp = (SELECT min(LogTimestamp) "
                                       "FROM SecLogs)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(strConnection);
        break;
    }
    }

    QFile::remove(strB);
    QVERIFY(QFile::copy(strA, strB));
    const QJsonObject second = fetch(rig, strA, nAsOf, false);
    QCOMPARE(second.value("result").toString(), QString("done"));
    QCOMPARE(second.value("incremental").toBool(), incremental);
    QCOMPARE(second.value("rowsWritten").toInt(), rowsWritten);
    if (incremental) {
        // Only the new records and the compared ones: at most two pages more.
        QVERIFY2(second.value("recordsRead").toInt() <= rowsWritten + 2 * CSecLogRetrieval::PageSize,
                 qPrintable(QString::number(second.value("recordsRead").toInt())));
    } else {
        QVERIFY(!second.value("fullReadReason").toString().isEmpty());
    }

    QCOMPARE(fetch(rig, strB, nAsOf, true).value("result").toString(), QString("done"));
    QCOMPARE(CCtlRig::tableRows(strA, "SecLogs"), CCtlRig::tableRows(strB, "SecLogs"));

    const QJsonObject fresh = fetch(rig, strF, nAsOf, true);
    const int nUsed = fresh.value("used").toInt();
    const QString strInRing = QString("LogTimestamp >= %1").arg(CSecLogRetrieval::oldestRecordTime(nAsOf, kQuarter, nUsed));
    const QStringList freshRows = CCtlRig::tableRows(strF, "SecLogs");
    QCOMPARE(freshRows.size(), fresh.value("rowsWritten").toInt());
    QCOMPARE(CCtlRig::tableRows(strA, "SecLogs", strInRing), freshRows);
}

// A link that loses one answer in five: every run ends somewhere, keeps what
// it read (and says exactly how many rows that made), and the next goes on
// from there; after as many runs as it takes the database equals one clean
// full read. The unit's log does not move meanwhile.
void tst_ZyventctlFetch::flakyLinkGetsFurtherEveryRun()
{
    SSimConfig config = quarterLogUnit();
    config.ringCount[0] = kCapacity;
    CCtlRig rig;
    QVERIFY(rig.startUnit(config));
    const QString strA = rig.filePath("a.sql"), strClean = rig.filePath("clean.sql");
    rig.sim().setFault(SSimFaults::NoAnswer, 0.2);

    int nStored = 0;
    int nCutOffAfterNewRecords = 0;
    bool bDone = false;
    for (int nRun = 0; nRun < 60 && !bDone; ++nRun) {
        const CCtlRig::SRun r = rig.run({ "fetch-logs", "--span", "quarter", "--json", "--db", strA, "-p",
                                          rig.linkPath(), "--as-of", QString::number(kStart) });
        const QJsonArray results = QJsonDocument::fromJson(r.strOut.toUtf8()).array();
        const int nRows = CCtlRig::tableRows(strA, "SecLogs").size();
        if (results.isEmpty()) {
            // The identification failed: nothing was read.
            QVERIFY2(r.nExitCode == 4, qPrintable(r.strErr));
            QCOMPARE(nRows, nStored);
            continue;
        }
        const QJsonObject result = results.at(0).toObject();
        const QString strResult = result.value("result").toString();
        qDebug() << "run" << nRun << strResult << "read" << result.value("recordsRead").toInt() << "written"
                 << result.value("rowsWritten").toInt();
        QVERIFY2(strResult == "done" || strResult == "read-failed" || strResult == "counts-failed",
                 qPrintable(r.strOut));
        QCOMPARE(r.nExitCode, strResult == "done" ? 0 : 4);
        // Exactly what was said: the rows of a run are new rows.
        QCOMPARE(nRows - nStored, result.value("rowsWritten").toInt());
        // Beyond the two pages of stored records it compares, every page
        // read is a page stored.
        if (strResult == "read-failed" && nStored > 0
            && result.value("recordsRead").toInt() > 2 * CSecLogRetrieval::PageSize) {
            QVERIFY2(result.value("rowsWritten").toInt() > 0, qPrintable(r.strOut));
            ++nCutOffAfterNewRecords;
        }
        nStored = nRows;
        bDone = strResult == "done";
    }
    QVERIFY(bDone);
    QVERIFY2(nCutOffAfterNewRecords > 0, "the link never cut a run off after new records");

    rig.sim().setFault(SSimFaults::NoAnswer, 0.0);
    QCOMPARE(fetch(rig, strClean, kStart, true).value("rowsWritten").toInt(), kCapacity);
    QCOMPARE(CCtlRig::tableRows(strA, "SecLogs"), CCtlRig::tableRows(strClean, "SecLogs"));
}

// Not a terminal: one plain line now and then. A terminal: a bar redrawn in
// place with carriage returns.
void tst_ZyventctlFetch::progressOnATerminalOnly()
{
    CCtlRig rig;
    QVERIFY(rig.startUnit(quarterLogUnit()));
    CCtlRig::SRun r = rig.run({ "fetch-logs", "--span", "quarter", "--db", rig.filePath("a.sql"), "-p",
                                rig.linkPath() });
    QVERIFY2(r.nExitCode == 0, qPrintable(r.strErr));
    QVERIFY(!r.strOut.contains('\r'));
    QVERIFY(!r.strOut.contains('\x1b'));
    QVERIFY2(r.strOut.count(QRegularExpression("^quarter-hour log: \\d+%$", QRegularExpression::MultilineOption)) >= 5,
             qPrintable(r.strOut));
    QVERIFY2(r.strOut.contains("quarter-hour log: 150 of 150 records read, 150 rows written"), qPrintable(r.strOut));

    // On a pseudo-terminal (script(1) gives the program one).
    CChildProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", rig.filePath("tmp"));
    env.insert("LC_ALL", "C.UTF-8");
    script.setProcessEnvironment(env);
    const QString strCommand = QString("%1 fetch-logs --full --span quarter --db %2 -p %3")
                                   .arg(CCtlRig::programPath(), rig.filePath("b.sql"), rig.linkPath());
    if (QStandardPaths::findExecutable("script").isEmpty())
        QSKIP("script(1) is not installed");
    QVERIFY2(script.startChecked("script", { "-qec", strCommand, "/dev/null" }), qPrintable(script.startFailure()));
    QVERIFY(script.waitForFinished(60000));
    const QString strTerminal = QString::fromUtf8(script.readAllStandardOutput());
    QCOMPARE(script.exitCode(), 0);
    QVERIFY2(strTerminal.contains("\rquarter-hour log ["), qPrintable(strTerminal));
    QVERIFY(strTerminal.contains("] 100%"));
}

QTEST_GUILESS_MAIN(tst_ZyventctlFetch)
#include "tst_ZyventctlFetch.moc"
