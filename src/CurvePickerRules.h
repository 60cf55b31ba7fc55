#ifndef CURVEPICKERRULES_H
#define CURVEPICKERRULES_H

#include <QList>
#include <QString>

// What the curve picker offers and allows, without the widget. The plot has
// two y axes, one unit each, so once two units are selected only fields of
// those units can be added.
class CCurvePickerRules
{
public:
    // The curve fields a family's logs hold, in field order: the 70 family's
    // tables "ValueLogs70" and "SecLogs70", the 100 family's "ValueLogs" and "SecLogs".
    static QList<int> offeredFields(bool b70);

    // The order of the available list: by unit, then by description, each
    // compared as the user's locale sorts text. (Unit and description are
    // compared one after the other, so "W" stays apart from "Wh".)
    static bool lessThan(int nFieldA, int nFieldB);
    static int compare(const QString& strUnitA, const QString& strDescriptionA, const QString& strUnitB,
                       const QString& strDescriptionB);

    // The units in use: the first selected field's unit, and the first unit
    // after it that differs (empty when there is none; *pbTwo tells).
    static void selectedUnits(const QList<int>& selected, QString* pstrFirst, QString* pstrSecond, bool* pbTwo);
    // Whether a field may be added next to the selected ones.
    static bool isSelectable(int nDataDictField, const QList<int>& selected);
};

#endif // CURVEPICKERRULES_H
