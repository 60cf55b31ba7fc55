#include "ComboDayFilter.h"

#include <QLocale>

CComboDayFilter::CComboDayFilter(QWidget* parent)
    : QComboBox(parent)
{
    setMinimumContentsLength(11);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CComboDayFilter::onCurrentIndexChanged);
}

QDate CComboDayFilter::dayAt(int nIndex) const
{
    return itemData(nIndex, Qt::UserRole).toDate();
}

int CComboDayFilter::insertPosition(const QDate& day, bool* pbPresent) const
{
    int nLow = 0;
    int nHigh = count();
    while (nLow < nHigh) {
        const int nMiddle = nLow + (nHigh - nLow) / 2;
        if (dayAt(nMiddle) < day)
            nLow = nMiddle + 1;
        else
            nHigh = nMiddle;
    }
    if (pbPresent)
        *pbPresent = nLow < count() && dayAt(nLow) == day;
    return nLow;
}

void CComboDayFilter::addDay(const QDate& day)
{
    bool bPresent = false;
    const int nIndex = insertPosition(day, &bPresent);
    if (bPresent)
        return;
    // Inserting into an empty chooser makes the item current, and that is the
    // selection; inserting before the current item keeps the current day.
    // In the program's language (option "l" sets it), like the texts around it.
    insertItem(nIndex, QLocale().toString(day, QLocale::ShortFormat), day);
}

bool CComboDayFilter::selectDay(QDate day)
{
    const int nIndex = findData(day, Qt::UserRole);
    if (nIndex < 0)
        return false;
    setCurrentIndex(nIndex);
    return true;
}

void CComboDayFilter::onCurrentIndexChanged(int nIndex)
{
    const QDate day = nIndex < 0 ? QDate() : dayAt(nIndex);
    if (day == m_selectedDay)
        return;
    m_selectedDay = day;
    emit selectedDayChanged(day);
}
