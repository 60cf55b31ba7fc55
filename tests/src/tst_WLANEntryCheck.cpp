/*
 * Tests the checks on the WiFi entry form, the scrambling of stored passwords, and the saving and
 * loading of the entries through QSettings. E::check runs its checks in a fixed order and returns
 * only the first failure. When an update passes, it writes the parsed IP bytes to its out
 * parameter. For OP_Delete it skips every check and only converts the address. CPasswordScrambler
 * puts 32 bytes in front of the password, random between calls, and unscramble reverses it.
 * CWLANSettings stores every field except the two passwords, and takeOldPasswords reads and
 * removes passwords that were left scrambled in the settings.
 */
#include "PasswordScrambler.h"
#include "WLANEntryCheck.h"
#include "WLANSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using E = CWLANEntryCheck;
// Lets QTest data columns hold these types.
Q_DECLARE_METATYPE(SWLANEntries)
Q_DECLARE_METATYPE(IPBytes)

namespace {

// An entry that passes every check.
SWLANEntries good()
{
    // Each field is within its limits, and an empty second e-mail address is allowed.
    SWLANEntries e;
    e.strWLANName = QStringLiteral("Home");
    e.strWLANPassword = QStringLiteral("secret-pass");
    e.strKey = QStringLiteral("unit");
    e.strZyventName = QStringLiteral("Living room");
    e.strEmail1 = QStringLiteral("owner@example.org");
    e.strEmail2 = QString();
    e.strIPBytes = { QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("2"), QStringLiteral("40") };
    return e;
}

// name@host.de padded to nLength characters
QString email(int nLength)
{
    // email(48) gives 40 'a' characters followed by the 8 characters of @host.de. nLength must be
    // at least 8.
    return QString(nLength - 8, QLatin1Char('a')) + QStringLiteral("@host.de");
}

} // namespace

// The checks of a WiFi entry, in the order the user learns of the first
// failure, the address that is sent, and how the entries are stored.
class tst_WLANEntryCheck : public QObject
{
    Q_OBJECT

private slots:
    void update_data();
    void update();
    void deleteSkipsTheChecks_data();
    void deleteSkipsTheChecks();
    void messages();
    void scrambledFormOfOneByte();
    void scramblingRoundTrip_data();
    void scramblingRoundTrip();
    void scramblingDiffersBetweenSaves();
    void settingsRoundTrip();
    void oldPasswordsTakenOnce();
};

void tst_WLANEntryCheck::update_data()
{
    QTest::addColumn<SWLANEntries>("entries");
    QTest::addColumn<int>("failure");
    QTest::addColumn<IPBytes>("ip");

    // The bytes a passing check must write for the IP strings of good().
    const IPBytes sent { 192, 168, 2, 40 };
    SWLANEntries e = good();
    QTest::newRow("good") << e << int(E::EF_None) << sent;

    e = good();
    // Both the key and the IP are wrong, but the key is reported, so the key is checked before the
    // IP.
    e.strKey = QStringLiteral("abc");
    e.strIPBytes[0] = QStringLiteral("256");
    QTest::newRow("3-character key, before the IP check") << e << int(E::EF_KeyTooShort) << sent;
    e.strKey = QStringLiteral("abcd");
    // A 4-character key passes and 256 is reported: 4 is the shortest key accepted, and each byte
    // must lie in 0 to 255.
    QTest::newRow("4-character key, IP 256") << e << int(E::EF_IPOutOfRange) << sent;
    e.strIPBytes[0] = QStringLiteral("192");
    e.strIPBytes[3] = QStringLiteral("-1");
    QTest::newRow("IP -1") << e << int(E::EF_IPOutOfRange) << sent;
    // A field that does not parse as a number is reported as out of range.
    e.strIPBytes[3] = QStringLiteral("4O");
    QTest::newRow("IP that is no number") << e << int(E::EF_IPOutOfRange) << sent;
    e.strIPBytes[3] = QString();
    // An empty field counts as 0 and blanks around a number are ignored, which gives 192, 255, 2,
    // 0.
    e.strIPBytes[1] = QStringLiteral(" 255 ");
    QTest::newRow("empty IP byte counts as 0") << e << int(E::EF_None) << IPBytes { 192, 255, 2, 0 };

    e = good();
    e.strWLANName = QString(24, QLatin1Char('n'));
    QTest::newRow("WiFi name of 24") << e << int(E::EF_None) << sent;
    // 24 characters is the longest accepted name. At 25 the name failure wins over a 17-character
    // key, so the name is checked first.
    e.strWLANName = QString(25, QLatin1Char('n'));
    e.strKey = QString(17, QLatin1Char('k'));
    QTest::newRow("WiFi name of 25, before the key") << e << int(E::EF_NameTooLong) << sent;
    e = good();
    e.strWLANPassword = QString(25, QLatin1Char('p'));
    QTest::newRow("WiFi password of 25") << e << int(E::EF_PasswordTooLong) << sent;

    e = good();
    e.strKey = QStringLiteral("0123456789abcdef");
    // 16 characters is the longest accepted key, and 17 fails.
    QTest::newRow("key of 16 ASCII characters") << e << int(E::EF_None) << sent;
    e.strKey = QStringLiteral("0123456789abcdefg");
    QTest::newRow("key of 17") << e << int(E::EF_KeyTooLong) << sent;
    e.strKey = QStringLiteral("schlüssel");
    // Non-ASCII letters in the key fail, whether in the middle or at the end.
    QTest::newRow("key with ü") << e << int(E::EF_KeyNotAscii) << sent;
    e.strKey = QString::fromUtf8("abc\xc3\xa4");
    QTest::newRow("key with ä") << e << int(E::EF_KeyNotAscii) << sent;

    e = good();
    e.strZyventName = QString(25, QLatin1Char('z'));
    QTest::newRow("unit name of 25") << e << int(E::EF_UnitNameTooLong) << sent;

    e = good();
    e.strEmail1 = email(48);
    e.strEmail2 = email(48);
    // 48 characters is the longest accepted address. At 49 each field fails with its own failure.
    QTest::newRow("e-mail addresses of 48") << e << int(E::EF_None) << sent;
    e.strEmail1 = email(49);
    QTest::newRow("first e-mail of 49") << e << int(E::EF_Email1TooLong) << sent;
    e.strEmail1 = email(20);
    e.strEmail2 = email(49);
    QTest::newRow("second e-mail of 49") << e << int(E::EF_Email2TooLong) << sent;
    e.strEmail2 = QStringLiteral("no-address");
    // Both addresses are malformed and the first is reported, so the first is checked before the
    // second.
    e.strEmail1 = QStringLiteral("owner@host");
    QTest::newRow("first e-mail without domain, before the second")
        << e << int(E::EF_Email1Syntax) << sent;
    // Mixed case is accepted in the first address, so that only the second one fails.
    e.strEmail1 = QStringLiteral("Owner.Name@Example.COM");
    QTest::newRow("second e-mail without @") << e << int(E::EF_Email2Syntax) << sent;
    e.strEmail2 = QStringLiteral("x@y.museum");
    // A top-level domain of six letters is refused.
    QTest::newRow("top-level domain of 6 letters") << e << int(E::EF_Email2Syntax) << sent;

    e = good();
    e.strWLANName = QString::fromUtf8("Café Zürich");
    // WiFi names may use Latin-1 characters, but not characters outside Latin-1.
    QTest::newRow("Latin-1 WiFi name") << e << int(E::EF_None) << sent;
    e.strWLANName = QString::fromUtf8("Wohnung \xe2\x82\xac");
    QTest::newRow("WiFi name with a euro sign") << e << int(E::EF_NameNotLatin1) << sent;
    e = good();
    e.strWLANPassword = QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81-1234");
    QTest::newRow("WiFi password in CJK") << e << int(E::EF_PasswordCharacters) << sent;
    // A WPA2 passphrase is printable ASCII: the module refuses the rest.
    e.strWLANPassword = QString::fromUtf8("Grüße-1234");
    QTest::newRow("WiFi password with umlauts") << e << int(E::EF_PasswordCharacters) << sent;
    e.strWLANPassword = QStringLiteral("tab\there1");
    // Control characters such as tab are refused, while blanks and punctuation pass.
    QTest::newRow("WiFi password with a tab") << e << int(E::EF_PasswordCharacters) << sent;
    e.strWLANPassword = QStringLiteral(" !~{}()0aZ");
    QTest::newRow("WiFi password of blanks and signs") << e << int(E::EF_None) << sent;

    // The module needs at least 8 characters to join a network.
    e = good();
    e.strWLANPassword = QStringLiteral("1234567");
    QTest::newRow("WiFi password of 7") << e << int(E::EF_PasswordTooShort) << sent;
    e.strWLANPassword = QStringLiteral("12345678");
    QTest::newRow("WiFi password of 8") << e << int(E::EF_None) << sent;
    e.strWLANPassword = QString();
    // With a network name, an empty password counts as too short.
    QTest::newRow("no WiFi password") << e << int(E::EF_PasswordTooShort) << sent;
    e.strWLANName = QString();
    // Without a network name the password checks are skipped, so both an empty and a 2-character
    // password pass.
    QTest::newRow("no network, no password: WiFi stays off") << e << int(E::EF_None) << sent;
    e.strWLANPassword = QStringLiteral("pw");
    QTest::newRow("no network, short password") << e << int(E::EF_None) << sent;
}

void tst_WLANEntryCheck::update()
{
    QFETCH(SWLANEntries, entries);
    QFETCH(int, failure);
    QFETCH(IPBytes, ip);
    // Filled with 1, 2, 3, 4 beforehand, so a check that leaves it untouched fails the comparison.
    IPBytes sent { 1, 2, 3, 4 };
    QCOMPARE(int(E::check(entries, E::OP_Update, &sent)), failure);
    // On failure the IP bytes are not compared.
    if (failure == E::EF_None)
        QCOMPARE(sent, ip);
}

void tst_WLANEntryCheck::deleteSkipsTheChecks_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<IPBytes>("ip");
    QTest::newRow("in range") << QStringList { "10", "0", "0", "1" } << IPBytes { 10, 0, 0, 1 };
    // Delete converts without range checks and keeps the low 8 bits: 256 becomes 0, -1 becomes
    // 255, 300 becomes 44, and an empty field becomes 0.
    QTest::newRow("out of range, cut to 8 bits") << QStringList { "256", "-1", "300", "" } << IPBytes { 0, 255, 44, 0 };
    // Text that is no number becomes 0.
    QTest::newRow("no number") << QStringList { "x", "1", "2", "3" } << IPBytes { 0, 1, 2, 3 };
}

void tst_WLANEntryCheck::deleteSkipsTheChecks()
{
    QFETCH(QStringList, fields);
    QFETCH(IPBytes, ip);
    SWLANEntries e = good();
    // The key, the 40-character name and the e-mail would each fail an update. With OP_Delete the
    // result is still EF_None.
    e.strKey = QStringLiteral("k");
    e.strWLANName = QString(40, QLatin1Char('n'));
    e.strEmail1 = QStringLiteral("broken");
    for (int i = 0; i < 4; ++i)
        e.strIPBytes[size_t(i)] = fields.at(i);
    IPBytes sent {};
    QCOMPARE(E::check(e, E::OP_Delete, &sent), E::EF_None);
    QCOMPARE(sent, ip);
}

void tst_WLANEntryCheck::messages()
{
    // The texts of the boxes, as the users have always seen them.
    QCOMPARE(E::title(E::EF_KeyTooShort), QStringLiteral("Zyvent Credentials too Short"));
    QCOMPARE(E::text(E::EF_KeyTooShort), QStringLiteral("The Zyvent password is too short!"));
    QCOMPARE(E::title(E::EF_IPOutOfRange), QStringLiteral("IP-Adress Error"));
    QCOMPARE(E::text(E::EF_IPOutOfRange), QStringLiteral("The IP-Adress is out of scope."));
    QCOMPARE(E::title(E::EF_PasswordTooLong), QStringLiteral("WiFi Credentials too Long"));
    QCOMPARE(E::text(E::EF_PasswordTooLong), QStringLiteral("The password of the WiFi is too long!"));
    QCOMPARE(E::title(E::EF_KeyNotAscii), QStringLiteral("Zyvent Passwort Syntax Wrong"));
    QCOMPARE(E::text(E::EF_KeyNotAscii), QStringLiteral("Please avoid special characters!"));
    QCOMPARE(E::text(E::EF_Email2Syntax),
             QStringLiteral("The second e-mail address for error messages has an invalid syntax!"));
    QCOMPARE(E::title(E::EF_PasswordTooShort), QStringLiteral("WiFi Password too Short"));
    QVERIFY(E::text(E::EF_PasswordTooShort).contains(QStringLiteral("at least 8 characters")));
    // Every failure from EF_KeyTooShort to EF_PasswordTooShort must have both a title and a text.
    for (int f = E::EF_KeyTooShort; f <= E::EF_PasswordTooShort; ++f) {
        QVERIFY(!E::title(E::EFailure(f)).isEmpty());
        QVERIFY(!E::text(E::EFailure(f)).isEmpty());
    }
    // EF_None has no title, since there is nothing to report.
    QVERIFY(E::title(E::EF_None).isEmpty());
}

void tst_WLANEntryCheck::scrambledFormOfOneByte()
{
    // With a zero prefix the chain is the running XOR of the key table
    // 61, 7, 199, 92, 18, 240, 33, 150, which cancels after 32 bytes; the
    // password byte 'A' (0x41) then meets key byte 61 (0x3D): 0x7C.
    const QByteArray b = CPasswordScrambler::scramble("A", QByteArray(32, '\0'));
    // The 32 prefix bytes plus one password byte.
    QCOMPARE(b.size(), 33);
    QCOMPARE(quint8(b[0]), quint8(61));
    QCOMPARE(quint8(b[1]), quint8(61 ^ 7));
    QCOMPARE(quint8(b[2]), quint8(61 ^ 7 ^ 199));
    QCOMPARE(quint8(b[31]), quint8(0));
    QCOMPARE(quint8(b[32]), quint8(0x7C));
    // Unscrambling gives back exactly the one byte.
    QCOMPARE(CPasswordScrambler::unscramble(b), QByteArray("A"));
}

void tst_WLANEntryCheck::scramblingRoundTrip_data()
{
    QTest::addColumn<QByteArray>("password");
    // An empty password still gets the 32-byte prefix.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("short") << QByteArray("pw");
    QTest::newRow("24 characters") << QByteArray(24, 'x');
    QTest::newRow("Latin-1") << QString::fromUtf8("Grüße-ÄÖ").toLatin1();
    // All 256 byte values, 0 and 255 included, must survive the round trip.
    QTest::newRow("every byte value") << [] {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        return all;
    }();
}

void tst_WLANEntryCheck::scramblingRoundTrip()
{
    QFETCH(QByteArray, password);
    const QByteArray scrambled = CPasswordScrambler::scramble(password);
    QCOMPARE(scrambled.size(), password.size() + 32);
    QCOMPARE(CPasswordScrambler::unscramble(scrambled), password);
    // A very short password could appear in the scrambled bytes by chance, so only passwords
    // longer than 3 bytes are searched for.
    if (password.size() > 3)
        QVERIFY(!scrambled.contains(password));
}

void tst_WLANEntryCheck::scramblingDiffersBetweenSaves()
{
    const QByteArray a = CPasswordScrambler::scramble("same password");
    const QByteArray b = CPasswordScrambler::scramble("same password");
    QVERIFY(a != b);
    // The 32 random bytes differ (a chance of 2^-256 that they do not).
    QVERIFY(a.left(32) != b.left(32));
    // Two different scrambled forms still give the same password.
    QCOMPARE(CPasswordScrambler::unscramble(a), CPasswordScrambler::unscramble(b));
    // Too short to hold the prefix: nothing.
    QCOMPARE(CPasswordScrambler::unscramble(QByteArray(20, 'x')), QByteArray());
}

void tst_WLANEntryCheck::settingsRoundTrip()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    SWLANEntries e = good();
    e.strZyventName = QString::fromUtf8("Küche");
    // The bytes 10, 0, 255, 7 are saved under IPByte0 to IPByte3, which are read back below.
    CWLANSettings::save(settings, e, IPBytes { 10, 0, 255, 7 });

    QCOMPARE(settings.value(QStringLiteral("WLANName")).toString(), QStringLiteral("Home"));
    QCOMPARE(settings.value(QStringLiteral("IPByte2")).toInt(), 255);
    // The passwords belong to the secret store.
    QVERIFY(!settings.contains(QStringLiteral("WLANPassword")));
    QVERIFY(!settings.contains(QStringLiteral("ZyventPassword")));

    // The passwords come back empty, because they were never written.
    const SWLANEntries loaded = CWLANSettings::load(settings);
    QCOMPARE(loaded.strWLANName, e.strWLANName);
    QVERIFY(loaded.strWLANPassword.isEmpty());
    QVERIFY(loaded.strKey.isEmpty());
    QCOMPARE(loaded.strZyventName, e.strZyventName);
    QCOMPARE(loaded.strEmail1, e.strEmail1);
    QCOMPARE(loaded.strEmail2, QString());
    // The IP bytes come back as decimal strings.
    QCOMPARE(loaded.strIPBytes[0], QStringLiteral("10"));
    QCOMPARE(loaded.strIPBytes[3], QStringLiteral("7"));

    // Nothing stored yet: empty fields.
    QSettings empty(dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
    // A file with nothing stored loads as all-empty fields.
    const SWLANEntries none = CWLANSettings::load(empty);
    QVERIFY(none.strWLANName.isEmpty());
    QVERIFY(none.strIPBytes[0].isEmpty());
}

// Passwords of earlier versions, scrambled in the settings: read once and
// removed; a save drops them too.
void tst_WLANEntryCheck::oldPasswordsTakenOnce()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    QString strWLAN, strKey;
    // With nothing stored, it returns false.
    QVERIFY(!CWLANSettings::takeOldPasswords(settings, &strWLAN, &strKey));

    settings.setValue(QStringLiteral("WLANPassword"), CPasswordScrambler::scramble(QByteArray("Gr\xfc\xdf"
                                                                                              "e-1234")));
    settings.setValue(QStringLiteral("ZyventPassword"), CPasswordScrambler::scramble("unit"));
    // A setting that is not a password, which must survive the take.
    settings.setValue(QStringLiteral("WLANName"), QStringLiteral("Home"));
    QVERIFY(CWLANSettings::takeOldPasswords(settings, &strWLAN, &strKey));
    QCOMPARE(strWLAN, QString::fromUtf8("Grüße-1234"));
    QCOMPARE(strKey, QStringLiteral("unit"));
    // Taking removes both password keys and leaves other settings alone. A second take finds
    // nothing and returns false.
    QVERIFY(!settings.contains(QStringLiteral("WLANPassword")));
    QVERIFY(!settings.contains(QStringLiteral("ZyventPassword")));
    QCOMPARE(settings.value(QStringLiteral("WLANName")).toString(), QStringLiteral("Home"));
    QVERIFY(!CWLANSettings::takeOldPasswords(settings, &strWLAN, &strKey));

    settings.setValue(QStringLiteral("ZyventPassword"), CPasswordScrambler::scramble("unit"));
    // Saving also removes a leftover password key, even one written after the take.
    CWLANSettings::save(settings, good(), IPBytes {});
    QVERIFY(!settings.contains(QStringLiteral("ZyventPassword")));
}

// Runs without a GUI application, since no widget is built here.
QTEST_GUILESS_MAIN(tst_WLANEntryCheck)
#include "tst_WLANEntryCheck.moc"
