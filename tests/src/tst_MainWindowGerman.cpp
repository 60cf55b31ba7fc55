// The main window at its widest, in German with the service page: it must be
// usable on a 1024 x 600 screen, with the serial number whole in the tool row.

#include "ComboSerialNrFilter.h"
#include "DiagramFixture.h"
#include "MainObject.h"
#include "MainWindow.h"
#include "RecordingDBMessenger.h"
#include "RecordingPagePrompt.h"
#include "RecordingWindowPrompt.h"
#include "Screenshots.h"
#include "TranslationInstaller.h"
#include "TriStateIndicator.h"
#include "db/LogTables.h"
#include "db/MinuteLogDB.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class tst_MainWindowGerman : public QObject
{
    Q_OBJECT

private slots:
    void fitsA1024x600Screen();
};

namespace {
// A 1024 x 600 screen less a panel of 24 px and the window's frame.
const QSize kRoom(1024 - 2 * 4, 600 - 24 - 30);
// The serial number under which the minute rows are inserted; the serial number chooser must show
// it as its current text.
const int kUnit = 1234567;
}

void tst_MainWindowGerman::fitsA1024x600Screen()
{
    // Both XDG variables point into the temporary directory before anything reads them, so
    // settings and data written to standard locations land inside it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    CRecordingDBMessenger db;
    CRecordingWindowPrompt prompt;
    CRecordingPagePrompt pagePrompt;
    {
        // The tables and the window live in this inner block so that they are destroyed before
        // their database connections are removed below; the tables open on the UI-thread
        // connection inside the temporary directory.
        CLogTables tables(CDBBase::UIThread, &db, dir.path());
        QCOMPARE(tables.open(), CLogTables::OR_Ok);
        // Ten minute rows for kUnit, the first 600 s ago, give the window a unit with data to
        // show.
        QVERIFY(DiagramFixture::insertMinuteRows(tables.minute100()->database(), kUnit,
                                                 QDateTime::currentSecsSinceEpoch() - 600, 10));
        CMainObject idle(false);
        SMainWindowSetup setup;
        // The service page adds a tab, which makes this the widest window under test.
        setup.bServicePage = true;
        // The port source always returns an empty list, so no serial ports are offered.
        setup.portSource = [] { return QList<SSerialPortInfo>(); };
        setup.pPrompt = &prompt;
        setup.pPagePrompt = &pagePrompt;
        setup.pExportDialogs = &prompt;
        setup.pDBMessenger = &db;
        setup.pSerialNrQuestion = &prompt;
        CMainWindow window(idle, tables, setup);
        // Views are loaded before the window is shown, so each page is measured with the inserted
        // rows in it.
        window.reloadViews(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Every page in turn: none may ask for more than the screen has.
        auto* pTabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QVERIFY(pTabs);
        for (int i = 0; i < pTabs->count(); ++i) {
            pTabs->setCurrentIndex(i);
            // Events are processed so that the newly current page is laid out before its minimum
            // is read.
            QCoreApplication::processEvents();
            // Takes the larger of hint and set minimum in each dimension: a hint of 900 x 500 with
            // a minimum of 1000 x 400 gives 1000 x 500.
            const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
            QVERIFY2(minimum.width() <= kRoom.width() && minimum.height() <= kRoom.height(),
                     qPrintable(QStringLiteral("page \"%1\": %2 x %3").arg(pTabs->tabText(i)).arg(minimum.width()).arg(minimum.height())));
        }

        window.resize(kRoom);
        QCoreApplication::processEvents();
        // The window reaches kRoom only if no minimum holds it wider or taller.
        QCOMPARE(window.size(), kRoom);
        // The chosen unit's serial number stands whole in its chooser.
        auto* pCombo = window.findChild<QComboBox*>(QStringLiteral("m_pComboSerialNr"));
        QVERIFY(pCombo);
        QCOMPARE(pCombo->currentText(), CComboSerialNrFilter::itemText(kUnit, false));
        // A width below the size hint would cut the serial number off.
        QVERIFY2(pCombo->width() >= pCombo->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(pCombo->width()).arg(pCombo->sizeHint().width())));
        // The tool row ends inside the window: the unit's status box is there.
        auto* pStatus = window.findChild<CTriStateIndicator*>(QStringLiteral("labelErrorStateIndicator"));
        QVERIFY(pStatus);
        // The indicator's rectangle in window coordinates, which must lie wholly inside the
        // window's own rectangle.
        const QRect statusRect(pStatus->mapTo(&window, QPoint(0, 0)), pStatus->size());
        QVERIFY(window.rect().contains(statusRect));
        QVERIFY(pStatus->width() >= pStatus->minimumWidth());
        QVERIFY(window.grab().save(screenshotPath(QStringLiteral("main_window_1024x600_de.png"))));
    }
    // Both UI-thread connections are removed only now, after the block has destroyed everything
    // that used them.
    CDBBase::removeConnection(CDBBase::UIThread2);
    CDBBase::removeConnection(CDBBase::UIThread);
}

int main(int argc, char* argv[])
{
    // The German default locale is set before the application exists, so it applies to everything
    // the test creates.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    // These names shape the standard data and settings folders below the XDG directories set in
    // the test.
    QCoreApplication::setApplicationName(QStringLiteral("Zyvent-Connect"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    app.setStyleSheet(DiagramFixture::pageStyleSheet());
    CTranslationInstaller translations({ QStringLiteral("Orvelle-connect_"), QStringLiteral("common_") });
    // Missing translations only warn, and the layout is then checked with the untranslated texts.
    if (!translations.load(QStringLiteral("de_DE")))
        qWarning("German translations missing");
    translations.install();
    tst_MainWindowGerman test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MainWindowGerman.moc"
