/*
 * The WiFi page: it builds a two-column form, fills it from the settings and, once the page is
 * first shown, fills the passwords from the secret store, then runs one transfer at a time through
 * the supervisor. A click on Update or Delete records the pending operation. transfer() then
 * checks the entries, asks consent, emits setNetworkCredentials, saves what was entered and locks
 * both buttons. The supervisor's status signals feed m_Progress for the status line, and
 * handleResult or onCredentialsSent unlock the buttons again. onGUIChanged recomputes both
 * buttons' enabled state from m_bButtonsAllowed, m_bConnected100, the polled flag and the unit's
 * password field.
 */
#include "WLANTab.h"

#include "MakerAddresses.h"
#include "PagePromptBoxes.h"
#include "TextCatalogue.h"
#include "WLANSettings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kHelpAddress = CMakerAddresses::WifiSetupPage;
const char* const kAppAddress = CMakerAddresses::ProductPage;

// The address sent with the last transfer: read by the supervisor's thread
// when the queued call runs, so it must outlive any page.
quint8 s_ipBytes[4] = { 0, 0, 0, 0 };

// In the page's navy: the default link blue hardly shows on the blue page.
QString linkText(const char* pszAddress)
{
    // %1 appears twice, so the same address is both the link target and the visible text.
    return QStringLiteral("<a href=\"%1\"><span style=\"color: rgb(0, 0, 64);\">%1</span></a>")
        .arg(QLatin1String(pszAddress));
}

// In the colours of the window's status indicators.
QString statusStyle(CWLANTransferProgress::ETone eTone)
{
    // Any tone that is neither fault nor good, that is neutral, gets the grey.
    const char* pszColour = eTone == CWLANTransferProgress::TO_Fault ? "rgb( 224, 160, 160 )"
        : eTone == CWLANTransferProgress::TO_Good                    ? "rgb( 160, 224, 160 )"
                                                                     : "rgb( 210, 210, 210 )";
    // The selector matches the status label by object name, so the rule takes effect only while
    // that label keeps the name set in buildForm.
    return QStringLiteral("QLabel#m_pLTransferStatus { background-color: %1; color: rgb(0, 0, 64); padding: 4px; "
                          "border-width: 1px; border-radius: 3px; border-style: solid; border-color: rgb(0, 0, 64); }")
        .arg(QLatin1String(pszColour));
}

// A "Show" box beside a password field: the field is masked unless ticked.
QCheckBox* showToggle(const char* pszName, QLineEdit* pEdit, QWidget* parent)
{
    auto* pBox = new QCheckBox(CWLANTab::tr("Show"), parent);
    pBox->setObjectName(QLatin1String(pszName));
    // The field is masked from the start to match the box's unticked default. Because pEdit is the
    // connection's context, the connection ends when the edit is destroyed.
    pEdit->setEchoMode(QLineEdit::Password);
    QObject::connect(pBox, &QCheckBox::toggled, pEdit,
                     [pEdit](bool bShow) { pEdit->setEchoMode(bShow ? QLineEdit::Normal : QLineEdit::Password); });
    return pBox;
}

QLabel* linkLabel(const char* pszAddress, QWidget* parent)
{
    auto* pLabel = new QLabel(linkText(pszAddress), parent);
    pLabel->setTextFormat(Qt::RichText);
    pLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // With rich text and browser interaction, a click on the link opens the address externally
    // instead of emitting linkActivated.
    pLabel->setOpenExternalLinks(true);
    return pLabel;
}

} // namespace

// Each seam left null falls back to the program's own. m_pOwnSettings is created only when no
// settings object is given, and it is declared before m_pSettings, so it already exists when
// m_pSettings may point at it.
CWLANTab::CWLANTab(QWidget* parent, const SWLANTabSeams& seams)
    : QWidget(parent)
    , m_pPrompt(seams.pPrompt ? seams.pPrompt : CPagePromptBoxes::instance())
    , m_pOwnSettings(seams.pSettings ? nullptr : new QSettings)
    , m_pSettings(seams.pSettings ? seams.pSettings : m_pOwnSettings.get())
    , m_pWifiPolled(seams.pWifiPolled ? seams.pWifiPolled : &wifiDataPolled)
    , m_pSecrets(new CWLANSecretStore(seams.strSecretService, this))
{
    // This must run first: every following line and every slot use the edit and button pointers it
    // sets.
    buildForm();
    // The serial number is display only; onConnectionStateChanged writes it.
    m_pLESerialNr->setEnabled(false);
    // Both buttons start disabled. Only onGUIChanged enables them, and only after the WiFi data
    // has been polled and a 100-family unit is connected.
    m_pPBUpdate->setEnabled(false);
    m_pDeleteCred->setEnabled(false);
    // Only the non-secret fields are filled here; the passwords wait for the first showEvent.
    loadSettings();

    // Any edit re-evaluates the buttons. Of these fields, only the unit's password field changes
    // the outcome, because Update needs it non-empty. The hidden edits are connected too.
    for (QLineEdit* pEdit : { m_pLEWLANName, m_pLEWLANPassword, m_pLEZyventPassword, m_pLEZyventName.get(),
                              m_pLEEmail1.get(), m_pLEEmail2.get() })
        connect(pEdit, &QLineEdit::textChanged, this, &CWLANTab::onGUIChanged);
    connect(m_pPBUpdate, &QPushButton::clicked, this, &CWLANTab::onUpdateCredentials);
    connect(m_pDeleteCred, &QPushButton::clicked, this, &CWLANTab::onDeleteCredentials);
    // The secret store answers asynchronously through these two signals.
    connect(m_pSecrets, &CWLANSecretStore::readFinished, this, &CWLANTab::onSecretsRead);
    connect(m_pSecrets, &CWLANSecretStore::writeFinished, this, &CWLANTab::onSecretsWritten);
    // Applied here and again on every resize.
    CTabBase::applyStyleSheet(*this);
}

CWLANTab::~CWLANTab() = default;

void CWLANTab::buildForm()
{
    // Each edit gets its member's name as object name.
    auto newEdit = [this](const char* pszName, QWidget* parent) {
        auto* pEdit = new QLineEdit(parent);
        pEdit->setObjectName(QLatin1String(pszName));
        return pEdit;
    };

    auto* pWiFiGroup = new QGroupBox(tr("WiFi"), this);
    auto* pWiFiGrid = new QGridLayout(pWiFiGroup);
    m_pLEWLANName = newEdit("m_pLEWLANName", pWiFiGroup);
    m_pLEWLANPassword = newEdit("m_pLEWLANPassword", pWiFiGroup);
    pWiFiGrid->addWidget(new QLabel(tr("WiFi(WLAN) Name: "), pWiFiGroup), 0, 0);
    pWiFiGrid->addWidget(m_pLEWLANName, 0, 1);
    pWiFiGrid->addWidget(new QLabel(tr("WiFi(WLAN) Password: "), pWiFiGroup), 1, 0);
    pWiFiGrid->addWidget(m_pLEWLANPassword, 1, 1);
    m_pCBShowWLANPassword = showToggle("m_pCBShowWLANPassword", m_pLEWLANPassword, pWiFiGroup);
    pWiFiGrid->addWidget(m_pCBShowWLANPassword, 1, 2);
    pWiFiGrid->addWidget(new QLabel(tr("Activates WiFi transmitter"), pWiFiGroup), 2, 0, 1, 3);

    auto* pZyventGroup = new QGroupBox(tr("Zyvent"), this);
    auto* pZyventGrid = new QGridLayout(pZyventGroup);
    m_pLESerialNr = newEdit("m_pLESerialNr", pZyventGroup);
    m_pLESerialNr->setText(QStringLiteral("--"));
    m_pLEZyventPassword = newEdit("m_pLEZyventPassword", pZyventGroup);
    pZyventGrid->addWidget(new QLabel(tr("Zyvent Serial Number:"), pZyventGroup), 0, 0);
    pZyventGrid->addWidget(m_pLESerialNr, 0, 1);
    pZyventGrid->addWidget(new QLabel(tr("Zyvent Password:"), pZyventGroup), 1, 0);
    pZyventGrid->addWidget(m_pLEZyventPassword, 1, 1);
    m_pCBShowZyventPassword = showToggle("m_pCBShowZyventPassword", m_pLEZyventPassword, pZyventGroup);
    pZyventGrid->addWidget(m_pCBShowZyventPassword, 1, 2);

    // These three edits have no parent and are owned by unique_ptrs, so they are never laid out or
    // shown but still hold text for entries().
    m_pLEZyventName.reset(newEdit("m_pLEZyventName", nullptr));
    m_pLEEmail1.reset(newEdit("m_pLEEmail1", nullptr));
    m_pLEEmail2.reset(newEdit("m_pLEEmail2", nullptr));

    m_pPBUpdate = new QPushButton(tr("Update Data"), this);
    m_pPBUpdate->setObjectName(QStringLiteral("m_pPBUpdate"));
    auto* pUpdateRow = new QHBoxLayout;
    pUpdateRow->addStretch();
    pUpdateRow->addWidget(m_pPBUpdate);
    pUpdateRow->addStretch();

    auto* pLeft = new QVBoxLayout;
    pLeft->addWidget(pWiFiGroup);
    pLeft->addWidget(pZyventGroup);
    pLeft->addLayout(pUpdateRow);

    auto* pKestranoGroup = new QGroupBox(tr("Kestrano"), this);
    pKestranoGroup->setMaximumWidth(630);
    auto* pKestranoGrid = new QGridLayout(pKestranoGroup);
    auto* pIPRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // Object names run m_pLEIPByte0 to m_pLEIPByte3. The temporary byte array lives until the
        // end of the statement, long enough for newEdit to copy the name.
        m_pLEIPBytes[i] = newEdit(QStringLiteral("m_pLEIPByte%1").arg(i).toLatin1().constData(), pKestranoGroup);
        m_pLEIPBytes[i]->setAlignment(Qt::AlignRight);
        // A dot goes only between bytes: four edits, three dots.
        if (i > 0)
            pIPRow->addWidget(new QLabel(QStringLiteral("."), pKestranoGroup));
        pIPRow->addWidget(m_pLEIPBytes[i]);
    }
    pKestranoGrid->addWidget(new QLabel(tr("IP-Address: "), pKestranoGroup), 0, 0);
    pKestranoGrid->addLayout(pIPRow, 0, 1);
    auto* pAddressNote = new QLabel(catalogueString(TC_KestranoAddress), pKestranoGroup);
    pAddressNote->setWordWrap(true);
    pKestranoGrid->addWidget(pAddressNote, 2, 0, 1, 2);

    m_pDeleteCred = new QPushButton(tr("Delete WLAN-Data"), this);
    m_pDeleteCred->setObjectName(QStringLiteral("m_pDeleteCred"));
    auto* pDeleteRow = new QHBoxLayout;
    pDeleteRow->addStretch();
    pDeleteRow->addWidget(m_pDeleteCred);
    pDeleteRow->addStretch();

    auto* pRight = new QVBoxLayout;
    pRight->addWidget(pKestranoGroup);
    pRight->addLayout(pDeleteRow);
    pRight->addStretch();

    auto* pColumns = new QHBoxLayout;
    pColumns->addLayout(pLeft, 1);
    pColumns->addLayout(pRight, 1);

    m_pHelpLink = linkLabel(kHelpAddress, this);
    m_pAppLink = linkLabel(kAppAddress, this);
    auto* pLinks = new QHBoxLayout;
    pLinks->addWidget(new QLabel(tr("Help:"), this));
    pLinks->addWidget(m_pHelpLink);
    pLinks->addSpacing(40);
    pLinks->addWidget(new QLabel(tr("App:"), this));
    pLinks->addWidget(m_pAppLink);
    pLinks->addStretch();

    m_pLTransferStatus = new QLabel(this);
    m_pLTransferStatus->setObjectName(QStringLiteral("m_pLTransferStatus"));
    m_pLTransferStatus->setWordWrap(true);
    // Hidden until showProgress has a non-empty text.
    m_pLTransferStatus->hide();
    m_pLSecretStoreNote = new QLabel(this);
    m_pLSecretStoreNote->setObjectName(QStringLiteral("m_pLSecretStoreNote"));
    m_pLSecretStoreNote->setWordWrap(true);
    // Hidden until showSecretStore reports that no store answers.
    m_pLSecretStoreNote->hide();

    auto* pPage = new QVBoxLayout(this);
    pPage->addLayout(pColumns);
    pPage->addWidget(m_pLTransferStatus);
    pPage->addWidget(m_pLSecretStoreNote);
    pPage->addLayout(pLinks);
    pPage->addStretch();
}

void CWLANTab::loadSettings()
{
    // Passwords are not taken from the stored entries; they come from the secret store in
    // loadPasswords.
    const SWLANEntries stored = CWLANSettings::load(*m_pSettings);
    m_pLEWLANName->setText(stored.strWLANName);
    m_pLEZyventName->setText(stored.strZyventName);
    m_pLEEmail1->setText(stored.strEmail1);
    m_pLEEmail2->setText(stored.strEmail2);
    for (int i = 0; i < 4; ++i)
        m_pLEIPBytes[i]->setText(stored.strIPBytes[size_t(i)]);
}

// A snapshot of every field exactly as typed, unchecked; strKey holds the unit's password.
// transfer() validates it with CWLANEntryCheck::check.
SWLANEntries CWLANTab::entries() const
{
    SWLANEntries e;
    e.strWLANName = m_pLEWLANName->text();
    e.strWLANPassword = m_pLEWLANPassword->text();
    e.strKey = m_pLEZyventPassword->text();
    e.strZyventName = m_pLEZyventName->text();
    e.strEmail1 = m_pLEEmail1->text();
    e.strEmail2 = m_pLEEmail2->text();
    for (int i = 0; i < 4; ++i)
        e.strIPBytes[size_t(i)] = m_pLEIPBytes[i]->text();
    return e;
}

QString CWLANTab::title()
{
    return tr("WiFi Setup");
}

void CWLANTab::connectSupervisor(CMainObject* pSupervisor)
{
    // The signal carries a pointer to s_ipBytes, so over a queued connection the supervisor reads
    // the static array when the call runs.
    connect(this, &CWLANTab::setNetworkCredentials, pSupervisor, &CMainObject::setNetworkCredentials);
    connect(pSupervisor, &CMainObject::signalConnectionState, this, &CWLANTab::onConnectionStateChanged);
    connect(pSupervisor, &CMainObject::signalUpdateWlanTabAndOKMsg, this, &CWLANTab::slotUpdateWlanTabAndOKMsg);
    connect(pSupervisor, &CMainObject::signalNOKMsg, this, &CWLANTab::slotNOKMsg);
    connect(pSupervisor, &CMainObject::signalDelNOKMsg, this, &CWLANTab::slotDelNOKMsg);
    connect(pSupervisor, &CMainObject::signalDelOKMsg, this, &CWLANTab::slotDelOKMsg);
    connect(pSupervisor, &CMainObject::signalEnableButtons, this, &CWLANTab::onEnableButtons);
    connect(pSupervisor, &CMainObject::signalWifiStatus, this, &CWLANTab::onWifiStatus);
    connect(pSupervisor, &CMainObject::signalNetworkCredentialsSent, this, &CWLANTab::onCredentialsSent);
}

const quint8* CWLANTab::sentIPBytes()
{
    return s_ipBytes;
}

void CWLANTab::onConnectionStateChanged(CMainObject::EConnectionState eState, int iSerNr, bool bDravik70)
{
    if (eState == CMainObject::CS_NotConnected) {
        // A running transfer ends as PH_UnitGone and is shown before the fields reset.
        m_Progress.connectionLost();
        showProgress();
    }
    if (eState == CMainObject::CS_Ok) {
        // A 70-family unit has no WiFi module, also right after a 100-family one.
        m_bConnected100 = !bDravik70;
        // Stays "--" until a unit reports CS_Ok.
        m_pLESerialNr->setText(QString::number(iSerNr));
    } else {
        m_bConnected100 = false;
        m_pLESerialNr->setText(QStringLiteral("--"));
    }
    // m_bConnected100 may have changed, so the buttons are re-evaluated.
    onGUIChanged();
}

void CWLANTab::onGUIChanged()
{
    // Before the supervisor has polled the unit's WiFi data once, nothing is
    // known about the module: the buttons stay as they are.
    if (!m_pWifiPolled->load())
        return;
    // For example, with an allowed, connected 100-family unit and an empty unit password, Update
    // stays disabled while Delete is enabled.
    m_pPBUpdate->setEnabled(m_bButtonsAllowed && m_bConnected100 && !m_pLEZyventPassword->text().isEmpty());
    m_pDeleteCred->setEnabled(m_bButtonsAllowed && m_bConnected100);
}

void CWLANTab::onEnableButtons()
{
    // Unlike handleResult, this leaves m_bResultHandled and the pending operation as they are.
    m_bButtonsAllowed = true;
    onGUIChanged();
}

void CWLANTab::onUpdateCredentials()
{
    // Kept as an int; transfer() casts it back to EOperation.
    m_nPendingOperation = CWLANEntryCheck::OP_Update;
    transfer();
}

void CWLANTab::onDeleteCredentials()
{
    // One click must not switch a working WiFi off.
    if (!m_pPrompt->confirm(tr("Delete WiFi data?"),
                            tr("The unit forgets the WiFi network and its password and switches its WiFi off.")))
        return;
    m_nPendingOperation = CWLANEntryCheck::OP_Delete;
    transfer();
}

void CWLANTab::transfer()
{
    const SWLANEntries e = entries();
    const auto operation = CWLANEntryCheck::EOperation(m_nPendingOperation);
    const bool bUpdate = operation == CWLANEntryCheck::OP_Update;

    // Zero-initialised; check() fills it from the four byte fields.
    IPBytes ip {};
    const CWLANEntryCheck::EFailure failure = CWLANEntryCheck::check(e, operation, &ip);
    if (failure != CWLANEntryCheck::EF_None) {
        // On a failed check nothing is sent or saved, and the buttons and flags stay as they were.
        m_pPrompt->message(CPagePrompt::PI_Critical, CWLANEntryCheck::title(failure), CWLANEntryCheck::text(failure));
        return;
    }

    // A delete switches WiFi off: it sends no network.
    const QString strName = bUpdate ? e.strWLANName : QString();
    const QString strPassword = bUpdate ? e.strWLANPassword : QString();
    // Consent is asked only when a network name goes out. An update with an empty name, or any
    // delete, skips it. Declining cancels before anything is sent or saved.
    if (!strName.isEmpty()
        && !m_pPrompt->confirm(tr("Activate WiFi?"),
                               tr("If you activate the WiFi function now you must inform residents that the WiFi "
                                  "data could be used to conclude to their presence or absence.")))
        return;

    // The copy comes before the emit because the signal passes the pointer to s_ipBytes, not the
    // bytes.
    std::copy(ip.cbegin(), ip.cend(), s_ipBytes);
    emit setNetworkCredentials(strName, strPassword, e.strKey, e.strEmail1, e.strEmail2, e.strZyventName,
                               quint8(m_nPendingOperation), s_ipBytes);
    // What was entered is kept, also the network of a delete: the passwords
    // in the secret store, the rest in the settings.
    CWLANSettings::save(*m_pSettings, e, ip);
    // The write is asynchronous; its outcome arrives in onSecretsWritten.
    m_pSecrets->write(e.strWLANPassword, e.strKey);

    // Clearing both flags before onGUIChanged disables both buttons until handleResult or a failed
    // send allows them again.
    m_bResultHandled = false;
    m_bButtonsAllowed = false;
    onGUIChanged();
    // Whether a name was sent decides whether status 3 later reads as Connected or as Stored.
    m_Progress.start(operation, !strName.isEmpty());
    showProgress();
}

void CWLANTab::handleResult(const QString& strTitle, const QString& strText)
{
    // The unit repeats its status at every poll; only the first report after
    // a transfer is its result.
    if (!m_bResultHandled) {
        m_bButtonsAllowed = true;
        m_bResultHandled = true;
        onGUIChanged();
        m_pPrompt->message(CPagePrompt::PI_Information, strTitle, strText);
    }
    // Reset on every report, repeats included, so the pending operation is cleared even when the
    // message box was already shown.
    m_nPendingOperation = CWLANEntryCheck::OP_None;
}

void CWLANTab::slotUpdateWlanTabAndOKMsg()
{
    handleResult(tr("Success"), tr("The data has been transferred successfully."));
}

void CWLANTab::slotNOKMsg()
{
    // Status 4: the data arrived, the module refused the network's password.
    handleResult(tr("Error"), tr("The unit's WiFi module rejected the password. Check the name and the password of "
                                 "the WiFi and send them again."));
}

void CWLANTab::slotDelNOKMsg()
{
    handleResult(tr("Error"), tr("There was an error when deleting the WiFi-data."));
}

void CWLANTab::slotDelOKMsg()
{
    handleResult(tr("Success"), tr("WiFi-data has been successfully deleted."));
}

void CWLANTab::onWifiStatus(int nStatus)
{
    // Called at every poll; the progress ignores the status while no transfer is busy.
    m_Progress.status(nStatus);
    showProgress();
}

void CWLANTab::onCredentialsSent(bool bSent)
{
    // With bSent true the buttons stay locked until the unit's result arrives through
    // handleResult.
    m_Progress.sent(bSent);
    showProgress();
    if (!bSent && !m_bResultHandled) {
        // Nothing reached the unit: no result will come, the user may retry.
        m_bResultHandled = true;
        m_bButtonsAllowed = true;
        m_nPendingOperation = CWLANEntryCheck::OP_None;
        onGUIChanged();
    }
}

void CWLANTab::showProgress()
{
    const QString strText = m_Progress.text();
    m_pLTransferStatus->setStyleSheet(statusStyle(m_Progress.tone()));
    m_pLTransferStatus->setText(strText);
    // An empty text, in the idle phase, hides the line altogether.
    m_pLTransferStatus->setVisible(!strText.isEmpty());
}

void CWLANTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The base class runs first; loadPasswords itself makes sure only the first show reads the
    // store.
    loadPasswords();
}

// Asked only once the page is shown, so that a start of the program does not
// wake (or ask to unlock) the desktop's keyring.
void CWLANTab::loadPasswords()
{
    if (m_bPasswordsRequested)
        return;
    // Set before any read, so a second show never starts another read, even if the first one has
    // not answered yet.
    m_bPasswordsRequested = true;
    QString strWLANPassword;
    QString strKey;
    // Passwords found in the settings are shown at once and written to the secret store, and the
    // store read is skipped.
    if (CWLANSettings::takeOldPasswords(*m_pSettings, &strWLANPassword, &strKey)) {
        onSecretsRead(CWLANSecretStore::SR_Found, strWLANPassword, strKey);
        m_pSecrets->write(strWLANPassword, strKey);
        return;
    }
    // Asynchronous; the answer arrives in onSecretsRead.
    m_pSecrets->read();
}

void CWLANTab::onSecretsRead(CWLANSecretStore::EResult eResult, const QString& strWLANPassword, const QString& strKey)
{
    // What the user typed meanwhile stays.
    if (eResult == CWLANSecretStore::SR_Found) {
        if (m_pLEWLANPassword->text().isEmpty())
            m_pLEWLANPassword->setText(strWLANPassword);
        if (m_pLEZyventPassword->text().isEmpty())
            m_pLEZyventPassword->setText(strKey);
    }
    // The note appears only for SR_NoStore; any other result, including nothing found, hides it.
    showSecretStore(eResult != CWLANSecretStore::SR_NoStore);
}

void CWLANTab::onSecretsWritten(CWLANSecretStore::EResult eResult)
{
    showSecretStore(eResult != CWLANSecretStore::SR_NoStore);
}

void CWLANTab::showSecretStore(bool bRemembered)
{
    // When the passwords are remembered, the text is cleared as well as hidden.
    m_pLSecretStoreNote->setText(bRemembered ? QString()
                                             : tr("No secret store (keyring) answers on this desktop: the passwords "
                                                  "are not remembered and must be entered again after a restart."));
    m_pLSecretStoreNote->setVisible(!bRemembered);
}

void CWLANTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The style sheet is applied again after every resize.
    CTabBase::applyStyleSheet(*this);
}
