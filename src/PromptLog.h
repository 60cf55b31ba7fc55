#ifndef PROMPTLOG_H
#define PROMPTLOG_H

#include "ExportFileDialogs.h"
#include "MainWindowPrompt.h"
#include "PagePrompt.h"
#include "db/DBMessenger.h"
#include "db/SerialNrQuestion.h"

// Every box of Zyvent-Connect as a line on standard error (CBoxLog), for
// runs nobody watches: scripts, screenshots and the tests of the program.
// Nothing waits for a click. Questions take their default answer (retrieving
// yes, deleting and overwriting no); file dialogs, the delete dialog and the
// serial-number question are cancelled. Stateless; the database layer may
// use it from the worker thread.
class CPromptLog : public CMainWindowPrompt,
                   public CPagePrompt,
                   public CDBMessenger,
                   public CExportFileDialogs,
                   public CSerialNrQuestion
{
public:
    // The main window's commands.
    void message(QWidget* pParent, CMainWindowPrompt::EIcon eIcon, const QString& strTitle,
                 const QString& strText) override;
    bool askYesNo(QWidget* pParent, const QString& strTitle, const QString& strText, bool bDefaultYes) override;
    QString chooseImportFile(QWidget* pParent, const SOpenDialog& dialog) override;
    int askWhatToDelete(QWidget* pParent, int nSerialNr) override;
    void showAbout(QWidget* pParent) override;

    // The pages.
    void message(CPagePrompt::EIcon eIcon, const QString& strTitle, const QString& strText) override;
    bool confirm(const QString& strTitle, const QString& strText) override;
    void information(const QString& strRichText) override;

    // The database layer.
    void warning(const QString& strText) override;
    void critical(const QString& strText) override;

    // Exports and the import's serial number.
    QStringList chooseSaveFiles(const SSaveDialog& dialog) override;
    bool askYesNo(const QString& strText) override;
    int askSerialNr() override;
};

#endif // PROMPTLOG_H
