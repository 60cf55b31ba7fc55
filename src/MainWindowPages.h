#ifndef MAINWINDOWPAGES_H
#define MAINWINDOWPAGES_H

#include <QString>
#include <QVector>

// The main window's page table: which pages exist, in which tab order, for
// which device family, and which of them the toolbar commands serve. The 100
// family has the service page (only with the program option "s") and the
// WiFi page after the seven pages both families share; the 70 family has
// neither.
class CMainWindowPages
{
public:
    enum EPage {
        PG_None = -1,
        PG_Overview,
        PG_DetailedInfo,
        PG_Graphics,
        PG_MinuteLog,
        PG_QuarterHour,
        PG_Day,
        PG_Month,
        PG_Service,
        PG_WLAN
    };

    explicit CMainWindowPages(bool bServicePage);

    bool hasServicePage() const { return m_bServicePage; }
    // The pages in tab order.
    QVector<EPage> order(bool b70) const;
    // PG_None for an index without page.
    EPage pageAt(int nIndex, bool b70) const;
    // -1 when the family has no such page.
    int indexOf(EPage page, bool b70) const;

    // The pages whose data the unit can be asked for, in the order the
    // refusal names them: the secondary logs, and the service page's counters.
    QVector<EPage> retrievalPages() const;
    // The pages a CSV export serves, in the order the refusal names them.
    QVector<EPage> exportPages() const;

    // The secondary-log page of a span (0 quarter hour, 1 day, otherwise month)
    // and the span of such a page (-1 for any other page).
    static EPage secLogPage(int nSpan);
    static int secLogSpan(EPage page);

    // The name an export proposes: the page's title without "/", which no
    // file name may hold ("1/4 Hour Values" gives "1-4 Hour Values").
    static QString exportFileName(const QString& strTitle);

private:
    bool m_bServicePage;
};

#endif // MAINWINDOWPAGES_H
