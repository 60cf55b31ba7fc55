#include "PC/FanFamily.h"

#include "DataDict.h"
#include "HLProtocolRecords.h"
#include "PC/FanBase.h"
#include "ScriptedBinding.h"

#include <QtTest>

// The family table and the one decision "which family is this unit": each
// identity a unit can send picks its row, the row's traits are the family's,
// and adopting a family keeps the open port.

namespace {

// The 39-byte answer 2 with serial 0x12345678, application running, boot
// loader 1.07, application 2.15 and word 13 (bytes 13 and 14, little-endian)
// as given: bit 0 the family, bits 1 to 15 the WiFi module's version.
SHLP_IdentData identity(quint16 nWord13)
{
    QByteArray bytes = QByteArray::fromHex("02785634120005030001070"
                                           "20f")
        + QByteArray(26, '\0');
    bytes[13] = char(nWord13 & 0xFF);
    bytes[14] = char(nWord13 >> 8);
    SHLP_IdentData ident;
    if (!ident.decode(bytes))
        qFatal("identity: the record did not decode");
    return ident;
}

} // namespace

class tst_FanFamily : public QObject
{
    Q_OBJECT
private slots:
    void rowOfIdentity_data();
    void rowOfIdentity();
    void adoptKeepsThePortOpen_data();
    void adoptKeepsThePortOpen();
    void sameFamilyKeepsTheObject();
    void indexOutsideTheTable();
    void missingTraitsSendNothing();
};

void tst_FanFamily::rowOfIdentity_data()
{
    QTest::addColumn<int>("word13");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("minuteTable");
    QTest::addColumn<int>("secLogTable");
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<bool>("flaps");
    QTest::addColumn<bool>("servicePage");
    QTest::addColumn<QByteArray>("deviceClass");

    // Word 13 bit 0 alone tells the family; the WiFi version in the other
    // bits must not move a unit to the other family.
    QTest::newRow("100, no WiFi version") << 0x0000 << 0 << "Zyvent100" << 1 << 1 << 2 << true << true << true
                                          << QByteArray("CFan");
    QTest::newRow("100, WiFi 2.03") << 0x00C4 << 0 << "Zyvent100" << 1 << 1 << 2 << true << true << true
                                    << QByteArray("CFan");
    QTest::newRow("100, every other bit set") << 0xFFFE << 0 << "Zyvent100" << 1 << 1 << 2 << true << true << true
                                              << QByteArray("CFan");
    QTest::newRow("70, bit 0 alone") << 0x0001 << 1 << "Zyvent plus" << 2 << 8 << 16 << false << false
                                     << false << QByteArray("CFan_70_PC");
    QTest::newRow("70, bits of a WiFi version") << 0x00C5 << 1 << "Zyvent plus" << 2 << 8 << 16 << false << false
                                                << false << QByteArray("CFan_70_PC");
    QTest::newRow("70, every bit set") << 0xFFFF << 1 << "Zyvent plus" << 2 << 8 << 16 << false << false
                                       << false << QByteArray("CFan_70_PC");
}

void tst_FanFamily::rowOfIdentity()
{
    QFETCH(int, word13);
    QFETCH(int, family);
    QFETCH(QString, name);
    QFETCH(int, firmware);
    QFETCH(int, minuteTable);
    QFETCH(int, secLogTable);
    QFETCH(bool, wifi);
    QFETCH(bool, flaps);
    QFETCH(bool, servicePage);
    QFETCH(QByteArray, deviceClass);

    const SFamilyInfo& row = CFanFamily::ofIdentity(identity(quint16(word13)));
    QCOMPARE(int(row.family), family);
    QCOMPARE(&row, &CFanFamily::info(EFamily(family)));
    QCOMPARE(QString::fromLatin1(row.name), name);
    QCOMPARE(int(row.firmware), firmware);
    QCOMPARE(row.minuteTable, minuteTable);
    QCOMPARE(row.secLogTable, secLogTable);
    QCOMPARE(row.hasWifi, wifi);
    QCOMPARE(row.hasFlaps, flaps);
    QCOMPARE(row.hasServicePage, servicePage);

    // The row's device object is of the family and says so itself.
    const std::unique_ptr<CFanBase> device = row.make(nullptr);
    QVERIFY(device);
    QCOMPARE(QByteArray(device->metaObject()->className()), deviceClass);
    QCOMPARE(device->familyType(), family);
    QCOMPARE(device->familyName(), name);
    QCOMPARE(&CFanFamily::of(*device), &row);
}

void tst_FanFamily::adoptKeepsThePortOpen_data()
{
    QTest::addColumn<int>("fromWord13");
    QTest::addColumn<int>("toWord13");
    QTest::addColumn<int>("family");
    QTest::newRow("100 to 70") << 0x0000 << 0x0001 << 1;
    QTest::newRow("70 to 100") << 0x0001 << 0x00C4 << 0;
}

void tst_FanFamily::adoptKeepsThePortOpen()
{
    QFETCH(int, fromWord13);
    QFETCH(int, toWord13);
    QFETCH(int, family);

    auto binding = std::make_shared<CScriptedBinding>();
    std::unique_ptr<CFanBase> device = CFanFamily::makeUnidentified(binding);
    QCOMPARE(device->familyType(), int(CFanFamily::Unidentified));
    CFanFamily::adopt(device, identity(quint16(fromWord13)));
    QVERIFY(device->openPort(QStringLiteral("ttyACM0")));
    const CFanBase* pBefore = device.get();

    QVERIFY(CFanFamily::adopt(device, identity(quint16(toWord13))));
    QVERIFY(device.get() != pBefore);
    QCOMPARE(device->familyType(), family);
    QCOMPARE(device->portBinding(), std::shared_ptr<CPortBinding>(binding));
    // The old object went only after the new one held the port.
    QCOMPARE(binding->closeCount(), 0);
    QCOMPARE(binding->openCount(), 1);
    QCOMPARE(device->portName(), QStringLiteral("ttyACM0"));
}

void tst_FanFamily::sameFamilyKeepsTheObject()
{
    auto binding = std::make_shared<CScriptedBinding>();
    std::unique_ptr<CFanBase> device = CFanFamily::info(FAM_70).make(binding);
    QVERIFY(device->openPort(QStringLiteral("ttyACM0")));
    const CFanBase* pBefore = device.get();
    QVERIFY(!CFanFamily::adopt(device, identity(0x00C5)));
    QVERIFY(!CFanFamily::adopt(device, FAM_70));
    QCOMPARE(device.get(), pBefore);
    QCOMPARE(binding->openCount(), 1);
}

// familyType() is the index of the table; a value outside it (a device
// object that reports nonsense) gets the row of a unit not yet identified
// rather than a read beyond the table.
void tst_FanFamily::indexOutsideTheTable()
{
    QCOMPARE(&CFanFamily::info(EFamily(CFanFamily::Count)), &CFanFamily::info(CFanFamily::Unidentified));
    QCOMPARE(&CFanFamily::info(EFamily(-1)), &CFanFamily::info(CFanFamily::Unidentified));
    for (int i = 0; i < CFanFamily::Count; ++i)
        QCOMPARE(int(CFanFamily::info(EFamily(i)).family), i);
}

// What the row says a family lacks, its device object refuses without a
// byte on the wire: callers ask the device object, not its class.
void tst_FanFamily::missingTraitsSendNothing()
{
    for (int i = 0; i < CFanFamily::Count; ++i) {
        const SFamilyInfo& row = CFanFamily::info(EFamily(i));
        auto binding = std::make_shared<CScriptedBinding>();
        const std::unique_ptr<CFanBase> device = row.make(binding);
        QVERIFY(device->openPort(QStringLiteral("ttyACM0")));
        if (!row.hasWifi) {
            qint8 signal = 0;
            quint8 a = 0, b = 0;
            const quint8 ip[4] = { 192, 168, 0, 1 };
            QVERIFY(!device->getWifiData(signal));
            QVERIFY(!device->getWifiDataDebug(signal, a, b));
            QVERIFY(!device->setNetworkCredentials(QStringLiteral("net"), QStringLiteral("secret"), QString(),
                                                   QString(), QString(), QString(), 0, ip));
        }
        if (!row.hasFlaps) {
            CVents::SVentInfo info[CVents::V_Count];
            QVERIFY(!device->getVentInfo(info));
            QVERIFY(!device->moveVent(SHLP_MoveVent()));
        }
        QVERIFY2(binding->scriptedWire().sentBytes().isEmpty(), row.name);
    }
}

QTEST_GUILESS_MAIN(tst_FanFamily)
#include "tst_FanFamily.moc"
