/*
 * Builds a temporary minute-log database holding one day of rows, opens the diagram page in a tab
 * window under a German locale with German translations, checks its German texts, adds two curves
 * through the table of available values and saves a screenshot. main sets the time zone and the
 * default locale before QApplication exists, and installs the translations before the test runs,
 * so every text the page creates is already German. The tables and the page live in an inner
 * scope. Both connections are removed only after that scope closes, and the messenger must have
 * recorded nothing.
 */
#include "DataDict.h"
#include "DiagramFixture.h"
#include "GraphicsCurvePicker.h"
#include "GraphicsPlot.h"
#include "GraphicsTab.h"
#include "RecordingDBMessenger.h"
#include "Screenshots.h"
#include "TranslationInstaller.h"
#include "db/GraphicsDB.h"
#include "db/MinuteLogDB.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <time.h>

// The diagram page in German, as a German system shows it: its texts come
// from the compiled translations, the field texts from the German dictionary.
class tst_GraphicsTabGerman : public QObject
{
    Q_OBJECT
private slots:
    void germanPageWithADayOfTwoCurves();
};

void tst_GraphicsTabGerman::germanPageWithADayOfTwoCurves()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CRecordingDBMessenger messenger;
    {
        CMinuteLogDB table(CDBBase::UIThread, nullptr, &messenger, dir.path());
        QVERIFY(table.createTable());
        // 1440 rows, the number of minutes in a day, starting at local (Berlin) midnight of 1 July
        // 2016.
        QVERIFY(DiagramFixture::insertMinuteRows(table.database(), 42,
                                                 QDateTime(QDate(2016, 7, 1), QTime(0, 0)).toSecsSinceEpoch(), 1440));
        CGraphicsDB graphics(nullptr, &messenger, dir.path());

        CGraphicsTab* pTab = new CGraphicsTab(false, nullptr);
        std::unique_ptr<QTabWidget> pWindow(DiagramFixture::tabWindow(pTab, pTab->title()));
        // These comparisons only pass when the translations loaded in main were installed before
        // the page was built.
        QCOMPARE(pTab->title(), QStringLiteral("Diagramme"));
        QCOMPARE(pTab->findChild<QCheckBox*>("m_pCbMinuteLog")->text(), QStringLiteral("Minutenwerte"));
        QCOMPARE(pTab->findChild<QPushButton*>("m_pBtnExport")->text(), QStringLiteral("Diagramm speichern..."));
        QCOMPARE(pTab->findChild<QLabel*>("m_pLabelAvail")->text(), QStringLiteral("Verfügbare Werte"));
        pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(pWindow.get()));

        QTableWidget* pAvail = pTab->findChild<QTableWidget*>("m_pTableAvail");
        // For each field, the row whose UserRole data holds that field's id is made current, then
        // Add is clicked; if no row matches, the current cell stays as it was.
        for (int nField : { DDF_ExtractTemp, DDF_CO2 }) {
            for (int nRow = 0; nRow < pAvail->rowCount(); ++nRow) {
                if (pAvail->item(nRow, 0)->data(Qt::UserRole).toInt() == nField)
                    pAvail->setCurrentCell(nRow, 0);
            }
            QTest::mouseClick(pTab->findChild<QPushButton*>("m_pPushAdd"), Qt::LeftButton);
        }
        // Two clicks, two fields on the plot.
        QCOMPARE(pTab->plot()->fieldCount(), 2);
        // Lets the plot repaint after the additions, so the grab shows both curves.
        QCoreApplication::processEvents();
        QVERIFY(pWindow->grab().save(screenshotPath("diagrams_day_de.png")));
    }
    // Runs after the scope has destroyed the tables and the page, so nothing still uses these
    // connections.
    CDBBase::removeConnection(CDBBase::UIThread2);
    CDBBase::removeConnection(CDBBase::UIThread);
    QVERIFY(messenger.isEmpty());
}

int main(int argc, char* argv[])
{
    // Set and applied with tzset before QApplication, so the midnight used for the rows is
    // Berlin's.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    CTranslationInstaller translations({ QStringLiteral("Orvelle-connect_"), QStringLiteral("common_") });
    // A missing file only warns; the page then keeps its untranslated texts and the comparisons
    // fail.
    if (!translations.load(QStringLiteral("de_DE")))
        qWarning("German translations missing");
    translations.install();
    tst_GraphicsTabGerman test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GraphicsTabGerman.moc"
