/*
 * Drives CDBImportData with a QProgressDialog, either directly or through CImportProgressDialog.
 * init gives each case a new temporary directory holding the minute-log and second-log tables on
 * the UI-thread connection, and cleanup tears them down in reverse order. readRows fills the
 * shared delimited-text model with a header and generated minute rows. The cases check three
 * things: how many values the progress bar receives over 5000 rows; that a dialog cancelled in
 * advance leaves the table empty; and that, for a refused file, the dialog is hidden with its show
 * timer stopped by the time the warning arrives.
 */
#include "FelDelimTextModel.h"
#include "ImportProgressDialog.h"
#include "RecordingDBMessenger.h"
#include "db/DBImportData.h"
#include "db/MinuteLogDB.h"
#include "db/SecLogDB.h"

#include <QApplication>
#include <QBuffer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The import driven by the main window's progress dialog: the bar follows
// the rows in visible steps and its cancel button undoes the import.
class tst_ImportProgressDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void barFollowsTheRowsInVisibleSteps();
    void cancelledDialogStoresNothing();
    void refusedFileClosesTheDialogBeforeTheMessage_data();
    void refusedFileClosesTheDialogBeforeTheMessage();

private:
    void readRows(int nRows);

    // Recreated in init, so each case writes into an empty directory.
    std::unique_ptr<QTemporaryDir> m_pDir;
    CRecordingDBMessenger m_Messenger;
    std::unique_ptr<CMinuteLogDB> m_pMinutes;
    std::unique_ptr<CSecLogDB> m_pSecLogs;
    // Filled by readRows or by a case's own buffer, then read by the import.
    CFelDelimTextModel m_Model;
};

void tst_ImportProgressDialog::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    m_pMinutes.reset(new CMinuteLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    m_pSecLogs.reset(new CSecLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    QVERIFY(m_pMinutes->createTable());
    QVERIFY(m_pSecLogs->createTable());
}

void tst_ImportProgressDialog::cleanup()
{
    // The tables go first, then the connection, and the directory last, so the database file
    // outlives every user of it.
    m_pMinutes.reset();
    m_pSecLogs.reset();
    CDBBase::removeConnection(CDBBase::UIThread);
    m_pDir.reset();
}

void tst_ImportProgressDialog::readRows(int nRows)
{
    // The header names the time, serial and OPH columns; row i is stamped i minutes after
    // 05.03.2016 14:07 with OPH i, e.g. row 2 is "05.03.2016 14:09;5;2".
    QByteArray text = "TIM;SNR;OPH\n";
    const QDateTime start(QDate(2016, 3, 5), QTime(14, 7));
    for (int i = 0; i < nRows; ++i)
        text += start.addSecs(60 * i).toString(QStringLiteral("dd.MM.yyyy HH:mm")).toLatin1() + ";5;"
            + QByteArray::number(i) + "\n";
    // The buffer wraps the local array, so it must be read before the function returns.
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(m_Model.readDelimited(&buffer));
}

void tst_ImportProgressDialog::barFollowsTheRowsInVisibleSteps()
{
    readRows(5000);
    QProgressDialog dialog;
    // The maximum is the row count, 5000 here.
    dialog.setMaximum(m_Model.rowCount());
    QList<int> values;
    CImportProgressDialog progress(&dialog);
    CDBImportData import(&m_Messenger);
    // The dialog repaints on every value it is given; count them through the bar's signal.
    QProgressBar* pBar = dialog.findChild<QProgressBar*>();
    QVERIFY(pBar);
    // Each value the dialog sets reaches the bar and emits valueChanged, so the list counts the
    // updates.
    connect(pBar, &QProgressBar::valueChanged, this, [&values](int nValue) { values << nValue; });
    QVERIFY(import.importData(m_Model, QModelIndex(), &dialog));
    QVERIFY(m_Messenger.isEmpty());
    // The label shown once rows are being written.
    QCOMPARE(dialog.labelText(), QStringLiteral("Writing data into database..."));
    // For 5000 rows, between 1000 and 1002 updates: about one for every five rows, plus at most
    // two extra values.
    QVERIFY2(values.size() <= 1000 + 2, qPrintable(QString::number(values.size())));
    QVERIFY(values.size() >= 1000);
    // The last value is the index of the last row, 4999.
    QCOMPARE(values.last(), 4999);
}

void tst_ImportProgressDialog::cancelledDialogStoresNothing()
{
    readRows(50);
    QProgressDialog dialog;
    dialog.setMaximum(m_Model.rowCount());
    // Cancelled before the import starts: importData must return false without writing a row.
    dialog.cancel();
    CDBImportData import(&m_Messenger);
    QVERIFY(!import.importData(m_Model, QModelIndex(), &dialog));
    QVERIFY(m_Messenger.isEmpty());
    QSqlQuery query(m_pMinutes->database());
    // Reads the count from the minute table itself, not from the import's result.
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM ValueLogs;")) && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
}

namespace {
// Notes, when a message comes, whether the dialog is on the screen or will
// come up by itself (its show timer runs): then it would open, window-modal,
// on top of the message box.
class CDialogWatchingMessenger : public CRecordingDBMessenger
{
public:
    explicit CDialogWatchingMessenger(QProgressDialog& dialog)
        : m_Dialog(dialog) { }
    // Sorts the dialog's state into "shown" if visible, "timer" if any child QTimer is active (so
    // it would still pop up), or "gone" otherwise, then records the warning as the base class
    // does, so isEmpty still reflects it.
    void warning(const QString& strText) override
    {
        bool bTimerRuns = false;
        for (const QTimer* pTimer : m_Dialog.findChildren<QTimer*>())
            bTimerRuns = bTimerRuns || pTimer->isActive();
        m_States << (m_Dialog.isVisible() ? QStringLiteral("shown") : bTimerRuns ? QStringLiteral("timer")
                                                                                 : QStringLiteral("gone"));
        CRecordingDBMessenger::warning(strText);
    }
    QProgressDialog& m_Dialog;
    // One entry per warning, in order of arrival.
    QStringList m_States;
};
}

void tst_ImportProgressDialog::refusedFileClosesTheDialogBeforeTheMessage_data()
{
    QTest::addColumn<QByteArray>("text");
    // The unknown column XYZ is refused at the header, before any row.
    QTest::newRow("refused before the first row") << QByteArray("TIM;SNR;XYZ\n05.03.2016 14:07;5;1\n"
                                                                "05.03.2016 14:08;5;2\n05.03.2016 14:09;5;3\n");
    // The TEX column gets "abc" in the third data row, after two good rows.
    QTest::newRow("refused at the third row") << QByteArray("TIM;SNR;TEX\n05.03.2016 14:07;5;1\n"
                                                            "05.03.2016 14:08;5;2\n05.03.2016 14:09;5;abc\n");
}

void tst_ImportProgressDialog::refusedFileClosesTheDialogBeforeTheMessage()
{
    QFETCH(QByteArray, text);
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(m_Model.readDelimited(&buffer));
    // Made as the main window makes it for an import.
    QWidget window;
    window.show();
    QProgressDialog dialog(&window);
    dialog.setWindowModality(Qt::WindowModal);
    // With no minimum duration, the dialog may appear as soon as progress starts, so a late hide
    // would be seen.
    dialog.setMinimumDuration(0);
    dialog.setLabelText(QStringLiteral("Reading CSV file 'x.csv'..."));
    // Three data rows in both data sets.
    dialog.setMaximum(m_Model.rowCount());
    CDialogWatchingMessenger messenger(dialog);
    CImportProgressDialog progress(&dialog);
    CDBImportData import(&messenger);
    // importRows reports through the wrapper; a refused file returns false.
    QVERIFY(!import.importRows(m_Model, QModelIndex(), &progress));
    // Exactly one warning, and at that moment the dialog was neither visible nor about to show.
    QCOMPARE(messenger.m_States, QStringList { QStringLiteral("gone") });
    // Lets any pending timer fire; the dialog must still stay hidden.
    QCoreApplication::processEvents();
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_ImportProgressDialog)

#include "tst_ImportProgressDialog.moc"
