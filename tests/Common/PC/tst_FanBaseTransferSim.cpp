/*
 * Drives a CFan device object against a CUnitSimThread and checks the simulator's records of what
 * reached the unit: stored blocks, partition table, command counts and identity. Each test calls
 * startUnit first, because sim(), m_Fan and m_UserTexts are only valid after it. startUnit opens
 * the fan on the unit's device path and collects every signalUserInfo text. cleanup tears both
 * objects down after every test function. Data-driven rows choose the image, the target partition
 * and the running system, or they schedule dropped acknowledgements and an unplug, before a single
 * uploadImage call.
 */
#include "PC/Fan.h"

#include "Firmware/FlashImageList.h"
#include "UnitSimThread.h"

#include <QtTest>
#include <memory>

// Firmware transfers between the device object and the simulated unit's boot
// loader over a pseudo-terminal: every built-in image arrives bit for bit,
// the partition table and identity follow, the swap changes the running
// boot loader, and dropped acknowledgements or an unplugged unit in the
// middle of an image end the upload with false and the user texts.

namespace {

// Expected last user text of a failed upload; the fault rows expect it right after kSendError, in
// that order.
const QString kFailed = QStringLiteral(
    "The update process failed. Please switch off your Zyvent100.\nThen switch it on again and retry the update.");
const QString kSendError = QStringLiteral("Error sending data to Zyvent100.");
// Tests compare a partition entry's m_CrcFlags to this value exactly, so the entry must carry both
// OK flags and no other bit.
constexpr quint8 kIntact = CPartitionTable::CF_CRC16OK | CPartitionTable::CF_CRC16_MIROK;
// The state a partition keeps when an upload breaks off before command 5, both KO flags set.
constexpr quint8 kBroken = CPartitionTable::CF_CRC16KO | CPartitionTable::CF_CRC16_MIRKO;

// Fixed boot loader version 1.90 reappears in the partition table's type 1 entry, which
// partitionTableMatchesTheUnit checks.
SSimConfig bootConfig(int runningSystem, bool family70)
{
    SSimConfig c;
    c.clockSpeed = 0.0;
    c.identity.runningSystem = runningSystem;
    c.identity.family70 = family70;
    c.identity.bootMajor = 1;
    c.identity.bootMinor = 90;
    c.identity.appMajor = 2;
    c.identity.appMinor = 1;
    c.restartDelayMs = 100;
    return c;
}

// Returns the first entry whose m_PartType matches. On no match it returns a static
// default-constructed entry, so the reference stays valid and the following comparisons fail
// instead of crashing.
const CPartitionTable::SPartition& entryOfType(const QVector<CPartitionTable::SPartition>& table, int type)
{
    static const CPartitionTable::SPartition none;
    for (const CPartitionTable::SPartition& p : table)
        if (p.m_PartType == type)
            return p;
    return none;
}

} // namespace

class tst_FanBaseTransferSim : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void uploadEachImage_data();
    void uploadEachImage();
    void partitionTableMatchesTheUnit();
    void swapRunsTheOtherBootLoader();
    void faultsDuringImage_data();
    void faultsDuringImage();
    void startApplication_data();
    void startApplication();

private:
    void startUnit(const SSimConfig& config);
    // Valid only after startUnit has created m_Unit.
    CUnitSimulator& sim() { return m_Unit->simulator(); }

    // Owns the simulated unit and its device path, which the fan's port is opened on.
    std::unique_ptr<CUnitSimThread> m_Unit;
    std::unique_ptr<CFan> m_Fan;
    // Every signalUserInfo text since the port was opened, in emission order.
    QStringList m_UserTexts;
};

// The signal is connected before openPort, so the list is cleared again afterwards: only texts
// from the operation under test remain.
void tst_FanBaseTransferSim::startUnit(const SSimConfig& config)
{
    m_Unit = std::make_unique<CUnitSimThread>(config);
    QVERIFY(m_Unit->startUnit());
    m_Fan = std::make_unique<CFan>(config.identity.family70);
    m_Fan->setTransferPauses({ 0, 0, 0 });
    m_Fan->setEventPump({});
    m_UserTexts.clear();
    connect(m_Fan.get(), &CFanBase::signalUserInfo, this, [this](const QString& text) { m_UserTexts << text; });
    QVERIFY(m_Fan->openPort(m_Unit->devicePath()));
    m_UserTexts.clear();
}

// The fan holds the port on the unit's device path, so it is released before the unit that
// provides that path.
void tst_FanBaseTransferSim::cleanup()
{
    m_Fan.reset();
    m_Unit.reset();
}

// System 2 also makes the unit a 70-family one. The last row uploads image type 5 but expects the
// blocks in partition type 4, so imageType and partType are separate columns.
void tst_FanBaseTransferSim::uploadEachImage_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("imageType");
    QTest::addColumn<int>("partType");
    QTest::addColumn<int>("runningSystem");
    QTest::newRow("boot loader 2, boot loader 1 running") << 1 << 2 << 2 << 1;
    QTest::newRow("boot loader 1, boot loader 2 running") << 2 << 1 << 1 << 2;
    QTest::newRow("application, 100 family") << 1 << 3 << 3 << 1;
    QTest::newRow("application, Zyvent plus") << 2 << 3 << 3 << 2;
    QTest::newRow("CC3200 WiFi firmware") << 1 << 4 << 4 << 1;
    QTest::newRow("WiFi bridge firmware into partition 4") << 1 << 5 << 4 << 2;
}

void tst_FanBaseTransferSim::uploadEachImage()
{
    QFETCH(int, system);
    QFETCH(int, imageType);
    QFETCH(int, partType);
    QFETCH(int, runningSystem);
    // In each row the uploaded boot loader is the one not running: partition 2 with system 1
    // running, partition 1 with system 2 running.
    startUnit(bootConfig(runningSystem, system == 2));
    const CFlashImageList catalogue;
    const CFlashImage* image = catalogue.findImage(imageType, CFlashImage::ESystem(system));
    QVERIFY(image);

    QVERIFY(m_Fan->uploadImage(CFlashImage::ESystem(system), CPartitionTable::EPartType(imageType), nullptr, false));
    QVERIFY(m_UserTexts.isEmpty());
    QCOMPARE(sim().bootViolations(), QStringList());

    // Looked up by partType, not imageType, because image 5 lands in partition 4.
    const QVector<SSimStoredBlock> stored = sim().storedBlocks(partType);
    QCOMPARE(stored.size(), image->blocks().size());
    for (int i = 0; i < stored.size(); ++i) {
        const SMemBlock& block = image->blocks().at(i);
        QCOMPARE(stored[i].memAdr, block.memAdr);
        QCOMPARE(stored[i].plainLen, block.plainLen);
        QCOMPARE(stored[i].crc16, block.crc16);
        QCOMPARE(stored[i].data, block.data);
        QVERIFY(stored[i].ok);
    }
    const CPartitionTable::SPartition& entry = entryOfType(sim().partitionTable(), partType);
    QCOMPARE(int(entry.m_MainVer), int(image->mainVer()));
    QCOMPARE(int(entry.m_SubVer), int(image->subVer()));
    QCOMPARE(int(entry.m_CrcFlags), int(kIntact));
    // With no faults there are no re-sends, so the counts are exact. For example, an image of 2
    // blocks gives command 4 once, commands 7 and 9 twice each, and command 5 once.
    QCOMPARE(sim().receivedCount(4), 1);
    QCOMPARE(sim().receivedCount(5), 1);
    QCOMPARE(sim().receivedCount(7), image->blocks().size());
    QCOMPARE(sim().receivedCount(9), image->blocks().size());

    // Only the application's version shows in the identity, so only that row checks it.
    if (partType == CPartitionTable::PT_APPLICATION) {
        SHLP_IdentData ident;
        QVERIFY(m_Fan->getIdentData(ident));
        QCOMPARE(int(ident.m_AppVersionMajor), int(image->mainVer()));
        QCOMPARE(int(ident.m_AppVersionMinor), int(image->subVer()));
    }
}

void tst_FanBaseTransferSim::partitionTableMatchesTheUnit()
{
    startUnit(bootConfig(1, false));
    // Spoil the application first: an upload that breaks off leaves it marked KO.
    sim().dropAcks(30, 3);
    QVERIFY(!m_Fan->uploadImage(CFlashImage::SYS_ZYVENT100, CPartitionTable::PT_APPLICATION, nullptr, false));

    // getPartitionTable fills a fixed 20 entries; the simulator's table is checked to have the
    // same count.
    CPartitionTable::SPartition table[20];
    QVERIFY(m_Fan->getPartitionTable(table));
    const QVector<CPartitionTable::SPartition> truth = sim().partitionTable();
    QCOMPARE(truth.size(), 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(table[i].m_Start, truth[i].m_Start);
        QCOMPARE(table[i].m_Size, truth[i].m_Size);
        QCOMPARE(table[i].m_PartType, truth[i].m_PartType);
        QCOMPARE(table[i].m_MainVer, truth[i].m_MainVer);
        QCOMPARE(table[i].m_SubVer, truth[i].m_SubVer);
        QCOMPARE(table[i].m_CrcFlags, truth[i].m_CrcFlags);
    }
    // Boot loader 1 still carries the config's 1.90 and stays intact, while the spoiled
    // application, type 3, shows the KO flags.
    QCOMPARE(int(entryOfType(truth, 1).m_MainVer), 1);
    QCOMPARE(int(entryOfType(truth, 1).m_SubVer), 90);
    QCOMPARE(int(entryOfType(truth, 1).m_CrcFlags), int(kIntact));
    QCOMPARE(int(entryOfType(truth, 3).m_CrcFlags), int(kBroken));
}

// Boot loader 1 runs; boot loader 2 gets the new image and the swap makes it
// the running one, which the identity then reports with its version.
void tst_FanBaseTransferSim::swapRunsTheOtherBootLoader()
{
    startUnit(bootConfig(1, false));
    QVERIFY(m_Fan->uploadImage(CFlashImage::SYS_ZYVENT100, CPartitionTable::PT_BOOTLOADER2, nullptr, false));
    QVERIFY(m_Fan->swapBootloaders());
    SHLP_IdentData ident;
    QVERIFY(m_Fan->getIdentData(ident));
    QCOMPARE(int(ident.m_RunningSystem), 2);
    QCOMPARE(int(ident.m_BootVersionMajor), 2);
    QCOMPARE(int(ident.m_BootVersionMinor), 25);
    QCOMPARE(sim().bootViolations(), QStringList());
}

// Packet 1 is command 4 and packet 2 is command 7, so packets 3 to 154 are the chunks. dropAfter
// 60 hits the ack of chunk 59. dropAfter 154 hits packet 155, the first command 9. unplugAfter 155
// pulls the unit right after that command 9, between partitions. Two drops still succeed on the
// third attempt; three exhaust the retries.
void tst_FanBaseTransferSim::faultsDuringImage_data()
{
    QTest::addColumn<int>("dropAfter");
    QTest::addColumn<int>("drops");
    QTest::addColumn<int>("unplugAfter");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("texts");
    // Command packets of the application image: 4, 7, 152 chunks, 9, 7, chunk, 9, 5.
    QTest::newRow("one ACK dropped mid-partition: re-sent") << 60 << 1 << 0 << true << QStringList();
    QTest::newRow("two ACKs of one chunk dropped: third attempt") << 60 << 2 << 0 << true << QStringList();
    QTest::newRow("ACK of command 9 dropped: re-sent") << 154 << 1 << 0 << true << QStringList();
    QTest::newRow("ACKs dropped beyond the retries") << 60 << 3 << 0 << false << QStringList { kSendError, kFailed };
    QTest::newRow("unplugged mid-partition") << 0 << 0 << 60 << false << QStringList { kSendError, kFailed };
    QTest::newRow("unplugged between partitions") << 0 << 0 << 155 << false << QStringList { kSendError, kFailed };
}

void tst_FanBaseTransferSim::faultsDuringImage()
{
    QFETCH(int, dropAfter);
    QFETCH(int, drops);
    QFETCH(int, unplugAfter);
    QFETCH(bool, ok);
    QFETCH(QStringList, texts);
    startUnit(bootConfig(1, false));
    // Zero in either column means that fault is not scheduled.
    if (drops > 0)
        sim().dropAcks(dropAfter, drops);
    if (unplugAfter > 0)
        sim().unplugAfterCommands(unplugAfter);

    QCOMPARE(m_Fan->uploadImage(CFlashImage::SYS_ZYVENT100, CPartitionTable::PT_APPLICATION, nullptr, false), ok);
    QCOMPARE(m_UserTexts, texts);
    const CPartitionTable::SPartition& entry = entryOfType(sim().partitionTable(), CPartitionTable::PT_APPLICATION);
    if (ok) {
        QCOMPARE(sim().bootViolations(), QStringList());
        const CFlashImageList catalogue;
        // The same catalogue image the upload sent; stored blocks must equal it in order.
        const CFlashImage* image = catalogue.findImage(3, CFlashImage::SYS_ZYVENT100);
        const QVector<SSimStoredBlock> stored = sim().storedBlocks(3);
        QCOMPARE(stored.size(), image->blocks().size());
        for (int i = 0; i < stored.size(); ++i)
            QCOMPARE(stored[i].data, image->blocks().at(i).data);
        QCOMPARE(int(entry.m_CrcFlags), int(kIntact));
    } else {
        // Never reported as complete: no command 5 and the partition stays marked broken.
        QCOMPARE(sim().receivedCount(5), 0);
        QCOMPARE(int(entry.m_CrcFlags), int(kBroken));
    }
}

// After a restart, running system 3 means the application runs; 1 means boot loader 1 came back.
void tst_FanBaseTransferSim::startApplication_data()
{
    QTest::addColumn<bool>("intactApplication");
    QTest::addColumn<int>("runningAfter");
    QTest::newRow("intact application: it starts") << true << 3;
    QTest::newRow("broken application: back in boot loader 1") << false << 1;
}

// Commands 18 (startup mode 1) and 17: the unit restarts; without an intact
// application it comes back in its boot loader.
void tst_FanBaseTransferSim::startApplication()
{
    QFETCH(bool, intactApplication);
    QFETCH(int, runningAfter);
    startUnit(bootConfig(1, false));
    // The dropped acknowledgements break the application upload, leaving that partition marked KO
    // before the start is requested.
    if (!intactApplication) {
        sim().dropAcks(30, 3);
        QVERIFY(!m_Fan->uploadImage(CFlashImage::SYS_ZYVENT100, CPartitionTable::PT_APPLICATION, nullptr, false));
    }
    QVERIFY(m_Fan->startApplication(1));
    // The identity request after the restart has to wait for the unit to come back, so its timeout
    // is raised first.
    m_Fan->setIdentTimeout(20000);
    SHLP_IdentData ident;
    QVERIFY(m_Fan->getIdentData(ident));
    QCOMPARE(int(ident.m_RunningSystem), runningAfter);
    QCOMPARE(sim().receivedCount(18), 1);
    // Starts at -1 so the check fails if the callback never runs.
    int mode = -1;
    sim().withState([&mode](CSimUnitState& st) { mode = st.identity().startupMode; });
    QCOMPARE(mode, 1);
}

QTEST_MAIN(tst_FanBaseTransferSim)
#include "tst_FanBaseTransferSim.moc"
