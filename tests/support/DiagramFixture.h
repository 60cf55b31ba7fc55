#ifndef DIAGRAMFIXTURE_H
#define DIAGRAMFIXTURE_H

// What the screenshots of pages need: minute rows that look like a home's
// and the page inside a tab window styled with the program's style sheet
// (Screenshots.h has the folder they go to).

#include <QSqlDatabase>
#include <QString>

class QTabWidget;
class QWidget;

namespace DiagramFixture {

// nMinutes rows of unit nUnit from nStartSecs, one a minute, in "ValueLogs":
// extract air temperature (a day's swing around a slow seasonal drift) and
// CO2 (building up overnight, aired in the morning).
bool insertMinuteRows(QSqlDatabase db, int nUnit, qint64 nStartSecs, int nMinutes);

// The program's application style sheet (":/StyleSheet/StyleSheet.css"), so
// that pictures of pages look as they do in the main window.
QString pageStyleSheet();

// A tab window of 1280 x 860 showing pPage (which it owns) as the tab strTitle.
QTabWidget* tabWindow(QWidget* pPage, const QString& strTitle);

} // namespace DiagramFixture

#endif // DIAGRAMFIXTURE_H
