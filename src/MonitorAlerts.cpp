/*
 * Feeds the alert rule from the supervisor's reports and from a polling timer, and turns its
 * answers into signals and tray texts. Connection states, value sets and timer ticks each pass the
 * rule's changes to report. report logs and emits each alert that began or ended, then
 * signalChanged. m_eState, m_nSerialNr and m_b70 hold the last reported connection and unit, which
 * light and summary read together with the rule's active alerts.
 */
#include "MonitorAlerts.h"

#include <QDebug>
#include <QTimer>

CMonitorAlerts::CMonitorAlerts(CMainObject* pSupervisor, int nLostAfterMs, QObject* parent)
    : QObject(parent)
    , m_Rule(nLostAfterMs)
    , m_pTimer(new QTimer(this))
{
    // Each tick asks the rule whether the unit has been silent too long as of now. A tick alone
    // never counts as a state change. For the interval, 60000 ms gives 6000, 1000000 gives 30000,
    // and 50 gives the floor of 10.
    connect(m_pTimer, &QTimer::timeout, this, [this] { report(m_Rule.check(QDateTime::currentDateTime()), false); });
    // A tenth of the limit, at most 30 s: the lost unit is told at most that late.
    m_pTimer->start(qBound(10, nLostAfterMs / 10, 30000));
    // Without a supervisor the timer still runs, and the public on-methods are the only other
    // input.
    if (!pSupervisor)
        return;
    // Queued: the supervisor lives in the worker thread.
    connect(pSupervisor, &CMainObject::signalConnectionState, this,
            [this](CMainObject::EConnectionState eState, int nSerialNr, bool bFamily70) {
                // The family flag is stored before the state is handled, so that the summary names
                // the right family.
                m_b70 = bFamily70;
                onConnectionState(eState, nSerialNr);
            });
    connect(pSupervisor, &CMainObject::signalCurrentValues, this,
            [this](CFanValues values, int nSerialNr) {
                // As the window: a set damaged on its way is not used.
                if (values.hasValidChecksum())
                    onValues(values, nSerialNr);
            });
    connect(pSupervisor, &CMainObject::signalCurrentValues70, this,
            [this](CFanValues70 values, int nSerialNr) { onValues70(values, nSerialNr); });
}

void CMonitorAlerts::onConnectionState(CMainObject::EConnectionState eState, int nSerialNr)
{
    m_eState = eState;
    // A negative serial number keeps the last known unit, so the summary still names it.
    if (nSerialNr >= 0)
        m_nSerialNr = nSerialNr;
    // "ok" is confirmed by the value sets that follow.
    const bool bSilent = eState == CMainObject::CS_CommunicationError || eState == CMainObject::CS_NotConnected;
    // Communication error and not connected tell the rule that the unit stopped answering. Every
    // state report emits signalChanged even when no alert changed, because the light and the
    // summary read m_eState.
    report(bSilent ? m_Rule.onAnswering(false, QDateTime::currentDateTime()) : QList<SUnitAlert>(), true);
}

void CMonitorAlerts::onValues(const CFanValues& values, int nSerialNr)
{
    // A value set settles the family and the unit, whatever the last connection report said.
    m_b70 = false;
    m_nSerialNr = nSerialNr;
    report(m_Rule.onValues(values, nSerialNr, QDateTime::currentDateTime()), false);
}

void CMonitorAlerts::onValues70(const CFanValues70& values, int nSerialNr)
{
    m_b70 = true;
    m_nSerialNr = nSerialNr;
    report(m_Rule.onValues70(values, nSerialNr, QDateTime::currentDateTime()), false);
}

void CMonitorAlerts::report(const QList<SUnitAlert>& changes, bool bStateChanged)
{
    for (const SUnitAlert& alert : changes) {
        qDebug() << "CMonitorAlerts:" << alert.id() << (alert.isActive() ? "began:" : "ended:") << alert.strText;
        emit signalAlert(alert);
    }
    // Timer ticks and value sets that change no alert emit nothing.
    if (bStateChanged || !changes.isEmpty())
        emit signalChanged();
}

CMonitorAlerts::ELight CMonitorAlerts::light() const
{
    switch (m_Rule.worstSeverity()) {
    case SUnitAlert::AS_Fault: return L_Fault;
    case SUnitAlert::AS_Warning: return L_Warning;
    // With no warning or fault, the light follows the connection: only CS_Ok gives L_Ok, and every
    // other state shows L_NotConnected.
    default: return m_eState == CMainObject::CS_Ok ? L_Ok : L_NotConnected;
    }
}

QString CMonitorAlerts::summary() const
{
    QString strConnection;
    switch (m_eState) {
    case CMainObject::CS_Ok: strConnection = tr("connection ok"); break;
    case CMainObject::CS_CommunicationError: strConnection = tr("communication error"); break;
    default: strConnection = tr("not connected"); break;
    }
    QStringList lines { QStringLiteral("Zyvent-Connect") };
    if (m_nSerialNr >= 0)
        lines << QStringLiteral("%1 %2: %3")
                     .arg(m_b70 ? QStringLiteral("Zyvent plus") : QStringLiteral("Zyvent100"))
                     .arg(m_nSerialNr)
                     .arg(strConnection);
    else
        lines << strConnection;
    for (const SUnitAlert& alert : m_Rule.active())
        lines << alert.strText;
    return lines.join(QLatin1Char('\n'));
}

QString CMonitorAlerts::bannerText() const
{
    QStringList texts;
    for (const SUnitAlert& alert : m_Rule.active())
        texts << tr("%1 (since %2)").arg(alert.strText, QLocale().toString(alert.began, QLocale::ShortFormat));
    // With no active alert the join is empty, which the window takes as no alert line.
    return texts.join(QStringLiteral("   ·   "));
}
