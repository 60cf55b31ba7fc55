/*
 * Renders widgets and the resource pictures to PNG files in a screenshots directory beside the
 * test binary's directory. It checks only that each grab and save succeeds and that the page
 * models hold the expected rows. initTestCase creates that directory and both log tables;
 * minutePage and secLogPage fill and show the log pages; dialogs builds one dialog per data row;
 * indicators lays out the status widgets; pictures composes a sheet of all images. Both databases
 * are opened with CDBBase::UIThread and the recording messenger. cleanupTestCase checks that
 * nothing was recorded, then removes that connection after both databases are gone.
 */
#include "AboutDialog.h"
#include "DeleteDlg.h"
#include "DiagramFixture.h"
#include "InfoDialog.h"
#include "MinuteLogTab.h"
#include "PC/FanValues.h"
#include "RecordingDBMessenger.h"
#include "SecLogTab.h"
#include "SerialNrDlg.h"
#include "TestSelectedUnit.h"
#include "TrafficLightWidget.h"
#include "TriStateIndicator.h"
#include "db/MinuteLogDB.h"
#include "db/SecLogDB.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <time.h>

// Renders the log pages, the dialogs, the indicators and the drawn pictures
// into <build>/screenshots/ to be looked at.
class tst_WidgetScreenshots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void minutePage();
    void secLogPage();
    void dialogs_data();
    void dialogs();
    void indicators();
    void pictures();

private:
    void save(QWidget& widget, const QString& strName);

    QDir m_dir;
    QTemporaryDir m_dbDir;
    CRecordingDBMessenger m_messenger;
    std::unique_ptr<CMinuteLogDB> m_pMinuteDB;
    std::unique_ptr<CSecLogDB> m_pSecDB;
    CTestSelectedUnit m_unit;
};

void tst_WidgetScreenshots::initTestCase()
{
    // This is applicationDirPath()/../screenshots. mkpath(".") creates it and also returns true
    // when it already exists.
    m_dir = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
    QVERIFY(m_dir.mkpath(QStringLiteral(".")));
    QVERIFY(m_dbDir.isValid());
    // The minute log is given the temporary directory as its path; the second-log database is
    // given none.
    m_pMinuteDB.reset(new CMinuteLogDB(CDBBase::UIThread, nullptr, &m_messenger, m_dbDir.path()));
    QVERIFY(m_pMinuteDB->createTable());
    m_pSecDB.reset(new CSecLogDB(CDBBase::UIThread, nullptr, &m_messenger));
    QVERIFY(m_pSecDB->createTable());
}

void tst_WidgetScreenshots::cleanupTestCase()
{
    // An entry in the messenger means a database passed on a message during the run.
    QVERIFY(m_messenger.isEmpty());
    // Both databases are released before removeConnection, so neither still uses the UIThread
    // connection when it goes.
    m_pMinuteDB.reset();
    m_pSecDB.reset();
    CDBBase::removeConnection(CDBBase::UIThread);
}

void tst_WidgetScreenshots::save(QWidget& widget, const QString& strName)
{
    // grab() renders the widget as it is laid out now, so callers show it and process events
    // first.
    const QPixmap picture = widget.grab();
    QVERIFY(!picture.isNull());
    QVERIFY(picture.save(m_dir.filePath(strName + QStringLiteral(".png"))));
}

// Minute rows of a morning as the program writes them, through the page.
void tst_WidgetScreenshots::minutePage()
{
    QDateTime now(QDate(2021, 3, 7), QTime(6, 0, 20));
    // The clock lambda captures now by reference, so each 60-second step below changes the time
    // the page sees for the next row.
    CMinuteLogTab page(m_pMinuteDB.get(), &m_unit, nullptr, [&now] { return now; });
    page.resize(1400, 600);
    page.show();
    page.reload();
    // Ninety rows one minute apart. The modulo terms make each value repeat with a different short
    // period, so the columns vary.
    for (int nMinute = 0; nMinute < 90; ++nMinute) {
        SPrimLogEntry entry;
        entry.setField(SPrimLogEntry::F_ExtractTemp, 8 * 21 + nMinute % 7);
        entry.setField(SPrimLogEntry::F_OutdoorTemp, 8 * 4 - nMinute % 11);
        entry.setField(SPrimLogEntry::F_SupplyTemp, 8 * 17 + nMinute % 5);
        entry.setField(SPrimLogEntry::F_ExhaustTemp, 8 * 8 + nMinute % 3);
        entry.setField(SPrimLogEntry::F_ExtractHum, 45 + nMinute % 6);
        entry.setField(SPrimLogEntry::F_OutdoorHum, 80 - nMinute % 9);
        entry.setField(SPrimLogEntry::F_CO2, 40 + nMinute % 8);
        entry.setField(SPrimLogEntry::F_ComfortLevel, 2);
        entry.setField(SPrimLogEntry::F_FanFlow, 6);
        entry.setField(SPrimLogEntry::F_FanSpeedA, 1180 + nMinute);
        entry.setField(SPrimLogEntry::F_FanSpeedB, 1210 + nMinute);
        // 5120 + nMinute / 60 is 5120 for the first 60 rows and 5121 for the last 30.
        page.setCurrentValues(CFanValues(entry), 4711, QString(), QString(), 5120 + nMinute / 60, 1200, 3, 4,
                              10234 + nMinute, 2, -61);
        now = now.addSecs(60);
    }
    // One model row is expected per setCurrentValues call.
    QCOMPARE(page.model()->rowCount(), 90);
    QCoreApplication::processEvents();
    save(page, QStringLiteral("minute_page"));
}

void tst_WidgetScreenshots::secLogPage()
{
    QSqlQuery query(m_pSecDB->database());
    // Three placeholders remain, bound per row: the timestamp, TET and TOU. Every other column has
    // a fixed value.
    QVERIFY(query.prepare(QStringLiteral(
        "INSERT INTO SecLogs (LogTimestamp, LTS, SNR, RES, TET, HET, TOU, HOU, CO2, TSU, TEH, PRS, DL1, DL2, DL3, "
        "DL4, DSM, DTM, D1R, DDF, DMV, DWI, DHI, DRA, DRR, DCO, DC2, HRU, HRN, EXE, REE, COE, AEX, WAR, ES, ECO, "
        "FSF, FEF, NOCO2) VALUES (?, 1, 4711, 0, ?, 48, ?, 81, 640, 17.5, 9.0, 964, 7200, 54000, 21600, 3600, 0, "
        "0, 0, 0, 0, 3600, 0, 0, 0, 7200, 0, 1, 0, 1290, 980, 310, 1850.5, -128, 'ok', 0, 0, 0, 0);")));
    const QDateTime first(QDate(2021, 2, 1), QTime(12, 0));
    // Thirty-four days at the same noon hour. TET cycles 20.5, 21.0, 21.5, 22.0 with nDay % 4, and
    // TOU runs 2.0 to 10.0 with nDay % 9.
    for (int nDay = 0; nDay < 34; ++nDay) {
        query.addBindValue(first.addDays(nDay).toSecsSinceEpoch());
        query.addBindValue(20.5 + nDay % 4 * 0.5);
        query.addBindValue(2.0 + nDay % 9);
        QVERIFY(query.exec());
    }
    CSecLogTab page(m_pSecDB.get(), 1, &m_unit);
    page.resize(1400, 600);
    page.show();
    page.reload();
    // Brings the last of the 34 days into view for the picture.
    page.scrollToBottom();
    QCOMPARE(page.itemModel().rowCount(), 34);
    QCoreApplication::processEvents();
    save(page, QStringLiteral("seclog_page_days"));
}

void tst_WidgetScreenshots::dialogs_data()
{
    QTest::addColumn<QString>("name");
    // The row's value both chooses the dialog and names the PNG file.
    QTest::newRow("delete, unit 1234") << "dialog_delete_1234";
    QTest::newRow("delete, no serial number") << "dialog_delete_none";
    QTest::newRow("serial number") << "dialog_serialnr";
    QTest::newRow("about") << "dialog_about";
    QTest::newRow("information") << "dialog_info";
}

void tst_WidgetScreenshots::dialogs()
{
    QFETCH(QString, name);
    // Owned here, so each dialog is destroyed at the end of its row. Any name not matched below
    // falls through to the information dialog.
    std::unique_ptr<QDialog> pDialog;
    if (name == QLatin1String("dialog_delete_1234"))
        pDialog.reset(new CDeleteDlg(nullptr, 1234));
    else if (name == QLatin1String("dialog_delete_none"))
        pDialog.reset(new CDeleteDlg(nullptr, 0));
    else if (name == QLatin1String("dialog_serialnr"))
        pDialog.reset(new CSerialNrDlg(nullptr));
    else if (name == QLatin1String("dialog_about"))
        pDialog.reset(new CAboutDialog(nullptr));
    else
        pDialog.reset(new InfoDialog(QStringLiteral(
            "Your device model does not include a CO₂ Sensor.<br>For information on retrofitting, please visit "
            "<a href=\"https://www.orvelle.example/retrofit\">www.orvelle.example/retrofit</a>")));
    pDialog->show();
    QCoreApplication::processEvents();
    save(*pDialog, name);
}

void tst_WidgetScreenshots::indicators()
{
    QWidget panel;
    auto* pLayout = new QGridLayout(&panel);
    // Text i goes with EState(i), so i = 0, 1, 2 pairs the enum values in order with these words.
    const QStringList texts = { "communication error", "not connected", "ok" };
    for (int i = 0; i < texts.size(); ++i) {
        auto* pIndicator = new CTriStateIndicator(&panel);
        pIndicator->setState(CTriStateIndicator::EState(i), texts.at(i));
        pLayout->addWidget(pIndicator, 0, i);
    }
    // ELed(i - 1) gives -1, 0, 1, 2. The lights fill grid rows 1 and 2, two per row: i = 0 at
    // (1,0), 1 at (1,1), 2 at (2,0), 3 at (2,1).
    for (int i = 0; i < 4; ++i) {
        auto* pLight = new CTrafficLightWidget(&panel);
        pLight->setFixedSize(147, 50);
        pLight->setActiveLed(CTrafficLightWidget::ELed(i - 1));
        pLayout->addWidget(pLight, 1 + i / 2, i % 2);
    }
    // The lights' frame comes from the program's style sheet.
    panel.setStyleSheet(DiagramFixture::pageStyleSheet());
    panel.show();
    QCoreApplication::processEvents();
    save(panel, QStringLiteral("indicators"));
}

// Every drawn picture at four times its size, on white and on the pages' blue.
void tst_WidgetScreenshots::pictures()
{
    const QStringList names = { "Checked", "CheckedDisabled", "NotChecked", "Splitter", "FanConnected", "Qx",
                                "Qx32x32", "FitGraphics", "RetrieveFromFan", "Export", "Import", "DeleteValues",
                                "QxLogoForGraphics", "QxAbout" };
    const int nScale = 4;
    QList<QImage> images;
    int nWidth = 0;
    int nHeight = 0;
    for (const QString& strName : names) {
        const QImage image(QStringLiteral(":/Pixmaps/Resources/%1.png").arg(strName));
        QVERIFY2(!image.isNull(), qPrintable(strName));
        images << image;
        // Total width is each picture scaled four times plus a 16-pixel gap. The sheet is capped
        // at 2400 below, and rows wrap when the sum is larger.
        nWidth += image.width() * nScale + 16;
        nHeight = qMax(nHeight, image.height() * nScale);
    }
    // Each half, white above and blue below, is (nHeight + 16) * 2 high, room for two rows of the
    // tallest picture. For example, a tallest 32-pixel picture gives nHeight 128 and a 576-pixel
    // sheet.
    QImage sheet(qMin(nWidth, 2400), 2 * (nHeight + 16) * 2, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QLinearGradient blue(0, 0, sheet.width(), sheet.height());
    blue.setColorAt(0, QColor(1, 119, 190));
    blue.setColorAt(1, QColor(74, 183, 238));
    // The gradient covers only the lower half, leaving the top half white.
    painter.fillRect(0, sheet.height() / 2, sheet.width(), sheet.height() / 2, blue);
    for (int nHalf = 0; nHalf < 2; ++nHalf) {
        int x = 8;
        // y starts 8 pixels into its half; sheet.height() / 2 is where the blue half begins.
        int y = 8 + nHalf * sheet.height() / 2;
        for (const QImage& image : images) {
            const QSize size = image.size() * nScale;
            // Wraps to a new row when the next picture would pass the right edge; rows are nHeight
            // + 8 apart.
            if (x + size.width() > sheet.width()) {
                x = 8;
                y += nHeight + 8;
            }
            painter.drawImage(QRect(QPoint(x, y), size), image);
            x += size.width() + 16;
        }
    }
    painter.end();
    QVERIFY(sheet.save(m_dir.filePath(QStringLiteral("pictures.png"))));
}

int main(int argc, char* argv[])
{
    // Setting TZ and calling tzset before the application starts makes the local times shown in
    // the pages come out the same on any machine.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // QApplication rather than QCoreApplication, because the tests create, show and grab widgets.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zyvent-Connect"));
    tst_WidgetScreenshots test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WidgetScreenshots.moc"
