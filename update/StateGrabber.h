#ifndef STATEGRABBER_H
#define STATEGRABBER_H

#include <QDir>
#include <QObject>
#include <QSet>

class CMainDialogNew;

// Saves pictures of the update dialog as it goes through its states, for the
// documentation (scripts/screenshots): "update-state-<n>.png" in a folder,
// rewritten at each status change so that the last look of a state stays,
// "update-state-3-progress.png" once an upload is half done, and the first
// look once the window is shown.
// Switched on by the environment variable ZYVENT_UPDATE_GRAB_DIR.
class CStateGrabber : public QObject
{
    Q_OBJECT

public:
    CStateGrabber(CMainDialogNew* pDialog, const QString& strDirectory);

    static constexpr const char* EnvironmentVariable = "ZYVENT_UPDATE_GRAB_DIR";

protected:
    bool eventFilter(QObject* pWatched, QEvent* event) override;

private:
    void grab(const QString& strName);

    CMainDialogNew* m_pDialog;
    QDir m_Directory;
    bool m_bProgressTaken = false;
};

#endif // STATEGRABBER_H
