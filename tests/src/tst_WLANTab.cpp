#include "PasswordScrambler.h"
#include "RecordingPagePrompt.h"
#include "WLANTab.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QVariantMap snapshot(const QSettings& settings)
{
    QVariantMap map;
    for (const QString& strKey : settings.allKeys())
        map.insert(strKey, settings.value(strKey));
    return map;
}

} // namespace

// The WiFi setup page driven like a user: entries refused or sent, the
// consent question, settings written, buttons following the unit's status.
class tst_WLANTab : public QObject
{
    Q_OBJECT

private slots:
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
    void passwordsAreStoredScrambledAndDifferEachTime();
    void storedEntriesFillTheForm();
    void connectsToTheSupervisor();

private:
    QLineEdit* edit(const char* pszName) const { return m_pTab->findChild<QLineEdit*>(QLatin1String(pszName)); }
    QPushButton* button(const char* pszName) const
    {
        return m_pTab->findChild<QPushButton*>(QLatin1String(pszName));
    }
    void createTab();
    void connect100() { m_pTab->onConnectionStateChanged(CMainObject::CS_Ok, 4711, false); }
    void fillGoodEntries();

    std::unique_ptr<QTemporaryDir> m_pDir;
    std::unique_ptr<QSettings> m_pSettings;
    CRecordingPagePrompt m_Prompt;
    std::atomic<bool> m_bPolled{true};
    std::unique_ptr<CWLANTab> m_pTab;
};

void tst_WLANTab::init()
{
    m_pDir.reset(new QTemporaryDir);
    m_pSettings.reset(new QSettings(m_pDir->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    // Kept but not shown on the page: only the settings fill them.
    m_pSettings->setValue(QStringLiteral("ZyventName"), QStringLiteral("Living room"));
    m_pSettings->setValue(QStringLiteral("Email1"), QStringLiteral("owner@example.org"));
    m_Prompt.clear();
    m_Prompt.m_bConfirmAnswer = true;
    m_bPolled = true;
    createTab();
}

void tst_WLANTab::cleanup()
{
    m_pTab.reset();
    m_pSettings.reset();
    m_pDir.reset();
}

void tst_WLANTab::createTab()
{
    SWLANTabSeams seams;
    seams.pPrompt = &m_Prompt;
    seams.pSettings = m_pSettings.get();
    seams.pWifiPolled = &m_bPolled;
    m_pTab.reset(new CWLANTab(nullptr, seams));
}

void tst_WLANTab::fillGoodEntries()
{
    edit("m_pLEWLANName")->setText(QStringLiteral("Home"));
    edit("m_pLEWLANPassword")->setText(QStringLiteral("secret-pass"));
    edit("m_pLEZyventPassword")->setText(QStringLiteral("unit-key"));
    const char* const ip[] = {"192", "168", "2", "40"};
    for (int i = 0; i < 4; ++i)
        edit(QStringLiteral("m_pLEIPByte%1").arg(i).toLatin1().constData())->setText(QLatin1String(ip[i]));
}

void tst_WLANTab::buttonStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("family70");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("remove");
    QTest::newRow("no unit") << int(CMainObject::CS_NotConnected) << false << "key1" << "--" << false << false;
    QTest::newRow("communication error") << int(CMainObject::CS_CommunicationError) << false << "key1" << "--"
                                         << false << false;
    QTest::newRow("70 family") << int(CMainObject::CS_Ok) << true << "key1" << "4711" << false << false;
    QTest::newRow("100 family") << int(CMainObject::CS_Ok) << false << "key1" << "4711" << true << true;
    QTest::newRow("100 family, no unit password") << int(CMainObject::CS_Ok) << false << "" << "4711" << false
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
    QCOMPARE(m_pTab->title(), QStringLiteral("WiFi Setup"));
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    QVERIFY(!edit("m_pLESerialNr")->isEnabled());

    // Coming from a connected 100-family unit, so nothing is left enabled by chance.
    connect100();
    edit("m_pLEZyventPassword")->setText(QStringLiteral("previous"));
    m_pTab->onConnectionStateChanged(CMainObject::EConnectionState(state), 4711, family70);
    edit("m_pLEZyventPassword")->setText(key);
    QCOMPARE(edit("m_pLESerialNr")->text(), serial);
    QCOMPARE(button("m_pPBUpdate")->isEnabled(), update);
    QCOMPARE(button("m_pDeleteCred")->isEnabled(), remove);
}

void tst_WLANTab::nothingChangesBeforeTheFirstWifiPoll()
{
    m_bPolled = false;
    createTab();
    fillGoodEntries();
    connect100();
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    QVERIFY(!button("m_pDeleteCred")->isEnabled());
    m_bPolled = true;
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
    QTest::newRow("3-character key before the IP check")
        << "Home" << "pw" << "abc" << "256" << "" << "Zyvent Credentials too Short"
        << "The Zyvent password is too short!";
    QTest::newRow("IP 256") << "Home" << "pw" << "abcd" << "256" << "" << "IP-Adress Error"
                            << "The IP-Adress is out of scope.";
    QTest::newRow("IP -1") << "Home" << "pw" << "abcd" << "-1" << "" << "IP-Adress Error"
                           << "The IP-Adress is out of scope.";
    QTest::newRow("WiFi name of 25") << QString(25, 'n') << "pw" << "abcd" << ok << "" << "WiFi Credentials too Long"
                                     << "The name of the WiFi is too long!";
    QTest::newRow("WiFi password of 25") << "Home" << QString(25, 'p') << "abcd" << ok << ""
                                         << "WiFi Credentials too Long" << "The password of the WiFi is too long!";
    QTest::newRow("key of 17") << "Home" << "pw" << "0123456789abcdefg" << ok << "" << "Zyvent Credentials too Long"
                               << "The Zyvent password is too long!";
    QTest::newRow("key with ä") << "Home" << "pw" << QString::fromUtf8("abc\xc3\xa4") << ok << ""
                                << "Zyvent Passwort Syntax Wrong" << "Please avoid special characters!";
    QTest::newRow("second e-mail of 49") << "Home" << "pw" << "abcd" << ok
                                         << QString(41, 'a') + QStringLiteral("@host.de") << "Email too Long"
                                         << "The second e-mail address for error messages is too long!";
    QTest::newRow("second e-mail syntax") << "Home" << "pw" << "abcd" << ok << "someone-at-host" << "Email Syntax Error"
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

    m_pSettings->setValue(QStringLiteral("Email2"), email2);
    createTab();
    connect100();
    fillGoodEntries();
    edit("m_pLEWLANName")->setText(name);
    edit("m_pLEWLANPassword")->setText(password);
    edit("m_pLEZyventPassword")->setText(key);
    edit("m_pLEIPByte0")->setText(ip0);

    const QVariantMap before = snapshot(*m_pSettings);
    const QByteArray sentBefore(reinterpret_cast<const char*>(CWLANTab::sentIPBytes()), 4);
    QSignalSpy sent(m_pTab.get(), &CWLANTab::setNetworkCredentials);
    QTest::mouseClick(button("m_pPBUpdate"), Qt::LeftButton);

    QCOMPARE(m_Prompt.m_Messages.size(), 1);
    QCOMPARE(m_Prompt.m_Messages.first().icon, CPagePrompt::PI_Critical);
    QCOMPARE(m_Prompt.m_Messages.first().strTitle, title);
    QCOMPARE(m_Prompt.m_Messages.first().strText, text);
    QVERIFY(m_Prompt.m_Confirms.isEmpty());
    QCOMPARE(sent.count(), 0);
    QCOMPARE(snapshot(*m_pSettings), before);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(CWLANTab::sentIPBytes()), 4), sentBefore);
    QCOMPARE(edit("m_pLEWLANName")->text(), name);
    QCOMPARE(edit("m_pLEZyventPassword")->text(), key);
    QCOMPARE(edit("m_pLEIPByte0")->text(), ip0);
    QVERIFY(button("m_pPBUpdate")->isEnabled());
    QVERIFY(button("m_pDeleteCred")->isEnabled());
}

void tst_WLANTab::updateSendsAndStores()
{
    connect100();
    fillGoodEntries();
    edit("m_pLEIPByte2")->setText(QString());
    QSignalSpy sent(m_pTab.get(), &CWLANTab::setNetworkCredentials);
    QTest::mouseClick(button("m_pPBUpdate"), Qt::LeftButton);

    QVERIFY(m_Prompt.m_Messages.isEmpty());
    QCOMPARE(m_Prompt.m_Confirms.size(), 1);
    QVERIFY(m_Prompt.m_Confirms.first().startsWith(QStringLiteral("Activate WiFi?|If you activate")));
    QCOMPARE(sent.count(), 1);
    const QList<QVariant> args = sent.first();
    QCOMPARE(args.at(0).toString(), QStringLiteral("Home"));
    QCOMPARE(args.at(1).toString(), QStringLiteral("secret-pass"));
    QCOMPARE(args.at(2).toString(), QStringLiteral("unit-key"));
    QCOMPARE(args.at(3).toString(), QStringLiteral("owner@example.org"));
    QCOMPARE(args.at(4).toString(), QString());
    QCOMPARE(args.at(5).toString(), QStringLiteral("Living room"));
    QCOMPARE(args.at(6).value<quint8>(), quint8(CWLANEntryCheck::OP_Update));
    const quint8* pIP = args.at(7).value<quint8*>();
    QCOMPARE(pIP, CWLANTab::sentIPBytes());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(pIP), 4), QByteArray("\xC0\xA8\x00\x28", 4));

    QCOMPARE(m_pSettings->value(QStringLiteral("WLANName")).toString(), QStringLiteral("Home"));
    QCOMPARE(CPasswordScrambler::unscramble(m_pSettings->value(QStringLiteral("WLANPassword")).toByteArray()),
             QByteArray("secret-pass"));
    QCOMPARE(CPasswordScrambler::unscramble(m_pSettings->value(QStringLiteral("ZyventPassword")).toByteArray()),
             QByteArray("unit-key"));
    QCOMPARE(m_pSettings->value(QStringLiteral("IPByte0")).toInt(), 192);
    QCOMPARE(m_pSettings->value(QStringLiteral("IPByte2")).toInt(), 0);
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
    connect100();
    fillGoodEntries();
    // A delete checks nothing: no unit password, an address out of range.
    edit("m_pLEZyventPassword")->clear();
    edit("m_pLEIPByte0")->setText(QStringLiteral("256"));
    edit("m_pLEIPByte1")->setText(QStringLiteral("-1"));
    QSignalSpy sent(m_pTab.get(), &CWLANTab::setNetworkCredentials);
    QTest::mouseClick(button("m_pDeleteCred"), Qt::LeftButton);

    QVERIFY(m_Prompt.m_Messages.isEmpty());
    QVERIFY(m_Prompt.m_Confirms.isEmpty());
    QCOMPARE(sent.count(), 1);
    const QList<QVariant> args = sent.first();
    QCOMPARE(args.at(0).toString(), QString());
    QCOMPARE(args.at(1).toString(), QString());
    QCOMPARE(args.at(2).toString(), QString());
    QCOMPARE(args.at(6).value<quint8>(), quint8(CWLANEntryCheck::OP_Delete));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(args.at(7).value<quint8*>()), 4),
             QByteArray("\x00\xFF\x02\x28", 4));
    // The page and the settings keep the network that was entered.
    QCOMPARE(edit("m_pLEWLANName")->text(), QStringLiteral("Home"));
    QCOMPARE(m_pSettings->value(QStringLiteral("WLANName")).toString(), QStringLiteral("Home"));
    QCOMPARE(CPasswordScrambler::unscramble(m_pSettings->value(QStringLiteral("WLANPassword")).toByteArray()),
             QByteArray("secret-pass"));
    QCOMPARE(m_pSettings->value(QStringLiteral("IPByte1")).toInt(), 255);
    QVERIFY(!button("m_pDeleteCred")->isEnabled());
}

void tst_WLANTab::results_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("update ok") << QByteArray("slotUpdateWlanTabAndOKMsg") << "Success"
                               << "The data has been transferred successfully.";
    QTest::newRow("update failed") << QByteArray("slotNOKMsg") << "Error"
                                   << "There was an error when transferring the data.";
    QTest::newRow("delete ok") << QByteArray("slotDelOKMsg") << "Success" << "WiFi-data has been successfully deleted.";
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
    QVERIFY(m_Prompt.m_Messages.isEmpty());

    m_pTab->onUpdateCredentials();
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    // The unit reports its status at every poll: one box for one transfer.
    for (int i = 0; i < 3; ++i)
        QVERIFY(QMetaObject::invokeMethod(m_pTab.get(), slot.constData()));
    QCOMPARE(m_Prompt.m_Messages.size(), 1);
    QCOMPARE(m_Prompt.m_Messages.first().icon, CPagePrompt::PI_Information);
    QCOMPARE(m_Prompt.m_Messages.first().strTitle, title);
    QCOMPARE(m_Prompt.m_Messages.first().strText, text);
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
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    QVERIFY(!button("m_pDeleteCred")->isEnabled());
    // The module reports idle: the buttons come back, without a box.
    m_pTab->onEnableButtons();
    QVERIFY(button("m_pPBUpdate")->isEnabled());
    QVERIFY(button("m_pDeleteCred")->isEnabled());
    QVERIFY(m_Prompt.m_Messages.isEmpty());
}

void tst_WLANTab::passwordsAreStoredScrambledAndDifferEachTime()
{
    connect100();
    fillGoodEntries();
    m_pTab->onUpdateCredentials();
    const QByteArray first = m_pSettings->value(QStringLiteral("WLANPassword")).toByteArray();
    m_pTab->onEnableButtons();
    m_pTab->onUpdateCredentials();
    const QByteArray second = m_pSettings->value(QStringLiteral("WLANPassword")).toByteArray();
    QCOMPARE(first.size(), 11 + 32);
    QCOMPARE(second.size(), 11 + 32);
    QVERIFY(first.left(32) != second.left(32));
    QCOMPARE(CPasswordScrambler::unscramble(first), CPasswordScrambler::unscramble(second));
}

void tst_WLANTab::storedEntriesFillTheForm()
{
    connect100();
    fillGoodEntries();
    m_pTab->onUpdateCredentials();
    createTab();
    QCOMPARE(edit("m_pLEWLANName")->text(), QStringLiteral("Home"));
    QCOMPARE(edit("m_pLEWLANPassword")->text(), QStringLiteral("secret-pass"));
    QCOMPARE(edit("m_pLEZyventPassword")->text(), QStringLiteral("unit-key"));
    QCOMPARE(edit("m_pLEIPByte1")->text(), QStringLiteral("168"));
    // A fresh page knows no unit yet.
    QCOMPARE(edit("m_pLESerialNr")->text(), QStringLiteral("--"));
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
}

void tst_WLANTab::connectsToTheSupervisor()
{
    CMainObject supervisor(false);
    m_pTab->connectSupervisor(&supervisor);
    emit supervisor.signalConnectionState(CMainObject::CS_Ok, 4711, false);
    fillGoodEntries();
    QVERIFY(button("m_pPBUpdate")->isEnabled());
    m_pTab->onUpdateCredentials();
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    emit supervisor.signalDelNOKMsg();
    QCOMPARE(m_Prompt.m_Messages.size(), 1);
    QCOMPARE(m_Prompt.m_Messages.first().strText, QStringLiteral("There was an error when deleting the WiFi-data."));
    emit supervisor.signalEnableButtons();
    QVERIFY(button("m_pPBUpdate")->isEnabled());
    emit supervisor.signalConnectionState(CMainObject::CS_NotConnected, -1, false);
    QVERIFY(!button("m_pPBUpdate")->isEnabled());
    QCOMPARE(edit("m_pLESerialNr")->text(), QStringLiteral("--"));
}

QTEST_MAIN(tst_WLANTab)
#include "tst_WLANTab.moc"
