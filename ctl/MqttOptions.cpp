/*
 * Registers the MQTT command-line options and turns them, together with the retry variable from
 * the environment, into SMqttSettings. read is the entry point. Without --mqtt it only checks that
 * no dependent option was given alone. With --mqtt it resets the settings, sets the TLS port
 * before the broker text can override it, and then parses broker, prefix, user, password file and
 * retry pauses in that order. Every error returns true with an exit code and a message, so the
 * caller can tell "no MQTT" apart from "MQTT wanted but misconfigured". parseBroker, isValidPrefix
 * and parseRetry are self-contained helpers that read does not depend on for state.
 */
#include "MqttOptions.h"

#include "CtlExitCode.h"
#include "PasswordFile.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {
const char* const kMqtt = "mqtt";
const char* const kUser = "mqtt-user";
const char* const kPasswordFile = "mqtt-password-file";
const char* const kTlsCa = "mqtt-tls-ca";
const char* const kPrefix = "mqtt-prefix";
constexpr int kTlsPort = 8883;
} // namespace

void CMqttOptions::add(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QLatin1String(kMqtt),
                                        tr("Also publish the values to this MQTT broker (port 1883, 8883 with TLS), "
                                           "with Home Assistant discovery."),
                                        QStringLiteral("HOST[:PORT]")));
    parser.addOption(QCommandLineOption(QLatin1String(kUser), tr("User name at the MQTT broker."),
                                        QStringLiteral("NAME")));
    parser.addOption(QCommandLineOption(QLatin1String(kPasswordFile),
                                        tr("File whose first line is the password at the MQTT broker."),
                                        QStringLiteral("FILE")));
    parser.addOption(QCommandLineOption(QLatin1String(kTlsCa),
                                        tr("Connect with TLS and trust the broker's certificate if this CA signed it."),
                                        QStringLiteral("FILE")));
    parser.addOption(QCommandLineOption(QLatin1String(kPrefix),
                                        tr("First level of the unit's topics (default: zyvent)."),
                                        QStringLiteral("PREFIX")));
}

// Three shapes are told apart. "[::1]:1883" is split at the bracket into host "::1" and port
// "1883". Text with exactly one colon, like "host:1883", is split at that colon. Anything else is
// taken whole as the host, so "::1" with several colons stays a bare IPv6 host. strHost is written
// before it is validated.
bool CMqttOptions::parseBroker(const QString& strText, QString& strHost, int& nPort)
{
    QString strPort;
    if (strText.startsWith(QLatin1Char('['))) {
        const int nClose = strText.indexOf(QLatin1Char(']'));
        if (nClose < 0)
            return false;
        strHost = strText.mid(1, nClose - 1);
        const QString strRest = strText.mid(nClose + 1);
        if (!strRest.isEmpty()) {
            if (!strRest.startsWith(QLatin1Char(':')))
                return false;
            strPort = strRest.mid(1);
        }
    } else if (strText.count(QLatin1Char(':')) == 1) {
        strHost = strText.section(QLatin1Char(':'), 0, 0);
        strPort = strText.section(QLatin1Char(':'), 1);
    } else {
        strHost = strText; // a name, an IPv4 address or a bare IPv6 address
    }
    // "[]:1883" yields an empty host and "my host" contains a space; both are rejected.
    if (strHost.trimmed().isEmpty() || strHost.contains(QLatin1Char(' ')))
        return false;
    // A null port string means no port was written, and nPort keeps whatever the caller passed in,
    // such as 8883 set by read for TLS.
    if (strPort.isNull())
        return true;
    bool bOk = false;
    const int nNumber = strPort.toInt(&bOk);
    // "host:0", "host:70000" and "host:abc" all fail here.
    if (!bOk || nNumber < 1 || nNumber > 65535)
        return false;
    nPort = nNumber;
    return true;
}

// Rejects the MQTT wildcards + and #, a NUL, a "/" at either end or a "//" (both make an empty
// topic level), and a leading "$", because brokers reserve those topics. "home/zyvent" passes;
// "home//zyvent" does not.
bool CMqttOptions::isValidPrefix(const QString& strPrefix)
{
    return !strPrefix.isEmpty() && !strPrefix.contains(QLatin1Char('+')) && !strPrefix.contains(QLatin1Char('#'))
        && !strPrefix.contains(QChar(0)) && !strPrefix.startsWith(QLatin1Char('/'))
        && !strPrefix.endsWith(QLatin1Char('/')) && !strPrefix.startsWith(QLatin1Char('$'))
        && !strPrefix.contains(QStringLiteral("//"));
}

// "500, 8000" gives 500 and 8000, since each part is trimmed. "0,10", "5000,1000" and "1,2,3" are
// rejected. The outputs are only written on success, so the defaults survive a bad value.
bool CMqttOptions::parseRetry(const QByteArray& value, int& nFirstMs, int& nMaxMs)
{
    const QList<QByteArray> parts = value.split(',');
    if (parts.size() != 2)
        return false;
    bool bFirst = false, bMax = false;
    const int nFirst = parts.at(0).trimmed().toInt(&bFirst);
    const int nMax = parts.at(1).trimmed().toInt(&bMax);
    if (!bFirst || !bMax || nFirst < 1 || nMax < nFirst)
        return false;
    nFirstMs = nFirst;
    nMaxMs = nMax;
    return true;
}

bool CMqttOptions::read(const QCommandLineParser& parser, SMqttSettings& settings, int& nExitCode, QString& strError)
{
    // Set first, so that the false return for "no MQTT" also reports success.
    nExitCode = EX_Ok;
    const bool bMqtt = parser.isSet(QLatin1String(kMqtt));
    // Returns true so that every option error counts as "MQTT requested" and the caller then looks
    // at nExitCode.
    auto fail = [&](int nCode, const QString& strText) {
        nExitCode = nCode;
        strError = strText;
        return true;
    };
    if (!bMqtt) {
        // A dependent option without --mqtt is a usage error naming the first one found, instead
        // of being silently ignored.
        for (const char* pOption : { kUser, kPasswordFile, kTlsCa, kPrefix }) {
            if (parser.isSet(QLatin1String(pOption)))
                return fail(EX_Usage, tr("watch: --%1 needs --mqtt HOST.").arg(QLatin1String(pOption)));
        }
        return false;
    }
    // Reset so that the defaults (port 1883, prefix "zyvent", the retry pauses) apply whatever the
    // caller's struct held.
    settings = SMqttSettings();
    settings.strCaFile = parser.value(QLatin1String(kTlsCa));
    if (!settings.strCaFile.isEmpty()) {
        // This must come before parseBroker: "--mqtt host" with a CA file then uses 8883, while
        // "host:1883" still wins.
        settings.nPort = kTlsPort;
        if (!QFileInfo(settings.strCaFile).isFile() || !QFileInfo(settings.strCaFile).isReadable())
            return fail(EX_BadFile, tr("watch: the CA file %1 cannot be read.").arg(settings.strCaFile));
    }
    if (!parseBroker(parser.value(QLatin1String(kMqtt)), settings.strHost, settings.nPort))
        return fail(EX_Usage, tr("watch: --mqtt takes HOST or HOST:PORT (port 1 to 65535), not '%1'.").arg(parser.value(QLatin1String(kMqtt))));
    if (parser.isSet(QLatin1String(kPrefix))) {
        settings.strPrefix = parser.value(QLatin1String(kPrefix));
        if (!isValidPrefix(settings.strPrefix))
            return fail(EX_Usage, tr("watch: --mqtt-prefix '%1' is not a topic prefix (no +, # or $ at the start, "
                                     "no / at either end).")
                                      .arg(settings.strPrefix));
    }
    settings.strUser = parser.value(QLatin1String(kUser));
    // The check is on the option being set, so even an empty user name with a password file is
    // refused.
    if (parser.isSet(QLatin1String(kPasswordFile))) {
        // MQTT sends a password only together with a user name.
        if (settings.strUser.isEmpty())
            return fail(EX_Usage, tr("watch: --mqtt-password-file needs --mqtt-user."));
        QString strReason;
        if (!CPasswordFile::read(parser.value(QLatin1String(kPasswordFile)), settings.password, strReason))
            return fail(EX_BadFile, QStringLiteral("watch: ") + strReason);
    }
    // Read last. An unset or empty variable keeps 1000 and 60000 ms.
    const QByteArray retry = qgetenv(RetryVariable);
    if (!retry.isEmpty() && !parseRetry(retry, settings.nRetryFirstMs, settings.nRetryMaxMs))
        return fail(EX_Usage, tr("watch: %1 takes FIRST,MAX in milliseconds, not '%2'.").arg(QLatin1String(RetryVariable), QString::fromLocal8Bit(retry)));
    return true;
}
