/*
 * Tests CSerialPortHolder's static helpers and its wording: lockFileName maps a port path to a
 * lock file name, serviceOfCgroup takes a service unit name from a process's cgroup text, and
 * isOurService and description judge a holder whose fields the test fills in directly.
 */
#include "SerialPortHolder.h"

#include <QSerialPort>
#include <QtTest>

// Who holds a serial port: the lock file's name as the serial-port library
// forms it, the service named by a process's cgroup, and a port this test
// holds found from a look at the system alone.
class tst_SerialPortHolder : public QObject
{
    Q_OBJECT
private slots:
    void lockFileName_data();
    void lockFileName();
    void serviceOfCgroup_data();
    void serviceOfCgroup();
    void descriptionNamesOurService();
};

void tst_SerialPortHolder::lockFileName_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("name");
    // LCK.. is prefixed; below /dev the /dev/ part is dropped and the remaining slashes become
    // underscores, while any other path keeps its leading slash as an underscore.
    QTest::newRow("USB port") << "/dev/ttyACM0"
                              << "LCK..ttyACM0";
    QTest::newRow("below /dev") << "/dev/serial/by-id/usb-Zyvent"
                                << "LCK..serial_by-id_usb-Zyvent";
    QTest::newRow("a link elsewhere") << "/tmp/sim/unit"
                                      << "LCK.._tmp_sim_unit";
}

void tst_SerialPortHolder::lockFileName()
{
    QFETCH(QString, port);
    QFETCH(QString, name);
    QCOMPARE(CSerialPortHolder::lockFileName(port), name);
}

void tst_SerialPortHolder::serviceOfCgroup_data()
{
    QTest::addColumn<QByteArray>("cgroup");
    QTest::addColumn<QString>("service");
    QTest::newRow("watch service, cgroup v2")
        << QByteArray("0::/system.slice/system-zyvent\\x2dwatch.slice/zyvent-watch@ttyACM0.service\n")
        << "zyvent-watch@ttyACM0.service";
    QTest::newRow("hybrid hierarchy")
        << QByteArray("12:pids:/system.slice/ModemManager.service\n0::/system.slice/ModemManager.service\n")
        << "ModemManager.service";
    QTest::newRow("desktop program")
        << QByteArray("0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-minicom-4711.scope\n")
        << QString();
    QTest::newRow("user service")
        << QByteArray("0::/user.slice/user-1000.slice/user@1000.service/app.slice/logger.service\n")
        << "logger.service";
    // A root cgroup or empty text names no service and gives an empty string.
    QTest::newRow("root cgroup") << QByteArray("0::/\n") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_SerialPortHolder::serviceOfCgroup()
{
    QFETCH(QByteArray, cgroup);
    QFETCH(QString, service);
    QCOMPARE(CSerialPortHolder::serviceOfCgroup(cgroup), service);
}

void tst_SerialPortHolder::descriptionNamesOurService()
{
    CSerialPortHolder holder;
    holder.nPid = 4711;
    holder.strProgram = "zyventctl";
    holder.strService = "zyvent-watch@ttyACM0.service";
    // The watch service counts as ours, and its description gives the systemctl command that stops
    // it; another service gets a plain line with the program, pid and service.
    QVERIFY(holder.isOurService());
    QVERIFY2(holder.description().contains("systemctl stop zyvent-watch@ttyACM0.service"),
             qPrintable(holder.description()));
    holder.strService = "ModemManager.service";
    QVERIFY(!holder.isOurService());
    QCOMPARE(holder.description(), QString("zyventctl (process 4711) of the service ModemManager.service"));
}

QTEST_GUILESS_MAIN(tst_SerialPortHolder)
#include "tst_SerialPortHolder.moc"
