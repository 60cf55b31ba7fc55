/*
 * Builds the minute page's list of days and picks the day it shows; both functions work only on
 * their arguments.
 */
#include "DaySelection.h"

#include <algorithm>

QList<QDate> CDaySelection::offeredDays(QList<QDate> daysWithData, const QDate& today)
{
    if (today.isValid())
        daysWithData << today;
    std::sort(daysWithData.begin(), daysWithData.end());
    // Example: {3 Mar, 1 Mar, 3 Mar} with today 5 Mar gives {1 Mar, 3 Mar, 5 Mar}, and any null
    // date is then dropped.
    daysWithData.erase(std::unique(daysWithData.begin(), daysWithData.end()), daysWithData.end());
    daysWithData.removeAll(QDate());
    return daysWithData;
}

QDate CDaySelection::dayToShow(const QList<QDate>& offered, const QDate& remembered)
{
    if (remembered.isValid() && offered.contains(remembered))
        return remembered;
    return offered.isEmpty() ? QDate() : offered.last();
}
