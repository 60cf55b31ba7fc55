#ifndef WLANTRANSFERPROGRESS_H
#define WLANTRANSFERPROGRESS_H

#include "WLANEntryCheck.h"

#include <QCoreApplication>
#include <QString>

// What the WiFi page says while a transfer runs and after it. The unit's
// WiFi module needs 15 to 30 s: it reports status 1 (received) and 2
// (connecting) at the next polls, then a result (3 connected, 4 rejected,
// 5 deleted, 6 delete failed) for a few polls, then 0 (idle) again.
class CWLANTransferProgress
{
    Q_DECLARE_TR_FUNCTIONS(CWLANTab)

public:
    enum EPhase {
        PH_Idle,
        PH_Sending,      // handed to the supervisor
        PH_Sent,         // the unit acknowledged the data
        PH_NotSent,      // the unit did not take it
        PH_Received,     // status 1
        PH_Connecting,   // status 2
        PH_Connected,    // status 3 with a network
        PH_Stored,       // status 3 without a network: WiFi stays off
        PH_Rejected,     // status 4
        PH_Deleted,      // status 5
        PH_DeleteFailed, // status 6
        PH_UnitGone      // the unit went away while the module was busy
    };
    // How the text is shown: neutral while busy, good or bad as a result.
    enum ETone {
        TO_Fault = 0,
        TO_Neutral = 1,
        TO_Good = 2
    };

    // A transfer is handed to the unit; bNetwork: an update names a network.
    void start(CWLANEntryCheck::EOperation operation, bool bNetwork);
    // The supervisor's word whether the unit took the data.
    void sent(bool bSent);
    // The module's status of a poll. Only a transfer under way moves on;
    // status 0 and the repeats of an old result change nothing.
    void status(int nStatus);
    // The unit's connection ended; a transfer under way has no result now.
    void connectionLost();

    EPhase phase() const { return m_ePhase; }
    // Sending, sent, received or connecting.
    bool busy() const;
    QString text() const;
    ETone tone() const;

private:
    EPhase m_ePhase = PH_Idle;
    CWLANEntryCheck::EOperation m_eOperation = CWLANEntryCheck::OP_None;
    bool m_bNetwork = false;
};

#endif // WLANTRANSFERPROGRESS_H
