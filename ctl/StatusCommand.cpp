/*
 * The status command identifies the unit, takes one poll, and prints its values and active alerts.
 * readOnce finds the port, takes the single-instance lock and runs a CUnitWatcher in a local event
 * loop. The loop ends at the first poll, at a definite failure, at a deadline or on a stop
 * request, and then the watcher is stopped. run only formats the result. Failures travel as exit
 * codes with strFailure, which is preset to the no-answer text so that a timeout reports it.
 */
#include "StatusCommand.h"

#include "AlertListing.h"
#include "CtlContext.h"
#include "CtlExitCode.h"
#include "MainObject.h"
#include "SingleInstanceLock.h"
#include "UnitWatcher.h"
#include "ValueListing.h"

#include <QEventLoop>
#include <QTimer>

QString CStatusCommand::summary() const
{
    return tr("Identifies the unit and prints its current values.");
}

SMainObjectConfig CStatusCommand::config()
{
    SMainObjectConfig config;
    // 2000 ms, which also counts twice in the deadline.
    config.nPollPeriodMs = 2000;
    return config;
}

int CStatusCommand::readOnce(CCtlContext& context, const SMainObjectConfig& config, SUnitPoll& poll,
                             QString& strFailure)
{
    const QString strPort = context.findUnitPort();
    if (strPort.isEmpty()) {
        strFailure = CCtlContext::noUnitText();
        return EX_NoUnit;
    }
    // Held in a local for the whole read, so no other instance talks to the unit meanwhile.
    CSingleInstanceLock lock;
    if (!lock.acquire()) {
        strFailure = CCtlContext::unitBusyText();
        return EX_Locked;
    }

    // Preset so that the deadline quitting the loop leaves EX_NoAnswer and its text.
    int nResult = EX_NoAnswer;
    strFailure = CCtlContext::noAnswerText(strPort);
    QEventLoop loop;
    CUnitWatcher watcher(context, config);
    QObject::connect(&watcher, &CUnitWatcher::signalPoll, &loop, [&](const SUnitPoll& received) {
        poll = received;
        nResult = EX_Ok;
        loop.quit();
    });
    // State 2 before any identification: the unit did not answer at all.
    // (A unit in its boot loader is identified first and asked to start.)
    QObject::connect(&watcher, &CUnitWatcher::signalConnectionState, &loop,
                     [&](int nState, int nSerialNr, bool) {
                         if (nState == CMainObject::CS_CommunicationError && nSerialNr == -1)
                             loop.quit();
                     });
    // Only sharpens the failure text without ending the loop; if a poll follows, nResult becomes
    // EX_Ok and the text goes unused.
    QObject::connect(&watcher, &CUnitWatcher::signalUserInfo, &loop, [&](const QString& strInfo) {
        if (!strInfo.trimmed().isEmpty())
            strFailure = tr("The unit on %1 did not answer (%2).").arg(strPort, strInfo.trimmed());
    });
    // Another program holds the port, or it would not open at all: waiting
    // for it is no use here (fetch-logs gives up at once too).
    QObject::connect(&watcher, &CUnitWatcher::signalPortUnavailable, &loop,
                     [&](const QString& strPortName, const QString& strHolder) {
                         if (strHolder.isEmpty()) {
                             strFailure = CCtlContext::portNotOpenedText(strPortName);
                             nResult = EX_PortNotOpened;
                         } else {
                             strFailure = tr("The port %1 is in use by another program: %2.").arg(strPortName, strHolder);
                             nResult = EX_Locked;
                         }
                         loop.quit();
                     });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The identification timeout, plus the start pause, plus two poll periods (4000 ms here), plus
    // one second.
    deadline.start(config.nIdentTimeoutMs + config.nStartPauseMs + 2 * config.nPollPeriodMs + 1000);
    watcher.start();
    CCtlContext::startDone();
    // A stop requested before the loop starts skips it entirely.
    if (!context.stopRequested())
        loop.exec();
    watcher.stop();
    // A poll that arrived before the stop is still printed; only a missing result becomes
    // "Stopped.".
    if (context.stopRequested() && nResult != EX_Ok) {
        strFailure = tr("Stopped.");
        return EX_Failed;
    }
    return nResult;
}

int CStatusCommand::run(const QCommandLineParser&, CCtlContext& context)
{
    SUnitPoll poll;
    QString strFailure;
    const int nResult = readOnce(context, config(), poll, strFailure);
    if (nResult != EX_Ok)
        return context.out().fail(nResult, strFailure);
    // Alerts are the unit's news, not a failure of the command: exit code 0.
    CUnitAlerts alerts;
    // The alerts come from this single poll alone.
    alerts.onValues(poll, poll.nSerialNr, poll.time);
    if (context.out().json()) {
        QJsonObject object = CValueListing::json(poll);
        object.insert(QStringLiteral("alerts"), CAlertListing::jsonArray(alerts.active()));
        context.out().json(object);
    } else {
        for (const QString& strLine : CValueListing::lines(poll))
            context.out().line(strLine);
        for (const QString& strLine : CAlertListing::lines(alerts.active()))
            context.out().line(strLine);
    }
    return EX_Ok;
}
