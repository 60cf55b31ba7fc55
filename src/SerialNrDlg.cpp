/*
 * Asks which serial number imported rows get. Two buttons accept the dialog and one rejects it.
 * Notices go through a function that can be replaced, which by default shows an information box
 * over the active window.
 */
#include "SerialNrDlg.h"

#include "ui_SerialNrDlg.h"

#include <QApplication>
#include <QMessageBox>

namespace {
void showInformation(const QString& strText)
{
    QMessageBox::information(QApplication::activeWindow(), QCoreApplication::applicationName(), strText,
                             QMessageBox::Ok);
}
}

CSerialNrDlg::CSerialNrDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CSerialNrDlg)
    , m_infoBox(&showInformation)
{
    ui->setupUi(this);
    // Typing a number and pressing Enter assigns it.
    ui->m_pSpinSerialNr->setFocus();
    connect(ui->m_pBtnCancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(ui->m_pBtnNoSerialNr, &QAbstractButton::clicked, this, &CSerialNrDlg::onImportNoSerialNr);
    connect(ui->m_pBtnWithSerialNr, &QAbstractButton::clicked, this, &CSerialNrDlg::onImportWithSerialNr);
}

CSerialNrDlg::~CSerialNrDlg() = default;

int CSerialNrDlg::serialNr() const
{
    return ui->m_pSpinSerialNr->value();
}

void CSerialNrDlg::setInfoBox(FInfoBox infoBox)
{
    // Calling an empty std::function would throw std::bad_function_call in onImportWithSerialNr,
    // so an empty argument brings back the default box.
    m_infoBox = infoBox ? std::move(infoBox) : FInfoBox(&showInformation);
}

void CSerialNrDlg::onImportNoSerialNr()
{
    // 0 means "without serial number"; setting it before accept makes serialNr() return 0 whatever
    // was typed.
    ui->m_pSpinSerialNr->setValue(0);
    accept();
}

void CSerialNrDlg::onImportWithSerialNr()
{
    // Text typed but not yet confirmed counts, as it would after Enter.
    ui->m_pSpinSerialNr->interpretText();
    // A value of 0 or less keeps the dialog open and shows the notice; for example, typing 0 and
    // clicking this button does not import.
    if (serialNr() > 0) {
        accept();
        return;
    }
    m_infoBox(tr("Please enter a valid serial number."));
}
