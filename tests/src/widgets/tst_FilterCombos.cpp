/*
 * Tests two combo boxes: a day chooser that keeps the days it is given sorted and without
 * duplicates, and a chooser that lists units of two families by serial number. The day chooser
 * selects the first day added and sends selectedDayChanged only when the selected day really
 * changes, including when it is cleared. The serial-number chooser is filled through
 * setSerialNumbers, with 70-family units before 100-family units, and is updated by setDeviceState
 * and selectDevice. It sends serialNrChanged, carrying the number and the family flag, when the
 * current item changes, but not on every refill. QSignalSpy objects are created after the setup
 * steps whose own signals must not be counted.
 */
#include "ComboDayFilter.h"
#include "ComboSerialNrFilter.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

// The two choosers above the log pages: the day of the minute page and the
// unit of all pages.
class tst_FilterCombos : public QObject
{
    Q_OBJECT
private slots:
    void dayOrder_data();
    void dayOrder();
    void daySelection();
    void dayInsertedBeforeSelectionKeepsIt();
    void dayClearedIsNull();
    void dayInTheProgramsLanguage();

    void serialOrder();
    void serialNrAt_data();
    void serialNrAt();
    void refillKeepsOrAnnounces_data();
    void refillKeepsOrAnnounces();
    void deviceState_data();
    void deviceState();
    void selectDevice();
    void userChoiceAnnounced();
};

namespace {
// The day of a fixed month, so rows differ only in the day; the year-crossing row builds its dates
// itself.
QDate d(int nDay)
{
    return QDate(2021, 3, nDay);
}

// Reads the days back in index order, so the comparisons check the chooser's own order, not the
// order of insertion.
QList<QDate> days(const CComboDayFilter& chooser)
{
    QList<QDate> list;
    for (int i = 0; i < chooser.count(); ++i)
        list << chooser.dayAt(i);
    return list;
}

QStringList texts(const QComboBox& chooser)
{
    QStringList list;
    for (int i = 0; i < chooser.count(); ++i)
        list << chooser.itemText(i);
    return list;
}
}

// In every row "offered" is "added" sorted and with duplicates dropped.
void tst_FilterCombos::dayOrder_data()
{
    QTest::addColumn<QList<QDate>>("added");
    QTest::addColumn<QList<QDate>>("offered");
    QTest::newRow("ascending") << QList<QDate> { d(1), d(5), d(7) } << QList<QDate> { d(1), d(5), d(7) };
    QTest::newRow("descending") << QList<QDate> { d(7), d(5), d(1) } << QList<QDate> { d(1), d(5), d(7) };
    QTest::newRow("into the middle") << QList<QDate> { d(1), d(7), d(5), d(3), d(6) }
                                     << QList<QDate> { d(1), d(3), d(5), d(6), d(7) };
    // Six adds give three items; d(5), added first, stays the selected day.
    QTest::newRow("duplicates at both ends and inside")
        << QList<QDate> { d(5), d(1), d(7), d(5), d(1), d(7) } << QList<QDate> { d(1), d(5), d(7) };
    // The order follows the whole date: day 31 of 2020 comes before day 1 of 2021.
    QTest::newRow("across a year") << QList<QDate> { QDate(2021, 1, 1), QDate(2020, 12, 31) }
                                   << QList<QDate> { QDate(2020, 12, 31), QDate(2021, 1, 1) };
}

void tst_FilterCombos::dayOrder()
{
    QFETCH(QList<QDate>, added);
    QFETCH(QList<QDate>, offered);
    CComboDayFilter chooser;
    for (const QDate& day : added)
        chooser.addDay(day);
    QCOMPARE(days(chooser), offered);
    // Items show the default locale's short date, so this line holds in whatever locale the test
    // runs.
    QCOMPARE(chooser.itemText(0), QLocale().toString(offered.first(), QLocale::ShortFormat));
    // The first day added was selected, and stays selected.
    QCOMPARE(chooser.selectedDay(), added.first());
}

void tst_FilterCombos::daySelection()
{
    CComboDayFilter chooser;
    // The spy exists before the first addDay, so the signal for the initial selection is counted.
    QSignalSpy spy(&chooser, &CComboDayFilter::selectedDayChanged);
    QCOMPARE(chooser.selectedDay(), QDate());
    chooser.addDay(d(5));
    QCOMPARE(spy.count(), 1);
    // takeFirst removes the entry, so the later counts see only new signals.
    QCOMPARE(spy.takeFirst().at(0).toDate(), d(5));
    chooser.addDay(d(1));
    chooser.addDay(d(7));
    // d(1) is placed before d(5) and d(7) after it, and neither counts as a change of the selected
    // day.
    QCOMPARE(spy.count(), 0);

    QVERIFY(chooser.selectDay(d(7)));
    QCOMPARE(chooser.selectedDay(), d(7));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toDate(), d(7));
    // The day already selected: no news.
    QVERIFY(chooser.selectDay(d(7)));
    QCOMPARE(spy.count(), 0);
    // A day that is not listed returns false and leaves the selection and the spy untouched.
    QVERIFY(!chooser.selectDay(d(6)));
    QCOMPARE(chooser.selectedDay(), d(7));
    QCOMPARE(spy.count(), 0);
}

void tst_FilterCombos::dayInsertedBeforeSelectionKeepsIt()
{
    CComboDayFilter chooser;
    chooser.addDay(d(7));
    // The spy is created after the first day, so the signal for selecting d(7) stays out of the
    // count.
    QSignalSpy spy(&chooser, &CComboDayFilter::selectedDayChanged);
    chooser.addDay(d(1));
    chooser.addDay(d(5));
    QCOMPARE(chooser.selectedDay(), d(7));
    // d(1) and d(5) sort before d(7), which moves the current index from 0 to 2; the shift of the
    // index alone is not announced.
    QCOMPARE(chooser.currentIndex(), 2);
    QCOMPARE(spy.count(), 0);
}

// The option "l" sets the program's language as the default locale: the
// days read "12.12.26" beside "Minutenwerte vom:", not "12 Dec 2026".
void tst_FilterCombos::dayInTheProgramsLanguage()
{
    // The default locale is restored before QCOMPARE, because a failing comparison returns at once
    // and would otherwise leave the German default set for the tests that follow.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CComboDayFilter chooser;
    chooser.addDay(QDate(2026, 12, 12));
    // The text is read while the German default is still in force.
    const QString strText = chooser.itemText(0);
    QLocale::setDefault(before);
    QCOMPARE(strText, QStringLiteral("12.12.26"));
}

void tst_FilterCombos::dayClearedIsNull()
{
    CComboDayFilter chooser;
    chooser.addDay(d(7));
    QSignalSpy spy(&chooser, &CComboDayFilter::selectedDayChanged);
    // Clearing a chooser that has a selection sends exactly one signal, carrying a null date.
    chooser.clear();
    QCOMPARE(chooser.selectedDay(), QDate());
    QCOMPARE(spy.count(), 1);
    QVERIFY(!spy.first().at(0).toDate().isValid());
}

void tst_FilterCombos::serialOrder()
{
    CComboSerialNrFilter chooser;
    // The first list is the 100 family and the second the 70 family. The 70 family is listed
    // first, each family in ascending order, and the serial number 0 shows as a dash with blanks
    // around it.
    chooser.setSerialNumbers({ 0, 5 }, { 3, 7 });
    QCOMPARE(texts(chooser), QStringList({ "Zyvent plus: 3", "Zyvent plus: 7", "Zyvent 100:  - ", "Zyvent 100: 5" }));
    bool b70 = false;
    // Once filled, the first item is current, here 70-family unit 3, and the pointer receives the
    // family flag.
    QCOMPARE(chooser.currentSerialNr(&b70), 3);
    QVERIFY(b70);
    // The out-parameter is optional.
    QCOMPARE(chooser.currentSerialNr(), 3);

    CComboSerialNrFilter empty;
    b70 = true;
    // An empty chooser returns -1 and clears the flag; the flag is set to true beforehand to prove
    // that it is written.
    QCOMPARE(empty.currentSerialNr(&b70), -1);
    QVERIFY(!b70);
}

void tst_FilterCombos::serialNrAt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("serialNr");
    // Indices follow the listing order: index 0 is the only 70-family unit, and indices 1 and 2
    // are the 100-family units 0 and 1000000.
    QTest::newRow("70 family 1234") << 0 << 1234;
    QTest::newRow("100 family, no serial number") << 1 << 0;
    QTest::newRow("100 family 1000000") << 2 << 1000000;
    // Indices out of range on either side give -1.
    QTest::newRow("-1") << -1 << -1;
    QTest::newRow("count") << 3 << -1;
}

void tst_FilterCombos::serialNrAt()
{
    QFETCH(int, index);
    QFETCH(int, serialNr);
    CComboSerialNrFilter chooser;
    chooser.setSerialNumbers({ 0, 1000000 }, { 1234 });
    QCOMPARE(chooser.serialNrAt(index), serialNr);
}

void tst_FilterCombos::refillKeepsOrAnnounces_data()
{
    // Each signal is recorded as "number family", and the records are joined by commas; an empty
    // string means no signal was sent.
    QTest::addColumn<QList<int>>("list100");
    QTest::addColumn<QList<int>>("list70");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("announced");
    // Selected before: 100-family unit 5.
    QTest::newRow("still there") << QList<int> { 2, 5 } << QList<int> { 3 } << "Zyvent 100: 5"
                                 << "";
    // Unit 5 is gone and the 70 list is empty, so the first item left is 100-family unit 2, and it
    // is announced as "2 100".
    QTest::newRow("gone, first is of the same family")
        << QList<int> { 2, 9 } << QList<int> {} << "Zyvent 100: 2"
        << "2 100";
    // The 70 family is listed first, so 70-family unit 3 becomes current, yet no signal is
    // expected.
    QTest::newRow("gone, first is of the other family")
        << QList<int> { 2 } << QList<int> { 3 } << "Zyvent plus: 3"
        << "";
    // The number 5 survives only in the other family; that item becomes current without a signal.
    QTest::newRow("gone, same number of the other family")
        << QList<int> {} << QList<int> { 5 } << "Zyvent plus: 5"
        << "";
    // The pages then show that nothing is selected.
    QTest::newRow("nothing left") << QList<int> {} << QList<int> {} << ""
                                  << "-1 100";
}

void tst_FilterCombos::refillKeepsOrAnnounces()
{
    QFETCH(QList<int>, list100);
    QFETCH(QList<int>, list70);
    QFETCH(QString, selected);
    QFETCH(QString, announced);
    CComboSerialNrFilter chooser;
    // The starting items are 70-family unit 4, then 100-family units 1 and 5.
    chooser.setSerialNumbers({ 1, 5 }, { 4 });
    // Unit 5 is selected before the spy exists, so any signal from selecting it is not counted.
    QVERIFY(chooser.selectDevice(5, false));
    QSignalSpy spy(&chooser, &CComboSerialNrFilter::serialNrChanged);
    chooser.setSerialNumbers(list100, list70);
    QCOMPARE(chooser.currentText(), selected);
    QStringList announcements;
    for (const QList<QVariant>& args : spy)
        announcements << QStringLiteral("%1 %2").arg(args.at(0).toInt()).arg(args.at(1).toBool() ? "70" : "100");
    QCOMPARE(announcements.join(QLatin1Char(',')), announced);
}

void tst_FilterCombos::deviceState_data()
{
    QTest::addColumn<int>("serialNr");
    QTest::addColumn<bool>("b70");
    QTest::addColumn<int>("select");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("connectedIndex");
    QTest::addColumn<QString>("selected");
    // These are the items that setSerialNumbers({0, 5}, {3, 7}) produces.
    const QStringList known = { "Zyvent plus: 3", "Zyvent plus: 7", "Zyvent 100:  - ", "Zyvent 100: 5" };
    QTest::newRow("known unit, selected") << 7 << true << 1 << known << 1 << "Zyvent plus: 7";
    QTest::newRow("known unit, another selected") << 5 << false << 0 << known << 3 << "Zyvent plus: 3";
    // Unit 4 sorts between 70-family units 3 and 7, so the selected 100-family unit 5 moves from
    // index 3 to 4 while the current text stays the same.
    QTest::newRow("new 70 unit between") << 4 << true << 3
                                         << QStringList({ "Zyvent plus: 3", "Zyvent plus: 4", "Zyvent plus: 7", "Zyvent 100:  - ", "Zyvent 100: 5" })
                                         << 1 << "Zyvent 100: 5";
    // Unit 9 goes after 7 and before the first 100-family item, which moves the dash item from
    // index 2 to 3.
    QTest::newRow("new 70 unit after the last of its family") << 9 << true << 2
                                                              << QStringList({ "Zyvent plus: 3", "Zyvent plus: 7", "Zyvent plus: 9", "Zyvent 100:  - ", "Zyvent 100: 5" })
                                                              << 2 << "Zyvent 100:  - ";
    // Unit 12 is appended after 100-family unit 5, and the indices before it are unchanged.
    QTest::newRow("new 100 unit at the end") << 12 << false << 0
                                             << QStringList({ "Zyvent plus: 3", "Zyvent plus: 7", "Zyvent 100:  - ", "Zyvent 100: 5", "Zyvent 100: 12" })
                                             << 4 << "Zyvent plus: 3";
}

// A unit reports itself connected: it gets the icon at its place, the
// selection stays where it was, nothing is announced.
void tst_FilterCombos::deviceState()
{
    QFETCH(int, serialNr);
    QFETCH(bool, b70);
    QFETCH(int, select);
    QFETCH(QStringList, after);
    QFETCH(int, connectedIndex);
    QFETCH(QString, selected);
    CComboSerialNrFilter chooser;
    chooser.setSerialNumbers({ 0, 5 }, { 3, 7 });
    // The index is set before the spy is created, so this change is not counted.
    chooser.setCurrentIndex(select);
    QSignalSpy spy(&chooser, &CComboSerialNrFilter::serialNrChanged);
    chooser.setDeviceState(serialNr, true, b70);
    QCOMPARE(texts(chooser), after);
    QCOMPARE(chooser.currentText(), selected);
    for (int i = 0; i < chooser.count(); ++i)
        QCOMPARE(chooser.isConnectedAt(i), i == connectedIndex);
    // The connected item carries an icon with a non-null 16 x 16 pixmap.
    QVERIFY(!chooser.itemIcon(connectedIndex).pixmap(16, 16).isNull());

    // Every poll reports the state again: the item stays as it is.
    QSignalSpy inserted(chooser.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removedRows(chooser.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(chooser.model(), &QAbstractItemModel::dataChanged);
    chooser.setDeviceState(serialNr, true, b70);
    QCOMPARE(inserted.count() + removedRows.count() + changed.count(), 0);
    QCOMPARE(texts(chooser), after);
    QVERIFY(chooser.isConnectedAt(connectedIndex));

    // On disconnect the item stays in the list; only its connected mark goes.
    chooser.setDeviceState(serialNr, false, b70);
    QCOMPARE(texts(chooser), after);
    QCOMPARE(chooser.currentText(), selected);
    QVERIFY(!chooser.isConnectedAt(connectedIndex));
    QCOMPARE(spy.count(), 0);
}

void tst_FilterCombos::selectDevice()
{
    CComboSerialNrFilter chooser;
    chooser.setSerialNumbers({ 0, 5 }, { 3, 7 });
    QSignalSpy spy(&chooser, &CComboSerialNrFilter::serialNrChanged);
    // 70-family unit 3 is already current: the call returns true and sends nothing.
    QVERIFY(chooser.selectDevice(3, true));
    QCOMPARE(spy.count(), 0);
    // The number must exist in the given family: there is no 100-family unit 3 and no unit 8, so
    // both calls return false and the selection is unchanged.
    QVERIFY(!chooser.selectDevice(3, false));
    QVERIFY(!chooser.selectDevice(8, true));
    QCOMPARE(chooser.currentSerialNr(), 3);
    QCOMPARE(spy.count(), 0);
    // 100-family unit 0 is the dash item, and selecting it sends (0, false).
    QVERIFY(chooser.selectDevice(0, false));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first(), QList<QVariant>({ 0, false }));
    QCOMPARE(chooser.currentText(), QStringLiteral("Zyvent 100:  - "));
}

void tst_FilterCombos::userChoiceAnnounced()
{
    CComboSerialNrFilter chooser;
    chooser.setSerialNumbers({ 0, 5 }, { 3, 7 });
    QSignalSpy spy(&chooser, &CComboSerialNrFilter::serialNrChanged);
    // setCurrentIndex is announced like a choice by the user: index 1 gives (7, true) and index 3
    // gives (5, false).
    chooser.setCurrentIndex(1);
    chooser.setCurrentIndex(3);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), QList<QVariant>({ 7, true }));
    QCOMPARE(spy.at(1), QList<QVariant>({ 5, false }));
}

QTEST_MAIN(tst_FilterCombos)
#include "tst_FilterCombos.moc"
