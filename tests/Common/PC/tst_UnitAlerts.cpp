/*
 * Feeds CUnitAlerts the polled values of both unit families, built from primary-log fields, and
 * checks the alert changes each call returns against the lasting set in active(). onValues and
 * onValues70 take values, a serial number and a time and return the alerts that began or ended
 * with that poll; onAnswering and check follow how long the unit has been quiet and raise
 * unit_lost once the set time has passed. Each case uses one rule object, so the order of calls
 * and their times decide every result.
 */
#include "PC/UnitAlerts.h"

#include "CurrentValueRecords.h"

#include <QtTest>

// The alert rule over every error state of both families and the filter
// flags: which alerts a poll starts, their texts (copied from the field
// dictionary's error-state names), when they end, and the lost unit.

namespace {

using A = SUnitAlert;
// Fixed start time; every later moment in these tests is an offset from it in seconds.
const QDateTime kT0 = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);

// Only the error state and the two filter flags are set; the 70-family builder below sets the
// error state alone.
CFanValues values100(int nCode, bool bSupplyFull = false, bool bExtractFull = false)
{
    return CPrimLogBuilder()
        .set(SPrimLogEntry::F_ErrorState, nCode)
        .set(SPrimLogEntry::F_FilterSupplyFull, bSupplyFull ? 1 : 0)
        .set(SPrimLogEntry::F_FilterExtractFull, bExtractFull ? 1 : 0)
        .values();
}

CFanValues70 values70(int nCode)
{
    return CPrimLogBuilder70().set(SPrimLogEntry_70::F_ErrorState, nCode).values();
}

// "filter_change_due=...;unit_fault=..." of the lasting alerts: id and detail.
QString describe(const QList<SUnitAlert>& alerts)
{
    QStringList parts;
    for (const SUnitAlert& alert : alerts)
        parts << alert.id() + QLatin1Char('=') + alert.strDetail;
    return parts.join(QLatin1Char(';'));
}

} // namespace

class tst_UnitAlerts : public QObject
{
    Q_OBJECT
private slots:
    void alertsOfOnePoll_data();
    void alertsOfOnePoll();
    void beginEndAndChange();
    void faultChangesToAnotherFault();
    void lostAfterTheSetTime();
    void anotherUnitEndsTheAlertsOfTheOneBefore();
};

void tst_UnitAlerts::alertsOfOnePoll_data()
{
    QTest::addColumn<bool>("family70");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("supplyFull");
    QTest::addColumn<bool>("extractFull");
    QTest::addColumn<QString>("alerts");
    QTest::addColumn<int>("worst");

    const int W = A::AS_Warning, F = A::AS_Fault, N = A::AS_None;
    // The same id=detail list is expected from active() and from the returned list, since a first
    // poll on a fresh rule can only begin alerts.
    QTest::newRow("100: OK") << false << 0 << false << false << "" << N;
    QTest::newRow("100: filter old") << false << 1 << false << false
                                     << "filter_change_due=Filter operating hours" << W;
    QTest::newRow("100: filter dirty") << false << 2 << false << false
                                       << "filter_change_due=Filter dirty (air handicap)" << W;
    QTest::newRow("100: supply filter full") << false << 0 << true << false
                                             << "filter_change_due=supply filter full" << W;
    QTest::newRow("100: extract filter full") << false << 0 << false << true
                                              << "filter_change_due=extract filter full" << W;
    // All filter reasons merge into one filter_change_due alert, details joined by ", " in the
    // order error state, supply flag, extract flag.
    QTest::newRow("100: dirty and both flags")
        << false << 2 << true << true
        << "filter_change_due=Filter dirty (air handicap), supply filter full, extract filter full" << W;
    // A filter flag and a fault give two alerts, the filter one listed first.
    QTest::newRow("100: fault and a full filter")
        << false << 16 << false << true
        << "filter_change_due=extract filter full;unit_fault=Fan extract air" << F;
    // Indexed by error state; 0 to 2 are null because those codes give no fault (0 is OK, 1 and 2
    // are filter states in the rows above).
    const char* const faults100[] = {
        nullptr,
        nullptr,
        nullptr,
        "general error",
        "Temperature sensor supply air",
        "Temperature sensor outside air",
        "Humidity sensor outside air",
        "Temperature sensor exhaust air",
        "Temperature sensor extract air",
        "Humidity sensor extract air",
        "CO2 sensor",
        "Air pressure sensor",
        "Flap extract air",
        "Flap extract air 2nd room",
        "Flap supply air",
        "Flap bypass",
        "Fan extract air",
        "Fan supply air",
        "DIP switch",
        "general error 2",
        "CO2 content",
        "Fire",
        "WiFi",
    };
    for (int nCode = 3; nCode <= 22; ++nCode)
        QTest::addRow("100: error state %d", nCode)
            << false << nCode << false << false << QStringLiteral("unit_fault=%1").arg(faults100[nCode]) << F;
    // Codes past the end of the name table fall back to "Error state N".
    for (int nCode : { 23, 31 })
        QTest::addRow("100: unknown error state %d", nCode)
            << false << nCode << false << false << QStringLiteral("unit_fault=Error state %1").arg(nCode) << F;

    QTest::newRow("plus: OK") << true << 0 << false << false << "" << N;
    // The plus family's codes 1 and 2 are no filter states.
    const QMap<int, QString> faults70 { { 1, "general error" }, { 3, "Temperature sensor" }, { 5, "Humidity sensor" }, { 7, "VOC sensor" }, { 14, "Fan" }, { 15, "DIP switch" }, { 16, "general error 2" }, { 17, "CO2 content" }, { 18, "Fire" } };
    for (int nCode = 1; nCode <= 20; ++nCode) {
        const QString strText = faults70.value(nCode, QStringLiteral("Error state %1").arg(nCode));
        QTest::addRow("plus: error state %d", nCode)
            << true << nCode << false << false << QStringLiteral("unit_fault=%1").arg(strText) << F;
    }
}

void tst_UnitAlerts::alertsOfOnePoll()
{
    QFETCH(bool, family70);
    QFETCH(int, code);
    QFETCH(bool, supplyFull);
    QFETCH(bool, extractFull);
    QFETCH(QString, alerts);
    QFETCH(int, worst);

    CUnitAlerts rule;
    // The serial number passed to the poll is stamped on each alert it begins.
    const QList<SUnitAlert> began = family70 ? rule.onValues70(values70(code), 815, kT0)
                                             : rule.onValues(values100(code, supplyFull, extractFull), 4711, kT0);
    QCOMPARE(describe(rule.active()), alerts);
    QCOMPARE(describe(began), alerts);
    QCOMPARE(int(rule.worstSeverity()), worst);
    // Each begun alert is active, begins at the poll time, builds its text from its kind's
    // sentence and its detail, and takes its severity from its kind.
    for (const SUnitAlert& alert : began) {
        QVERIFY(alert.isActive());
        QCOMPARE(alert.began, kT0);
        QCOMPARE(alert.nSerialNr, family70 ? 815 : 4711);
        const QString strSentence = alert.kind == A::AK_FilterChange ? QStringLiteral("Filter change due: %1")
                                                                     : QStringLiteral("Unit fault: %1");
        QCOMPARE(alert.strText, strSentence.arg(alert.strDetail));
        QCOMPARE(int(alert.severity), alert.kind == A::AK_FilterChange ? int(A::AS_Warning) : int(A::AS_Fault));
    }
}

void tst_UnitAlerts::beginEndAndChange()
{
    CUnitAlerts rule;
    QVERIFY(rule.onValues(values100(0), 4711, kT0).isEmpty());
    QCOMPARE(rule.onValues(values100(0, true), 4711, kT0.addSecs(11)).size(), 1);
    // The same state again, or another reason of the same alert, begins nothing.
    QVERIFY(rule.onValues(values100(0, true), 4711, kT0.addSecs(22)).isEmpty());
    // The dirty state joins the filter alert already lasting, so only its detail changes while its
    // begin time stays at 11 s.
    QVERIFY(rule.onValues(values100(2, true), 4711, kT0.addSecs(33)).isEmpty());
    QCOMPARE(rule.active().first().strDetail, QString("Filter dirty (air handicap), supply filter full"));
    QCOMPARE(rule.active().first().began, kT0.addSecs(11));

    // The ended alert comes back inactive, carrying both its begin and end times.
    const QList<SUnitAlert> ended = rule.onValues(values100(0), 4711, kT0.addSecs(44));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().id(), QString("filter_change_due"));
    QVERIFY(!ended.first().isActive());
    QCOMPARE(ended.first().began, kT0.addSecs(11));
    QCOMPARE(ended.first().ended, kT0.addSecs(44));
    QVERIFY(rule.active().isEmpty());
    QCOMPARE(rule.worstSeverity(), A::AS_None);
}

void tst_UnitAlerts::faultChangesToAnotherFault()
{
    CUnitAlerts rule;
    rule.onValues(values100(4), 4711, kT0);
    // Moving from one fault to another ends the old unit_fault and begins a new one, returned in
    // that order as two separate alerts.
    const QList<SUnitAlert> changes = rule.onValues(values100(17), 4711, kT0.addSecs(11));
    QCOMPARE(changes.size(), 2);
    QVERIFY(!changes.at(0).isActive());
    QCOMPARE(changes.at(0).strDetail, QString("Temperature sensor supply air"));
    QVERIFY(changes.at(1).isActive());
    QCOMPARE(changes.at(1).strDetail, QString("Fan supply air"));
    QCOMPARE(changes.at(1).began, kT0.addSecs(11));
    // A filter state is no fault: the fault ends, the filter alert begins.
    const QList<SUnitAlert> toFilter = rule.onValues(values100(1), 4711, kT0.addSecs(22));
    // Here the begun filter alert is listed before the ended fault.
    QCOMPARE(describe(toFilter), QString("filter_change_due=Filter operating hours;unit_fault=Fan supply air"));
    QVERIFY(toFilter.at(0).isActive());
    QVERIFY(!toFilter.at(1).isActive());
}

void tst_UnitAlerts::lostAfterTheSetTime()
{
    // With a limit of 60000 the unit is quiet from 11 s, so a check at 70 s (59 s quiet) finds
    // nothing and one at 71 s (60 s quiet) raises unit_lost.
    CUnitAlerts rule(60000);
    // Nobody was there yet: nothing to lose.
    QVERIFY(rule.onAnswering(false, kT0).isEmpty());
    QVERIFY(rule.check(kT0.addSecs(3600)).isEmpty());

    rule.onValues(values100(2), 4711, kT0);
    QVERIFY(rule.onAnswering(false, kT0.addSecs(11)).isEmpty());
    QVERIFY(rule.onAnswering(false, kT0.addSecs(22)).isEmpty()); // still quiet: the first moment counts
    QVERIFY(rule.check(kT0.addSecs(70)).isEmpty());
    const QList<SUnitAlert> lost = rule.check(kT0.addSecs(71));
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.first().id(), QString("unit_lost"));
    QCOMPARE(lost.first().began, kT0.addSecs(11));
    QVERIFY(lost.first().strText.startsWith("Unit lost: no answer since "));
    // A lost alert is raised once; later checks while still quiet return nothing.
    QVERIFY(rule.check(kT0.addSecs(200)).isEmpty());
    // The filter alert lasts while the unit is away: nothing said it ended.
    QCOMPARE(describe(rule.active()), QString("filter_change_due=Filter dirty (air handicap);unit_lost="));

    // Values arriving end unit_lost at that moment; the filter state is unchanged, so nothing else
    // is returned.
    const QList<SUnitAlert> back = rule.onValues(values100(2), 4711, kT0.addSecs(300));
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first().id(), QString("unit_lost"));
    QCOMPARE(back.first().ended, kT0.addSecs(300));
    // Quiet for a shorter time than the limit, then answering: never lost.
    rule.onAnswering(false, kT0.addSecs(400));
    // 459 - 400 = 59 s of quiet, under the limit, and answering again clears the quiet time, so
    // the later check finds nothing.
    QVERIFY(rule.onAnswering(true, kT0.addSecs(459)).isEmpty());
    QVERIFY(rule.check(kT0.addSecs(1000)).isEmpty());
}

void tst_UnitAlerts::anotherUnitEndsTheAlertsOfTheOneBefore()
{
    CUnitAlerts rule;
    // A poll from another serial number ends every alert of the unit before it, the filter one
    // included, and then begins the new unit's fault, each change carrying its own unit's serial
    // number.
    rule.onValues(values100(5, true), 4711, kT0);
    const QList<SUnitAlert> changes = rule.onValues70(values70(14), 815, kT0.addSecs(11));
    QCOMPARE(describe(changes),
             QString("filter_change_due=supply filter full;unit_fault=Temperature sensor outside air;unit_fault=Fan"));
    QCOMPARE(changes.at(0).nSerialNr, 4711);
    QVERIFY(!changes.at(1).isActive());
    QCOMPARE(changes.at(2).nSerialNr, 815);
    QCOMPARE(describe(rule.active()), QString("unit_fault=Fan"));
}

QTEST_GUILESS_MAIN(tst_UnitAlerts)
#include "tst_UnitAlerts.moc"
