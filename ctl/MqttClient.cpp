#include "MqttClient.h"

#include "MqttLink.h"

#include <QDebug>
#include <QThread>

CMqttClient::CMqttClient(const SMqttSettings& settings, QObject* parent)
    : QObject(parent)
    , m_Settings(settings)
{
    CMqttLink::initLibrary();
}

CMqttClient::~CMqttClient()
{
    stop(2000);
}

void CMqttClient::start()
{
    if (m_pThread)
        return;
    m_pThread = new QThread;
    m_pThread->setObjectName(QStringLiteral("MQTT"));
    m_pLink = new CMqttLink(m_Settings);
    m_pLink->moveToThread(m_pThread);
    connect(m_pLink, &CMqttLink::signalConnected, this, [this] {
        m_bConnected = true;
        emit signalConnected();
    });
    connect(m_pLink, &CMqttLink::signalConnectFailed, this, [this](const QString& strReason) {
        m_bConnected = false;
        emit signalConnectFailed(strReason);
    });
    connect(m_pLink, &CMqttLink::signalConnectionLost, this, [this](const QString& strReason) {
        m_bConnected = false;
        emit signalConnectionLost(strReason);
    });
    // Direct: quits the thread's loop from inside it, right after the link is done.
    connect(m_pLink, &CMqttLink::signalFinished, m_pThread, &QThread::quit, Qt::DirectConnection);
    m_pThread->start();
    CMqttLink* pLink = m_pLink;
    QMetaObject::invokeMethod(
        m_pLink, [pLink] { pLink->start(); }, Qt::QueuedConnection);
}

void CMqttClient::publish(const QString& strTopic, const QByteArray& payload, bool bRetain)
{
    // Not before this thread has seen signalConnected: the link may already
    // be connected, but the publisher's full picture (availability first)
    // must go out on a new connection before anything else.
    if (!m_pLink || !m_bConnected)
        return;
    CMqttLink* pLink = m_pLink;
    QMetaObject::invokeMethod(
        m_pLink, [pLink, strTopic, payload, bRetain] { pLink->publish(strTopic, payload, bRetain); },
        Qt::QueuedConnection);
}

void CMqttClient::setWill(const QString& strTopic, const QByteArray& payload)
{
    if (!m_pLink)
        return;
    // The link reconnects to hand the will over; signalConnected follows.
    m_bConnected = false;
    CMqttLink* pLink = m_pLink;
    QMetaObject::invokeMethod(
        m_pLink, [pLink, strTopic, payload] { pLink->setWill(strTopic, payload); },
        Qt::QueuedConnection);
}

bool CMqttClient::stop(int nTimeoutMs)
{
    if (!m_pThread)
        return true;
    CMqttLink* pLink = m_pLink;
    QMetaObject::invokeMethod(
        m_pLink, [pLink] { pLink->finish(); }, Qt::QueuedConnection);
    if (!m_pThread->wait(static_cast<unsigned long>(qMax(0, nTimeoutMs)))) {
        qDebug() << "CMqttClient::stop: the network thread did not end within" << nTimeoutMs << "ms";
        // Still in use by the blocked thread: neither may go before the process.
        m_pThread = nullptr;
        m_pLink = nullptr;
        m_bConnected = false;
        return false;
    }
    // The thread has ended: its objects can go from here.
    delete m_pLink;
    m_pLink = nullptr;
    delete m_pThread;
    m_pThread = nullptr;
    m_bConnected = false;
    return true;
}
