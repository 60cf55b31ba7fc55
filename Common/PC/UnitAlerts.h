#ifndef UNITALERTS_H
#define UNITALERTS_H

// What the unit needs its owner for, decided once from the polls for every
// output (command line, MQTT, the desktop): the filter must be changed, the
// unit reports a fault, or the unit has been lost. A plain class without
// timers of its own: the caller feeds it polls and connection changes and
// asks it now and then whether the unit has been away too long.

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

class CFanValues;
class CFanValues70;
struct SCurrentValues;

struct SUnitAlert
{
    // The kinds, also the order in which they are listed.
    enum EKind {
        AK_FilterChange = 0,
        AK_UnitFault = 1,
        AK_UnitLost = 2,
        AK_Count = 3
    };
    // Ordered: a higher severity is worse.
    enum ESeverity {
        AS_None = 0,
        AS_Warning = 1,
        AS_Fault = 2
    };

    EKind kind = AK_FilterChange;
    ESeverity severity = AS_None;
    QString strText;   // the whole sentence in the user's language
    QString strDetail; // the unit's own reason (e.g. the fault's text)
    QDateTime began;
    QDateTime ended;    // invalid while the alert lasts
    int nSerialNr = -1; // the unit it is about

    bool isActive() const { return !ended.isValid(); }
    // Stable ids for scripts and Home Assistant: "filter_change_due",
    // "unit_fault", "unit_lost".
    QString id() const { return kindId(kind); }
    static QString kindId(EKind kind);
    // "warning" or "fault".
    static QString severityId(ESeverity severity);
};

class CUnitAlerts
{
    Q_DECLARE_TR_FUNCTIONS(CUnitAlerts)

public:
    static constexpr int DefaultLostAfterMs = 5 * 60 * 1000;

    explicit CUnitAlerts(int nLostAfterMs = DefaultLostAfterMs);

    // One poll of the unit. Returns the alerts that began or ended with it
    // (ended ones with their end time, in that order). A change of the fault
    // ends the old fault and begins the new one; a change of the filter's
    // reason keeps the alert and updates its text.
    QList<SUnitAlert> onValues(const CFanValues& values, int nSerialNr, const QDateTime& now);
    QList<SUnitAlert> onValues70(const CFanValues70& values, int nSerialNr, const QDateTime& now);
    // The same for the values' family.
    QList<SUnitAlert> onValues(const SCurrentValues& values, int nSerialNr, const QDateTime& now);
    // The raw inputs of a poll; nErrorField is the dictionary field of the
    // error state (-1 when the code has none).
    QList<SUnitAlert> onState(int nSerialNr, int nErrorStateCode, int nErrorField, bool bSupplyFilterFull,
                              bool bExtractFilterFull, const QDateTime& now);
    // Whether the unit answers: false when it stopped answering or its port
    // is gone, true when it answers again. The unit is lost once it has not
    // answered for the set time (checked here and by check()).
    QList<SUnitAlert> onAnswering(bool bAnswering, const QDateTime& now);
    // The time check for the lost unit; call it now and then.
    QList<SUnitAlert> check(const QDateTime& now);

    // The alerts that last, in kind order.
    QList<SUnitAlert> active() const;
    SUnitAlert::ESeverity worstSeverity() const;
    int lostAfterMs() const { return m_nLostAfterMs; }

    // The catalogue's text of an error-state field; "Error state N" when
    // the unit's code has no field.
    static QString errorText(int nErrorField, int nErrorStateCode);

private:
    // Starts or ends one kind; appends the change to changes.
    void set(SUnitAlert::EKind kind, bool bOn, const QString& strText, const QString& strDetail,
             const QDateTime& now, QList<SUnitAlert>& changes);

    int m_nLostAfterMs;
    int m_nSerialNr = -1;
    int m_nFaultCode = 0;
    QDateTime m_SilentSince; // invalid while the unit answers
    SUnitAlert m_Alerts[SUnitAlert::AK_Count];
    bool m_bActive[SUnitAlert::AK_Count] = {};
};

#endif // UNITALERTS_H
