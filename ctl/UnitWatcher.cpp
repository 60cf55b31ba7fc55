/*
 * Runs the connection supervisor in a worker thread and relays its reports into this object's
 * thread. Each report goes to every sink in the order they were added, then out as this object's
 * own signal. Polls get a local receive time, and those failing their checksum are dropped. A port
 * enumerator follows device arrivals and removals and passes the resulting unit port name to the
 * supervisor by a queued call. The destructor calls stop(), which deletes the enumerator before
 * ending the thread.
 */
#include "UnitWatcher.h"

#include "CtlContext.h"
#include "FanPollingThread.h"
#include "MainObject.h"
#include "WatchSink.h"

#include <QDebug>

CUnitWatcher::CUnitWatcher(CCtlContext& context, const SMainObjectConfig& config, QObject* parent)
    : QObject(parent)
    , m_Context(context)
    , m_Config(config)
{
    // The registration lets SUnitPoll travel through the queued connections from the worker
    // thread.
    qRegisterMetaType<SUnitPoll>("SUnitPoll");
}

CUnitWatcher::~CUnitWatcher()
{
    stop();
}

void CUnitWatcher::addSink(CWatchSink* pSink)
{
    m_Sinks.append(pSink);
}

void CUnitWatcher::start()
{
    m_pThread = std::make_unique<CFanPollingThread>(false, m_Config);
    m_pThread->start();
    // Valid only while m_pThread lives; stop() clears it right after releasing the thread.
    m_pMainObject = m_pThread->mainObject();

    // Queued: the supervisor lives in the worker thread; the lambdas run here.
    connect(m_pMainObject, &CMainObject::signalConnectionState, this,
            [this](CMainObject::EConnectionState state, int nSerialNr, bool bFamily70) {
                onState(int(state), nSerialNr, bFamily70);
            });
    connect(m_pMainObject, &CMainObject::signalPoll, this, [this](SUnitPoll poll) {
        // A set damaged on its way is not used, as the monitor's window does.
        if (!poll.isTrustworthy()) {
            qDebug() << "CUnitWatcher: current values with a wrong checksum dropped";
            return;
        }
        onValues(poll);
    });
    // These two are passed straight through as signals and do not reach the sinks.
    connect(m_pMainObject, &CMainObject::signalUserInfo, this, &CUnitWatcher::signalUserInfo);
    connect(m_pMainObject, &CMainObject::signalIdentified, this, &CUnitWatcher::signalIdentified);
    connect(m_pMainObject, &CMainObject::signalPortUnavailable, this,
            [this](QString strPort, QString strHolder) {
                for (CWatchSink* pSink : qAsConst(m_Sinks))
                    pSink->onPortUnavailable(strPort, strHolder);
                emit signalPortUnavailable(strPort, strHolder);
            });
    m_pEnumerator = m_Context.makeEnumerator(this);
    connect(m_pEnumerator, &CSerialPortEnumerator::deviceDiscovered, this, &CUnitWatcher::onPortsChanged);
    connect(m_pEnumerator, &CSerialPortEnumerator::deviceRemoved, this, &CUnitWatcher::onPortsChanged);
    m_pEnumerator->setUpNotifications();
}

bool CUnitWatcher::stop()
{
    // Never started or already stopped: there is nothing to end, and this counts as success.
    if (!m_pThread)
        return true;
    // The enumerator goes first, so no port change can queue a call to the supervisor while it
    // ends.
    if (m_pEnumerator) {
        delete m_pEnumerator;
        m_pEnumerator = nullptr;
    }
    m_pThread->requestEnd();
    // On a timeout the thread object and m_pMainObject are kept, so a later stop(), such as the
    // one in the destructor, tries again.
    if (!m_pThread->wait(2000)) {
        qDebug() << "CUnitWatcher::stop: the worker thread did not end within 2 s";
        return false;
    }
    m_pThread.reset();
    m_pMainObject = nullptr;
    return true;
}

// As the monitor's window: the last port with the unit's USB IDs; an empty
// name closes the port when the unit is gone.
void CUnitWatcher::onPortsChanged()
{
    const QString strPort = CSerialPortEnumerator::unitPortName(m_pEnumerator->getPorts());
    // Compared with the last name passed on, so notifications that leave the unit's port unchanged
    // (another device arriving, say) go no further.
    if (strPort == m_strPort)
        return;
    m_strPort = strPort;
    for (CWatchSink* pSink : qAsConst(m_Sinks))
        pSink->onPortChanged(strPort);
    // The slot is private to the supervisor's owner; it is reached by name.
    QMetaObject::invokeMethod(m_pMainObject, "onComPortChanged", Qt::QueuedConnection, Q_ARG(QString, strPort));
}

void CUnitWatcher::onValues(const SUnitPoll& pollIn)
{
    SUnitPoll poll = pollIn;
    // Stamped on a copy when the poll reaches this thread, so every sink and the signal see the
    // same time.
    poll.time = QDateTime::currentDateTime();
    for (CWatchSink* pSink : qAsConst(m_Sinks))
        pSink->onPoll(poll);
    emit signalPoll(poll);
}

void CUnitWatcher::onState(int nState, int nSerialNr, bool bFamily70)
{
    // Sinks first, then the signal, the same order as for polls.
    for (CWatchSink* pSink : qAsConst(m_Sinks))
        pSink->onConnectionState(nState, nSerialNr, bFamily70);
    emit signalConnectionState(nState, nSerialNr, bFamily70);
}
