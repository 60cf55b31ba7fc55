#ifndef SERVICECOUNTERFILTER_H
#define SERVICECOUNTERFILTER_H

#include <QList>
#include <QStringList>

// Which of the unit's persistent counters the service page shows: the
// "system values" 12 to 29, 38 and 50 to 73. The supervisor delivers counters
// 0 to 73 in identifier order; bookkeeping counters and those without a name
// are dropped. Lists of different lengths are cut as far as each reaches.
class CServiceCounterFilter
{
public:
    static void filter(QStringList& rLstNames, QList<quint32>& rLstValues);
};

#endif // SERVICECOUNTERFILTER_H
