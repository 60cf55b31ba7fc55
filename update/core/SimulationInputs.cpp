/*
 * Turns the panels' typed texts into the bytes of the simulation-values record for each family.
 * Every text passes through decimal or integer, which read anything unusable as 0.
 * temperatureCode, comfortByte and the local word and byte helpers then narrow those numbers by
 * keeping only their low bits, so no text is ever rejected. The box inputs are indexes into the
 * static item lists, and dipByte100 and dipByte70 fold them into one byte. record100 and record70
 * fill the records, and absoluteHumidityText rounds its temperature the way the unit gets it.
 */
#include "SimulationInputs.h"

#include "PC/SaturationHumidity.h"

#include <cmath>
#include <limits>

bool SSimInputs100::operator==(const SSimInputs100& o) const
{
    // Compares the texts as text, so "20" and "20.0" count as different inputs even though both
    // give the same bytes.
    return tOutdoor == o.tOutdoor && tExtract == o.tExtract && tExhaust == o.tExhaust && tSupply == o.tSupply
        && relHumOut == o.relHumOut && relHumExt == o.relHumExt && co2 == o.co2 && averHumExt == o.averHumExt
        && averTempOut == o.averTempOut && comfortLevel == o.comfortLevel && humReduction == o.humReduction
        && roomArea == o.roomArea && cooling == o.cooling && secondRoomFlow == o.secondRoomFlow
        && dipCheck == o.dipCheck;
}

bool SSimInputs70::operator==(const SSimInputs70& o) const
{
    return tExtract == o.tExtract && tSupply == o.tSupply && relHumExt == o.relHumExt && relHumSup == o.relHumSup
        && co2Ext == o.co2Ext && co2Sup == o.co2Sup && averHumExt == o.averHumExt && averTempSup == o.averTempSup
        && comfortLevel == o.comfortLevel && roomArea == o.roomArea && cooling == o.cooling;
}

const QStringList& CSimulationValues::roomAreaItems()
{
    // The inputs store positions in these lists, so reordering an item changes the DIP byte sent
    // for the same selection.
    static const QStringList items { "20", "25", "35", "45", "60", "75" };
    return items;
}

const QStringList& CSimulationValues::coolingItems100()
{
    static const QStringList items { "0", "18", "21", "24" };
    return items;
}

const QStringList& CSimulationValues::secondRoomFlowItems()
{
    static const QStringList items { QStringLiteral("0m³/h"), QStringLiteral("30m³/h"), QStringLiteral("60m³/h"),
                                     QStringLiteral("90m³/h") };
    return items;
}

const QStringList& CSimulationValues::coolingItems70()
{
    // Index 3 ("0") gives 2 x 3 = 6 in dipByte70.
    static const QStringList items { "19", "22", "25", "0" };
    return items;
}

double CSimulationValues::decimal(const QString& strText)
{
    // The comma is turned into a point only when there is no point already. So "20,5" gives 20.5,
    // while "1.234,5" stays unreadable and gives 0.
    QString text = strText.trimmed();
    // Test files from German spreadsheets write "20,5".
    if (!text.contains(QLatin1Char('.')))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bOk = false;
    const double d = text.toDouble(&bOk);
    return bOk && std::isfinite(d) ? d : 0.0;
}

qint64 CSimulationValues::integer(const QString& strText)
{
    bool bOk = false;
    const qint64 n = strText.trimmed().toLongLong(&bOk, 10);
    return bOk ? n : 0;
}

qint16 CSimulationValues::temperatureCode(const QString& strText)
{
    // Clamped before rounding so that an absurd number cannot overflow; the
    // unit then gets the low 16 bits, as of any other value.
    const double eighths = decimal(strText) * 8.0;
    const double limit = double(std::numeric_limits<qint32>::max());
    const long long n = std::llround(qBound(-limit, eighths, limit));
    // For example, "20,5" gives 164, and "-0.06" gives -0.48, which rounds to 0. "4100" gives
    // 32800, which keeps its bits 0x8020 and reads back as -32736.
    return qint16(quint16(quint64(n) & 0xFFFF));
}

quint8 CSimulationValues::comfortByte(const QString& strText)
{
    const quint8 v = quint8(quint64(integer(strText)) & 0xFF);
    // "3" gives 2. "256" has low byte 0 and gives 0. "-1" becomes 255 and gives 4.
    if (v == 0)
        return 0;
    return v <= 5 ? quint8(v - 1) : quint8(4);
}

quint8 CSimulationValues::dipByte100(const SSimInputs100& inputs)
{
    // For example, flow 3, cooling 2, check set and room area 1 give 3 + 8 + 8 + 16 = 35. The
    // largest sum, 3 + 12 + 8 + 80 = 103, fits the byte.
    const int n = inputs.secondRoomFlow + 4 * inputs.cooling + 8 * (inputs.dipCheck ? 1 : 0) + 16 * inputs.roomArea;
    return quint8(n & 0xFF);
}

quint8 CSimulationValues::dipByte70(const SSimInputs70& inputs)
{
    // For example, room area 5 and cooling 3 give 40 + 6 = 46.
    return quint8((8 * inputs.roomArea + 2 * inputs.cooling) & 0xFF);
}

namespace {

quint16 word(const QString& strText)
{
    // "70000" keeps 4464, and "-1" becomes 0xFFFF.
    return quint16(quint64(CSimulationValues::integer(strText)) & 0xFFFF);
}

quint8 byte(const QString& strText)
{
    return quint8(quint64(CSimulationValues::integer(strText)) & 0xFF);
}

quint16 temperatureWord(const QString& strText)
{
    return quint16(CSimulationValues::temperatureCode(strText));
}

} // namespace

SHLP_SetSimulationValues CSimulationValues::record100(const SSimInputs100& in)
{
    SHLP_SetSimulationValues r;
    r.m_ComfortLevel = comfortByte(in.comfortLevel);
    r.m_DIPSwitch = dipByte100(in);
    r.m_Flag = in.humReduction ? 1 : 0;
    r.m_Byte4 = byte(in.averHumExt);
    r.m_Byte5 = byte(in.averTempOut);
    // Bytes 6 to 21, one word each.
    r.m_Values = { temperatureWord(in.tSupply), temperatureWord(in.tOutdoor), word(in.relHumOut),
                   temperatureWord(in.tExhaust), temperatureWord(in.tExtract), word(in.relHumExt),
                   word(in.co2), 0 };
    return r;
}

SHLP_SetSimulationValues_70 CSimulationValues::record70(const SSimInputs70& in)
{
    SHLP_SetSimulationValues_70 r;
    r.m_ComfortLevel = comfortByte(in.comfortLevel);
    r.m_DIPSwitch = dipByte70(in);
    r.m_Setting3 = byte(in.averHumExt);
    r.m_Setting4 = byte(in.averTempSup);
    r.m_Reserved5 = 0;
    // Bytes 6 to 17; the six words after them stay 0.
    r.m_Values = { temperatureWord(in.tSupply), temperatureWord(in.tExtract), word(in.relHumSup),
                   word(in.relHumExt), word(in.co2Sup), word(in.co2Ext), 0, 0, 0, 0, 0, 0 };
    return r;
}

QString CSimulationValues::absoluteHumidityText(const QString& strTemperature, const QString& strRelHum)
{
    // The temperature goes through temperatureCode, so it is rounded to 1/8 degC as the unit would
    // get it.
    const qint16 t = temperatureCode(strTemperature);
    const double r = decimal(strRelHum) / 100.0;
    // Each figure is saturationHumidity's result divided by 10 and scaled by the humidity as a
    // fraction, so "50" halves it.
    const double perKg = saturationHumidity(t, 1) / 10.0 * r;
    const double perM3 = saturationHumidity(t, 0) / 10.0 * r;
    return QStringLiteral("g/Kg: %1, g/m³: %2").arg(perKg, 4, 'f', 2).arg(perM3, 4, 'f', 2);
}

int CSimulationValues::itemStartingWith(const QStringList& items, const QString& strCell)
{
    for (int i = 0; i < items.size(); ++i) {
        // An empty strCell matches the first item, because every text starts with "". A prefix
        // such as "2" picks "20", never "25".
        if (items.at(i).startsWith(strCell, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
