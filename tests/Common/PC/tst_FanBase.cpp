/*
 * Tests how the device object binds its serial port through openPort. Real ports come from a
 * pseudo-terminal pair, and a scripted binding covers two device objects sharing one port. Each
 * test builds its own port or binding and a device object, opens a name, and then checks the bound
 * state, the port name, the wire pointer and the texts emitted through signalUserInfo. Successful
 * opens must drain bytes already waiting, keep the wire when the same name is reopened, and move
 * to a new port on a switch. After a failure nothing may stay bound.
 */
#include "PC/FanBase.h"

#include "LLProtocolWire.h"
#include "PtyPair.h"
#include "ScriptedBinding.h"
#include "SerialPortBinding.h"
#include "WireFrames.h"

#include <QSignalSpy>
#include <QtTest>

// Port binding of the device object: openPort on a real pseudo-terminal,
// and the shared-binding choice of the monitoring program.

namespace {

// Upper bound in milliseconds for waiting on the pseudo-terminal, both for its slave side to
// become readable and for reading back what the device object sent.
const int kWaitMs = 5000;

// Exposes the protected seam the device operations use.
class CTestFan : public CFanBase
{
public:
    using CFanBase::CFanBase;
    using CFanBase::isPortBound;
    using CFanBase::wire;
    // The family name is quoted in the open-failure text, as the rows of openFailures show.
    QString familyName() const override { return QStringLiteral("Zyvent100"); }
    int familyType() const override { return 0; }
};

// Differs from CTestFan only in its family name, so the same open failure can be checked with the
// other family's wording.
class CTestFan70 : public CTestFan
{
public:
    using CTestFan::CTestFan;
    QString familyName() const override { return QStringLiteral("Zyvent plus"); }
};

// Collects the first argument of each captured emission in order, so a whole sequence of user
// messages can be compared at once.
QStringList Texts(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts.append(args.at(0).toString());
    return texts;
}

} // namespace

class tst_FanBase : public QObject
{
    Q_OBJECT
private slots:
    void drainsBytesSentBeforeBinding();
    void reopeningTheOpenNameDoesNothing();
    void openFailures_data();
    void openFailures();
    void emptyNameClosesTheOpenPort();
    void switchingPorts();
    void sharedBindingOutlivesReplacedDeviceObject();
    void ownBindingsAreSeparate();
    void userInfoSlotReEmits();
};

void tst_FanBase::drainsBytesSentBeforeBinding()
{
    CPtyPair pty;
    QVERIFY(pty.isValid());
    // A debug frame and stray bytes are written before any device object exists, and the wait
    // makes sure they are readable before the port opens.
    QVERIFY(pty.write(WireFrames::debugText("boot") + "noise"));
    QVERIFY(pty.waitSlaveReadable(kWaitMs));

    CTestFan fan;
    QSignalSpy spy(&fan, &CFanBase::signalUserInfo);
    QVERIFY(fan.openPort(pty.slavePath()));
    QCOMPARE(Texts(spy), QStringList { "Checking for new devices..." });
    QCOMPARE(fan.portName(), pty.slavePath());
    QVERIFY(fan.isPortBound());

    UINT16 len = 0;
    // Receive finding nothing shows that openPort discarded the frame and the noise instead of
    // leaving them for the first exchange.
    QVERIFY(!fan.wire()->Receive(&len));

    // What the unit sends from now on gets through, and nothing older.
    QVERIFY(pty.write(WireFrames::ack()));
    CLLProtocolPacket packet;
    // This link reads one packet without acknowledging it, so the ACK written after binding must
    // arrive whole within 5000 ms.
    CLLProtocol link(fan.wire(), nullptr, 5000);
    QCOMPARE(link.RecSinglePacketNoAck(packet, 5000), CLLProtocol::RC_OK);
    QVERIFY(packet.IsAck());
}

void tst_FanBase::reopeningTheOpenNameDoesNothing()
{
    CPtyPair pty;
    CTestFan fan;
    QVERIFY(fan.openPort(pty.slavePath()));
    CLLProtocolWire* const wire = fan.wire();
    QSignalSpy spy(&fan, &CFanBase::signalUserInfo);
    // Opening the name already bound returns true, emits no message and keeps the same wire, so a
    // pointer taken earlier stays valid.
    QVERIFY(fan.openPort(pty.slavePath()));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(fan.wire(), wire);
}

void tst_FanBase::openFailures_data()
{
    QTest::addColumn<QString>("portName");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QStringList>("texts");

    // An empty name fails before any port is tried, so the checking message is absent and only the
    // connect hint appears.
    QTest::newRow("empty name") << QString() << false
                                << QStringList { "Please connect your application via the USB cable." };
    QTest::newRow("port cannot be opened")
        << "/dev/zyvent-no-such-port" << false
        << QStringList { "Checking for new devices...",
                         "Unable to open COM port for Zyvent100.\nPlease switch your Zyvent100 off and then on again." };
    // The same missing path with CTestFan70 shows that the family name is put into both places of
    // the failure text.
    QTest::newRow("port cannot be opened, other family")
        << "/dev/zyvent-no-such-port" << true
        << QStringList { "Checking for new devices...",
                         "Unable to open COM port for Zyvent plus.\nPlease switch your Zyvent plus off and then on again." };
}

void tst_FanBase::openFailures()
{
    QFETCH(QString, portName);
    QFETCH(bool, plus);
    QFETCH(QStringList, texts);

    std::unique_ptr<CTestFan> fan(plus ? new CTestFan70 : new CTestFan);
    QSignalSpy spy(fan.get(), &CFanBase::signalUserInfo);
    QVERIFY(!fan->openPort(portName));
    QCOMPARE(Texts(spy), texts);
    QVERIFY(!fan->isPortBound());
    QVERIFY(!fan->wire());
    QCOMPARE(fan->portName(), QString());
}

void tst_FanBase::emptyNameClosesTheOpenPort()
{
    CPtyPair pty;
    CTestFan fan;
    QVERIFY(fan.openPort(pty.slavePath()));
    // An empty name fails and also releases the port that was open, leaving the object as if it
    // had never been opened.
    QVERIFY(!fan.openPort(QString()));
    QVERIFY(!fan.isPortBound());
    QVERIFY(!fan.wire());
    QCOMPARE(fan.portName(), QString());
}

void tst_FanBase::switchingPorts()
{
    CPtyPair first;
    CPtyPair second;
    CTestFan fan;
    QVERIFY(fan.openPort(first.slavePath()));
    // A second name while bound switches the port. The byte sent afterwards has to come out of the
    // second pair, which shows where the wire now writes.
    QVERIFY(fan.openPort(second.slavePath()));
    QCOMPARE(fan.portName(), second.slavePath());
    QVERIFY(fan.wire()->Send("x", 1));
    // Flush pushes the byte out before the other side waits for it.
    fan.wire()->Flush();
    QCOMPARE(second.read(1, kWaitMs), QByteArray("x"));

    // A failed switch leaves no port bound.
    QVERIFY(!fan.openPort("/dev/zyvent-no-such-port"));
    QVERIFY(!fan.isPortBound());
}

// The monitoring program creates the device object of the other family on
// the same binding, then deletes the old one: the port stays open. The last
// device object to go closes it.
void tst_FanBase::sharedBindingOutlivesReplacedDeviceObject()
{
    // Both device objects are built on this one scripted binding, which counts how often it is
    // opened and closed.
    auto binding = std::make_shared<CScriptedBinding>();
    auto first = std::make_unique<CTestFan>(binding);
    QVERIFY(first->openPort("ttyACM0"));

    auto replacement = std::make_unique<CTestFan70>(binding);
    // The replacement sees the port as bound and named without opening it, because that state
    // lives in the shared binding.
    QVERIFY(replacement->isPortBound());
    QCOMPARE(replacement->portName(), QString("ttyACM0"));
    first.reset();
    QVERIFY(replacement->isPortBound());
    QCOMPARE(replacement->wire(), static_cast<CLLProtocolWire*>(&binding->scriptedWire()));
    QCOMPARE(binding->openCount(), 1);

    replacement.reset();
    // Deleting the last device object closes the binding exactly once.
    QVERIFY(!binding->isOpen());
    QCOMPARE(binding->closeCount(), 1);
}

void tst_FanBase::ownBindingsAreSeparate()
{
    CPtyPair pty;
    // Objects built without a binding argument each get their own, so opening one leaves the other
    // unbound.
    CTestFan bound;
    CTestFan other;
    QVERIFY(bound.openPort(pty.slavePath()));
    QVERIFY(!other.isPortBound());
    QCOMPARE(other.portName(), QString());
}

void tst_FanBase::userInfoSlotReEmits()
{
    CTestFan fan(std::make_shared<CScriptedBinding>());
    QSignalSpy spy(&fan, &CFanBase::signalUserInfo);
    // Calling the slot directly passes its text unchanged to signalUserInfo.
    fan.userInfo("hello");
    QCOMPARE(Texts(spy), QStringList { "hello" });
}

QTEST_GUILESS_MAIN(tst_FanBase)
#include "tst_FanBase.moc"
