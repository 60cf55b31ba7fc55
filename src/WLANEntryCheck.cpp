/*
 * Validates the WiFi setup entries and turns each failure into a box title and message. check
 * parses the four IP fields for every operation, but runs the limits only for an update, and
 * returns the first failure in a fixed order. Several failures share one title. The character
 * helpers test each UTF-16 code unit against a limit.
 */
#include "WLANEntryCheck.h"

#include <QRegularExpression>

namespace {

// One IP field: an empty field counts as 0; *pbNumber is false for text that
// is not a decimal number.
int ipField(const QString& strText, bool* pbNumber)
{
    // Trimming makes a field of blanks empty, and therefore 0.
    const QString strTrimmed = strText.trimmed();
    if (strTrimmed.isEmpty()) {
        *pbNumber = true;
        return 0;
    }
    bool bOk = false;
    // Base 10 only: "0x1F" or "1.5" fails, while "+7" and "256" parse; 256 is then refused as out
    // of range on an update.
    const int nValue = strTrimmed.toInt(&bOk, 10);
    *pbNumber = bOk;
    return bOk ? nValue : 0;
}

} // namespace

CWLANEntryCheck::EFailure CWLANEntryCheck::check(const SWLANEntries& entries, EOperation operation, IPBytes* pIP)
{
    const bool bUpdate = operation == OP_Update;
    // The key length is tested before the IP fields, so a short key is reported even when the
    // address is also wrong.
    if (bUpdate && entries.strKey.size() < MinKeyLength)
        return EF_KeyTooShort;

    IPBytes ip {};
    for (size_t i = 0; i < ip.size(); ++i) {
        bool bNumber = false;
        const int nValue = ipField(entries.strIPBytes[i], &bNumber);
        // Text that is no number is refused like a number out of range:
        // sending 0 for it would hide the typing error.
        if (bUpdate && (!bNumber || nValue < 0 || nValue > 255))
            return EF_IPOutOfRange;
        // Outside an update nothing is refused, and the value is masked: 300 becomes 44, −1
        // becomes 255, and text that is no number becomes 0.
        ip[i] = quint8(nValue & 0xFF);
    }

    if (bUpdate) {
        if (entries.strWLANName.size() > MaxNameLength)
            return EF_NameTooLong;
        if (entries.strWLANPassword.size() > MaxPasswordLength)
            return EF_PasswordTooLong;
        if (entries.strKey.size() > MaxKeyLength)
            return EF_KeyTooLong;
        if (!isAscii(entries.strKey))
            return EF_KeyNotAscii;
        if (entries.strZyventName.size() > MaxUnitNameLength)
            return EF_UnitNameTooLong;
        if (entries.strEmail1.size() > MaxEmailLength)
            return EF_Email1TooLong;
        if (entries.strEmail2.size() > MaxEmailLength)
            return EF_Email2TooLong;
        if (!entries.strEmail1.isEmpty() && !isValidEmail(entries.strEmail1))
            return EF_Email1Syntax;
        if (!entries.strEmail2.isEmpty() && !isValidEmail(entries.strEmail2))
            return EF_Email2Syntax;
        // The unit receives, and the settings keep, single-byte Latin-1 text:
        // any other character would arrive as "?" and the network never be found.
        if (!isLatin1(entries.strWLANName))
            return EF_NameNotLatin1;
        // What the unit's WiFi module would refuse only after 15 to 30 s of
        // trying: a passphrase holds printable ASCII, and with a network to
        // join at least 8 characters (without one the transmitter stays off).
        if (!isPassphraseText(entries.strWLANPassword))
            return EF_PasswordCharacters;
        // With no network name, any password passes this step, including an empty one.
        if (!entries.strWLANName.isEmpty() && entries.strWLANPassword.size() < MinPasswordLength)
            return EF_PasswordTooShort;
    }

    // For operations other than an update, this point is always reached, so the masked address is
    // written whenever pIP is not null.
    if (pIP)
        *pIP = ip;
    return EF_None;
}

QString CWLANEntryCheck::title(EFailure failure)
{
    switch (failure) {
    case EF_None: return QString();
    case EF_KeyTooShort: return tr("Zyvent Credentials too Short");
    case EF_IPOutOfRange: return tr("IP-Adress Error");
    case EF_NameTooLong:
    case EF_PasswordTooLong: return tr("WiFi Credentials too Long");
    case EF_KeyTooLong:
    case EF_UnitNameTooLong: return tr("Zyvent Credentials too Long");
    case EF_KeyNotAscii: return tr("Zyvent Passwort Syntax Wrong");
    case EF_Email1TooLong:
    case EF_Email2TooLong: return tr("Email too Long");
    case EF_Email1Syntax:
    case EF_Email2Syntax: return tr("Email Syntax Error");
    case EF_NameNotLatin1:
    case EF_PasswordCharacters: return tr("WiFi Credentials Syntax Wrong");
    case EF_PasswordTooShort: return tr("WiFi Password too Short");
    }
    // Reached only by a value outside the enum; it gets an empty title like EF_None.
    return QString();
}

QString CWLANEntryCheck::text(EFailure failure)
{
    switch (failure) {
    case EF_None: return QString();
    case EF_KeyTooShort: return tr("The Zyvent password is too short!");
    case EF_IPOutOfRange: return tr("The IP-Adress is out of scope.");
    case EF_NameTooLong: return tr("The name of the WiFi is too long!");
    case EF_PasswordTooLong: return tr("The password of the WiFi is too long!");
    case EF_KeyTooLong: return tr("The Zyvent password is too long!");
    case EF_KeyNotAscii: return tr("Please avoid special characters!");
    case EF_UnitNameTooLong: return tr("The name of the Zyvent is too long!");
    case EF_Email1TooLong: return tr("The first e-mail address for error messages is too long!");
    case EF_Email2TooLong: return tr("The second e-mail address for error messages is too long!");
    case EF_Email1Syntax: return tr("The first e-mail address for error messages has an invalid syntax!");
    case EF_Email2Syntax: return tr("The second e-mail address for error messages has an invalid syntax!");
    case EF_NameNotLatin1: return tr("The name of the WiFi contains characters the Zyvent cannot use!");
    case EF_PasswordCharacters:
        return tr("The password of the WiFi may only contain letters without accents, digits, blanks and the "
                  "signs of an English keyboard; the unit's WiFi module refuses any other character!");
    case EF_PasswordTooShort:
        return tr("The password of the WiFi must have at least 8 characters; the unit's WiFi module refuses a "
                  "shorter one!");
    }
    return QString();
}

bool CWLANEntryCheck::isValidEmail(const QString& strEmail)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(strEmail).hasMatch();
}

bool CWLANEntryCheck::isAscii(const QString& str)
{
    // A character outside the Basic Multilingual Plane arrives as two surrogate units of 0xD800 or
    // above, so all three helpers refuse it.
    for (QChar c : str) {
        if (c.unicode() >= 128)
            return false;
    }
    return true;
}

bool CWLANEntryCheck::isPassphraseText(const QString& str)
{
    for (QChar c : str) {
        // This also excludes tab (9) and DEL (127).
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return true;
}

bool CWLANEntryCheck::isLatin1(const QString& str)
{
    for (QChar c : str) {
        // "é" (0xE9) passes; "€" (0x20AC) fails.
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}
