#ifndef TRISTATEINDICATOR_H
#define TRISTATEINDICATOR_H

#include <QLabel>

// A status text on a coloured background: red for a fault, grey when there is
// nothing to judge, green when all is well. The state shows only in the
// widget's own style sheet.
class CTriStateIndicator : public QLabel
{
    Q_OBJECT

public:
    // Any value above ST_GOOD also shows green.
    enum EState { ST_FAULT = 0, ST_NEUTRAL = 1, ST_GOOD = 2 };
    Q_ENUM(EState)

    explicit CTriStateIndicator(QWidget* parent = nullptr);

    // The background colour of a state, as the style sheet writes it.
    static QString stateColor(EState state);

public slots:
    void setState(CTriStateIndicator::EState state, QString strLabel);
};

#endif // TRISTATEINDICATOR_H
