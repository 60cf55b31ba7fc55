// The connection supervisor in its worker thread against the simulated unit
// on a pseudo-terminal: connection states, the immediate first poll, the
// family switch, the boot loader, unplug and replug, the counters of every
// sixth poll and their derived fields, counter lists and WiFi credentials.

#include "RecordingDBMessenger.h"
#include "SupervisorRig.h"

#include <QtTest>

// Test fixture for the supervisor. Each test gets a fresh rig from init(), and cleanup() stops and
// discards it. The tests read their results from the rig's probe, which records the emitted
// connection states, value sets and counter lists.
class tst_MainObject : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pluggedInWithApplicationPollsAtOnce();
    void family70ReplacesTheDeviceObject();
    void bootLoaderGetsOneStartCommandThenValues();
    void versionFromBootLoaderBytesWhenIdentifiedByTheTimer_data();
    void versionFromBootLoaderBytesWhenIdentifiedByTheTimer();
    void unplugSaysNotConnectedAndPollsNoMore();
    void countersOnEverySixthPoll();
    void derivedFieldsFromCounters_data();
    void derivedFieldsFromCounters();
    void wifiSignalOfTheModule();
    void counterListOnRequest();
    void credentialsReachTheUnit();
    void rejectedPasswordStepByStep();

private:
    // Starts the simulated unit and the supervisor, then hands the device path to the probe at
    // once. The first identification and poll can therefore begin before this returns. Tests that
    // must change the unit's state before that first poll call start() and setPort() themselves.
    void connectUnit(const SSimConfig& unit, const SMainObjectConfig& supervisor);

    // Created again for every test, so no simulator, database or worker thread carries over from
    // one test to the next.
    std::unique_ptr<CSupervisorRig> m_pRig;
};

namespace {

constexpr int kSerialNr = 1234567; // the simulated unit's defaults
constexpr int kLongWaitMs = 20000; // generous: two busy cores

// Message numbers in the order the unit received them, only those of interest.
QList<int> received(CUnitSimulator& sim, const QSet<int>& numbers)
{
    QList<int> list;
    for (const SSimReceivedCommand& c : sim.receivedCommands()) {
        // The first byte of each received record is the message number. The list keeps the order
        // in which the unit received the records.
        const int n = quint8(c.record.at(0));
        if (numbers.contains(n))
            list << n;
    }
    return list;
}

} // namespace

void tst_MainObject::init()
{
    m_pRig.reset(new CSupervisorRig);
}

void tst_MainObject::cleanup()
{
    // A failing stop() fails the test that just ran, even if all of its own checks passed.
    QVERIFY(m_pRig->stop());
    m_pRig.reset();
}

void tst_MainObject::connectUnit(const SSimConfig& unit, const SMainObjectConfig& supervisor)
{
    QVERIFY(m_pRig->start(unit, supervisor));
    m_pRig->probe().setPort(m_pRig->devicePath());
}

void tst_MainObject::pluggedInWithApplicationPollsAtOnce()
{
    SMainObjectConfig config = m_pRig->shortPeriods();
    config.nPollPeriodMs = 600000; // no tick can come: the values are from the immediate poll
    connectUnit(CSupervisorRig::frozenUnit(), config);
    CSupervisorProbe& probe = m_pRig->probe();
    // With a ten-minute period, exactly one value set within the wait can only come from the poll
    // made right after the port was set.
    QTRY_COMPARE_WITH_TIMEOUT(probe.m_Values.size(), 1, kLongWaitMs);

    // The state and serial number are recorded once, on the single transition to connected.
    QCOMPARE(probe.m_States, QList<int> { 3 });
    QCOMPARE(probe.m_StateSerialNrs, QList<int> { kSerialNr });
    QCOMPARE(probe.m_StateFamily70, QList<bool> { false });
    const SEmittedValues& e = probe.m_Values.first();
    QVERIFY(!e.bFamily70);
    QVERIFY(e.values.hasValidChecksum());
    QVERIFY(CSupervisorRig::sameValues(e.values, m_pRig->truth100()));
    QCOMPARE(e.nSerialNr, kSerialNr);
    QCOMPARE(e.strHWVer, QStringLiteral("4"));
    QCOMPARE(e.strBootlVer, QStringLiteral("1.07")); // boot loader 1.7
    // Message 17 is the start command. A unit already running its application never receives one.
    QCOMPARE(m_pRig->sim().receivedCount(17), 0);
}

void tst_MainObject::family70ReplacesTheDeviceObject()
{
    SSimConfig unit = CSupervisorRig::frozenUnit();
    unit.identity.family70 = true;
    SMainObjectConfig config = m_pRig->shortPeriods();
    connectUnit(unit, config);
    CSupervisorProbe& probe = m_pRig->probe();
    // Three value sets mean several polls went through. Each of them must have used the 70-family
    // object.
    QTRY_VERIFY_WITH_TIMEOUT(probe.m_Values.size() >= 3, kLongWaitMs);

    // Never a failed 100-family poll: the object was replaced before the first one.
    QCOMPARE(probe.m_States, QList<int> { 3 });
    QCOMPARE(probe.m_StateFamily70, QList<bool> { true });
    for (const SEmittedValues& e : probe.m_Values) {
        QVERIFY(e.bFamily70);
        QVERIFY(CSupervisorRig::sameValues(e.values70, m_pRig->truth70()));
        QCOMPARE(e.nSerialNr, kSerialNr);
    }
    QCOMPARE(m_pRig->sim().receivedCount(26), 0); // the family has no WiFi module
}

void tst_MainObject::bootLoaderGetsOneStartCommandThenValues()
{
    SSimConfig unit = CSupervisorRig::frozenUnit();
    unit.identity.runningSystem = SSimIdentity::RS_Boot1;
    SMainObjectConfig config = m_pRig->shortPeriods();
    // The pause after the start command is lengthened to 1500 ms so the timing check below
    // measures a real gap.
    config.nStartPauseMs = 1500;
    connectUnit(unit, config);
    CSupervisorProbe& probe = m_pRig->probe();
    QTRY_VERIFY_WITH_TIMEOUT(probe.m_Values.size() >= 2, kLongWaitMs);

    // The boot loader first gives state 2. State 3 follows once the started application answers.
    QCOMPARE(probe.m_States, (QList<int> { 2, 3 }));
    QCOMPARE(probe.m_StateSerialNrs.first(), kSerialNr);
    QCOMPARE(m_pRig->sim().receivedCount(17), 1);
    QCOMPARE(m_pRig->sim().receivedCount(18), 0); // mode 0: no startup-mode record

    // Nothing was asked of the unit during the pause after the start command.
    qint64 startAtMs = -1;
    qint64 firstPollAtMs = -1;
    // Finds the time of the start command, then the time of the first record of any kind received
    // after it.
    for (const SSimReceivedCommand& c : m_pRig->sim().receivedCommands()) {
        if (quint8(c.record.at(0)) == 17)
            startAtMs = c.atMs;
        else if (startAtMs >= 0 && firstPollAtMs < 0)
            firstPollAtMs = c.atMs;
    }
    QVERIFY(startAtMs >= 0);
    // Example: a start command at 1000 ms followed by a poll at 2600 ms gives a gap of 1600, which
    // passes against the 1500 ms pause.
    QVERIFY2(firstPollAtMs - startAtMs >= config.nStartPauseMs,
             qPrintable(QStringLiteral("next request %1 ms after the start command").arg(firstPollAtMs - startAtMs)));
    // The first value set after the start still carries the version read while the unit ran its
    // boot loader.
    QCOMPARE(probe.m_Values.first().strBootlVer, QStringLiteral("1.07"));
    QVERIFY(CSupervisorRig::sameValues(probe.m_Values.last().values, m_pRig->truth100()));
}

void tst_MainObject::versionFromBootLoaderBytesWhenIdentifiedByTheTimer_data()
{
    QTest::addColumn<bool>("family70");
    QTest::newRow("100 family") << false;
    // The family is taken from this identification too, or every poll would fail.
    QTest::newRow("70 family") << true;
}

void tst_MainObject::versionFromBootLoaderBytesWhenIdentifiedByTheTimer()
{
    QFETCH(bool, family70);
    SSimConfig unit = CSupervisorRig::frozenUnit();
    unit.identity.family70 = family70;
    // With every request unanswered, the identification made when the port is set fails, and the
    // supervisor reports state 2.
    unit.faults.rate[SSimFaults::NoAnswer] = 1.0; // the first identification fails
    unit.identity.appMajor = 3;
    unit.identity.appMinor = 5;
    unit.identity.bootMajor = 2;
    unit.identity.bootMinor = 4;
    connectUnit(unit, m_pRig->shortPeriods());
    CSupervisorProbe& probe = m_pRig->probe();
    QTRY_COMPARE_WITH_TIMEOUT(probe.m_States, QList<int> { 2 }, kLongWaitMs);
    // No unit has been identified yet, so the serial number reported with state 2 is -1.
    QCOMPARE(probe.m_StateSerialNrs, QList<int> { -1 });
    // Once the fault is cleared, the next identification by the timer succeeds. That
    // identification is the one these checks examine.
    m_pRig->sim().setFault(SSimFaults::NoAnswer, 0.0);

    QTRY_VERIFY_WITH_TIMEOUT(!probe.m_Values.isEmpty(), kLongWaitMs);
    QCOMPARE(probe.m_States, (QList<int> { 2, 3 }));
    QCOMPARE(probe.m_StateFamily70.last(), family70);
    QCOMPARE(probe.m_Values.first().bFamily70, family70);
    // The boot loader's version, as after an identification on the port's
    // arrival; not the application's 3.05.
    QCOMPARE(probe.m_Values.first().strBootlVer, QStringLiteral("2.04"));
    QCOMPARE(probe.m_Values.first().nSerialNr, kSerialNr);
    QCOMPARE(probe.m_Values.first().strHWVer, QStringLiteral("4"));
}

void tst_MainObject::unplugSaysNotConnectedAndPollsNoMore()
{
    SMainObjectConfig config = m_pRig->shortPeriods();
    // A short 300 ms period makes the five-period wait below last only 1.5 s. Several ticks would
    // still fall inside it.
    config.nPollPeriodMs = 300;
    connectUnit(CSupervisorRig::frozenUnit(), config);
    CSupervisorProbe& probe = m_pRig->probe();
    QTRY_COMPARE_WITH_TIMEOUT(probe.m_Values.size(), 1, kLongWaitMs);

    m_pRig->sim().unplug();
    // An empty port name is handed over, as happens after an unplug.
    probe.setPortAndWait(QString());
    QTRY_COMPARE_WITH_TIMEOUT(probe.m_States, (QList<int> { 3, 0 }), kLongWaitMs);
    QCOMPARE(probe.m_StateSerialNrs.last(), kSerialNr); // the unit that went away
    // No poll of a port that is gone turns "not connected" into a
    // communication error later on.
    const int nValuesAtUnplug = probe.m_Values.size();
    // Five periods (1500 ms) give any leftover poll timer time to fire, after the port is gone.
    QTest::qWait(5 * config.nPollPeriodMs);
    QCOMPARE(probe.m_States, (QList<int> { 3, 0 }));
    QCOMPARE(probe.m_Values.size(), nValuesAtUnplug);

    QVERIFY(m_pRig->sim().plugIn());
    // The count is taken before the port is set again, so the later wait sees only value sets from
    // the replugged unit.
    const int nValuesBefore = probe.m_Values.size();
    probe.setPort(m_pRig->devicePath());
    // Replugging gives one more state 3 after the 0; it does not start a fresh list.
    QTRY_COMPARE_WITH_TIMEOUT(probe.m_States, (QList<int> { 3, 0, 3 }), kLongWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(probe.m_Values.size() > nValuesBefore, kLongWaitMs);
    QVERIFY(CSupervisorRig::sameValues(probe.m_Values.last().values, m_pRig->truth100()));
}

void tst_MainObject::countersOnEverySixthPoll()
{
    SMainObjectConfig config = m_pRig->shortPeriods();
    // A 50 ms period brings fourteen polls well within the wait.
    config.nPollPeriodMs = 50;
    connectUnit(CSupervisorRig::frozenUnit(), config);
    QTRY_VERIFY_WITH_TIMEOUT(m_pRig->probe().m_Values.size() >= 14, kLongWaitMs);

    // Current state (19) first, then the counters (13) on polls 1, 7 and 13.
    const QList<int> expected { 19, 13, 19, 19, 19, 19, 19, 19, 13, 19, 19, 19, 19, 19, 19, 13, 19 };
    // Example: poll 1 sends 19 then 13, polls 2 to 6 send 19 only, and poll 7 sends 19 then 13
    // again. That gives six 19s between each pair of 13s, and 17 entries by the start of poll 14.
    QCOMPARE(received(m_pRig->sim(), { 13, 19 }).mid(0, expected.size()), expected);
}

void tst_MainObject::derivedFieldsFromCounters_data()
{
    QTest::addColumn<quint32>("c39");
    QTest::addColumn<quint32>("c41");
    QTest::addColumn<quint32>("c42");
    QTest::addColumn<quint32>("c43");
    QTest::addColumn<quint32>("c44");
    QTest::addColumn<bool>("deicing");
    QTest::addColumn<int>("supplyCharac");
    QTest::addColumn<int>("extractCharac");

    // Characteristics: the low six bits minus one. De-icing: 1 to 9 is on.
    QTest::newRow("de-icing 5, characteristics 0x42 and 0x05")
        << 5u << 0x42u << 0x05u << 1000u << 7u << true << 1 << 4;
    // 0xC1 keeps 0x01, which gives 0. 0x3F is 63, which gives 62, so the two high bits have no
    // effect.
    QTest::newRow("de-icing 0 is off, high bits ignored")
        << 0u << 0xC1u << 0x3Fu << 0u << 0u << false << 0 << 62;
    // 0x00 and 0x40 both keep 0 in their low six bits, and 0 - 1 gives -1.
    QTest::newRow("de-icing 9 is the last on, characteristic 0 gives -1")
        << 9u << 0x00u << 0x40u << 1u << 2u << true << -1 << -1;
    // The extreme counter values 0xFFFFFFFF and 0x80000000 show that counters 43 and 44 pass
    // through unchanged.
    QTest::newRow("de-icing 10 is off, all command bits")
        << 10u << 0x3Fu << 0x01u << 0xFFFFFFFFu << 0x80000000u << false << 62 << 0;
}

void tst_MainObject::derivedFieldsFromCounters()
{
    QFETCH(quint32, c39);
    QFETCH(quint32, c41);
    QFETCH(quint32, c42);
    QFETCH(quint32, c43);
    QFETCH(quint32, c44);
    QFETCH(bool, deicing);
    QFETCH(int, supplyCharac);
    QFETCH(int, extractCharac);

    SMainObjectConfig config = m_pRig->shortPeriods();
    config.nPollPeriodMs = 600000;
    // Only the rig is started here, not the probe's port. The counters are set first, so the
    // immediate first poll already reads them.
    QVERIFY(m_pRig->start(CSupervisorRig::frozenUnit(), config));
    m_pRig->sim().withState([&](CSimUnitState& st) {
        st.setCounter(1, 12345);
        st.setCounter(2, 678);
        st.setCounter(39, c39);
        st.setCounter(41, c41);
        st.setCounter(42, c42);
        st.setCounter(43, c43);
        st.setCounter(44, c44);
    });
    m_pRig->probe().setPort(m_pRig->devicePath());
    QTRY_COMPARE_WITH_TIMEOUT(m_pRig->probe().m_Values.size(), 1, kLongWaitMs);

    const SEmittedValues& e = m_pRig->probe().m_Values.first();
    QCOMPARE(e.nOperatingHours, 12345);
    QCOMPARE(e.nFilterHours, 678);
    QCOMPARE(e.bDeicing, deicing);
    QCOMPARE(e.nFanSupplyCharac, supplyCharac);
    QCOMPARE(e.nFanExtractCharac, extractCharac);
    // Counters 43 and 44 are compared as unsigned 32-bit values, so the full range must survive.
    QCOMPARE(e.nFanCmdsSucceeded, c43);
    QCOMPARE(e.nFanCmdsFailed, c44);
}

void tst_MainObject::wifiSignalOfTheModule()
{
    SMainObjectConfig config = m_pRig->shortPeriods();
    config.nPollPeriodMs = 600000;
    QVERIFY(m_pRig->start(CSupervisorRig::frozenUnit(), config));
    int nSignal = 0;
    m_pRig->sim().withState([&](CSimUnitState& st) {
        st.wifi().setCredentials(0, QStringLiteral("home"), QStringLiteral("secret-pw"));
        // The unit's own signal reading, taken from the simulated clock, is the value the
        // supervisor must later report.
        nSignal = st.wifi().pollSignal(st.clock().nowSec());
    });
    // A negative reading ensures that a default of 0 or 100 cannot match it by chance.
    QVERIFY(nSignal < 0);
    m_pRig->probe().setPort(m_pRig->devicePath());
    QTRY_COMPARE_WITH_TIMEOUT(m_pRig->probe().m_Values.size(), 1, kLongWaitMs);

    QCOMPARE(m_pRig->probe().m_Values.first().iRSSI, nSignal);
    QVERIFY(wifiDataPolled);
}

void tst_MainObject::counterListOnRequest()
{
    SMainObjectConfig config = m_pRig->shortPeriods();
    config.nPollPeriodMs = 600000;
    connectUnit(CSupervisorRig::frozenUnit(), config);
    QTRY_COMPARE_WITH_TIMEOUT(m_pRig->probe().m_Values.size(), 1, kLongWaitMs);
    // The counter changes after the first poll, so only a fresh read by the list request can
    // return 4711.
    m_pRig->sim().withState([](CSimUnitState& st) { st.setCounter(43, 4711); });

    // Queued invocation runs the slot in the supervisor's own thread, as a request from outside
    // that thread would.
    QMetaObject::invokeMethod(m_pRig->mainObject(), "retrievePersCounter", Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(m_pRig->probe().m_nCounterLists, 1, kLongWaitMs);
    const QVector<quint32> truth = m_pRig->sim().counters();
    // The list holds 74 counters, and its names list has the same length.
    QCOMPARE(m_pRig->probe().m_CounterValues.size(), 74);
    QCOMPARE(m_pRig->probe().m_CounterValues, truth.toList());
    QCOMPARE(m_pRig->probe().m_CounterValues.at(43), 4711u);
    QCOMPARE(m_pRig->probe().m_CounterNames.size(), 74);
    QVERIFY(!m_pRig->probe().m_CounterNames.at(1).isEmpty());

    // Without a unit the lists come empty.
    m_pRig->probe().setPortAndWait(QString());
    // After the port is cleared, a second request still produces a reply, counted as the second
    // list, with both lists empty.
    QMetaObject::invokeMethod(m_pRig->mainObject(), "retrievePersCounter", Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(m_pRig->probe().m_nCounterLists, 2, kLongWaitMs);
    QVERIFY(m_pRig->probe().m_CounterValues.isEmpty());
    QVERIFY(m_pRig->probe().m_CounterNames.isEmpty());
}

void tst_MainObject::credentialsReachTheUnit()
{
    SMainObjectConfig config = m_pRig->shortPeriods();
    config.nPollPeriodMs = 600000;
    connectUnit(CSupervisorRig::frozenUnit(), config);
    QTRY_COMPARE_WITH_TIMEOUT(m_pRig->probe().m_Values.size(), 1, kLongWaitMs);

    // The array is static because only the pointer is queued. It must still point at live storage
    // when the call later runs in the worker thread.
    static quint8 ip[4] = { 192, 168, 1, 20 };
    QMetaObject::invokeMethod(m_pRig->mainObject(), "setNetworkCredentials", Qt::QueuedConnection,
                              Q_ARG(QString, QStringLiteral("home")), Q_ARG(QString, QStringLiteral("secret-pw")),
                              Q_ARG(QString, QStringLiteral("key")), Q_ARG(QString, QString()),
                              Q_ARG(QString, QString()), Q_ARG(QString, QStringLiteral("Living room")),
                              Q_ARG(quint8, quint8(0)), Q_ARG(quint8*, ip));
    // Message 29 reaches the unit exactly once for one credentials request.
    QTRY_COMPARE_WITH_TIMEOUT(m_pRig->sim().receivedCount(29), 1, kLongWaitMs);
    QString strSsid;
    // The comma expression reads the unit's SSID again on every retry, then compares it.
    QTRY_VERIFY_WITH_TIMEOUT((m_pRig->sim().withState([&](CSimUnitState& st) { strSsid = st.wifi().ssid(); }),
                              strSsid == QStringLiteral("home")),
                             kLongWaitMs);
}

// A password the module refuses (7 characters): the unit takes the data,
// then its WiFi status goes received, connecting, rejected, and the page is
// told every step.
void tst_MainObject::rejectedPasswordStepByStep()
{
    connectUnit(CSupervisorRig::frozenUnit(), m_pRig->shortPeriods());
    QTRY_COMPARE_WITH_TIMEOUT(m_pRig->probe().m_Values.size(), 1, kLongWaitMs);
    // Queued into this thread, as the page receives them.
    QObject receiver;
    QList<bool> sent;
    QList<int> statuses;
    connect(m_pRig->mainObject(), &CMainObject::signalNetworkCredentialsSent, &receiver,
            [&](bool bSent) { sent << bSent; });
    connect(m_pRig->mainObject(), &CMainObject::signalWifiStatus, &receiver, [&](int nStatus) {
        // A status repeated in a row is kept once, so the list shows only the changes.
        if (statuses.isEmpty() || statuses.last() != nStatus)
            statuses << nStatus;
    });

    static quint8 ip[4] = { 0, 0, 0, 0 };
    QMetaObject::invokeMethod(m_pRig->mainObject(), "setNetworkCredentials", Qt::QueuedConnection,
                              Q_ARG(QString, QStringLiteral("home")), Q_ARG(QString, QStringLiteral("1234567")),
                              Q_ARG(QString, QStringLiteral("key1")), Q_ARG(QString, QString()),
                              Q_ARG(QString, QString()), Q_ARG(QString, QString()), Q_ARG(quint8, quint8(2)),
                              Q_ARG(quint8*, ip));
    QTRY_COMPARE_WITH_TIMEOUT(sent, QList<bool> { true }, kLongWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(statuses.contains(4), kLongWaitMs);
    // Zeros are removed before the order of the first three statuses is compared.
    statuses.removeAll(0);
    // The expected order is 1 (received), 2 (connecting), then 4 (rejected).
    QCOMPARE(statuses.mid(0, 3), (QList<int> { 1, 2, 4 }));

    // Without a unit nothing is sent, and the page hears so.
    m_pRig->probe().setPortAndWait(QString());
    QMetaObject::invokeMethod(m_pRig->mainObject(), "setNetworkCredentials", Qt::QueuedConnection,
                              Q_ARG(QString, QStringLiteral("home")), Q_ARG(QString, QStringLiteral("12345678")),
                              Q_ARG(QString, QStringLiteral("key1")), Q_ARG(QString, QString()),
                              Q_ARG(QString, QString()), Q_ARG(QString, QString()), Q_ARG(quint8, quint8(2)),
                              Q_ARG(quint8*, ip));
    // The second request, made without a unit, adds false, and the earlier true stays in the list.
    QTRY_COMPARE_WITH_TIMEOUT(sent, (QList<bool> { true, false }), kLongWaitMs);
}

// The test runs under a QCoreApplication, which provides an event loop for the queued calls but no
// GUI.
QTEST_GUILESS_MAIN(tst_MainObject)
#include "tst_MainObject.moc"
