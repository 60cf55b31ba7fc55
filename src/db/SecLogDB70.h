#ifndef SECLOGDB70_H
#define SECLOGDB70_H

#include "db/SecLogDBBase.h"

#include "PC/Logging_70.h"

#include <QVector>

// Table "SecLogs70": secondary logs of the 70 family.
class CSecLogDB70 : public CSecLogDBBase
{
    Q_OBJECT
public:
    explicit CSecLogDB70(const QString& connectionName, QObject* parent = nullptr,
                         CDBMessenger* pMessenger = nullptr, const QString& strDirectory = QString());

    // Stores the records in vector order, the first at time; time advances by
    // the span for every record, also for one in state 3, which is not
    // stored but had its period in the unit's ring. False at the first
    // failing insert; earlier rows stay.
    bool saveSecLogValues(CLogging_70::EMaxTimeSpan span, QVector<SSecLogEntry_70>& entries, int nSerialNr,
                          QDateTime& time);

    // Whether the records are stored exactly as saveSecLogValues would store
    // them at time; time advances in the same way.
    bool isStored(CLogging_70::EMaxTimeSpan span, const QVector<SSecLogEntry_70>& entries, int nSerialNr, QDateTime& time);

    QVector<int> storeFields() const override;

private:
    static FieldValues rowValues(const SSecLogEntry_70& entry, int nSpan, int nSerialNr, const QDateTime& time);
};

#endif // SECLOGDB70_H
