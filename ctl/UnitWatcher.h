#ifndef UNITWATCHER_H
#define UNITWATCHER_H

#include "MainObjectConfig.h"
#include "PC/UnitPoll.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class CCtlContext;
class CFanPollingThread;
class CMainObject;
class CSerialPortEnumerator;
class CWatchSink;

// The monitor's supervisor without windows: the worker thread with the
// connection supervisor, fed with the unit's port as the main window feeds
// it (the last port with the unit's USB IDs, followed as ports come and go),
// and its reports passed on to sinks in this object's thread.
class CUnitWatcher : public QObject
{
    Q_OBJECT

public:
    CUnitWatcher(CCtlContext& context, const SMainObjectConfig& config, QObject* parent = nullptr);
    ~CUnitWatcher() override;

    // Sinks are not owned and are called in the order they were added.
    void addSink(CWatchSink* pSink);
    // Starts the worker thread and the port watch.
    void start();
    // Ends the worker thread the way the monitor does (at most 2 s); false
    // when it did not end in time (an exchange still blocks it).
    bool stop();

    QString portName() const { return m_strPort; }

signals:
    void signalPoll(const SUnitPoll& poll);
    void signalConnectionState(int nState, int nSerialNr, bool bFamily70);
    void signalUserInfo(const QString& strInfo);
    // The supervisor's identification: the unit's versions (CMainObject::signalIdentified).
    void signalIdentified(int nSerialNr, bool bFamily70, const QString& strBootloaderVer,
                          const QString& strApplicationVer, const QString& strWifiVer);
    void signalPortUnavailable(const QString& strPort, const QString& strHolder);

private:
    void onPortsChanged();
    void onValues(const SUnitPoll& poll);
    void onState(int nState, int nSerialNr, bool bFamily70);

    CCtlContext& m_Context;
    SMainObjectConfig m_Config;
    std::unique_ptr<CFanPollingThread> m_pThread;
    CMainObject* m_pMainObject = nullptr;
    CSerialPortEnumerator* m_pEnumerator = nullptr;
    QString m_strPort;
    QList<CWatchSink*> m_Sinks;
};

#endif // UNITWATCHER_H
