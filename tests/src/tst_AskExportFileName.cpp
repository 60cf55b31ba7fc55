/*
 * Tests askExportFileName against a scripted CExportFileDialogs whose answers each test sets
 * beforehand. It then checks what the stub recorded: the setup handed to the save dialog, the
 * overwrite question, and the directory stored under FileExportDir, which only appears after
 * rememberExportDirectory is called. Settings are redirected into a temporary directory, and the
 * stored key is removed before every test, so each test starts from the documents location. One
 * test drives the real CExportFileDialogBoxes dialog instead, closing it from a timer once it
 * becomes the active modal widget.
 */
#include "AskExportFileName.h"
#include "ExportFileDialogBoxes.h"
#include "ExportFileDialogs.h"

#include <QApplication>
#include <QFileDialog>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Answers the boxes as a test row says and remembers what they were shown.
class CAnsweringDialogs : public CExportFileDialogs
{
public:
    // Records every dialog setup it is asked to show and returns m_files unchanged; an empty list
    // acts as a cancel, which is what a test gets when it scripts no file.
    QStringList chooseSaveFiles(const SSaveDialog& dialog) override
    {
        m_dialogs.append(dialog);
        return m_files;
    }
    // Questions are kept in order so a test can check the overwrite question was asked exactly
    // once with the expected text; the answer is m_bYes, false unless a row sets it.
    bool askYesNo(const QString& strText) override
    {
        m_questions << strText;
        return m_bYes;
    }
    void warning(const QString& strText) override { m_warnings << strText; }

    QStringList m_files;
    bool m_bYes = false;
    QList<SSaveDialog> m_dialogs;
    QStringList m_questions;
    QStringList m_warnings;
};
}

// The export-file question: where the dialog opens, the overwrite question,
// and the directory remembered for the next time.
class tst_AskExportFileName : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void firstDialogOpensInDocumentsAndPassesItsSetup();
    void chosenFileIsReturnedItsDirectoryRememberedOnceWritten();
    void fileDialogLeavesTheOverwriteQuestionToTheExport();
    void cancelReturnsNothingAndStoresNothing();
    void existingFile_data();
    void existingFile();

private:
    // initTestCase points user-scope settings of both native and INI format here, so the tests
    // write their settings under this directory rather than the user's.
    QTemporaryDir m_settingsDir;
    // The export tests pick their files here: old.png is created for the overwrite rows, while
    // new.png is only named and never created.
    QTemporaryDir m_exportDir;
};

void tst_AskExportFileName::initTestCase()
{
    QVERIFY(m_settingsDir.isValid() && m_exportDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QCoreApplication::setApplicationName(QStringLiteral("Zyvent-Connect-test"));
}

void tst_AskExportFileName::init()
{
    // With no remembered directory, the first dialog falls back to the documents location, and a
    // value stored by an earlier test cannot leak in.
    QSettings().remove(QStringLiteral("FileExportDir"));
}

void tst_AskExportFileName::firstDialogOpensInDocumentsAndPassesItsSetup()
{
    CAnsweringDialogs dialogs;
    const QStringList filters { "PNG files (*.png)", "Any files (*.*)" };
    // No file is scripted, so the dialog acts as cancelled and the result is empty; only the
    // recorded setup is checked.
    QVERIFY(askExportFileName("File name for Diagram", filters, "diagram.png", "png", &dialogs).isEmpty());
    QCOMPARE(dialogs.m_dialogs.size(), 1);
    const CExportFileDialogs::SSaveDialog& dialog = dialogs.m_dialogs.first();
    QCOMPARE(dialog.strCaption, QStringLiteral("File name for Diagram"));
    QCOMPARE(dialog.nameFilters, filters);
    QCOMPARE(dialog.strFileName, QStringLiteral("diagram.png"));
    QCOMPARE(dialog.strDefaultSuffix, QStringLiteral("png"));
    // value(0) yields an empty string if the platform lists no documents location, so both sides
    // still agree then.
    QCOMPARE(dialog.strDirectory, QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0));
}

void tst_AskExportFileName::chosenFileIsReturnedItsDirectoryRememberedOnceWritten()
{
    CAnsweringDialogs dialogs;
    const QString strFile = m_exportDir.filePath("new.png");
    dialogs.m_files << strFile;
    // The file does not exist yet, so no overwrite question may be asked.
    QCOMPARE(askExportFileName("c", {}, QString(), "png", &dialogs), strFile);
    QVERIFY(dialogs.m_questions.isEmpty());
    // Not yet: the write into it may still fail.
    QVERIFY(!QSettings().contains("FileExportDir"));
    // The remembered directory is compared in absolute form, so the check holds even if the
    // temporary path is relative.
    rememberExportDirectory(strFile);
    QCOMPARE(QSettings().value("FileExportDir").toString(), QDir(m_exportDir.path()).absolutePath());
    // The next dialog opens there.
    dialogs.m_files.clear();
    askExportFileName("c", {}, QString(), "png", &dialogs);
    QCOMPARE(dialogs.m_dialogs.last().strDirectory, QDir(m_exportDir.path()).absolutePath());
}

void tst_AskExportFileName::cancelReturnsNothingAndStoresNothing()
{
    CAnsweringDialogs dialogs;
    QVERIFY(askExportFileName("c", {}, QString(), "png", &dialogs).isEmpty());
    QVERIFY(!QSettings().contains("FileExportDir"));
}

void tst_AskExportFileName::existingFile_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("overwrite: Yes") << true;
    QTest::newRow("overwrite: No") << false;
}

void tst_AskExportFileName::existingFile()
{
    QFETCH(bool, yes);
    // The file is created empty before the dialog returns it, so askExportFileName sees an
    // existing file and must ask.
    const QString strFile = m_exportDir.filePath("old.png");
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    CAnsweringDialogs dialogs;
    dialogs.m_files << strFile;
    dialogs.m_bYes = yes;
    // Yes returns the chosen path; No returns an empty string, just like a cancel.
    QCOMPARE(askExportFileName("c", {}, QString(), "png", &dialogs), yes ? strFile : QString());
    QCOMPARE(dialogs.m_questions,
             QStringList { QString("The file '%1' exists alrady. Do you want to overwrite it?").arg(strFile) });
    // Neither answer stores the directory; that waits for rememberExportDirectory after a
    // successful write.
    QVERIFY(!QSettings().contains("FileExportDir"));
}

// The file dialog would ask before overwriting too: the user must be asked
// once, by the export's own question.
void tst_AskExportFileName::fileDialogLeavesTheOverwriteQuestionToTheExport()
{
    bool bSeen = false;
    bool bConfirms = true;
    // chooseSaveFiles blocks in the dialog's own event loop, so the check runs from this timer
    // inside that loop; it reads the DontConfirmOverwrite option, then rejects so the call
    // returns.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!pDialog)
            return;
        bSeen = true;
        bConfirms = !pDialog->testOption(QFileDialog::DontConfirmOverwrite);
        pDialog->reject();
    });
    poll.start(20);
    CExportFileDialogs::SSaveDialog dialog;
    dialog.strCaption = QStringLiteral("File name for Diagram");
    dialog.strDirectory = m_exportDir.path();
    // This is the real dialog-boxes instance, not the stub; the reject makes it return an empty
    // list.
    QVERIFY(CExportFileDialogBoxes::instance()->chooseSaveFiles(dialog).isEmpty());
    QVERIFY(bSeen);
    QVERIFY(!bConfirms);
}

// QTEST_MAIN builds a QApplication here because the last test opens a real widget dialog.
QTEST_MAIN(tst_AskExportFileName)
#include "tst_AskExportFileName.moc"
