#ifndef MAINWINDOWPROMPT_H
#define MAINWINDOWPROMPT_H

#include <QString>
#include <QStringList>

class QWidget;

// The modal boxes and dialogs of the main window's commands. The program
// shows real ones (CMainWindowPromptBoxes); an unattended run logs them and
// takes the default answers; tests answer them.
class CMainWindowPrompt
{
public:
    enum EIcon {
        MI_Information,
        MI_Warning
    };

    // What the import's file dialog opens with.
    struct SOpenDialog
    {
        QString strCaption;
        QStringList nameFilters;
        QString strDefaultSuffix;
        QString strDirectory;
    };

    virtual ~CMainWindowPrompt() = default;

    // A box with one OK button over pParent (null: a box of its own).
    virtual void message(QWidget* pParent, EIcon eIcon, const QString& strTitle, const QString& strText) = 0;
    // Yes (true) or No, with the text catalogue's "Yes" and "No".
    virtual bool askYesNo(QWidget* pParent, const QString& strTitle, const QString& strText, bool bDefaultYes) = 0;
    // The file to import; empty when the dialog was cancelled.
    virtual QString chooseImportFile(QWidget* pParent, const SOpenDialog& dialog) = 0;
    // The delete dialog's result (CDeleteDlg::EResult) for the selected unit.
    virtual int askWhatToDelete(QWidget* pParent, int nSerialNr) = 0;
    virtual void showAbout(QWidget* pParent) = 0;
};

#endif // MAINWINDOWPROMPT_H
