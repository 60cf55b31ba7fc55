/*
 * Tests CSerialPortEnumerator by handing it a lambda that returns m_ports instead of a system
 * listing, so each case edits the list and then calls checkPorts or lets a timer or change source
 * act. Port names sort with trailing numbers compared as numbers, and unitPortName picks the later
 * port in that order that carries the unit's vendor and product IDs, skipping ignored names.
 * setUpNotifications reports the existing ports as discovered, and later checks emit
 * deviceDiscovered and deviceRemoved for each difference. Paths given with setUnitPortPaths are
 * checked through the file system, and the polled and udev change sources are also tested on their
 * own.
 */
#include "SerialPortEnumerator.h"

#include "CommandLine.h"
#include "PolledPortChangeSource.h"
#include "UdevPortChangeSource.h"

#include <QSignalSpy>
#include <QtTest>

#include <sys/socket.h>

// Discovery fed with port lists instead of USB hardware.

namespace {

// Defaults to the IDs the enumerator looks for, as changesSignalled confirms; other IDs make a
// port that is not the unit.
SSerialPortInfo Port(const QString& name, quint16 vendor = 0x0409, quint16 product = 0x01D9)
{
    SSerialPortInfo info;
    info.portName = name;
    info.vendorID = vendor;
    info.productID = product;
    return info;
}

QStringList Names(const QList<SSerialPortInfo>& ports)
{
    QStringList names;
    for (const SSerialPortInfo& p : ports)
        names.append(p.portName);
    return names;
}

// Takes the port name from the first argument of each emitted deviceDiscovered or deviceRemoved,
// in emission order.
QStringList SpiedNames(const QSignalSpy& spy)
{
    QStringList names;
    for (const QList<QVariant>& args : spy)
        names.append(args.at(0).value<SSerialPortInfo>().portName);
    return names;
}

using PortList = QList<SSerialPortInfo>;

// Port changes reported when the test says so, as udev would.
class CReportedChanges : public CPortChangeSource
{
public:
    // start only records that it ran, so a test can check the enumerator started the source;
    // report emits portsChanged when the test chooses.
    void start() override { bStarted = true; }
    void report() { emit portsChanged(); }
    bool bStarted = false;
};

} // namespace

// Needed so PortList can be used as a QTest data column.
Q_DECLARE_METATYPE(PortList)

class tst_SerialPortEnumerator : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void chosenPort_data();
    void chosenPort();
    void existingPortsReportedAtSetUp();
    void changesSignalled();
    void pollRunsByItself();
    void unitPathFollowsTheLink();
    void portPathOption();
    void listedOnlyOnChange();
    void unitPathWithoutListing();
    void polledFingerprint();
    void ttyClassFingerprint();
    void udevMonitor();
    void systemChangeSourceFitsTheMachine();

private:
    // Each lambda captures this, so changing m_ports changes what the next listing returns.
    PortList m_ports; // what the fed enumerator sees
};

void tst_SerialPortEnumerator::order_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("sorted");

    // The trailing numbers 1, 9 and 10 compare as integers, whereas plain text order would put 10
    // before 9.
    QTest::newRow("trailing numbers, not text") << QStringList { "ttyACM10", "ttyACM9", "ttyACM1" }
                                                << QStringList { "ttyACM1", "ttyACM9", "ttyACM10" };
    QTest::newRow("COM numbering") << QStringList { "COM10", "COM2" } << QStringList { "COM2", "COM10" };
    // When the prefixes differ, the prefix decides, so ttyACM10 sorts before ttyS2 although 10 is
    // greater than 2.
    QTest::newRow("different prefixes by name") << QStringList { "ttyUSB0", "ttyACM10", "ttyS2" }
                                                << QStringList { "ttyACM10", "ttyS2", "ttyUSB0" };
    // Names with no trailing number sort alphabetically among the others.
    QTest::newRow("names without number by name") << QStringList { "rfcomm", "modem", "ttyACM3" }
                                                  << QStringList { "modem", "rfcomm", "ttyACM3" };
}

void tst_SerialPortEnumerator::order()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, sorted);
    m_ports.clear();
    for (const QString& name : given)
        m_ports.append(Port(name));
    // getPorts works here without setUpNotifications having been called.
    CSerialPortEnumerator enumerator([this] { return m_ports; }, 1000);
    QCOMPARE(Names(enumerator.getPorts()), sorted);
}

void tst_SerialPortEnumerator::chosenPort_data()
{
    QTest::addColumn<PortList>("ports");
    QTest::addColumn<QStringList>("ignored");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("two units: the later one wins") << PortList { Port("ttyACM0"), Port("ttyACM1") } << QStringList() << "ttyACM1";
    QTest::newRow("ttyACM10 comes after ttyACM9") << PortList { Port("ttyACM10"), Port("ttyACM9") } << QStringList() << "ttyACM10";
    QTest::newRow("COM10 comes after COM9") << PortList { Port("COM10"), Port("COM9") } << QStringList() << "COM10";
    // Only ttyACM0 matches both IDs: ttyACM1 has another product, ttyUSB0 another vendor and ttyS0
    // neither, so it wins as the only match.
    QTest::newRow("other devices are ignored")
        << PortList { Port("ttyACM0"), Port("ttyACM1", 0x0409, 0x01DA), Port("ttyUSB0", 0x0403, 0x01D9), Port("ttyS0", 0, 0) }
        << QStringList() << "ttyACM0";
    QTest::newRow("no unit") << PortList { Port("ttyS0", 0, 0) } << QStringList() << "";
    QTest::newRow("no ports") << PortList {} << QStringList() << "";
    // Ignored names match regardless of case, so com4 rules out COM4 and COM3 is chosen.
    QTest::newRow("skipped name, ignoring case") << PortList { Port("COM3"), Port("COM4") } << QStringList { "com4" } << "COM3";
}

void tst_SerialPortEnumerator::chosenPort()
{
    QFETCH(PortList, ports);
    QFETCH(QStringList, ignored);
    QFETCH(QString, chosen);
    m_ports = ports;
    CSerialPortEnumerator enumerator([this] { return m_ports; }, 1000);
    // unitPortName is static and works on the sorted list; when nothing matches it returns an
    // empty string.
    QCOMPARE(CSerialPortEnumerator::unitPortName(enumerator.getPorts(), ignored), chosen);
}

void tst_SerialPortEnumerator::existingPortsReportedAtSetUp()
{
    m_ports = { Port("ttyACM1"), Port("ttyS0", 0, 0) };
    CSerialPortEnumerator enumerator([this] { return m_ports; }, 1000);
    // The spies are attached before setUpNotifications so that the initial report is recorded.
    QSignalSpy discovered(&enumerator, &CSerialPortEnumerator::deviceDiscovered);
    QSignalSpy removed(&enumerator, &CSerialPortEnumerator::deviceRemoved);
    QVERIFY(enumerator.setUpNotifications());
    // Every existing port is reported, including ttyS0, which is not the unit.
    QCOMPARE(SpiedNames(discovered), (QStringList { "ttyACM1", "ttyS0" }));
    QCOMPARE(removed.count(), 0);
}

void tst_SerialPortEnumerator::changesSignalled()
{
    m_ports = { Port("ttyACM0"), Port("ttyS0", 0, 0) };
    CSerialPortEnumerator enumerator([this] { return m_ports; }, 1000);
    enumerator.setUpNotifications();
    // Attached after set-up, these spies count only what later checkPorts calls find.
    QSignalSpy discovered(&enumerator, &CSerialPortEnumerator::deviceDiscovered);
    QSignalSpy removed(&enumerator, &CSerialPortEnumerator::deviceRemoved);

    enumerator.checkPorts();
    // An unchanged list emits nothing.
    QCOMPARE(discovered.count() + removed.count(), 0);

    m_ports = { Port("ttyS0", 0, 0), Port("ttyACM1") }; // unit moved to another port
    enumerator.checkPorts();
    // A unit changing port shows up as the removal of the old name plus the discovery of the new
    // one.
    QCOMPARE(SpiedNames(removed), QStringList { "ttyACM0" });
    QCOMPARE(SpiedNames(discovered), QStringList { "ttyACM1" });
    const SSerialPortInfo arrived = discovered.at(0).at(0).value<SSerialPortInfo>();
    QCOMPARE(arrived.vendorID, CSerialPortEnumerator::UNIT_VENDOR_ID);
    QCOMPARE(arrived.productID, CSerialPortEnumerator::UNIT_PRODUCT_ID);

    m_ports.clear();
    enumerator.checkPorts();
    // The spies accumulate: ttyACM0 from the earlier step, then both remaining ports once the list
    // is empty.
    QCOMPARE(SpiedNames(removed), (QStringList { "ttyACM0", "ttyACM1", "ttyS0" }));
}

void tst_SerialPortEnumerator::pollRunsByItself()
{
    m_ports = {};
    // A short interval lets the enumerator's own timer notice the change without any checkPorts
    // call from the test.
    CSerialPortEnumerator enumerator([this] { return m_ports; }, 10);
    enumerator.setUpNotifications();
    QSignalSpy discovered(&enumerator, &CSerialPortEnumerator::deviceDiscovered);
    m_ports = { Port("ttyACM0") };
    // wait runs the event loop until a discovery arrives or ten seconds pass.
    QVERIFY(discovered.wait(10000));
    QCOMPARE(SpiedNames(discovered), QStringList { "ttyACM0" });
}

// A simulated unit behind a symbolic link: present with the unit's IDs while
// the link points at something, gone while it dangles or is missing.
void tst_SerialPortEnumerator::unitPathFollowsTheLink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath("pts-1");
    const QString link = dir.filePath("zyvent-unit");
    m_ports = { Port("ttyACM3") };
    CSerialPortEnumerator enumerator([this] { return m_ports; }, 1000);
    // The empty string is dropped, as unitPortPaths shows, so only the link is watched.
    enumerator.setUnitPortPaths({ link, QString() });
    QCOMPARE(enumerator.unitPortPaths(), QStringList { link });
    enumerator.setUpNotifications();
    QSignalSpy discovered(&enumerator, &CSerialPortEnumerator::deviceDiscovered);
    QSignalSpy removed(&enumerator, &CSerialPortEnumerator::deviceRemoved);

    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // QFile::link makes link a symbolic link to target, which exists, so the path counts as
    // present.
    QVERIFY(QFile::link(target, link));
    enumerator.checkPorts();
    // The signal carries the link path itself as the port name, not its target.
    QCOMPARE(SpiedNames(discovered), QStringList { link });
    const SSerialPortInfo arrived = discovered.at(0).at(0).value<SSerialPortInfo>();
    QCOMPARE(arrived.vendorID, CSerialPortEnumerator::UNIT_VENDOR_ID);
    QCOMPARE(arrived.productID, CSerialPortEnumerator::UNIT_PRODUCT_ID);
    // Sorted among the system's ports like any other name.
    QCOMPARE(Names(enumerator.getPorts()), (QStringList { link, "ttyACM3" }));

    QVERIFY(QFile::remove(target)); // unplugged: the link dangles
    enumerator.checkPorts();
    QCOMPARE(SpiedNames(removed), QStringList { link });

    QVERIFY(file.open(QIODevice::WriteOnly)); // replugged behind the same link
    file.close();
    // The link itself was never removed; recreating its target alone brings the port back, so the
    // same name is discovered a second time.
    enumerator.checkPorts();
    QCOMPARE(SpiedNames(discovered), (QStringList { link, link }));
}

void tst_SerialPortEnumerator::portPathOption()
{
    CCommandLine commandLine({ "prog", "-d", "-P", "/tmp/unit", "-x" });
    // -P is consumed together with its value; the remaining arguments stay, each followed by a
    // space, as unusedArguments shows.
    QCOMPARE(CSerialPortEnumerator::readPortPathOption(commandLine), QStringLiteral("/tmp/unit"));
    QCOMPARE(commandLine.unusedArguments(), QStringLiteral("-d -x "));
    QVERIFY(CSerialPortEnumerator::portPathUsage().contains("-p PATH"));
}

// Listing walks every tty of the system: it happens once at set-up and then
// only when the change source reports something.
void tst_SerialPortEnumerator::listedOnlyOnChange()
{
    int nListed = 0;
    m_ports = { Port("ttyS0", 0, 0) };
    CReportedChanges* pChanges = nullptr;
    // The second lambda is the change-source factory; the enumerator becomes the source's parent,
    // as checked below, while pChanges keeps a raw pointer so the test can trigger reports.
    CSerialPortEnumerator enumerator(
        [&] {
            ++nListed;
            return m_ports;
        },
        [&] { return pChanges = new CReportedChanges; }, 5);
    QSignalSpy discovered(&enumerator, &CSerialPortEnumerator::deviceDiscovered);
    QSignalSpy removed(&enumerator, &CSerialPortEnumerator::deviceRemoved);
    QVERIFY(enumerator.setUpNotifications());
    QVERIFY(pChanges && pChanges->bStarted);
    QCOMPARE(pChanges->parent(), &enumerator);
    // One listing at set-up, which also reports the existing ttyS0.
    QCOMPARE(nListed, 1);
    QCOMPARE(SpiedNames(discovered), QStringList { "ttyS0" });

    // Time passes, the program asks for the list: nothing is listed.
    QTest::qWait(60);
    QCOMPARE(Names(enumerator.getPorts()), QStringList { "ttyS0" });
    QCOMPARE(nListed, 1);

    m_ports = { Port("ttyS0", 0, 0), Port("ttyACM0") };
    pChanges->report();
    // Checked right after report with no event loop run, so the enumerator must relist within the
    // portsChanged emission itself.
    QCOMPARE(nListed, 2);
    QCOMPARE(SpiedNames(discovered), (QStringList { "ttyS0", "ttyACM0" }));
    // getPorts returns the result of the last listing, which now holds the unit.
    QCOMPARE(CSerialPortEnumerator::unitPortName(enumerator.getPorts()), QStringLiteral("ttyACM0"));

    m_ports = { Port("ttyS0", 0, 0) };
    pChanges->report();
    QCOMPARE(nListed, 3);
    QCOMPARE(SpiedNames(removed), QStringList { "ttyACM0" });
    QCOMPARE(CSerialPortEnumerator::unitPortName(enumerator.getPorts()), QString());
}

// A -p PATH comes and goes with one look at the path a tick, while the
// system's ports are not listed again.
void tst_SerialPortEnumerator::unitPathWithoutListing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("zyvent-unit");
    int nListed = 0;
    m_ports = { Port("ttyS0", 0, 0) };
    CSerialPortEnumerator enumerator(
        [&] {
            ++nListed;
            return m_ports;
        },
        [] { return new CReportedChanges; }, 5);
    enumerator.setUnitPortPaths({ path });
    enumerator.setUpNotifications();
    QSignalSpy discovered(&enumerator, &CSerialPortEnumerator::deviceDiscovered);
    QSignalSpy removed(&enumerator, &CSerialPortEnumerator::deviceRemoved);

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A plain file created at the path is enough for it to count as present.
    QVERIFY(discovered.wait(10000));
    QCOMPARE(SpiedNames(discovered), QStringList { path });
    QVERIFY(QFile::remove(path));
    QVERIFY(removed.wait(10000));
    QCOMPARE(SpiedNames(removed), QStringList { path });
    // Still only the set-up listing: the path appearing and disappearing caused no walk of the
    // system's ports.
    QCOMPARE(nListed, 1);
}

// Where no udev runs, a cheap fingerprint is taken every tick and only a
// different one counts as a change.
void tst_SerialPortEnumerator::polledFingerprint()
{
    QByteArray fingerprint = "ttyS0:1\n";
    // Counts how often the source takes a fingerprint, so the test can tell that ticks have
    // passed.
    int nTaken = 0;
    CPolledPortChangeSource changes(
        [&] {
            ++nTaken;
            return fingerprint;
        },
        5);
    QSignalSpy spy(&changes, &CPortChangeSource::portsChanged);
    changes.start();
    // At least five identical fingerprints must pass without a signal, showing that an unchanged
    // fingerprint is not a change.
    QTRY_VERIFY_WITH_TIMEOUT(nTaken >= 5, 10000);
    QCOMPARE(spy.count(), 0);

    fingerprint = "ttyS0:1\nttyACM0:7\n";
    // One changed fingerprint gives one portsChanged; the following ticks compare against the new
    // value and stay quiet, so the count remains 1.
    QVERIFY(spy.wait(10000));
    const int nTakenAfter = nTaken;
    QTRY_VERIFY_WITH_TIMEOUT(nTaken >= nTakenAfter + 5, 10000);
    QCOMPARE(spy.count(), 1);
}

void tst_SerialPortEnumerator::ttyClassFingerprint()
{
    // /sys/class/tty is Linux sysfs; without it there is nothing to fingerprint.
    if (!QFileInfo::exists(QStringLiteral("/sys/class/tty")))
        QSKIP("no /sys/class/tty here");
    const QByteArray first = CPolledPortChangeSource::ttyClassFingerprint();
    // Every system has at least the console's tty.
    QVERIFY(first.contains("tty:"));
    // Two looks in a row with no device change must give the same bytes, or the polled source
    // would report changes on every tick.
    QCOMPARE(CPolledPortChangeSource::ttyClassFingerprint(), first);
}

// The real udev monitor: whether events arrive depends on the machine (no
// daemon in a container), but the monitor is a netlink socket that the event
// loop watches and that stays quiet while nothing happens.
void tst_SerialPortEnumerator::udevMonitor()
{
    // createMonitor returns null when no monitor can be made, and the test then skips instead of
    // failing.
    std::unique_ptr<CUdevPortChangeSource> pUdev(CUdevPortChangeSource::createMonitor());
    if (!pUdev)
        QSKIP("libudev could not make a monitor here (no netlink socket)");
    QSignalSpy spy(pUdev.get(), &CPortChangeSource::portsChanged);
    pUdev->start();
    const int fd = pUdev->socketDescriptor();
    QVERIFY(fd >= 0);
    sockaddr_storage address {};
    socklen_t length = sizeof(address);
    // getsockname confirms the descriptor is a socket of the netlink family.
    QCOMPARE(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    QCOMPARE(int(address.ss_family), int(AF_NETLINK));
    // Quiet can be expected only with no udev daemon running; with one, unrelated device events
    // could arrive.
    if (!CUdevPortChangeSource::udevRunning()) {
        QTest::qWait(50);
        QCOMPARE(spy.count(), 0);
    }
}

void tst_SerialPortEnumerator::systemChangeSourceFitsTheMachine()
{
    // The kind returned depends on udevRunning, so the test checks whichever kind the machine
    // calls for and owns the result through unique_ptr.
    std::unique_ptr<CPortChangeSource> pChanges(CSerialPortEnumerator::systemChangeSource(1000));
    QVERIFY(pChanges);
    if (CUdevPortChangeSource::udevRunning())
        QVERIFY(qobject_cast<CUdevPortChangeSource*>(pChanges.get()));
    else
        QVERIFY(qobject_cast<CPolledPortChangeSource*>(pChanges.get()));
}

QTEST_GUILESS_MAIN(tst_SerialPortEnumerator)
#include "tst_SerialPortEnumerator.moc"
