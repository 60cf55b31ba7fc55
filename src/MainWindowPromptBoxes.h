#ifndef MAINWINDOWPROMPTBOXES_H
#define MAINWINDOWPROMPTBOXES_H

#include "MainWindowPrompt.h"

// The real boxes and dialogs, run modally in the UI thread.
class CMainWindowPromptBoxes : public CMainWindowPrompt
{
public:
    void message(QWidget* pParent, EIcon eIcon, const QString& strTitle, const QString& strText) override;
    bool askYesNo(QWidget* pParent, const QString& strTitle, const QString& strText, bool bDefaultYes) override;
    QString chooseImportFile(QWidget* pParent, const SOpenDialog& dialog) override;
    int askWhatToDelete(QWidget* pParent, int nSerialNr) override;
    void showAbout(QWidget* pParent) override;

    // Shared and stateless: the default of a window given no prompt.
    static CMainWindowPromptBoxes* instance();
};

#endif // MAINWINDOWPROMPTBOXES_H
