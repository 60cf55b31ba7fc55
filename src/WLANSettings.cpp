#include "WLANSettings.h"

#include "PasswordScrambler.h"

#include <QSettings>

namespace {

const char* const kIPKeys[4] = {"IPByte0", "IPByte1", "IPByte2", "IPByte3"};

QString scrambledText(const QSettings& settings, const char* pszKey)
{
    return QString::fromLatin1(CPasswordScrambler::unscramble(settings.value(QLatin1String(pszKey)).toByteArray()));
}

} // namespace

SWLANEntries CWLANSettings::load(const QSettings& settings)
{
    SWLANEntries entries;
    entries.strWLANName = settings.value(QStringLiteral("WLANName")).toString();
    entries.strWLANPassword = scrambledText(settings, "WLANPassword");
    entries.strKey = scrambledText(settings, "ZyventPassword");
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
    settings.setValue(QStringLiteral("WLANPassword"), CPasswordScrambler::scramble(entries.strWLANPassword.toLatin1()));
    settings.setValue(QStringLiteral("ZyventPassword"), CPasswordScrambler::scramble(entries.strKey.toLatin1()));
    settings.setValue(QStringLiteral("ZyventName"), entries.strZyventName);
    settings.setValue(QStringLiteral("Email1"), entries.strEmail1);
    settings.setValue(QStringLiteral("Email2"), entries.strEmail2);
    for (size_t i = 0; i < ip.size(); ++i)
        settings.setValue(QLatin1String(kIPKeys[i]), int(ip[i]));
}
