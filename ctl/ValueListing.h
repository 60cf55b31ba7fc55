#ifndef VALUELISTING_H
#define VALUELISTING_H

#include "PC/UnitPoll.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QStringList>

// The values of one poll as the dictionary names them: in dictionary order,
// each with its description, abbreviation and unit in the language of the
// dictionary, and its database column (the same in every language).
class CValueListing
{
    Q_DECLARE_TR_FUNCTIONS(CValueListing)

public:
    struct SItem
    {
        int nField;
        QString strColumn;
        QString strDescription;
        QString strAbbreviation;
        QString strUnit;
        QVariant value; // null: the unit could not read it (the poll holds a marker)
    };

    static QList<SItem> items(const SUnitPoll& poll);
    // "Extract air temperature (TEX)   21.5 °C", aligned, after a title line
    // with family, serial number and versions.
    static QStringList lines(const SUnitPoll& poll);
    // Keyed by column (null for a value the unit could not read), plus
    // "serialNumber", "family", "boardVersion", "bootloaderVersion",
    // "applicationVersion" and "time" (ISO 8601, UTC).
    static QJsonObject json(const SUnitPoll& poll);
    // One line a poll for watch: time, unit and a few main values.
    static QString pollLine(const SUnitPoll& poll);
    static QString valueText(const QVariant& value);
};

#endif // VALUELISTING_H
