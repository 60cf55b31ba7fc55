#ifndef SERVICETAB_H
#define SERVICETAB_H

#include "MainObject.h"
#include "TabBase.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QTableWidget;

// The service page (program option "s"): the unit's system-value counters as
// a two-column table of names and numbers. A reading arrives from the
// supervisor; the page keeps it until the next one or until another unit
// reaches the connected state.
class CServiceTab : public QWidget, public CTabBase
{
    Q_OBJECT

public:
    explicit CServiceTab(QWidget* parent = nullptr);

    QString title() override;

    // Makes the page's connections with the supervisor (queued when it lives
    // in the worker thread): counter requests, readings and connection states.
    void connectSupervisor(CMainObject* pSupervisor);

    QTableWidget* table() const { return m_pTable; }

signals:
    // Asks the supervisor for a new reading of the counters.
    void updateCounters();

public slots:
    void onUpdateCounters(QStringList lstNames, QList<quint32> lstValues);
    void onConnectionStateChanged(CMainObject::EConnectionState eState, int iSerialNr, bool bDravik70);
    // For the export: asks for a new reading and hands out the one shown now
    // (the new one arrives later through onUpdateCounters).
    void getContent(QStringList& rLstNames, QList<quint32>& rLstValues);

private:
    void showCounters(const QStringList& lstNames, const QList<quint32>& lstValues);

    QTableWidget* m_pTable;
    int m_nSerialNr = -1;
    bool m_bDravik70 = false;
    QStringList m_lstNames;
    QList<quint32> m_lstValues;
};

#endif // SERVICETAB_H
