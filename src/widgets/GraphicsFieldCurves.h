#ifndef GRAPHICSFIELDCURVES_H
#define GRAPHICSFIELDCURVES_H

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>

class QwtPlot;
class QwtPlotCurve;

// The curves of one plotted field: one line per stretch of data without a
// gap, from any of the logs, all in the field's colour on the field's axis,
// each log in its own line style. The first line of each log appears in the
// legend. A child of the plot; deleting it takes its lines off the plot.
class CGraphicsFieldCurves : public QObject
{
    Q_OBJECT

public:
    // Span codes of segments: -1 minute values, 0 quarter hour, 1 day, 2 month.
    struct SSegment
    {
        double dFirstX;
        double dLastX;
        int nSpan;
        QwtPlotCurve* pCurve;
    };

    CGraphicsFieldCurves(const QString& strTitle, int nAxis, const QColor& color, QwtPlot* pPlot);
    ~CGraphicsFieldCurves() override;

    // Attaches a line through the points (in time order, not empty) to the plot.
    void addSegment(const QVector<QPointF>& points, int nSpan);
    // The segments of one span code, in the order they were added.
    QList<SSegment> segments(int nSpan) const;
    const QList<SSegment>& allSegments() const { return m_segments; }
    // The span codes of the logs drawn, and the legend's line of each:
    // the field's title, followed by the log's name when bWithLog.
    QList<int> spans() const;
    void setLegendTitles(bool bWithLog);
    // The lowest and highest value drawn; false when there is none.
    bool valueRange(double* pdMin, double* pdMax) const;

    QString title() const { return m_title; }
    int axis() const { return m_axis; }
    QColor color() const { return m_color; }

private:
    QList<SSegment> m_segments;
    QString m_title;
    int m_axis;
    QColor m_color;
    QwtPlot* m_pPlot;
};

#endif // GRAPHICSFIELDCURVES_H
