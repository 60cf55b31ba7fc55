/*
 * Tests CFlashImage::load against INI image files built from one valid template. Each case writes
 * a fresh file with some keys replaced or removed, then checks the returned code, the header
 * values and how many memory blocks remain. A new temporary directory for each test function keeps
 * the files of different tests apart. The loadCodes table pins the code for each faulty key, and
 * shows that when several faults are present the earliest check in reading order decides.
 */
#include "Firmware/FlashImage.h"

#include <QtTest>

// Image files are written here from a small hand-made text, one fresh file per case
// (QSettings caches files by name and modification time).
class tst_FlashImage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void validImage();
    void loadCodes_data();
    void loadCodes();
    void missingFile();
    void reloadReplacesBlocks();

private:
    QString writeImage(const QStringList& changes);

    // Replaced by init() before each test function; a QTemporaryDir removes its files when it is
    // destroyed.
    QScopedPointer<QTemporaryDir> m_dir;
    // Never reset, so within a run every file gets a new name and QSettings cannot serve a cached
    // earlier file.
    int m_files = 0;
};

// A 70-family application with two blocks; block 2 holds the bytes E3 9A 00 01.
static const char* const VALID_IMAGE[] = {
    "[General]",
    "Type=3",
    "MainVer=2",
    "SubVer=25",
    "StartAdr=39651",
    "Encryption=1",
    "",
    "[MemBlocks]",
    "size=2",
    "1\\MemAdr=34816",
    "1\\PlainLen=5",
    "1\\Data=@ByteArray(ABCDEFGH)",
    "1\\CRC16=4660",
    "2\\MemAdr=65534",
    "2\\PlainLen=2",
    "2\\Data=@ByteArray(\\xe3\\x9a\\0\\x1)",
    "2\\CRC16=65535",
};

void tst_FlashImage::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Each change is "Key=Value" (replaces the key's line) or "Key" (drops it).
QString tst_FlashImage::writeImage(const QStringList& changes)
{
    QStringList lines;
    // Start from the valid template; with no changes, the written file equals it line for line.
    for (const char* line : VALID_IMAGE)
        lines << QString::fromLatin1(line);
    for (const QString& change : changes) {
        // The key is the text before the first '=', or the whole change when it has none, as in
        // "Type" for a removal.
        const QString key = change.section('=', 0, 0);
        int at = 0;
        // Matching "Key=" at the start of a line means a block key such as "1\\MemAdr" hits only
        // its own block's line.
        while (at < lines.size() && !lines.at(at).startsWith(key + '='))
            ++at;
        // A change that names a key absent from the template aborts the whole run instead of
        // silently testing the valid file.
        if (at == lines.size())
            qFatal("no line for %s", qPrintable(key));
        if (change.contains('='))
            lines[at] = change;
        else
            lines.removeAt(at);
    }
    // Pre-increment: the first file written is image1.ini.
    const QString fileName = m_dir->filePath(QString("image%1.ini").arg(++m_files));
    QFile file(fileName);
    // Lines are joined with '\n', given a final newline and written as Latin-1; a failed open or
    // write aborts the run.
    if (!file.open(QIODevice::WriteOnly) || file.write(lines.join('\n').toLatin1() + '\n') < 0)
        qFatal("cannot write %s", qPrintable(fileName));
    return fileName;
}

void tst_FlashImage::validImage()
{
    CFlashImage image;
    // Code 0 means the file passed every check of load.
    QCOMPARE(image.load(writeImage({}), CFlashImage::SYS_ZYVENT70), 0);
    QCOMPARE(image.type(), 3);
    QCOMPARE(image.system(), CFlashImage::SYS_ZYVENT70);
    QCOMPARE(image.mainVer(), quint8(2));
    QCOMPARE(image.subVer(), quint8(25));
    QCOMPARE(image.startAdr(), quint32(39651));
    QCOMPARE(image.encryption(), 1);
    QCOMPARE(image.blocks().size(), 2);
    const SMemBlock& first = image.blocks().at(0);
    QCOMPARE(first.memAdr, quint32(34816));
    QCOMPARE(first.plainLen, quint32(5));
    // load accepts a PlainLen (5) that differs from the stored data length (8 bytes).
    QCOMPARE(first.data, QByteArray("ABCDEFGH"));
    QCOMPARE(first.crc16, quint16(4660));
    const SMemBlock& second = image.blocks().at(1);
    QCOMPARE(second.memAdr, quint32(65534));
    QCOMPARE(second.plainLen, quint32(2));
    // The escaped template value holds a zero byte, so the expected array is given its length of
    // 4; without it the literal would end at the zero.
    QCOMPARE(second.data, QByteArray("\xE3\x9A\x00\x01", 4));
    // 65535 is accepted as a CRC16, while 65536 gives -16 in loadCodes.
    QCOMPARE(second.crc16, quint16(65535));
}

void tst_FlashImage::loadCodes_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<int>("code");
    // How many blocks blocks() still holds after load, whether it succeeded or failed.
    QTest::addColumn<int>("blocksKept");

    QTest::newRow("valid") << QStringList {} << 0 << 2;
    // Type: missing gives -1, a value that is not a positive number gives -2, and a value above 5
    // gives -3; the valid range is 1..5.
    QTest::newRow("Type missing") << QStringList { "Type" } << -1 << 0;
    QTest::newRow("Type 0") << QStringList { "Type=0" } << -2 << 0;
    QTest::newRow("Type -1") << QStringList { "Type=-1" } << -2 << 0;
    QTest::newRow("Type no number") << QStringList { "Type=three" } << -2 << 0;
    QTest::newRow("Type 1") << QStringList { "Type=1" } << 0 << 2;
    QTest::newRow("Type 5") << QStringList { "Type=5" } << 0 << 2;
    QTest::newRow("Type 6") << QStringList { "Type=6" } << -3 << 0;
    // Each later header key has its own pair of codes, one for a missing key and one for a bad
    // value: MainVer -4/-5, SubVer -6/-7, Encryption -9/-10.
    QTest::newRow("MainVer missing") << QStringList { "MainVer" } << -4 << 0;
    // MainVer and SubVer must fit a byte, 0..255.
    QTest::newRow("MainVer 255") << QStringList { "MainVer=255" } << 0 << 2;
    QTest::newRow("MainVer 256") << QStringList { "MainVer=256" } << -5 << 0;
    QTest::newRow("MainVer -1") << QStringList { "MainVer=-1" } << -5 << 0;
    QTest::newRow("SubVer missing") << QStringList { "SubVer" } << -6 << 0;
    QTest::newRow("SubVer 0") << QStringList { "SubVer=0" } << 0 << 2;
    QTest::newRow("SubVer 256") << QStringList { "SubVer=256" } << -7 << 0;
    // StartAdr uses -8 both when the key is missing and when its value is bad.
    QTest::newRow("StartAdr missing") << QStringList { "StartAdr" } << -8 << 0;
    // Hex text is not taken as a number, so StartAdr accepts only decimal text in 0..4294967295,
    // the 32-bit range.
    QTest::newRow("StartAdr hex text") << QStringList { "StartAdr=0x9AE3" } << -8 << 0;
    QTest::newRow("StartAdr 4294967295") << QStringList { "StartAdr=4294967295" } << 0 << 2;
    QTest::newRow("StartAdr 4294967296") << QStringList { "StartAdr=4294967296" } << -8 << 0;
    QTest::newRow("Encryption missing") << QStringList { "Encryption" } << -9 << 0;
    QTest::newRow("Encryption 0") << QStringList { "Encryption=0" } << 0 << 2;
    // Encryption accepts only 0 and 1.
    QTest::newRow("Encryption 2") << QStringList { "Encryption=2" } << -10 << 0;
    QTest::newRow("Encryption -1") << QStringList { "Encryption=-1" } << -10 << 0;
    QTest::newRow("size -1") << QStringList { "size=-1" } << -11 << 0;
    QTest::newRow("size no number") << QStringList { "size=two" } << -11 << 0;
    // A missing or zero size means no blocks, not an error; only a negative or non-numeric size
    // fails, with -11.
    QTest::newRow("size missing: no blocks") << QStringList { "size" } << 0 << 0;
    QTest::newRow("size 0: no blocks") << QStringList { "size=0" } << 0 << 0;
    // size 3 with two blocks present fails on block 3's missing MemAdr (-12), yet blocks 1 and 2
    // stay.
    QTest::newRow("size 3, block 3 absent") << QStringList { "size=3" } << -12 << 2;
    QTest::newRow("block 1 MemAdr missing") << QStringList { "1\\MemAdr" } << -12 << 0;
    // A fault in block 2 keeps block 1: blocks are added one at a time as each passes its checks.
    QTest::newRow("block 2 MemAdr missing") << QStringList { "2\\MemAdr" } << -12 << 1;
    QTest::newRow("block 1 MemAdr negative") << QStringList { "1\\MemAdr=-2" } << -12 << 0;
    QTest::newRow("block 1 PlainLen missing") << QStringList { "1\\PlainLen" } << -13 << 0;
    QTest::newRow("block 2 PlainLen missing") << QStringList { "2\\PlainLen" } << -13 << 1;
    QTest::newRow("block 1 Data missing") << QStringList { "1\\Data" } << -14 << 0;
    // Data must be an @ByteArray value; plain text fails with -14.
    QTest::newRow("block 2 Data as text") << QStringList { "2\\Data=ABCDEFGH" } << -14 << 1;
    // An empty byte array is accepted as data.
    QTest::newRow("block 1 Data empty array") << QStringList { "1\\Data=@ByteArray()" } << 0 << 2;
    QTest::newRow("block 1 CRC16 missing") << QStringList { "1\\CRC16" } << -15 << 0;
    // CRC16 must lie in 0..65535: 65536 and -1 both give -16, while 0 passes.
    QTest::newRow("block 2 CRC16 65536") << QStringList { "2\\CRC16=65536" } << -16 << 1;
    QTest::newRow("block 1 CRC16 -1") << QStringList { "1\\CRC16=-1" } << -16 << 0;
    QTest::newRow("block 1 CRC16 0") << QStringList { "1\\CRC16=0" } << 0 << 2;

    // Several faults at once: the first check in reading order decides.
    QTest::newRow("Type 6 before MainVer missing") << QStringList { "MainVer", "Type=6" } << -3 << 0;
    // SubVer's bad value is reported even though StartAdr is missing too.
    QTest::newRow("SubVer before StartAdr") << QStringList { "StartAdr", "SubVer=300" } << -7 << 0;
    QTest::newRow("Encryption before size") << QStringList { "size=-1", "Encryption=2" } << -10 << 0;
    // Header faults are reported before any block fault.
    QTest::newRow("header before blocks") << QStringList { "1\\MemAdr", "StartAdr" } << -8 << 0;
    QTest::newRow("PlainLen before Data") << QStringList { "1\\Data", "1\\PlainLen" } << -13 << 0;
    QTest::newRow("Data before CRC16") << QStringList { "1\\CRC16", "1\\Data" } << -14 << 0;
    // Block 1's CRC16 fault (-15) wins over block 2's missing MemAdr, and no block is kept, not
    // even block 1.
    QTest::newRow("block 1 CRC16 before block 2") << QStringList { "2\\MemAdr", "1\\CRC16" } << -15 << 0;
}

void tst_FlashImage::loadCodes()
{
    QFETCH(QStringList, changes);
    QFETCH(int, code);
    QFETCH(int, blocksKept);

    CFlashImage image;
    // Every row passes SYS_BOTH, so the rows differ only in the file's content.
    QCOMPARE(image.load(writeImage(changes), CFlashImage::SYS_BOTH), code);
    QCOMPARE(image.blocks().size(), blocksKept);
}

void tst_FlashImage::missingFile()
{
    CFlashImage image;
    // A missing file on disk and a missing Qt resource path both give -1, the same code as a
    // missing Type.
    QCOMPARE(image.load(m_dir->filePath("absent.ini"), CFlashImage::SYS_BOTH), -1);
    QCOMPARE(image.load(":/Images/absent.ini", CFlashImage::SYS_BOTH), -1);
}

void tst_FlashImage::reloadReplacesBlocks()
{
    CFlashImage image;
    // A second load replaces the first load's system and blocks rather than adding to them:
    // reloading with no size leaves no blocks.
    QCOMPARE(image.load(writeImage({}), CFlashImage::SYS_ZYVENT100), 0);
    QCOMPARE(image.load(writeImage({ "size" }), CFlashImage::SYS_ZYVENT70), 0);
    QCOMPARE(image.system(), CFlashImage::SYS_ZYVENT70);
    QVERIFY(image.blocks().isEmpty());
}

// Runs the tests under a console application object, with no GUI.
QTEST_GUILESS_MAIN(tst_FlashImage)
#include "tst_FlashImage.moc"
