/*
 * Shows one span of secondary-log records. reload() asks the store for a query of the span and the
 * selected unit, fetches all of its rows and copies them column by column into the read-only model
 * the view shows. setupExportModel() fills a caller's model with the same kind of query. setDB()
 * may swap the store or set it to null; with no store, reload() empties the table and exports
 * return false.
 */
#include "SecLogTab.h"

#include "SelectedUnit.h"
#include "WaitCursor.h"
#include "db/SecLogDBBase.h"

#include <QLabel>
#include <QSqlQueryModel>
#include <QTableView>

CSecLogTab::CSecLogTab(CSecLogDBBase* db, int timeSpan, CSelectedUnit* pSelectedUnit, QWidget* parent)
    : CLogTabBase(parent)
    , m_db(db)
    , m_timeSpan(timeSpan)
    , m_pSelectedUnit(pSelectedUnit)
{
    hintLabel()->setText(tr("The '%1' are stored on the Zyvent. Click the button 'Retrieve log data' in order to "
                            "load (or refresh) and display them.")
                             .arg(title()));
    tableView()->setModel(&m_itemModel);
}

// The model is a member and goes before the view, a child, would notice.
CSecLogTab::~CSecLogTab()
{
    tableView()->setModel(nullptr);
}

void CSecLogTab::setDB(CSecLogDBBase* db)
{
    m_db = db;
}

QString CSecLogTab::title()
{
    switch (m_timeSpan) {
    case 0:
        return tr("1/4 Hour Values");
    case 1:
        return tr("Day Values");
    case 2:
        return tr("Month Values");
    default:
        // A span outside 0..2 gets an empty title, which also leaves a gap in the hint text.
        return QString();
    }
}

bool CSecLogTab::setupExportModel(QSqlQueryModel& model, int nSerialNr)
{
    if (!m_db)
        return false;
    m_db->setupTimeSpanModel(model, m_timeSpan, nSerialNr);
    return true;
}

void CSecLogTab::reload()
{
    CWaitCursor waitCursor;
    QSqlQueryModel query;
    // With no selected unit the query is set up for serial number -1.
    if (m_db)
        m_db->setupTimeSpanModel(query, m_timeSpan, m_pSelectedUnit ? m_pSelectedUnit->currentSerialNr() : -1);
    // QSqlQueryModel fetches rows in batches; without this loop rowCount() would count only the
    // first batch and the copy would be cut short.
    while (query.canFetchMore())
        query.fetchMore();

    // Column by column: one insertion each instead of one per cell or row,
    // which would make the view lay out its rows thousands of times.
    m_itemModel.clear();
    // Without a store the query stays empty, so the cleared model gets no columns at all.
    const int nRows = query.rowCount();
    for (int nColumn = 0; nColumn < query.columnCount(); ++nColumn) {
        QList<QStandardItem*> items;
        items.reserve(nRows);
        for (int nRow = 0; nRow < nRows; ++nRow) {
            auto* pItem = new QStandardItem;
            // Every value is stored as its string form, so the copy holds no reference into the
            // query, which is destroyed when reload() returns.
            pItem->setData(query.data(query.index(nRow, nColumn)).toString(), Qt::EditRole);
            items << pItem;
        }
        m_itemModel.appendColumn(items);
        // The header text and its tooltip are both carried over, column by column, since the
        // cleared model kept neither.
        m_itemModel.setHeaderData(nColumn, Qt::Horizontal, query.headerData(nColumn, Qt::Horizontal, Qt::DisplayRole),
                                  Qt::DisplayRole);
        m_itemModel.setHeaderData(nColumn, Qt::Horizontal, query.headerData(nColumn, Qt::Horizontal, Qt::ToolTipRole),
                                  Qt::ToolTipRole);
    }
    hideColumnIfAllDashes(DashColumn);
    adjustColumnWidths();
}
