/*
 * Reads and writes the WiFi entries at the top level of QSettings, except the passwords. Each IP
 * field is saved as an integer and loaded back as a string, for example 192 becomes "192". Both
 * password keys of the old scrambled form are removed on every save, and takeOldPasswords moves
 * them out once.
 */
#include "WLANSettings.h"

#include "PasswordScrambler.h"

#include <QSettings>

namespace {

const char* const kIPKeys[4] = { "IPByte0", "IPByte1", "IPByte2", "IPByte3" };
const char* const kOldWLANPassword = "WLANPassword";
const char* const kOldKey = "ZyventPassword";

QString unscrambledText(const QSettings& settings, const char* pszKey)
{
    // The unscrambled bytes are decoded as Latin-1, one character per byte.
    return QString::fromLatin1(CPasswordScrambler::unscramble(settings.value(QLatin1String(pszKey)).toByteArray()));
}

} // namespace

SWLANEntries CWLANSettings::load(const QSettings& settings)
{
    SWLANEntries entries;
    entries.strWLANName = settings.value(QStringLiteral("WLANName")).toString();
    entries.strZyventName = settings.value(QStringLiteral("ZyventName")).toString();
    entries.strEmail1 = settings.value(QStringLiteral("Email1")).toString();
    entries.strEmail2 = settings.value(QStringLiteral("Email2")).toString();
    for (size_t i = 0; i < entries.strIPBytes.size(); ++i)
        entries.strIPBytes[i] = settings.value(QLatin1String(kIPKeys[i])).toString();
    return entries;
}

void CWLANSettings::save(QSettings& settings, const SWLANEntries& entries, const IPBytes& ip)
{
    settings.setValue(QStringLiteral("WLANName"), entries.strWLANName);
    // Removing on every save drops the old keys even if takeOldPasswords never ran, which also
    // loses their content.
    settings.remove(QLatin1String(kOldWLANPassword));
    settings.remove(QLatin1String(kOldKey));
    settings.setValue(QStringLiteral("ZyventName"), entries.strZyventName);
    settings.setValue(QStringLiteral("Email1"), entries.strEmail1);
    settings.setValue(QStringLiteral("Email2"), entries.strEmail2);
    for (size_t i = 0; i < ip.size(); ++i)
        settings.setValue(QLatin1String(kIPKeys[i]), int(ip[i]));
}

bool CWLANSettings::takeOldPasswords(QSettings& settings, QString* pstrWLANPassword, QString* pstrKey)
{
    // One of the two old keys is enough; both outputs are then written.
    const bool bFound = settings.contains(QLatin1String(kOldWLANPassword)) || settings.contains(QLatin1String(kOldKey));
    if (!bFound)
        return false;
    *pstrWLANPassword = unscrambledText(settings, kOldWLANPassword);
    *pstrKey = unscrambledText(settings, kOldKey);
    settings.remove(QLatin1String(kOldWLANPassword));
    settings.remove(QLatin1String(kOldKey));
    // Syncing writes the removal to storage at once rather than at a later automatic sync.
    settings.sync();
    return true;
}
