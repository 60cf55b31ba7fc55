/*
 * Renders the window into a pixmap with grab and saves it; QPixmap picks the image format from the
 * path's suffix.
 */
#include "WindowPicture.h"

#include <QDebug>
#include <QLayout>
#include <QPixmap>
#include <QWidget>

bool CWindowPicture::save(QWidget* pWindow, const QString& strPath)
{
    if (pWindow->layout())
        pWindow->layout()->activate();
    if (pWindow->grab().save(strPath))
        return true;
    qDebug() << "CWindowPicture::save: cannot write" << strPath;
    return false;
}
