/*
 * A small state machine that carries one transfer from its start to its result. start() enters
 * Sending, sent() moves on to Sent or NotSent, and status() maps the module's polled codes onto
 * phases while busy(). connectionLost() ends a busy transfer, and text() and tone() turn the
 * current phase into the status line and its colour. Results 3 to 6 are taken only for the
 * matching operation and end busy(), so the module's later repeats no longer change the phase.
 */
#include "WLANTransferProgress.h"

void CWLANTransferProgress::start(CWLANEntryCheck::EOperation operation, bool bNetwork)
{
    m_eOperation = operation;
    // A delete never counts as naming a network, even if bNetwork is true.
    m_bNetwork = bNetwork && operation == CWLANEntryCheck::OP_Update;
    m_ePhase = PH_Sending;
}

void CWLANTransferProgress::sent(bool bSent)
{
    // Only the Sending phase moves on, so a late sent() after the statuses have advanced changes
    // nothing.
    if (m_ePhase == PH_Sending)
        m_ePhase = bSent ? PH_Sent : PH_NotSent;
}

void CWLANTransferProgress::status(int nStatus)
{
    // Ignored when idle, after NotSent, and once a result or UnitGone has been reached.
    if (!busy())
        return;
    const bool bDelete = m_eOperation == CWLANEntryCheck::OP_Delete;
    switch (nStatus) {
    case 1:
        // The first poll after the transfer may still come before the data.
        if (m_ePhase != PH_Connecting)
            m_ePhase = PH_Received;
        break;
    // Status 2 is taken for both operations; text() words it by operation.
    case 2: m_ePhase = PH_Connecting; break;
    // A result of the other operation is an old one the module still repeats.
    case 3:
        // For example, an update without a WiFi name has m_bNetwork false, so status 3 gives
        // PH_Stored.
        if (!bDelete)
            m_ePhase = m_bNetwork ? PH_Connected : PH_Stored;
        break;
    case 4:
        if (!bDelete)
            m_ePhase = PH_Rejected;
        break;
    case 5:
        if (bDelete)
            m_ePhase = PH_Deleted;
        break;
    case 6:
        if (bDelete)
            m_ePhase = PH_DeleteFailed;
        break;
    default: break;
    }
}

void CWLANTransferProgress::connectionLost()
{
    // A result already shown stays; only a busy phase becomes PH_UnitGone.
    if (busy())
        m_ePhase = PH_UnitGone;
}

bool CWLANTransferProgress::busy() const
{
    return m_ePhase == PH_Sending || m_ePhase == PH_Sent || m_ePhase == PH_Received || m_ePhase == PH_Connecting;
}

QString CWLANTransferProgress::text() const
{
    const bool bDelete = m_eOperation == CWLANEntryCheck::OP_Delete;
    switch (m_ePhase) {
    case PH_Idle: return QString();
    case PH_Sending:
        return bDelete ? tr("Sending the request to delete the WiFi data to the unit...")
                       : tr("Sending the WiFi data to the unit...");
    case PH_Sent: return tr("The unit has the data; waiting for its WiFi module (this takes 15 to 30 seconds)...");
    case PH_NotSent: return tr("The data could not be sent to the unit. Check the USB connection and try again.");
    case PH_Received: return tr("The unit's WiFi module received the data...");
    case PH_Connecting:
        if (bDelete)
            return tr("The unit's WiFi module is deleting its WiFi data...");
        return m_bNetwork ? tr("The unit's WiFi module is connecting to the WiFi network...")
                          : tr("The unit's WiFi module is storing the data...");
    case PH_Connected: return tr("Connected: the unit's WiFi module joined the WiFi network.");
    case PH_Stored: return tr("Stored: the unit keeps the data; without a WiFi name its WiFi stays off.");
    case PH_Rejected:
        return tr("Rejected: the unit's WiFi module rejected the password. Check the name and the password of the "
                  "WiFi and send them again.");
    case PH_Deleted: return tr("Deleted: the unit's WiFi data is deleted and its WiFi is off.");
    case PH_DeleteFailed: return tr("The unit's WiFi module could not delete its WiFi data.");
    case PH_UnitGone: return tr("The unit went away before its WiFi module reported a result.");
    }
    return QString();
}

CWLANTransferProgress::ETone CWLANTransferProgress::tone() const
{
    switch (m_ePhase) {
    case PH_Connected:
    case PH_Stored:
    case PH_Deleted: return TO_Good;
    case PH_NotSent:
    case PH_Rejected:
    case PH_DeleteFailed:
    case PH_UnitGone: return TO_Fault;
    // Covers Idle and the four busy phases.
    default: return TO_Neutral;
    }
}
