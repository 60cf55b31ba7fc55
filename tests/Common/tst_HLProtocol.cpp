/*
 * Table-driven Qt test of ProcessDebugMsg on packets built with the WireFrames helpers. Each row's
 * bytes are parsed into a CLLProtocolPacket and passed with or without a QTextEdit. The test then
 * checks the return value, the text added after "before: ", the lines CDebugCapture collects, and
 * the read state. That state must be RS_READING_NOT_STARTED when the packet is consumed and
 * unchanged when it is not.
 */
#include "HLProtocol.h"

#include "DebugCapture.h"
#include "LLProtocolPacket.h"
#include "WireFrames.h"

#include <QTextEdit>
#include <QtTest>

using namespace WireFrames;

class tst_HLProtocol : public QObject
{
    Q_OBJECT
private slots:
    void processDebugMsg_data();
    void processDebugMsg();
};

void tst_HLProtocol::processDebugMsg_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<bool>("withDisplay");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<QString>("shown"); // appended to "before: "
    QTest::addColumn<QString>("line");

    // The explicit length keeps the embedded zero byte inside the array; only the bytes before it
    // may be shown.
    QTest::newRow("text, UTF-8, ends at the zero byte")
        << frame(2, 0, QByteArray("\x02gr\xC3\xBC\xC3\x9F\0junk", 11)) << true << true
        << QString::fromUtf8("gr\xC3\xBC\xC3\x9F") << QString::fromUtf8("Debug message received: \"gr\xC3\xBC\xC3\x9F\"");
    // The literal is split so that \x02 is not read together with the hex digits "abc" as one
    // escape; the same holds further down.
    QTest::newRow("text without zero byte ends with the data")
        << frame(2, 0, QByteArray("\x02"
                                  "abc"))
        << true << true << "abc"
        << "Debug message received: \"abc\"";
    // Shown as plain text: the unit's bytes never become markup (a tag or an
    // entity would otherwise be rendered, an image tag would load a file).
    QTest::newRow("markup is shown as it stands")
        << debugText("<b>Filter</b> &lt;5% <img src=/x.png>") << true << true << "<b>Filter</b> &lt;5% <img src=/x.png>"
        << "Debug message received: \"<b>Filter</b> &lt;5% <img src=/x.png>\"";
    QTest::newRow("negative number") << debugNumber(-2) << true << true << "-2"
                                     << "Debug message received: \"-2\"";
    // The bytes of 0x01020304 must be read low byte first and printed in decimal as 16909060.
    QTest::newRow("number, little-endian") << debugNumber(0x01020304) << true << true << "16909060"
                                           << "Debug message received: \"16909060\"";
    // Only two bytes follow the leading 0x01, too few for this number. The packet is still
    // consumed and logged, but nothing is shown.
    QTest::newRow("number too short: nothing shown") << frame(2, 0, QByteArray("\x01\x05\x00", 3)) << true << true
                                                     << ""
                                                     << "Debug message received: \"\"";
    // A leading byte of 7 is consumed and logged with empty quotes, without touching the display.
    QTest::newRow("other type-2 message") << frame(2, 0, QByteArray("\x07zz")) << true << true << ""
                                          << "Debug message received: \"\"";
    QTest::newRow("no display") << debugText("abc") << false << true << ""
                                << "Debug message received: \"\"";
    // Type 1 in place of 2 makes the call return false, log nothing and keep the read state.
    QTest::newRow("command answer is not a debug message") << frame(1, 0, QByteArray("\x02"
                                                                                     "abc"))
                                                           << true << false
                                                           << ""
                                                           << "";
    // A CRC of 0 in place of the computed one must likewise give false with no output.
    QTest::newRow("corrupt debug message is left alone") << frameWithCrc(2, 0, QByteArray("\x02"
                                                                                          "a"),
                                                                         0)
                                                         << true
                                                         << false << ""
                                                         << "";
}

void tst_HLProtocol::processDebugMsg()
{
    QFETCH(QByteArray, wire);
    QFETCH(bool, withDisplay);
    QFETCH(bool, consumed);
    QFETCH(QString, shown);
    QFETCH(QString, line);

    CLLProtocolPacket packet;
    // Every frame here is far below 65536 bytes, so the UINT16 length is exact.
    UINT16 len = UINT16(wire.size());
    packet.PacketFromBuffer(wire.constData(), len);
    // Recorded so the rows that are not consumed can show the read state was left alone.
    const int stateBefore = packet.GetReadState();

    QTextEdit display;
    // Text already in the display shows that the call appends rather than replaces.
    display.setPlainText("before: ");
    // Created before the call so it holds what ProcessDebugMsg logs; rows with an empty line
    // expect no line at all.
    CDebugCapture log;
    QCOMPARE(ProcessDebugMsg(packet, withDisplay ? &display : nullptr), consumed);
    QCOMPARE(display.toPlainText(), "before: " + shown);
    QCOMPARE(log.lines(), line.isEmpty() ? QStringList() : QStringList { line });
    QCOMPARE(int(packet.GetReadState()), consumed ? int(CLLProtocolPacket::RS_READING_NOT_STARTED) : stateBefore);
}

QTEST_MAIN(tst_HLProtocol)
#include "tst_HLProtocol.moc"
