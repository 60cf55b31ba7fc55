/*
 * Helpers for page screenshots: a single SQL statement fills ValueLogs with synthetic minute rows,
 * and tabWindow wraps a page in a tab widget styled with the application's style sheet, read from
 * the resources.
 */
#include "DiagramFixture.h"

#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

namespace DiagramFixture {

bool insertMinuteRows(QSqlDatabase db, int nUnit, qint64 nStartSecs, int nMinutes)
{
    // A recursive CTE counts i from 0 to nMinutes - 1, so every row goes in with one statement.
    // The abs terms give a daily triangle (1440 min) and a yearly one (525600 min): i = 0 gives
    // 19.5 + 2.5 + 2.0 = 24.0. CO2 rises 1.6 ppm a minute up to 1072 at minute 420, then falls 4
    // ppm a minute back to 400.
    const QString strStatement = QStringLiteral(
                                     "INSERT INTO ValueLogs (LogTimestamp, SNR, TET, CO2, NOCO2) "
                                     "WITH RECURSIVE m(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM m WHERE i < %1) "
                                     "SELECT %2 + 60 * i, %3, "
                                     "round(19.5 + 2.5 * abs((i % 1440) - 720) / 720.0 + 2.0 * abs((i % 525600) - 262800) / 262800.0 "
                                     "+ ((i * 7919) % 11) / 20.0, 1), "
                                     "400 + CASE WHEN (i % 1440) < 420 THEN (i % 1440) * 1.6 ELSE max(0, 672 - ((i % 1440) - 420) * 4) END "
                                     "+ (i * 104729) % 37, 0 FROM m;")
                                     .arg(nMinutes - 1)
                                     .arg(nStartSecs)
                                     .arg(nUnit);
    QSqlQuery query(db);
    if (query.exec(strStatement))
        return true;
    qDebug() << "insertMinuteRows:" << query.lastError().text();
    return false;
}

QString pageStyleSheet()
{
    QFile file(QStringLiteral(":/StyleSheet/StyleSheet.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "pageStyleSheet:" << file.errorString();
        // On failure the sheet is empty, and the window is still built, only unstyled.
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

QTabWidget* tabWindow(QWidget* pPage, const QString& strTitle)
{
    QTabWidget* pWindow = new QTabWidget;
    pWindow->setStyleSheet(pageStyleSheet());
    QWidget* pTab = new QWidget;
    pTab->setObjectName(QStringLiteral("page"));
    QVBoxLayout* pLayout = new QVBoxLayout(pTab);
    // The layout reparents pPage to the tab, so deleting the window also deletes the page.
    pLayout->addWidget(pPage);
    pWindow->addTab(pTab, strTitle);
    pWindow->resize(1280, 860);
    return pWindow;
}

} // namespace DiagramFixture
