#include "AboutDialog.h"

#include "ui_AboutDialog.h"

#include "MakerAddresses.h"
#include "ZyventVersion.h"

#include <QUrl>

// With its trailing blank, as the version line has always shown it.
const char* const CAboutDialog::Version = ZYVENT_VERSION " ";

CAboutDialog::CAboutDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CAboutDialog)
{
    ui->setupUi(this);
    ui->labelVersion->setText(ui->labelVersion->text().arg(QLatin1String(Version)));
    // The form holds the captions; the addresses come from their one place.
    const QString strBig = QStringLiteral("<span style=\" font-size:14pt;\">%1</span>");
    const QString strWebSite = QLatin1String(CMakerAddresses::WebSite);
    const QString strEMail = QLatin1String(CMakerAddresses::EMail);
    ui->label->setText(
        ui->label->text().arg(CMakerAddresses::link(strWebSite, strBig.arg(QUrl(strWebSite).host()))));
    ui->label_2->setText(
        ui->label_2->text().arg(CMakerAddresses::link(QStringLiteral("mailto:") + strEMail, strBig.arg(strEMail))));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CAboutDialog::~CAboutDialog() = default;
