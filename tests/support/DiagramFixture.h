#ifndef DIAGRAMFIXTURE_H
#define DIAGRAMFIXTURE_H

// What the diagram page's screenshots need: minute rows that look like a
// home's, the page inside a tab window styled as the main window styles its
// pages, and the build folder's screenshots directory.

#include <QSqlDatabase>
#include <QString>

class QTabWidget;
class QWidget;

namespace DiagramFixture {

// nMinutes rows of unit nUnit from nStartSecs, one a minute, in "ValueLogs":
// extract air temperature (a day's swing around a slow seasonal drift) and
// CO2 (building up overnight, aired in the morning).
bool insertMinuteRows(QSqlDatabase db, int nUnit, qint64 nStartSecs, int nMinutes);

// The application style sheet's rules for pages in the main window's tab
// widget and for the plot (its copy for tests: a test has no main window).
QString pageStyleSheet();

// A tab window of 1280 x 860 showing pPage (which it owns) as the tab strTitle.
QTabWidget* tabWindow(QWidget* pPage, const QString& strTitle);

// <build>/screenshots/strName; the directory is created.
QString screenshotPath(const QString& strName);

} // namespace DiagramFixture

#endif // DIAGRAMFIXTURE_H
