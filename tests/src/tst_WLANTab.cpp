/*
 * Drives the WiFi setup page the way a user would, through its named child widgets and its public
 * slots, and checks what it shows, asks, sends and saves. Each test gets a fresh page from
 * createTab, built from seams: a recording prompt that answers confirmations with
 * m_bConfirmAnswer, an INI settings file in a temporary directory, a flag saying whether the
 * unit's WiFi was polled, and a secret-store service of its own. The secret service started in
 * initTestCase holds the passwords, and readStore looks into it through a separate store object.
 * Most tests first call connect100 and fillGoodEntries, which put the page where Update and Delete
 * are allowed.
 */
#include "PasswordScrambler.h"
#include "RecordingPagePrompt.h"
#include "SecretService.h"
#include "WLANSecretStore.h"
#include "WLANTab.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Copies every key and value, so a whole snapshot can be compared with QCOMPARE to prove a refused
// or cancelled action wrote nothing.
QVariantMap snapshot(const QSettings& settings)
{
    QVariantMap map;
    for (const QString& strKey : settings.allKeys())
        map.insert(strKey, settings.value(strKey));
    return map;
}

// One read of the store; the defaults, SR_NoStore and empty strings, remain when no answer came in
// time.
struct SStored
{
    CWLANSecretStore::EResult eResult = CWLANSecretStore::SR_NoStore;
    QString strWLANPassword;
    QString strKey;
};

// What the secret store holds under the service, read through a store of
// our own.
SStored readStore(const QString& strService)
{
    // The QTRY_ checks call this again and again, and each call builds a new store object and asks
    // the service anew.
    CWLANSecretStore store(strService);
    // Attached before read, so an answer emitted during the call is still caught.
    QSignalSpy spy(&store, &CWLANSecretStore::readFinished);
    store.read();
    SStored stored;
    // On timeout the defaults are returned, and the caller's comparison fails.
    if (!spy.wait(20000))
        return stored;
    stored.eResult = spy.first().at(0).value<CWLANSecretStore::EResult>();
    stored.strWLANPassword = spy.first().at(1).toString();
    stored.strKey = spy.first().at(2).toString();
    return stored;
}

} // namespace

// The WiFi setup page driven like a user: entries refused or sent, the
// consent questions, settings and the secret store written (a real GNOME
// Keyring on a private bus), buttons and the progress line following the
// unit's status.
class tst_WLANTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buttonStates_data();
    void buttonStates();
    void nothingChangesBeforeTheFirstWifiPoll();
    void refusedEntryChangesNothing_data();
    void refusedEntryChangesNothing();
    void updateSendsAndStores();
    void updateWithoutNetworkNameAsksNothing();
    void cancelledConsentSendsAndStoresNothing();
    void deleteSendsNoNetworkAndSkipsTheChecks();
    void results_data();
    void results();
    void noResultKeepsTheButtonsDisabled();
    void storedEntriesFillTheForm();
    void oldScrambledPasswordsMoveToTheSecretStore();
    void typedPasswordsWinOverTheStore();
    void passwordsAreMasked();
    void deleteAsksFirst();
    void progressLine();
    void dataNotSentAllowsARetry();
    void connectsToTheSupervisor();

private:
    // Widgets are looked up by object name, so these strings must match the page's names exactly
    // or findChild gives null.
    QLineEdit* edit(const char* pszName) const { return m_pTab->findChild<QLineEdit*>(QLatin1String(pszName)); }
    QPushButton* button(const char* pszName) const
    {
        return m_pTab->findChild<QPushButton*>(QLatin1String(pszName));
    }
    void createTab();
    // A connected unit with serial 4711 and the family flag false, the case in which buttonStates
    // expects both buttons to work.
    void connect100() { m_pTab->onConnectionStateChanged(CMainObject::CS_Ok, 4711, false); }
    void fillGoodEntries();

    // cleanup releases the page, then the settings, then this directory, so nothing still refers
    // to the file when the directory goes.
    std::unique_ptr<QTemporaryDir> m_pDir;
    std::unique_ptr<QSettings> m_pSettings;
    CRecordingPagePrompt m_Prompt;
    // The page reads this through a pointer, so a test can change it on a living page and make the
    // page re-check it through onGUIChanged.
    std::atomic<bool> m_bPolled { true };
    std::unique_ptr<CWLANTab> m_pTab;
    CSecretService m_Secrets;
    QString m_strService; // a store entry of each test's own
    int m_nTest = 0;
};

void tst_WLANTab::initTestCase()
{
    QVERIFY2(m_Secrets.start(true), qPrintable(m_Secrets.failure()));
}

void tst_WLANTab::init()
{
    // A new service name for each test and each data row, so the store never holds another test's
    // passwords.
    m_strService = QStringLiteral("zyvent-test-%1").arg(++m_nTest);
    m_pDir.reset(new QTemporaryDir);
    // A fresh INI file per test, so keys from one test never reach the next.
    m_pSettings.reset(new QSettings(m_pDir->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    // Kept but not shown on the page: only the settings fill them.
    m_pSettings->setValue(QStringLiteral("ZyventName"), QStringLiteral("Living room"));
    m_pSettings->setValue(QStringLiteral("Email1"), QStringLiteral("owner@example.org"));
    // The recorded boxes and questions are emptied and every question is answered yes, unless a
    // test sets a different answer.
    m_Prompt.clear();
    m_Prompt.m_bConfirmAnswer = true;
    m_bPolled = true;
    // Built after the two settings above, so the page has them when it sends the unit name and the
    // first e-mail address.
    createTab();
}

void tst_WLANTab::cleanup()
{
    // The page goes first, since its seams point at the settings and at the poll flag.
    m_pTab.reset();
    m_pSettings.reset();
    m_pDir.reset();
}

void tst_WLANTab::createTab()
{
    // Tests also call this in the middle of a run to get a new page on the same settings and
    // store, as after a restart.
    SWLANTabSeams seams;
    seams.pPrompt = &m_Prompt;
    seams.pSettings = m_pSettings.get();
    seams.pWifiPolled = &m_bPolled;
    seams.strSecretService = m_strService;
    // No parent widget; reset deletes any previous page before this one takes its place.
    m_pTab.reset(new CWLANTab(nullptr, seams));
}

void tst_WLANTab::fillGoodEntries()
{
    edit("m_pLEWLANName")->setText(QStringLiteral("Home"));
    edit("m_pLEWLANPassword")->setText(QStringLiteral("secret-pass"));
    edit("m_pLEZyventPassword")->setText(QStringLiteral("unit-key"));
    // The four parts go to m_pLEIPByte0 to m_pLEIPByte3 in order.
    const char* const ip[] = { "192", "168", "2", "40" };
    for (int i = 0; i < 4; ++i)
        edit(QStringLiteral("m_pLEIPByte%1").arg(i).toLatin1().constData())->setText(QLatin1String(ip[i]));
}

void tst_WLANTab::buttonStates_data()
{
    // Each row gives the connection state, the family flag, the unit password typed afterwards,
    // the expected serial text and whether Update and Delete are enabled.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("family70");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("remove");
    QTest::newRow("no unit") << int(CMainObject::CS_NotConnected) << false << "key1"
                             << "--" << false << false;
    QTest::newRow("communication error") << int(CMainObject::CS_CommunicationError) << false << "key1"
                                         << "--"
                                         << false << false;
    QTest::newRow("70 family") << int(CMainObject::CS_Ok) << true << "key1"
                               << "4711" << false << false;
    QTest::newRow("100 family") << int(CMainObject::CS_Ok) << false << "key1"
                                << "4711" << true << true;
    QTest::newRow("100 family, no unit password") << int(CMainObject::CS_Ok) << false << ""
                                                  << "4711" << false
                                                  << true;
}

void tst_WLANTab::buttonStates()
{
    QFETCH(int, state);
    QFETCH(bool, family70);
    QFETCH(QString, key);
    QFETCH(QString, serial);
    QFETCH(bool, update);
    QFETCH(bool, remove);
    // Before any unit reports, the page has its title and keeps Update and the serial field
    // disabled.
    QCOMPARE(m_pTab->title(), QStringLiteral("WiFi Setup"));
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    QVERIFY(!edit("m_pLESerialNr")->isEnabled());

    // Coming from a connected 100-family unit, so nothing is left enabled by chance.
    connect100();
    // A different text first, so that setting the row's password, even an empty one, is a real
    // change for the page to react to.
    edit("m_pLEZyventPassword")->setText(QStringLiteral("previous"));
    m_pTab->onConnectionStateChanged(CMainObject::EConnectionState(state), 4711, family70);
    edit("m_pLEZyventPassword")->setText(key);
    // The serial 4711 shows only for CS_Ok; the other states show --.
    QCOMPARE(edit("m_pLESerialNr")->text(), serial);
    QCOMPARE(button("m_pPBUpdate")->isEnabled(), update);
    QCOMPARE(button("m_pDeleteCred")->isEnabled(), remove);
}

void tst_WLANTab::nothingChangesBeforeTheFirstWifiPoll()
{
    // The page is rebuilt after the flag is cleared, so it starts as if no WiFi poll had happened
    // yet.
    m_bPolled = false;
    createTab();
    fillGoodEntries();
    connect100();
    // Good entries and a connected unit don't enable anything while the flag is false.
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    QVERIFY(!button("m_pDeleteCred")->isEnabled());
    m_bPolled = true;
    // The flag is read again here; the test doesn't expect the page to notice the change by
    // itself.
    m_pTab->onGUIChanged();
    QVERIFY(button("m_pPBUpdate")->isEnabled());
}

void tst_WLANTab::refusedEntryChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("ip0");
    QTest::addColumn<QString>("email2");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString ok = QStringLiteral("192");
    // The key is too short and the address is out of range, yet only the key's message is
    // expected: the checks run in a fixed order and stop at the first refusal.
    QTest::newRow("3-character key before the IP check")
        << "Home"
        << "pw"
        << "abc"
        << "256"
        << ""
        << "Zyvent Credentials too Short"
        << "The Zyvent password is too short!";
    // 256 and, in the next row, -1 are both refused as out of scope.
    QTest::newRow("IP 256") << "Home"
                            << "pw"
                            << "abcd"
                            << "256"
                            << ""
                            << "IP-Adress Error"
                            << "The IP-Adress is out of scope.";
    QTest::newRow("IP -1") << "Home"
                           << "pw"
                           << "abcd"
                           << "-1"
                           << ""
                           << "IP-Adress Error"
                           << "The IP-Adress is out of scope.";
    // 25 characters are refused for the WiFi name, and in the next row for the WiFi password.
    QTest::newRow("WiFi name of 25") << QString(25, 'n') << "pw"
                                     << "abcd" << ok << ""
                                     << "WiFi Credentials too Long"
                                     << "The name of the WiFi is too long!";
    QTest::newRow("WiFi password of 25") << "Home" << QString(25, 'p') << "abcd" << ok << ""
                                         << "WiFi Credentials too Long"
                                         << "The password of the WiFi is too long!";
    // 17 characters are refused for the unit password.
    QTest::newRow("key of 17") << "Home"
                               << "pw"
                               << "0123456789abcdefg" << ok << ""
                               << "Zyvent Credentials too Long"
                               << "The Zyvent password is too long!";
    // A single non-ASCII letter in the unit password is enough for a refusal.
    QTest::newRow("key with ä") << "Home"
                                << "pw" << QString::fromUtf8("abc\xc3\xa4") << ok << ""
                                << "Zyvent Passwort Syntax Wrong"
                                << "Please avoid special characters!";
    // 41 letters plus "@host.de" make 49 characters, which is refused as too long.
    QTest::newRow("second e-mail of 49") << "Home"
                                         << "pw"
                                         << "abcd" << ok
                                         << QString(41, 'a') + QStringLiteral("@host.de") << "Email too Long"
                                         << "The second e-mail address for error messages is too long!";
    // 7 characters are refused here, while the 11 of "secret-pass" in fillGoodEntries pass.
    QTest::newRow("WiFi password of 7") << "Home"
                                        << "1234567"
                                        << "abcd" << ok << ""
                                        << "WiFi Password too Short"
                                        << "The password of the WiFi must have at least 8 characters; the unit's "
                                           "WiFi module refuses a shorter one!";
    // The second address is read from settings, so its syntax error stops an update too.
    QTest::newRow("second e-mail syntax") << "Home"
                                          << "pw"
                                          << "abcd" << ok << "someone-at-host"
                                          << "Email Syntax Error"
                                          << "The second e-mail address for error messages has an invalid syntax!";
}

void tst_WLANTab::refusedEntryChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, key);
    QFETCH(QString, ip0);
    QFETCH(QString, email2);
    QFETCH(QString, title);
    QFETCH(QString, text);

    // The second e-mail address comes only from settings, so it is set before the page is rebuilt.
    m_pSettings->setValue(QStringLiteral("Email2"), email2);
    createTab();
    connect100();
    // The good entries come first, so each row differs from a valid form only in the fields it
    // names.
    fillGoodEntries();
    edit("m_pLEWLANName")->setText(name);
    edit("m_pLEWLANPassword")->setText(password);
    edit("m_pLEZyventPassword")->setText(key);
    edit("m_pLEIPByte0")->setText(ip0);

    const QVariantMap before = snapshot(*m_pSettings);
    // sentIPBytes belongs to the class, not the page; its four bytes must also stay untouched by a
    // refused entry.
    const QByteArray sentBefore(reinterpret_cast<const char*>(CWLANTab::sentIPBytes()), 4);
    QSignalSpy sent(m_pTab.get(), &CWLANTab::setNetworkCredentials);
    QTest::mouseClick(button("m_pPBUpdate"), Qt::LeftButton);

    // Exactly one critical box with the row's title and text, and no question asked.
    QCOMPARE(m_Prompt.m_Messages.size(), 1);
    QCOMPARE(m_Prompt.m_Messages.first().icon, CPagePrompt::PI_Critical);
    QCOMPARE(m_Prompt.m_Messages.first().strTitle, title);
    QCOMPARE(m_Prompt.m_Messages.first().strText, text);
    QVERIFY(m_Prompt.m_Confirms.isEmpty());
    QCOMPARE(sent.count(), 0);
    QCOMPARE(snapshot(*m_pSettings), before);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(CWLANTab::sentIPBytes()), 4), sentBefore);
    // The typed values stay in the form, so the user can correct them.
    QCOMPARE(edit("m_pLEWLANName")->text(), name);
    QCOMPARE(edit("m_pLEZyventPassword")->text(), key);
    QCOMPARE(edit("m_pLEIPByte0")->text(), ip0);
    // A refusal leaves both buttons usable.
    QVERIFY(button("m_pPBUpdate")->isEnabled());
    QVERIFY(button("m_pDeleteCred")->isEnabled());
}

void tst_WLANTab::updateSendsAndStores()
{
    connect100();
    fillGoodEntries();
    // An empty part is accepted: it goes out as 0 among 192, 168 and 40 in the bytes checked
    // below, and is saved as 0.
    edit("m_pLEIPByte2")->setText(QString());
    QSignalSpy sent(m_pTab.get(), &CWLANTab::setNetworkCredentials);
    QTest::mouseClick(button("m_pPBUpdate"), Qt::LeftButton);

    QVERIFY(m_Prompt.m_Messages.isEmpty());
    QCOMPARE(m_Prompt.m_Confirms.size(), 1);
    // One question only: the consent to activate WiFi.
    QVERIFY(m_Prompt.m_Confirms.first().startsWith(QStringLiteral("Activate WiFi?|If you activate")));
    QCOMPARE(sent.count(), 1);
    // In order: network name, WiFi password, unit password, first and second e-mail, unit name,
    // operation, and a pointer to the four address bytes.
    const QList<QVariant> args = sent.first();
    QCOMPARE(args.at(0).toString(), QStringLiteral("Home"));
    QCOMPARE(args.at(1).toString(), QStringLiteral("secret-pass"));
    QCOMPARE(args.at(2).toString(), QStringLiteral("unit-key"));
    QCOMPARE(args.at(3).toString(), QStringLiteral("owner@example.org"));
    // Empty, because no second address was set in the settings.
    QCOMPARE(args.at(4).toString(), QString());
    QCOMPARE(args.at(5).toString(), QStringLiteral("Living room"));
    QCOMPARE(args.at(6).value<quint8>(), quint8(CWLANEntryCheck::OP_Update));
    const quint8* pIP = args.at(7).value<quint8*>();
    // The pointer is the class's own buffer, not a copy of it.
    QCOMPARE(pIP, CWLANTab::sentIPBytes());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(pIP), 4), QByteArray("\xC0\xA8\x00\x28", 4));

    QCOMPARE(m_pSettings->value(QStringLiteral("WLANName")).toString(), QStringLiteral("Home"));
    // The passwords go to the secret store, never into the settings file.
    QVERIFY(!m_pSettings->contains(QStringLiteral("WLANPassword")));
    QVERIFY(!m_pSettings->contains(QStringLiteral("ZyventPassword")));
    // The store is written asynchronously, so the check retries for up to 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(readStore(m_strService).strWLANPassword, QStringLiteral("secret-pass"), 20000);
    QCOMPARE(readStore(m_strService).strKey, QStringLiteral("unit-key"));
    QCOMPARE(m_pSettings->value(QStringLiteral("IPByte0")).toInt(), 192);
    QCOMPARE(m_pSettings->value(QStringLiteral("IPByte2")).toInt(), 0);
    // The unit name set in init stays as it was.
    QCOMPARE(m_pSettings->value(QStringLiteral("ZyventName")).toString(), QStringLiteral("Living room"));
    // Waiting for the unit's answer.
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    QVERIFY(!button("m_pDeleteCred")->isEnabled());

    // The address stays readable for the supervisor's thread after the page is gone.
    m_pTab.reset();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(pIP), 4), QByteArray("\xC0\xA8\x00\x28", 4));
}

void tst_WLANTab::updateWithoutNetworkNameAsksNothing()
{
    connect100();
    fillGoodEntries();
    // With an empty network name there is no activation consent to ask, and the update is still
    // sent, with an empty name.
    edit("m_pLEWLANName")->clear();
    QSignalSpy sent(m_pTab.get(), &CWLANTab::setNetworkCredentials);
    m_pTab->onUpdateCredentials();
    QVERIFY(m_Prompt.m_Confirms.isEmpty());
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().at(0).toString(), QString());
}

void tst_WLANTab::cancelledConsentSendsAndStoresNothing()
{
    connect100();
    fillGoodEntries();
    // The consent is refused: nothing is sent, the settings stay as they were, and Update stays
    // enabled for another try.
    m_Prompt.m_bConfirmAnswer = false;
    const QVariantMap before = snapshot(*m_pSettings);
    QSignalSpy sent(m_pTab.get(), &CWLANTab::setNetworkCredentials);
    QTest::mouseClick(button("m_pPBUpdate"), Qt::LeftButton);
    QCOMPARE(m_Prompt.m_Confirms.size(), 1);
    QCOMPARE(sent.count(), 0);
    QCOMPARE(snapshot(*m_pSettings), before);
    QVERIFY(button("m_pPBUpdate")->isEnabled());
}

void tst_WLANTab::deleteSendsNoNetworkAndSkipsTheChecks()
{
    m_pTab->show();
    connect100();
    fillGoodEntries();
    // A delete checks nothing: no unit password, an address out of range.
    edit("m_pLEZyventPassword")->clear();
    edit("m_pLEIPByte0")->setText(QStringLiteral("256"));
    edit("m_pLEIPByte1")->setText(QStringLiteral("-1"));
    QSignalSpy sent(m_pTab.get(), &CWLANTab::setNetworkCredentials);
    QTest::mouseClick(button("m_pDeleteCred"), Qt::LeftButton);

    QVERIFY(m_Prompt.m_Messages.isEmpty());
    // Only the question whether to delete, not the consent to WiFi.
    QCOMPARE(m_Prompt.m_Confirms.size(), 1);
    QVERIFY(m_Prompt.m_Confirms.first().startsWith(QStringLiteral("Delete WiFi data?|")));
    QCOMPARE(sent.count(), 1);
    const QList<QVariant> args = sent.first();
    // A delete sends the name and both passwords empty.
    QCOMPARE(args.at(0).toString(), QString());
    QCOMPARE(args.at(1).toString(), QString());
    QCOMPARE(args.at(2).toString(), QString());
    QCOMPARE(args.at(6).value<quint8>(), quint8(CWLANEntryCheck::OP_Delete));
    // 256 and -1 go out as 0 and 255, reduced to one byte each, while 2 and 40 pass unchanged;
    // IPByte1 is saved as 255.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(args.at(7).value<quint8*>()), 4),
             QByteArray("\x00\xFF\x02\x28", 4));
    // The page and the settings keep the network that was entered.
    QCOMPARE(edit("m_pLEWLANName")->text(), QStringLiteral("Home"));
    QCOMPARE(m_pSettings->value(QStringLiteral("WLANName")).toString(), QStringLiteral("Home"));
    // A delete leaves the WiFi password in the secret store.
    QTRY_COMPARE_WITH_TIMEOUT(readStore(m_strService).strWLANPassword, QStringLiteral("secret-pass"), 20000);
    QCOMPARE(m_pSettings->value(QStringLiteral("IPByte1")).toInt(), 255);
    // Delete stays disabled until the unit's result arrives.
    QVERIFY(!button("m_pDeleteCred")->isEnabled());
}

void tst_WLANTab::results_data()
{
    // Each row names a slot of the page, called by name, and the box that slot should show.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("update ok") << QByteArray("slotUpdateWlanTabAndOKMsg") << "Success"
                               << "The data has been transferred successfully.";
    // Status 4: the data arrived; the module refused the network's password.
    QTest::newRow("update rejected") << QByteArray("slotNOKMsg") << "Error"
                                     << "The unit's WiFi module rejected the password. Check the name and the "
                                        "password of the WiFi and send them again.";
    QTest::newRow("delete ok") << QByteArray("slotDelOKMsg") << "Success"
                               << "WiFi-data has been successfully deleted.";
    QTest::newRow("delete failed") << QByteArray("slotDelNOKMsg") << "Error"
                                   << "There was an error when deleting the WiFi-data.";
}

void tst_WLANTab::results()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, title);
    QFETCH(QString, text);
    connect100();
    fillGoodEntries();

    // Before any transfer the unit's repeated status shows nothing.
    QVERIFY(QMetaObject::invokeMethod(m_pTab.get(), slot.constData()));
    // No transfer is pending, so the status is ignored.
    QVERIFY(m_Prompt.m_Messages.isEmpty());

    // A transfer starts, and from now on the page waits for its result.
    m_pTab->onUpdateCredentials();
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    // The unit reports its status at every poll: one box for one transfer.
    for (int i = 0; i < 3; ++i)
        QVERIFY(QMetaObject::invokeMethod(m_pTab.get(), slot.constData()));
    // Three reports, one box.
    QCOMPARE(m_Prompt.m_Messages.size(), 1);
    QCOMPARE(m_Prompt.m_Messages.first().icon, CPagePrompt::PI_Information);
    QCOMPARE(m_Prompt.m_Messages.first().strTitle, title);
    QCOMPARE(m_Prompt.m_Messages.first().strText, text);
    // The result makes both buttons usable again.
    QVERIFY(button("m_pPBUpdate")->isEnabled());
    QVERIFY(button("m_pDeleteCred")->isEnabled());
}

void tst_WLANTab::noResultKeepsTheButtonsDisabled()
{
    connect100();
    fillGoodEntries();
    m_pTab->onUpdateCredentials();
    // Unplugged and plugged in again: still waiting for the result.
    m_pTab->onConnectionStateChanged(CMainObject::CS_NotConnected, -1, false);
    connect100();
    // Reconnecting alone doesn't enable the buttons while the result is still awaited.
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    QVERIFY(!button("m_pDeleteCred")->isEnabled());
    // The module reports idle: the buttons come back, without a box.
    m_pTab->onEnableButtons();
    QVERIFY(button("m_pPBUpdate")->isEnabled());
    QVERIFY(button("m_pDeleteCred")->isEnabled());
    QVERIFY(m_Prompt.m_Messages.isEmpty());
}

void tst_WLANTab::storedEntriesFillTheForm()
{
    m_pTab->show();
    connect100();
    fillGoodEntries();
    // Saves the name and the address to settings and the passwords to the store.
    m_pTab->onUpdateCredentials();
    // The store must hold the entry before the new page can read it.
    QTRY_COMPARE_WITH_TIMEOUT(readStore(m_strService).eResult, CWLANSecretStore::SR_Found, 20000);
    // A new page on the same settings and service, as after a restart.
    createTab();
    // The network name is read from settings when the page is built, without waiting.
    QCOMPARE(edit("m_pLEWLANName")->text(), QStringLiteral("Home"));
    // The passwords come from the secret store once the page is shown.
    QCOMPARE(edit("m_pLEWLANPassword")->text(), QString());
    m_pTab->show();
    // Once shown, the page asks the store, whose answer comes asynchronously.
    QTRY_COMPARE_WITH_TIMEOUT(edit("m_pLEWLANPassword")->text(), QStringLiteral("secret-pass"), 20000);
    QCOMPARE(edit("m_pLEZyventPassword")->text(), QStringLiteral("unit-key"));
    // The note stays hidden when the store gave the passwords.
    QVERIFY(m_pTab->findChild<QLabel*>(QStringLiteral("m_pLSecretStoreNote"))->isHidden());
    QCOMPARE(edit("m_pLEIPByte1")->text(), QStringLiteral("168"));
    // A fresh page knows no unit yet.
    QCOMPARE(edit("m_pLESerialNr")->text(), QStringLiteral("--"));
    // A fresh page has had no unit report yet, so Update is disabled.
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
}

// Earlier versions kept the passwords scrambled in the settings file: read
// once, moved to the secret store, gone from the file.
void tst_WLANTab::oldScrambledPasswordsMoveToTheSecretStore()
{
    m_pSettings->setValue(QStringLiteral("WLANName"), QStringLiteral("Home"));
    // The password keys hold scrambled text made with CPasswordScrambler.
    m_pSettings->setValue(QStringLiteral("WLANPassword"), CPasswordScrambler::scramble("old-wifi-pass"));
    m_pSettings->setValue(QStringLiteral("ZyventPassword"), CPasswordScrambler::scramble("oldkey"));
    createTab();
    m_pTab->show();
    // Both fields are filled as soon as the page is shown, from the settings, without waiting for
    // the store.
    QCOMPARE(edit("m_pLEWLANPassword")->text(), QStringLiteral("old-wifi-pass"));
    QCOMPARE(edit("m_pLEZyventPassword")->text(), QStringLiteral("oldkey"));
    // Both password keys leave the settings, and the network name stays.
    QVERIFY(!m_pSettings->contains(QStringLiteral("WLANPassword")));
    QVERIFY(!m_pSettings->contains(QStringLiteral("ZyventPassword")));
    QCOMPARE(m_pSettings->value(QStringLiteral("WLANName")).toString(), QStringLiteral("Home"));
    // The store write happens asynchronously, hence the retries.
    QTRY_COMPARE_WITH_TIMEOUT(readStore(m_strService).strWLANPassword, QStringLiteral("old-wifi-pass"), 20000);
    QCOMPARE(readStore(m_strService).strKey, QStringLiteral("oldkey"));

    // The next start reads them from the store.
    createTab();
    m_pTab->show();
    QTRY_COMPARE_WITH_TIMEOUT(edit("m_pLEWLANPassword")->text(), QStringLiteral("old-wifi-pass"), 20000);
    QCOMPARE(edit("m_pLEZyventPassword")->text(), QStringLiteral("oldkey"));
}

void tst_WLANTab::typedPasswordsWinOverTheStore()
{
    m_pTab->show();
    connect100();
    fillGoodEntries();
    m_pTab->onUpdateCredentials();
    QTRY_COMPARE_WITH_TIMEOUT(readStore(m_strService).eResult, CWLANSecretStore::SR_Found, 20000);
    createTab();
    m_pTab->show();
    // Typed before the store answered.
    edit("m_pLEZyventPassword")->setText(QStringLiteral("typed"));
    // When the store answers, it fills the empty WiFi password field but keeps the unit password
    // that was typed.
    QTRY_COMPARE_WITH_TIMEOUT(edit("m_pLEWLANPassword")->text(), QStringLiteral("secret-pass"), 20000);
    QCOMPARE(edit("m_pLEZyventPassword")->text(), QStringLiteral("typed"));
}

void tst_WLANTab::passwordsAreMasked()
{
    const struct
    {
        const char* pszEdit;
        const char* pszToggle;
    } fields[] = { { "m_pLEWLANPassword", "m_pCBShowWLANPassword" },
                   { "m_pLEZyventPassword", "m_pCBShowZyventPassword" } };
    for (const auto& field : fields) {
        QLineEdit* pEdit = edit(field.pszEdit);
        auto* pToggle = m_pTab->findChild<QCheckBox*>(QLatin1String(field.pszToggle));
        QVERIFY(pToggle);
        QCOMPARE(pEdit->echoMode(), QLineEdit::Password);
        pToggle->setChecked(true);
        // Checked shows the text; unchecked masks it again.
        QCOMPARE(pEdit->echoMode(), QLineEdit::Normal);
        pToggle->setChecked(false);
        QCOMPARE(pEdit->echoMode(), QLineEdit::Password);
    }
    // The network name is shown in clear.
    QCOMPARE(edit("m_pLEWLANName")->echoMode(), QLineEdit::Normal);
}

void tst_WLANTab::deleteAsksFirst()
{
    connect100();
    fillGoodEntries();
    // The delete question is answered no: nothing is sent, the settings stay as they were, and
    // Delete stays enabled.
    m_Prompt.m_bConfirmAnswer = false;
    const QVariantMap before = snapshot(*m_pSettings);
    QSignalSpy sent(m_pTab.get(), &CWLANTab::setNetworkCredentials);
    QTest::mouseClick(button("m_pDeleteCred"), Qt::LeftButton);
    QCOMPARE(m_Prompt.m_Confirms.size(), 1);
    QVERIFY(m_Prompt.m_Confirms.first().startsWith(QStringLiteral("Delete WiFi data?|")));
    QCOMPARE(sent.count(), 0);
    QCOMPARE(snapshot(*m_pSettings), before);
    QVERIFY(button("m_pDeleteCred")->isEnabled());
}

// The line under the form follows the transfer: sending, the module's
// statuses, the result (the steps themselves in tst_WLANTransferProgress).
void tst_WLANTab::progressLine()
{
    auto* pLine = m_pTab->findChild<QLabel*>(QStringLiteral("m_pLTransferStatus"));
    QVERIFY(pLine);
    m_pTab->show();
    // Hidden until a transfer starts.
    QVERIFY(pLine->isHidden());
    connect100();
    fillGoodEntries();
    m_pTab->onUpdateCredentials();
    QVERIFY(pLine->isVisible());
    QCOMPARE(pLine->text(), QStringLiteral("Sending the WiFi data to the unit..."));
    // true: the data reached the unit.
    m_pTab->onCredentialsSent(true);
    QVERIFY(pLine->text().startsWith(QStringLiteral("The unit has the data")));
    m_pTab->onWifiStatus(1);
    m_pTab->onWifiStatus(2);
    // After status 1 and then 2, the line shows the text for the latest one, 2.
    QCOMPARE(pLine->text(), QStringLiteral("The unit's WiFi module is connecting to the WiFi network..."));
    // The module's statuses alone don't end the transfer.
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    m_pTab->onWifiStatus(4);
    // Status 4, then the rejection slot: the line and the box both tell of the rejected password,
    // and Update is usable again.
    m_pTab->slotNOKMsg();
    QVERIFY(pLine->text().startsWith(QStringLiteral("Rejected: the unit's WiFi module rejected the password.")));
    QCOMPARE(m_Prompt.m_Messages.size(), 1);
    QVERIFY(m_Prompt.m_Messages.first().strText.startsWith(QStringLiteral("The unit's WiFi module rejected")));
    QVERIFY(button("m_pPBUpdate")->isEnabled());

    // Unplugged while the module works: no result will come.
    m_pTab->onUpdateCredentials();
    m_pTab->onWifiStatus(1);
    // A disconnect while the module is at status 1 leaves the line with the text for a result that
    // never came.
    m_pTab->onConnectionStateChanged(CMainObject::CS_NotConnected, -1, false);
    QCOMPARE(pLine->text(), QStringLiteral("The unit went away before its WiFi module reported a result."));
}

void tst_WLANTab::dataNotSentAllowsARetry()
{
    connect100();
    fillGoodEntries();
    QSignalSpy sent(m_pTab.get(), &CWLANTab::setNetworkCredentials);
    m_pTab->onUpdateCredentials();
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    // false: sending failed, so the line says so and Update comes back without a box.
    m_pTab->onCredentialsSent(false);
    QVERIFY(m_pTab->findChild<QLabel*>(QStringLiteral("m_pLTransferStatus"))
                ->text()
                .startsWith(QStringLiteral("The data could not be sent to the unit.")));
    QVERIFY(button("m_pPBUpdate")->isEnabled());
    QTest::mouseClick(button("m_pPBUpdate"), Qt::LeftButton);
    // The click sends again, so two emissions in total.
    QCOMPARE(sent.count(), 2);
    // Nothing reported a result: no box.
    QVERIFY(m_Prompt.m_Messages.isEmpty());
}

void tst_WLANTab::connectsToTheSupervisor()
{
    // A real supervisor object; the test emits its signals itself, each standing for a report from
    // the unit.
    CMainObject supervisor(false);
    // After this call the supervisor's signals reach the page's slots, as the checks below rely
    // on.
    m_pTab->connectSupervisor(&supervisor);
    emit supervisor.signalConnectionState(CMainObject::CS_Ok, 4711, false);
    fillGoodEntries();
    QVERIFY(button("m_pPBUpdate")->isEnabled());
    m_pTab->onUpdateCredentials();
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    // The delete-failure report comes while a transfer is pending, so its box appears.
    emit supervisor.signalDelNOKMsg();
    QCOMPARE(m_Prompt.m_Messages.size(), 1);
    QCOMPARE(m_Prompt.m_Messages.first().strText, QStringLiteral("There was an error when deleting the WiFi-data."));
    // Acts like calling onEnableButtons directly.
    emit supervisor.signalEnableButtons();
    QVERIFY(button("m_pPBUpdate")->isEnabled());
    m_pTab->onUpdateCredentials();
    emit supervisor.signalNetworkCredentialsSent(true);
    // Sent, then status 2: the progress line follows the supervisor's reports.
    emit supervisor.signalWifiStatus(2);
    QCOMPARE(m_pTab->findChild<QLabel*>(QStringLiteral("m_pLTransferStatus"))->text(),
             QStringLiteral("The unit's WiFi module is connecting to the WiFi network..."));
    emit supervisor.signalEnableButtons();
    // A disconnect after the buttons came back disables Update and resets the serial to --.
    emit supervisor.signalConnectionState(CMainObject::CS_NotConnected, -1, false);
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    QCOMPARE(edit("m_pLESerialNr")->text(), QStringLiteral("--"));
}

// A full application object, since the page is made of widgets.
QTEST_MAIN(tst_WLANTab)
#include "tst_WLANTab.moc"
