/*
 * A graphics view that refits its scene to the viewport on every resize, keeping the aspect ratio,
 * and reports the new size by a signal.
 */
#include "MyGraphicsView.h"

#include <QDebug>
#include <QResizeEvent>

CMyGraphicsView::CMyGraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    // The scene always fits; scroll bars would only eat the space they need.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
}

void CMyGraphicsView::fitScene()
{
    if (!scene())
        return;
    // The whole scene rectangle is scaled into the viewport; where the proportions differ, one
    // axis is left with a margin.
    fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
    qDebug() << "CMyGraphicsView: horizontal scale" << transform().m11();
}

void CMyGraphicsView::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first, so the viewport already has its new size when
    // fitScene measures it; sizeChanged follows the refit.
    QGraphicsView::resizeEvent(event);
    fitScene();
    emit sizeChanged(event->size());
}
