#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QDialog>
#include <memory>

namespace Ui {
class CAboutDialog;
}

// The program's name and version and how to reach its maker.
class CAboutDialog : public QDialog
{
    Q_OBJECT

public:
    static const char* const Version;

    explicit CAboutDialog(QWidget* parent = nullptr);
    ~CAboutDialog() override;

private:
    std::unique_ptr<Ui::CAboutDialog> ui;
};

#endif // ABOUTDIALOG_H
