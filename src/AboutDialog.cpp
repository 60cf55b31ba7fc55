#include "AboutDialog.h"

#include "ui_AboutDialog.h"

// With its trailing blank, as the version line has always shown it.
const char* const CAboutDialog::Version = "2.25 ";

CAboutDialog::CAboutDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CAboutDialog)
{
    ui->setupUi(this);
    ui->labelVersion->setText(ui->labelVersion->text().arg(QLatin1String(Version)));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CAboutDialog::~CAboutDialog() = default;
