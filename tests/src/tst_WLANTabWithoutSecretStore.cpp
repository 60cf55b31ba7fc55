/*
 * Runs the WiFi page against a secret-service bus started for this test. It checks that both
 * passwords stay out of the settings file while the network name is kept, and that the page shows
 * its note. Each tab is built through createTab, which hands it the shared prompt, the polled flag
 * and a settings object the test owns, so two tabs in one test read the same file. initTestCase
 * must pass first, because both tests rely on the started bus and the temporary directory.
 */
#include "PasswordScrambler.h"
#include "RecordingPagePrompt.h"
#include "SecretService.h"
#include "WLANTab.h"

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The WiFi page on a desktop without a secret store (a D-Bus session where
// no keyring runs): the passwords are not remembered, and the page says so.
class tst_WLANTabWithoutSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void passwordsAreNotRemembered();
    void oldScrambledPasswordsLeaveTheFile();

private:
    std::unique_ptr<CWLANTab> createTab(QSettings& settings);
    // Finds a child line edit by its object name; returns null when no child has that name.
    static QLineEdit* edit(CWLANTab& tab, const char* pszName)
    {
        return tab.findChild<QLineEdit*>(QLatin1String(pszName));
    }
    static QLabel* note(CWLANTab& tab) { return tab.findChild<QLabel*>(QStringLiteral("m_pLSecretStoreNote")); }

    CSecretService m_Bus;
    QTemporaryDir m_Dir;
    CRecordingPagePrompt m_Prompt;
    std::atomic<bool> m_bPolled { true };
};

void tst_WLANTabWithoutSecretStore::initTestCase()
{
    // Stops the whole test case if the bus does not start, printing failure() as the reason.
    QVERIFY2(m_Bus.start(false), qPrintable(m_Bus.failure()));
    QVERIFY(m_Dir.isValid());
}

// Builds a fresh tab on each call from the same seams, so the settings object decides what a tab
// sees. The caller's settings outlive the tab because they are declared before it.
std::unique_ptr<CWLANTab> tst_WLANTabWithoutSecretStore::createTab(QSettings& settings)
{
    SWLANTabSeams seams;
    seams.pPrompt = &m_Prompt;
    seams.pSettings = &settings;
    seams.pWifiPolled = &m_bPolled;
    return std::make_unique<CWLANTab>(nullptr, seams);
}

void tst_WLANTabWithoutSecretStore::passwordsAreNotRemembered()
{
    QSettings settings(m_Dir.filePath(QStringLiteral("new.ini")), QSettings::IniFormat);
    std::unique_ptr<CWLANTab> pTab = createTab(settings);
    pTab->show();
    // The note need not be visible as soon as show() returns, so QTRY polls with event processing
    // for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(note(*pTab)->isVisible(), 20000);
    QVERIFY(note(*pTab)->text().contains(QStringLiteral("not remembered")));

    pTab->onConnectionStateChanged(CMainObject::CS_Ok, 4711, false);
    edit(*pTab, "m_pLEWLANName")->setText(QStringLiteral("Home"));
    edit(*pTab, "m_pLEWLANPassword")->setText(QStringLiteral("secret-pass"));
    edit(*pTab, "m_pLEZyventPassword")->setText(QStringLiteral("unit-key"));
    QSignalSpy sent(pTab.get(), &CWLANTab::setNetworkCredentials);
    // Exactly one setNetworkCredentials emission is expected from this call.
    pTab->onUpdateCredentials();
    QCOMPARE(sent.count(), 1);
    // Never a plain or scrambled copy in the file instead.
    QCOMPARE(settings.value(QStringLiteral("WLANName")).toString(), QStringLiteral("Home"));
    QVERIFY(!settings.contains(QStringLiteral("WLANPassword")));
    QVERIFY(!settings.contains(QStringLiteral("ZyventPassword")));
    // sync() writes the INI to disk, so the raw bytes, not only QSettings' view, can be searched
    // for the password.
    settings.sync();
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("secret-pass"));

    // A second tab on the same settings stands for the next start: the name comes back and the
    // password field stays empty.
    std::unique_ptr<CWLANTab> pNext = createTab(settings);
    pNext->show();
    QTRY_VERIFY_WITH_TIMEOUT(note(*pNext)->isVisible(), 20000);
    QCOMPARE(edit(*pNext, "m_pLEWLANName")->text(), QStringLiteral("Home"));
    QCOMPARE(edit(*pNext, "m_pLEWLANPassword")->text(), QString());
}

// Read once for this run, then gone from the file although no store took them.
void tst_WLANTabWithoutSecretStore::oldScrambledPasswordsLeaveTheFile()
{
    QSettings settings(m_Dir.filePath(QStringLiteral("old.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("WLANPassword"), CPasswordScrambler::scramble("old-wifi-pass"));
    settings.setValue(QStringLiteral("ZyventPassword"), CPasswordScrambler::scramble("oldkey"));
    std::unique_ptr<CWLANTab> pTab = createTab(settings);
    pTab->show();
    // Read straight after show() without waiting: the scrambled values are already in the fields,
    // and both keys are gone from settings before the note appears.
    QCOMPARE(edit(*pTab, "m_pLEWLANPassword")->text(), QStringLiteral("old-wifi-pass"));
    QCOMPARE(edit(*pTab, "m_pLEZyventPassword")->text(), QStringLiteral("oldkey"));
    QVERIFY(!settings.contains(QStringLiteral("WLANPassword")));
    QVERIFY(!settings.contains(QStringLiteral("ZyventPassword")));
    QTRY_VERIFY_WITH_TIMEOUT(note(*pTab)->isVisible(), 20000);
}

QTEST_MAIN(tst_WLANTabWithoutSecretStore)
#include "tst_WLANTabWithoutSecretStore.moc"
