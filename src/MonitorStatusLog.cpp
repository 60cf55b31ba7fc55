/*
 * Turns what the main window displays into status lines, writing each kind only when its text
 * differs from the last one written. The supervisor's connection and value signals trigger
 * report(), which reads tab titles and labels by object name and the overview scene's boxes. The
 * window's port signal writes a port line. An event filter adds a single "shown" line after the
 * first paint. Each kind of line keeps its last text in its own member, which write() compares and
 * updates.
 */
#include "MonitorStatusLog.h"

#include "BoxLog.h"
#include "MainWindow.h"
#include "OverviewSceneBase.h"

#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

CMonitorStatusLog::CMonitorStatusLog(CMainWindow* pWindow, CMainObject* pSupervisor)
    : QObject(pWindow)
    , m_pWindow(pWindow)
{
    pWindow->installEventFilter(this);
    connect(pSupervisor, &CMainObject::signalConnectionState, this, &CMonitorStatusLog::report);
    connect(pSupervisor, &CMainObject::signalCurrentValues, this, &CMonitorStatusLog::report);
    connect(pSupervisor, &CMainObject::signalCurrentValues70, this, &CMonitorStatusLog::report);
    connect(pWindow, &CMainWindow::signalComPortChanged, this, [this](const QString& strPort) {
        // An empty port name is written as "-". The port has its own last text, so only an actual
        // change of port produces a line.
        write(QStringLiteral("status"), QStringLiteral("port: ") + (strPort.isEmpty() ? QStringLiteral("-") : strPort),
              m_strPort);
    });
}

bool CMonitorStatusLog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Only the window's first paint counts; m_bShown keeps later paints from logging again.
    if (!m_bShown && pWatched == m_pWindow && pEvent->type() == QEvent::Paint) {
        m_bShown = true;
        // After this paint has been handled: the frame is drawn.
        QTimer::singleShot(0, this, [this] {
            CBoxLog::write(QStringLiteral("window"), QStringLiteral("Zyvent-Connect"), QStringLiteral("shown"));
            report();
        });
    }
    // The event is passed on unchanged; the filter only watches and never consumes anything.
    return QObject::eventFilter(pWatched, pEvent);
}

void CMonitorStatusLog::report()
{
    // A missing tab widget or label gives an empty list or empty text rather than a failure.
    const QTabWidget* pTabs = m_pWindow->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QStringList pages;
    for (int i = 0; pTabs && i < pTabs->count(); ++i)
        pages << pTabs->tabText(i);
    write(QStringLiteral("window"), QStringLiteral("pages: ") + pages.join(QStringLiteral(" | ")), m_strPages);

    auto text = [this](const char* pszName) {
        const QLabel* pLabel = m_pWindow->findChild<QLabel*>(QLatin1String(pszName));
        return pLabel ? pLabel->text() : QString();
    };
    // Two labels joined by a space, each empty if not found, so one missing label still leaves the
    // other's text.
    write(QStringLiteral("status"),
          text("labelConnectionState") + QLatin1Char(' ') + text("labelConnectionStateIndicator"), m_strConnection);
    write(QStringLiteral("status"), text("labelErrorState") + QLatin1Char(' ') + text("labelErrorStateIndicator"),
          m_strUnit);

    QStringList boxes;
    if (const COverviewSceneBase* pScene = m_pWindow->overviewScene()) {
        for (int i = 0; i < pScene->labelCount(); ++i)
            boxes << pScene->label(i)->text();
    }
    write(QStringLiteral("overview"), boxes.join(QStringLiteral(" | ")), m_strOverview);
}

void CMonitorStatusLog::write(const QString& strKind, const QString& strText, QString& strLast)
{
    // Identical text is dropped. Because every last text starts empty, an empty text on the first
    // report writes nothing at all.
    if (strText == strLast)
        return;
    strLast = strText;
    CBoxLog::write(strKind, QStringLiteral("Zyvent-Connect"), strText);
}
