#ifndef FELLEDWIDGET_H
#define FELLEDWIDGET_H

#include <QColor>
#include <QLabel>

// One round lamp drawn with a radial gradient; dark when switched off.
class CFelLedWidget : public QLabel
{
    Q_OBJECT

public:
    CFelLedWidget(QWidget* parent, const QColor& color, bool bSwitchedOn);

    void setColor(const QColor& color);
    bool isSwitchedOn() const { return m_bSwitchedOn; }
    QColor color() const { return m_color; }

public slots:
    void setSwitchedOn(bool bSwitchedOn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bSwitchedOn;
    QColor m_color;
};

#endif // FELLEDWIDGET_H
