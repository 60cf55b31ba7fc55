#ifndef INFODIALOG_H
#define INFODIALOG_H

#include <QDialog>

// A fixed-size box with one rich-text message whose links open in the browser.
class InfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit InfoDialog(const QString& message);

    QString message() const;

private:
    class QLabel* m_pLabel;
};

#endif // INFODIALOG_H
