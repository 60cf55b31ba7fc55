/*
 * Holds the curve picker's rules without the widget. It offers a family's curve fields, sorts them
 * by unit and then by description, and reads the units in use from the current selection to decide
 * which further fields may be added. All text comes from the data dictionary's unit and
 * description entries.
 */
#include "CurvePickerRules.h"

#include "DataDict.h"

QList<int> CCurvePickerRules::offeredFields(bool b70)
{
    const CDataDict* pDict = CDataDict::instance();
    // A field is offered when its table mask shares at least one bit with the family's two log
    // tables.
    const int nTables = b70 ? (CDataDict::TM_ValueLogs70 | CDataDict::TM_SecLogs70)
                            : (CDataDict::TM_ValueLogs | CDataDict::TM_SecLogs);
    QList<int> fields;
    for (int nField = 0; nField < CDataDict::FieldCount; ++nField) {
        if (pDict->isCurve(nField) && (pDict->tableMask(nField) & nTables))
            fields.append(nField);
    }
    return fields;
}

int CCurvePickerRules::compare(const QString& strUnitA, const QString& strDescriptionA, const QString& strUnitB,
                               const QString& strDescriptionB)
{
    // The units decide first, e.g. "W" against "Wh" settles the order before the descriptions are
    // looked at.
    const int nUnit = QString::localeAwareCompare(strUnitA, strUnitB);
    if (nUnit != 0)
        return nUnit;
    // Texts that collate alike still need a fixed order.
    const int nUnitExact = QString::compare(strUnitA, strUnitB);
    if (nUnitExact != 0)
        return nUnitExact;
    const int nDescription = QString::localeAwareCompare(strDescriptionA, strDescriptionB);
    if (nDescription != 0)
        return nDescription;
    // As with the units, the exact comparison breaks ties when the locale collates two
    // descriptions alike.
    return QString::compare(strDescriptionA, strDescriptionB);
}

bool CCurvePickerRules::lessThan(int nFieldA, int nFieldB)
{
    const CDataDict* pDict = CDataDict::instance();
    // The result is a strict weak order, usable with std::sort.
    return compare(pDict->text(nFieldA, CDataDict::TextUnit), pDict->text(nFieldA, CDataDict::TextDescription),
                   pDict->text(nFieldB, CDataDict::TextUnit), pDict->text(nFieldB, CDataDict::TextDescription))
        < 0;
}

void CCurvePickerRules::selectedUnits(const QList<int>& selected, QString* pstrFirst, QString* pstrSecond,
                                      bool* pbTwo)
{
    const CDataDict* pDict = CDataDict::instance();
    // The outputs are cleared first, so an empty selection leaves both units empty and *pbTwo
    // false.
    pstrFirst->clear();
    pstrSecond->clear();
    *pbTwo = false;
    if (selected.isEmpty())
        return;
    *pstrFirst = pDict->text(selected.first(), CDataDict::TextUnit);
    // The first field matches itself. The loop stops at the first unit that differs, so a third
    // unit is never reported: for W, W, Wh, V the units are W and Wh.
    for (int nField : selected) {
        const QString strUnit = pDict->text(nField, CDataDict::TextUnit);
        if (strUnit != *pstrFirst) {
            *pstrSecond = strUnit;
            *pbTwo = true;
            return;
        }
    }
}

bool CCurvePickerRules::isSelectable(int nDataDictField, const QList<int>& selected)
{
    QString strFirst, strSecond;
    bool bTwo = false;
    selectedUnits(selected, &strFirst, &strSecond, &bTwo);
    // With fewer than two units in use, any field may be added.
    if (!bTwo)
        return true;
    const QString strUnit = CDataDict::instance()->text(nDataDictField, CDataDict::TextUnit);
    // For units W and Wh, a field in V is refused.
    return strUnit == strFirst || strUnit == strSecond;
}
