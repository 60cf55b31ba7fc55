/*
 * Tests the service tab, which turns a counter reading, given as parallel lists of names and
 * values, into a two-column table of a fixed set of counters. The helper reading builds such
 * lists, and expectedIds gives the 43 counter ids the table must show, in order. The tests cover
 * the shown ids and their order, mismatched and unnamed input run both through the tab and through
 * CServiceCounterFilter::filter, clearing on an empty reading, which connection changes discard a
 * reading, export through getContent and the request it sends, and the wiring to CMainObject made
 * by connectSupervisor.
 */
#include "PC/PersCounter_ReadOnly.h"
#include "ServiceCounterFilter.h"
#include "ServiceTab.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

namespace {

// A reading as the supervisor delivers it: counters 0 to nCount - 1 with
// their names and the value 1000 + identifier.
void reading(int nCount, QStringList& names, QList<quint32>& values)
{
    // Clears both lists first, so callers can reuse them.
    names.clear();
    values.clear();
    for (int i = 0; i < nCount; ++i) {
        names << CPersCounter_ReadOnly::name(i);
        // Counter 12 gets 1012, so every value tells which id it belongs to.
        values << quint32(1000 + i);
    }
}

// The ids in table order: 12 to 29 (18 ids), then 38, then 50 to 73 (24 ids), which makes 43.
QList<quint32> expectedIds()
{
    QList<quint32> ids;
    for (quint32 i = 12; i <= 29; ++i)
        ids << i;
    ids << 38;
    for (quint32 i = 50; i <= 73; ++i)
        ids << i;
    return ids;
}

} // namespace

// The service page: which counters it shows, in which order, and when a
// reading is dropped.
class tst_ServiceTab : public QObject
{
    Q_OBJECT

private slots:
    void fullReadingShowsTheSystemValues();
    void filter_data();
    void filter();
    void emptyReadingEmptiesTheTable();
    void connectionStates_data();
    void connectionStates();
    void exportHandsOutTheShownReadingAndAsksForANewOne();
    void connectsToTheSupervisor();
};

void tst_ServiceTab::fullReadingShowsTheSystemValues()
{
    CServiceTab tab;
    QCOMPARE(tab.title(), QStringLiteral("Service Info"));
    // Before any reading, the table already has 10 rows.
    QCOMPARE(tab.table()->rowCount(), 10);
    QCOMPARE(tab.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Parameter"));
    QCOMPARE(tab.table()->horizontalHeaderItem(1)->text(), QStringLiteral("Value"));

    QStringList names;
    QList<quint32> values;
    // The 43-row check below holds only if NamedCount reaches id 73, that is, if it is at least
    // 74.
    reading(CPersCounter_ReadOnly::NamedCount, names, values);
    tab.onUpdateCounters(names, values);

    const QList<quint32> ids = expectedIds();
    QCOMPARE(ids.size(), 43);
    QCOMPARE(tab.table()->rowCount(), 43);
    // Row n must show the n-th entry of expectedIds: row 18 is counter 38 and row 19 is counter
    // 50.
    for (int row = 0; row < ids.size(); ++row) {
        const int id = int(ids.at(row));
        QCOMPARE(tab.table()->item(row, 0)->text(), CPersCounter_ReadOnly::name(id));
        QCOMPARE(tab.table()->item(row, 1)->text(), QString::number(1000 + id));
        // The cells are selectable but not editable.
        QCOMPARE(tab.table()->item(row, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(tab.table()->item(row, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    QVERIFY(tab.table()->item(0, 0)->text().startsWith(QStringLiteral("System value")));
}

void tst_ServiceTab::filter_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<quint32>>("values");
    QTest::addColumn<QStringList>("shownNames");
    QTest::addColumn<QList<quint32>>("shownValues");

    QStringList names;
    QList<quint32> values;
    // 74 counters with ids 0 to 73, so every shown id is present.
    reading(74, names, values);

    // Counter 44 (the last one dropped by position) with a huge unsigned value next to it.
    QList<quint32> big = values;
    // Index 12 is the first shown counter. 4294967295 must print as this number, not as a negative
    // one.
    big[12] = 4294967295u;
    // With only 14 entries, ids 12 and 13 are shown and ids 0 to 11 are dropped.
    QTest::newRow("unsigned values stay unsigned")
        << QStringList(names.mid(0, 14)) << big.mid(0, 14) << QStringList(names.mid(12, 2)) << QList<quint32> { 4294967295u, 1013 };
    QStringList systemNames;
    for (quint32 id : expectedIds())
        systemNames << names.at(int(id));
    // All 74 names but only 20 values, so the table shows ids 12 to 19. shownNames still lists all
    // 43 names, because the filter keeps names that have no value.
    QTest::newRow("more names than values")
        << names << values.mid(0, 20) << systemNames << values.mid(12, 8);
    // 15 names and 74 values show counters 12 to 14. The filter may leave extra values behind,
    // since filter() compares only the first shownValues entries.
    QTest::newRow("more values than names")
        << QStringList(names.mid(0, 15)) << values << QStringList(names.mid(12, 3)) << values.mid(12, 3);
    // Ids 0 to 11 alone leave an empty table.
    QTest::newRow("only the dropped counters") << QStringList(names.mid(0, 12)) << values.mid(0, 12) << QStringList()
                                               << QList<quint32>();
    // Names empty anywhere are dropped with their values.
    QStringList gaps = QStringList(names.mid(0, 16));
    // Counter 13 loses its name, so it and its value 1013 are dropped, and counters 14 and 15 move
    // up.
    gaps[13] = QString();
    QTest::newRow("unnamed counter") << gaps << values.mid(0, 16)
                                     << QStringList { names[12], names[14], names[15] }
                                     << QList<quint32> { 1012, 1014, 1015 };
}

void tst_ServiceTab::filter()
{
    QFETCH(QStringList, names);
    QFETCH(QList<quint32>, values);
    QFETCH(QStringList, shownNames);
    QFETCH(QList<quint32>, shownValues);

    CServiceTab tab;
    tab.onUpdateCounters(names, values);
    // The table has as many rows as the shorter expected list, as in the more-names-than-values
    // row.
    const int nRows = qMin(shownNames.size(), shownValues.size());
    QCOMPARE(tab.table()->rowCount(), nRows);
    for (int row = 0; row < nRows; ++row) {
        QCOMPARE(tab.table()->item(row, 0)->text(), shownNames.at(row));
        QCOMPARE(tab.table()->item(row, 1)->text(), QString::number(shownValues.at(row)));
    }

    // filter works in place on the fetched lists and must give the same result as the tab.
    CServiceCounterFilter::filter(names, values);
    QCOMPARE(names, shownNames);
    // Only the leading values are compared, so values left over after filtering do not fail the
    // test.
    QCOMPARE(values.mid(0, shownValues.size()), shownValues);
}

void tst_ServiceTab::emptyReadingEmptiesTheTable()
{
    CServiceTab tab;
    QStringList names;
    QList<quint32> values;
    reading(74, names, values);
    tab.onUpdateCounters(names, values);
    QCOMPARE(tab.table()->rowCount(), 43);
    // The unit did not answer: the supervisor sends two empty lists.
    tab.onUpdateCounters(QStringList(), QList<quint32>());
    QCOMPARE(tab.table()->rowCount(), 0);
    // The outputs are filled beforehand to prove that getContent clears them rather than
    // appending.
    QStringList outNames { "x" };
    QList<quint32> outValues { 1 };
    tab.getContent(outNames, outValues);
    QVERIFY(outNames.isEmpty());
    QVERIFY(outValues.isEmpty());
}

void tst_ServiceTab::connectionStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("serialNr");
    QTest::addColumn<bool>("family70");
    QTest::addColumn<bool>("kept");
    // Going by these rows, a reading survives a CS_Ok with the same serial number and family, and
    // any other state whatever its number.
    QTest::newRow("same unit again") << int(CMainObject::CS_Ok) << 4711 << false << true;
    QTest::newRow("another serial number") << int(CMainObject::CS_Ok) << 4712 << false << false;
    QTest::newRow("same number, other family") << int(CMainObject::CS_Ok) << 4711 << true << false;
    QTest::newRow("another unit, not connected") << int(CMainObject::CS_NotConnected) << 1 << false << true;
    QTest::newRow("another unit, communication error")
        << int(CMainObject::CS_CommunicationError) << 1 << true << true;
}

void tst_ServiceTab::connectionStates()
{
    QFETCH(int, state);
    QFETCH(int, serialNr);
    QFETCH(bool, family70);
    QFETCH(bool, kept);

    CServiceTab tab;
    // This first CS_Ok with 4711 in family 100 sets the unit that the reading belongs to.
    tab.onConnectionStateChanged(CMainObject::CS_Ok, 4711, false);
    QStringList names;
    QList<quint32> values;
    reading(74, names, values);
    tab.onUpdateCounters(names, values);

    // As the "same unit again" row shows, disconnecting in between does not clear the reading. The
    // next state decides.
    tab.onConnectionStateChanged(CMainObject::CS_NotConnected, -1, false);
    tab.onConnectionStateChanged(CMainObject::EConnectionState(state), serialNr, family70);
    QCOMPARE(tab.table()->rowCount(), kept ? 43 : 0);
    QStringList outNames;
    QList<quint32> outValues;
    tab.getContent(outNames, outValues);
    QCOMPARE(outNames.size(), kept ? 43 : 0);
}

void tst_ServiceTab::exportHandsOutTheShownReadingAndAsksForANewOne()
{
    CServiceTab tab;
    // Counts updateCounters signals: one for each getContent call, even when there is nothing to
    // export.
    QSignalSpy requests(&tab, &CServiceTab::updateCounters);
    QStringList names;
    QList<quint32> values;

    // Right after start: nothing to export, but a reading is asked for.
    tab.getContent(names, values);
    QCOMPARE(requests.count(), 1);
    QVERIFY(names.isEmpty());

    QStringList reading74;
    QList<quint32> values74;
    reading(74, reading74, values74);
    // Only 40 values, for ids 0 to 39, which limits the shown rows.
    tab.onUpdateCounters(reading74, values74.mid(0, 40));
    tab.getContent(names, values);
    QCOMPARE(requests.count(), 2);
    // As many rows as the table shows: counters 12 to 29 and 38.
    QCOMPARE(names.size(), 19);
    QCOMPARE(values.size(), 19);
    QCOMPARE(names.last(), CPersCounter_ReadOnly::name(38));
    QCOMPARE(values.last(), quint32(1038));
}

void tst_ServiceTab::connectsToTheSupervisor()
{
    CMainObject supervisor(false);
    CServiceTab tab;
    // After this call, the supervisor's signals reach the tab and the tab's request reaches the
    // supervisor, as both halves of this test check.
    tab.connectSupervisor(&supervisor);

    QStringList names;
    QList<quint32> values;
    reading(74, names, values);
    emit supervisor.signalConnectionState(CMainObject::CS_Ok, 4711, false);
    emit supervisor.signalPersCountersUpdated(names, values);
    QCOMPARE(tab.table()->rowCount(), 43);
    // CS_Ok with another serial number clears the table, as in connectionStates.
    emit supervisor.signalConnectionState(CMainObject::CS_Ok, 815, false);
    QCOMPARE(tab.table()->rowCount(), 0);

    // A request reaches the supervisor: without a unit it answers with an empty reading.
    QSignalSpy answers(&supervisor, &CMainObject::signalPersCountersUpdated);
    // The count is checked right after the emit without waiting, so the supervisor answers within
    // the emit.
    emit tab.updateCounters();
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.first().at(0).toStringList().isEmpty());
}

QTEST_MAIN(tst_ServiceTab)
#include "tst_ServiceTab.moc"
