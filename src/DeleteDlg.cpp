/*
 * Shows the delete choice and maps its three buttons to the dialog's result, which the caller
 * reads from exec before deleting.
 */
#include "DeleteDlg.h"

#include "ui_DeleteDlg.h"

CDeleteDlg::CDeleteDlg(QWidget* parent, int nSerialNr)
    : QDialog(parent)
    , ui(new Ui::CDeleteDlg)
    , m_nSerialNr(nSerialNr)
{
    ui->setupUi(this);
    // With no positive serial number the button keeps the form's text and description.
    if (m_nSerialNr > 0) {
        ui->m_pBtnDeleteSelected->setText(tr("Delete data for the selected serial number."));
        ui->m_pBtnDeleteSelected->setDescription(
            tr("All data, which originate from the Zyvent device with serial number %1 will be deleted.")
                .arg(m_nSerialNr));
    }
    // Cancel is the default button and has the focus, so Enter deletes nothing.
    ui->m_pBtnCancel->setFocus();
    // reject gives 0 and accept gives 1; the third button ends the dialog with 100 through done.
    connect(ui->m_pBtnCancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(ui->m_pBtnDeleteSelected, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(ui->m_pBtnDeleteAll, &QAbstractButton::clicked, this, &CDeleteDlg::onDeleteAll);
}

CDeleteDlg::~CDeleteDlg() = default;

void CDeleteDlg::onDeleteAll()
{
    done(RESULT_DELETE_ALL);
}
