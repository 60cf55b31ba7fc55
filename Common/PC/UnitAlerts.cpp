/*
 * Turns each poll of the unit into the alerts that begin or end with it. The three onValues entry
 * points all funnel into onState, which first marks the unit as answering and then decides the
 * filter and fault alerts. onAnswering(false) and check() decide whether the unit is lost. Every
 * start or end goes through set(), the one place that changes m_bActive and m_Alerts, and that
 * reports a change only on a real transition. The state shared between calls is the current serial
 * number, the fault code of the last poll and the moment the unit went silent.
 */
#include "PC/UnitAlerts.h"

#include "DataDict.h"
#include "PC/CurrentValues.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"

#include <QLocale>
#include <QStringList>

QString SUnitAlert::kindId(EKind kind)
{
    switch (kind) {
    case AK_FilterChange: return QStringLiteral("filter_change_due");
    case AK_UnitFault: return QStringLiteral("unit_fault");
    case AK_UnitLost: return QStringLiteral("unit_lost");
    // AK_Count and any other value give an empty id.
    default: return QString();
    }
}

QString SUnitAlert::severityId(ESeverity severity)
{
    switch (severity) {
    case AS_Warning: return QStringLiteral("warning");
    case AS_Fault: return QStringLiteral("fault");
    default: return QStringLiteral("none");
    }
}

CUnitAlerts::CUnitAlerts(int nLostAfterMs)
    : m_nLostAfterMs(nLostAfterMs)
{
    for (int i = 0; i < SUnitAlert::AK_Count; ++i)
        m_Alerts[i].kind = SUnitAlert::EKind(i);
    // Severities are fixed per kind here; set() never changes them, so worstSeverity() depends
    // only on which kinds are active.
    m_Alerts[SUnitAlert::AK_FilterChange].severity = SUnitAlert::AS_Warning;
    m_Alerts[SUnitAlert::AK_UnitFault].severity = SUnitAlert::AS_Fault;
    m_Alerts[SUnitAlert::AK_UnitLost].severity = SUnitAlert::AS_Warning;
}

QString CUnitAlerts::errorText(int nErrorField, int nErrorStateCode)
{
    // A negative field skips the dictionary. An empty catalogue text also falls back, so the
    // result is never empty; for example, code 7 with no field gives "Error state 7".
    const QString strText = nErrorField >= 0 ? CDataDict::instance()->text(nErrorField, CDataDict::TextDescription)
                                             : QString();
    return strText.isEmpty() ? tr("Error state %1").arg(nErrorStateCode) : strText;
}

QList<SUnitAlert> CUnitAlerts::onValues(const CFanValues& values, int nSerialNr, const QDateTime& now)
{
    return onState(nSerialNr, values.errorStateCode(), CFanValues::errorField(values.errorStateCode()),
                   values.filterSupplyFull() != 0, values.filterExtractFull() != 0, now);
}

// The plus family has no filter-full flags.
QList<SUnitAlert> CUnitAlerts::onValues70(const CFanValues70& values, int nSerialNr, const QDateTime& now)
{
    return onState(nSerialNr, values.errorStateCode(), values.errorField(), false, false, now);
}

QList<SUnitAlert> CUnitAlerts::onState(int nSerialNr, int nErrorStateCode, int nErrorField, bool bSupplyFilterFull,
                                       bool bExtractFilterFull, const QDateTime& now)
{
    QList<SUnitAlert> changes;
    // Another unit on the port: what was said of the one before ends.
    if (nSerialNr != m_nSerialNr && m_nSerialNr >= 0)
        for (int i = 0; i < SUnitAlert::AK_Count; ++i)
            set(SUnitAlert::EKind(i), false, QString(), QString(), now, changes);
    m_nSerialNr = nSerialNr;
    // A poll is an answer, so this clears the silent time and ends a lost alert. That end comes
    // before the filter and fault changes in the returned list.
    changes += onAnswering(true, now);

    QStringList filterReasons;
    // A filter-old or filter-dirty error state feeds the filter alert rather than the fault alert,
    // so bFault below excludes it.
    const bool bFilterState = nErrorField == DDF_ERR_FilterOld || nErrorField == DDF_ERR_FilterDirty;
    if (bFilterState)
        filterReasons << errorText(nErrorField, nErrorStateCode);
    if (bSupplyFilterFull)
        filterReasons << tr("supply filter full");
    if (bExtractFilterFull)
        filterReasons << tr("extract filter full");
    // Several reasons join into one detail, such as "supply filter full, extract filter full". A
    // reason that changes while the alert is on only rewrites the text, because set() reports
    // nothing when the state is unchanged.
    const QString strFilter = filterReasons.join(QStringLiteral(", "));
    set(SUnitAlert::AK_FilterChange, !filterReasons.isEmpty(), tr("Filter change due: %1").arg(strFilter), strFilter,
        now, changes);

    // Error state 0 is "OK" in both families.
    const bool bFault = nErrorStateCode != 0 && !bFilterState;
    // A different nonzero code ends the old fault first. The next set() then sees the kind
    // inactive and begins a new alert with a fresh began time, so the list holds the end and then
    // the begin.
    if (bFault && m_bActive[SUnitAlert::AK_UnitFault] && nErrorStateCode != m_nFaultCode)
        set(SUnitAlert::AK_UnitFault, false, QString(), QString(), now, changes);
    const QString strFault = bFault ? errorText(nErrorField, nErrorStateCode) : QString();
    set(SUnitAlert::AK_UnitFault, bFault, tr("Unit fault: %1").arg(strFault), strFault, now, changes);
    // Zero whenever there is no fault, so the next fault is always compared against 0.
    m_nFaultCode = bFault ? nErrorStateCode : 0;
    return changes;
}

QList<SUnitAlert> CUnitAlerts::onAnswering(bool bAnswering, const QDateTime& now)
{
    QList<SUnitAlert> changes;
    if (bAnswering) {
        m_SilentSince = QDateTime();
        set(SUnitAlert::AK_UnitLost, false, QString(), QString(), now, changes);
        return changes;
    }
    // Only the first silent call records the time. Repeated false calls keep the moment the unit
    // went quiet.
    if (!m_SilentSince.isValid())
        m_SilentSince = now;
    return check(now);
}

QList<SUnitAlert> CUnitAlerts::check(const QDateTime& now)
{
    QList<SUnitAlert> changes;
    // Only a unit that was there can be lost.
    if (m_nSerialNr < 0 || !m_SilentSince.isValid() || m_bActive[SUnitAlert::AK_UnitLost]
        || m_SilentSince.msecsTo(now) < m_nLostAfterMs)
        return changes;
    // With the default 300000 ms, a unit silent from 10:00:00 is not lost at 10:04:59 but is lost
    // at 10:05:00, dated 10:00:00.
    const QString strSince = QLocale().toString(m_SilentSince, QLocale::ShortFormat);
    // The alert dates from the moment the unit went quiet.
    set(SUnitAlert::AK_UnitLost, true, tr("Unit lost: no answer since %1").arg(strSince), QString(), m_SilentSince,
        changes);
    return changes;
}

void CUnitAlerts::set(SUnitAlert::EKind kind, bool bOn, const QString& strText, const QString& strDetail,
                      const QDateTime& now, QList<SUnitAlert>& changes)
{
    SUnitAlert& alert = m_Alerts[kind];
    // No transition means no entry in changes. An active alert still takes the new text and
    // detail.
    if (bOn == m_bActive[kind]) {
        if (bOn) {
            alert.strText = strText;
            alert.strDetail = strDetail;
        }
        return;
    }
    m_bActive[kind] = bOn;
    if (bOn) {
        alert.strText = strText;
        alert.strDetail = strDetail;
        alert.began = now;
        alert.ended = QDateTime();
        // The serial number comes from the member, so onState must set m_nSerialNr before raising
        // alerts for a new unit.
        alert.nSerialNr = m_nSerialNr;
    } else {
        // An ended alert keeps the text, detail and began time it had while on.
        alert.ended = now;
    }
    changes.append(alert);
}

QList<SUnitAlert> CUnitAlerts::active() const
{
    QList<SUnitAlert> list;
    for (int i = 0; i < SUnitAlert::AK_Count; ++i)
        if (m_bActive[i])
            list.append(m_Alerts[i]);
    return list;
}

SUnitAlert::ESeverity CUnitAlerts::worstSeverity() const
{
    SUnitAlert::ESeverity worst = SUnitAlert::AS_None;
    for (int i = 0; i < SUnitAlert::AK_Count; ++i)
        if (m_bActive[i] && m_Alerts[i].severity > worst)
            worst = m_Alerts[i].severity;
    return worst;
}

QList<SUnitAlert> CUnitAlerts::onValues(const SCurrentValues& values, int nSerialNr, const QDateTime& now)
{
    switch (values.family) {
    case FAM_100: return onValues(values.values100, nSerialNr, now);
    case FAM_70: return onValues70(values.values70, nSerialNr, now);
    }
    // An unknown family returns no changes and leaves all state untouched.
    return {};
}
