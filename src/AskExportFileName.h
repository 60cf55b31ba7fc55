#ifndef ASKEXPORTFILENAME_H
#define ASKEXPORTFILENAME_H

#include <QString>
#include <QStringList>

class CExportFileDialogs;

// Asks for the file an export writes: a save dialog that opens in the
// directory of the last export (settings key "FileExportDir"; the documents
// directory at first), and one question before an existing file is
// overwritten. Returns the chosen absolute file name, or an empty string when
// the user cancels or does not want to overwrite. pDialogs null: the real boxes.
QString askExportFileName(const QString& strCaption, const QStringList& nameFilters, const QString& strFileName,
                          const QString& strDefaultSuffix, CExportFileDialogs* pDialogs = nullptr);

// The next export's dialog opens in the directory of strFileName: called once
// that file has been written, so that a folder that failed is not offered again.
void rememberExportDirectory(const QString& strFileName);

#endif // ASKEXPORTFILENAME_H
