/*
 * Saves pictures of widgets in a screenshots folder beside the executable's folder, creating it
 * when needed.
 */
#include "Screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

QString screenshotPath(const QString& strName)
{
    // Relative to the executable, so the working directory does not matter.
    const QString strDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../screenshots"));
    QDir().mkpath(strDir);
    return QDir(strDir).filePath(strName);
}

bool saveScreenshot(QWidget* pWidget, const QString& strName)
{
    QCoreApplication::processEvents();
    return pWidget->grab().save(screenshotPath(strName + QStringLiteral(".png")));
}
