#ifndef SECLOGTAB_H
#define SECLOGTAB_H

#include "LogTabBase.h"
#include "ReadOnlyItemModel.h"

class CSecLogDBBase;
class CSelectedUnit;

// The secondary-log records of one span (quarter hour, day or month) that
// were retrieved from the selected unit. The rows are copied into a model of
// their own, so the page holds no query open on the database.
class CSecLogTab : public CLogTabBase
{
    Q_OBJECT

public:
    // timeSpan is a CLogging::EMaxTimeSpan: 0 quarter hour, 1 day, 2 month.
    CSecLogTab(CSecLogDBBase* db, int timeSpan, CSelectedUnit* pSelectedUnit, QWidget* parent = nullptr);
    ~CSecLogTab() override;

    void setDB(CSecLogDBBase* db);
    int timeSpan() const { return m_timeSpan; }
    const CReadOnlyItemModel& itemModel() const { return m_itemModel; }

    QString title() override;
    // Every record of the page's span of that unit.
    bool setupExportModel(QSqlQueryModel& model, int nSerialNr) override;

    // In "SecLogs" the CO2 column, which shows "-" for units without sensor.
    static constexpr int DashColumn = 6;

public slots:
    void reload() override;

private:
    CSecLogDBBase* m_db;
    int m_timeSpan;
    CReadOnlyItemModel m_itemModel;
    CSelectedUnit* m_pSelectedUnit;
};

#endif // SECLOGTAB_H
