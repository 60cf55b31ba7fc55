/*
 * Keeps two tables of dictionary fields and moves one field at a time between them. onAdd and
 * onRemove take the current row's field out of one table, and addRow inserts it into the other and
 * makes it current. updateAvailability then enables or disables every available row against the
 * picked list through CCurvePickerRules, and the buttons follow. Each row keeps its field number
 * on the description cell, which is all that selectedFields and the moves read back. Column widths
 * are recomputed on show, on resize, on viewport resize and after every move.
 */
#include "GraphicsCurvePicker.h"
#include "ui_GraphicsCurvePicker.h"

#include "CurvePickerRules.h"
#include "DataDict.h"

#include <QHeaderView>
#include <QTableWidgetItem>

namespace {
// The role under which column 0 holds the field number; every read of a row's field goes through
// it.
const int FieldRole = Qt::UserRole;

// The hidden sort column: its text is unit and description run together,
// but it sorts by unit first and description second, so that units whose
// names begin alike ("W", "Wh") do not mix.
class CSortKeyItem : public QTableWidgetItem
{
public:
    CSortKeyItem(const QString& strUnit, const QString& strDescription)
        : QTableWidgetItem(strUnit + strDescription)
        , m_strUnit(strUnit)
        , m_strDescription(strDescription)
    {
    }

    // Falls back to plain text order against any item that is not a sort key, so mixed comparisons
    // stay defined.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const CSortKeyItem* pOther = dynamic_cast<const CSortKeyItem*>(&other);
        if (!pOther)
            return QTableWidgetItem::operator<(other);
        return CCurvePickerRules::compare(m_strUnit, m_strDescription, pOther->m_strUnit, pOther->m_strDescription) < 0;
    }

private:
    QString m_strUnit;
    QString m_strDescription;
};
}

CGraphicsCurvePicker::CGraphicsCurvePicker(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::CGraphicsCurvePicker)
{
    m_pUi->setupUi(this);
    adjustColumns(m_pUi->m_pTableAvail);
    // Column 2 is the sort key; even hidden, it still orders the rows.
    m_pUi->m_pTableAvail->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    m_pUi->m_pTableAvail->setColumnHidden(2, true);

    connect(m_pUi->m_pPushAdd, &QPushButton::clicked, this, &CGraphicsCurvePicker::onAdd);
    connect(m_pUi->m_pPushRemove, &QPushButton::clicked, this, &CGraphicsCurvePicker::onRemove);
    connect(m_pUi->m_pTableAvail, &QTableWidget::itemSelectionChanged, this,
            &CGraphicsCurvePicker::onSelectionChangedAvail);
    connect(m_pUi->m_pTablePicked, &QTableWidget::itemSelectionChanged, this,
            &CGraphicsCurvePicker::onSelectionChangedPicked);
    // Sets both buttons from the present current rows before any selection signal has fired.
    onSelectionChangedAvail();
    onSelectionChangedPicked();
    m_pUi->m_pTableAvail->horizontalHeader()->setObjectName(QStringLiteral("horzHeader"));
    m_pUi->m_pTableAvail->viewport()->installEventFilter(this);
    m_pUi->m_pTablePicked->viewport()->installEventFilter(this);
}

CGraphicsCurvePicker::~CGraphicsCurvePicker()
{
    delete m_pUi;
}

void CGraphicsCurvePicker::fillAvailable(bool b70)
{
    // Sorted once when every row is in, instead of once per row.
    QTableWidget* pTable = m_pUi->m_pTableAvail;
    const bool bSorting = pTable->isSortingEnabled();
    pTable->setSortingEnabled(false);
    for (int nField : CCurvePickerRules::offeredFields(b70))
        addRow(pTable, nField);
    // Restores whatever sorting state the table had; if sorting was on, the rows sort now in one
    // pass.
    pTable->setSortingEnabled(bSorting);
    pTable->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    adjustColumns(pTable);
}

int CGraphicsCurvePicker::rowHeight() const
{
    // At least 1, so visibleRows never divides by zero.
    return qMax(1, m_pUi->m_pTableAvail->verticalHeader()->defaultSectionSize());
}

int CGraphicsCurvePicker::visibleRows() const
{
    const QTableWidget* pTable = m_pUi->m_pTableAvail;
    const int nListHeight = pTable->viewport()->height();
    // Integer division counts whole rows only: a 170-pixel viewport with 30-pixel rows gives 5.
    return nListHeight / rowHeight();
}

QList<int> CGraphicsCurvePicker::selectedFields() const
{
    QList<int> fields;
    const QTableWidget* pTable = m_pUi->m_pTablePicked;
    for (int nRow = 0; nRow < pTable->rowCount(); ++nRow) {
        // Rows without a description cell are skipped, so the list can hold fewer entries than the
        // table has rows.
        if (const QTableWidgetItem* pItem = pTable->item(nRow, 0))
            fields.append(pItem->data(FieldRole).toInt());
    }
    return fields;
}

void CGraphicsCurvePicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    adjustColumns(m_pUi->m_pTableAvail);
    adjustColumns(m_pUi->m_pTablePicked);
}

void CGraphicsCurvePicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    adjustColumns(m_pUi->m_pTableAvail);
    adjustColumns(m_pUi->m_pTablePicked);
}

bool CGraphicsCurvePicker::eventFilter(QObject* pWatched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (pWatched == m_pUi->m_pTableAvail->viewport())
            adjustColumns(m_pUi->m_pTableAvail);
        else if (pWatched == m_pUi->m_pTablePicked->viewport())
            adjustColumns(m_pUi->m_pTablePicked);
    }
    // The filter only watches; every event goes on unchanged.
    return QWidget::eventFilter(pWatched, event);
}

void CGraphicsCurvePicker::addRow(QTableWidget* table, int nDataDictField)
{
    const CDataDict* pDict = CDataDict::instance();
    const QString strDescription = pDict->text(nDataDictField, CDataDict::TextDescription);
    const QString strUnit = pDict->text(nDataDictField, CDataDict::TextUnit);

    QTableWidgetItem* pDescription = new QTableWidgetItem(strDescription);
    // The tooltip adds the abbreviation in parentheses, which is the title the curve gets on the
    // plot.
    pDescription->setToolTip(QStringLiteral("%1 (%2)").arg(strDescription, pDict->text(nDataDictField, CDataDict::TextAbbreviation)));
    pDescription->setData(FieldRole, nDataDictField);

    // Sorting is off while the row is filled; switched on again, it moves the
    // complete row to its place.
    const bool bSorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    const int nRow = table->rowCount();
    table->insertRow(nRow);
    table->setItem(nRow, 0, pDescription);
    table->setItem(nRow, 1, new QTableWidgetItem(strUnit));
    // The picked list has no sort-key column, so its rows stay in the order they were added.
    if (table->columnCount() > 2)
        table->setItem(nRow, 2, new CSortKeyItem(strUnit, strDescription));
    table->setSortingEnabled(bSorting);
    // The new row becomes current wherever sorting put it, so the opposite button can move it
    // straight back.
    table->setCurrentItem(pDescription);
}

int CGraphicsCurvePicker::takeCurrentField(QTableWidget* table)
{
    const int nRow = table->currentRow();
    // No current row, or no description cell, yields -1, which both callers treat as nothing to
    // move.
    if (nRow < 0)
        return -1;
    const QTableWidgetItem* pItem = table->item(nRow, 0);
    if (!pItem)
        return -1;
    const int nField = pItem->data(FieldRole).toInt();
    table->removeRow(nRow);
    return nField;
}

void CGraphicsCurvePicker::onAdd()
{
    // A disabled current row must not move, even though takeCurrentField would take it.
    if (!hasUsableCurrentRow(m_pUi->m_pTableAvail))
        return;
    const int nField = takeCurrentField(m_pUi->m_pTableAvail);
    if (nField < 0)
        return;
    addRow(m_pUi->m_pTablePicked, nField);
    // The picked units have changed, so each available row is checked again.
    updateAvailability();
    adjustColumns(m_pUi->m_pTableAvail);
    adjustColumns(m_pUi->m_pTablePicked);
    onSelectionChangedAvail();
    onSelectionChangedPicked();
    // Signalled last, after both tables and both buttons show the new state.
    emit curveAdded(nField);
}

void CGraphicsCurvePicker::onRemove()
{
    const int nField = takeCurrentField(m_pUi->m_pTablePicked);
    if (nField < 0)
        return;
    addRow(m_pUi->m_pTableAvail, nField);
    updateAvailability();
    adjustColumns(m_pUi->m_pTableAvail);
    adjustColumns(m_pUi->m_pTablePicked);
    onSelectionChangedAvail();
    onSelectionChangedPicked();
    emit curveRemoved(nField);
}

void CGraphicsCurvePicker::updateAvailability()
{
    const QList<int> selected = selectedFields();
    QTableWidget* pTable = m_pUi->m_pTableAvail;
    for (int nRow = 0; nRow < pTable->rowCount(); ++nRow) {
        QTableWidgetItem* pItem = pTable->item(nRow, 0);
        if (!pItem)
            continue;
        const bool bEnabled = CCurvePickerRules::isSelectable(pItem->data(FieldRole).toInt(), selected);
        // Only the enabled flag changes; the row keeps its place and stays visible.
        pItem->setFlags(bEnabled ? pItem->flags() | Qt::ItemIsEnabled : pItem->flags() & ~Qt::ItemIsEnabled);
    }
    // A current row that has just been disabled is dropped, so Add cannot act on it.
    if (pTable->currentRow() >= 0 && !hasUsableCurrentRow(pTable))
        pTable->setCurrentItem(nullptr);
}

bool CGraphicsCurvePicker::hasUsableCurrentRow(const QTableWidget* table)
{
    const int nRow = table->currentRow();
    // Also rejects a current row index that lies outside the table.
    if (nRow < 0 || nRow >= table->rowCount())
        return false;
    const QTableWidgetItem* pItem = table->item(nRow, 0);
    return pItem && (pItem->flags() & Qt::ItemIsEnabled);
}

void CGraphicsCurvePicker::onSelectionChangedAvail()
{
    m_pUi->m_pPushAdd->setEnabled(hasUsableCurrentRow(m_pUi->m_pTableAvail));
}

void CGraphicsCurvePicker::onSelectionChangedPicked()
{
    m_pUi->m_pPushRemove->setEnabled(hasUsableCurrentRow(m_pUi->m_pTablePicked));
}

// Description and unit side by side; when both do not fit, the description
// gives way so that the unit stays readable. The unit's column takes the
// rest (the available list's last column is the hidden sort key, so the
// header's stretching would not reach it). The visible width counts, so a
// scroll bar never covers the unit.
void CGraphicsCurvePicker::adjustColumns(QTableView* table)
{
    const int nWidth = table->viewport()->width();
    // What resizeColumnToContents would set (the headers are hidden).
    const QAbstractItemView* pView = table;
    const int nDescription = pView->sizeHintForColumn(0);
    const int nUnit = pView->sizeHintForColumn(1);
    // For example, in a 300-pixel viewport a description of 180 and a unit of 40 fit (223 is at
    // most 300), giving columns of 180 and 117. In 200 pixels they do not fit, giving columns of
    // 157 and 40.
    if (nDescription + nUnit + 3 <= nWidth) {
        table->setColumnWidth(0, nDescription);
        table->setColumnWidth(1, nWidth - nDescription - 3);
        return;
    }
    // qMax keeps the description's width from going negative when even the unit alone does not
    // fit.
    table->setColumnWidth(0, qMax(0, nWidth - nUnit - 3));
    table->setColumnWidth(1, nUnit);
}
