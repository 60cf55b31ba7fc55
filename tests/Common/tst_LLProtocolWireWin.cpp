/*
 * Tests CLLProtocolWireWin over a QSerialPort opened on the slave end of a CPtyPair, with the
 * pair's master side reading and writing as the unit would. init builds the pty, the port and the
 * transport in that order, and cleanup deletes them in reverse, so each test starts with an empty
 * transport. unitSends feeds bytes in from the unit side and pumps the port until the transport
 * reports them readable, so the Receive calls that follow do not depend on timing. The cases cover
 * PutBack's kept-back bytes, queued Sends written out by Flush, WaitForData, Receive, Sleep or
 * destruction, a refused null Send, an empty Receive, and Clear.
 */
#include "LLProtocolWireWin.h"

#include "PtyPair.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QtTest>

// The serial transport on a real pseudo-terminal: the master side plays the unit.

namespace {

// Shared by unitSends and every CPtyPair::read, so a failing test stops after five seconds instead
// of hanging.
const int kWaitMs = 5000; // generous: only reached when something is broken

// Turns a pointer and length from Receive into a QByteArray that QCOMPARE can print on a mismatch.
QByteArray Bytes(const UINT8* p, UINT16 len)
{
    return QByteArray(reinterpret_cast<const char*>(p), len);
}

} // namespace

class tst_LLProtocolWireWin : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void putBack_data();
    void putBack();
    void sendReachesTheUnit_data();
    void sendReachesTheUnit();
    void sendNullWritesNothing();
    void receiveWithNothingWaiting();
    void clearForgetsKeptBackBytes();

private:
    // Unit sends bytes; returns once the transport can read all of them.
    bool unitSends(const QByteArray& bytes);

    CPtyPair* m_pPty = nullptr;
    QSerialPort* m_pPort = nullptr;
    // Created in init and deleted in cleanup; a test that deletes m_pWire early sets it to
    // nullptr, and deleting nullptr in cleanup does nothing.
    CLLProtocolWireWin* m_pWire = nullptr;
};

void tst_LLProtocolWireWin::init()
{
    m_pPty = new CPtyPair;
    QVERIFY(m_pPty->isValid());
    m_pPort = new QSerialPort(m_pPty->slavePath());
    QVERIFY2(m_pPort->open(QIODevice::ReadWrite), qPrintable(m_pPort->errorString()));
    m_pWire = new CLLProtocolWireWin(m_pPort);
}

void tst_LLProtocolWireWin::cleanup()
{
    // Reverse of init: the transport goes first because it was built on the port, then the port,
    // then the pty whose slave it opened.
    delete m_pWire;
    delete m_pPort;
    delete m_pPty;
}

bool tst_LLProtocolWireWin::unitSends(const QByteArray& bytes)
{
    // Counting from what is already buffered keeps earlier unread bytes from ending the wait too
    // soon.
    const qint64 before = m_pWire->BytesAvailable();
    if (!m_pPty->write(bytes))
        return false;
    QDeadlineTimer deadline(kWaitMs);
    while (m_pWire->BytesAvailable() < before + bytes.size()) {
        if (deadline.hasExpired())
            return false;
        // Short waits let the port pull data from the pty into its buffer; the loop rechecks the
        // count and the deadline after each one.
        m_pPort->waitForReadyRead(10);
    }
    return true;
}

void tst_LLProtocolWireWin::putBack_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<QByteArray>("nextRead");

    // After a 10-byte read of 0123456789, PutBack(10, 3) makes the next Receive yield the last
    // three bytes, 789, and only the one after it the new bytes; in the other rows nothing is
    // kept, so later comes straight away.
    QTest::newRow("10, 3: the last 3 again") << 10 << 3 << QByteArray("789");
    QTest::newRow("10, 0: nothing kept") << 10 << 0 << QByteArray("later");
    QTest::newRow("300, 3: more than the buffer, ignored") << 300 << 3 << QByteArray("later");
    QTest::newRow("2, 3: more kept than read, ignored") << 2 << 3 << QByteArray("later");
}

void tst_LLProtocolWireWin::putBack()
{
    QFETCH(int, total);
    QFETCH(int, remaining);
    QFETCH(QByteArray, nextRead);

    QVERIFY(unitSends("0123456789"));
    UINT16 len = 0;
    const UINT8* got = m_pWire->Receive(&len);
    QCOMPARE(Bytes(got, len), QByteArray("0123456789"));

    // The new bytes are already waiting before PutBack, so the test shows that kept-back bytes
    // come out ahead of them.
    QVERIFY(unitSends("later"));
    m_pWire->PutBack(UINT16(total), UINT16(remaining));
    got = m_pWire->Receive(&len);
    QCOMPARE(Bytes(got, len), nextRead);
    // Only when something was kept back is a second Receive needed to reach later.
    if (nextRead != "later") {
        got = m_pWire->Receive(&len);
        QCOMPARE(Bytes(got, len), QByteArray("later"));
    }
}

// The parts of a packet are queued and pushed out together as soon as the link
// turns to reading, waiting or sleeping, or the transport goes away (a packet
// sent without acknowledgement right before the port is closed).
void tst_LLProtocolWireWin::sendReachesTheUnit_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("flush") << "flush";
    QTest::newRow("wait for data") << "wait";
    QTest::newRow("receive") << "receive";
    QTest::newRow("sleep") << "sleep";
    QTest::newRow("transport gone") << "delete";
}

void tst_LLProtocolWireWin::sendReachesTheUnit()
{
    QFETCH(QString, then);
    // Two separate Sends whose six bytes the pty must see in order once any one of the branches
    // below has run.
    QVERIFY(m_pWire->Send("kdrw", 4));
    QVERIFY(m_pWire->Send("\x01\x20", 2));
    UINT16 len = 0;
    if (then == "flush") {
        m_pWire->Flush();
    } else if (then == "wait") {
        m_pWire->WaitForData(0);
    } else if (then == "receive") {
        // Nothing waits on the unit side, so this Receive matters here only for pushing out the
        // queued bytes.
        m_pWire->Receive(&len);
    } else if (then == "sleep") {
        m_pWire->Sleep(0);
    } else {
        // Destroying the transport must write out what is queued; m_pWire is cleared so cleanup
        // does not delete it a second time.
        delete m_pWire;
        m_pWire = nullptr;
    }
    QCOMPARE(m_pPty->read(6, kWaitMs), QByteArray("kdrw\x01\x20"));
}

void tst_LLProtocolWireWin::sendNullWritesNothing()
{
    // A null buffer is refused with false and must leave nothing queued, as the next read shows.
    QVERIFY(!m_pWire->Send(nullptr, 4));
    QVERIFY(m_pWire->Send("z", 1));
    m_pWire->WaitForData(0);
    // Whatever arrives first is the byte written after the refused call.
    QCOMPARE(m_pPty->read(1, kWaitMs), QByteArray("z"));
}

void tst_LLProtocolWireWin::receiveWithNothingWaiting()
{
    // Starts non-zero so the test shows that Receive sets the length to 0 when it returns null.
    UINT16 len = 77;
    QVERIFY(!m_pWire->Receive(&len));
    QCOMPARE(int(len), 0);
}

void tst_LLProtocolWireWin::clearForgetsKeptBackBytes()
{
    QVERIFY(unitSends("abc"));
    UINT16 len = 0;
    m_pWire->Receive(&len);
    // Keeps back the last two bytes, bc, so only Clear stands between them and the next Receive.
    m_pWire->PutBack(3, 2);
    m_pWire->Clear();
    QVERIFY(!m_pWire->Receive(&len));
}

QTEST_GUILESS_MAIN(tst_LLProtocolWireWin)
#include "tst_LLProtocolWireWin.moc"
