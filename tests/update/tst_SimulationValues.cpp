/*
 * Data-driven checks of CSimulationValues, the conversion from the panels' input fields to the
 * byte records sent to the unit and to display texts. Each `_data` slot fills a table of rows, and
 * its paired slot fetches one row at a time and compares. The record tests build an SSimInputs100
 * or SSimInputs70, change only some fields from their defaults, and expect the whole record image.
 * The remaining tests pin the helpers: the comfort byte, the temperature code, the
 * absolute-humidity text and the search for a combo-box item.
 */
#include "SimulationInputs.h"

#include <QtTest>

// The simulation-values records the test panels send, byte for byte; the
// expected images are worked out by hand from the record tables.

Q_DECLARE_METATYPE(SSimInputs100)
Q_DECLARE_METATYPE(SSimInputs70)

class tst_SimulationValues : public QObject
{
    Q_OBJECT
private slots:
    void record100_data();
    void record100();
    void record70_data();
    void record70();
    void comfortByte_data();
    void comfortByte();
    void temperatureCode_data();
    void temperatureCode();
    void absoluteHumidity_data();
    void absoluteHumidity();
    void itemStartingWith_data();
    void itemStartingWith();
};

void tst_SimulationValues::record100_data()
{
    QTest::addColumn<SSimInputs100>("inputs");
    QTest::addColumn<QByteArray>("image");

    // A default-constructed inputs struct must give the image the panel sends before anything is
    // changed.
    QTest::newRow("panel defaults") << SSimInputs100()
                                    << QByteArray::fromHex("10 02 00 00 32 0F A0 00 50 00 3C 00 60 00 B0 00 1E 00 58 02 00 00");

    // The combo-box fields hold item indices, not texts; the trailing comments give the item text
    // each index stands for.
    SSimInputs100 dip;
    dip.roomArea = 2;       // "35"
    dip.cooling = 1;        // "18"
    dip.secondRoomFlow = 2; // "60m³/h"
    dip.tSupply = "20.5";   // 164
    dip.tOutdoor = "-3.06"; // -24.48 -> -24
    dip.humReduction = true;
    dip.comfortLevel = "9";
    QTest::newRow("DIP 2 + 4 + 32, 20.5 and -3.06 degC, comfort 9")
        << dip << QByteArray::fromHex("10 04 26 01 32 0F A4 00 E8 FF 3C 00 60 00 B0 00 1E 00 58 02 00 00");

    // Cooling 3 (x 4) and the check box (x 8) carry into the room-area bits.
    SSimInputs100 carry;
    carry.cooling = 3;
    carry.dipCheck = true;
    carry.secondRoomFlow = 1;
    carry.relHumOut = "70000"; // low 16 bits: 0x1170
    carry.co2 = "abc";         // not a number: 0
    carry.averHumExt = "300";  // low 8 bits: 0x2C
    QTest::newRow("DIP carry, values out of range")
        << carry << QByteArray::fromHex("10 02 15 00 2C 0F A0 00 50 00 70 11 60 00 B0 00 1E 00 00 00 00 00");
}

void tst_SimulationValues::record100()
{
    QFETCH(SSimInputs100, inputs);
    QFETCH(QByteArray, image);
    // The images are compared as spaced hex text rather than raw bytes, so a failure message
    // prints both records byte by byte.
    QCOMPARE(CSimulationValues::record100(inputs).toBytes().toHex(' '), image.toHex(' '));
}

void tst_SimulationValues::record70_data()
{
    QTest::addColumn<SSimInputs70>("inputs");
    QTest::addColumn<QByteArray>("image");

    QTest::newRow("panel defaults")
        << SSimInputs70()
        << QByteArray::fromHex("10 02 00 28 16 00 A0 00 F0 00 1E 00 32 00 F4 01 84 03 00 00 00 00 00 00 00 00 00 00 00 00");

    SSimInputs70 dip;
    dip.roomArea = 4; // "60"
    dip.cooling = 3;  // "0"
    dip.comfortLevel = "0";
    dip.tExtract = "-0.0625"; // -0.5 eighths: half away from zero, -1
    QTest::newRow("DIP 32 + 6, comfort 0, half an eighth below zero")
        << dip
        << QByteArray::fromHex("10 00 26 28 16 00 A0 00 FF FF 1E 00 32 00 F4 01 84 03 00 00 00 00 00 00 00 00 00 00 00 00");
}

void tst_SimulationValues::record70()
{
    QFETCH(SSimInputs70, inputs);
    QFETCH(QByteArray, image);
    QCOMPARE(CSimulationValues::record70(inputs).toBytes().toHex(' '), image.toHex(' '));
}

void tst_SimulationValues::comfortByte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byte");
    // The text is read as a number and cut to one byte first, so "257" acts like 1 and "-1" like
    // 255; text that is not a number gives 0, and no row here expects more than 4.
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 0;
    QTest::newRow("3") << "3" << 2;
    QTest::newRow("5") << "5" << 4;
    QTest::newRow("9") << "9" << 4;
    QTest::newRow("257 is 1 as a byte") << "257" << 0;
    QTest::newRow("-1 is 255 as a byte") << "-1" << 4;
    QTest::newRow("not a number") << "three" << 0;
}

void tst_SimulationValues::comfortByte()
{
    QFETCH(QString, text);
    QFETCH(int, byte);
    // The cast lets QCOMPARE compare the result with the int column.
    QCOMPARE(int(CSimulationValues::comfortByte(text)), byte);
}

void tst_SimulationValues::temperatureCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    // The code is degrees times eight, rounded half away from zero: 20.5 × 8 = 164, -3.06 × 8 =
    // -24.48 gives -24, 0.0625 × 8 = 0.5 gives 1, and -3.0625 × 8 = -24.5 gives -25.
    QTest::newRow("20.5") << "20.5" << 164;
    QTest::newRow("-3.06") << "-3.06" << -24;
    QTest::newRow("half up") << "0.0625" << 1;
    QTest::newRow("half down") << "-3.0625" << -25;
    // A decimal comma is read like a point, and blanks around the number are ignored, so " 22 "
    // gives 22 × 8 = 176.
    QTest::newRow("decimal comma") << "20,5" << 164;
    QTest::newRow("blanks") << " 22 " << 176;
    QTest::newRow("not a number") << "warm" << 0;
    QTest::newRow("empty") << "" << 0;
    // 8192 × 8 = 65536, which is 0 once cut to 16 bits.
    QTest::newRow("8192 degC wraps to 16 bits") << "8192" << 0;
}

void tst_SimulationValues::temperatureCode()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(int(CSimulationValues::temperatureCode(text)), code);
}

void tst_SimulationValues::absoluteHumidity_data()
{
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("humidity");
    QTest::addColumn<QString>("text");
    // 20 degC: 14.7 g/kg and 17.7 g/m3 saturated.
    QTest::newRow("20 degC, 50 %") << "20"
                                   << "50" << QStringLiteral("g/Kg: 7.35, g/m³: 8.85");
    // Below -20 degC both tables give 0.5.
    QTest::newRow("-25 degC, 100 %") << "-25"
                                     << "100" << QStringLiteral("g/Kg: 0.50, g/m³: 0.50");
    // Half-way from 10 degC (7.6 g/kg, 9.5 g/m3) to 11 degC (8.2, 10.2),
    // rounded to 0.1 from the upper degree.
    QTest::newRow("10.5 degC, 100 %") << "10.5"
                                      << "100" << QStringLiteral("g/Kg: 7.90, g/m³: 9.80");
    // Empty temperature and humidity cells give zero for both, not an error text.
    QTest::newRow("nothing typed") << ""
                                   << "" << QStringLiteral("g/Kg: 0.00, g/m³: 0.00");
}

void tst_SimulationValues::absoluteHumidity()
{
    QFETCH(QString, temperature);
    QFETCH(QString, humidity);
    QFETCH(QString, text);
    // The whole text is compared, so the labels, the separator and the two decimals are all part
    // of what must stay the same.
    QCOMPARE(CSimulationValues::absoluteHumidityText(temperature, humidity), text);
}

void tst_SimulationValues::itemStartingWith_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("index");
    // The result is the index of the first item that begins with the cell text, ignoring case (see
    // "60M³/H"), or -1 when no item does; "2" matches item 0 because that item's text begins with
    // "2".
    QTest::newRow("room area 2") << CSimulationValues::roomAreaItems() << "2" << 0;
    QTest::newRow("room area 45") << CSimulationValues::roomAreaItems() << "45" << 3;
    QTest::newRow("flow 30") << CSimulationValues::secondRoomFlowItems() << "30" << 1;
    QTest::newRow("flow, other case") << CSimulationValues::secondRoomFlowItems() << QStringLiteral("60M³/H") << 2;
    QTest::newRow("cooling 70, 0") << CSimulationValues::coolingItems70() << "0" << 3;
    QTest::newRow("no item") << CSimulationValues::roomAreaItems() << "99" << -1;
}

void tst_SimulationValues::itemStartingWith()
{
    QFETCH(QStringList, items);
    QFETCH(QString, cell);
    QFETCH(int, index);
    QCOMPARE(CSimulationValues::itemStartingWith(items, cell), index);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_SimulationValues)
#include "tst_SimulationValues.moc"
