/*
 * Shows the prompt interface's boxes and dialogs as real modal Qt widgets. Each is built on the
 * stack and run with exec, and its answer is returned once it closes. The shared instance holds no
 * state, so any window can use it.
 */
#include "MainWindowPromptBoxes.h"

#include "AboutDialog.h"
#include "DeleteDlg.h"
#include "TextCatalogue.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

void CMainWindowPromptBoxes::message(QWidget* pParent, EIcon eIcon, const QString& strTitle, const QString& strText)
{
    if (eIcon == MI_Warning)
        QMessageBox::warning(pParent, strTitle, strText, QMessageBox::Ok);
    else
        QMessageBox::information(pParent, strTitle, strText, QMessageBox::Ok);
}

bool CMainWindowPromptBoxes::askYesNo(QWidget* pParent, const QString& strTitle, const QString& strText,
                                      bool bDefaultYes)
{
    // The box is built by hand so that its button texts come from the catalogue and its default
    // button follows bDefaultYes. Any result other than Yes returns false.
    QMessageBox box(QMessageBox::Question, strTitle, strText, QMessageBox::Yes | QMessageBox::No, pParent);
    box.button(QMessageBox::Yes)->setText(catalogueString(TC_Yes));
    box.button(QMessageBox::No)->setText(catalogueString(TC_No));
    box.setDefaultButton(bDefaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString CMainWindowPromptBoxes::chooseImportFile(QWidget* pParent, const SOpenDialog& dialog)
{
    QFileDialog fileDialog(pParent, dialog.strCaption);
    fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile allows only one file that already exists, so the first selected file is the
    // whole answer.
    fileDialog.setFileMode(QFileDialog::ExistingFile);
    fileDialog.setNameFilters(dialog.nameFilters);
    fileDialog.setDefaultSuffix(dialog.strDefaultSuffix);
    fileDialog.setDirectory(dialog.strDirectory);
    // A cancelled dialog gives an empty string, which the caller takes as no import.
    if (fileDialog.exec() != QDialog::Accepted)
        return QString();
    return fileDialog.selectedFiles().value(0);
}

int CMainWindowPromptBoxes::askWhatToDelete(QWidget* pParent, int nSerialNr)
{
    CDeleteDlg dialog(pParent, nSerialNr);
    // The dialog's exec result is passed on unchanged for the caller to compare with CDeleteDlg's
    // results.
    return dialog.exec();
}

void CMainWindowPromptBoxes::showAbout(QWidget* pParent)
{
    CAboutDialog dialog(pParent);
    dialog.exec();
}

CMainWindowPromptBoxes* CMainWindowPromptBoxes::instance()
{
    // A function-local static is built on the first call and lives until the program ends.
    static CMainWindowPromptBoxes prompt;
    return &prompt;
}
