/*
 * Turns the supervisor's connection states and the retrieval progress into the tool area's
 * indicator states and texts. The setters store the flags that the enable queries and
 * connectionIndicator read, while the static helpers build indicators from their arguments alone.
 */
#include "MainWindowStatus.h"

#include <QCoreApplication>

void CMainWindowStatus::setConnectionState(CMainObject::EConnectionState eState)
{
    m_eState = eState;
    // Only CS_Ok counts as connected, so while the window waits for a response, retrieval stays
    // disabled.
    m_bConnected = eState == CMainObject::CS_Ok;
}

void CMainWindowStatus::setRetrievalProgress(int nPercentage)
{
    // Any report of 0 or more marks the retrieval as running, and any negative one ends it. For
    // example, 0 and 99 both keep it running, and -1 stops it.
    m_bRetrievalRunning = nPercentage >= 0;
}

CMainWindowStatus::SIndicator CMainWindowStatus::connectionIndicator() const
{
    switch (m_eState) {
    case CMainObject::CS_Ok:
        return { CTriStateIndicator::ST_GOOD, connectionText(m_eState) };
    case CMainObject::CS_CommunicationError:
        return { CTriStateIndicator::ST_FAULT, connectionText(m_eState) };
    default:
        // Not connected and waiting for a response both show neutral.
        return { CTriStateIndicator::ST_NEUTRAL, connectionText(m_eState) };
    }
}

QString CMainWindowStatus::connectionText(CMainObject::EConnectionState eState)
{
    switch (eState) {
    case CMainObject::CS_NotConnected:
        return QCoreApplication::translate("CMainWindow", "not connected");
    case CMainObject::CS_WaitingForResponse:
        return QCoreApplication::translate("CMainWindow", "waiting for response");
    case CMainObject::CS_CommunicationError:
        return QCoreApplication::translate("CMainWindow", "communication error");
    case CMainObject::CS_Ok:
        return QCoreApplication::translate("CMainWindow", "ok");
    }
    // Reached only for a value outside the four cases, which then gets an empty text.
    return QString();
}

CMainWindowStatus::SIndicator CMainWindowStatus::neutralUnitIndicator()
{
    return { CTriStateIndicator::ST_NEUTRAL, QStringLiteral("-") };
}

CMainWindowStatus::SIndicator CMainWindowStatus::unitIndicator(int nErrorStateCode, const QString& strDescription)
{
    // A code that names no field of the family still is a fault the unit
    // reported: an empty red box would tell the user nothing.
    const QString strText = strDescription.isEmpty() && nErrorStateCode != 0
        ? QCoreApplication::translate("CMainWindow", "error code %1").arg(nErrorStateCode)
        : strDescription;
    // Example: code 5 with no description gives a fault box reading "error code 5". Code 0 stays
    // good with whatever description came, even an empty one.
    return { nErrorStateCode == 0 ? CTriStateIndicator::ST_GOOD : CTriStateIndicator::ST_FAULT, strText };
}

QString CMainWindowStatus::unitLabel(bool b70)
{
    return b70 ? QStringLiteral("Zyvent plus:") : QStringLiteral("Zyvent100:");
}
