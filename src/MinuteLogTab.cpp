#include "MinuteLogTab.h"

#include "ComboDayFilter.h"
#include "DaySelection.h"
#include "SelectedUnit.h"
#include "PC/UnitPoll.h"
#include "WaitCursor.h"
#include "db/MinuteLogDBBase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSqlQueryModel>
#include <QTableView>

CMinuteLogTab::CMinuteLogTab(CMinuteLogDBBase* db, CSelectedUnit* pSelectedUnit, QWidget* parent, FClock clock)
    : CLogTabBase(parent)
    , m_db(db)
    , m_clock(clock ? std::move(clock) : FClock(&QDateTime::currentDateTime))
    , m_model(new QSqlQueryModel(this))
    , m_writer(m_clock())
    , m_dayFilter(new CComboDayFilter(this))
    , m_pSelectedUnit(pSelectedUnit)
{
    hintLabel()->setText(tr("The '%1' are retrieved by Zyvent-Connect as long as it runs. They are stored and "
                            "displayed automatically.")
                             .arg(title()));
    topRow()->addWidget(new QLabel(tr("Minute values of:"), this));
    topRow()->addWidget(m_dayFilter);
    m_dayConnection = connect(m_dayFilter, &CComboDayFilter::selectedDayChanged, this,
                              &CMinuteLogTab::onSelectedDayChanged);
    tableView()->setModel(m_model);
}

void CMinuteLogTab::setDB(CMinuteLogDBBase* db)
{
    m_db = db;
}

QString CMinuteLogTab::title()
{
    return tr("Minute Values");
}

bool CMinuteLogTab::setupExportModel(QSqlQueryModel& model, int nSerialNr)
{
    if (!m_db)
        return false;
    m_db->setupDayModel(model, QDate(), nSerialNr);
    return true;
}

// Rows go through the page's own table connection; a row of the other family
// than the page shows still goes to its family's table.
QString CMinuteLogTab::connectionName() const
{
    return m_db ? m_db->database().connectionName() : CDBBase::UIThread;
}

void CMinuteLogTab::setCurrentValues(const CFanValues& values, int nSerialNr, QString /*strHWVer*/,
                                     QString /*strBootlVer*/, int nOperatingHours, int nFilterHours,
                                     int nFanSupplyCharac, int nFanExtractCharac, quint32 nFanCmdsSucceeded,
                                     quint32 nFanCmdsFailed, int iRSSI)
{
    SUnitPoll poll;
    poll.family = FAM_100;
    poll.values100 = values;
    poll.nSerialNr = nSerialNr;
    poll.nOperatingHours = nOperatingHours;
    poll.nFilterHours = nFilterHours;
    poll.nFanSupplyCharac = nFanSupplyCharac;
    poll.nFanExtractCharac = nFanExtractCharac;
    poll.nFanCmdsSucceeded = nFanCmdsSucceeded;
    poll.nFanCmdsFailed = nFanCmdsFailed;
    poll.iRSSI = iRSSI;
    writeRow(poll);
}

void CMinuteLogTab::setCurrentValues70(const CFanValues70& values, int nSerialNr, QString /*strHWVer*/,
                                       QString /*strBootlVer*/, int nOperatingHours, int /*nFilterHours*/,
                                       int /*nFanSupplyCharac*/, int /*nFanExtractCharac*/,
                                       quint32 nFanCmdsSucceeded, quint32 nFanCmdsFailed)
{
    SUnitPoll poll;
    poll.family = FAM_70;
    poll.values70 = values;
    poll.nSerialNr = nSerialNr;
    poll.nOperatingHours = nOperatingHours;
    poll.nFanCmdsSucceeded = nFanCmdsSucceeded;
    poll.nFanCmdsFailed = nFanCmdsFailed;
    writeRow(poll);
}

// The page's own table connection writes it; a failure was shown by the
// messenger, and the page shows what is stored either way.
void CMinuteLogTab::writeRow(const SUnitPoll& poll)
{
    if (m_writer.write(poll, m_clock(), connectionName(), m_db ? m_db->messenger() : nullptr)
        != CMinuteLogWriter::MW_NotDue)
        afterRowWritten();
}

// An older day does not change with a new row, and rereading it would throw
// the user's place away.
void CMinuteLogTab::afterRowWritten()
{
    if (m_clock().date() == m_day)
        reload();
}

void CMinuteLogTab::reload()
{
    reloadDay(false);
}

void CMinuteLogTab::reloadDay(bool bToBottom)
{
    CWaitCursor waitCursor;
    disconnect(m_dayConnection);
    const int nSerialNr = m_pSelectedUnit ? m_pSelectedUnit->currentSerialNr() : -1;
    QList<QDate> days;
    if (m_db)
        m_db->daysWithData(days, nSerialNr);

    const QDate remembered = m_dayFilter->selectedDay();
    const QList<QDate> offered = CDaySelection::offeredDays(days, m_clock().date());
    m_dayFilter->clear();
    for (const QDate& day : offered)
        m_dayFilter->addDay(day);
    m_dayFilter->selectDay(CDaySelection::dayToShow(offered, remembered));
    m_dayConnection = connect(m_dayFilter, &CComboDayFilter::selectedDayChanged, this,
                              &CMinuteLogTab::onSelectedDayChanged);
    m_day = m_dayFilter->selectedDay();

    const bool bAtEnd = isAtEnd();
    const int nPosition = scrollPosition();
    if (m_db)
        m_db->setupDayModel(*m_model, m_day, nSerialNr);
    else
        m_model->clear();
    while (m_model->canFetchMore())
        m_model->fetchMore();
    hideColumnIfAllDashes(DashColumn);
    // New rows keep the last row in view; otherwise the rows the user
    // scrolled to stay in view instead of jumping to the first one.
    if (bAtEnd || bToBottom)
        scrollToBottom();
    else
        restoreScrollPosition(nPosition);
    // Last: the widths follow the rows now in view, and no room goes to a
    // hidden column.
    adjustColumnWidths();
}

void CMinuteLogTab::onSelectedDayChanged(QDate day)
{
    if (day == m_day)
        return;
    if (!day.isValid()) {
        m_model->clear();
        return;
    }
    m_day = day;
    reloadDay(true);
}
