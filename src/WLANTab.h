#ifndef WLANTAB_H
#define WLANTAB_H

#include "MainObject.h"
#include "TabBase.h"
#include "WLANEntryCheck.h"
#include "WLANSecretStore.h"
#include "WLANTransferProgress.h"

#include <QWidget>

#include <atomic>
#include <memory>

class CPagePrompt;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;

// Where the WiFi page asks and stores; null members take the program's own:
// message boxes, the application's settings, the supervisor's flag that the
// unit's WiFi data has been polled once; the passwords go to the secret
// store's entry under strSecretService.
struct SWLANTabSeams
{
    CPagePrompt* pPrompt = nullptr;
    QSettings* pSettings = nullptr;
    const std::atomic<bool>* pWifiPolled = nullptr;
    QString strSecretService = QLatin1String(CWLANSecretStore::DefaultService);
};

// The "WiFi Setup" page: network name and password, the unit's own password
// and the home controller's address. Checks the entries (also what the unit's
// WiFi module would refuse), asks for consent before WiFi is switched on and
// before the unit's WiFi data is deleted, sends them through the supervisor
// to a 100-family unit and keeps them: the passwords in the desktop's secret
// store (read when the page is first shown; an old scrambled entry of the
// settings is moved there), the rest in the settings. The unit's answer
// arrives 15 to 30 s later with its WiFi status; meanwhile both buttons stay
// disabled and a line under the form tells what the module is doing.
class CWLANTab : public QWidget, public CTabBase
{
    Q_OBJECT

public:
    explicit CWLANTab(QWidget* parent = nullptr, const SWLANTabSeams& seams = SWLANTabSeams());
    ~CWLANTab() override;

    QString title() override;

    // Makes the page's connections with the supervisor (queued when it lives
    // in the worker thread): credentials out, connection states and the
    // unit's WiFi status in.
    void connectSupervisor(CMainObject* pSupervisor);

    // The address handed out with the last transfer. The supervisor reads it
    // in its own thread when the queued call arrives, so it lives as long as
    // the process and changes only when the next transfer is sent.
    static const quint8* sentIPBytes();

signals:
    void setNetworkCredentials(QString strName, QString strPassword, QString strKey, QString strEmail1,
                               QString strEmail2, QString strZyventName, quint8 uCredType, quint8* uIP = nullptr);

public slots:
    void onConnectionStateChanged(CMainObject::EConnectionState eState, int iSerNr, bool bDravik70);
    void onUpdateCredentials();
    void onDeleteCredentials();
    void slotUpdateWlanTabAndOKMsg();
    void slotNOKMsg();
    void slotDelNOKMsg();
    void slotDelOKMsg();
    void onEnableButtons();
    void onGUIChanged();
    // Every WiFi status of a poll, for the progress line.
    void onWifiStatus(int nStatus);
    // The supervisor's word whether the unit took the data.
    void onCredentialsSent(bool bSent);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void loadSettings();
    SWLANEntries entries() const;
    void transfer();
    void handleResult(const QString& strTitle, const QString& strText);
    void loadPasswords();
    void onSecretsRead(CWLANSecretStore::EResult eResult, const QString& strWLANPassword, const QString& strKey);
    void onSecretsWritten(CWLANSecretStore::EResult eResult);
    // The note under the form when no secret store keeps the passwords.
    void showSecretStore(bool bRemembered);
    void showProgress();

    bool m_bConnected100 = false;
    QLineEdit* m_pLEWLANName;
    QLineEdit* m_pLEWLANPassword;
    QLineEdit* m_pLEZyventPassword;
    QLineEdit* m_pLESerialNr;
    // Kept and sent, but not shown: filled from the settings only.
    std::unique_ptr<QLineEdit> m_pLEZyventName;
    std::unique_ptr<QLineEdit> m_pLEEmail1;
    std::unique_ptr<QLineEdit> m_pLEEmail2;
    QLineEdit* m_pLEIPBytes[4];
    QCheckBox* m_pCBShowWLANPassword;
    QCheckBox* m_pCBShowZyventPassword;
    QLabel* m_pLTransferStatus;
    QLabel* m_pLSecretStoreNote;
    QPushButton* m_pPBUpdate;
    QPushButton* m_pDeleteCred;
    QLabel* m_pHelpLink;
    QLabel* m_pAppLink;

    int m_nPendingOperation = CWLANEntryCheck::OP_None;
    bool m_bButtonsAllowed = true; // false from a transfer until its result
    bool m_bResultHandled = true;  // false while a transfer waits for its result

    CPagePrompt* m_pPrompt;
    std::unique_ptr<QSettings> m_pOwnSettings;
    QSettings* m_pSettings;
    const std::atomic<bool>* m_pWifiPolled;
    CWLANSecretStore* m_pSecrets;
    bool m_bPasswordsRequested = false;
    CWLANTransferProgress m_Progress;
};

#endif // WLANTAB_H
