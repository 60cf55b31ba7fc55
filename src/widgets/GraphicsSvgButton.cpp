/*
 * Turns an SVG item into a scene button. Hover events are switched on so that entering and leaving
 * the item swap the pointing-hand and arrow cursors. Each press emits clicked() before the base
 * class handles the event.
 */
#include "GraphicsSvgButton.h"

#include <QCursor>

GraphicsSvgButton::GraphicsSvgButton(const QString& fileName, QGraphicsItem* parent)
    : QGraphicsSvgItem(fileName, parent)
{
    setAcceptHoverEvents(true);
}

void GraphicsSvgButton::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QGraphicsSvgItem::hoverEnterEvent(event);
}

void GraphicsSvgButton::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsSvgItem::hoverLeaveEvent(event);
}

void GraphicsSvgButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    emit clicked();
    QGraphicsSvgItem::mousePressEvent(event);
}
