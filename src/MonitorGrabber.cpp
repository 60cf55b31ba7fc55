/*
 * Walks the main window through a fixed list of steps on a quarter-second timer, saving a picture
 * of each page into the given folder and then ending the program. Each step is a closure that
 * returns true when it is done. next() calls only the first step on each tick and drops it once it
 * reports done, so a step that returns false is simply tried again 250 ms later. The value-set
 * counter gates the first pictures. The retrieval fields record which log span was requested and
 * whether the progress signal has reported its end. A single-shot timer ends the program with code
 * 1 if the list has not run out within five minutes.
 */
#include "MonitorGrabber.h"

#include "DataDictField.h"
#include "GraphicsTab.h"
#include "MainObject.h"
#include "MainWindow.h"
#include "MinuteLogTab.h"
#include "ServiceTab.h"
#include "WindowPicture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QSqlQueryModel>
#include <QTableWidget>
#include <QTimer>

namespace {
// How long the tour may take before it gives up (retrievals of full rings included).
const int TourLimitMs = 300000;
// The tick between two tries of the current step; the tour limit allows 1200 such ticks in all.
const int StepMs = 250;
// The longest wait for the minute page's second row.
const qint64 MinuteWaitMs = 75000;
// A picture size that reads well in the README.
const QSize PictureSize(1600, 900);
}

CMonitorGrabber::CMonitorGrabber(CMainWindow* pWindow, CMainObject* pSupervisor, const QString& strDirectory)
    : QObject(pWindow)
    , m_pWindow(pWindow)
    , m_Directory(strDirectory)
    , m_pTimer(new QTimer(this))
{
    // The folder is created before any step runs, so grab can write into it; mkpath on "." makes
    // the directory itself and any missing parents.
    m_Directory.mkpath(QStringLiteral("."));
    // Both families' value signals feed one counter; only how often they arrive matters, not their
    // arguments.
    auto countValues = [this] { ++m_nValueSets; };
    connect(pSupervisor, &CMainObject::signalCurrentValues, this, countValues);
    connect(pSupervisor, &CMainObject::signalCurrentValues70, this, countValues);
    connect(pSupervisor, &CMainObject::signalSecLogRetrievalProcess, this, &CMonitorGrabber::onProgress);
    buildTour();
    m_pTimer->setInterval(StepMs);
    connect(m_pTimer, &QTimer::timeout, this, &CMonitorGrabber::next);
    m_pTimer->start();
    // This runs apart from the steps: if the last step's exit(0) has not come within the limit,
    // the program ends with 1. The grabber is the context object, so the lambda does not run once
    // the grabber is gone.
    QTimer::singleShot(TourLimitMs, this, [] {
        qDebug() << "CMonitorGrabber: the tour did not finish";
        QCoreApplication::exit(1);
    });
}

// Maps a page to the name part of its picture file; PG_None and any value the switch does not list
// give an empty string.
QString CMonitorGrabber::pageName(CMainWindowPages::EPage page)
{
    switch (page) {
    case CMainWindowPages::PG_Overview:
        return QStringLiteral("overview");
    case CMainWindowPages::PG_DetailedInfo:
        return QStringLiteral("detailed");
    case CMainWindowPages::PG_Graphics:
        return QStringLiteral("diagram");
    case CMainWindowPages::PG_MinuteLog:
        return QStringLiteral("minutes");
    case CMainWindowPages::PG_QuarterHour:
        return QStringLiteral("quarter-hours");
    case CMainWindowPages::PG_Day:
        return QStringLiteral("days");
    case CMainWindowPages::PG_Month:
        return QStringLiteral("months");
    case CMainWindowPages::PG_Service:
        return QStringLiteral("service");
    case CMainWindowPages::PG_WLAN:
        return QStringLiteral("wifi");
    case CMainWindowPages::PG_None:
        break;
    }
    return QString();
}

void CMonitorGrabber::buildTour()
{
    // Before a unit has answered: the overview as it is without one
    // ("monitor-100-overview-no-unit.png"); a tour without a unit ends here.
    m_Steps << [this] {
        // The counter is zero only if no value set has arrived by the first tick. Once one has,
        // this picture is skipped, and the step counts as done either way, so the settling step
        // below starts waiting.
        if (m_nValueSets == 0) {
            m_pWindow->showNormal();
            m_pWindow->resize(PictureSize);
            grab(CMainWindowPages::PG_Overview, QStringLiteral("-no-unit"));
        }
        return true;
    };
    // Waits until SettleValueSets (3) value sets have arrived. The window is sized to the picture
    // size again here, and the minute clock starts, so the minute-page step measures its wait from
    // this point.
    m_Steps << [this] {
        if (m_nValueSets < SettleValueSets)
            return false;
        m_pWindow->showNormal();
        m_pWindow->resize(PictureSize);
        m_MinuteWait.start();
        return true;
    };
    m_Steps << [this] { return grab(CMainWindowPages::PG_Overview); };
    m_Steps << [this] { return grab(CMainWindowPages::PG_DetailedInfo); };
    // One retrieval step for each of the spans 0, 1 and 2. Each stays first until its own
    // retrieval has ended, so the spans are fetched one after another and never overlap.
    for (int nSpan : { 0, 1, 2 })
        m_Steps << [this, nSpan] { return retrieve(nSpan); };
    // Runs after all three retrievals have ended and before the diagram picture is taken.
    m_Steps << [this] { return pickCurves(); };
    for (CMainWindowPages::EPage page : { CMainWindowPages::PG_Graphics, CMainWindowPages::PG_QuarterHour,
                                          CMainWindowPages::PG_Day, CMainWindowPages::PG_Month,
                                          CMainWindowPages::PG_WLAN })
        m_Steps << [this, page] { return grab(page); };
    // Decided once, while the list is built: without a service tab, no service steps are added at
    // all.
    if (m_pWindow->serviceTab()) {
        // The counters come with the toolbar button, as the page says.
        m_Steps << [this] {
            if (!m_pWindow->showPage(CMainWindowPages::PG_Service))
                return true; // a 70-family unit has no service page
            // The click is sent at most once, because this step returns true whether or not the
            // button is found.
            if (auto* pButton = m_pWindow->findChild<QAbstractButton*>(QStringLiteral("buttonRetrieveSecLog")))
                pButton->click();
            return true;
        };
        // Returns false until the counters table has rows; grab always returns true, so the step
        // ends on the first tick that finds the table filled.
        m_Steps << [this] {
            if (m_pWindow->isFamily70())
                return true;
            return m_pWindow->serviceTab()->table()->rowCount() > 0 && grab(CMainWindowPages::PG_Service);
        };
    }
    // Last, so that the program has logged for a while: a second minute row
    // shows how the page grows (at most a minute's wait).
    m_Steps << [this] {
        // Done when the minute log has two rows or 75 s have passed since the settling step,
        // whichever comes first. For example, at 40 s with one row it waits; at 75 s it takes the
        // picture with whatever rows there are.
        if (m_MinuteWait.elapsed() < MinuteWaitMs && m_pWindow->minuteLogTab()->model()->rowCount() < 2)
            return false;
        return grab(CMainWindowPages::PG_MinuteLog);
    };
    // The last step; exit(0) leaves the event loop, so the tour-limit timer never fires.
    m_Steps << [] {
        QCoreApplication::exit(0);
        return true;
    };
}

void CMonitorGrabber::next()
{
    // An empty list does nothing. A step that returns false stays first and is called again on the
    // next tick.
    if (!m_Steps.isEmpty() && m_Steps.first()())
        m_Steps.removeFirst();
}

// The toolbar button on the span's page; done once its retrieval has ended.
bool CMonitorGrabber::retrieve(int nSpan)
{
    // Second phase: the span's button was already clicked, and the step waits for onProgress to
    // mark the end. It then clears m_nRetrieving, so progress for a later span cannot match a
    // stale value.
    if (m_nRetrieving == nSpan) {
        if (!m_bRetrievalEnded)
            return false;
        m_nRetrieving = -1;
        return true;
    }
    // First phase: show the span's page and click its button. Returning false keeps this step
    // first, so the second phase runs on later ticks; a missing or disabled button simply means
    // trying again on the next tick.
    m_pWindow->showPage(CMainWindowPages::secLogPage(nSpan));
    auto* pButton = m_pWindow->findChild<QAbstractButton*>(QStringLiteral("buttonRetrieveSecLog"));
    if (!pButton || !pButton->isEnabled())
        return false;
    m_nRetrieving = nSpan;
    m_bRetrievalEnded = false;
    pButton->click();
    return false;
}

void CMonitorGrabber::onProgress(int nPercentage, CLogging::EMaxTimeSpan span)
{
    // A negative percentage for the requested span marks the end of its retrieval; other spans and
    // non-negative values are ignored. The span enum is compared as an int with the index that
    // retrieve was given, so the two numberings must agree.
    if (nPercentage < 0 && int(span) == m_nRetrieving)
        m_bRetrievalEnded = true;
}

// As a user picks them: the field's row in the offered list, then "->".
bool CMonitorGrabber::pickCurves()
{
    CGraphicsTab* pTab = m_pWindow->graphicsTab();
    m_pWindow->showPage(CMainWindowPages::PG_Graphics);
    // Clicked only when unchecked, so the box ends up ticked rather than toggled.
    if (auto* pQuarterHours = pTab->findChild<QCheckBox*>(QStringLiteral("m_pCb1_4HourLog"));
        pQuarterHours && !pQuarterHours->isChecked())
        pQuarterHours->click();
    auto* pOffered = pTab->findChild<QTableWidget*>(QStringLiteral("m_pTableAvail"));
    auto* pAdd = pTab->findChild<QAbstractButton*>(QStringLiteral("m_pPushAdd"));
    // Without the list or the add button no curves are picked, but the step still counts as done
    // and the tour goes on.
    if (!pOffered || !pAdd)
        return true;
    for (int nField : { DDF_OutdoorTemp, DDF_ExtractTemp, DDF_CO2, DDF_ExtractHum }) {
        for (int nRow = 0; nRow < pOffered->rowCount(); ++nRow) {
            const QTableWidgetItem* pItem = pOffered->item(nRow, 0);
            // The field id is read from the item's UserRole data, and disabled rows are passed
            // over. The inner loop stops at the first match, so each field is added at most once.
            if (pItem && pItem->data(Qt::UserRole).toInt() == nField && (pItem->flags() & Qt::ItemIsEnabled)) {
                pOffered->setCurrentCell(nRow, 0);
                pAdd->click();
                break;
            }
        }
    }
    return true;
}

bool CMonitorGrabber::grab(CMainWindowPages::EPage page, const QString& strSuffix)
{
    // A page the window will not show yields no picture, but the step still completes.
    if (!m_pWindow->showPage(page))
        return true;
    // Shown and laid out before the picture is taken.
    QApplication::processEvents();
    // For example, family 100, PG_Overview and suffix "-no-unit" give
    // "monitor-100-overview-no-unit.png"; any window not of family 70 is named 100.
    const QString strName = QStringLiteral("monitor-%1-%2%3.png")
                                .arg(m_pWindow->isFamily70() ? QStringLiteral("70") : QStringLiteral("100"),
                                     pageName(page), strSuffix);
    CWindowPicture::save(m_pWindow, m_Directory.filePath(strName));
    return true;
}
