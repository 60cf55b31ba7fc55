#ifndef MESSAGEBOXMESSENGER_H
#define MESSAGEBOXMESSENGER_H

#include "UpdateMessenger.h"

#include <QPointer>
#include <QWidget>

// The updater's boxes as modal message boxes titled with the box's title; a
// box of the window has the window as its parent, the others stand alone.
class CMessageBoxMessenger : public CUpdateMessenger
{
public:
    explicit CMessageBoxMessenger(QWidget* pWindow = nullptr)
        : m_pWindow(pWindow) { }

    void setWindow(QWidget* pWindow) { m_pWindow = pWindow; }
    bool show(EKind kind, const QString& strTitle, const QString& strText, bool bOfWindow) override;

private:
    QPointer<QWidget> m_pWindow;
};

#endif // MESSAGEBOXMESSENGER_H
