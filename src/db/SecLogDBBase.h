#ifndef SECLOGDBBASE_H
#define SECLOGDBBASE_H

#include "db/DBBase.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

// The unit's secondary log (quarter-hour, day and month records) as rows of
// "SecLogs" or "SecLogs70", keyed (LogTimestamp, LTS, SNR) so that reading the
// same records again replaces rows instead of adding them. Written by the
// worker thread on "WorkerThread"; shows no message box while storing.
class CSecLogDBBase : public CDBBase
{
    Q_OBJECT
public:
    CSecLogDBBase(int nTableId, const QString& connectionName, QObject* parent = nullptr,
                  CDBMessenger* pMessenger = nullptr, const QString& strDirectory = QString());

    bool createTable() override;
    // The pages show one span each, so the span column LTS is hidden.
    bool isColumnVisible(int nDataDictField) override;
    // The rows of one span (0 quarter hour, 1 day, 2 month) in time order.
    void setupTimeSpanModel(QSqlQueryModel& model, int span, int nSerialNr);
    // The condition that selects the rows of one span: "LTS"=span.
    static QString timeSpanFilter(int span);

    // What an incremental read of the unit's log needs to know about the
    // rows stored before. A retrieval dates its records in the middle of
    // their periods, so its rows lie on the span's grid (LogTimestamp modulo
    // the span's seconds is half of them); rows imported from files may not.
    //
    // The newest time stamp on the grid among the rows of one unit and span;
    // false when there is none (or the query fails).
    bool newestGridTime(int nSpan, int nSerialNr, qint64& nSec);
    // The rows of one unit and span on the grid from nFromSec to nToSec
    // (both included) that hold a value in a column a retrieval leaves
    // empty (a file imported over them); -1 when the query fails.
    int gridRowsNotRetrieved(int nSpan, int nSerialNr, qint64 nFromSec, qint64 nToSec);

    // The fields a retrieval writes, in the order of its insert.
    virtual QVector<int> storeFields() const = 0;
    // Their columns, named by the dictionary.
    QStringList storeColumns() const;

    // One record's values keyed by field, so that each column takes the value
    // of its own field whatever order the values were written in.
    using FieldValues = QHash<int, QVariant>;

protected:
    // One record's values, exactly one for every field of storeFields(), or
    // false when the record is not to be stored. The time argument is the
    // record's time stamp.
    using FRowValues = std::function<bool(int nIndex, const QDateTime& time, FieldValues& values)>;

    // Stores nCount records in order; each advances the time by the span.
    // A record not to be stored still had its period in the unit's ring, so
    // it advances the time too: otherwise every later record would be dated a
    // period early, and dated anew whenever the ring moves on. Ends with
    // false at the first failing insert, keeping the rows stored before it.
    bool storeRecords(int nSpan, int nCount, QDateTime& time, const FRowValues& rowValues);
    // Whether every record that storeRecords would store now is stored so
    // already: a row under its key whose columns hold exactly these values.
    // The time advances as in storeRecords. False also when a query fails.
    // Both refuse a record whose values do not key exactly storeFields().
    bool recordsStored(int nSpan, int nCount, QDateTime& time, const FRowValues& rowValues);
};

#endif // SECLOGDBBASE_H
