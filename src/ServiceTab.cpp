/*
 * Builds the service page: a hint above a read-only two-column table. Readings from the supervisor
 * pass through CServiceCounterFilter, then through showCounters, which fills the table and caches
 * the same rows for the export. When a different unit reaches the connected state, the table is
 * cleared. Requests reach the supervisor only after connectSupervisor has run.
 */
#include "ServiceTab.h"

#include "ServiceCounterFilter.h"
#include "TextCatalogue.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

CServiceTab::CServiceTab(QWidget* parent)
    : QWidget(parent)
    , m_pTable(new QTableWidget(10, 2, this))
{
    auto* pLayout = new QVBoxLayout(this);
    auto* pTopRow = new QHBoxLayout;
    pTopRow->addStretch();
    pLayout->addLayout(pTopRow);

    auto* pHint = new QLabel(tr("The '%1' is stored on the Zyvent. Click the button 'Retrieve log data' in order "
                                "to load (or refresh) and display them.")
                                 .arg(catalogueString(TC_ServiceInfo)),
                             this);
    pHint->setWordWrap(true);
    pLayout->addWidget(pHint);
    pLayout->addWidget(m_pTable);

    m_pTable->setHorizontalHeaderLabels({ tr("Parameter"), catalogueString(TC_Value) });
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->resizeColumnsToContents();
}

QString CServiceTab::title()
{
    return catalogueString(TC_ServiceInfo);
}

void CServiceTab::connectSupervisor(CMainObject* pSupervisor)
{
    // Until this connection exists, the request that getContent emits reaches no one.
    connect(this, &CServiceTab::updateCounters, pSupervisor, &CMainObject::retrievePersCounter);
    connect(pSupervisor, &CMainObject::signalPersCountersUpdated, this, &CServiceTab::onUpdateCounters);
    connect(pSupervisor, &CMainObject::signalConnectionState, this, &CServiceTab::onConnectionStateChanged);
}

void CServiceTab::onUpdateCounters(QStringList lstNames, QList<quint32> lstValues)
{
    CServiceCounterFilter::filter(lstNames, lstValues);
    showCounters(lstNames, lstValues);
}

void CServiceTab::onConnectionStateChanged(CMainObject::EConnectionState eState, int iSerialNr, bool bDravik70)
{
    // States other than CS_Ok leave the table and the remembered unit alone, so the same unit
    // reconnecting keeps its reading.
    if (eState != CMainObject::CS_Ok)
        return;
    // m_nSerialNr starts at −1, so a first connected unit with any other serial number is treated
    // as a different one.
    if (iSerialNr == m_nSerialNr && bDravik70 == m_bDravik70)
        return;
    // Another unit: the counters shown belong to the previous one.
    showCounters(QStringList(), QList<quint32>());
    m_nSerialNr = iSerialNr;
    m_bDravik70 = bDravik70;
}

void CServiceTab::getContent(QStringList& rLstNames, QList<quint32>& rLstValues)
{
    emit updateCounters();
    rLstNames = m_lstNames;
    rLstValues = m_lstValues;
}

void CServiceTab::showCounters(const QStringList& lstNames, const QList<quint32>& lstValues)
{
    // A name without a value (or the reverse) is not a row: keep, and export,
    // only what the table shows.
    const int nRows = qMin(lstNames.size(), lstValues.size());
    // The cache is cut to matching lengths: 3 names and 2 values give nRows 2, and the third name
    // is neither shown nor exported.
    m_lstNames = lstNames.mid(0, nRows);
    m_lstValues = lstValues.mid(0, nRows);

    // clearContents deletes the old items; the items created below are owned by the table once
    // setItem takes them.
    m_pTable->clearContents();
    m_pTable->setRowCount(nRows);
    for (int i = 0; i < nRows; ++i) {
        auto* pName = new QTableWidgetItem(lstNames.at(i));
        // The unsigned counter is shown as a decimal number.
        auto* pValue = new QTableWidgetItem(QStringLiteral("%1").arg(lstValues.at(i)));
        pName->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        pValue->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        pValue->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pTable->setItem(i, 0, pName);
        m_pTable->setItem(i, 1, pValue);
    }
    m_pTable->resizeColumnsToContents();
    m_pTable->resizeRowsToContents();
}
