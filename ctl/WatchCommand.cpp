/*
 * Runs the watch command. It checks the command-line options, takes the single-instance lock,
 * opens the database, and wires a unit watcher to its sinks: the minute log, the printer, the
 * alerts, and with MQTT two publishers. It then waits in an event loop until a stop is requested.
 * On the way out it stops the watcher and the broker client, and if either does not end in time it
 * leaves at once through _Exit. CWatchPrinter turns each sink call into a text line or a JSON
 * object, and it keeps the last port and broker failure so that a repeated failure is told only
 * once.
 */
#include "WatchCommand.h"

#include "AlertListing.h"
#include "CtlContext.h"
#include "CtlExitCode.h"
#include "MainObject.h"
#include "MinuteLogSink.h"
#include "MqttAlertPublisher.h"
#include "MqttClient.h"
#include "MqttOptions.h"
#include "MqttPublisher.h"
#include "SingleInstanceLock.h"
#include "UnitWatcher.h"
#include "ValueListing.h"
#include "WatchAlerts.h"
#include "db/DBBase.h"
#include "db/LogTables.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QEventLoop>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {
// These option names are shared by addOptions and run, so the option that is registered and the
// option that is looked up cannot drift apart.
const char* const kInterval = "interval";
const char* const kLostAfter = "lost-after";
// The clean end of the broker connection: "offline" and DISCONNECT.
constexpr int kMqttStopMs = 1000;

// One line of the --json stream: what happened, when (UTC), and its fields.
QJsonObject eventObject(const char* pszEvent, std::initializer_list<QPair<QString, QJsonValue>> fields)
{
    // "event" and "time" are inserted first and the caller's fields after them, so a field with
    // either name would replace them because QJsonObject::insert overwrites. The time is UTC,
    // while the text lines use local time.
    QJsonObject object { { QStringLiteral("event"), QLatin1String(pszEvent) },
                         { QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate) } };
    for (const auto& field : fields)
        object.insert(field.first, field.second);
    return object;
}
}

// Only the four named states get a text; any other value is printed as its number, e.g. 7 gives
// "7".
QString CWatchPrinter::stateText(int nState)
{
    switch (nState) {
    case CMainObject::CS_NotConnected: return tr("not connected");
    case CMainObject::CS_WaitingForResponse: return tr("waiting for response");
    case CMainObject::CS_CommunicationError: return tr("communication error");
    case CMainObject::CS_Ok: return tr("ok");
    default: return QString::number(nState);
    }
}

void CWatchPrinter::onPoll(const SUnitPoll& poll)
{
    // The poll object comes from the value listing and is tagged with "event": "poll", which
    // replaces any "event" key it already had.
    if (m_Out.json()) {
        QJsonObject object = CValueListing::json(poll);
        object.insert(QStringLiteral("event"), QStringLiteral("poll"));
        m_Out.json(object, true);
    } else {
        m_Out.line(CValueListing::pollLine(poll));
    }
}

void CWatchPrinter::onConnectionState(int nState, int nSerialNr, bool bFamily70)
{
    // Once the connection is ok again, the remembered port failure is dropped, so the next time
    // the port is unavailable it is reported anew.
    if (nState == CMainObject::CS_Ok)
        m_strPortFailure.clear();
    const QString strTime = QDateTime::currentDateTime().toString(Qt::ISODate);
    if (m_Out.json()) {
        m_Out.json(eventObject("connection", { { QStringLiteral("state"), nState }, { QStringLiteral("stateText"), stateText(nState) }, { QStringLiteral("serialNumber"), nSerialNr }, { QStringLiteral("family70"), bFamily70 } }),
                   true);
        return;
    }
    m_Out.line(tr("%1 connection: %2").arg(strTime, stateText(nState)));
}

void CWatchPrinter::onPortChanged(const QString& strPort)
{
    // Any change of port, including the unit going away, resets the failure memory in the same
    // way.
    m_strPortFailure.clear();
    const QString strTime = QDateTime::currentDateTime().toString(Qt::ISODate);
    if (m_Out.json()) {
        m_Out.json(eventObject("port", { { QStringLiteral("port"), strPort } }), true);
        return;
    }
    // An empty port means the supervisor has no unit to follow.
    m_Out.line(strPort.isEmpty() ? tr("%1 unit gone").arg(strTime) : tr("%1 unit on %2").arg(strTime, strPort));
}

void CWatchPrinter::onPortUnavailable(const QString& strPort, const QString& strHolder)
{
    // The key joins port and holder with a newline, so the same port taken by a different program
    // counts as a new failure and is printed.
    const QString strFailure = strPort + QLatin1Char('\n') + strHolder;
    if (strFailure == m_strPortFailure)
        return;
    m_strPortFailure = strFailure;
    const QString strTime = QDateTime::currentDateTime().toString(Qt::ISODate);
    const QString strText = strHolder.isEmpty()
        ? tr("%1 the port %2 cannot be opened; trying again").arg(strTime, strPort)
        : tr("%1 the port %2 is in use by another program: %3; trying again").arg(strTime, strPort, strHolder);
    if (m_Out.json()) {
        QJsonObject object = eventObject("port-unavailable", { { QStringLiteral("port"), strPort } });
        if (!strHolder.isEmpty())
            object.insert(QStringLiteral("holder"), strHolder);
        m_Out.json(object, true);
    } else {
        m_Out.line(strText);
    }
}

void CWatchPrinter::onBrokerConnected(const QString& strBroker)
{
    // The failure memory is cleared even when already connected, so that the next failure is
    // always told.
    m_strBrokerFailure.clear();
    // Repeated connected signals print only once; onBrokerFailed resets the flag so that a later
    // reconnection is printed again.
    if (m_bBrokerConnected)
        return;
    m_bBrokerConnected = true;
    if (m_Out.json()) {
        m_Out.json(eventObject("mqtt", { { QStringLiteral("broker"), strBroker }, { QStringLiteral("connected"), true } }),
                   true);
        return;
    }
    m_Out.line(tr("%1 MQTT broker %2: connected").arg(QDateTime::currentDateTime().toString(Qt::ISODate), strBroker));
}

void CWatchPrinter::onBrokerFailed(const QString& strBroker, const QString& strReason, bool bLost)
{
    m_bBrokerConnected = false;
    // A retry that fails for the same reason as the last one is silent; only a new reason is told.
    if (strReason == m_strBrokerFailure)
        return;
    m_strBrokerFailure = strReason;
    if (m_Out.json())
        m_Out.json(eventObject("mqtt", { { QStringLiteral("broker"), strBroker }, { QStringLiteral("connected"), false }, { QStringLiteral("reason"), strReason } }),
                   true);
    // In JSON mode the failure goes out both as an event on standard output and as a message here.
    m_Out.message(bLost ? tr("zyventctl: MQTT broker %1: connection lost (%2); reconnecting, the minute log goes on.")
                              .arg(strBroker, strReason)
                        : tr("zyventctl: MQTT broker %1: %2; trying again, the minute log goes on.")
                              .arg(strBroker, strReason));
}

QString CWatchCommand::summary() const
{
    return tr("Polls the unit as Zyvent-Connect does, logs its minute rows and prints a line a poll.");
}

void CWatchCommand::addOptions(QCommandLineParser& parser)
{
    // Both options take a SECONDS value, which run converts to milliseconds; CMqttOptions adds the
    // broker options.
    parser.addOption(QCommandLineOption(QLatin1String(kInterval),
                                        tr("Seconds between polls (default: 11, as Zyvent-Connect)."),
                                        QStringLiteral("SECONDS")));
    parser.addOption(QCommandLineOption(QLatin1String(kLostAfter),
                                        tr("Seconds without an answer after which the unit counts as lost "
                                           "(default: 300)."),
                                        QStringLiteral("SECONDS")));
    CMqttOptions::add(parser);
}

int CWatchCommand::run(const QCommandLineParser& parser, CCtlContext& context)
{
    CCtlOutput& out = context.out();
    SMainObjectConfig config;
    if (parser.isSet(QLatin1String(kInterval))) {
        bool bOk = false;
        const double dSeconds = parser.value(QLatin1String(kInterval)).toDouble(&bOk);
        // Written so that NaN, which compares false with everything, fails.
        if (!bOk || !(dSeconds >= 0.1 && dSeconds <= 86400))
            return out.fail(EX_Usage, tr("watch: --interval takes seconds from 0.1 to 86400."));
        // The value is truncated to whole milliseconds, e.g. "2.5" gives 2500 and "0.1005" gives
        // 100.
        config.nPollPeriodMs = int(dSeconds * 1000);
    }
    // Unless --lost-after is given, the alerts use CUnitAlerts' default.
    int nLostAfterMs = CUnitAlerts::DefaultLostAfterMs;
    if (parser.isSet(QLatin1String(kLostAfter))) {
        bool bOk = false;
        const double dSeconds = parser.value(QLatin1String(kLostAfter)).toDouble(&bOk);
        if (!bOk || dSeconds < 0.1 || dSeconds > 86400)
            return out.fail(EX_Usage, tr("watch: --lost-after takes seconds from 0.1 to 86400."));
        // For example, "300" gives 300000 ms.
        nLostAfterMs = int(dSeconds * 1000);
    }
    SMqttSettings mqttSettings;
    int nMqttExit = EX_Ok;
    QString strMqttError;
    // The return value tells whether MQTT was asked for; a bad option comes back through nMqttExit
    // and strMqttError instead.
    const bool bMqtt = CMqttOptions::read(parser, mqttSettings, nMqttExit, strMqttError);
    if (nMqttExit != EX_Ok)
        return out.fail(nMqttExit, strMqttError);

    CSingleInstanceLock lock;
    // The lock is taken before the database is opened, so a second instance fails with EX_Locked
    // without touching the database.
    if (!lock.acquire())
        return out.fail(EX_Locked, CCtlContext::unitBusyText());
    std::unique_ptr<CLogTables> pTables = context.openDatabase();
    if (!pTables)
        return out.fail(EX_Failed, CCtlContext::databaseFailedText());

    // The sinks are added in the order they should hear each poll: the minute log first, then the
    // printer.
    CMinuteLogSink minuteLog(CDBBase::UIThread, &context.dbMessenger());
    CWatchPrinter printer(out);
    CUnitWatcher watcher(context, config);
    watcher.addSink(&minuteLog);
    watcher.addSink(&printer);
    // After the printer: an alert's line follows the poll that began it.
    CWatchAlerts alerts(nLostAfterMs);
    watcher.addSink(&alerts);
    // Alert lines follow the same text-or-JSON choice as the printer.
    QObject::connect(&alerts, &CWatchAlerts::signalAlert, [&out](const SUnitAlert& alert) {
        if (out.json())
            out.json(CAlertListing::eventJson(alert), true);
        else
            out.line(CAlertListing::eventLine(alert));
    });
    // The broker's network work runs in a thread of the client's own; here
    // the publisher only hands messages over, so the polls and the minute
    // rows never wait for the broker.
    std::unique_ptr<CMqttClient> pMqtt;
    // These are declared after the client, so they are destroyed before it and never outlive the
    // client they hold a reference to.
    std::unique_ptr<CMqttPublisher> pPublisher;
    std::unique_ptr<CMqttAlertPublisher> pAlertPublisher;
    if (bMqtt) {
        pMqtt = std::make_unique<CMqttClient>(mqttSettings);
        pPublisher = std::make_unique<CMqttPublisher>(*pMqtt, mqttSettings.strPrefix);
        const QString strBroker = mqttSettings.brokerText();
        // The lambdas take the printer by reference and the broker text by copy. The printer is
        // declared before pMqtt, so it outlives the client and its connections.
        QObject::connect(pMqtt.get(), &CMqttClient::signalConnected, [&printer, strBroker] {
            printer.onBrokerConnected(strBroker);
        });
        QObject::connect(pMqtt.get(), &CMqttClient::signalConnectFailed, [&printer, strBroker](const QString& strReason) {
            // A failed attempt passes bLost false and a dropped connection passes true; only the
            // wording of the printed message differs.
            printer.onBrokerFailed(strBroker, strReason, false);
        });
        QObject::connect(pMqtt.get(), &CMqttClient::signalConnectionLost, [&printer, strBroker](const QString& strReason) {
            printer.onBrokerFailed(strBroker, strReason, true);
        });
        watcher.addSink(pPublisher.get());
        // The alert publisher is given the same rule as the alerts it publishes.
        pAlertPublisher = std::make_unique<CMqttAlertPublisher>(*pMqtt, mqttSettings.strPrefix, alerts.rule());
        watcher.addSink(pAlertPublisher.get());
        // Alerts reach the alert publisher through a signal, not as a sink call, and it also
        // learns when the watcher has identified the unit.
        QObject::connect(&alerts, &CWatchAlerts::signalAlert, pAlertPublisher.get(), &CMqttAlertPublisher::onAlert);
        QObject::connect(&watcher, &CUnitWatcher::signalIdentified, pAlertPublisher.get(),
                         &CMqttAlertPublisher::onIdentified);
    }
    if (!out.json()) {
        // The interval is shown in seconds, e.g. nPollPeriodMs 2500 prints "2.5".
        out.line(tr("%1 watching; polls every %2 s").arg(QDateTime::currentDateTime().toString(Qt::ISODate)).arg(config.nPollPeriodMs / 1000.0));
        if (pMqtt)
            out.line(tr("%1 publishing to MQTT broker %2 under %3/SERIAL once the unit is identified")
                         .arg(QDateTime::currentDateTime().toString(Qt::ISODate), mqttSettings.brokerText(),
                              mqttSettings.strPrefix));
    }
    // The broker client is started before the watcher.
    if (pMqtt)
        pMqtt->start();
    watcher.start();
    // From here a signal ends the loop, and the minute log and the broker
    // connection end cleanly.
    CCtlContext::startDone();
    // If a stop was already requested during start-up, the loop is skipped and the shutdown below
    // runs at once.
    if (!context.stopRequested()) {
        QEventLoop loop;
        loop.exec();
    }
    // A false return means the watcher's exchange did not end in time.
    const bool bWatcherEnded = watcher.stop();
    bool bMqttEnded = true;
    if (pPublisher) {
        // The publishers finish before the client stops, and the client waits at most kMqttStopMs
        // (1000 ms).
        pAlertPublisher->finish();
        pPublisher->finish();
        bMqttEnded = pMqtt->stop(kMqttStopMs);
        if (!bMqttEnded)
            out.message(tr("zyventctl: the attempt to reach the MQTT broker did not end in time; ending anyway."));
    }
    // _Exit runs no destructors, so the database and the lock are released by hand and the stdio
    // buffers are flushed first. The exit code is still EX_Ok.
    if (!bWatcherEnded || !bMqttEnded) {
        // An exchange still blocks the worker (or a connection attempt the
        // network thread); every minute row is written already, so the
        // process ends without waiting for it.
        if (!bWatcherEnded)
            out.message(tr("zyventctl: the unit's exchange did not end in time; ending anyway."));
        pTables.reset();
        lock.release();
        std::fflush(nullptr);
        std::_Exit(EX_Ok);
    }
    if (!out.json())
        out.line(tr("%1 stopped; %n minute row(s) written", nullptr, minuteLog.rowsWritten())
                     .arg(QDateTime::currentDateTime().toString(Qt::ISODate)));
    return EX_Ok;
}
