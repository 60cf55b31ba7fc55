#ifndef ELIDINGLABEL_H
#define ELIDINGLABEL_H

#include <QLabel>

// A one-line caption that gives way when its row is short of room: it then
// ends in "…" and shows its whole text as a tool tip, instead of making the
// window wider than a small screen. With room it is a plain label.
class CElidingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CElidingLabel(QWidget* parent = nullptr);

    // A few letters and the ellipsis.
    QSize minimumSizeHint() const override;
    // Whether the text is drawn shortened at the present width.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    bool event(QEvent* pEvent) override;

private:
    QString shownText() const;
};

#endif // ELIDINGLABEL_H
