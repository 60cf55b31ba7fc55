#ifndef MQTTLINK_H
#define MQTTLINK_H

#include "MqttSettings.h"

#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;
struct mosquitto;

// One MQTT connection to the broker, driven by the event loop of the thread
// the link lives in: CMqttClient gives it a thread of its own, so that name
// look-up, TCP connect, TLS handshake, keep-alive and the pauses between
// attempts never hold up the thread that receives the unit's values and
// writes the minute log. The only class that sees libmosquitto; every call
// to the library is made in the link's thread (the library's own thread and
// its locking are not used).
//
// After start() it connects, and after a failed attempt or a lost
// connection it tries again after nRetryFirstMs, doubling up to nRetryMaxMs,
// for as long as it runs. Messages published while it is not connected are
// dropped: the owner publishes its current state again on signalConnected.
// All messages go out with QoS 1.
class CMqttLink : public QObject
{
    Q_OBJECT

public:
    explicit CMqttLink(const SMqttSettings& settings, QObject* parent = nullptr);
    ~CMqttLink() override;

    // Once a process, before the first link, in the main thread.
    static void initLibrary();

    void start();
    void publish(const QString& strTopic, const QByteArray& payload, bool bRetain);
    // The broker publishes this (retained) when the connection ends without
    // a clean disconnect. A connected link reconnects at once to hand it over.
    void setWill(const QString& strTopic, const QByteArray& payload);
    // Sends what was published before, disconnects cleanly (the broker drops
    // the will) and ends the event loop of the link's thread.
    void finish();

signals:
    void signalConnected();
    // An attempt failed, or the broker refused the connection.
    void signalConnectFailed(const QString& strReason);
    void signalConnectionLost(const QString& strReason);
    // After finish(): the link is done; its thread may end.
    void signalFinished();

private:
    enum EState {
        ST_Idle,
        ST_Connecting, // CONNECT sent, waiting for the broker's answer
        ST_Connected,
        ST_Waiting,      // until the next attempt
        ST_Reconnecting, // clean disconnect, then a new attempt at once (new will)
        ST_Finishing,
        ST_Finished
    };

    void connectNow();
    void scheduleRetry();
    void watchSocket();
    void dropSocket();
    void updateWriteInterest();
    // After every call into the library: follows a closed socket.
    void afterIo();
    void onSocketClosed();
    void finishNow();

    void onConnack(int nCode);
    void onDisconnected(int nCode);

    QString errorText(int nError, int nErrno) const;
    static QString connackText(int nCode);

    static void connectCallback(mosquitto* pMosq, void* pObj, int nCode);
    static void disconnectCallback(mosquitto* pMosq, void* pObj, int nCode);
    static void logCallback(mosquitto* pMosq, void* pObj, int nLevel, const char* pText);

    SMqttSettings m_Settings;
    mosquitto* m_pMosq = nullptr;
    EState m_eState = ST_Idle;
    QSocketNotifier* m_pReadNotifier = nullptr;
    QSocketNotifier* m_pWriteNotifier = nullptr;
    QTimer* m_pMiscTimer = nullptr; // keep-alive and resends, once a second
    QTimer* m_pRetryTimer = nullptr;
    QTimer* m_pFinishTimer = nullptr; // a clean disconnect that does not complete
    int m_nRetryMs = 0;
    QString m_strRefusal; // the broker's answer to the last CONNECT, if it refused
    int m_nDisconnectCode = 0;
    QString m_strLibraryError; // the library's last error line (TLS details)
    QByteArray m_WillTopic;
    QByteArray m_WillPayload;
};

#endif // MQTTLINK_H
