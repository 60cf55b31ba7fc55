#include "MainDialogNew.h"
#include "UpdateRig.h"

#include "Firmware/FlashImageList.h"
#include "LittleEndian.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <ctime>

// The update sequence of the real dialog against the simulator's boot
// loaders: every due image arrives bit for bit in its fixed order, boot
// loaders swap, a missing serial number is written, the unit's restart is
// waited for; a fault at any step ends in its failure text and never in a
// success; auto-program starts once and ends the program only after success.

namespace {

const QString kCompleted = QStringLiteral("Your Zyvent device was successfully updated! \nPlease disconnect the USB "
                                          "cable and switch the device off.  \nWait until all LEDs are off, only then "
                                          "switch on again.");
const QString kReady = QStringLiteral("Your Zyvent device is ready to receive updates! \nClick 'Update Firmware' to continue.");
const QString kFailed = QStringLiteral("The update process failed. Please switch off your Zyvent100.\n"
                                       "Then switch it on again and retry the update.");
const QString kNoSerial = QStringLiteral("Unable to set Serial number");
const QString kBadFlash = QStringLiteral("After the update the Zyvent100 reports partition 3 as damaged (bad CRC).\n"
                                         "Please switch off your Zyvent100.\nThen switch it on again and retry the update.");
const QString kRebootTitle = QStringLiteral("Please reboot your Zyvent device");
const QString kSwapUnknown = QStringLiteral(
    "The Zyvent100 did not confirm the swap of its boot loaders: which one it starts next is not known.\n"
    "Please disconnect the USB cable and switch off your Zyvent100.\n"
    "Wait until all LEDs are off, then switch it on again and reconnect the cable.\n"
    "The update can be retried once the Zyvent100 has been found again.");
const QString kSerialTooLow = QStringLiteral("It is not possible to update this device. \nThe serial number is too low.");
constexpr quint8 kIntact = CPartitionTable::CF_CRC16OK | CPartitionTable::CF_CRC16_MIROK;
constexpr quint8 kBroken = CPartitionTable::CF_CRC16KO | CPartitionTable::CF_CRC16_MIRKO;

// One image as the PC sent it: the blocks between commands 4 and 5.
struct SSentBlock
{
    quint32 memAdr = 0;
    quint32 plainLen = 0;
    quint16 crc16 = 0;
    QByteArray data;
};
struct SSentImage
{
    int partType = 0;
    QVector<SSentBlock> blocks;
};

const uint8_t* bytes(const QByteArray& a) { return reinterpret_cast<const uint8_t*>(a.constData()); }

// Rebuilds the images from the records the unit received (every one taken once: no faults here).
QList<SSentImage> sentImages(const QList<SSimReceivedCommand>& commands)
{
    QList<SSentImage> images;
    SSentImage image;
    for (const SSimReceivedCommand& c : commands) {
        const QByteArray& r = c.record;
        switch (quint8(r.at(0))) {
        case 4:
            image = SSentImage();
            break;
        case 7: {
            SSentBlock block;
            const quint8 typeByte = LE::get8(bytes(r) + 7);
            block.memAdr = LE::get32(bytes(r) + 1);
            block.plainLen = LE::get16(bytes(r) + 5) | (quint32(typeByte >> 4) << 16);
            block.crc16 = LE::get16(bytes(r) + 14);
            image.partType = typeByte & 0x0F;
            image.blocks << block;
            break;
        }
        case 8:
            if (!image.blocks.isEmpty())
                image.blocks.last().data += r.mid(8, LE::get16(bytes(r) + 2));
            break;
        case 5:
            images << image;
            break;
        default:
            break;
        }
    }
    return images;
}

bool sameBlocks(const QVector<SSentBlock>& sent, const CFlashImage& image)
{
    if (sent.size() != image.blocks().size())
        return false;
    for (int i = 0; i < sent.size(); ++i) {
        const SMemBlock& b = image.blocks().at(i);
        if (sent[i].memAdr != b.memAdr || sent[i].plainLen != b.plainLen || sent[i].crc16 != b.crc16
            || sent[i].data != b.data)
            return false;
    }
    return true;
}

bool sameStored(const QVector<SSimStoredBlock>& stored, const CFlashImage& image)
{
    if (stored.size() != image.blocks().size())
        return false;
    for (int i = 0; i < stored.size(); ++i) {
        const SMemBlock& b = image.blocks().at(i);
        if (!stored[i].ok || stored[i].memAdr != b.memAdr || stored[i].data != b.data)
            return false;
    }
    return true;
}

const CPartitionTable::SPartition& entryOfType(const QVector<CPartitionTable::SPartition>& table, int type)
{
    static const CPartitionTable::SPartition none;
    for (const CPartitionTable::SPartition& p : table)
        if (p.m_PartType == type)
            return p;
    return none;
}

// Command packets one image takes: 4, per block 7, its chunks and 9, then 5.
int commandsOf(int type, CFlashImage::ESystem system)
{
    const CFlashImageList catalogue;
    const CFlashImage* image = catalogue.findImage(type, system);
    int n = 2;
    for (const SMemBlock& b : image->blocks())
        n += 2 + (b.data.size() + 191) / 192;
    return n;
}

SUpdateOptions options(const QString& text)
{
    SUpdateOptions o;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        if (word == "m")
            o.installAndTest = true;
        else if (word == "ap")
            o.autoProgram = true;
        else if (word.startsWith("ec="))
            o.serialNumber = word.mid(3);
    }
    return o;
}

double threadCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

class tst_UpdateSequence : public QObject
{
    Q_OBJECT
private slots:
    void fullUpdate_data();
    void fullUpdate();
    void faultDuringStep_data();
    void faultDuringStep();
    void autoProgram_data();
    void autoProgram();
    void closedDuringRestartWait();
    void restartedIntoApplication();
    void garbledSwapAnswer_data();
    void garbledSwapAnswer();
    void serialNumberCheckedBeforeWriting_data();
    void serialNumberCheckedBeforeWriting();
    void pausesKeepTheWindowAlive();
    void oneProgressForTheWholeUpdate();

private:
    QStringList m_States;
};

void tst_UpdateSequence::fullUpdate_data()
{
    QTest::addColumn<bool>("family70");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("boot");
    QTest::addColumn<QString>("app");
    QTest::addColumn<uint>("serial");
    QTest::addColumn<QString>("typed"); // serial number typed into the dialog
    QTest::addColumn<QString>("opts");
    QTest::addColumn<QList<int>>("images"); // catalogue types in the order sent
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("runningAfter");
    QTest::addColumn<uint>("serialAfter");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("100 family in boot loader 1: application, WiFi, boot loader 2 and swap")
        << false << 1 << "2.10"
        << "2.10" << 60000u << ""
        << "" << QList<int> { 3, 4, 2 } << 4 << kCompleted << 2 << 60000u << QStringList();
    QTest::newRow("100 family in boot loader 2 without a serial number: the typed one is written")
        << false << 2 << "2.10"
        << "2.10" << 0u << "61234"
        << "" << QList<int> { 3, 4, 1 } << 4 << kCompleted << 1 << 61234u << QStringList();
    QTest::newRow("70 family: its own application and boot loader, no WiFi")
        << true << 1 << "2.10"
        << "2.10" << 100u << ""
        << "" << QList<int> { 3, 2 } << 4 << kCompleted << 2 << 100u << QStringList();
    QTest::newRow("application 2.01: bridge, application, restart, WiFi, boot loader")
        << false << 1 << "2.10"
        << "2.01" << 60000u << ""
        << "" << QList<int> { 5, 3, 4, 2 } << 4 << kCompleted << 2 << 60000u
        << QStringList { kRebootTitle };
    QTest::newRow("70 family, first-generation boot loader: only the boot loader, then a restart")
        << true << 2 << "1.50"
        << "2.10" << 100u << ""
        << "" << QList<int> { 1 } << 1 << kReady << 1 << 100u << QStringList { kRebootTitle };
    QTest::newRow("install-and-test: the application is started at the end")
        << false << 1 << "2.25"
        << "2.10" << 60000u << ""
        << "m" << QList<int> { 3, 4 } << 4 << kCompleted << 3 << 60000u << QStringList();
    QTest::newRow("ec number replaces the unit's own")
        << false << 1 << "2.10"
        << "2.10" << 60000u << ""
        << "ec=62000" << QList<int> { 3, 4, 2 } << 4 << kCompleted << 2 << 62000u
        << QStringList { "Serial number already set" };
}

void tst_UpdateSequence::fullUpdate()
{
    QFETCH(bool, family70);
    QFETCH(int, system);
    QFETCH(QString, boot);
    QFETCH(QString, app);
    QFETCH(uint, serial);
    QFETCH(QString, typed);
    QFETCH(QString, opts);
    QFETCH(QList<int>, images);
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(int, runningAfter);
    QFETCH(uint, serialAfter);
    QFETCH(QStringList, boxes);

    CUpdateRig rig(CUpdateRig::unit(family70, system, boot, app, serial));
    QVERIFY(rig.start());
    // The user restarts the unit into its boot loader while the box asks for it.
    rig.messenger().onShow = [&rig](const CRecordingUpdateMessenger::SBox& box) {
        if (box.title == kRebootTitle)
            rig.sim().unplug(300);
    };
    CMainDialogNew* dialog = rig.openDialog(options(opts));
    dialog->show();
    if (!typed.isEmpty())
        QTest::keyClicks(dialog->findChild<QLineEdit*>("lineEditSerial"), typed);
    QSignalSpy states(rig.controller(), &CUpdateController::signalState);
    QSignalSpy finished(rig.controller(), &CUpdateController::signalFinished);
    auto* burn = dialog->findChild<QPushButton*>("ButtonBurn");
    QVERIFY(burn->isEnabled());

    QTest::mouseClick(burn, Qt::LeftButton);

    QCOMPARE(rig.controller()->state(), state);
    QCOMPARE(dialog->findChild<QLabel*>("labelStatus")->text(), status);
    QCOMPARE(rig.messenger().titles(), boxes);
    QCOMPARE(finished.count(), 0);
    // Success shows once, at the very end.
    int nCompleted = 0;
    for (const QList<QVariant>& s : states)
        nCompleted += s.at(0).toInt() == 4 ? 1 : 0;
    QCOMPARE(nCompleted, state == 4 ? 1 : 0);
    if (state == 4)
        QCOMPARE(dialog->findChild<QProgressBar*>("progressBar")->value(), 100);

    const CFlashImage::ESystem sys = family70 ? CFlashImage::SYS_ZYVENT70 : CFlashImage::SYS_ZYVENT100;
    const CFlashImageList catalogue;
    const QList<SSentImage> sent = sentImages(rig.sim().receivedCommands());
    QCOMPARE(sent.size(), images.size());
    QMap<int, const CFlashImage*> lastInto;
    for (int i = 0; i < images.size(); ++i) {
        const CFlashImage* image = catalogue.findImage(images[i], sys);
        QVERIFY(image);
        const int part = images[i] == 5 ? 4 : images[i];
        QCOMPARE(sent[i].partType, part);
        QVERIFY2(sameBlocks(sent[i].blocks, *image), qPrintable(QString("image %1").arg(i)));
        lastInto[part] = image;
    }
    QCOMPARE(rig.sim().bootViolations(), QStringList());
    const QVector<CPartitionTable::SPartition> table = rig.sim().partitionTable();
    for (auto it = lastInto.cbegin(); it != lastInto.cend(); ++it) {
        QVERIFY(sameStored(rig.sim().storedBlocks(it.key()), *it.value()));
        QCOMPARE(int(entryOfType(table, it.key()).m_CrcFlags), int(kIntact));
        QCOMPARE(int(entryOfType(table, it.key()).m_MainVer), int(it.value()->mainVer()));
        QCOMPARE(int(entryOfType(table, it.key()).m_SubVer), int(it.value()->subVer()));
    }
    // What was written was read back once; boot loaders swapped after their upload only.
    QCOMPARE(rig.sim().receivedCount(11), 1);
    QCOMPARE(rig.sim().receivedCount(6), lastInto.contains(1) || lastInto.contains(2) ? 1 : 0);
    QCOMPARE(rig.sim().receivedCount(3), serial == 0 || opts.contains("ec=") ? 1 : 0);
    // Command 17 expects no acknowledgement: the unit may read it a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(rig.sim().receivedCount(17), opts.contains('m') ? 1 : 0, 5000);
    if (opts.contains('m'))
        QTRY_VERIFY_WITH_TIMEOUT(!rig.sim().restarting(), 5000);
    int running = 0;
    quint32 unitSerial = 0;
    rig.sim().withState([&](CSimUnitState& st) {
        running = st.identity().runningSystem;
        unitSerial = st.identity().serialNr;
    });
    QCOMPARE(running, runningAfter);
    QCOMPARE(unitSerial, serialAfter);
}

void tst_UpdateSequence::faultDuringStep_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<uint>("serial");
    QTest::addColumn<QString>("fault"); // drop, unplug, flash
    QTest::addColumn<int>("after");     // command packets before the fault
    QTest::addColumn<int>("count");     // acknowledgements dropped
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("brokenPart");  // 0: none
    QTest::addColumn<int>("imagesEnded"); // commands 5 the unit received

    const CFlashImage::ESystem s = CFlashImage::SYS_ZYVENT100;
    const int app = commandsOf(3, s);
    const int wifi = commandsOf(4, s);
    const int boot2 = commandsOf(2, s);
    // The unit: 100 family, boot loader 1 running, 2.10 everywhere: application, WiFi, boot loader 2 due.
    QTest::newRow("serial number not acknowledged") << "2.10" << 0u << "drop" << 0 << 1 << kNoSerial << 1 << 0 << 0;
    QTest::newRow("application: acknowledgements dropped beyond the retries")
        << "2.10" << 60000u << "drop" << 10 << 3 << kFailed << 1 << 3 << 0;
    QTest::newRow("application: unit unplugged") << "2.10" << 60000u << "unplug" << 10 << 0 << kFailed << 0 << 3 << 0;
    QTest::newRow("WiFi: acknowledgements dropped") << "2.10" << 60000u << "drop" << app + 10 << 3 << kFailed << 1 << 4 << 1;
    QTest::newRow("WiFi: unit unplugged") << "2.10" << 60000u << "unplug" << app + 10 << 0 << kFailed << 0 << 4 << 1;
    QTest::newRow("boot loader: acknowledgements dropped")
        << "2.10" << 60000u << "drop" << app + wifi + 10 << 3 << kFailed << 1 << 2 << 2;
    QTest::newRow("boot loader: unit unplugged") << "2.10" << 60000u << "unplug" << app + wifi + 10 << 0 << kFailed << 0 << 2 << 2;
    // The unit may have carried the swap out: no retry before a restart.
    QTest::newRow("boot loader swap not acknowledged")
        << "2.10" << 60000u << "drop" << app + wifi + boot2 << 3 << kSwapUnknown << 10 << 0 << 3;
    QTest::newRow("WiFi bridge of application 2.01: acknowledgements dropped")
        << "2.01" << 60000u << "drop" << 10 << 3 << kFailed << 1 << 4 << 0;
    QTest::newRow("written, acknowledged, but the check after writing fails")
        << "2.10" << 60000u << "flash" << 0 << 0 << kBadFlash << 1 << 3 << 3;
}

void tst_UpdateSequence::faultDuringStep()
{
    QFETCH(QString, app);
    QFETCH(uint, serial);
    QFETCH(QString, fault);
    QFETCH(int, after);
    QFETCH(int, count);
    QFETCH(QString, status);
    QFETCH(int, state);
    QFETCH(int, brokenPart);
    QFETCH(int, imagesEnded);

    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", app, serial));
    QVERIFY(rig.start());
    CMainDialogNew* dialog = rig.openDialog(SUpdateOptions());
    dialog->show();
    if (serial == 0)
        QTest::keyClicks(dialog->findChild<QLineEdit*>("lineEditSerial"), "61234");
    QSignalSpy states(rig.controller(), &CUpdateController::signalState);
    QSignalSpy finished(rig.controller(), &CUpdateController::signalFinished);
    if (fault == "drop")
        rig.sim().dropAcks(after, count);
    else if (fault == "unplug")
        rig.sim().unplugAfterCommands(after);
    else
        rig.sim().setFaultyFlash(3, true);

    dialog->on_ButtonBurn_clicked();
    // An unplugged unit is found missing by the next device search.
    QVERIFY(rig.waitForState(state));

    QCOMPARE(dialog->findChild<QLabel*>("labelStatus")->text(), status);
    for (const QList<QVariant>& s : states)
        QVERIFY(s.at(0).toInt() != 4);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(rig.sim().receivedCount(5), imagesEnded);
    if (brokenPart != 0)
        QCOMPARE(int(entryOfType(rig.sim().partitionTable(), brokenPart).m_CrcFlags), int(kBroken));
    if (fault == "drop" && after == 0)
        QCOMPARE(rig.sim().receivedCount(4), 0);
    // A failed boot loader upload swaps nothing.
    if (brokenPart == 1 || brokenPart == 2)
        QCOMPARE(rig.sim().receivedCount(6), 0);
    // State 1 offers the retry.
    QCOMPARE(dialog->findChild<QPushButton*>("ButtonBurn")->isEnabled(), state == 1);
}

void tst_UpdateSequence::autoProgram_data()
{
    QTest::addColumn<uint>("serial");
    QTest::addColumn<QString>("opts");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("exitCodes"); // signals to end the program
    QTest::addColumn<uint>("serialAfter");

    QTest::newRow("starts by itself once and ends the program with 100") << 60000u << "ap" << false << 4 << 1 << 60000u;
    QTest::newRow("with ec, a unit without a number: written, updated, ended") << 0u << "ap ec=61234" << false << 4 << 1 << 61234u;
    QTest::newRow("a failed step does not end the program") << 60000u << "ap" << true << 1 << 0 << 60000u;
}

void tst_UpdateSequence::autoProgram()
{
    QFETCH(uint, serial);
    QFETCH(QString, opts);
    QFETCH(bool, fail);
    QFETCH(int, state);
    QFETCH(int, exitCodes);
    QFETCH(uint, serialAfter);

    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.10", serial));
    QVERIFY(rig.start());
    if (fail)
        rig.sim().dropAcks(10, 3);
    CMainDialogNew* dialog = rig.openDialog(options(opts));
    QSignalSpy quit(dialog, &CMainDialogNew::signalQuit);
    QSignalSpy states(rig.controller(), &CUpdateController::signalState);
    // Started from the event loop, not inside the constructor.
    QCOMPARE(rig.controller()->state(), 1);
    QCOMPARE(rig.sim().receivedCount(4), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty() && !rig.controller()->isUpdating(), 30000);
    QCOMPARE(rig.controller()->state(), state);
    QVERIFY(rig.sim().receivedCount(4) > 0);
    QCOMPARE(quit.count(), exitCodes);
    if (exitCodes > 0)
        QCOMPARE(quit.at(0).at(0).toInt(), 100);
    quint32 unitSerial = 0;
    rig.sim().withState([&](CSimUnitState& st) { unitSerial = st.identity().serialNr; });
    QCOMPARE(unitSerial, serialAfter);

    // Identified again: no second automatic start.
    const int nImages = rig.sim().receivedCount(4);
    rig.sim().unplug(300);
    QVERIFY(rig.waitForState(0));
    QVERIFY(rig.waitForState(1));
    QTest::qWait(200);
    QCOMPARE(rig.sim().receivedCount(4), nImages);
    QCOMPARE(quit.count(), exitCodes);
}

// The user closes the window while the sequence waits for the unit's
// restart: the wait ends without using the processor, nothing more is sent,
// and no success is shown.
void tst_UpdateSequence::closedDuringRestartWait()
{
    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.01", 60000));
    QVERIFY(rig.start());
    CMainDialogNew* dialog = rig.openDialog(SUpdateOptions());
    dialog->show();
    double cpuAtBox = 0;
    double cpuAtClose = 0;
    rig.messenger().onShow = [&](const CRecordingUpdateMessenger::SBox& box) {
        if (box.title != kRebootTitle)
            return;
        cpuAtBox = threadCpuSeconds();
        QTimer::singleShot(600, dialog, [&] {
            cpuAtClose = threadCpuSeconds();
            QVERIFY(rig.controller()->isWaitingForRestart());
            QVERIFY(dialog->findChild<QPushButton*>("ButtonClose")->isEnabled() == false);
            dialog->close();
        });
    };
    QSignalSpy states(rig.controller(), &CUpdateController::signalState);
    QSignalSpy finished(rig.controller(), &CUpdateController::signalFinished);

    dialog->on_ButtonBurn_clicked();

    QVERIFY(cpuAtClose > 0);
    // Waiting, the GUI thread sleeps: well under half of the 600 ms.
    QVERIFY2(cpuAtClose - cpuAtBox < 0.3, qPrintable(QString::number(cpuAtClose - cpuAtBox)));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(rig.controller()->state(), 9);
    for (const QList<QVariant>& s : states)
        QVERIFY(s.at(0).toInt() != 4);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(rig.sim().receivedCount(4), 2); // bridge and application, no WiFi after
}

// Restarted without the button held, the unit comes back in its application:
// nothing is sent to it, and the user is told how to restart it.
void tst_UpdateSequence::restartedIntoApplication()
{
    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.01", 60000));
    QVERIFY(rig.start());
    rig.messenger().onShow = [&rig](const CRecordingUpdateMessenger::SBox& box) {
        if (box.title != kRebootTitle)
            return;
        rig.sim().setRunningSystem(3);
        rig.sim().unplug(300);
    };
    CMainDialogNew* dialog = rig.openDialog(SUpdateOptions());
    dialog->on_ButtonBurn_clicked();
    QCOMPARE(rig.controller()->state(), 7);
    QCOMPARE(rig.sim().receivedCount(4), 2);
}

// The unit swaps its boot loaders, but its answer comes back garbled. A
// second upload and swap would make the old boot loader the one it starts
// next: nothing more is sent until the unit has been restarted and found
// again, and then only what its identity says is still due.
void tst_UpdateSequence::garbledSwapAnswer_data()
{
    QTest::addColumn<bool>("autoProgram");
    QTest::newRow("window") << false;
    QTest::newRow("auto-program ends with the advice") << true;
}

void tst_UpdateSequence::garbledSwapAnswer()
{
    QFETCH(bool, autoProgram);
    const CFlashImageList catalogue;
    const CFlashImage* boot2 = catalogue.findImage(2, CFlashImage::SYS_ZYVENT100);
    QVERIFY(boot2);
    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.10", 60000));
    QVERIFY(rig.start());
    rig.sim().setFault(SSimFaults::GarbledSwap, 1.0);
    SUpdateOptions opts;
    opts.autoProgram = autoProgram;
    CMainDialogNew* dialog = rig.openDialog(opts);
    dialog->show();
    QSignalSpy states(rig.controller(), &CUpdateController::signalState);
    QSignalSpy finished(rig.controller(), &CUpdateController::signalFinished);
    auto* burn = dialog->findChild<QPushButton*>("ButtonBurn");
    auto* status = dialog->findChild<QLabel*>("labelStatus");

    if (autoProgram)
        QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty() && !rig.controller()->isUpdating(), 30000);
    else
        QTest::mouseClick(burn, Qt::LeftButton);

    QCOMPARE(rig.controller()->state(), int(CUpdateRules::ST_SwapUnknown));
    QCOMPARE(status->text(), kSwapUnknown);
    QVERIFY(!burn->isEnabled());
    QCOMPARE(rig.sim().receivedCount(6), 1);
    for (const QList<QVariant>& s : states)
        QVERIFY(s.at(0).toInt() != 4);
    if (autoProgram) {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(CUpdateController::ExitRestartNeeded));
        QCOMPARE(rig.messenger().boxes.last().text, kSwapUnknown);
    } else {
        QCOMPARE(finished.count(), 0);
    }

    // A retry without a restart (a second -ap run of the same sequence, a
    // click that got through) sends nothing.
    const int nImages = rig.sim().receivedCount(4);
    dialog->on_ButtonBurn_clicked();
    QCOMPARE(rig.sim().receivedCount(4), nImages);
    QCOMPARE(rig.sim().receivedCount(6), 1);
    QCOMPARE(rig.controller()->state(), int(CUpdateRules::ST_SwapUnknown));

    // Restarted (the port goes and comes back): the unit reports the new boot
    // loader running, so it is not replaced again and nothing swaps back.
    rig.sim().setFault(SSimFaults::GarbledSwap, 0.0);
    rig.sim().unplug(300);
    QVERIFY(rig.waitForState(0));
    QVERIFY(rig.waitForState(1));
    QVERIFY(!rig.controller()->updateBootloaderDue());
    QVERIFY(burn->isEnabled());
    dialog->on_ButtonBurn_clicked();
    QCOMPARE(rig.controller()->state(), 4);
    QCOMPARE(rig.sim().receivedCount(6), 1);
    QCOMPARE(rig.sim().bootViolations(), QStringList());
    int running = 0;
    int bootMajor = 0;
    int bootMinor = 0;
    rig.sim().withState([&](CSimUnitState& st) {
        running = st.identity().runningSystem;
        bootMajor = st.identity().bootMajor;
        bootMinor = st.identity().bootMinor;
    });
    QCOMPARE(running, 2);
    QCOMPARE(bootMajor, int(boot2->mainVer()));
    QCOMPARE(bootMinor, int(boot2->subVer()));
}

// A serial number from 1 to 49999 written into a 100-family unit keeps it
// from every update for good: it is refused before anything is sent.
void tst_UpdateSequence::serialNumberCheckedBeforeWriting_data()
{
    QTest::addColumn<bool>("family70");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opts");
    QTest::addColumn<bool>("allowed"); // the button offers the update
    QTest::addColumn<uint>("serialAfter");

    QTest::newRow("typed 12345") << false << "12345"
                                 << "" << false << 0u;
    QTest::newRow("typed 49999") << false << "49999"
                                 << "" << false << 0u;
    QTest::newRow("typed 50000") << false << "50000"
                                 << "" << true << 50000u;
    QTest::newRow("70 family, typed 100") << true << "100"
                                          << "" << true << 100u;
    QTest::newRow("ec 12345") << false << ""
                              << "ec=12345" << false << 0u;
}

void tst_UpdateSequence::serialNumberCheckedBeforeWriting()
{
    QFETCH(bool, family70);
    QFETCH(QString, typed);
    QFETCH(QString, opts);
    QFETCH(bool, allowed);
    QFETCH(uint, serialAfter);

    CUpdateRig rig(CUpdateRig::unit(family70, 1, "2.10", "2.10", 0));
    QVERIFY(rig.start());
    CMainDialogNew* dialog = rig.openDialog(options(opts));
    dialog->show();
    auto* burn = dialog->findChild<QPushButton*>("ButtonBurn");
    if (!typed.isEmpty()) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>("lineEditSerial"), typed);
        QCOMPARE(burn->isEnabled(), allowed);
        if (!allowed)
            QCOMPARE(dialog->findChild<QLabel*>("labelStatus")->text(), kSerialTooLow);
    }

    // Also when the sequence is started another way (auto-program, zyventctl).
    dialog->on_ButtonBurn_clicked();

    QCOMPARE(rig.sim().receivedCount(3), serialAfter != 0 ? 1 : 0);
    QCOMPARE(rig.sim().receivedCount(4) > 0, allowed);
    quint32 unitSerial = 0;
    rig.sim().withState([&](CSimUnitState& st) { unitSerial = st.identity().serialNr; });
    QCOMPARE(unitSerial, serialAfter);
    if (!allowed) {
        QCOMPARE(rig.messenger().titles().last(), QStringLiteral("Update not possible"));
        QCOMPARE(rig.messenger().boxes.last().text, kSerialTooLow);
        QVERIFY(!burn->isEnabled());
    }
}

// The 15 s pause at the start of the WiFi firmware (here 600 ms) is kept in
// full, and the window's event loop runs meanwhile: its timers fire and the
// status line counts down what the unit does.
void tst_UpdateSequence::pausesKeepTheWindowAlive()
{
    constexpr int kStartPauseMs = 600;
    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.25", "2.10", 60000));
    QVERIFY(rig.start());
    rig.setTransferPauses(CFanBase::STransferPauses { 0, kStartPauseMs, 0 });
    CMainDialogNew* dialog = rig.openDialog(SUpdateOptions());
    dialog->show();
    auto* status = dialog->findChild<QLabel*>("labelStatus");
    int nTicksInPause = 0;
    QStringList pauseTexts;
    QTimer ticker;
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (status->text().contains("is starting")) {
            ++nTicksInPause;
            if (!pauseTexts.contains(status->text()))
                pauseTexts << status->text();
        }
    });
    ticker.start();
    QSignalSpy progress(rig.controller(), &CUpdateController::signalProgress);

    dialog->on_ButtonBurn_clicked();

    QCOMPARE(rig.controller()->state(), 4);
    QVERIFY2(nTicksInPause > 0, "no timer ran during the pauses");
    QCOMPARE(pauseTexts.first(), QStringLiteral("The WiFi module of the Zyvent100 is starting: the transfer goes on in 1 s."));
    // The unit got every pause whole: command 4 and each WiFi start record
    // are followed by the next record no sooner than the pause.
    const QList<SSimReceivedCommand> commands = rig.sim().receivedCommands();
    int nPauses = 0;
    bool bWifi = false;
    for (int i = 0; i + 1 < commands.size(); ++i) {
        const quint8 number = quint8(commands[i].record.at(0));
        if (number == 7)
            bWifi = (LE::get8(bytes(commands[i].record) + 7) & 0x0F) == 4;
        if (number == 4)
            bWifi = false;
        const bool bPaused = (number == 7 && bWifi) || (number == 4 && i + 1 < commands.size() && quint8(commands[i + 1].record.at(0)) == 7 && (LE::get8(bytes(commands[i + 1].record) + 7) & 0x0F) == 4);
        if (!bPaused)
            continue;
        ++nPauses;
        QVERIFY2(commands[i + 1].atMs - commands[i].atMs >= kStartPauseMs - 5,
                 qPrintable(QString("record %1: %2 ms").arg(i).arg(commands[i + 1].atMs - commands[i].atMs)));
    }
    QVERIFY(nPauses >= 2);
    // And the progress moved during the pauses, never backwards.
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress.at(i).at(0).toInt() >= progress.at(i - 1).at(0).toInt());
}

// One bar for the whole update: the steps are named in their order, with
// their number, and the bar runs once from 0 to 100 over all of them.
void tst_UpdateSequence::oneProgressForTheWholeUpdate()
{
    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.10", 60000));
    QVERIFY(rig.start());
    CMainDialogNew* dialog = rig.openDialog(SUpdateOptions());
    dialog->show();
    QSignalSpy progress(rig.controller(), &CUpdateController::signalProgress);
    QSignalSpy steps(rig.controller(), &CUpdateController::signalStep);
    QStringList shownSteps;
    QObject::connect(rig.controller(), &CUpdateController::signalStep, [&](const QString& strStep, int) {
        if (shownSteps.isEmpty() || shownSteps.last() != strStep)
            shownSteps << strStep;
    });

    dialog->on_ButtonBurn_clicked();

    QCOMPARE(rig.controller()->state(), 4);
    QCOMPARE(shownSteps, (QStringList { "Step 1 of 3: Application", "Step 2 of 3: WiFi firmware", "Step 3 of 3: Boot loader" }));
    QVERIFY(progress.size() > 10);
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress.at(i).at(0).toInt() >= progress.at(i - 1).at(0).toInt());
    QCOMPARE(progress.first().at(0).toInt(), 0);
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QCOMPARE(dialog->findChild<QProgressBar*>("progressBar")->value(), 100);
}

QTEST_MAIN(tst_UpdateSequence)
#include "tst_UpdateSequence.moc"
