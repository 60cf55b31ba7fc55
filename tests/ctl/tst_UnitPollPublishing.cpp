#include "CtlRig.h"
#include "MqttBroker.h"
#include "MqttSubscriber.h"

#include "CtlContext.h"
#include "CtlOutput.h"
#include "DataDict.h"
#include "MainObject.h"
#include "MqttClient.h"
#include "MqttPublisher.h"
#include "PC/FanValues.h"
#include "UnitWatcher.h"
#include "ValueListing.h"

#include <QJsonObject>
#include <QtTest>

// What zyventctl publishes of a poll (status --json, watch --json, MQTT)
// means one thing whatever the way the unit was identified, and a marker
// for "not read" is never published as a reading.
class tst_UnitPollPublishing : public QObject
{
    Q_OBJECT
private slots:
    void versionsHaveOneMeaning_data();
    void versionsHaveOneMeaning();
    void wifiSignalNotRead_data();
    void wifiSignalNotRead();
};

namespace {

// "major.minor" of two identity bytes, the minor two digits wide.
QString versionOf(const QByteArray& ident, int nByte)
{
    return QStringLiteral("%1.%2").arg(quint8(ident.at(nByte))).arg(quint8(ident.at(nByte + 1)), 2, 10, QLatin1Char('0'));
}

SUnitPoll poll100(int iRSSI)
{
    SPrimLogEntry entry;
    entry.decode(QByteArray(26, '\0'));
    SUnitPoll poll;
    poll.values100 = CFanValues(entry);
    poll.nSerialNr = 60123;
    poll.iRSSI = iRSSI;
    poll.time = QDateTime::currentDateTimeUtc();
    return poll;
}

} // namespace

void tst_UnitPollPublishing::versionsHaveOneMeaning_data()
{
    QTest::addColumn<bool>("firstIdentificationFails");
    QTest::newRow("identified when the port opened") << false;
    QTest::newRow("identified at a later poll") << true;
}

// The monitor's supervisor identifies a unit when the port opens, or, when
// that failed, at the next poll; its version text is built from different
// bytes on the two ways. Published: the boot loader's (identity bytes 9,
// 10) and the application's (bytes 11, 12) version, each under its name.
void tst_UnitPollPublishing::versionsHaveOneMeaning()
{
    QFETCH(bool, firstIdentificationFails);
    SSimConfig unit = CCtlRig::frozenUnit();
    unit.identity.bootMajor = 1;
    unit.identity.bootMinor = 7;
    unit.identity.appMajor = 3;
    unit.identity.appMinor = 12;
    CCtlRig rig;
    QVERIFY(rig.startUnit(unit));
    if (firstIdentificationFails)
        rig.sim().setFault(SSimFaults::NoAnswer, 1.0);

    CCtlOutput out(false);
    CCtlContext context(out);
    context.portPath = rig.linkPath();
    SMainObjectConfig config;
    config.nPollPeriodMs = 300;
    config.nStartPauseMs = 200;
    config.nIdentTimeoutMs = 500;
    config.strDatabaseDirectory = rig.dir();
    CUnitWatcher watcher(context, config);
    QList<int> states;
    QList<SUnitPoll> polls;
    CUnitSimulator* pSim = &rig.sim();
    connect(&watcher, &CUnitWatcher::signalConnectionState, this, [&](int nState, int nSerialNr, bool) {
        states << nState;
        if (nState == CMainObject::CS_CommunicationError && nSerialNr == -1)
            pSim->setFault(SSimFaults::NoAnswer, 0.0);
    });
    connect(&watcher, &CUnitWatcher::signalPoll, this, [&](const SUnitPoll& poll) { polls << poll; });
    watcher.start();
    QTRY_VERIFY_WITH_TIMEOUT(!polls.isEmpty(), 30000);
    QVERIFY(watcher.stop());
    QCOMPARE(states.contains(CMainObject::CS_CommunicationError), firstIdentificationFails);

    const QByteArray ident = rig.sim().identityRecord();
    const QJsonObject json = CValueListing::json(polls.first());
    QCOMPARE(json.value("bootloaderVersion").toString(), versionOf(ident, 9));
    QCOMPARE(json.value("applicationVersion").toString(), versionOf(ident, 11));
    QCOMPARE(json.value("bootloaderVersion").toString(), QString("1.07"));
    QCOMPARE(json.value("applicationVersion").toString(), QString("3.12"));
    QVERIFY(!json.contains("version"));
    QVERIFY2(CValueListing::lines(polls.first()).first().contains("boot loader 1.07, application 3.12"),
             qPrintable(CValueListing::lines(polls.first()).first()));
}

void tst_UnitPollPublishing::wifiSignalNotRead_data()
{
    QTest::addColumn<int>("rssi");
    QTest::addColumn<bool>("read");
    QTest::newRow("-67 dBm") << -67 << true;
    QTest::newRow("0: no network set") << 0 << true;
    QTest::newRow("100: could not be read") << 100 << false;
}

// The supervisor reports 100 when the module's signal could not be read;
// the minute row keeps it, the published values do not call it a reading:
// null in --json, no value at all in the MQTT state.
void tst_UnitPollPublishing::wifiSignalNotRead()
{
    QFETCH(int, rssi);
    QFETCH(bool, read);
    const SUnitPoll poll = poll100(rssi);
    QCOMPARE(poll.value(DDF_RSSI).toInt(), rssi); // what the minute row stores

    const QJsonObject json = CValueListing::json(poll);
    QVERIFY(json.contains("RSSI"));
    QCOMPARE(json.value("RSSI").isNull(), !read);
    if (read)
        QCOMPARE(json.value("RSSI").toInt(), rssi);

    CMqttBroker broker;
    QVERIFY(broker.start());
    CMqttSubscriber sub(broker.port(), { "zyvent/#", "homeassistant/#" });
    QVERIFY(sub.start());
    SMqttSettings settings;
    settings.strHost = QStringLiteral("127.0.0.1");
    settings.nPort = broker.port();
    CMqttClient client(settings);
    CMqttPublisher publisher(client, settings.strPrefix);
    client.start();
    publisher.onConnectionState(CMainObject::CS_Ok, poll.nSerialNr, false);
    publisher.onPoll(poll);
    QVERIFY2(sub.waitForCount("zyvent/60123/state", 1), qPrintable(sub.errors()));
    const QJsonObject state = sub.lastJson("zyvent/60123/state");
    QVERIFY(state.contains("TET"));
    QCOMPARE(state.contains("RSSI"), read);
    if (read)
        QCOMPARE(state.value("RSSI").toInt(), rssi);
    // Its sensor stays announced; a state without the value leaves it unknown.
    QVERIFY(sub.waitForCount("homeassistant/sensor/zyvent_60123_RSSI/config", 1));
    const QJsonObject config = sub.lastJson("homeassistant/sensor/zyvent_60123_RSSI/config");
    QCOMPARE(config.value("value_template").toString(),
             QString("{{ value_json.RSSI if value_json.RSSI is defined else None }}"));
    publisher.finish();
    QVERIFY(client.stop(2000));
}

QTEST_GUILESS_MAIN(tst_UnitPollPublishing)
#include "tst_UnitPollPublishing.moc"
