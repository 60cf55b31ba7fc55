/*
 * Renders each page of the application with sample values inside a tab widget, saves it as a PNG
 * in a screenshots folder next to the build, and checks only that the picture has enough distinct
 * colours to count as drawn. initTestCase must run first: it reads the language from an
 * environment variable, sets the default locale, installs the translations and applies the page
 * style sheet before any page is built. Each page slot builds its scene or tab, feeds it values
 * and passes the widget to shoot. The german slot starts this same executable again as a child
 * process with the variable set to de, because the language cannot change inside one process.
 */
#include "ChildProcess.h"
#include "CurrentValueRecords.h"
#include "DetailedInfoTab.h"
#include "DetailedInfoTab70.h"
#include "DiagramFixture.h"
#include "GraphicsSvgButton.h"
#include "MyGraphicsView.h"
#include "OverviewScene.h"
#include "OverviewScene70.h"
#include "PC/PersCounter_ReadOnly.h"
#include "RecordingPagePrompt.h"
#include "ServiceTab.h"
#include "TranslationInstaller.h"
#include "WLANTab.h"

#include <QDir>
#include <QLineEdit>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using F = SPrimLogEntry;
using F70 = SPrimLogEntry_70;

namespace {
// Read by initTestCase to pick the language. The german slot sets it to de for the child, which is
// how the child run knows it is the German one.
const char* const kLanguageVariable = "ZYVENT_SCREENSHOT_LANGUAGE";
}

// Renders every page with live values into <build>/screenshots/ for a
// reviewer to look at, in English and (in a second run of this program, as the
// dictionary's language is fixed for a process) in German. The checks only
// make sure a picture was drawn.
class tst_PageScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void overview100();
    void overview100MissingEquipment();
    void overview70();
    void detailed100();
    void detailed70();
    void service();
    void wlan();
    // Declared last, so QtTest runs it after all the English pictures. In the child run it skips
    // itself.
    void german();

private:
    // Shows the page as the main window's tab would, renders it and saves it.
    void shoot(QWidget* pPage, const QString& strTitle, const QString& strName, QSize size = QSize(1280, 760));
    // The returned view goes into the tab widget in shoot and is deleted together with it. The
    // scene stays owned by the calling slot.
    QWidget* overviewPage(COverviewSceneBase* pScene);

    // Absolute path of the output folder, set once in initTestCase.
    QString m_strDir;
    // Language code used to load the translations and as the file name suffix, for example
    // overview100_de.png.
    QString m_strLanguage;
    std::unique_ptr<CTranslationInstaller> m_pTranslations;
    // One prompt object passed by pointer to the 100 family scenes and the WLAN tab. As a member
    // it outlives every page built in the slots.
    CRecordingPagePrompt m_Prompt;
    // Flag passed by address to the 100 family scenes and the WLAN tab. It starts as true.
    std::atomic<bool> m_bPolled { true };
};

void tst_PageScreenshots::initTestCase()
{
    // Goes one level up from the executable's folder, so the pictures land beside the test
    // binary's directory rather than inside it.
    m_strDir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../screenshots"));
    // mkpath also succeeds when the folder is left over from an earlier run.
    QVERIFY(QDir().mkpath(m_strDir));
    // The language as the program would choose it for the system locale,
    // before anything builds the field dictionary.
    m_strLanguage = QString::fromLatin1(qgetenv(kLanguageVariable));
    // An unset or empty variable means the English run.
    if (m_strLanguage.isEmpty())
        m_strLanguage = QStringLiteral("en");
    // Set before any page is built, so locale-dependent formatting in the pages follows the chosen
    // language.
    QLocale::setDefault(QLocale(m_strLanguage));
    m_pTranslations.reset(new CTranslationInstaller({ QStringLiteral("Orvelle-connect_"), QStringLiteral("common_") }));
    // A failed check in initTestCase stops all later slots, so no pictures are taken without the
    // translations.
    QVERIFY(m_pTranslations->load(m_strLanguage));
    m_pTranslations->install();
    // The program's style sheet: the pages look as in the main window.
    const QString strStyleSheet = DiagramFixture::pageStyleSheet();
    // An empty sheet would give unstyled pictures without any error, so it is checked before it is
    // applied.
    QVERIFY(!strStyleSheet.isEmpty());
    qApp->setStyleSheet(strStyleSheet);
}

QWidget* tst_PageScreenshots::overviewPage(COverviewSceneBase* pScene)
{
    auto* pView = new CMyGraphicsView(pScene);
    pView->setFrameShape(QFrame::NoFrame);
    return pView;
}

void tst_PageScreenshots::shoot(QWidget* pPage, const QString& strTitle, const QString& strName, QSize size)
{
    // addTab reparents the page to this stack-local widget, which deletes it when the method
    // returns. Each slot can therefore pass a new widget without freeing it.
    QTabWidget tabs;
    tabs.addTab(pPage, strTitle);
    tabs.resize(size);
    tabs.show();
    // Waiting for the window to be exposed and then processing pending events lets layout and
    // painting finish before the grab.
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QCoreApplication::processEvents();

    // grab renders the whole tab widget, tab bar included, not only the page.
    const QImage image = tabs.grab().toImage();
    // For example, strName overview100 in the German run gives overview100_de.png.
    const QString strFile = QDir(m_strDir).filePath(strName + QLatin1Char('_') + m_strLanguage + QStringLiteral(".png"));
    // The file path is the failure message, so a failed save shows where it tried to write.
    QVERIFY2(image.save(strFile), qPrintable(strFile));

    // Drawn, not blank: a page has many colours, a failed render one or two.
    QSet<QRgb> colours;
    // Samples every third pixel in both directions. At 1280 by 760 and a pixel ratio of 1, that is
    // 427 by 254 points.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    // More than 50 distinct sampled colours counts as drawn. This threshold is the only check on
    // the picture's content.
    QVERIFY2(colours.size() > 50, qPrintable(QStringLiteral("%1: %2 colours").arg(strName).arg(colours.size())));
}

void tst_PageScreenshots::overview100()
{
    // Lives on the stack until the slot ends, after shoot has already deleted the view that shows
    // it.
    COverviewScene scene(nullptr, &m_Prompt, &m_bPolled);
    const CFanValues values = CPrimLogBuilder().temp(F::F_OutdoorTemp, -3.5).set(F::F_OutdoorHum, 78).temp(F::F_ExtractTemp, 21.375).set(F::F_ExtractHum, 47).temp(F::F_ExhaustTemp, 2.25).temp(F::F_SupplyTempVirt, 18.5).co2(896).flow(40, 40).enthalpy(true).set(F::F_FanSpeedA, 1580).set(F::F_FanSpeedB, 1720).values();
    // The same reading is fed eight times in a row. The picture shows the scene after the last
    // call.
    for (int i = 0; i < 8; ++i)
        scene.setCurrentValues(values, 4711, -67);
    // This reading has a CO2 value, so the CO2 info button must be hidden.
    // overview100MissingEquipment sets F_NoCO2Sensor and expects the button to be shown.
    QVERIFY(!scene.co2InfoButton()->isVisible());
    shoot(overviewPage(&scene), scene.title(), QStringLiteral("overview100"));
}

void tst_PageScreenshots::overview100MissingEquipment()
{
    COverviewScene scene(nullptr, &m_Prompt, &m_bPolled);
    scene.setCurrentValues(CPrimLogBuilder().temp(F::F_OutdoorTemp, 27.5).set(F::F_OutdoorHum, 45).temp(F::F_ExtractTemp, 25.0).set(F::F_ExtractHum, 64).temp(F::F_ExhaustTemp, 26.125).temp(F::F_SupplyTempVirt, 19.5).set(F::F_NoCO2Sensor, 1).set(F::F_SumCoolBypassOpen, 1).flow(60, 60).enthalpy(false).set(F::F_FanSpeedA, 2300).set(F::F_FanSpeedB, 1900).values(),
                           -1, -86);
    QVERIFY(scene.co2InfoButton()->isVisible());
    QVERIFY(scene.enthalpyInfoButton()->isVisible());
    shoot(overviewPage(&scene), scene.title(), QStringLiteral("overview100_missing_equipment"));
}

void tst_PageScreenshots::overview70()
{
    // Unlike the 100 family scene, this scene is built without a prompt or poll flag.
    COverviewScene70 scene;
    scene.setCurrentValues(CPrimLogBuilder70().temp(F70::F_ExtractTemp, 20.5).set(F70::F_ExtractHum, 58).temp(F70::F_SupplyTemp70, 19.25).set(F70::F_OutdoorHum, 49).airQuality(236, 212).set(F70::F_AirFlow, -25).values(),
                           7001, 0);
    shoot(overviewPage(&scene), scene.title(), QStringLiteral("overview70"));
}

void tst_PageScreenshots::detailed100()
{
    // Made on the heap because shoot hands it to the tab widget, which deletes it.
    auto* pTab = new CDetailedInfoTab;
    // Comfort, relative humidity reduction, de-icing configured and active.
    pTab->setCurrentValues(CPrimLogBuilder().set(F::F_ComfortLevel, 2).set(F::F_RoomArea, 6).set(F::F_SecondRoomFlowStep, 3).set(F::F_Deicing, 1).set(F::F_Reason, 1).set(F::F_Defrost, 1).set(F::F_FanSpeedA, 1640).set(F::F_FanSpeedB, 1710).set(F::F_DIPSwitch2, 2).values(),
                           4711, QStringLiteral("3.2"), QStringLiteral("2.25"), 18231, 3120, true);
    shoot(pTab, pTab->title(), QStringLiteral("detailed100"));
}

void tst_PageScreenshots::detailed70()
{
    auto* pTab = new CDetailedInfoTab70;
    pTab->setCurrentValues(CPrimLogBuilder70().set(F70::F_ComfortLevel, 3).set(F70::F_RoomArea, 2).set(F70::F_Reason, 7).set(F70::F_FanRPM70, 1250).values(),
                           7001, QStringLiteral("1.4"), QStringLiteral("1.12"), 9120, 0, false);
    shoot(pTab, pTab->title(), QStringLiteral("detailed70"));
}

void tst_PageScreenshots::service()
{
    auto* pTab = new CServiceTab;
    QStringList names;
    QList<quint32> values;
    // Every named counter gets a value of i * 137 + 12, so the rows show distinct numbers: counter
    // 0 shows 12 and counter 1 shows 149.
    for (int i = 0; i < CPersCounter_ReadOnly::NamedCount; ++i) {
        names << CPersCounter_ReadOnly::name(i);
        values << quint32(i * 137 + 12);
    }
    pTab->onUpdateCounters(names, values);
    shoot(pTab, pTab->title(), QStringLiteral("service"));
}

void tst_PageScreenshots::wlan()
{
    // Keeps the ini file out of the real settings. The folder is removed when the slot ends.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("wlan.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("WLANName"), QStringLiteral("Home-Network"));
    settings.setValue(QStringLiteral("IPByte0"), 192);
    settings.setValue(QStringLiteral("IPByte1"), 168);
    settings.setValue(QStringLiteral("IPByte2"), 2);
    settings.setValue(QStringLiteral("IPByte3"), 40);
    // The tab gets its dependencies through this one struct: the shared prompt, the temporary
    // settings and the poll flag.
    SWLANTabSeams seams;
    seams.pPrompt = &m_Prompt;
    seams.pSettings = &settings;
    seams.pWifiPolled = &m_bPolled;
    auto* pTab = new CWLANTab(nullptr, seams);
    // These object names must match the tab's line edits. findChild returns null if they do not.
    pTab->findChild<QLineEdit*>(QStringLiteral("m_pLEWLANPassword"))->setText(QStringLiteral("correct-horse"));
    pTab->findChild<QLineEdit*>(QStringLiteral("m_pLEZyventPassword"))->setText(QStringLiteral("unit-4711"));
    pTab->onConnectionStateChanged(CMainObject::CS_Ok, 4711, false);
    shoot(pTab, pTab->title(), QStringLiteral("wlan"));
}

void tst_PageScreenshots::german()
{
    // Only the English run starts the German one. In the child the variable is de, so this slot
    // skips and no further child is started.
    if (m_strLanguage != QLatin1String("en"))
        QSKIP("this is the German run");
    CChildProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kLanguageVariable), QStringLiteral("de"));
    run.setProcessEnvironment(env);
    // The child inherits this environment with the language replaced. Its error output goes
    // straight to this console, while its standard output is kept so it can be read below.
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -silent keeps QtTest's output short. If the start fails, startFailure supplies the message.
    QVERIFY2(run.startChecked(QCoreApplication::applicationFilePath(), { QStringLiteral("-silent") }),
             qPrintable(run.startFailure()));
    // Waits up to 120000 ms, two minutes, for the child to render all its pages.
    QVERIFY(run.waitForFinished(120000));
    const QByteArray output = run.readAllStandardOutput();
    // A crash or any failed check in the child fails this slot, with the child's output as the
    // message.
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
}

// Creates the application object that widgets need, then runs the private slots in the order they
// are declared.
QTEST_MAIN(tst_PageScreenshots)
#include "tst_PageScreenshots.moc"
