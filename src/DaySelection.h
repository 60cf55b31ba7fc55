#ifndef DAYSELECTION_H
#define DAYSELECTION_H

#include <QDate>
#include <QList>

// Which days the minute page offers and which of them it shows: every day
// with rows of the unit, and today even before its first row; the day the
// user chose stays chosen while it is offered, otherwise the newest day.
class CDaySelection
{
public:
    // The days with data and today, ascending, each once.
    static QList<QDate> offeredDays(QList<QDate> daysWithData, const QDate& today);
    // The remembered day if offered, else the last offered day (null if none).
    static QDate dayToShow(const QList<QDate>& offered, const QDate& remembered);
};

#endif // DAYSELECTION_H
