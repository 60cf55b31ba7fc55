/*
 * Turns one poll into what a command prints. items() walks the data dictionary field by field, and
 * lines(), json() and pollLine() format the fields for a reader, for JSON output and as one watch
 * line. In items() a field appears only when the poll has a value for it and the dictionary gives
 * it a database column. A value the unit could not read is kept as a null QVariant: valueText()
 * shows it as "not read", lines() prints it without a unit and json() writes null.
 */
#include "ValueListing.h"

#include "DataDict.h"
#include "PC/FanFamily.h"

#include <QJsonValue>
#include <vector>

QList<CValueListing::SItem> CValueListing::items(const SUnitPoll& poll)
{
    const CDataDict* pDict = CDataDict::instance();
    QList<SItem> list;
    // Starts at field 1, so field 0 is never listed; the fields come in dictionary number order.
    for (int nField = 1; nField < CDataDict::FieldCount; ++nField) {
        const QVariant value = poll.value(nField);
        const QString strColumn = pDict->text(nField, CDataDict::TextColumn);
        if (!value.isValid() || strColumn.isEmpty())
            continue;
        // A marker becomes a null QVariant, so every formatter shows an unread value the same way.
        list.append(SItem { nField, strColumn, pDict->text(nField, CDataDict::TextDescription),
                            pDict->text(nField, CDataDict::TextAbbreviation), pDict->text(nField, CDataDict::TextUnit),
                            poll.isMarker(nField) ? QVariant() : value });
    }
    return list;
}

QString CValueListing::valueText(const QVariant& value)
{
    if (value.isNull())
        return tr("not read");
    // Booleans print as 1 or 0 rather than true or false, like the numbers around them.
    if (value.type() == QVariant::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

QStringList CValueListing::lines(const SUnitPoll& poll)
{
    QStringList list;
    list << tr("%1, serial number %2, board %3, boot loader %4, application %5")
                .arg(poll.familyName())
                .arg(poll.nSerialNr)
                .arg(poll.strHWVer, poll.strBootloaderVersion, poll.strApplicationVersion);
    const QList<SItem> all = items(poll);
    int nWidth = 0;
    QStringList names;
    for (const SItem& item : all) {
        // A description is followed by its abbreviation in parentheses; a field without a
        // description shows its abbreviation alone.
        names << (item.strDescription.isEmpty() ? item.strAbbreviation
                                                : QStringLiteral("%1 (%2)").arg(item.strDescription, item.strAbbreviation));
        // nWidth ends as the longest name, so all values start in one column.
        nWidth = qMax(nWidth, names.last().size());
    }
    for (int i = 0; i < all.size(); ++i) {
        // A negative width pads on the right: with nWidth 30, a 22-character name gets 8 spaces,
        // then the two fixed ones before the value.
        QString strLine = QStringLiteral("%1  %2").arg(names.at(i), -nWidth).arg(valueText(all.at(i).value));
        // A value that was not read gets no unit after it.
        if (!all.at(i).strUnit.isEmpty() && !all.at(i).value.isNull())
            strLine += QLatin1Char(' ') + all.at(i).strUnit;
        list << strLine;
    }
    return list;
}

QJsonObject CValueListing::json(const SUnitPoll& poll)
{
    QJsonObject object;
    for (const SItem& item : items(poll))
        object.insert(item.strColumn, QJsonValue::fromVariant(item.value));
    object.insert(QStringLiteral("serialNumber"), poll.nSerialNr);
    object.insert(QStringLiteral("family"), poll.familyName());
    object.insert(QStringLiteral("boardVersion"), poll.strHWVer);
    object.insert(QStringLiteral("bootloaderVersion"), poll.strBootloaderVersion);
    object.insert(QStringLiteral("applicationVersion"), poll.strApplicationVersion);
    // The time is present only when the poll was stamped, as the watcher does on receipt.
    if (poll.time.isValid())
        object.insert(QStringLiteral("time"), poll.time.toUTC().toString(Qt::ISODate));
    return object;
}

QString CValueListing::pollLine(const SUnitPoll& poll)
{
    // The values of a line, per family in the order of EFamily.
    static const std::vector<int> kFields[CFanFamily::Count] = {
        { DDF_ExtractTemp, DDF_OutdoorTemp, DDF_SupplyTemp, DDF_ExtractHum, DDF_OutdoorHum, DDF_CO2,
          DDF_ComfortLevel, DDF_ExtractAirFlow },
        { DDF_ExtractTemp, DDF_SupplyTemp70, DDF_ExtractHum, DDF_OutdoorHum, DDF_ExtractCO270, DDF_ComfortLevel,
          DDF_FanRPM70 },
    };
    const CDataDict* pDict = CDataDict::instance();
    QStringList parts;
    parts << poll.time.toString(Qt::ISODate) << QStringLiteral("%1 %2").arg(poll.familyName()).arg(poll.nSerialNr);
    auto add = [&](int nField) {
        const QVariant value = poll.value(nField);
        if (!value.isValid())
            return;
        // The unit follows the value with no space, as in abbreviation=value then unit.
        QString strPart = pDict->text(nField, CDataDict::TextAbbreviation) + QLatin1Char('=') + valueText(value);
        const QString strUnit = pDict->text(nField, CDataDict::TextUnit);
        if (!strUnit.isEmpty())
            strPart += strUnit;
        parts << strPart;
    };
    // The row is chosen by the family's index, so the rows of kFields must keep the order of
    // EFamily; fields with no value are skipped inside add.
    for (int nField : kFields[int(CFanFamily::info(poll.family).family)])
        add(nField);
    return parts.join(QLatin1Char(' '));
}
