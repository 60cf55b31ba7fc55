#ifndef MAINWINDOWSTATUS_H
#define MAINWINDOWSTATUS_H

#include "MainObject.h"
#include "TriStateIndicator.h"

#include <QString>

// What the main window's tool area shows about the unit: the connection and
// unit-status indicators, the caption of the unit status, and which toolbar
// commands are open. Fed with the supervisor's connection states and the
// retrieval progress; the window only copies the answers into its widgets.
class CMainWindowStatus
{
public:
    struct SIndicator
    {
        CTriStateIndicator::EState eState;
        QString strText;
    };

    void setConnectionState(CMainObject::EConnectionState eState);
    // A progress report of a secondary-log retrieval: 0..99 running, negative ended.
    void setRetrievalProgress(int nPercentage);

    bool isConnected() const { return m_bConnected; }
    bool isRetrievalRunning() const { return m_bRetrievalRunning; }
    bool retrieveEnabled() const { return m_bConnected && !m_bRetrievalRunning; }
    // A retrieval fills the page an export would read.
    bool exportEnabled() const { return !m_bRetrievalRunning; }

    // The connection indicator for the last state (translated).
    SIndicator connectionIndicator() const;
    // Whether the last state sends the unit-status indicator back to a
    // neutral "-": every state but "ok", which keeps what the values showed.
    bool unitIndicatorReset() const { return m_eState != CMainObject::CS_Ok; }

    static SIndicator neutralUnitIndicator();
    // Error code 0 is good news; any other is a fault. strDescription names
    // the state (the dictionary's description of the error's field); a code
    // without one shows its number.
    static SIndicator unitIndicator(int nErrorStateCode, const QString& strDescription);
    // The caption beside the unit-status indicator.
    static QString unitLabel(bool b70);
    static QString connectionText(CMainObject::EConnectionState eState);

private:
    CMainObject::EConnectionState m_eState = CMainObject::CS_NotConnected;
    bool m_bConnected = false;
    bool m_bRetrievalRunning = false;
};

#endif // MAINWINDOWSTATUS_H
