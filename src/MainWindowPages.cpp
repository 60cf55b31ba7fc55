/*
 * Maps the main window's pages to tab positions for each device family, and names the pages that
 * the retrieval and export commands serve. order builds the tab list that both pageAt and indexOf
 * read, so for the same family flag each one undoes the other.
 */
#include "MainWindowPages.h"

CMainWindowPages::CMainWindowPages(bool bServicePage)
    : m_bServicePage(bServicePage)
{
}

QVector<CMainWindowPages::EPage> CMainWindowPages::order(bool b70) const
{
    // The seven shared pages come first, so they have the same index in both families. For
    // example, PG_Month is 6 either way, while PG_WLAN is 7 without the service page and 8 with
    // it.
    QVector<EPage> pages { PG_Overview, PG_DetailedInfo, PG_Graphics, PG_MinuteLog, PG_QuarterHour, PG_Day, PG_Month };
    if (!b70) {
        if (m_bServicePage)
            pages << PG_Service;
        pages << PG_WLAN;
    }
    return pages;
}

CMainWindowPages::EPage CMainWindowPages::pageAt(int nIndex, bool b70) const
{
    // value() gives PG_None for a negative or too large index instead of reading past the list.
    return order(b70).value(nIndex, PG_None);
}

int CMainWindowPages::indexOf(EPage page, bool b70) const
{
    return order(b70).indexOf(page);
}

QVector<CMainWindowPages::EPage> CMainWindowPages::retrievalPages() const
{
    QVector<EPage> pages { PG_QuarterHour, PG_Day, PG_Month };
    if (m_bServicePage)
        pages << PG_Service;
    return pages;
}

QVector<CMainWindowPages::EPage> CMainWindowPages::exportPages() const
{
    // The minute log comes first, then the retrieval pages, so the list holds four or five pages.
    return QVector<EPage> { PG_MinuteLog } + retrievalPages();
}

CMainWindowPages::EPage CMainWindowPages::secLogPage(int nSpan)
{
    switch (nSpan) {
    case 0:
        return PG_QuarterHour;
    case 1:
        return PG_Day;
    // Every span other than 0 and 1, including a negative one, maps to the month page, so
    // secLogSpan gives 2 for it and not the span passed in.
    default:
        return PG_Month;
    }
}

int CMainWindowPages::secLogSpan(EPage page)
{
    switch (page) {
    case PG_QuarterHour:
        return 0;
    case PG_Day:
        return 1;
    case PG_Month:
        return 2;
    default:
        return -1;
    }
}

QString CMainWindowPages::exportFileName(const QString& strTitle)
{
    QString strName = strTitle;
    return strName.replace(QLatin1Char('/'), QLatin1Char('-'));
}
