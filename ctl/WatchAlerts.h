#ifndef WATCHALERTS_H
#define WATCHALERTS_H

#include "PC/UnitAlerts.h"
#include "WatchSink.h"

#include <QObject>

class QTimer;

// The unit's alerts as the watcher sees them: every poll and every change of
// the connection goes through the one rule (CUnitAlerts), and a timer asks it
// whether a silent unit has been away too long. Each alert that begins or
// ends is reported once by signalAlert, in the watcher's thread.
class CWatchAlerts : public QObject, public CWatchSink
{
    Q_OBJECT

public:
    explicit CWatchAlerts(int nLostAfterMs = CUnitAlerts::DefaultLostAfterMs, QObject* parent = nullptr);

    void onPoll(const SUnitPoll& poll) override;
    void onConnectionState(int nState, int nSerialNr, bool bFamily70) override;
    void onPortChanged(const QString& strPort) override;

    const CUnitAlerts& rule() const { return m_Rule; }

signals:
    void signalAlert(const SUnitAlert& alert);
    // After every poll, with or without a change: the alerts that last.
    void signalPolled();

private:
    void report(const QList<SUnitAlert>& changes);

    CUnitAlerts m_Rule;
    QTimer* m_pTimer;
};

#endif // WATCHALERTS_H
