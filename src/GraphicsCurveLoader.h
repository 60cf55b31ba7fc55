#ifndef GRAPHICSCURVELOADER_H
#define GRAPHICSCURVELOADER_H

class CGraphicsPlot;
class QSqlQuery;

// Draws the rows of one diagram query (column 0 the local ISO time stamp,
// column 1 the field's value) as curves of one field: pieces split at gaps
// and missing values, each handed to the plot under the field's abbreviation,
// unit and colour. The query is read once, forward only.
class CGraphicsCurveLoader
{
public:
    // nSpanCode: -1 minute values, 0 quarter hour, 1 day, 2 month; it also
    // gives the gap limit. True if any row gave a point.
    static bool addCurves(QSqlQuery& query, int nDataDictField, int nSpanCode, CGraphicsPlot& plot);
};

#endif // GRAPHICSCURVELOADER_H
