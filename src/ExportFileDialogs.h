#ifndef EXPORTFILEDIALOGS_H
#define EXPORTFILEDIALOGS_H

#include <QString>
#include <QStringList>

// The boxes an export shows: the file dialog, the question before a file is
// overwritten and the warning when writing fails. The program uses
// CExportFileDialogBoxes; tests answer them.
class CExportFileDialogs
{
public:
    // What the save dialog opens with.
    struct SSaveDialog
    {
        QString strCaption;
        QStringList nameFilters;
        QString strFileName;      // preselected when not empty
        QString strDefaultSuffix; // appended to a name without one, when not empty
        QString strDirectory;     // where the dialog opens
    };

    virtual ~CExportFileDialogs() = default;

    // The files chosen; empty when the dialog was cancelled.
    virtual QStringList chooseSaveFiles(const SSaveDialog& dialog) = 0;
    // Yes (true) or No to the question strText.
    virtual bool askYesNo(const QString& strText) = 0;
    virtual void warning(const QString& strText) = 0;
};

#endif // EXPORTFILEDIALOGS_H
