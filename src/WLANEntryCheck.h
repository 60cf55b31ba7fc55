#ifndef WLANENTRYCHECK_H
#define WLANENTRYCHECK_H

#include <QCoreApplication>
#include <QString>

#include <array>

// What the user enters on the WiFi setup page (and what the settings keep):
// the home network, the unit's own password and name, two e-mail addresses
// for error reports and the home controller's IPv4 address as four texts.
struct SWLANEntries
{
    QString strWLANName;
    QString strWLANPassword;
    QString strKey; // the unit's own password
    QString strZyventName;
    QString strEmail1;
    QString strEmail2;
    std::array<QString, 4> strIPBytes;
};

using IPBytes = std::array<quint8, 4>;

// The checks an entry must pass before it is sent to the unit, in the order
// the user is told about the first failure. Shared with the command-line tool;
// the messages are those of the WiFi setup page.
class CWLANEntryCheck
{
    Q_DECLARE_TR_FUNCTIONS(CWLANTab)

public:
    // The operation of a transfer, as the unit receives it (credential type).
    enum EOperation {
        OP_None = 0,
        OP_Delete = 1,
        OP_Update = 2
    };

    enum EFailure {
        EF_None,
        EF_KeyTooShort,
        EF_IPOutOfRange,
        EF_NameTooLong,
        EF_PasswordTooLong,
        EF_KeyTooLong,
        EF_KeyNotAscii,
        EF_UnitNameTooLong,
        EF_Email1TooLong,
        EF_Email2TooLong,
        EF_Email1Syntax,
        EF_Email2Syntax,
        EF_NameNotLatin1,
        EF_PasswordCharacters,
        EF_PasswordTooShort
    };

    // Limits in characters; the unit's record holds one more (a terminator).
    static constexpr int MinKeyLength = 4;
    static constexpr int MaxKeyLength = 16;
    static constexpr int MaxNameLength = 24;
    static constexpr int MaxPasswordLength = 24;
    // A WPA2 passphrase: the unit's WiFi module refuses a shorter one.
    static constexpr int MinPasswordLength = 8;
    static constexpr int MaxUnitNameLength = 24;
    static constexpr int MaxEmailLength = 48;

    // The first failure of an entry for the operation, or EF_None. A delete
    // sends no network name and password and is not checked. *pIP gets the
    // address to send: each field as a decimal number (an empty field is 0),
    // cut to 8 bits; it is only valid when the result is EF_None.
    static EFailure check(const SWLANEntries& entries, EOperation operation, IPBytes* pIP);

    // Title and text of the message box for a failure; empty for EF_None.
    static QString title(EFailure failure);
    static QString text(EFailure failure);

    // An address of the form name@domain.tld (tld of 2 to 4 letters), any case.
    static bool isValidEmail(const QString& strEmail);
    static bool isAscii(const QString& str);
    static bool isLatin1(const QString& str);
    // Only the characters of a WPA2 passphrase: ASCII 32 (blank) to 126.
    static bool isPassphraseText(const QString& str);
};

#endif // WLANENTRYCHECK_H
