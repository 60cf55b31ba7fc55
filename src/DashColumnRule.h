#ifndef DASHCOLUMNRULE_H
#define DASHCOLUMNRULE_H

class QAbstractItemModel;

// A log column that shows "-" in every row carries no information (the CO2
// column of a unit without CO2 sensor) and is hidden; a table without rows
// keeps it, so the page still shows what it would hold.
class CDashColumnRule
{
public:
    static bool hides(const QAbstractItemModel& model, int nColumn);
};

#endif // DASHCOLUMNRULE_H
