/*
 * Table-driven checks of three static parsers of CMqttOptions. parseBroker splits a broker address
 * into host and port. isValidPrefix accepts or refuses a topic prefix. parseRetry reads two
 * comma-separated numbers into a first and a maximum value. Each test calls its parser directly
 * with the row's text, without a broker or a network.
 */
#include "MqttOptions.h"

#include <QtTest>

// The forms of --mqtt, --mqtt-prefix and ZYVENT_MQTT_RETRY that are taken
// and the ones that are refused.
class tst_MqttOptions : public QObject
{
    Q_OBJECT
private slots:
    void broker_data();
    void broker();
    void prefix_data();
    void prefix();
    void retry_data();
    void retry();
};

void tst_MqttOptions::broker_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port"); // 1883 stands for "as it was"
    QTest::newRow("name") << "broker.local" << true << "broker.local" << 1883;
    QTest::newRow("name and port") << "broker.local:8884" << true << "broker.local" << 8884;
    // Ports 1 and 65535 mark the ends of the accepted range; 0 and 65536 are refused below.
    QTest::newRow("IPv4 and port") << "192.168.1.5:1" << true << "192.168.1.5" << 1;
    // Brackets are removed from an IPv6 host. Without brackets, as in "fd00::5", the row expects
    // the whole text as the host and the port left as it was.
    QTest::newRow("bracketed IPv6 and port") << "[fd00::5]:65535" << true << "fd00::5" << 65535;
    QTest::newRow("bracketed IPv6") << "[::1]" << true << "::1" << 1883;
    QTest::newRow("bare IPv6") << "fd00::5" << true << "fd00::5" << 1883;
    QTest::newRow("empty") << "" << false << "" << 1883;
    QTest::newRow("port only") << ":1883" << false << "" << 1883;
    QTest::newRow("port 0") << "broker:0" << false << "" << 1883;
    QTest::newRow("port too high") << "broker:65536" << false << "" << 1883;
    QTest::newRow("empty port") << "broker:" << false << "" << 1883;
    QTest::newRow("unclosed bracket") << "[::1:1883" << false << "" << 1883;
    QTest::newRow("text after bracket") << "[::1]1883" << false << "" << 1883;
    QTest::newRow("blank in name") << "my broker" << false << "" << 1883;
}

void tst_MqttOptions::broker()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, host);
    QFETCH(int, port);
    QString strHost;
    // Preset to 1883 so that rows without a port check that parseBroker leaves nPort untouched.
    int nPort = 1883;
    QCOMPARE(CMqttOptions::parseBroker(text, strHost, nPort), valid);
    // After a refusal the outputs are not compared, so a refused text may leave them in any state.
    if (!valid)
        return;
    QCOMPARE(strHost, host);
    QCOMPARE(nPort, port);
}

void tst_MqttOptions::prefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("valid");
    QTest::newRow("default") << "zyvent" << true;
    QTest::newRow("two levels") << "home/ventilation" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("multi-level wildcard") << "home/#" << false;
    QTest::newRow("single-level wildcard") << "home/+/x" << false;
    QTest::newRow("leading /") << "/home" << false;
    QTest::newRow("trailing /") << "home/" << false;
    QTest::newRow("empty level") << "home//x" << false;
    // A name starting with $ is refused, just like wildcards, empty levels and a leading or
    // trailing slash.
    QTest::newRow("system topic") << "$SYS" << false;
}

void tst_MqttOptions::prefix()
{
    QFETCH(QString, prefix);
    QFETCH(bool, valid);
    QCOMPARE(CMqttOptions::isValidPrefix(prefix), valid);
}

void tst_MqttOptions::retry_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("max");
    QTest::newRow("short") << QByteArray("100,400") << true << 100 << 400;
    // Blanks around each number are accepted. The maximum may equal the first value but not be
    // below it, and a first value of 0 is refused.
    QTest::newRow("blanks") << QByteArray(" 50 , 50 ") << true << 50 << 50;
    QTest::newRow("max below first") << QByteArray("400,100") << false << 0 << 0;
    QTest::newRow("zero") << QByteArray("0,100") << false << 0 << 0;
    QTest::newRow("one number") << QByteArray("100") << false << 0 << 0;
    QTest::newRow("text") << QByteArray("fast,slow") << false << 0 << 0;
}

void tst_MqttOptions::retry()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, valid);
    QFETCH(int, first);
    QFETCH(int, max);
    // -1 is never a result of a successful parse, so it shows whether a refused value left both
    // outputs untouched.
    int nFirst = -1, nMax = -1;
    QCOMPARE(CMqttOptions::parseRetry(value, nFirst, nMax), valid);
    if (valid) {
        QCOMPARE(nFirst, first);
        QCOMPARE(nMax, max);
    } else {
        QCOMPARE(nFirst, -1); // unchanged
        QCOMPARE(nMax, -1);
    }
}

QTEST_GUILESS_MAIN(tst_MqttOptions)
#include "tst_MqttOptions.moc"
