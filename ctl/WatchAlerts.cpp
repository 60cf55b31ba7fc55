#include "WatchAlerts.h"

#include "MainObject.h"
#include "PC/UnitPoll.h"

#include <QTimer>

namespace {
// How often a silent unit is checked: a tenth of the limit, at most 30 s, so
// the alert comes at most that late.
int checkPeriodMs(int nLostAfterMs)
{
    return qBound(10, nLostAfterMs / 10, 30000);
}
}

CWatchAlerts::CWatchAlerts(int nLostAfterMs, QObject* parent)
    : QObject(parent)
    , m_Rule(nLostAfterMs)
    , m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, [this] { report(m_Rule.check(QDateTime::currentDateTime())); });
    m_pTimer->start(checkPeriodMs(nLostAfterMs));
}

void CWatchAlerts::onPoll(const SUnitPoll& poll)
{
    const QDateTime now = poll.time.isValid() ? poll.time : QDateTime::currentDateTime();
    report(m_Rule.onValues(poll, poll.nSerialNr, now));
    emit signalPolled();
}

// "ok" is confirmed by the values that follow; an error or no port means the
// unit does not answer.
void CWatchAlerts::onConnectionState(int nState, int, bool)
{
    if (nState == CMainObject::CS_CommunicationError || nState == CMainObject::CS_NotConnected)
        report(m_Rule.onAnswering(false, QDateTime::currentDateTime()));
}

void CWatchAlerts::onPortChanged(const QString& strPort)
{
    if (strPort.isEmpty())
        report(m_Rule.onAnswering(false, QDateTime::currentDateTime()));
}

void CWatchAlerts::report(const QList<SUnitAlert>& changes)
{
    for (const SUnitAlert& alert : changes)
        emit signalAlert(alert);
}
