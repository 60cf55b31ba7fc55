/*
 * Runs the built ctl program at CCtlRig::programPath() as a child process against a simulated unit
 * reached through the rig's link path. Each test changes the simulator's state while the program
 * runs, then waits for printed lines, an exit code or MQTT messages. The helpers below pick the
 * alert events from watch --json output, set the simulated error code, and stop a watch process
 * while checking it ended normally. initTestCase checks that the program exists and sets
 * ZYVENT_MQTT_RETRY to "100,400" before any child process is started.
 */
#include "CtlRig.h"
#include "MqttBroker.h"
#include "MqttSubscriber.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The unit's alerts through the real zyventctl on a simulated unit: watch
// prints a line (or an "alert" event) when one begins and when it ends, the
// unit that goes silent is lost after the set time, status lists the alerts
// and still succeeds, and watch --mqtt gives Home Assistant its problem
// sensors, the fault's text and the diagnostics on a real mosquitto broker.

namespace {

// The alert events of watch --json so far.
QList<QJsonObject> alertEvents(const QString& strOutput)
{
    QList<QJsonObject> events;
    // Splits on line feeds and skips empty ones. A line that is not a JSON object, such as an
    // unfinished last line, parses to an empty object and fails the event check.
    for (const QString& strLine : strOutput.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(strLine.toUtf8()).object();
        if (event.value("event").toString() == "alert")
            events << event;
    }
    return events;
}

void setErrorState(CCtlRig& rig, int nCode)
{
    // withState hands the callback the simulator's state to change. The tests write an error code
    // to raise an alert and 0 to end it.
    rig.sim().withState([nCode](CSimUnitState& state) { state.settings().errorState = nCode; });
}

bool endsCleanly(CChildProcess* p)
{
    // The steps run in order and && stops at the first that fails. The program must react to
    // terminate by exiting within 5 s with NormalExit and code 0.
    return p->terminate() && p->waitForFinished(5000) && p->exitStatus() == QProcess::NormalExit
        && p->exitCode() == 0;
}

} // namespace

class tst_ZyventctlAlerts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void watchTellsBeginAndEnd_data();
    void watchTellsBeginAndEnd();
    void watchJsonEvents();
    void statusListsAlertsAndSucceeds_data();
    void statusListsAlertsAndSucceeds();
    void homeAssistantFilterAndFault();
};

void tst_ZyventctlAlerts::initTestCase()
{
    QVERIFY2(QFile::exists(CCtlRig::programPath()), qPrintable(CCtlRig::programPath()));
    // Set in this process before any child starts; the value uses the form that the MqttOptions
    // retry test accepts.
    qputenv("ZYVENT_MQTT_RETRY", "100,400");
}

void tst_ZyventctlAlerts::watchTellsBeginAndEnd_data()
{
    // family70 chooses the simulated unit family. A fan fault has code 17 on one family and 14 on
    // the other, with different texts, so each row pairs code and text for its family.
    QTest::addColumn<bool>("family70");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("Zyvent100, filter dirty") << false << 2 << "Filter change due: Filter dirty (air handicap)";
    QTest::newRow("Zyvent100, fan fault") << false << 17 << "Unit fault: Fan supply air";
    QTest::newRow("Zyvent plus, fan fault") << true << 14 << "Unit fault: Fan";
}

// Text lines: began, ended, and the unit that is pulled out is lost after
// the time given (1 s here instead of 5 minutes).
void tst_ZyventctlAlerts::watchTellsBeginAndEnd()
{
    QFETCH(bool, family70);
    QFETCH(int, code);
    QFETCH(QString, text);
    CCtlRig rig;
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit(family70)));
    // The short --interval makes state changes show up within a few polls. --lost-after 1 lets the
    // unplug check below finish quickly.
    CChildProcess* p = rig.start({ "watch", "-p", rig.linkPath(), "--db", rig.filePath("watch.sql"), "--interval", "0.3",
                                   "--lost-after", "1" });
    // The line naming the unit and its serial number shows the watch has identified it. Until then
    // no alert may have been printed.
    QVERIFY2(rig.waitForOutput(p, family70 ? "Zyvent plus 70123" : "Zyvent100 60123"), qPrintable(rig.errors(p)));
    QVERIFY(!rig.output(p).contains("alert"));

    setErrorState(rig, code);
    QVERIFY2(rig.waitForOutput(p, " alert began: " + text), qPrintable(rig.output(p)));
    setErrorState(rig, 0);
    QVERIFY2(rig.waitForOutput(p, " alert ended: " + text), qPrintable(rig.output(p)));
    // Exactly one began line: polls that keep seeing the same error code must not repeat it.
    QCOMPARE(rig.output(p).count(" alert began: "), 1);

    // After unplug the unit stops answering, and a new alert begins whose text carries the time of
    // the last answer.
    rig.sim().unplug();
    QVERIFY2(rig.waitForOutput(p, " alert began: Unit lost: no answer since "), qPrintable(rig.output(p)));
    QVERIFY(endsCleanly(p));
}

// --json: one "alert" object when it begins and one when it ends, with the
// stable id, its severity, the texts and the times.
void tst_ZyventctlAlerts::watchJsonEvents()
{
    CCtlRig rig;
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
    CChildProcess* p = rig.start({ "watch", "--json", "-p", rig.linkPath(), "--db", rig.filePath("watch.sql"),
                                   "--interval", "0.3" });
    QVERIFY2(rig.waitForOutput(p, "\"event\":\"poll\""), qPrintable(rig.errors(p)));
    // filterExtractFull is a setting separate from errorState, yet it raises the same
    // filter_change_due alert with its own detail text.
    rig.sim().withState([](CSimUnitState& state) { state.settings().filterExtractFull = true; });
    QVERIFY2(rig.waitForOutput(p, "\"event\":\"alert\""), qPrintable(rig.output(p)));
    rig.sim().withState([](CSimUnitState& state) { state.settings().filterExtractFull = false; });
    // Polls the output until both the began and the ended event are there, or fails after 15 s.
    QTRY_COMPARE_WITH_TIMEOUT(alertEvents(rig.output(p)).size(), 2, 15000);
    // Stopping the process before the final read fixes the output, so no event can arrive between
    // the count and the checks.
    QVERIFY(endsCleanly(p));

    const QList<QJsonObject> events = alertEvents(rig.output(p));
    QCOMPARE(events.size(), 2);
    const QJsonObject began = events.at(0), ended = events.at(1);
    QCOMPARE(began.value("state").toString(), QString("began"));
    QCOMPARE(began.value("id").toString(), QString("filter_change_due"));
    QCOMPARE(began.value("severity").toString(), QString("warning"));
    QCOMPARE(began.value("text").toString(), QString("Filter change due: extract filter full"));
    QCOMPARE(began.value("detail").toString(), QString("extract filter full"));
    QCOMPARE(began.value("serialNumber").toInt(), 60123);
    QVERIFY(!began.contains("ended"));
    QCOMPARE(ended.value("state").toString(), QString("ended"));
    QCOMPARE(ended.value("id").toString(), QString("filter_change_due"));
    // The ended event repeats the began time, so a reader can pair the two events without keeping
    // state.
    QCOMPARE(ended.value("began").toString(), began.value("began").toString());
    const QDateTime beganAt = QDateTime::fromString(began.value("began").toString(), Qt::ISODate);
    const QDateTime endedAt = QDateTime::fromString(ended.value("ended").toString(), Qt::ISODate);
    QVERIFY(beganAt.isValid() && endedAt.isValid() && beganAt <= endedAt);
    // For an ended event, its time field equals its ended field.
    QCOMPARE(ended.value("time").toString(), ended.value("ended").toString());
}

void tst_ZyventctlAlerts::statusListsAlertsAndSucceeds_data()
{
    // locale is passed as --locale. The text rows are regular expressions because the alert times
    // vary from run to run.
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("lines"); // text: the alert lines, as a pattern
    QTest::newRow("text") << false << "en"
                          << "\nAlert since [-0-9T:]+: Filter change due: supply filter full\n"
                             "Alert since [-0-9T:]+: Unit fault: Temperature sensor supply air\n";
    QTest::newRow("json") << true << "en"
                          << "";
    // The user's language: the rule's words and the catalogue's fault name.
    QTest::newRow("text, German") << false << "de"
                                  << "\nWarnung seit [-0-9T:]+: Filterwechsel fällig: Zuluftfilter voll\n"
                                     "Warnung seit [-0-9T:]+: Gerätefehler: Temperatur-Sensor Zuluft\n";
}

void tst_ZyventctlAlerts::statusListsAlertsAndSucceeds()
{
    QFETCH(bool, json);
    QFETCH(QString, locale);
    QFETCH(QString, lines);
    CCtlRig rig;
    SSimConfig config = CCtlRig::frozenUnit();
    QVERIFY(rig.startUnit(config));
    rig.sim().withState([](CSimUnitState& state) {
        state.settings().filterSupplyFull = true;
        // Two alerts at once: a full supply filter and error code 4, which every row expects as a
        // supply air temperature sensor fault. The filter alert is listed first.
        state.settings().errorState = 4;
    });
    QStringList arguments { "status", "-p", rig.linkPath(), "--locale", locale };
    if (json)
        arguments << "--json";
    const CCtlRig::SRun r = rig.run(arguments);
    // status exits with 0 even while alerts are active; they show only in its output.
    QCOMPARE(r.nExitCode, 0);
    if (json) {
        const QJsonArray alerts = QJsonDocument::fromJson(r.strOut.toUtf8()).object().value("alerts").toArray();
        QCOMPARE(alerts.size(), 2);
        QCOMPARE(alerts.at(0).toObject().value("id").toString(), QString("filter_change_due"));
        QCOMPARE(alerts.at(1).toObject().value("id").toString(), QString("unit_fault"));
        QCOMPARE(alerts.at(1).toObject().value("severity").toString(), QString("fault"));
        QCOMPARE(alerts.at(1).toObject().value("detail").toString(), QString("Temperature sensor supply air"));
    } else {
        // [-0-9T:]+ matches the timestamp, and the line feeds at both ends of each pattern line
        // keep the matches on whole lines.
        QVERIFY2(r.strOut.contains(QRegularExpression(lines)), qPrintable(r.strOut));
    }

    rig.sim().withState([](CSimUnitState& state) {
        state.settings().filterSupplyFull = false;
        state.settings().errorState = 0;
    });
    // The same arguments after both conditions are cleared: an empty JSON list, or text ending
    // with the "none" line in the chosen language.
    const CCtlRig::SRun clean = rig.run(arguments);
    QCOMPARE(clean.nExitCode, 0);
    if (json)
        QCOMPARE(QJsonDocument::fromJson(clean.strOut.toUtf8()).object().value("alerts").toArray().size(), 0);
    else
        QVERIFY2(clean.strOut.endsWith(locale == "de" ? "\nWarnungen: keine\n" : "\nAlerts: none\n"),
                 qPrintable(clean.strOut));
}

// The simulator reports filter dirty: the problem sensor's discovery and its
// state arrive, retained; the fault that follows has its text; each ends
// and the state follows; after a broker restart the whole picture is back.
void tst_ZyventctlAlerts::homeAssistantFilterAndFault()
{
    CCtlRig rig;
    CMqttBroker broker;
    QVERIFY(broker.start());
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
    const QString strAlerts = "zyvent/60123/alerts";
    const QString strDiagnostics = "zyvent/60123/diagnostics";
    const QString strFilterConfig = "homeassistant/binary_sensor/zyvent_60123_filter_change_due/config";
    const QString strFaultConfig = "homeassistant/binary_sensor/zyvent_60123_unit_fault/config";
    const QString strTextConfig = "homeassistant/sensor/zyvent_60123_fault_text/config";
    CMqttSubscriber sub(broker.port(), { "zyvent/#", "homeassistant/#" });
    QVERIFY(sub.start());
    // With --mqtt, watch also publishes the alerts, diagnostics and discovery configurations to
    // the given broker, besides its JSON lines.
    CChildProcess* p = rig.start({ "watch", "--json", "-p", rig.linkPath(), "--db", rig.filePath("watch.sql"),
                                   "--interval", "0.3", "--mqtt", broker.address() });
    // The subscriber started before the watch, so the first alerts message arrives with both
    // alerts false.
    QVERIFY2(sub.waitFor(strAlerts), qPrintable(rig.errors(p) + sub.errors()));
    QCOMPARE(sub.lastJson(strAlerts).value("filter_change_due"), QJsonValue(false));
    QCOMPARE(sub.lastJson(strAlerts).value("unit_fault"), QJsonValue(false));

    // Code 2 raises filter_change_due, as in the filter-dirty row of watchTellsBeginAndEnd, and no
    // unit_fault.
    setErrorState(rig, 2);
    QTRY_VERIFY_WITH_TIMEOUT(sub.lastJson(strAlerts).value("filter_change_due").toBool(), 15000);
    QCOMPARE(sub.lastJson(strAlerts).value("unit_fault"), QJsonValue(false));

    // Discovery: a problem sensor of the unit's device on the alerts topic;
    // its template turns the state into Home Assistant's ON.
    const QJsonObject filter = QJsonDocument::fromJson(sub.last(strFilterConfig)).object();
    QCOMPARE(filter.value("device_class").toString(), QString("problem"));
    QCOMPARE(filter.value("state_topic").toString(), strAlerts);
    QCOMPARE(filter.value("unique_id").toString(), QString("zyvent_60123_filter_change_due"));
    QCOMPARE(filter.value("name").toString(), QString("Filter change due"));
    QCOMPARE(filter.value("value_template").toString(),
             QString("{{ 'ON' if value_json.filter_change_due else 'OFF' }}"));
    // The device identifier and the availability topic tie this sensor to the unit's device and to
    // its online state.
    QCOMPARE(filter.value("device").toObject().value("identifiers").toArray().first().toString(),
             QString("zyvent_60123"));
    QCOMPARE(filter.value("availability").toArray().first().toObject().value("topic").toString(),
             QString("zyvent/60123/availability"));
    const QJsonObject fault = QJsonDocument::fromJson(sub.last(strFaultConfig)).object();
    QCOMPARE(fault.value("device_class").toString(), QString("problem"));
    QCOMPARE(fault.value("state_topic").toString(), strAlerts);
    const QJsonObject faultText = QJsonDocument::fromJson(sub.last(strTextConfig)).object();
    QCOMPARE(faultText.value("value_template").toString(), QString("{{ value_json.fault_text }}"));
    // The fault text sensor has no entity category, unlike the diagnostic sensors checked below.
    QVERIFY(!faultText.contains("entity_category"));

    // Diagnostics: the versions the unit identified itself with, its hours.
    const QJsonObject diagnostics = sub.lastJson(strDiagnostics);
    QCOMPARE(diagnostics.value("application_version").toString(), QString("3.05"));
    QCOMPARE(diagnostics.value("bootloader_version").toString(), QString("1.07"));
    QCOMPARE(diagnostics.value("wifi_version").toString(), QString("2.11"));
    const QVector<quint32> counters = rig.sim().counters();
    // The simulator's counters at index 1 and 2 must appear as the operating and filter hours.
    // QVector::value gives 0 for a missing index.
    QCOMPARE(diagnostics.value("operating_hours").toInt(), int(counters.value(1)));
    QCOMPARE(diagnostics.value("filter_hours").toInt(), int(counters.value(2)));
    // Each diagnostics value has its own sensor, marked diagnostic, that reads its key from the
    // shared diagnostics topic.
    for (const char* pszKey : { "application_version", "bootloader_version", "wifi_version", "operating_hours",
                                "filter_hours" }) {
        const QJsonObject config = QJsonDocument::fromJson(
                                       sub.last(QStringLiteral("homeassistant/sensor/zyvent_60123_%1/config").arg(pszKey)))
                                       .object();
        QCOMPARE(config.value("entity_category").toString(), QString("diagnostic"));
        QCOMPARE(config.value("state_topic").toString(), strDiagnostics);
        QCOMPARE(config.value("value_template").toString(), QStringLiteral("{{ value_json.%1 }}").arg(pszKey));
    }

    // The filter is changed; then a fault, with its text, and it ends too.
    setErrorState(rig, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sub.lastJson(strAlerts).value("filter_change_due").toBool(), 15000);
    // Code 16 raises unit_fault, with the fault name as fault_text, while filter_change_due stays
    // false.
    setErrorState(rig, 16);
    QTRY_VERIFY_WITH_TIMEOUT(sub.lastJson(strAlerts).value("unit_fault").toBool(), 15000);
    QCOMPARE(sub.lastJson(strAlerts).value("fault_text").toString(), QString("Fan extract air"));
    QCOMPARE(sub.lastJson(strAlerts).value("filter_change_due"), QJsonValue(false));
    setErrorState(rig, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sub.lastJson(strAlerts).value("unit_fault").toBool(), 15000);
    QCOMPARE(sub.lastJson(strAlerts).value("fault_text").toString(), QString());
    // Published on change (a new connection repeats the last word): the
    // polls in between sent nothing new.
    QStringList changes;
    // Collapsing consecutive equal payloads leaves five states: both false, filter on, both false,
    // fault on, both false again.
    for (const CMqttSubscriber::SMessage& message : sub.messages(strAlerts))
        if (changes.isEmpty() || changes.last() != QString::fromUtf8(message.payload))
            changes << QString::fromUtf8(message.payload);
    QCOMPARE(changes.size(), 5);
    // Retained: a subscriber that comes later has the last word at once.
    {
        // A subscriber that connects only now must get every message retained.
        CMqttSubscriber late(broker.port(), { "zyvent/+/alerts", "zyvent/+/diagnostics", "homeassistant/#" });
        QVERIFY(late.start());
        QVERIFY(late.waitFor(strAlerts));
        QVERIFY(late.waitFor(strDiagnostics));
        QVERIFY(late.waitFor(strFilterConfig));
        for (const CMqttSubscriber::SMessage& message : late.messages())
            QVERIFY2(message.bRetained, qPrintable(message.strTopic));
        QVERIFY(!late.lastJson(strAlerts).value("unit_fault").toBool());
    }

    // The broker restarts empty: the watcher's new connection brings it all.
    setErrorState(rig, 1);
    // Code 1 raises filter_change_due again before the restart, so the current alert state differs
    // from the cleared one published before.
    QTRY_VERIFY_WITH_TIMEOUT(sub.lastJson(strAlerts).value("filter_change_due").toBool(), 15000);
    // The restarted broker holds nothing retained; everything the new subscriber receives must
    // come from the watch publishing again after it reconnects.
    broker.stop();
    QVERIFY(broker.start());
    CMqttSubscriber late(broker.port(), { "zyvent/#", "homeassistant/#" });
    QVERIFY(late.start());
    QVERIFY2(late.waitFor(strFilterConfig), qPrintable(rig.errors(p)));
    QVERIFY(late.waitFor(strAlerts));
    QVERIFY(late.waitFor(strDiagnostics));
    QVERIFY(late.lastJson(strAlerts).value("filter_change_due").toBool());
    // Each active alert in the alerts array carries its own text; for code 1 its detail is the
    // filter operating hours.
    QCOMPARE(late.lastJson(strAlerts).value("alerts").toArray().first().toObject().value("text").toString(),
             QString("Filter change due: Filter operating hours"));
    // The watch must still stop normally after the broker restart.
    QVERIFY(endsCleanly(p));
}

QTEST_GUILESS_MAIN(tst_ZyventctlAlerts)
#include "tst_ZyventctlAlerts.moc"
