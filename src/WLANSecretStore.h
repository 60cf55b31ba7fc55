#ifndef WLANSECRETSTORE_H
#define WLANSECRETSTORE_H

#include <QObject>
#include <QString>

namespace QKeychain {
class Job;
}

// The WiFi page's two passwords in the desktop's secret store (a Secret
// Service such as GNOME Keyring, or KWallet, through QtKeychain): one entry
// under the service and key below, holding both as a small JSON object.
// Reading and writing run asynchronously; each answer comes as a signal.
class CWLANSecretStore : public QObject
{
    Q_OBJECT

public:
    enum EResult {
        SR_Found,    // read: the entry was there; write: it was stored
        SR_NotFound, // read: the store runs but holds no entry
        SR_NoStore   // no secret store answered (none runs, or it refused)
    };
    Q_ENUM(EResult)

    static constexpr const char* DefaultService = "Zyvent-Connect";
    static constexpr const char* EntryKey = "WiFi";

    explicit CWLANSecretStore(const QString& strService = QLatin1String(DefaultService), QObject* parent = nullptr);

    void read();
    void write(const QString& strWLANPassword, const QString& strKey);

signals:
    // Passwords are empty unless eResult is SR_Found.
    void readFinished(CWLANSecretStore::EResult eResult, QString strWLANPassword, QString strKey);
    // SR_Found when stored, SR_NoStore otherwise.
    void writeFinished(CWLANSecretStore::EResult eResult);

private:
    void onReadJob(QKeychain::Job* pJob);
    void onWriteJob(QKeychain::Job* pJob);

    QString m_strService;
};

#endif // WLANSECRETSTORE_H
