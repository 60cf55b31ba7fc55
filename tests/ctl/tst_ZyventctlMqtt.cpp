#include "CtlRig.h"
#include "MqttBroker.h"
#include "MqttSubscriber.h"

#include "DataDict.h"
#include "HLProtocolRecords.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

#include <sys/stat.h>

// watch --mqtt: the real zyventctl on a simulated unit publishing to a real
// mosquitto broker, checked through a real subscriber (mosquitto_sub). The
// state equals the unit's truth, the discovery describes it, the
// availability follows the watcher (clean end and kill -9 alike) and the
// unit; a broker that is away, refuses or cannot be trusted never stops the
// minute log.

namespace {

const char* const kPrefix = "zyvent";
using NameMap = QMap<QString, QString>;

QString topic(int nSerialNr, const char* pLeaf)
{
    return QStringLiteral("%1/%2/%3").arg(QLatin1String(kPrefix)).arg(nSerialNr).arg(QLatin1String(pLeaf));
}

// The state a poll of the frozen unit must give: column -> value, as
// status --json writes it (from the simulator's record and counters).
QMap<QString, QJsonValue> unitTruth(CCtlRig& rig, bool bFamily70)
{
    QVariantMap values;
    if (bFamily70) {
        SPrimLogEntry_70 entry;
        entry.decode(rig.sim().currentEntry());
        const CFanValues70 fan(entry);
        for (int f = 1; f < DDF_Count; ++f)
            values.insert(QString::number(f), fan.value(f));
    } else {
        SPrimLogEntry entry;
        entry.decode(rig.sim().currentEntry());
        const CFanValues fan(entry);
        for (int f = 1; f < DDF_Count; ++f)
            values.insert(QString::number(f), fan.value(f));
    }
    const CDataDict* pDict = CDataDict::instance();
    const int nTable = bFamily70 ? CDataDict::TM_ValueLogs70 : CDataDict::TM_ValueLogs;
    QMap<QString, QJsonValue> truth;
    for (int f = 1; f < DDF_Count; ++f) {
        QVariant value = values.value(QString::number(f));
        const QString strColumn = pDict->text(f, CDataDict::TextColumn);
        if (!value.isValid() || strColumn.isEmpty() || !(pDict->tableMask(f) & nTable))
            continue;
        if (value.type() == QVariant::Bool)
            value = value.toBool();
        truth.insert(strColumn, QJsonValue::fromVariant(value));
    }
    return truth;
}

// The columns Home Assistant must get a sensor for: the curve fields of the
// family's minute table among the keys of the state.
QStringList curveColumns(const QJsonObject& state, bool bFamily70)
{
    const CDataDict* pDict = CDataDict::instance();
    const int nTable = bFamily70 ? CDataDict::TM_ValueLogs70 : CDataDict::TM_ValueLogs;
    QStringList columns;
    for (int f = 1; f < DDF_Count; ++f) {
        const QString strColumn = pDict->text(f, CDataDict::TextColumn);
        if (pDict->isCurve(f) && (pDict->tableMask(f) & nTable) && state.contains(strColumn))
            columns << strColumn;
    }
    columns.sort();
    return columns;
}

QString writeFile(const QString& strFile, const QByteArray& content)
{
    QFile file(strFile);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return strFile;
}

QStringList watchArguments(CCtlRig& rig, const QString& strBroker, const QStringList& extra = {})
{
    return QStringList { "watch", "--json", "-p", rig.linkPath(), "--db", rig.filePath("watch.sql"),
                         "--interval", "0.3", "--mqtt", strBroker }
    + extra;
}

bool endsCleanly(CChildProcess* p)
{
    return p->terminate() && p->waitForFinished(5000) && p->exitStatus() == QProcess::NormalExit
        && p->exitCode() == 0;
}

// The minute (Unix seconds of its start) of every poll event of watch --json.
QSet<qint64> pollMinutes(const QString& strOutput)
{
    QSet<qint64> minutes;
    for (const QString& strLine : strOutput.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(strLine.toUtf8()).object();
        if (event.value("event").toString() == "poll")
            minutes.insert(QDateTime::fromString(event.value("time").toString(), Qt::ISODate).toSecsSinceEpoch() / 60
                           * 60);
    }
    return minutes;
}

} // namespace

class tst_ZyventctlMqtt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void optionsRefused_data();
    void optionsRefused();
    void stateAndDiscoveryMatchTheUnit_data();
    void stateAndDiscoveryMatchTheUnit();
    void unplugThenCleanEnd();
    void anotherUnitThenKilled();
    void brokerAwayTheMinuteLogGoesOn();
    void brokerNotReachedTheMinuteLogGoesOn_data();
    void brokerNotReachedTheMinuteLogGoesOn();
};

void tst_ZyventctlMqtt::initTestCase()
{
    QVERIFY2(QFile::exists(CCtlRig::programPath()), qPrintable(CCtlRig::programPath()));
    QVERIFY2(QFile::exists("/usr/sbin/mosquitto"), "the Debian package mosquitto (scripts/install-deps)");
    // Attempts to reach the broker 100 ms apart at first, at most 400 ms.
    qputenv("ZYVENT_MQTT_RETRY", "100,400");
}

void tst_ZyventctlMqtt::optionsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("text");
    QTest::newRow("port out of range") << QStringList { "--mqtt", "broker:65536" } << 2 << "--mqtt takes";
    QTest::newRow("port not a number") << QStringList { "--mqtt", "broker:mqtt" } << 2 << "--mqtt takes";
    QTest::newRow("no host") << QStringList { "--mqtt", ":1883" } << 2 << "--mqtt takes";
    QTest::newRow("user without broker") << QStringList { "--mqtt-user", "zy" } << 2 << "--mqtt-user needs --mqtt";
    QTest::newRow("password without user") << QStringList { "--mqtt", "broker", "--mqtt-password-file", "pw" } << 2
                                           << "needs --mqtt-user";
    QTest::newRow("password file missing") << QStringList { "--mqtt", "broker", "--mqtt-user", "zy",
                                                            "--mqtt-password-file", "no-such-file" }
                                           << 6 << "password file no-such-file cannot be read";
    QTest::newRow("password file empty") << QStringList { "--mqtt", "broker", "--mqtt-user", "zy",
                                                          "--mqtt-password-file", "empty" }
                                         << 6 << "is empty";
    // No file may hold up the start: a device that never ends, a pipe
    // nobody writes to, a first line longer than MQTT carries.
    QTest::newRow("password file endless") << QStringList { "--mqtt", "broker", "--mqtt-user", "zy",
                                                            "--mqtt-password-file", "/dev/zero" }
                                           << 6 << "password file /dev/zero is not a regular file";
    QTest::newRow("password file a pipe") << QStringList { "--mqtt", "broker", "--mqtt-user", "zy",
                                                           "--mqtt-password-file", "fifo" }
                                          << 6 << "password file fifo is not a regular file";
    QTest::newRow("password too long") << QStringList { "--mqtt", "broker", "--mqtt-user", "zy",
                                                        "--mqtt-password-file", "long" }
                                       << 6 << "longer than the 65535 bytes";
    QTest::newRow("wildcard in prefix") << QStringList { "--mqtt", "broker", "--mqtt-prefix", "home/#" } << 2
                                        << "not a topic prefix";
    QTest::newRow("prefix ends with /") << QStringList { "--mqtt", "broker", "--mqtt-prefix", "home/" } << 2
                                        << "not a topic prefix";
    QTest::newRow("CA file missing") << QStringList { "--mqtt", "broker", "--mqtt-tls-ca", "no-ca.crt" } << 6
                                     << "CA file no-ca.crt cannot be read";
    QTest::newRow("no password option") << QStringList { "--mqtt", "broker", "--mqtt-password", "secret" } << 2
                                        << "mqtt-password";
}

void tst_ZyventctlMqtt::optionsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, text);
    CCtlRig rig;
    writeFile(rig.filePath("empty"), "\n");
    writeFile(rig.filePath("long"), QByteArray(65536, 'x') + "\n");
    QCOMPARE(::mkfifo(QFile::encodeName(rig.filePath("fifo")).constData(), 0600), 0);
    const CCtlRig::SRun r = rig.run(QStringList { "watch", "--db", rig.filePath("w.sql") } + arguments, 20000);
    QCOMPARE(r.nExitCode, exitCode);
    QVERIFY2(r.strErr.contains(text), qPrintable(r.strErr));
    QVERIFY(!QFile::exists(rig.filePath("w.sql")));
}

void tst_ZyventctlMqtt::stateAndDiscoveryMatchTheUnit_data()
{
    QTest::addColumn<bool>("family70");
    QTest::addColumn<QString>("login"); // "password", "tls" or "" (anonymous)
    QTest::addColumn<QString>("locale");
    QTest::addColumn<NameMap>("names");
    QTest::newRow("Zyvent100, user and password")
        << false << "password"
        << "en"
        << NameMap { { "TET", "Temperature extract air" }, { "HET", "Humidity extract air (rel)" } };
    QTest::newRow("Zyvent plus, German")
        << true << ""
        << "de"
        << NameMap { { "TET", "Temperatur Abluft" }, { "HET", "Feuchtigkeit Abluft (rel)" }, { "AFL", "Luftmenge" } };
    QTest::newRow("Zyvent100, TLS") << false << "tls"
                                    << "en"
                                    << NameMap { { "PRS", "Air pressure" } };
}

void tst_ZyventctlMqtt::stateAndDiscoveryMatchTheUnit()
{
    QFETCH(bool, family70);
    QFETCH(QString, login);
    QFETCH(QString, locale);
    QFETCH(NameMap, names);
    CCtlRig rig;
    CMqttBroker broker;
    QStringList extra { "--locale", locale };
    QString strUser, strPassword;
    if (login == "password") {
        strUser = "zyvent";
        strPassword = "s3cret pass";
        QVERIFY(broker.addUser(strUser, strPassword));
        extra << "--mqtt-user" << strUser << "--mqtt-password-file"
              << writeFile(rig.filePath("password"), strPassword.toUtf8() + "\n");
    } else if (login == "tls") {
        QVERIFY(broker.enableTls());
        extra << "--mqtt-tls-ca" << broker.caFile();
    }
    QVERIFY(broker.start());
    // TLS checks the certificate's name.
    const QString strBroker = login == "tls" ? QStringLiteral("localhost:%1").arg(broker.port()) : broker.address();
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit(family70)));
    const int nSerialNr = family70 ? 70123 : 60123;
    const QString strState = topic(nSerialNr, "state");

    const QString strCa = login == "tls" ? broker.caFile() : QString();
    CMqttSubscriber sub(broker.port(), { "zyvent/#", "homeassistant/#" }, strUser, strPassword, strCa);
    QVERIFY(sub.start());
    CChildProcess* p = rig.start(watchArguments(rig, strBroker, extra));
    QVERIFY2(sub.waitForCount(strState, 2), qPrintable(rig.output(p) + rig.errors(p) + sub.errors()));
    QVERIFY2(rig.output(p).contains("\"event\":\"mqtt\""), qPrintable(rig.output(p)));

    // The state: the keys and values of status --json, the unit's truth.
    const QMap<QString, QJsonValue> truth = unitTruth(rig, family70);
    const QJsonObject state = sub.lastJson(strState);
    for (auto it = truth.cbegin(); it != truth.cend(); ++it) {
        // Enumerated values are texts in the language of the program's
        // locale; the truth here is English.
        if (locale != "en" && it.value().isString())
            QVERIFY2(!state.value(it.key()).toString().isEmpty(), qPrintable(it.key()));
        else
            QVERIFY2(state.value(it.key()) == it.value(), qPrintable(it.key() + ": " + QJsonDocument(state).toJson()));
    }
    QCOMPARE(state.value("serialNumber").toInt(), nSerialNr);
    QCOMPARE(state.value("family").toString(), QString(family70 ? "Zyvent plus" : "Zyvent100"));
    QCOMPARE(sub.last(topic(nSerialNr, "availability")), QByteArray("online"));
    QCOMPARE(sub.last(topic(nSerialNr, "connection")), QByteArray("ok"));

    // Discovery: one config a curve value, naming a key of the state.
    const QStringList expected = curveColumns(state, family70);
    QVERIFY(expected.size() >= 8);
    QStringList announced;
    const QString strDevice = QStringLiteral("zyvent_%1").arg(nSerialNr);
    const QMap<QString, QString> classes { { "TET", "temperature" }, { "TSU", "temperature" }, { "TOU", "temperature" }, { "TSC", "temperature" }, { "TEH", "temperature" }, { "HET", "humidity" }, { "HOU", "humidity" }, { "CO2", "carbon_dioxide" }, { "PRS", "pressure" } };
    for (const CMqttSubscriber::SMessage& message : sub.messages()) {
        if (!message.strTopic.startsWith("homeassistant/"))
            continue;
        QJsonParseError error;
        const QJsonObject config = QJsonDocument::fromJson(message.payload, &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, message.payload.constData());
        // The alerts and diagnostics have topics of their own (tst_ZyventctlAlerts).
        if (config.value("state_topic").toString() != strState)
            continue;
        const QString strColumn = config.value("value_template").toString().section("value_json.", 1).section(' ', 0, 0);
        QVERIFY2(state.contains(strColumn), qPrintable(message.strTopic));
        QCOMPARE(message.strTopic, QStringLiteral("homeassistant/sensor/%1_%2/config").arg(strDevice, strColumn));
        QCOMPARE(config.value("unique_id").toString(), QStringLiteral("%1_%2").arg(strDevice, strColumn));
        QCOMPARE(config.value("state_topic").toString(), strState);
        QCOMPARE(config.value("state_class").toString(), QString("measurement"));
        QCOMPARE(config.value("device_class").toString(), classes.value(strColumn));
        QJsonArray availability = config.value("availability").toArray();
        QCOMPARE(availability.first().toObject().value("topic").toString(), topic(nSerialNr, "availability"));
        const QJsonObject device = config.value("device").toObject();
        QCOMPARE(device.value("identifiers").toArray().first().toString(), strDevice);
        QCOMPARE(device.value("serial_number").toString(), QString::number(nSerialNr));
        QCOMPARE(device.value("model").toString(), state.value("family").toString());
        QCOMPARE(device.value("sw_version").toString(), state.value("applicationVersion").toString());
        QCOMPARE(device.value("hw_version").toString(), state.value("boardVersion").toString());
        if (names.contains(strColumn))
            QCOMPARE(config.value("name").toString(), names.value(strColumn));
        if (!announced.contains(strColumn)) // again after each new connection
            announced << strColumn;
    }
    announced.sort();
    QCOMPARE(announced, expected);

    // All retained: a subscriber that comes later gets the whole picture.
    CMqttSubscriber late(broker.port(), { "zyvent/#", "homeassistant/#" }, strUser, strPassword, strCa);
    QVERIFY(late.start());
    QVERIFY(late.waitForCount(strState, 1));
    QSet<QString> retained;
    for (const CMqttSubscriber::SMessage& message : late.messages())
        if (message.bRetained && !message.strTopic.contains(QRegularExpression("/(alerts|diagnostics)$|"
                                                                               "_(filter_change_due|unit_fault|"
                                                                               "fault_text|[a-z]+_(version|hours))/")))
            retained.insert(message.strTopic);
    QSet<QString> expectedRetained { strState, topic(nSerialNr, "availability"), topic(nSerialNr, "connection") };
    for (const QString& strColumn : expected)
        expectedRetained.insert(QStringLiteral("homeassistant/sensor/%1_%2/config").arg(strDevice, strColumn));
    QCOMPARE(retained, expectedRetained);
    QVERIFY(endsCleanly(p));
}

// Unplugged: the connection state says so; the clean end says "offline".
void tst_ZyventctlMqtt::unplugThenCleanEnd()
{
    CCtlRig rig;
    CMqttBroker broker;
    QVERIFY(broker.start());
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
    CMqttSubscriber sub(broker.port(), { "zyvent/#" });
    QVERIFY(sub.start());
    CChildProcess* p = rig.start(watchArguments(rig, broker.address()));
    QVERIFY2(sub.waitFor(topic(60123, "state")), qPrintable(rig.errors(p)));

    rig.sim().unplug();
    QVERIFY2(sub.waitFor(topic(60123, "connection"), "communication_error"), qPrintable(rig.output(p)));
    QCOMPARE(sub.last(topic(60123, "availability")), QByteArray("online"));
    QVERIFY(endsCleanly(p));
    QVERIFY(sub.waitFor(topic(60123, "availability"), "offline"));
    QCOMPARE(sub.last(topic(60123, "availability")), QByteArray("offline"));

    CMqttSubscriber late(broker.port(), { "zyvent/+/availability" });
    QVERIFY(late.start());
    QVERIFY(late.waitFor(topic(60123, "availability"), "offline"));
    QVERIFY(late.messages().first().bRetained);
}

// Another unit on the port: the first goes "offline", the new one is
// announced and carries the will, which the broker publishes when the
// watcher is killed.
void tst_ZyventctlMqtt::anotherUnitThenKilled()
{
    CCtlRig rig;
    CMqttBroker broker;
    QVERIFY(broker.start());
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
    CMqttSubscriber sub(broker.port(), { "zyvent/#", "homeassistant/#" });
    QVERIFY(sub.start());
    CChildProcess* p = rig.start(watchArguments(rig, broker.address()));
    QVERIFY2(sub.waitFor(topic(60123, "state")), qPrintable(rig.errors(p)));

    rig.sim().withState([](CSimUnitState& state) { state.identity().serialNr = 60124; });
    rig.sim().unplug(1500); // long enough for the port watch to notice
    QVERIFY2(sub.waitFor(topic(60124, "state")), qPrintable(rig.output(p)));
    QCOMPARE(sub.last(topic(60123, "availability")), QByteArray("offline"));
    // The new unit is announced before its first value: a poll that comes
    // while the will moves waits for the new connection's full picture.
    QString strFirst;
    for (const CMqttSubscriber::SMessage& message : sub.messages()) {
        if (message.strTopic.startsWith(QLatin1String("zyvent/60124/"))) {
            strFirst = message.strTopic + QLatin1Char(' ') + QString::fromUtf8(message.payload);
            break;
        }
    }
    QCOMPARE(strFirst, topic(60124, "availability") + QStringLiteral(" online"));
    QCOMPARE(sub.lastJson(topic(60124, "state")).value("serialNumber").toInt(), 60124);
    QVERIFY(!sub.last("homeassistant/sensor/zyvent_60124_TET/config").isEmpty());
    // The new unit's messages only travel on the connection that carries
    // its will; a few polls on it, then the watcher dies.
    QVERIFY(sub.waitForCount(topic(60124, "state"), 3));

    QVERIFY(p->kill());
    QVERIFY(p->waitForFinished(5000));
    QCOMPARE(p->exitStatus(), QProcess::CrashExit);
    QVERIFY2(sub.waitFor(topic(60124, "availability"), "offline"), qPrintable(broker.log()));
}

// The broker goes away for longer than a clock minute and comes back: the
// polls go on at their pace, every minute of them has its row, and once the
// broker is back the watcher publishes everything again (the broker
// restarted empty) and then every poll.
void tst_ZyventctlMqtt::brokerAwayTheMinuteLogGoesOn()
{
    CCtlRig rig;
    CMqttBroker broker;
    QVERIFY(broker.start());
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
    CChildProcess* p = rig.start(watchArguments(rig, broker.address()));
    {
        CMqttSubscriber sub(broker.port(), { "zyvent/#" });
        QVERIFY(sub.start());
        QVERIFY2(sub.waitFor(topic(60123, "state")), qPrintable(rig.errors(p)));
    }

    broker.stop();
    const qint64 nStopMinute = QDateTime::currentSecsSinceEpoch() / 60;
    QVERIFY2(rig.waitForOutput(p, "\"connected\":false"), qPrintable(rig.output(p)));
    // Until a poll of the next minute has come and gone.
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() / 60 > nStopMinute
                                 && QDateTime::currentSecsSinceEpoch() % 60 >= 2,
                             70000);
    QVERIFY(broker.start());
    CMqttSubscriber sub(broker.port(), { "zyvent/#", "homeassistant/#" });
    QVERIFY(sub.start());
    QVERIFY2(sub.waitFor(topic(60123, "availability"), "online"), qPrintable(rig.errors(p)));
    QVERIFY(!sub.last("homeassistant/sensor/zyvent_60123_TET/config").isEmpty());
    QVERIFY(sub.waitForCount(topic(60123, "state"), 3));
    QVERIFY(endsCleanly(p));

    const QString strOutput = rig.output(p);
    QCOMPARE(strOutput.count("\"connected\":true"), 2);
    QVERIFY2(rig.errors(p).contains("connection lost"), qPrintable(rig.errors(p)));
    QVERIFY(rig.errors(p).contains("the minute log goes on"));
    // No poll waited for the broker: at most a second or two between them.
    QDateTime previous;
    for (const QString& strLine : strOutput.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(strLine.toUtf8()).object();
        if (event.value("event").toString() != "poll")
            continue;
        const QDateTime time = QDateTime::fromString(event.value("time").toString(), Qt::ISODate);
        if (previous.isValid())
            QVERIFY2(previous.secsTo(time) <= 2, qPrintable(strLine));
        previous = time;
    }
    // A row for every minute with polls, the broker's absence included.
    QSet<qint64> rows;
    for (const QString& strRow : CCtlRig::tableRows(rig.filePath("watch.sql"), "ValueLogs"))
        rows.insert(strRow.section('|', 0, 0).toLongLong());
    const QSet<qint64> minutes = pollMinutes(strOutput);
    QCOMPARE(rows, minutes);
    QVERIFY(rows.contains((nStopMinute + 1) * 60));
}

void tst_ZyventctlMqtt::brokerNotReachedTheMinuteLogGoesOn_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong password") << "password"
                                    << "refused the user name or password";
    QTest::newRow("nobody listens") << "closed"
                                    << "connection refused";
    QTest::newRow("certificate of another CA") << "ca"
                                               << "TLS handshake failed";
}

// The broker cannot be used: one clear message, not one an attempt, and the
// watcher polls and logs as without --mqtt.
void tst_ZyventctlMqtt::brokerNotReachedTheMinuteLogGoesOn()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    CCtlRig rig;
    CMqttBroker broker;
    QStringList extra;
    if (fault == "password") {
        QVERIFY(broker.addUser("zyvent", "right"));
        extra << "--mqtt-user"
              << "zyvent"
              << "--mqtt-password-file" << writeFile(rig.filePath("pw"), "wrong");
    } else if (fault == "ca") {
        QVERIFY(broker.enableTls());
        const QString strOtherCa = broker.makeUnrelatedCa();
        QVERIFY(!strOtherCa.isEmpty());
        extra << "--mqtt-tls-ca" << strOtherCa;
    }
    QVERIFY(broker.start());
    const QString strBroker = (fault == "ca" ? QStringLiteral("localhost:%1") : QStringLiteral("127.0.0.1:%1")).arg(broker.port());
    if (fault == "closed")
        broker.stop();
    QVERIFY(rig.startUnit(CCtlRig::frozenUnit()));
    CChildProcess* p = rig.start(watchArguments(rig, strBroker, extra));
    QVERIFY(rig.waitForOutput(p, "\"event\":\"poll\""));
    // Attempts every 100 to 400 ms meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(rig.output(p).count("\"event\":\"poll\"") >= 8, 15000);
    QVERIFY(endsCleanly(p));
    const QString strErrors = rig.errors(p);
    QVERIFY2(strErrors.count(message) == 1, qPrintable(strErrors));
    QVERIFY2(strErrors.contains("MQTT broker " + strBroker + ": "), qPrintable(strErrors));
    QVERIFY(strErrors.contains("the minute log goes on"));
    QVERIFY(!rig.output(p).contains("\"connected\":true"));
    const QStringList rows = CCtlRig::tableRows(rig.filePath("watch.sql"), "ValueLogs");
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.size(), pollMinutes(rig.output(p)).size());
}

QTEST_GUILESS_MAIN(tst_ZyventctlMqtt)
#include "tst_ZyventctlMqtt.moc"
