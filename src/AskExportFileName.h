#ifndef ASKEXPORTFILENAME_H
#define ASKEXPORTFILENAME_H

#include <QString>
#include <QStringList>

class CExportFileDialogs;

// Asks for the file an export writes: a save dialog that opens in the
// directory of the last export (settings key "FileExportDir"; the documents
// directory at first), and a question before an existing file is overwritten.
// Returns the chosen absolute file name, or an empty string when the user
// cancels or does not want to overwrite; only a chosen file's directory is
// remembered. pDialogs null: the real boxes.
QString askExportFileName(const QString& strCaption, const QStringList& nameFilters, const QString& strFileName,
                          const QString& strDefaultSuffix, CExportFileDialogs* pDialogs = nullptr);

#endif // ASKEXPORTFILENAME_H
