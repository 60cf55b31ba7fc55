/*
 * Hooks the dialog's show event and the controller's status and progress signals, and each hook
 * saves a picture of the visible dialog under a name built from the controller's state.
 */
#include "StateGrabber.h"

#include "MainDialogNew.h"
#include "WindowPicture.h"

#include <QEvent>
#include <QTimer>

// Parented to the dialog, so the grabber is destroyed with it.
CStateGrabber::CStateGrabber(CMainDialogNew* pDialog, const QString& strDirectory)
    : QObject(pDialog)
    , m_pDialog(pDialog)
    , m_Directory(strDirectory)
{
    // Creates the target folder and any missing parents up front.
    m_Directory.mkpath(QStringLiteral("."));
    CUpdateController* pController = pDialog->controller();
    // What the window shows first, once it is on the screen and laid out.
    pDialog->installEventFilter(this);
    connect(pController, &CUpdateController::signalStatus, this, [this, pController] {
        grab(QStringLiteral("update-state-%1.png").arg(pController->state()));
    });
    connect(pController, &CUpdateController::signalProgress, this, [this](int nPercent) {
        // Taken once per grabber, because the flag is never cleared.
        if (nPercent >= 50 && !m_bProgressTaken) {
            m_bProgressTaken = true;
            grab(QStringLiteral("update-state-3-progress.png"));
        }
    });
}

bool CStateGrabber::eventFilter(QObject* pWatched, QEvent* event)
{
    if (pWatched == m_pDialog && event->type() == QEvent::Show) {
        // The 100 ms delay lets the first layout and paint finish before the picture is taken.
        QTimer::singleShot(100, this, [this] {
            grab(QStringLiteral("update-state-%1.png").arg(m_pDialog->controller()->state()));
        });
    }
    return QObject::eventFilter(pWatched, event);
}

void CStateGrabber::grab(const QString& strName)
{
    if (!m_pDialog->isVisible())
        return;
    CWindowPicture::save(m_pDialog, m_Directory.filePath(strName));
}
