/*
 * Shows the export boxes through Qt widgets: a save dialog, a Yes/No question and a warning, each
 * modal over the application's active window. One function-local static instance serves every
 * caller.
 */
#include "ExportFileDialogBoxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

QStringList CExportFileDialogBoxes::chooseSaveFiles(const SSaveDialog& dialog)
{
    QFileDialog fileDialog(QApplication::activeWindow(), dialog.strCaption);
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    fileDialog.setNameFilters(dialog.nameFilters);
    if (!dialog.strFileName.isEmpty())
        fileDialog.selectFile(dialog.strFileName);
    if (!dialog.strDefaultSuffix.isEmpty())
        fileDialog.setDefaultSuffix(dialog.strDefaultSuffix);
    fileDialog.setDirectory(dialog.strDirectory);
    // The export asks its own question before overwriting: once, not twice.
    fileDialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Any way of leaving the dialog other than Accept returns an empty list, which callers read as
    // cancelled.
    if (fileDialog.exec() != QDialog::Accepted)
        return QStringList();
    return fileDialog.selectedFiles();
}

bool CExportFileDialogBoxes::askYesNo(const QString& strText)
{
    // Only Yes gives true; any other answer gives false.
    return QMessageBox::question(QApplication::activeWindow(), QApplication::applicationName(), strText,
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void CExportFileDialogBoxes::warning(const QString& strText)
{
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), strText, QMessageBox::Ok);
}

CExportFileDialogBoxes* CExportFileDialogBoxes::instance()
{
    // Built on the first call; C++ guarantees that this initialisation runs once, even across
    // threads.
    static CExportFileDialogBoxes boxes;
    return &boxes;
}
