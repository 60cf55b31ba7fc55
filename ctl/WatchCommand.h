#ifndef WATCHCOMMAND_H
#define WATCHCOMMAND_H

#include "CtlCommand.h"
#include "WatchSink.h"

#include <QCoreApplication>

class CCtlOutput;

// One line a poll and a line for each change of the connection, on standard
// output: text, or with --json one JSON object a line. The broker's failures
// also go to standard error.
class CWatchPrinter : public CWatchSink
{
    Q_DECLARE_TR_FUNCTIONS(CWatchPrinter)

public:
    explicit CWatchPrinter(CCtlOutput& out)
        : m_Out(out) { }

    void onPoll(const SUnitPoll& poll) override;
    void onConnectionState(int nState, int nSerialNr, bool bFamily70) override;
    void onPortChanged(const QString& strPort) override;
    // Told once until the port or the reason changes, not at every retry.
    void onPortUnavailable(const QString& strPort, const QString& strHolder) override;

    // The broker of watch --mqtt: connected, an attempt failed (bLost false)
    // or the connection was lost. A failure is told once until the next
    // connection, so a broker that stays away does not fill the journal.
    void onBrokerConnected(const QString& strBroker);
    void onBrokerFailed(const QString& strBroker, const QString& strReason, bool bLost);

    static QString stateText(int nState);

private:
    CCtlOutput& m_Out;
    bool m_bBrokerConnected = false;
    QString m_strBrokerFailure;
    QString m_strPortFailure; // port and holder last told
};

// zyventctl watch: the monitor's supervisor without windows. Polls the unit
// at the monitor's period, writes the monitor's minute rows into its
// database, prints one line a poll, follows the unit when it is unplugged
// and plugged in again, and ends cleanly on SIGINT or SIGTERM. Holds the
// lock the windowed programs share for as long as it runs. With --mqtt it
// also publishes the values to an MQTT broker (CMqttPublisher); the broker
// being away never holds up the minute log.
class CWatchCommand : public CCtlCommand
{
    Q_DECLARE_TR_FUNCTIONS(CWatchCommand)

public:
    QString name() const override { return QStringLiteral("watch"); }
    QString summary() const override;
    int commonOptions() const override { return CO_Port | CO_Json | CO_Database; }
    void addOptions(QCommandLineParser& parser) override;
    int run(const QCommandLineParser& parser, CCtlContext& context) override;
};

#endif // WATCHCOMMAND_H
