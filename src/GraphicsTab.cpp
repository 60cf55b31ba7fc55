/*
 * Builds the diagram page and redraws it from the database. Each picked field is queried through
 * CGraphicsDB from the minute log and from each ticked secondary log, then drawn onto the plot by
 * CGraphicsCurveLoader. The plot's unit axes are registered in the constructor. reload clears the
 * plot and replays onCurveAdded for every picked field, so any tick change redraws everything. The
 * splitter is placed once, after layout on the first show, and export goes through replaceable
 * dialog boxes.
 */
#include "GraphicsTab.h"
#include "ui_GraphicsTab.h"

#include "AskExportFileName.h"
#include "DataDict.h"
#include "ExportFileDialogBoxes.h"
#include "GraphicsCurveLoader.h"
#include "GraphicsFieldCurves.h"
#include "PictureWriter.h"
#include "SelectedUnit.h"
#include "WaitCursor.h"
#include "db/GraphicsDB.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QShortcut>
#include <QSqlQuery>
#include <QTimer>

namespace {
const char* const FitIcon = ":/Pixmaps/Resources/FitGraphics.png";

// The secondary logs in drawing order: span code and check box.
struct SSecLog
{
    int nSpan;
    // A pointer to the box's member of the form, so one table serves every page instance.
    QCheckBox* Ui::CGraphicsTab::*pBox;
};
// This order is the drawing order in onCurveAdded: quarter hour, then day, then month.
const SSecLog SecLogs[] = {
    { 0, &Ui::CGraphicsTab::m_pCb1_4HourLog },
    { 1, &Ui::CGraphicsTab::m_pCbDayLog },
    { 2, &Ui::CGraphicsTab::m_pCbMonthLog },
};
}

CGraphicsTab::CGraphicsTab(bool b70, CSelectedUnit* pSelectedUnit, QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::CGraphicsTab)
    , m_b70(b70)
    , m_pSelectedUnit(pSelectedUnit)
{
    m_pUi->setupUi(this);
    // The mouse hints take two lines rather than widen a small window; with
    // room they take one.
    m_pUi->m_pLabelMouseUsage->setWordWrap(true);
    m_pUi->m_pLabelMouseUsage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pUi->m_pLabelMouseUsage->setMinimumHeight(2 * m_pUi->m_pLabelMouseUsage->fontMetrics().lineSpacing());
    m_pUi->m_pSplitter->setStretchFactor(0, 2);
    m_pUi->m_pSplitter->setStretchFactor(1, 1);
    // The icon is set only when the resource exists; otherwise the button keeps what the form gave
    // it.
    if (QFile::exists(QLatin1String(FitIcon)))
        m_pUi->m_pBtnFit->setIcon(QIcon(QLatin1String(FitIcon)));

    // The ranges that each unit's axis always shows.
    const CDataDict* pDict = CDataDict::instance();
    CGraphicsPlot* pPlot = m_pUi->m_pPlot;
    // Only the unit text reaches the plot, so each range belongs to the unit rather than to the
    // field.
    auto registerField = [&](int nField, double dLow, double dHigh) {
        pPlot->registerUnit(pDict->text(nField, CDataDict::TextUnit), dLow, dHigh);
    };
    registerField(DDF_ExtractTemp, -10.0, 30.0);
    registerField(DDF_CO2, 300.0, 1500.0);
    registerField(DDF_ExtractCO270, 100.0, 355.0);
    registerField(DDF_SupplyCO270, 100.0, 355.0);
    // Percentages (heat recovery, humidities) follow their values within 0 to 100.
    pPlot->registerBoundedUnit(pDict->text(DDF_RecoveryPercent, CDataDict::TextUnit), 0.0, 100.0);
    registerField(DDF_Pressure, 0.0, 1100.0);
    for (int nField : { DDF_RecoveryWatt, DDF_EnergyRecovered, DDF_FanSupplyRPM, DDF_FanExtractRPM, DDF_FanRPM70,
                        DDF_AirDensity, DDF_AirExchanged, DDF_WaterRemoved, DDF_OutdoorHumAbs, DDF_ExtractAirFlow })
        registerField(nField, 0.0, -9999.0);

    CGraphicsCurvePicker* pPicker = m_pUi->m_pCurvePicker;
    connect(pPicker, &CGraphicsCurvePicker::curveAdded, this, &CGraphicsTab::onCurveAdded);
    // Qt calls slots in the order they were connected, so a newly added field is drawn first and
    // then fitted.
    connect(pPicker, &CGraphicsCurvePicker::curveAdded, this, &CGraphicsTab::onFit);
    connect(pPicker, &CGraphicsCurvePicker::curveRemoved, this, &CGraphicsTab::onCurveRemoved);
    for (QCheckBox* pBox : { m_pUi->m_pCb1_4HourLog, m_pUi->m_pCbMinuteLog, m_pUi->m_pCbMonthLog, m_pUi->m_pCbDayLog })
        connect(pBox, &QCheckBox::clicked, this, &CGraphicsTab::reload);
    connect(m_pUi->m_pBtnExport, &QPushButton::clicked, this, &CGraphicsTab::onExportGraphics);
    connect(m_pUi->m_pBtnFit, &QToolButton::clicked, this, &CGraphicsTab::onFit);
    QShortcut* pCopy = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_C), this);
    connect(pCopy, &QShortcut::activated, this, &CGraphicsTab::copyToClipboard);

    pPicker->fillAvailable(m_b70);
    // Applies the at-least-one rule to the form's initial ticks.
    updateLogBoxes();
}

CGraphicsTab::~CGraphicsTab()
{
    delete m_pUi;
}

// When the page is first shown the picker's lists get room for PickerRows
// rows, the diagram keeping at least two fifths of the page; the splitter
// between them moves for more. Measured once the page is laid out.
void CGraphicsTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_bSplitterPlaced)
        return;
    m_bSplitterPlaced = true;
    // Deferred to the event loop so that the splitter and the value group already have their
    // laid-out heights.
    QTimer::singleShot(0, this, &CGraphicsTab::placeSplitter);
}

void CGraphicsTab::placeSplitter()
{
    const int nHeight = m_pUi->m_pSplitter->height();
    const CGraphicsCurvePicker* pPicker = m_pUi->m_pCurvePicker;
    // What the pane needs besides the list's rows: captions, log boxes, lines.
    const int nPaneChrome = m_pUi->m_pGroupValues->height() - pPicker->visibleRows() * pPicker->rowHeight();
    // For example, a splitter of 600 and a group of 300 showing 10 rows of 20 leaves 100 of
    // chrome. Then 100 + 8 × 20 = 260, which is below 600 × 3 / 5 = 360, so the sizes are 340 and
    // 260.
    const int nPicker = qMin(nPaneChrome + PickerRows * pPicker->rowHeight(), nHeight * 3 / 5);
    m_pUi->m_pSplitter->setSizes({ nHeight - nPicker, nPicker });
}

QString CGraphicsTab::title()
{
    return tr("Diagrams");
}

CGraphicsPlot* CGraphicsTab::plot() const
{
    return m_pUi->m_pPlot;
}

CGraphicsCurvePicker* CGraphicsTab::curvePicker() const
{
    return m_pUi->m_pCurvePicker;
}

// At least one log stays ticked: while fewer than two are, the ticked one
// cannot be unticked.
void CGraphicsTab::updateLogBoxes()
{
    const QList<QCheckBox*> boxes { m_pUi->m_pCb1_4HourLog, m_pUi->m_pCbMinuteLog, m_pUi->m_pCbMonthLog,
                                    m_pUi->m_pCbDayLog };
    int nTicked = 0;
    for (const QCheckBox* pBox : boxes)
        nTicked += pBox->isChecked() ? 1 : 0;
    for (QCheckBox* pBox : boxes)
        pBox->setEnabled(nTicked >= 2 || !pBox->isChecked());
}

void CGraphicsTab::reload()
{
    CWaitCursor waitCursor;
    updateLogBoxes();
    // Curves are not updated in place: all of them go, then each picked field is loaded again in
    // list order.
    m_pUi->m_pPlot->removeAll();
    for (int nField : m_pUi->m_pCurvePicker->selectedFields())
        onCurveAdded(nField);
}

void CGraphicsTab::onCurveAdded(int nDataDictField)
{
    CWaitCursor waitCursor;
    CGraphicsPlot* pPlot = m_pUi->m_pPlot;
    // Without a selected unit, -1 is passed on as the serial number.
    const int nSerialNr = m_pSelectedUnit ? m_pSelectedUnit->currentSerialNr() : -1;
    CGraphicsDB db;
    db.addField(nDataDictField);

    if (m_pUi->m_pCbMinuteLog->isChecked()) {
        QSqlQuery query;
        db.setupQuery(query, nSerialNr, m_b70 ? CDataDict::TM_ValueLogs70 : CDataDict::TM_ValueLogs, 0);
        const bool bAdded = CGraphicsCurveLoader::addCurves(query, nDataDictField, -1, *pPlot);
        // A single field opens on its newest stretch of minute values.
        const CGraphicsFieldCurves* pField = pPlot->fieldCurves(CDataDict::instance()->text(nDataDictField, CDataDict::TextAbbreviation));
        // Zooms only when this is the first field on the plot and its minute curves went in.
        // pField is found by the abbreviation the loader used as the title.
        if (bAdded && pPlot->fieldCount() == 1 && pField) {
            const QList<CGraphicsFieldCurves::SSegment> minutes = pField->segments(-1);
            if (!minutes.isEmpty())
                pPlot->zoomTo(minutes.last().dFirstX, minutes.last().dLastX);
        }
    }

    // The secondary logs do not store the computed supply temperature; the
    // measured one stands in for it.
    if (nDataDictField == DDF_SupplyTempVirt) {
        // The swap comes after the minute query, so the minute log still supplies the virtual
        // field itself; either way the curves keep nDataDictField's title.
        db.removeField(DDF_SupplyTempVirt);
        db.addField(DDF_SupplyTemp);
    }
    for (const SSecLog& log : SecLogs) {
        if (!(m_pUi->*log.pBox)->isChecked())
            continue;
        QSqlQuery query;
        db.setupQuery(query, nSerialNr, m_b70 ? CDataDict::TM_SecLogs70 : CDataDict::TM_SecLogs, log.nSpan);
        // The result is not needed here, since the zoom above looks at minute values only.
        CGraphicsCurveLoader::addCurves(query, nDataDictField, log.nSpan, *pPlot);
    }

    // Both axes are recomputed before the repaint, because the new curves may have widened either
    // one.
    pPlot->updateAxis(QwtPlot::yLeft);
    pPlot->updateAxis(QwtPlot::yRight);
    pPlot->replot();
}

void CGraphicsTab::onCurveRemoved(int nDataDictField)
{
    // Curves are removed by abbreviation, the same text the loader gave them as their title.
    m_pUi->m_pPlot->removeField(CDataDict::instance()->text(nDataDictField, CDataDict::TextAbbreviation));
    m_pUi->m_pPlot->replot();
}

void CGraphicsTab::onFit()
{
    CGraphicsPlot* pPlot = m_pUi->m_pPlot;
    pPlot->updateAxis(QwtPlot::yLeft);
    pPlot->updateAxis(QwtPlot::yRight);
    // The axes come first, then the time range, then a single repaint.
    pPlot->fitTime();
    pPlot->replot();
}

void CGraphicsTab::copyToClipboard()
{
    QApplication::clipboard()->setPixmap(m_pUi->m_pPlot->renderToPixmap());
}

void CGraphicsTab::onExportGraphics()
{
    // Boxes set through setExportDialogs take precedence; otherwise the shared real ones are used.
    CExportFileDialogs* pDialogs = m_pDialogs ? m_pDialogs : CExportFileDialogBoxes::instance();
    const QString strFileName = askExportFileName(
        tr("File name for Diagram"), { tr("PNG files (*.png)"), tr("JPEG files (*.jpg)"), tr("Any files (*.*)") },
        QString(), QStringLiteral("png"), pDialogs);
    if (strFileName.isEmpty())
        return;
    QString strReason;
    // Uses the same rendering as Ctrl+C, converted to an image; on failure, strReason carries the
    // writer's explanation into the warning.
    if (!CPictureWriter::write(m_pUi->m_pPlot->renderToPixmap().toImage(), strFileName, &strReason)) {
        pDialogs->warning(tr("Unable to export diagram into file '%1'.").arg(strFileName) + QLatin1Char('\n')
                          + strReason);
        return;
    }
    // The directory is remembered only after a successful write.
    rememberExportDirectory(strFileName);
}
