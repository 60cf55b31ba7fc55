/*
 * Checks the WLAN secret store against a real secret service, which is started once for the whole
 * class. Each test works under a service name of its own, so entries from earlier tests can't leak
 * in. The static write and read helpers call the store's asynchronous methods and turn its
 * finished signals into a result and, for a read, the two passwords. Tests cover an empty store,
 * round trips of awkward text through a second store object, overwriting an entry, and keeping
 * service names apart.
 */
#include "SecretService.h"
#include "WLANSecretStore.h"

#include <QtTest>

// The WiFi passwords in a real secret store: GNOME Keyring on a private
// D-Bus session of the test's own.
class tst_WLANSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void nothingStoredYet();
    void readsWhatWasWritten_data();
    void readsWhatWasWritten();
    void laterWriteReplacesTheEntry();
    void servicesAreApart();

private:
    // Waits for the store's answer; false when none came.
    static bool write(CWLANSecretStore& store, const QString& strWLANPassword, const QString& strKey,
                      CWLANSecretStore::EResult* peResult);
    static bool read(CWLANSecretStore& store, CWLANSecretStore::EResult* peResult, QString* pstrWLANPassword,
                     QString* pstrKey);

    // Started once in initTestCase and kept for the whole run; every test's store talks to it.
    CSecretService m_Secrets;
    QString m_strService;
    // Counter behind the per-test service names; init raises it before each test.
    int m_nTest = 0;
};

void tst_WLANSecretStore::initTestCase()
{
    // Every test needs the service, so a failed start stops the run here and shows the service's
    // own failure text.
    QVERIFY2(m_Secrets.start(true), qPrintable(m_Secrets.failure()));
}

void tst_WLANSecretStore::init()
{
    // The suffix 1, 2, 3 and so on gives each test, and each data row since init runs before every
    // row, an entry no earlier test touched.
    m_strService = QStringLiteral("zyvent-store-test-%1").arg(++m_nTest);
}

bool tst_WLANSecretStore::write(CWLANSecretStore& store, const QString& strWLANPassword, const QString& strKey,
                                CWLANSecretStore::EResult* peResult)
{
    // The spy is attached before write is called, so even a signal emitted at once during the call
    // is caught.
    QSignalSpy spy(&store, &CWLANSecretStore::writeFinished);
    store.write(strWLANPassword, strKey);
    // False after 20 seconds without a signal; the caller's QVERIFY then fails before the unset
    // result is used.
    if (!spy.wait(20000))
        return false;
    *peResult = spy.first().at(0).value<CWLANSecretStore::EResult>();
    return true;
}

bool tst_WLANSecretStore::read(CWLANSecretStore& store, CWLANSecretStore::EResult* peResult,
                               QString* pstrWLANPassword, QString* pstrKey)
{
    // readFinished carries the result, then the WLAN password, then the key, in that argument
    // order.
    QSignalSpy spy(&store, &CWLANSecretStore::readFinished);
    store.read();
    if (!spy.wait(20000))
        return false;
    *peResult = spy.first().at(0).value<CWLANSecretStore::EResult>();
    *pstrWLANPassword = spy.first().at(1).toString();
    *pstrKey = spy.first().at(2).toString();
    return true;
}

void tst_WLANSecretStore::nothingStoredYet()
{
    CWLANSecretStore store(m_strService);
    // The start values differ from the expected ones, so the checks prove the read overwrote them
    // rather than leaving them as they were.
    CWLANSecretStore::EResult eResult = CWLANSecretStore::SR_Found;
    QString strWLAN = QStringLiteral("x"), strKey = QStringLiteral("y");
    QVERIFY(read(store, &eResult, &strWLAN, &strKey));
    QCOMPARE(eResult, CWLANSecretStore::SR_NotFound);
    QVERIFY(strWLAN.isEmpty());
    QVERIFY(strKey.isEmpty());
}

void tst_WLANSecretStore::readsWhatWasWritten_data()
{
    QTest::addColumn<QString>("wlan");
    QTest::addColumn<QString>("key");
    QTest::newRow("plain") << "secret-pass"
                           << "unit-key";
    // Quotes, a backslash, braces, a comma and colons must come back unchanged in both fields.
    QTest::newRow("signs a JSON text must escape") << "a\"b\\c}{,:"
                                                   << "k\"ey";
    QTest::newRow("Latin-1 and beyond") << QString::fromUtf8("Grüße €") << QString::fromUtf8("schlüssel");
    // Empty strings written on purpose come back as SR_Found, unlike nothingStoredYet, where empty
    // text comes with SR_NotFound.
    QTest::newRow("empty") << ""
                           << "";
}

void tst_WLANSecretStore::readsWhatWasWritten()
{
    QFETCH(QString, wlan);
    QFETCH(QString, key);
    CWLANSecretStore writer(m_strService);
    CWLANSecretStore::EResult eResult = CWLANSecretStore::SR_NoStore;
    QVERIFY(write(writer, wlan, key, &eResult));
    // A successful write reports SR_Found.
    QCOMPARE(eResult, CWLANSecretStore::SR_Found);

    // Another object, as after a restart.
    CWLANSecretStore reader(m_strService);
    QString strWLAN, strKey;
    QVERIFY(read(reader, &eResult, &strWLAN, &strKey));
    QCOMPARE(eResult, CWLANSecretStore::SR_Found);
    QCOMPARE(strWLAN, wlan);
    QCOMPARE(strKey, key);
}

void tst_WLANSecretStore::laterWriteReplacesTheEntry()
{
    CWLANSecretStore store(m_strService);
    CWLANSecretStore::EResult eResult = CWLANSecretStore::SR_NoStore;
    QVERIFY(write(store, QStringLiteral("first-pass"), QStringLiteral("key1"), &eResult));
    QVERIFY(write(store, QStringLiteral("second-pass"), QStringLiteral("key2"), &eResult));
    // Only the second write's result is checked; the read must then give the later pair, not the
    // first.
    QCOMPARE(eResult, CWLANSecretStore::SR_Found);
    QString strWLAN, strKey;
    QVERIFY(read(store, &eResult, &strWLAN, &strKey));
    QCOMPARE(strWLAN, QStringLiteral("second-pass"));
    QCOMPARE(strKey, QStringLiteral("key2"));
}

void tst_WLANSecretStore::servicesAreApart()
{
    CWLANSecretStore store(m_strService);
    CWLANSecretStore::EResult eResult = CWLANSecretStore::SR_NoStore;
    QVERIFY(write(store, QStringLiteral("mine"), QStringLiteral("key"), &eResult));
    // The other name starts with the first one, so a lookup that matched by prefix would find
    // "mine" and fail this test.
    CWLANSecretStore other(m_strService + QStringLiteral("-other"));
    QString strWLAN, strKey;
    QVERIFY(read(other, &eResult, &strWLAN, &strKey));
    QCOMPARE(eResult, CWLANSecretStore::SR_NotFound);
}

// No widgets here; the spies' waits still run the event loop that delivers the store's answers.
QTEST_GUILESS_MAIN(tst_WLANSecretStore)
#include "tst_WLANSecretStore.moc"
