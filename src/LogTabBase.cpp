/*
 * Sets up a log page from its designer form and hands its table, hint label and top row to derived
 * pages. Column widths are worked out again on every show and resize: contents are measured over
 * the rows in view plus a margin, then CColumnWidthRule shares out the width left between the
 * visible columns. Scroll helpers report the vertical position and restore it after the rows are
 * reloaded.
 */
#include "LogTabBase.h"

#include "ColumnWidthRule.h"
#include "DashColumnRule.h"
#include "ui_LogTabBase.h"

#include <QHeaderView>
#include <QScrollBar>

CLogTabBase::CLogTabBase(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CLogTabBase)
{
    // The headers only exist once setupUi has created the table view.
    ui->setupUi(this);
    // The application style sheet styles the two headers by these names.
    QHeaderView* pVertical = ui->m_pTableView->verticalHeader();
    QHeaderView* pHorizontal = ui->m_pTableView->horizontalHeader();
    pVertical->setObjectName(QStringLiteral("vertical"));
    pHorizontal->setObjectName(QStringLiteral("horizontal"));
    // Rows all have one line, so their height need not be measured row by row.
    pVertical->setSectionResizeMode(QHeaderView::Fixed);
}

CLogTabBase::~CLogTabBase() = default;

QTableView* CLogTabBase::tableView() const
{
    return ui->m_pTableView;
}

QLabel* CLogTabBase::hintLabel() const
{
    return ui->m_pLabelHint;
}

QHBoxLayout* CLogTabBase::topRow() const
{
    return ui->m_pTopRow;
}

void CLogTabBase::scrollToBottom()
{
    ui->m_pTableView->scrollToBottom();
}

void CLogTabBase::adjustColumnWidths()
{
    if (!isVisible())
        return;
    QTableView* pView = ui->m_pTableView;
    QHeaderView* pHeader = pView->horizontalHeader();
    // With a 300 px viewport and 30 px rows this gives 11 rows, so 27 rows are measured.
    const int nRowsInView = pView->viewport()->height() / qMax(1, pView->verticalHeader()->defaultSectionSize()) + 1;
    pHeader->setResizeContentsPrecision(nRowsInView + WidthSampleMargin);
    pView->resizeColumnsToContents();

    QVector<int> visibleColumns;
    // Walking in visual order makes the last entry the rightmost visible column, even after
    // columns were moved.
    for (int nVisual = 0; nVisual < pHeader->count(); ++nVisual) {
        const int nLogical = pHeader->logicalIndex(nVisual);
        if (!pHeader->isSectionHidden(nLogical))
            visibleColumns << nLogical;
    }
    if (visibleColumns.isEmpty())
        return;
    const int nLast = visibleColumns.last();
    // Where the visible columns end, compared with the view's width to find the room left over.
    const int nRightEdge = pHeader->sectionPosition(nLast) + pHeader->sectionSize(nLast);
    const QVector<int> extra = CColumnWidthRule::extraWidths(visibleColumns.size(), nRightEdge, pView->width());
    for (int i = 0; i < visibleColumns.size(); ++i) {
        // Only positive amounts widen a column; no column is made narrower than its contents.
        if (extra.at(i) > 0)
            pHeader->resizeSection(visibleColumns.at(i), pHeader->sectionSize(visibleColumns.at(i)) + extra.at(i));
    }
}

void CLogTabBase::hideColumnIfAllDashes(int nColumn)
{
    const QAbstractItemModel* pModel = ui->m_pTableView->model();
    // Without a model the column stays shown.
    ui->m_pTableView->setColumnHidden(nColumn, pModel && CDashColumnRule::hides(*pModel, nColumn));
}

bool CLogTabBase::isAtEnd() const
{
    const QAbstractItemModel* pModel = ui->m_pTableView->model();
    const QScrollBar* pBar = ui->m_pTableView->verticalScrollBar();
    // True with a scroll range of 0 as well, since then every row, the last one included, is in
    // view; an empty model is never at the end.
    return pModel && pModel->rowCount() > 0 && (pBar->maximum() == 0 || pBar->value() == pBar->maximum());
}

int CLogTabBase::scrollPosition() const
{
    return ui->m_pTableView->verticalScrollBar()->value();
}

void CLogTabBase::restoreScrollPosition(int nPosition)
{
    // The scroll range follows the new rows only once the view has laid them out.
    ui->m_pTableView->doItemsLayout();
    ui->m_pTableView->verticalScrollBar()->setValue(nPosition);
}

void CLogTabBase::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first so that the new size is in place before the widths are measured.
    QWidget::resizeEvent(event);
    adjustColumnWidths();
}

void CLogTabBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    adjustColumnWidths();
}
