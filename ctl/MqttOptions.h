#ifndef MQTTOPTIONS_H
#define MQTTOPTIONS_H

#include "MqttSettings.h"

#include <QCoreApplication>
#include <QString>

class QCommandLineParser;

// The MQTT options of watch: --mqtt HOST[:PORT], --mqtt-user,
// --mqtt-password-file (the password never stands on the command line, where
// every user of the box could read it), --mqtt-tls-ca and --mqtt-prefix; and
// the pauses between connection attempts from ZYVENT_MQTT_RETRY
// ("FIRST,MAX" in ms; tests shorten them).
class CMqttOptions
{
    Q_DECLARE_TR_FUNCTIONS(CMqttOptions)

public:
    static constexpr const char* RetryVariable = "ZYVENT_MQTT_RETRY";

    static void add(QCommandLineParser& parser);
    // False when no MQTT option was given. Otherwise true, with the settings
    // and nExitCode EX_Ok, or with the exit code and strError of a wrong option.
    static bool read(const QCommandLineParser& parser, SMqttSettings& settings, int& nExitCode, QString& strError);

    // "host", "host:1883", "[::1]:1883", "::1" (the port stays as it is when
    // none is given). False for an empty host or a port outside 1..65535.
    static bool parseBroker(const QString& strText, QString& strHost, int& nPort);
    // Not empty, no wildcards, no "/" at either end, not a "$" topic.
    static bool isValidPrefix(const QString& strPrefix);
    // "FIRST,MAX" in ms, 1 <= FIRST <= MAX.
    static bool parseRetry(const QByteArray& value, int& nFirstMs, int& nMaxMs);
};

#endif // MQTTOPTIONS_H
