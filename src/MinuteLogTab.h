#ifndef MINUTELOGTAB_H
#define MINUTELOGTAB_H

#include "LogTabBase.h"
#include "db/MinuteLogWriter.h"

#include <QDate>
#include <QDateTime>
#include <functional>

class CComboDayFilter;
class CFanValues;
class CFanValues70;
class CMinuteLogDBBase;
class CSelectedUnit;
struct SUnitPoll;
class QSqlQueryModel;

// The minute values of the selected unit, one day at a time. The page also
// writes them: each set of current values becomes the row of its clock
// minute, at most one a minute, and a new row reloads the page while it shows
// today.
class CMinuteLogTab : public CLogTabBase
{
    Q_OBJECT

public:
    // The clock the page reads for "now" and "today"; tests pass their own.
    using FClock = std::function<QDateTime()>;

    // db is the minute table of the family current at start-up (not owned);
    // pSelectedUnit tells which unit to show (not owned).
    CMinuteLogTab(CMinuteLogDBBase* db, CSelectedUnit* pSelectedUnit, QWidget* parent = nullptr,
                  FClock clock = FClock());

    void setDB(CMinuteLogDBBase* db);

    virtual void setCurrentValues(const CFanValues& values, int nSerialNr, QString strHWVer, QString strBootlVer,
                                  int nOperatingHours, int nFilterHours, int nFanSupplyCharac, int nFanExtractCharac,
                                  quint32 nFanCmdsSucceeded, quint32 nFanCmdsFailed, int iRSSI);
    virtual void setCurrentValues70(const CFanValues70& values, int nSerialNr, QString strHWVer,
                                    QString strBootlVer, int nOperatingHours, int nFilterHours,
                                    int nFanSupplyCharac, int nFanExtractCharac, quint32 nFanCmdsSucceeded,
                                    quint32 nFanCmdsFailed);

    QString title() override;
    // Every day of the unit.
    bool setupExportModel(QSqlQueryModel& model, int nSerialNr) override;

    CComboDayFilter* dayFilter() const { return m_dayFilter; }
    QSqlQueryModel* model() const { return m_model; }
    QDate day() const { return m_day; }

    // In "ValueLogs" the CO2 column, which shows "-" for units without sensor.
    static constexpr int DashColumn = 16;

public slots:
    void onSelectedDayChanged(QDate day);
    void reload() override;

private:
    // Rereads the page; bToBottom: the last row in view afterwards.
    void reloadDay(bool bToBottom);
    void writeRow(const SUnitPoll& poll);
    void afterRowWritten();
    QString connectionName() const;

    CMinuteLogDBBase* m_db;
    FClock m_clock;
    QSqlQueryModel* m_model;
    // Lets the first set of values through, then one a clock minute.
    CMinuteLogWriter m_writer;
    CComboDayFilter* m_dayFilter;
    QDate m_day;
    CSelectedUnit* m_pSelectedUnit;
    QMetaObject::Connection m_dayConnection;
};

#endif // MINUTELOGTAB_H
