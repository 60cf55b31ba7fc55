#ifndef MYGRAPHICSVIEW_H
#define MYGRAPHICSVIEW_H

#include <QGraphicsView>

// Shows the whole overview scene at any page size: the scene is scaled to fit,
// keeping its proportions, and never scrolls.
class CMyGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CMyGraphicsView(QGraphicsScene* scene = nullptr, QWidget* parent = nullptr);

    // Scales the current scene to the view; resizing does it by itself, a
    // caller that exchanges the scene with setScene calls it afterwards.
    void fitScene();

signals:
    void sizeChanged(QSize size);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

#endif // MYGRAPHICSVIEW_H
