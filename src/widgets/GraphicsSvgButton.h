#ifndef GRAPHICSSVGBUTTON_H
#define GRAPHICSSVGBUTTON_H

#include <QGraphicsSvgItem>

// A drawn button in a graphics scene: an SVG picture that shows the pointing
// hand while hovered and reports a press as clicked().
class GraphicsSvgButton : public QGraphicsSvgItem
{
    Q_OBJECT

public:
    explicit GraphicsSvgButton(const QString& fileName, QGraphicsItem* parent = nullptr);

signals:
    void clicked();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
};

#endif // GRAPHICSSVGBUTTON_H
