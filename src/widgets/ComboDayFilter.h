#ifndef COMBODAYFILTER_H
#define COMBODAYFILTER_H

#include <QComboBox>
#include <QDate>

// The chooser of the day a page shows: one item per day in ascending order,
// no day twice, the text in the system locale's short date format and the
// QDate as the item's user data.
class CComboDayFilter : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboDayFilter(QWidget* parent = nullptr);

    // Inserts the day at its sorted place; a day already offered is not added
    // again. The first day of an empty chooser becomes the selected one.
    void addDay(const QDate& day);
    // Selects the first item of that day; false (selection unchanged) if none.
    bool selectDay(QDate day);
    // Null while nothing is selected.
    QDate selectedDay() const { return m_selectedDay; }

    QDate dayAt(int nIndex) const;
    // Where day belongs among the offered days (binary search); *pbPresent
    // tells whether it is offered already.
    int insertPosition(const QDate& day, bool* pbPresent) const;

signals:
    void selectedDayChanged(QDate date);

public slots:
    void onCurrentIndexChanged(int nIndex);

private:
    QDate m_selectedDay;
};

#endif // COMBODAYFILTER_H
