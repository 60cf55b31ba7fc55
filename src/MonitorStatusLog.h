#ifndef MONITORSTATUSLOG_H
#define MONITORSTATUSLOG_H

#include <QObject>
#include <QString>

class CMainObject;
class CMainWindow;

// What the main window shows, as lines on standard error, for runs that
// nobody watches (ZYVENT_CONNECT_UNATTENDED): "[window] shown" once the
// first frame is drawn, then whenever it changes "[window] pages: ...",
// "[status] port: ...", "[status] connection: ...", "[status] <unit>: ..."
// and "[overview] " with the overview's text boxes joined by " | ".
// Scripts and the program's tests follow the program by these lines.
class CMonitorStatusLog : public QObject
{
    Q_OBJECT

public:
    // Connects after the window, so that each line shows the window's
    // state after it handled the same signal.
    CMonitorStatusLog(CMainWindow* pWindow, CMainObject* pSupervisor);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void report();
    void write(const QString& strKind, const QString& strText, QString& strLast);

    CMainWindow* m_pWindow;
    bool m_bShown = false;
    QString m_strPages;
    QString m_strPort;
    QString m_strConnection;
    QString m_strUnit;
    QString m_strOverview;
};

#endif // MONITORSTATUSLOG_H
