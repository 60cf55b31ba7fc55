/*
 * Runs one libmosquitto client from the Qt event loop of the thread it lives in. Socket notifiers
 * call mosquitto_loop_read and mosquitto_loop_write, and a one-second timer calls
 * mosquitto_loop_misc. After each such call afterIo() checks whether the library has closed the
 * socket and adjusts write interest. The state field decides what a closed socket means: a failed
 * connect or a lost connection schedules a retry with doubling back-off, a reconnect for a new
 * will retries at once, and finishing destroys the client and emits signalFinished. The library
 * callbacks only record the CONNACK result, the disconnect code or a log error; reporting waits
 * until the socket is seen closed.
 */
#include "MqttLink.h"

#include <QDebug>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <mosquitto.h>

#include <cerrno>
#include <cstring>

namespace {

// The broker's refusals that mean the credentials: MQTT 3.1.1 codes 4 and 5,
// MQTT 5 reason codes 0x86 and 0x87.
bool isCredentialRefusal(int nCode)
{
    // Covers both protocol generations: MQTT 3.1.1 codes 4 and 5, and MQTT 5 codes 0x86 and 0x87.
    return nCode == 4 || nCode == 5 || nCode == 0x86 || nCode == 0x87;
}

// A finish() that does not see its DISCONNECT written within this time ends anyway.
constexpr int kFinishTimeoutMs = 500;

} // namespace

// The retry delay starts at no less than 1 ms, so the doubling in scheduleRetry() never stays at
// zero.
CMqttLink::CMqttLink(const SMqttSettings& settings, QObject* parent)
    : QObject(parent)
    , m_Settings(settings)
    , m_pMiscTimer(new QTimer(this))
    , m_pRetryTimer(new QTimer(this))
    , m_pFinishTimer(new QTimer(this))
    , m_nRetryMs(qMax(1, settings.nRetryFirstMs))
{
    // mosquitto_loop_misc handles keepalive and time-outs, which no socket event would trigger.
    m_pMiscTimer->setInterval(1000);
    connect(m_pMiscTimer, &QTimer::timeout, this, [this] {
        if (!m_pMosq)
            return;
        mosquitto_loop_misc(m_pMosq);
        afterIo();
    });
    m_pRetryTimer->setSingleShot(true);
    connect(m_pRetryTimer, &QTimer::timeout, this, &CMqttLink::connectNow);
    m_pFinishTimer->setSingleShot(true);
    connect(m_pFinishTimer, &QTimer::timeout, this, &CMqttLink::finishNow);
}

CMqttLink::~CMqttLink()
{
    if (m_pMosq)
        mosquitto_destroy(m_pMosq);
}

void CMqttLink::initLibrary()
{
    // A function-local static, so the library is initialised once per process however many clients
    // are built; the result is ignored.
    static const int s_nInit = mosquitto_lib_init();
    Q_UNUSED(s_nInit)
}

void CMqttLink::start()
{
    if (m_pMosq)
        return;
    // A clean session: everything worth knowing is retained on the broker
    // and published again on every connection.
    m_pMosq = mosquitto_new(nullptr, true, this);
    if (!m_pMosq) {
        qDebug() << "CMqttLink::start: no client:" << std::strerror(errno);
        emit signalConnectFailed(tr("the MQTT client could not be created"));
        return;
    }
    mosquitto_connect_callback_set(m_pMosq, &CMqttLink::connectCallback);
    mosquitto_disconnect_callback_set(m_pMosq, &CMqttLink::disconnectCallback);
    mosquitto_log_callback_set(m_pMosq, &CMqttLink::logCallback);
    if (!m_Settings.strUser.isEmpty()) {
        const QByteArray user = m_Settings.strUser.toUtf8();
        mosquitto_username_pw_set(m_pMosq, user.constData(),
                                  m_Settings.password.isEmpty() ? nullptr : m_Settings.password.constData());
    }
    if (!m_Settings.strCaFile.isEmpty()) {
        const QByteArray caFile = QFile::encodeName(m_Settings.strCaFile);
        const int nRc = mosquitto_tls_set(m_pMosq, caFile.constData(), nullptr, nullptr, nullptr, nullptr);
        if (nRc != MOSQ_ERR_SUCCESS) {
            qDebug() << "CMqttLink::start: TLS set-up failed:" << mosquitto_strerror(nRc);
            emit signalConnectFailed(tr("the CA file %1 could not be used for TLS").arg(m_Settings.strCaFile));
            return;
        }
    }
    // A will stored by setWill() before start() is applied here, before the first CONNECT.
    if (!m_WillTopic.isEmpty())
        mosquitto_will_set(m_pMosq, m_WillTopic.constData(), m_WillPayload.size(), m_WillPayload.constData(), 1, true);
    connectNow();
}

void CMqttLink::connectNow()
{
    if (!m_pMosq || m_eState == ST_Finishing || m_eState == ST_Finished)
        return;
    // Cleared per attempt, so a refusal or log error from an earlier attempt does not colour this
    // attempt's report.
    m_strRefusal.clear();
    m_strLibraryError.clear();
    m_nDisconnectCode = 0;
    m_eState = ST_Connecting;
    const QByteArray host = m_Settings.strHost.toUtf8();
    // Blocks this thread for the name look-up, the TCP connect and the TLS
    // handshake; the answer of the broker arrives through the socket.
    errno = 0;
    const int nRc = mosquitto_connect(m_pMosq, host.constData(), m_Settings.nPort, m_Settings.nKeepAliveSeconds);
    // Saved at once, because the logging below may change errno.
    const int nErrno = errno;
    if (nRc != MOSQ_ERR_SUCCESS) {
        qDebug() << "CMqttLink::connectNow:" << m_Settings.brokerText() << mosquitto_strerror(nRc) << nErrno;
        emit signalConnectFailed(errorText(nRc, nErrno));
        scheduleRetry();
        return;
    }
    watchSocket();
}

void CMqttLink::scheduleRetry()
{
    m_eState = ST_Waiting;
    m_pRetryTimer->start(m_nRetryMs);
    // Waits the current delay, then doubles it up to the larger of max and first; with first 1000
    // and max 60000 the waits are 1000, 2000, 4000, …, 32000, then 60000 from then on.
    m_nRetryMs = qMin(m_nRetryMs * 2, qMax(m_Settings.nRetryMaxMs, m_Settings.nRetryFirstMs));
}

void CMqttLink::watchSocket()
{
    const int nSocket = mosquitto_socket(m_pMosq);
    // New notifiers are made for each connection's socket; dropSocket() disposes of them.
    m_pReadNotifier = new QSocketNotifier(nSocket, QSocketNotifier::Read, this);
    connect(m_pReadNotifier, &QSocketNotifier::activated, this, [this] {
        if (!m_pMosq)
            return;
        mosquitto_loop_read(m_pMosq, 1);
        afterIo();
    });
    m_pWriteNotifier = new QSocketNotifier(nSocket, QSocketNotifier::Write, this);
    connect(m_pWriteNotifier, &QSocketNotifier::activated, this, [this] {
        if (!m_pMosq)
            return;
        mosquitto_loop_write(m_pMosq, 1);
        afterIo();
    });
    m_pMiscTimer->start();
    // The write notifier is enabled only while the library has output pending, since a writable
    // socket would otherwise fire it without pause.
    updateWriteInterest();
}

void CMqttLink::dropSocket()
{
    m_pMiscTimer->stop();
    // Possibly called from the notifier's own signal: deleted later.
    for (QSocketNotifier** ppNotifier : { &m_pReadNotifier, &m_pWriteNotifier }) {
        if (*ppNotifier) {
            (*ppNotifier)->setEnabled(false);
            (*ppNotifier)->deleteLater();
            *ppNotifier = nullptr;
        }
    }
}

void CMqttLink::updateWriteInterest()
{
    if (m_pWriteNotifier)
        m_pWriteNotifier->setEnabled(m_pMosq && mosquitto_want_write(m_pMosq));
}

// The library closes its socket inside a call (after its disconnect
// callback); the notifiers follow here, once the call has returned.
void CMqttLink::afterIo()
{
    // A live read notifier means a socket was being watched; a socket of -1 means the library has
    // closed it inside the last call.
    if (m_pReadNotifier && (!m_pMosq || mosquitto_socket(m_pMosq) == -1))
        onSocketClosed();
    else
        updateWriteInterest();
}

void CMqttLink::onSocketClosed()
{
    dropSocket();
    switch (m_eState) {
    case ST_Finishing:
        finishNow();
        break;
    case ST_Reconnecting:
        // The handshake blocks: run it from the event loop, not from inside a notifier.
        m_eState = ST_Waiting;
        // A zero timeout runs connectNow() from the event loop on its next pass.
        m_pRetryTimer->start(0);
        break;
    case ST_Connecting: {
        int nCode = m_nDisconnectCode;
        // Closed during the handshake without a code: the library's TLS
        // layer gave up (its reason is in the log), or the broker hung up.
        if (nCode == MOSQ_ERR_SUCCESS)
            nCode = !m_Settings.strCaFile.isEmpty() && !m_strLibraryError.isEmpty() ? MOSQ_ERR_TLS : MOSQ_ERR_CONN_LOST;
        // A refusal text from the CONNACK is preferred over the generic code text.
        emit signalConnectFailed(!m_strRefusal.isEmpty() ? m_strRefusal : errorText(nCode, 0));
        scheduleRetry();
        break;
    }
    case ST_Connected:
        emit signalConnectionLost(errorText(m_nDisconnectCode, 0));
        scheduleRetry();
        break;
    // Waiting or finished: a closed socket needs no action.
    default:
        break;
    }
}

void CMqttLink::publish(const QString& strTopic, const QByteArray& payload, bool bRetain)
{
    // Dropped outside a live connection; CMqttClient publishes again once signalConnected has
    // reached it.
    if (m_eState != ST_Connected)
        return;
    const QByteArray topic = strTopic.toUtf8();
    const int nRc = mosquitto_publish(m_pMosq, nullptr, topic.constData(), payload.size(), payload.constData(), 1, bRetain);
    if (nRc != MOSQ_ERR_SUCCESS)
        qDebug() << "CMqttLink::publish:" << strTopic << mosquitto_strerror(nRc);
    // The library has queued the packet, so this enables the write notifier to send it.
    afterIo();
}

void CMqttLink::setWill(const QString& strTopic, const QByteArray& payload)
{
    // Kept in members so that start() and every later connection carry the will.
    m_WillTopic = strTopic.toUtf8();
    m_WillPayload = payload;
    if (!m_pMosq)
        return;
    mosquitto_will_set(m_pMosq, m_WillTopic.constData(), m_WillPayload.size(), m_WillPayload.constData(), 1, true);
    // The broker took the old will with the CONNECT: a new one needs a new connection.
    if (m_eState == ST_Connected || m_eState == ST_Connecting) {
        // Set before disconnecting so that onSocketClosed() takes the immediate-reconnect branch.
        m_eState = ST_Reconnecting;
        mosquitto_disconnect(m_pMosq);
        afterIo();
    }
}

void CMqttLink::finish()
{
    if (m_eState == ST_Finishing || m_eState == ST_Finished)
        return;
    m_pRetryTimer->stop();
    // Checked before the state changes: without an open socket, nothing waits for a DISCONNECT.
    const bool bOpen = m_pMosq && mosquitto_socket(m_pMosq) != -1;
    m_eState = ST_Finishing;
    if (!bOpen) {
        finishNow();
        return;
    }
    // If the socket has not closed within kFinishTimeoutMs, the timer calls finishNow() anyway.
    m_pFinishTimer->start(kFinishTimeoutMs);
    mosquitto_disconnect(m_pMosq);
    afterIo();
}

void CMqttLink::finishNow()
{
    m_pFinishTimer->stop();
    m_pRetryTimer->stop();
    dropSocket();
    if (m_pMosq) {
        mosquitto_destroy(m_pMosq);
        m_pMosq = nullptr;
    }
    m_eState = ST_Finished;
    // CMqttClient quits the network thread on this signal over a direct connection.
    emit signalFinished();
}

void CMqttLink::onConnack(int nCode)
{
    // A CONNACK outside a connection attempt is ignored.
    if (m_eState != ST_Connecting)
        return;
    if (nCode != 0) {
        // The library closes the connection after this; it is reported then.
        m_strRefusal = connackText(nCode);
        return;
    }
    m_eState = ST_Connected;
    // A successful connection resets the back-off to its first delay.
    m_nRetryMs = qMax(1, m_Settings.nRetryFirstMs);
    emit signalConnected();
}

void CMqttLink::onDisconnected(int nCode)
{
    // Only stored; onSocketClosed() reports it once the socket is gone.
    m_nDisconnectCode = nCode;
}

QString CMqttLink::errorText(int nError, int nErrno) const
{
    switch (nError) {
    case MOSQ_ERR_ERRNO:
        switch (nErrno) {
        case ECONNREFUSED: return tr("connection refused (no broker listens on that port)");
        case EHOSTUNREACH:
        case ENETUNREACH: return tr("the host cannot be reached");
        case ETIMEDOUT: return tr("no answer from the host");
        // An unlisted errno uses the system's own text; a zero errno gets a generic one.
        default: return nErrno ? QString::fromLocal8Bit(std::strerror(nErrno)) : tr("network error");
        }
    case MOSQ_ERR_EAI: return tr("the host name is not known");
    case MOSQ_ERR_TLS:
    case MOSQ_ERR_TLS_HANDSHAKE: {
        QString strText = tr("the TLS handshake failed (was the broker's certificate signed by the CA file, "
                             "for this host name?)");
        if (!m_strLibraryError.isEmpty())
            strText += QStringLiteral(": ") + m_strLibraryError;
        return strText;
    }
    case MOSQ_ERR_CONN_LOST: return tr("the broker closed the connection");
    case MOSQ_ERR_KEEPALIVE: return tr("the broker stopped answering");
    case MOSQ_ERR_PROTOCOL: return tr("the broker's answer broke the MQTT protocol");
    default: return QString::fromUtf8(mosquitto_strerror(nError));
    }
}

QString CMqttLink::connackText(int nCode)
{
    if (isCredentialRefusal(nCode))
        return tr("the broker refused the user name or password");
    switch (nCode) {
    case 1: return tr("the broker refused the protocol version");
    case 2: return tr("the broker refused the client id");
    case 3: return tr("the broker is unavailable");
    // Other codes use libmosquitto's own CONNACK text.
    default: return QString::fromUtf8(mosquitto_connack_string(nCode));
    }
}

void CMqttLink::connectCallback(mosquitto*, void* pObj, int nCode)
{
    static_cast<CMqttLink*>(pObj)->onConnack(nCode);
}

void CMqttLink::disconnectCallback(mosquitto*, void* pObj, int nCode)
{
    static_cast<CMqttLink*>(pObj)->onDisconnected(nCode);
}

void CMqttLink::logCallback(mosquitto*, void* pObj, int nLevel, const char* pText)
{
    if (nLevel & (MOSQ_LOG_ERR | MOSQ_LOG_WARNING)) {
        qDebug() << "CMqttLink: libmosquitto:" << pText;
        // Only errors and warnings are kept, and only the latest one; errorText() appends it to
        // TLS failures and connectNow() clears it.
        static_cast<CMqttLink*>(pObj)->m_strLibraryError = QString::fromUtf8(pText);
    }
}
