/*
 * Asks where an export is written. The save dialog opens in the directory stored in the settings,
 * or else in the documents folder, and an existing file must be confirmed before it is
 * overwritten. The dialogs can be passed in, which replaces the real boxes.
 * rememberExportDirectory stores the directory afterwards, so only a directory that was actually
 * written to is offered next time.
 */
#include "AskExportFileName.h"

#include "ExportFileDialogBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace {
const char* const ExportDirKey = "FileExportDir";
}

QString askExportFileName(const QString& strCaption, const QStringList& nameFilters, const QString& strFileName,
                          const QString& strDefaultSuffix, CExportFileDialogs* pDialogs)
{
    // With no dialogs given, the shared instance of the real boxes is used.
    if (!pDialogs)
        pDialogs = CExportFileDialogBoxes::instance();

    CExportFileDialogs::SSaveDialog dialog;
    dialog.strCaption = strCaption;
    dialog.nameFilters = nameFilters;
    dialog.strFileName = strFileName;
    dialog.strDefaultSuffix = strDefaultSuffix;
    // A stored value that cannot be read as text falls back to the documents folder; value(0)
    // yields an empty path when there is none.
    const QVariant stored = QSettings().value(QLatin1String(ExportDirKey));
    if (stored.isValid() && stored.canConvert<QString>())
        dialog.strDirectory = stored.toString();
    else
        dialog.strDirectory = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);

    const QStringList files = pDialogs->chooseSaveFiles(dialog);
    // Only the first chosen file is used; an empty list or an empty name means the user cancelled.
    if (files.isEmpty() || files.first().isEmpty())
        return QString();
    const QString strChosen = files.first();
    const QFileInfo info(strChosen);
    // Answering no to the overwrite question returns an empty string, just as cancelling does.
    if (info.exists()
        && !pDialogs->askYesNo(QCoreApplication::translate("main", "The file '%1' exists alrady. Do you want to overwrite it?")
                                   .arg(strChosen)))
        return QString();
    return info.absoluteFilePath();
}

void rememberExportDirectory(const QString& strFileName)
{
    const QString strDirectory = QFileInfo(strFileName).absolutePath();
    // An empty directory is never stored.
    if (!strDirectory.isEmpty())
        QSettings().setValue(QLatin1String(ExportDirKey), strDirectory);
}
