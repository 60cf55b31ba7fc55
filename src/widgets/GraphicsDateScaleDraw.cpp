/*
 * Gives the time axis one local-time label format per Qwt interval type, and enlarges the space
 * reserved for labels by the font's descent.
 */
#include "GraphicsDateScaleDraw.h"

#include <QFontMetricsF>

CGraphicsDateScaleDraw::CGraphicsDateScaleDraw()
    : QwtDateScaleDraw(Qt::LocalTime)
{
    setDateFormat(QwtDate::Year, QStringLiteral("yyyy"));
    setDateFormat(QwtDate::Month, QStringLiteral("MMM yyyy"));
    setDateFormat(QwtDate::Week, QStringLiteral("Www yyyy"));
    setDateFormat(QwtDate::Day, QStringLiteral("dd.MM.yy"));
    // Every interval from hours down to milliseconds uses the same label, which shows both time
    // and date.
    for (QwtDate::IntervalType type : { QwtDate::Hour, QwtDate::Minute, QwtDate::Second, QwtDate::Millisecond })
        setDateFormat(type, QStringLiteral("hh:mm  dd.MM.yy"));
}

double CGraphicsDateScaleDraw::extent(const QFont& font) const
{
    return QwtDateScaleDraw::extent(font) + QFontMetricsF(font).descent();
}
