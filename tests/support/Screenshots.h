#ifndef SCREENSHOTS_H
#define SCREENSHOTS_H

// Pictures of widgets in the build folder's screenshots/, to be looked at.

#include <QString>

class QWidget;

// <build>/screenshots/strName; the directory is created.
QString screenshotPath(const QString& strName);

// Lets the layout follow the latest changes (new texts), then saves the
// widget's picture as <build>/screenshots/<strName>.png.
bool saveScreenshot(QWidget* pWidget, const QString& strName);

#endif // SCREENSHOTS_H
