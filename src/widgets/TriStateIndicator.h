#ifndef TRISTATEINDICATOR_H
#define TRISTATEINDICATOR_H

#include <QLabel>

// A status text on a coloured background: red for a fault, grey when there is
// nothing to judge, green when all is well. The state shows only in the
// widget's own style sheet. A text longer or taller than the room the layout
// gives is drawn in a smaller font rather than cut off.
class CTriStateIndicator : public QLabel
{
    Q_OBJECT

public:
    // Any value above ST_GOOD also shows green.
    enum EState {
        ST_FAULT = 0,
        ST_NEUTRAL = 1,
        ST_GOOD = 2
    };
    Q_ENUM(EState)

    explicit CTriStateIndicator(QWidget* parent = nullptr);

    // The background colour of a state, as the style sheet writes it.
    static QString stateColor(EState state);

    // The room inside the frame and margins of the style sheet.
    QRect textRoom() const;
    // What the label asks of the layout: room for the text at full size.
    QSize sizeHint() const override;
    // Narrower and lower than the text at full size: the font shrinks.
    QSize minimumSizeHint() const override;

public slots:
    void setState(CTriStateIndicator::EState state, QString strLabel);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void fitFont();
    void applyStyle();

    EState m_eState = ST_NEUTRAL;
    int m_nFullFontPx = 0;   // the inherited font's size; 0 until first fitted
    int m_nFittedFontPx = 0; // a smaller size the text needs; 0: the full one
    bool m_bFitting = false;
};

#endif // TRISTATEINDICATOR_H
