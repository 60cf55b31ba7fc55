/*
 * Stands in for the main window's prompts, the export file dialogs and the serial number question
 * at once: each override records what it was asked and returns the preset answer held in a public
 * member. Tests set the answers before acting and inspect the lists afterwards; clear resets the
 * records and counters but keeps the answers. Both askYesNo overloads add to m_Questions, but only
 * the window one adds to m_QuestionDefaults, so those two lists can differ in length.
 */
#ifndef RECORDINGWINDOWPROMPT_H
#define RECORDINGWINDOWPROMPT_H

#include "ExportFileDialogs.h"
#include "MainWindowPrompt.h"
#include "db/SerialNrQuestion.h"

#include <QList>
#include <QStringList>

// Keeps the boxes of the main window's commands (and of their exports and
// imports) and answers them from its members, so that window tests click
// the toolbar without a display and without timers that click.
class CRecordingWindowPrompt : public CMainWindowPrompt, public CExportFileDialogs, public CSerialNrQuestion
{
public:
    // One entry per box shown, whichever interface showed it.
    struct SMessage
    {
        CMainWindowPrompt::EIcon eIcon;
        QString strTitle;
        QString strText;
        // True when the box had a parent widget; warnings always record false.
        bool bOfWindow;
    };

    void message(QWidget* pParent, CMainWindowPrompt::EIcon eIcon, const QString& strTitle,
                 const QString& strText) override
    {
        m_Messages.append({ eIcon, strTitle, strText, pParent != nullptr });
    }
    bool askYesNo(QWidget*, const QString& strTitle, const QString& strText, bool bDefaultYes) override
    {
        // Title and text joined by '|', so a test can compare one string.
        m_Questions << strTitle + QLatin1Char('|') + strText;
        m_QuestionDefaults << bDefaultYes;
        return m_bYes;
    }
    QString chooseImportFile(QWidget*, const SOpenDialog& dialog) override
    {
        m_OpenDialogs.append(dialog);
        // Empty when the test set no file.
        return m_strImportFile;
    }
    int askWhatToDelete(QWidget*, int nSerialNr) override
    {
        m_DeleteSerialNrs << nSerialNr;
        // Every serial number asked about is kept, in order.
        return m_nDeleteChoice;
    }
    void showAbout(QWidget*) override { ++m_nAbouts; }

    QStringList chooseSaveFiles(const SSaveDialog& dialog) override
    {
        m_SaveDialogs.append(dialog);
        // An empty m_strExportFile means no file is chosen.
        return m_strExportFile.isEmpty() ? QStringList() : QStringList { m_strExportFile };
    }
    bool askYesNo(const QString& strText) override
    {
        // This overload has no title, so only the text is recorded.
        m_Questions << strText;
        return m_bYes;
    }
    void warning(const QString& strText) override
    {
        // Export-side warnings share m_Messages with an empty title.
        m_Messages.append({ CMainWindowPrompt::MI_Warning, QString(), strText, false });
    }
    int askSerialNr() override
    {
        ++m_nSerialNrQuestions;
        // -1 unless the test sets a number.
        return m_nSerialNr;
    }

    // Only the texts, oldest first.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const SMessage& m : m_Messages)
            texts << m.strText;
        return texts;
    }
    // The answer members are left as they are.
    void clear()
    {
        m_Messages.clear();
        m_Questions.clear();
        m_QuestionDefaults.clear();
        m_OpenDialogs.clear();
        m_SaveDialogs.clear();
        m_DeleteSerialNrs.clear();
        m_nAbouts = 0;
        m_nSerialNrQuestions = 0;
    }

    // Answers.
    bool m_bYes = true;
    QString m_strImportFile;
    QString m_strExportFile;
    int m_nDeleteChoice = 0;
    int m_nSerialNr = -1;

    // What was shown.
    QList<SMessage> m_Messages;
    QStringList m_Questions;
    QList<bool> m_QuestionDefaults;
    QList<SOpenDialog> m_OpenDialogs;
    QList<SSaveDialog> m_SaveDialogs;
    QList<int> m_DeleteSerialNrs;
    int m_nAbouts = 0;
    int m_nSerialNrQuestions = 0;
};

#endif // RECORDINGWINDOWPROMPT_H
