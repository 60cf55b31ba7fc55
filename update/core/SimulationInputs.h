#ifndef SIMULATIONINPUTS_H
#define SIMULATIONINPUTS_H

// What the test panels type in for the unit's simulated sensors, and how it
// becomes the simulation-values record (message 16). The inputs are the
// panel's texts as typed (or copied from a test file); the rules here read
// them as numbers, so a panel, a test run and a program without windows all
// send the same bytes for the same texts.

#include "HLProtocolRecords.h"

#include <QString>
#include <QStringList>

// The 100 family's inputs; the defaults are the panel's.
struct SSimInputs100
{
    QString tOutdoor = QStringLiteral("10");
    QString tExtract = QStringLiteral("22");
    QString tExhaust = QStringLiteral("12");
    QString tSupply = QStringLiteral("20");
    QString relHumOut = QStringLiteral("60");
    QString relHumExt = QStringLiteral("30");
    QString co2 = QStringLiteral("600");
    QString averHumExt = QStringLiteral("50");
    QString averTempOut = QStringLiteral("15");
    QString comfortLevel = QStringLiteral("3");
    bool humReduction = false;
    // Item indexes of the DIP-switch boxes (CSimulationValues' item lists).
    int roomArea = 0;
    int cooling = 0;
    int secondRoomFlow = 0;
    bool dipCheck = false; // "Power Line" or "First Room Off", by serial number

    bool operator==(const SSimInputs100& o) const;
    bool operator!=(const SSimInputs100& o) const { return !(*this == o); }
};

// The 70 family's inputs; the defaults are the panel's.
struct SSimInputs70
{
    QString tExtract = QStringLiteral("30");
    QString tSupply = QStringLiteral("20");
    QString relHumExt = QStringLiteral("50");
    QString relHumSup = QStringLiteral("30");
    QString co2Ext = QStringLiteral("900");
    QString co2Sup = QStringLiteral("500");
    QString averHumExt = QStringLiteral("40");
    QString averTempSup = QStringLiteral("22");
    QString comfortLevel = QStringLiteral("3");
    int roomArea = 0;
    int cooling = 0;

    bool operator==(const SSimInputs70& o) const;
    bool operator!=(const SSimInputs70& o) const { return !(*this == o); }
};

class CSimulationValues
{
public:
    // Items of the DIP-switch boxes; an input holds the item's index.
    static const QStringList& roomAreaItems();       // "20" ... "75", both families
    static const QStringList& coolingItems100();     // "0", "18", "21", "24"
    static const QStringList& secondRoomFlowItems(); // "0m³/h" ... "90m³/h"
    static const QStringList& coolingItems70();      // "19", "22", "25", "0"

    // A decimal number as typed: "." or "," before the decimals; anything
    // that is not a finite number counts as 0.
    static double decimal(const QString& strText);
    // An integer in base 10; anything else counts as 0.
    static qint64 integer(const QString& strText);
    // A temperature in degC as the unit's 1/8 degC, rounded half away from
    // zero, kept to its 16-bit two's complement.
    static qint16 temperatureCode(const QString& strText);
    // "Com.Level:" 1 to 5 as the unit's 0 to 4; 0 stays 0, 6 and more give 4.
    // The text is taken as an unsigned byte first (low 8 bits).
    static quint8 comfortByte(const QString& strText);
    // secondRoomFlow + 4 x cooling + 8 x dipCheck + 16 x roomArea, summed:
    // cooling 2 or 3 with the check box set carries into the room-area bits,
    // as the unit's tool always formed it.
    static quint8 dipByte100(const SSimInputs100& inputs);
    // 8 x roomArea + 2 x cooling.
    static quint8 dipByte70(const SSimInputs70& inputs);

    static SHLP_SetSimulationValues record100(const SSimInputs100& inputs);
    static SHLP_SetSimulationValues_70 record70(const SSimInputs70& inputs);

    // "g/Kg: a, g/m³: b": the water in air of the typed temperature (degC)
    // and relative humidity (%), per kilogram and per cubic metre.
    static QString absoluteHumidityText(const QString& strTemperature, const QString& strRelHum);

    // The first item that begins with strCell (not case-sensitive); -1 when none does.
    static int itemStartingWith(const QStringList& items, const QString& strCell);
};

#endif // SIMULATIONINPUTS_H
