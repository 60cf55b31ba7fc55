/*
 * Drives CWLANTransferProgress with scripted event lists and checks the phase, tone, text and busy
 * flag it ends in. steps turns each row's words into calls: start for an update or delete, sent
 * with true or false, and connectionLost. Any other word becomes a number handed to status. Only
 * the final state is compared, so each row pins down which earlier events are kept and which are
 * ignored.
 */
#include "WLANTransferProgress.h"

#include <QtTest>

using P = CWLANTransferProgress;

// The WiFi page's progress line as the unit's WiFi module reports: events
// in order, the phase, tone and words they end in.
class tst_WLANTransferProgress : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
};

void tst_WLANTransferProgress::steps_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("tone");
    QTest::addColumn<QString>("text");

    // With no start call the object is PH_Idle, neutral, with empty text; the next row shows that
    // statuses alone do not leave this state.
    QTest::newRow("nothing sent") << QStringList {} << int(P::PH_Idle) << int(P::TO_Neutral) << QString();
    QTest::newRow("old result repeated, nothing sent") << QStringList { "3", "4", "0" } << int(P::PH_Idle)
                                                       << int(P::TO_Neutral) << QString();
    QTest::newRow("sending") << QStringList { "update" } << int(P::PH_Sending) << int(P::TO_Neutral)
                             << "Sending the WiFi data to the unit...";
    // A status of 0 after a successful send leaves the phase at PH_Sent rather than moving it on.
    QTest::newRow("sent, module still idle") << QStringList { "update", "sent", "0" } << int(P::PH_Sent)
                                             << int(P::TO_Neutral)
                                             << "The unit has the data; waiting for its WiFi module (this takes 15 "
                                                "to 30 seconds)...";
    // After a failed send, the following status 1 is ignored: the row still ends in PH_NotSent
    // with a fault tone.
    QTest::newRow("not sent") << QStringList { "update", "not sent", "1" } << int(P::PH_NotSent) << int(P::TO_Fault)
                              << "The data could not be sent to the unit. Check the USB connection and try again.";
    QTest::newRow("received") << QStringList { "update", "sent", "1" } << int(P::PH_Received) << int(P::TO_Neutral)
                              << "The unit's WiFi module received the data...";
    // Once the phase has reached PH_Connecting, a later 1 does not step it back to PH_Received.
    QTest::newRow("connecting, status 1 again") << QStringList { "update", "sent", "1", "2", "1" }
                                                << int(P::PH_Connecting) << int(P::TO_Neutral)
                                                << "The unit's WiFi module is connecting to the WiFi network...";
    // The second 3 and the trailing 0 leave the connected result in place.
    QTest::newRow("connected") << QStringList { "update", "sent", "1", "2", "3", "3", "0" } << int(P::PH_Connected)
                               << int(P::TO_Good) << "Connected: the unit's WiFi module joined the WiFi network.";
    // The status sequence that leads to PH_Connected with a network ends in PH_Stored here,
    // because start received false.
    QTest::newRow("no network: stored") << QStringList { "update without network", "sent", "1", "2", "3" }
                                        << int(P::PH_Stored) << int(P::TO_Good)
                                        << "Stored: the unit keeps the data; without a WiFi name its WiFi stays off.";
    QTest::newRow("rejected") << QStringList { "update", "sent", "1", "2", "4" } << int(P::PH_Rejected)
                              << int(P::TO_Fault)
                              << "Rejected: the unit's WiFi module rejected the password. Check the name and the "
                                 "password of the WiFi and send them again.";
    // During an update, statuses 5 and 6 leave the phase at PH_Sent; in the delete rows below, 5
    // and 6 end the transfer.
    QTest::newRow("update ignores an old delete result") << QStringList { "update", "sent", "5", "6" }
                                                         << int(P::PH_Sent) << int(P::TO_Neutral)
                                                         << "The unit has the data; waiting for its WiFi module "
                                                            "(this takes 15 to 30 seconds)...";
    QTest::newRow("deleting") << QStringList { "delete", "sent", "1", "2" } << int(P::PH_Connecting)
                              << int(P::TO_Neutral) << "The unit's WiFi module is deleting its WiFi data...";
    // The 3 that ends an update is ignored during a delete; only the final 5 yields PH_Deleted.
    QTest::newRow("deleted, an old update result before") << QStringList { "delete", "sent", "3", "1", "2", "5" }
                                                          << int(P::PH_Deleted) << int(P::TO_Good)
                                                          << "Deleted: the unit's WiFi data is deleted and its WiFi "
                                                             "is off.";
    QTest::newRow("delete failed") << QStringList { "delete", "sent", "1", "2", "6" } << int(P::PH_DeleteFailed)
                                   << int(P::TO_Fault) << "The unit's WiFi module could not delete its WiFi data.";
    // connectionLost before any result gives PH_UnitGone, and the later 3 does not replace it.
    QTest::newRow("unit gone while connecting") << QStringList { "update", "sent", "1", "2", "lost", "3" }
                                                << int(P::PH_UnitGone) << int(P::TO_Fault)
                                                << "The unit went away before its WiFi module reported a result.";
    // After a result has been reached, connectionLost changes nothing.
    QTest::newRow("unit gone after the result") << QStringList { "update", "sent", "1", "2", "3", "lost" }
                                                << int(P::PH_Connected) << int(P::TO_Good)
                                                << "Connected: the unit's WiFi module joined the WiFi network.";
    // A new start replaces whatever the earlier statuses left, and the text follows the delete
    // operation.
    QTest::newRow("a new transfer after a result") << QStringList { "update", "sent", "2", "4", "delete" }
                                                   << int(P::PH_Sending) << int(P::TO_Neutral)
                                                   << "Sending the request to delete the WiFi data to the unit...";
}

void tst_WLANTransferProgress::steps()
{
    QFETCH(QStringList, events);
    QFETCH(int, phase);
    QFETCH(int, tone);
    QFETCH(QString, text);
    P progress;
    // Words are matched exactly. Anything unmatched goes through toInt, so a word that is not a
    // number arrives as status 0.
    for (const QString& strEvent : events) {
        if (strEvent == QLatin1String("update"))
            progress.start(CWLANEntryCheck::OP_Update, true);
        else if (strEvent == QLatin1String("update without network"))
            progress.start(CWLANEntryCheck::OP_Update, false);
        else if (strEvent == QLatin1String("delete"))
            progress.start(CWLANEntryCheck::OP_Delete, false);
        else if (strEvent == QLatin1String("sent"))
            progress.sent(true);
        else if (strEvent == QLatin1String("not sent"))
            progress.sent(false);
        else if (strEvent == QLatin1String("lost"))
            progress.connectionLost();
        else
            progress.status(strEvent.toInt());
    }
    QCOMPARE(int(progress.phase()), phase);
    QCOMPARE(int(progress.tone()), tone);
    QCOMPARE(progress.text(), text);
    // busy() must be true in exactly the four in-progress phases and false in every other phase,
    // including idle and each result.
    QCOMPARE(progress.busy(), phase == P::PH_Sending || phase == P::PH_Sent || phase == P::PH_Received || phase == P::PH_Connecting);
}

QTEST_GUILESS_MAIN(tst_WLANTransferProgress)
#include "tst_WLANTransferProgress.moc"
