#ifndef EXPORTFILEDIALOGBOXES_H
#define EXPORTFILEDIALOGBOXES_H

#include "ExportFileDialogs.h"

// The real boxes, modal over the application's active window and titled with
// the application name.
class CExportFileDialogBoxes : public CExportFileDialogs
{
public:
    QStringList chooseSaveFiles(const SSaveDialog& dialog) override;
    bool askYesNo(const QString& strText) override;
    void warning(const QString& strText) override;

    // Shared and stateless.
    static CExportFileDialogBoxes* instance();
};

#endif // EXPORTFILEDIALOGBOXES_H
