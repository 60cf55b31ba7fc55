// The toolbar commands of the main window: retrieve the unit's stored logs,
// export the current page as CSV, import a CSV file, delete stored data and
// the about box. Every box goes through the window's prompt.

#include "MainWindow.h"

#include "AskExportFileName.h"
#include "DeleteDlg.h"
#include "FelDelimTextModel.h"
#include "ImportProgressDialog.h"
#include "MainWindowPrompt.h"
#include "SecLogTab.h"
#include "SerialNrDlgQuestion.h"
#include "ServiceTab.h"
#include "WaitCursor.h"
#include "db/DBExport.h"
#include "db/DBImportData.h"
#include "db/LogTables.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSettings>
#include <QSqlQueryModel>
#include <QStandardPaths>

using EPage = CMainWindowPages::EPage;

namespace {
// Settings key for the directory of the last imported file.
const char* const ImportDirKey = "FileImportDir";
// Default suffix for both the export and the import dialogs.
const char* const ExportSuffix = "csv";

QStringList csvNameFilters()
{
    return { CMainWindow::tr("Text files for Excel (*.csv)"), CMainWindow::tr("Any files (*.*)") };
}
}

// Chooses the sentence by the number of titles. Any count other than 3 or 4 takes the five-title
// text, and value() fills the places of missing titles with empty strings.
QString CMainWindow::onlyAvailableText(const QStringList& titles)
{
    switch (titles.size()) {
    case 3:
        return tr("This function is only available for the tab pages %1, %2 and %3. ")
            .arg(titles.at(0), titles.at(1), titles.at(2));
    case 4:
        return tr("This function is only available for the tab pages %1, %2, %3 and %4. ")
            .arg(titles.at(0), titles.at(1), titles.at(2), titles.at(3));
    default:
        return tr("This function is only available for the tab pages %1, %2, %3, %4 and %5. ")
            .arg(titles.value(0), titles.value(1), titles.value(2), titles.value(3), titles.value(4));
    }
}

void CMainWindow::message(CMainWindowPrompt* pPrompt, bool bWarning, const QString& strText, bool bOfWindow)
{
    // With bOfWindow false the box gets no parent window; the caption is always the application
    // name.
    pPrompt->message(bOfWindow ? this : nullptr,
                     bWarning ? CMainWindowPrompt::MI_Warning : CMainWindowPrompt::MI_Information,
                     QCoreApplication::applicationName(), strText);
}

// Log pages map to a span of 0 to 2. The service page counts only when its tab exists, and any
// other page gets the list of pages that can retrieve.
void CMainWindow::onRetrieveSecLog()
{
    const EPage page = currentPage();
    const int nSpan = CMainWindowPages::secLogSpan(page);
    const bool bService = page == CMainWindowPages::PG_Service && m_pServiceTab;
    if (nSpan < 0 && !bService) {
        message(m_Setup.pPrompt, false, onlyAvailableText(titlesOf(m_Pages.retrievalPages())));
        return;
    }
    const QString strTitle = titleOf(page);
    if (!m_Setup.pPrompt->askYesNo(this, QCoreApplication::applicationName(),
                                   tr("Retrieve data of '%1' from the Zyvent device?").arg(strTitle), true))
        return;
    // For the service page, updateCounters is emitted instead of retrieving a log.
    if (bService) {
        emit m_pServiceTab->updateCounters();
        return;
    }
    secLogTab(nSpan)->reload();
    // Queued into the worker thread: the retrieval reports through onSecLogRetrievalProcess.
    QMetaObject::invokeMethod(&m_mainObject, "retrieveSecLog", Qt::AutoConnection,
                              Q_ARG(CLogging::EMaxTimeSpan, CLogging::EMaxTimeSpan(nSpan)));
}

// The tab is found from the log type through its page and span. A negative percentage ends the
// retrieval: the bar keeps its last value, the tab reloads, -2 and -3 are explained, and other
// negative values end without a message.
void CMainWindow::onSecLogRetrievalProcess(int nPercentage, CLogging::EMaxTimeSpan secLogType)
{
    CSecLogTab* pTab = secLogTab(CMainWindowPages::secLogSpan(CMainWindowPages::secLogPage(secLogType)));
    m_Status.setRetrievalProgress(nPercentage);
    if (nPercentage >= 0)
        ui->progressSecLog->setValue(nPercentage);
    // QProgressBar replaces %p with the percentage, giving for example "<title> 40%".
    ui->progressSecLog->setFormat(tr("%1 %p%").arg(pTab->title()));
    ui->progressSecLog->setVisible(m_Status.isRetrievalRunning());
    updateEnableStateToolbarControls();
    if (nPercentage >= 0)
        return;
    pTab->reload();
    if (nPercentage == -2)
        message(m_Setup.pPrompt, false,
                tr("There are currently no '%1' records stored on the Zyvent device.").arg(pTab->title()));
    else if (nPercentage == -3)
        message(m_Setup.pPrompt, false,
                tr("Communication error while retrieving '%1' records from the Zyvent device.").arg(pTab->title()));
}

void CMainWindow::onExport()
{
    const EPage page = currentPage();
    const bool bService = page == CMainWindowPages::PG_Service && m_pServiceTab;
    // The service page qualifies only when its tab exists, matching the check in onRetrieveSecLog.
    if (!m_Pages.exportPages().contains(page) || (page == CMainWindowPages::PG_Service && !bService)) {
        message(m_Setup.pPrompt, false, onlyAvailableText(titlesOf(m_Pages.exportPages())));
        return;
    }
    const QString strTitle = titleOf(page);
    const QString strFileName = askExportFileName(tr("File name for exporting '%1'").arg(strTitle), csvNameFilters(),
                                                  CMainWindowPages::exportFileName(strTitle), QLatin1String(ExportSuffix),
                                                  m_Setup.pExportDialogs);
    // An empty name means the dialog was cancelled.
    if (strFileName.isEmpty())
        return;

    CWaitCursor waitCursor;
    CFelDelimTextModel textModel;
    if (bService) {
        QStringList names;
        QList<quint32> values;
        m_pServiceTab->getContent(names, values);
        // Only rows that have both a name and a value are written.
        const int nRows = qMin(names.size(), values.size());
        textModel.insertColumns(0, 2);
        textModel.setHeaderData(0, Qt::Horizontal, QStringLiteral("Parameter"));
        textModel.setHeaderData(1, Qt::Horizontal, QStringLiteral("Value"));
        for (int i = 0; i < nRows; ++i)
            textModel.appendRow({ names.at(i), QString::number(values.at(i)) });
    } else {
        QSqlQueryModel queryModel;
        // The page builds its query for the chosen unit; a false result ends the export without a
        // message.
        if (!currentTab()->setupExportModel(queryModel, currentSerialNr()))
            return;
        QString strError;
        if (!CDBExport::fillTextModel(queryModel, textModel, &strError)) {
            message(m_Setup.pPrompt, true, strError, false);
            return;
        }
    }

    // Written whole or not at all: a full disk must not leave a cut-off file
    // that looks like an export.
    QString strError;
    bool bOpened = false;
    // bOpened tells apart a file that could not be opened from one that could not be written, and
    // picks the message.
    if (!CDBExport::writeFile(textModel, strFileName, strError, &bOpened)) {
        qDebug() << "CMainWindow::onExport: writing" << strFileName << "failed:" << strError;
        message(m_Setup.pPrompt, true,
                (bOpened ? tr("Unable to write file '%1'.\n%2") : tr("Unable to open file '%1'.\n%2"))
                    .arg(strFileName, strError),
                false);
        return;
    }
    rememberExportDirectory(strFileName);
}

void CMainWindow::onImport()
{
    CMainWindowPrompt::SOpenDialog dialog;
    dialog.strCaption = tr("File name to import");
    dialog.nameFilters = csvNameFilters();
    dialog.strDefaultSuffix = QLatin1String(ExportSuffix);
    QSettings settings;
    const QVariant stored = settings.value(QLatin1String(ImportDirKey));
    // Uses the stored directory when it can be read as text, otherwise the first documents
    // location, which is empty when the system lists none.
    dialog.strDirectory = stored.isValid() && stored.canConvert<QString>()
        ? stored.toString()
        : QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    const QString strFileName = m_Setup.pPrompt->chooseImportFile(this, dialog);
    if (strFileName.isEmpty())
        return;
    const QFileInfo info(strFileName);
    if (!info.absolutePath().isEmpty())
        settings.setValue(QLatin1String(ImportDirKey), info.absolutePath());
    importFile(strFileName);
    // The serial numbers are reread so that units from the imported file appear in the chooser.
    reloadViews(true);
}

void CMainWindow::importFile(const QString& strFileName)
{
    QProgressDialog progress(this);
    progress.setWindowModality(Qt::WindowModal);
    // A minimum duration of 0 lets the dialog appear as soon as progress is reported, not after
    // the default delay.
    progress.setMinimumDuration(0);
    progress.setLabelText(tr("Reading CSV file '%1'...").arg(QFileInfo(strFileName).fileName()));

    // The dialog goes before any message: its timer would otherwise open
    // it, window-modal, on top of the message box.
    CImportProgressDialog progressDisplay(&progress);
    QFile file(strFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        progressDisplay.finish();
        message(m_Setup.pPrompt, true, tr("Unable to open file '%1'.\n%2").arg(strFileName, file.errorString()),
                false);
        return;
    }
    CFelDelimTextModel model;
    if (!model.readDelimited(&file)) {
        progressDisplay.finish();
        message(m_Setup.pPrompt, true, tr("Unable to read file '%1'.\n%2").arg(strFileName, model.errorString()),
                false);
        return;
    }
    file.close();
    // The maximum is known only after reading, as the model's row count.
    progress.setMaximum(model.rowCount());

    CSerialNrDlgQuestion dialogQuestion;
    CDBImportData import(m_Setup.pDBMessenger,
                         m_Setup.pSerialNrQuestion ? m_Setup.pSerialNrQuestion : &dialogQuestion);
    // The summary of new and existing rows is shown only when importRows reports success.
    if (import.importRows(model, QModelIndex(), &progressDisplay))
        message(m_Setup.pPrompt, false, CDBImportData::summaryText(import.newRows(), import.existingRows()), true);
}

void CMainWindow::onDelete()
{
    int nSerialNr = currentSerialNr();
    QString strQuestion;
    switch (m_Setup.pPrompt->askWhatToDelete(this, nSerialNr)) {
    case CDeleteDlg::RESULT_DELETE_SELECTED:
        // An empty chooser offers the rows without serial number, never all rows.
        nSerialNr = qMax(nSerialNr, 0);
        strQuestion = nSerialNr == 0 ? tr("Delete all data which do not have a serial number?")
                                     : tr("Delete all data with serial number %1?").arg(nSerialNr);
        break;
    case CDeleteDlg::RESULT_DELETE_ALL:
        strQuestion = tr("Delete all data?");
        // -1 goes to every table as the "all data" case.
        nSerialNr = -1;
        break;
    default:
        return;
    }
    if (!m_Setup.pPrompt->askYesNo(this, QStringLiteral("Zyvent-Connect"), strQuestion, false))
        return;
    // All four tables, both families, lose the same rows before the pages and the chooser are
    // reloaded.
    m_tables.minute70()->deleteRecords(nSerialNr);
    m_tables.minute100()->deleteRecords(nSerialNr);
    m_tables.sec100()->deleteRecords(nSerialNr);
    m_tables.sec70()->deleteRecords(nSerialNr);
    reloadViews(true);
}

void CMainWindow::onAbout()
{
    // The about box also goes through the window's prompt.
    m_Setup.pPrompt->showAbout(this);
}
