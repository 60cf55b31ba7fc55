/*
 * Checks what each button of the debug panel does on a simulated unit of either family, in its
 * application or its boot loader. openPanel starts a CUpdateRig for the chosen family and running
 * system and opens the dialog in debug mode. clickAndRead clicks a button by object name and
 * returns only the text it appended to the dialog's text area. Tests compare that text with the
 * panel's fixed wording and with the simulator's own values, and count received commands by their
 * first byte. Confirmations go through the rig's recording messenger, whose preset answer decides
 * them.
 */
#include "DebugDravik70.h"
#include "DebugWidget.h"
#include "DebugZyvent100.h"
#include "LittleEndian.h"
#include "UpdateRig.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

// The debug panel's buttons on a simulated unit of either family, in its
// application and in its boot loader: what each appends to the dialog's text
// area (the texts copied from the panel's description, the numbers from the
// simulator's truth), what it sends, and that failures show as text.

namespace {

struct SPanelRig
{
    std::unique_ptr<CUpdateRig> rig;
    CDebugWidget* panel = nullptr;
    QTextEdit* text = nullptr;
};

// A dialog in debug mode on a unit; the panel of its family is made at once.
bool openPanel(SPanelRig& r, bool bFamily70, int nSystem)
{
    // The unit starts in the requested system, with version 2.10 on both sides and serial 60000.
    r.rig = std::make_unique<CUpdateRig>(CUpdateRig::unit(bFamily70, nSystem, "2.10", "2.10", 60000));
    if (!r.rig->start())
        return false;
    SUpdateOptions options;
    options.debug = true;
    CMainDialogNew* dialog = r.rig->openDialog(options);
    r.panel = qobject_cast<CDebugWidget*>(dialog->testPanel());
    r.text = dialog->findChild<QTextEdit*>("textEdit");
    // Fails unless the controller reports the requested system, so boot loader rows really run in
    // the boot loader.
    return r.panel && r.text && r.rig->controller()->runningSystem() == nSystem;
}

QPushButton* button(QWidget* panel, const QString& name)
{
    return panel->findChild<QPushButton*>(name);
}

// What clicking the button appends to the text area.
QString clickAndRead(SPanelRig& r, const QString& name)
{
    // A missing button becomes a marker string naming it, so the later comparison fails and shows
    // which button was missing.
    QPushButton* pButton = button(r.panel, name);
    if (!pButton)
        return QStringLiteral("<no button %1>").arg(name);
    const QString before = r.text->toPlainText();
    pButton->click();
    const QString after = r.text->toPlainText();
    // Returns only the appended part. If the click rewrote earlier text, a marker is returned so
    // that every comparison fails.
    return after.startsWith(before) ? after.mid(before.size()) : QStringLiteral("<text area rewritten>");
}

} // namespace

class tst_DebugWidget : public QObject
{
    Q_OBJECT
private slots:
    void buttonTexts_data();
    void buttonTexts();
    void counters();
    void partitionTable();
    void secLogCounts();
    void reportSecLogSelection_data();
    void reportSecLogSelection();
    void eraseSecLogAsks_data();
    void eraseSecLogAsks();
    void identReplacesThePanel();
    void uploadStep();
};

void tst_DebugWidget::buttonTexts_data()
{
    QTest::addColumn<bool>("family70");
    // System 1 is the boot loader and 3 the application.
    QTest::addColumn<int>("system"); // 1 boot loader, 3 application
    QTest::addColumn<QString>("button");
    // An empty value means only whitespace may be appended.
    QTest::addColumn<QString>("appended"); // empty: nothing but blank lines
    // The command number is checked to have been received at least once; 0 means no command at
    // all.
    QTest::addColumn<int>("command");      // sent to the unit; 0: nothing sent

    QTest::newRow("100 time") << false << 3 << "ButtonRepTime"
                              << "\nMillisecond: \t" << 14;
    QTest::newRow("70 time") << true << 3 << "ButtonRepTime"
                             << "Day:         \t" << 14;
    // In the boot loader the time button still sends command 14 but appends only blank lines.
    QTest::newRow("100 time, boot loader: nothing") << false << 1 << "ButtonRepTime"
                                                    << "" << 14;
    // While the application runs, reading the partition table reports failure even though command
    // 11 is sent.
    QTest::newRow("100 part table, application: failed") << false << 3 << "ButtonGetPT"
                                                         << "Get Partition Table failed!\n"
                                                         << 11;
    QTest::newRow("70 sec log count, boot loader: failed") << true << 1 << "ButtonGetSecLogCnt"
                                                           << "Comand failed\n"
                                                           << 24;
    QTest::newRow("70 check, boot loader: failed") << true << 1 << "ButtonCheckSecLog"
                                                   << "Comand failed\n"
                                                   << 23;
    QTest::newRow("100 check") << false << 3 << "ButtonCheckSecLog"
                               << "The secondary log is OK!\n"
                               << 23;
    QTest::newRow("100 prim log") << false << 3 << "ButtonRepPrimLog"
                                  << "\nPrimary Log:\nLog,   TExt  , TSup  ," << 15;
    QTest::newRow("70 prim log") << true << 3 << "ButtonRepPrimLog"
                                 << "\nPrimary Log:\nLog,  TExt,    TOut,HExt," << 15;
    QTest::newRow("100 prim log, boot loader: failed") << false << 1 << "ButtonRepPrimLog"
                                                       << "Didn't get any logs..." << 15;
    QTest::newRow("70 prim log, boot loader: failed") << true << 1 << "ButtonRepPrimLog"
                                                      << " Didn't get any logs" << 15;
    QTest::newRow("100 sec log, boot loader: failed") << false << 1 << "ButtonRepSecLog"
                                                      << "\nSecondary Log:getSecLogCnt failed!\n"
                                                      << 24;
    QTest::newRow("100 sec log") << false << 3 << "ButtonRepSecLog"
                                 << "15 min\n Log,   TExt, TSup," << 20;
    QTest::newRow("70 sec log") << true << 3 << "ButtonRepSecLog"
                                << "15 min\n Log,  TExt,TSup,HExt," << 20;
    QTest::newRow("100 WiFi") << false << 3 << "ButtonWifiDataDebug"
                              << "\nBeta R78: \t0\nBeta CC3200:      \t0\n"
                              << 26;
    // The 70 family has no Wi-Fi button action here: no text and no command.
    QTest::newRow("70 WiFi: no module") << true << 3 << "ButtonWifiDataDebug"
                                        << "" << 0;
    QTest::newRow("100 averaging: no output") << false << 3 << "ButtonCalcAveSenVal"
                                              << "" << 22;
    QTest::newRow("100 swap: no output") << false << 1 << "ButtonSwap"
                                         << "" << 6;
    // These two buttons neither send a command nor print anything.
    QTest::newRow("dump memory does nothing") << false << 3 << "ButtonDumpMem"
                                              << "" << 0;
    QTest::newRow("erase log data does nothing") << true << 3 << "ButtonClearLog"
                                                 << "" << 0;
}

void tst_DebugWidget::buttonTexts()
{
    QFETCH(bool, family70);
    QFETCH(int, system);
    QFETCH(QString, button);
    QFETCH(QString, appended);
    QFETCH(int, command);
    SPanelRig r;
    QVERIFY(openPanel(r, family70, system));
    r.rig->sim().clearReceivedCommands();

    const QString text = clickAndRead(r, button);
    // Whitespace alone counts as nothing appended.
    if (appended.isEmpty())
        QVERIFY2(text.trimmed().isEmpty(), qPrintable(text));
    else
        QVERIFY2(text.contains(appended), qPrintable(text.left(400)));
    // With a command number, only that command is checked. With 0, the simulator must have
    // received nothing.
    if (command)
        QVERIFY(r.rig->sim().receivedCount(quint8(command)) > 0);
    else
        QCOMPARE(r.rig->sim().receivedCommands().size(), 0);
}

void tst_DebugWidget::counters()
{
    SPanelRig r;
    QVERIFY(openPanel(r, false, 3));
    const QString text = clickAndRead(r, "ButtonRepCnt");
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    // Counters 0 through 73, one line each, each starting with the simulator's own value.
    QCOMPARE(lines.size(), 74);
    const QVector<quint32> truth = r.rig->sim().counters();
    QVERIFY(lines.first().startsWith(QStringLiteral("Counter   0: %1, ").arg(truth.at(0))));
    QVERIFY(lines.last().startsWith(QStringLiteral("Counter  73: %1, ").arg(truth.at(73))));
}

void tst_DebugWidget::partitionTable()
{
    SPanelRig r;
    // The unit starts in its boot loader, where the table is read successfully.
    QVERIFY(openPanel(r, false, 1));
    const QString text = clickAndRead(r, "ButtonGetPT");
    QVERIFY(text.contains("Partition Table:\nType, MainVer, SubVer,  Start , Size , CRC16OK, CRC16KO, "
                          "CRC16_MIROK, CRC16_MIRKO\n"));
    const QVector<CPartitionTable::SPartition> truth = r.rig->sim().partitionTable();
    QCOMPARE(truth.size(), 20);
    const CPartitionTable::SPartition& e = truth.first();
    // The expected first row is built like the panel's: each CRC flag as its masked bit value (4
    // rather than 1 for bit 2), padded to the header's column widths.
    const QString first = QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8, %9 \n")
                              .arg(e.m_PartType, 4)
                              .arg(e.m_MainVer, 7)
                              .arg(e.m_SubVer, 6)
                              .arg(e.m_Start, 7)
                              .arg(e.m_Size, 5)
                              .arg(e.m_CrcFlags & 1, 7)
                              .arg(e.m_CrcFlags & 2, 7)
                              .arg(e.m_CrcFlags & 4, 11)
                              .arg(e.m_CrcFlags & 8, 11);
    QVERIFY2(text.contains("CRC16_MIRKO\n" + first), qPrintable(text.left(300)));
    // 22 newlines: the title, the column header and one for each of the 20 partitions.
    QCOMPARE(text.count('\n'), 22);
}

void tst_DebugWidget::secLogCounts()
{
    SPanelRig r;
    QVERIFY(openPanel(r, true, 3));
    // Ring 2, the 30 day log, gets 40 slots, 7 entries and oldest index 33. Ring 0 keeps the
    // simulator's defaults, which are read back below.
    r.rig->sim().configureRing(2, 40, 7, 33);
    const QString text = clickAndRead(r, "ButtonGetSecLogCnt");
    int cap = 0, count = 0, oldest = 0;
    r.rig->sim().ringInfo(0, &cap, &count, &oldest);
    QVERIFY(text.contains(QStringLiteral("15 Min : Log size: %1, Number of logs used : %2, index of oldest log: %3\n")
                              .arg(cap)
                              .arg(count)
                              .arg(oldest)));
    QVERIFY(text.contains("30 Days: Log size: 40, Number of logs used : 7, index of oldest log: 33\n"));
}

void tst_DebugWidget::reportSecLogSelection_data()
{
    // Radio 2 has no row.
    QTest::addColumn<int>("radio"); // 0 "Report All" ... 4 "100 Oldest"
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    // Ring "1 day": 400 slots, 5 entries from slot 396, so the end index is 1.
    QTest::newRow("Report All") << 0 << 396 << 5;
    // The youngest ten start at the oldest index 396, even though only 5 entries are used.
    QTest::newRow("10 Youngest: from the oldest index") << 1 << 396 << 10;
    // Start = end index + 1 − count, wrapped by 400: 1 + 1 − 10 + 400 = 392, and for 100 entries 1
    // + 1 − 100 + 400 = 302.
    QTest::newRow("10 Oldest: up to the end index, wrapped") << 3 << 392 << 10;
    QTest::newRow("100 Oldest") << 4 << 302 << 100;
}

void tst_DebugWidget::reportSecLogSelection()
{
    QFETCH(int, radio);
    QFETCH(int, start);
    QFETCH(int, count);
    SPanelRig r;
    QVERIFY(openPanel(r, false, 3));
    // Ring 1 is the one day log, selected by combo index 1 below.
    r.rig->sim().configureRing(1, 400, 5, 396);
    r.panel->findChild<QComboBox*>("comboSpan")->setCurrentIndex(1);
    r.panel->findChild<QRadioButton*>(QStringLiteral("radioReport%1").arg(radio))->setChecked(true);
    r.rig->sim().clearReceivedCommands();

    const QString text = clickAndRead(r, "ButtonRepSecLog");
    QVERIFY2(text.contains("\nSecondary Log:1 day\n"), qPrintable(text.left(200)));
    QByteArray request;
    // The request is the last command 20 received.
    for (const SSimReceivedCommand& c : r.rig->sim().receivedCommands()) {
        if (quint8(c.record.at(0)) == 20)
            request = c.record;
    }
    // The request is 166 bytes: the ring index in byte 1, the start at offset 2 and the count at
    // offset 4, both little-endian.
    QCOMPARE(request.size(), 166);
    const auto* b = reinterpret_cast<const uint8_t*>(request.constData());
    QCOMPARE(int(b[1]), 1);
    QCOMPARE(int(LE::get16(b + 2)), start);
    QCOMPARE(int(LE::get16(b + 4)), count);
    // One line per entry, counting down to position 0.
    QVERIFY(text.contains(QStringLiteral("%1,: ").arg(count - 1, 3)));
    QVERIFY(text.contains(QStringLiteral("  0,: ")));
}

void tst_DebugWidget::eraseSecLogAsks_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("OK erases") << true;
    QTest::newRow("Cancel keeps the log") << false;
}

void tst_DebugWidget::eraseSecLogAsks()
{
    QFETCH(bool, answer);
    SPanelRig r;
    QVERIFY(openPanel(r, false, 3));
    r.rig->messenger().boxes.clear();
    // The recording messenger returns this value as the user's reply to the confirmation.
    r.rig->messenger().answer = answer;
    r.panel->findChild<QComboBox*>("comboSpan")->setCurrentIndex(1);
    r.rig->sim().clearReceivedCommands();

    // Erasing prints nothing; it only asks.
    QCOMPARE(clickAndRead(r, "ButtonEraseSecLog").trimmed(), QString());
    QCOMPARE(r.rig->messenger().boxes.size(), 1);
    const CRecordingUpdateMessenger::SBox box = r.rig->messenger().boxes.first();
    QCOMPARE(box.title, QString("Confirm Erasing Log"));
    QCOMPARE(box.text, QString("The secondary log \"1 day\" will be deleted"));
    int count = -1;
    r.rig->sim().ringInfo(1, nullptr, &count, nullptr);
    if (answer) {
        QCOMPARE(r.rig->sim().receivedCount(21), 1);
        // Command 21 carries ring index 1, the chosen span.
        QCOMPARE(int(r.rig->sim().receivedCommands().first().record.at(1)), 1);
        QCOMPARE(count, 0);
    } else {
        QCOMPARE(r.rig->sim().receivedCount(21), 0);
        QVERIFY(count > 0);
    }
}

void tst_DebugWidget::identReplacesThePanel()
{
    SPanelRig r;
    QVERIFY(openPanel(r, false, 3));
    // The QPointer turns null once the old panel is deleted.
    QPointer<CDebugWidget> old(r.panel);
    r.rig->sim().clearReceivedCommands();
    button(r.panel, "ButtonIdent")->click();
    // Ident sends command 1 once, and a new panel for the running family takes the old one's
    // place.
    QCOMPARE(r.rig->sim().receivedCount(1), 1);
    // The old panel outlives its click and goes with the next turn of the event loop.
    QVERIFY(old);
    QVERIFY(!old->isEnabled());
    QCOMPARE(r.rig->dialog()->testPanel()->metaObject()->className(), "CDebugZyvent100");
    QVERIFY(r.rig->dialog()->testPanel() != old);
    // Delivering the deferred delete events finally removes the old panel.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
    QCOMPARE(r.rig->controller()->state(), int(CUpdateRules::ST_ApplicationRuns));
}

void tst_DebugWidget::uploadStep()
{
    SPanelRig r;
    // The unit starts in its boot loader.
    QVERIFY(openPanel(r, false, 1));
    // The click runs the whole application upload before it returns.
    button(r.panel, "ButtonAppl")->click();
    QCOMPARE(r.rig->controller()->state(), int(CUpdateRules::ST_Completed));
    QVERIFY(!r.rig->sim().storedBlocks(CPartitionTable::PT_APPLICATION).isEmpty());
    // No step of the upload broke the simulator's boot loader rules.
    QVERIFY(r.rig->sim().bootViolations().isEmpty());
    // The panel was disabled while the image was written, and is usable again.
    QVERIFY(r.rig->dialog()->testPanel()->isEnabled());
}

QTEST_MAIN(tst_DebugWidget)
#include "tst_DebugWidget.moc"
