/*
 * Turns one diagram query into plot curves of a single dictionary field. Each row's time stamp
 * becomes milliseconds and its value goes to a CCurveSegmenter. Every piece the segmenter closes
 * is handed to the plot under the field's abbreviation and unit, in its colour group's colour.
 */
#include "GraphicsCurveLoader.h"

#include "CurveSegmenter.h"
#include "DataDict.h"
#include "GraphicsPlot.h"
#include "LocalIsoTime.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

bool CGraphicsCurveLoader::addCurves(QSqlQuery& query, int nDataDictField, int nSpanCode, CGraphicsPlot& plot)
{
    // A table without the field's column gives the time stamps only.
    if (!query.isActive() || query.record().count() < 2)
        return false;

    const CDataDict* pDict = CDataDict::instance();
    const QString strTitle = pDict->text(nDataDictField, CDataDict::TextAbbreviation);
    const QString strUnit = pDict->text(nDataDictField, CDataDict::TextUnit);
    const QColor color = colorForGroup(pDict->colorGroup(nDataDictField));

    // Set when the plot refuses a piece; the loop then stops reading rows, though finish still
    // flushes the open piece.
    bool bDropped = false;
    CCurveSegmenter segmenter(CCurveSegmenter::gapSeconds(nSpanCode), nDataDictField,
                              [&](QVector<QPointF>&& points) {
                                  if (!plot.addCurve(points, strTitle, strUnit, color, nSpanCode))
                                      bDropped = true;
                              });
    CLocalIsoTime time;
    while (!bDropped && query.next()) {
        qint64 nMsecs = 0;
        // Rows whose time stamp does not parse never reach the segmenter.
        if (!time.toMsecs(query.value(0).toString(), &nMsecs))
            continue;
        const QVariant value = query.value(1);
        bool bValid = false;
        // A NULL and a non-numeric value both arrive as invalid with 0.0.
        const double dValue = value.isNull() ? 0.0 : value.toDouble(&bValid);
        segmenter.addRow(double(nMsecs), bValid, dValue);
    }
    segmenter.finish();
    // The result comes from the segmenter, not from whether the plot accepted every piece.
    return segmenter.hasPoints();
}
