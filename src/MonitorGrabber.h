#ifndef MONITORGRABBER_H
#define MONITORGRABBER_H

#include "MainWindowPages.h"
#include "PC/Logging.h"

#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QVector>
#include <functional>

class CMainObject;
class CMainWindow;
class QTimer;

// Pictures of the main window for the documentation (scripts/screenshots),
// switched on by ZYVENT_CONNECT_GRAB_DIR. Once the unit is connected and has
// reported a few times, it does what a user would: it retrieves the unit's
// quarter-hour, day and month logs with the toolbar button (an unattended
// run answers the question with yes), picks a few curves on the diagram page
// and shows every page in turn, saving each as
// "monitor-<family>-<page>.png" (family 100 or 70); the service page after
// reading the counters, the minute page last, once it has a second row or a
// minute has passed. Then it ends the program with exit code 0; a tour that
// gets stuck ends it with 1 after a while.
class CMonitorGrabber : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* EnvironmentVariable = "ZYVENT_CONNECT_GRAB_DIR";
    // Value sets to wait for before the first picture: the overview's bars settle.
    static constexpr int SettleValueSets = 3;

    CMonitorGrabber(CMainWindow* pWindow, CMainObject* pSupervisor, const QString& strDirectory);

    static QString pageName(CMainWindowPages::EPage page);

private:
    using FStep = std::function<bool()>; // true: done, go on with the next step

    void buildTour();
    void next();
    bool retrieve(int nSpan);
    bool pickCurves();
    // The page's picture, "monitor-FAMILY-PAGE" + strSuffix + ".png".
    bool grab(CMainWindowPages::EPage page, const QString& strSuffix = QString());
    void onProgress(int nPercentage, CLogging::EMaxTimeSpan span);

    CMainWindow* m_pWindow;
    QDir m_Directory;
    QTimer* m_pTimer;
    QVector<FStep> m_Steps;
    int m_nValueSets = 0;
    int m_nRetrieving = -1; // the span asked for, until its retrieval ends
    bool m_bRetrievalEnded = false;
    QElapsedTimer m_MinuteWait;
};

#endif // MONITORGRABBER_H
