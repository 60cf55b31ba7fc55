/*
 * Checks the main window's page and status rules as plain table-driven tests, with no widgets
 * created. Each test slot pairs with a _data function whose rows QFETCH reads back by column name.
 * Page tests build CMainWindowPages from the service-page option and ask it for tab order, index
 * lookups, command pages and export file names. Status tests drive a CMainWindowStatus through a
 * sequence of setConnectionState and setRetrievalProgress calls and then read the flags the tool
 * area uses.
 */
#include "MainWindowPages.h"
#include "MainWindowStatus.h"

#include <QtTest>

using P = CMainWindowPages;
using PageList = QVector<P::EPage>;
// Registers the page list with the meta-type system so it can serve as a QTest column type.
Q_DECLARE_METATYPE(PageList)

// The main window's rules without the window: which page sits at which tab
// for each family and option, which pages the commands serve, and what the
// tool area shows for the supervisor's states and a retrieval.
class tst_MainWindowRules : public QObject
{
    Q_OBJECT

private slots:
    void pageOrder_data();
    void pageOrder();
    void commandPages_data();
    void commandPages();
    void exportFileName_data();
    void exportFileName();
    void connectionStates_data();
    void connectionStates();
    void unitIndicator_data();
    void unitIndicator();
    void toolbarDuringRetrieval_data();
    void toolbarDuringRetrieval();
};

void tst_MainWindowRules::pageOrder_data()
{
    QTest::addColumn<bool>("servicePage");
    QTest::addColumn<bool>("family70");
    QTest::addColumn<PageList>("order");
    // The seven pages every configuration has, in tab order; the rows below append only what the
    // family and option add.
    const PageList shared { P::PG_Overview, P::PG_DetailedInfo, P::PG_Graphics, P::PG_MinuteLog,
                            P::PG_QuarterHour, P::PG_Day, P::PG_Month };
    QTest::newRow("100 family") << false << false << shared + PageList { P::PG_WLAN };
    QTest::newRow("100 family, option s") << true << false << shared + PageList { P::PG_Service, P::PG_WLAN };
    // The 70 family gets neither the service nor the WiFi page, so the service option changes
    // nothing there.
    QTest::newRow("70 family") << false << true << shared;
    QTest::newRow("70 family, option s") << true << true << shared;
}

void tst_MainWindowRules::pageOrder()
{
    QFETCH(bool, servicePage);
    QFETCH(bool, family70);
    QFETCH(PageList, order);
    const CMainWindowPages pages(servicePage);
    QCOMPARE(pages.order(family70), order);
    // pageAt and indexOf must be inverse to each other over every valid tab index.
    for (int i = 0; i < order.size(); ++i) {
        QCOMPARE(pages.pageAt(i, family70), order.at(i));
        QCOMPARE(pages.indexOf(order.at(i), family70), i);
    }
    // Indexes one before the start and one past the end both yield PG_None.
    QCOMPARE(pages.pageAt(-1, family70), P::PG_None);
    QCOMPARE(pages.pageAt(order.size(), family70), P::PG_None);
    // Whenever the service page is not in the order, looking it up gives -1.
    if (family70 || !servicePage)
        QCOMPARE(pages.indexOf(P::PG_Service, family70), -1);
}

void tst_MainWindowRules::commandPages_data()
{
    QTest::addColumn<bool>("servicePage");
    QTest::addColumn<PageList>("retrieval");
    QTest::addColumn<PageList>("exports");
    // Retrieval serves the three aggregate pages and export also serves the minute log; with the
    // service page, each list gains PG_Service at its end.
    QTest::newRow("without service page")
        << false << PageList { P::PG_QuarterHour, P::PG_Day, P::PG_Month }
        << PageList { P::PG_MinuteLog, P::PG_QuarterHour, P::PG_Day, P::PG_Month };
    QTest::newRow("with service page")
        << true << PageList { P::PG_QuarterHour, P::PG_Day, P::PG_Month, P::PG_Service }
        << PageList { P::PG_MinuteLog, P::PG_QuarterHour, P::PG_Day, P::PG_Month, P::PG_Service };
}

void tst_MainWindowRules::commandPages()
{
    QFETCH(bool, servicePage);
    QFETCH(PageList, retrieval);
    QFETCH(PageList, exports);
    const CMainWindowPages pages(servicePage);
    QCOMPARE(pages.retrievalPages(), retrieval);
    QCOMPARE(pages.exportPages(), exports);
    // secLogSpan undoes secLogPage for spans 0 to 2, and gives -1 for pages that are not a span
    // page.
    for (int nSpan : { 0, 1, 2 })
        QCOMPARE(P::secLogSpan(P::secLogPage(nSpan)), nSpan);
    QCOMPARE(P::secLogSpan(P::PG_MinuteLog), -1);
    QCOMPARE(P::secLogSpan(P::PG_Service), -1);
}

void tst_MainWindowRules::exportFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    // Every slash becomes a dash, so a title can serve as a file name; titles without one pass
    // unchanged.
    QTest::newRow("quarter hours") << "1/4 Hour Values"
                                   << "1-4 Hour Values";
    QTest::newRow("German quarter hours") << "1/4 Stundenwerte"
                                          << "1-4 Stundenwerte";
    QTest::newRow("no slash") << "Minute Values"
                              << "Minute Values";
    QTest::newRow("several") << "a/b/c"
                             << "a-b-c";
}

void tst_MainWindowRules::exportFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QCOMPARE(P::exportFileName(title), fileName);
}

void tst_MainWindowRules::connectionStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("indicator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("unitReset");
    // State numbers 0 to 3 are cast to EConnectionState; only 3, ok, counts as connected and
    // leaves the unit indicator without a reset.
    QTest::newRow("not connected") << 0 << int(CTriStateIndicator::ST_NEUTRAL) << "not connected" << false << true;
    QTest::newRow("waiting") << 1 << int(CTriStateIndicator::ST_NEUTRAL) << "waiting for response" << false << true;
    QTest::newRow("error") << 2 << int(CTriStateIndicator::ST_FAULT) << "communication error" << false << true;
    QTest::newRow("ok") << 3 << int(CTriStateIndicator::ST_GOOD) << "ok" << true << false;
}

void tst_MainWindowRules::connectionStates()
{
    QFETCH(int, state);
    QFETCH(int, indicator);
    QFETCH(QString, text);
    QFETCH(bool, connected);
    QFETCH(bool, unitReset);
    CMainWindowStatus status;
    // From a connected unit, so that every row changes something.
    status.setConnectionState(CMainObject::CS_Ok);
    status.setConnectionState(CMainObject::EConnectionState(state));
    QCOMPARE(int(status.connectionIndicator().eState), indicator);
    QCOMPARE(status.connectionIndicator().strText, text);
    QCOMPARE(status.isConnected(), connected);
    QCOMPARE(status.unitIndicatorReset(), unitReset);
    // Retrieval is enabled exactly when connected, while export stays enabled in all four states.
    QCOMPARE(status.retrieveEnabled(), connected);
    QVERIFY(status.exportEnabled());
}

void tst_MainWindowRules::unitIndicator_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("indicator");
    QTest::addColumn<QString>("text");
    // Code 0 shows good with the text ok, whatever the description.
    QTest::newRow("0: ok") << 0 << "ok" << int(CTriStateIndicator::ST_GOOD) << "ok";
    QTest::newRow("fault with its description") << 5 << "Temperature sensor outside air"
                                                << int(CTriStateIndicator::ST_FAULT)
                                                << "Temperature sensor outside air";
    // 70 family codes 2 and 4, 100 family codes from 23: no field names them.
    QTest::newRow("fault without a field") << 2 << "" << int(CTriStateIndicator::ST_FAULT) << "error code 2";
    // Without a description the text falls back to error code and the number, here error code 4.
    QTest::newRow("fault 4 without a field") << 4 << "" << int(CTriStateIndicator::ST_FAULT) << "error code 4";
}

void tst_MainWindowRules::unitIndicator()
{
    QFETCH(int, code);
    QFETCH(QString, description);
    QFETCH(int, indicator);
    QFETCH(QString, text);
    const CMainWindowStatus::SIndicator shown = CMainWindowStatus::unitIndicator(code, description);
    QCOMPARE(int(shown.eState), indicator);
    QCOMPARE(shown.strText, text);
}

void tst_MainWindowRules::toolbarDuringRetrieval_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("retrieve");
    QTest::addColumn<bool>("exports");
    // Each row feeds its percentages in order: 0 starts a retrieval and positive values keep it
    // running with both commands off; -1 ends it, -2 before -1 means no records, and -3 ends it on
    // a communication error.
    QTest::newRow("started") << true << QList<int> { 0 } << true << false << false;
    QTest::newRow("half way") << true << QList<int> { 0, 40, 80 } << true << false << false;
    QTest::newRow("finished") << true << QList<int> { 0, 40, -1 } << false << true << true;
    QTest::newRow("no records: -2, -1") << true << QList<int> { 0, -2, -1 } << false << true << true;
    QTest::newRow("communication error") << true << QList<int> { 0, -3 } << false << true << true;
    // Unplugged before the end, the unit can no longer retrieve, but export comes back on.
    QTest::newRow("finished, unplugged meanwhile") << false << QList<int> { 0, -1 } << false << false << true;
}

void tst_MainWindowRules::toolbarDuringRetrieval()
{
    QFETCH(bool, connected);
    QFETCH(QList<int>, progress);
    QFETCH(bool, running);
    QFETCH(bool, retrieve);
    QFETCH(bool, exports);
    CMainWindowStatus status;
    // A communication error stands for a unit that is not connected, since isConnected is false in
    // that state.
    status.setConnectionState(connected ? CMainObject::CS_Ok : CMainObject::CS_CommunicationError);
    for (int nPercentage : progress)
        status.setRetrievalProgress(nPercentage);
    // Only the state after the last percentage is checked.
    QCOMPARE(status.isRetrievalRunning(), running);
    QCOMPARE(status.retrieveEnabled(), retrieve);
    QCOMPARE(status.exportEnabled(), exports);
}

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_MainWindowRules)
#include "tst_MainWindowRules.moc"
