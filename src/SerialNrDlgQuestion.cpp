/*
 * Runs the dialog modally; cancelling returns −1.
 */
#include "SerialNrDlgQuestion.h"

#include "SerialNrDlg.h"

int CSerialNrDlgQuestion::askSerialNr()
{
    CSerialNrDlg dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return dialog.serialNr();
}
