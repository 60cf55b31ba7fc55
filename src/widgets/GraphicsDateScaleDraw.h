#ifndef GRAPHICSDATESCALEDRAW_H
#define GRAPHICSDATESCALEDRAW_H

#include <qwt_date_scale_draw.h>

// The diagram's time axis in local time: "yyyy" for years, "MMM yyyy" for
// months, "Www yyyy" for weeks, "dd.MM.yy" for days and "hh:mm  dd.MM.yy"
// below. Qwt measures tick labels without the font's descent, and the axis
// widget ends there, which cut off the J of "Jan 2016": the extent adds it.
class CGraphicsDateScaleDraw : public QwtDateScaleDraw
{
public:
    CGraphicsDateScaleDraw();

    double extent(const QFont& font) const override;
};

#endif // GRAPHICSDATESCALEDRAW_H
