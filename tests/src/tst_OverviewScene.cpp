/*
 * Drives the overview scenes COverviewScene and COverviewScene70 and checks what lands on their
 * labels, traffic-light bars and information buttons. A scene gets value sets through
 * setCurrentValues(values, serial, rssi), is darkened by onComPortChanged, and is greyed by
 * markValuesOld until the next value set arrives. CRecordingPagePrompt collects the information
 * messages that button clicks open. Several slots put the scene into a shown CMyGraphicsView and
 * wait for it to be exposed, because clicks, screenshots and the view's scaling need a real
 * window. Labels are reached by index, and their placement through the proxy widget embedding each
 * one.
 */
#include "CurrentValueRecords.h"
#include "GraphicsSvgButton.h"
#include "MyGraphicsView.h"
#include "OverviewScene.h"
#include "OverviewScene70.h"
#include "RecordingPagePrompt.h"
#include "Screenshots.h"
#include "TrafficLightWidget.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using S = COverviewSceneState;
using F = SPrimLogEntry;

// The overview scenes as the main window uses them: boxes and bars placed,
// value sets shown, information buttons and the view's scaling.
class tst_OverviewScene : public QObject
{
    Q_OBJECT

private slots:
    void boxesArePlacedWithDictionaryTexts();
    void valueSetReachesTheBoxesAndBars();
    void informationButtons_data();
    void informationButtons();
    void wifiBarFollowsThePolledFlag();
    void newPortDarkensTheBars();
    void family70();
    void valuesOfTheOtherFamilyAreIgnored();
    void noValueBeforeTheFirstValueSet_data();
    void noValueBeforeTheFirstValueSet();
    void oldValuesAreMarkedUntilTheNextValueSet_data();
    void oldValuesAreMarkedUntilTheNextValueSet();
    void framedTextsStayInsideTheirFrames();
    void viewFitsTheScene();

private:
    static QStringList textsOverTheirFrames(const COverviewSceneBase& scene);
    // A box's scene geometry is that of the QGraphicsProxyWidget embedding it.
    // graphicsProxyWidget() returns null for a widget not embedded in a scene, so this is only
    // called for scene widgets.
    static QRectF boxRect(const QWidget* pWidget) { return pWidget->graphicsProxyWidget()->geometry(); }
};

void tst_OverviewScene::boxesArePlacedWithDictionaryTexts()
{
    CRecordingPagePrompt prompt;
    COverviewScene scene(nullptr, &prompt);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 1800, 1000));
    QCOMPARE(scene.title(), QStringLiteral("Overview"));
    // Reading the title through the CTabBase reference checks that the tab base reports the same
    // title as the scene.
    QCOMPARE(static_cast<CTabBase&>(scene).title(), QStringLiteral("Overview"));
    // This family has 51 labels and the 70 family 31. The indices below address them directly.
    QCOMPARE(scene.labelCount(), 51);

    // Each entry pairs a label index with its initial text and the minimum rectangle that label
    // must cover.
    const struct
    {
        int nBox;
        const char* text;
        QRectF rect;
    } boxes[] = {
        { 0, "Outdoor", { 170, 130, 125, 50 } },
        { 1, "-", { 115, 180, 100, 50 } },
        { 2, "°C", { 225, 180, 125, 50 } },
        { 3, "(TOU)", { 280, 180, 125, 50 } },
        { 8, "g/m³", { 225, 300, 125, 50 } },
        { 12, "(TEH)", { 280, 810, 125, 50 } },
        { 22, "-", { 810, 655, 135, 50 } },
        { 34, "ppm", { 1160, 300, 125, 50 } },
        { 35, "(CO2)", { 1245, 300, 125, 50 } },
        { 37, "m³/h", { 1160, 360, 125, 50 } },
        { 46, "(TSC)", { 1245, 800, 125, 50 } },
        { 50, "Filter", { 1540, 800, 125, 50 } },
    };
    for (const auto& box : boxes) {
        QCOMPARE(scene.label(box.nBox)->text(), QString::fromUtf8(box.text));
        // A box grows with a longer text but never starts elsewhere.
        const QRectF rect = boxRect(scene.label(box.nBox));
        QCOMPARE(rect.topLeft(), box.rect.topLeft());
        QCOMPARE(rect.height(), 50.0);
        QVERIFY2(rect.width() >= box.rect.width(), qPrintable(scene.label(box.nBox)->text()));
    }
    // Labels 16 and 22 get the framed styles 4 and 8 from boxStyle(), compared as full style sheet
    // strings.
    QCOMPARE(scene.label(16)->styleSheet(), COverviewSceneBase::boxStyle(4));
    QCOMPARE(scene.label(22)->styleSheet(), COverviewSceneBase::boxStyle(8));

    // These are the expected top edges in EBar order. All bars share x 1380, width 147 and height
    // 50, and none is lit before the first value set.
    const int barY[] = { 120, 800, 300, 180, 455 };
    for (int bar = 0; bar < S::BAR_Count; ++bar) {
        CTrafficLightWidget* pBar = scene.bar(S::EBar(bar));
        QCOMPARE(boxRect(pBar), QRectF(1380, barY[bar], 147, 50));
        QCOMPARE(pBar->activeLed(), -1);
    }
    // Both buttons start hidden. They only appear once a value set reports a missing sensor or
    // exchanger.
    QVERIFY(!scene.co2InfoButton()->isVisible());
    QVERIFY(!scene.enthalpyInfoButton()->isVisible());
    // Beside the CO2 bar's name and beside the humidity recovery's state box.
    QVERIFY(scene.co2InfoButton()->sceneBoundingRect().left() >= boxRect(scene.label(42)).left() + 60);
    QVERIFY(scene.co2InfoButton()->sceneBoundingRect().intersects(boxRect(scene.label(42))));
    QVERIFY(scene.enthalpyInfoButton()->sceneBoundingRect().left() >= boxRect(scene.label(22)).right());
    QVERIFY(scene.enthalpyInfoButton()->sceneBoundingRect().intersects(boxRect(scene.label(22)).adjusted(0, 0, 40, 0)));
    // A z value of 100 keeps the button above the boxes it overlaps, so it is drawn on top and
    // gets the clicks first.
    QCOMPARE(scene.co2InfoButton()->zValue(), 100.0);
}

void tst_OverviewScene::valueSetReachesTheBoxesAndBars()
{
    CRecordingPagePrompt prompt;
    // The scene gets the address of this flag and reads it on later calls. Declaring it before the
    // scene keeps it alive as long as the scene.
    std::atomic<bool> bPolled { true };
    COverviewScene scene(nullptr, &prompt, &bPolled);

    // Summer bypass: the percentage and its unit disappear.
    const CFanValues summer = CPrimLogBuilder().temp(F::F_OutdoorTemp, 28.0).set(F::F_OutdoorHum, 40).temp(F::F_ExtractTemp, 26.0).set(F::F_ExtractHum, 65).temp(F::F_SupplyTempVirt, 20.0).co2(1200).flow(60, 60).enthalpy(true).set(F::F_SumCoolBypassOpen, 1).set(F::F_FanSpeedA, 2000).set(F::F_FanSpeedB, 2000).values();
    // Serial 5000 is at or above 4000, so the filter bars follow. An rssi of -75 falls in lamp 1's
    // -81 to -72 band, and extract humidity 65 and CO2 1200 also give lamp 1.
    scene.setCurrentValues(summer, 5000, -75);
    QCOMPARE(scene.label(1)->text(), QStringLiteral("28.0"));
    QCOMPARE(scene.label(14)->text(), QStringLiteral("Cooling"));
    QCOMPARE(scene.label(15)->text(), QStringLiteral("power"));
    QCOMPARE(scene.label(16)->text(), QStringLiteral("120"));
    QVERIFY(!scene.label(18)->isVisible());
    QVERIFY(!scene.label(19)->isVisible());
    QCOMPARE(scene.label(33)->text(), QStringLiteral("1200"));
    QCOMPARE(scene.label(47)->text(), QStringLiteral("60"));
    QCOMPARE(scene.bar(S::BAR_Humidity)->activeLed(), 1);
    QCOMPARE(scene.bar(S::BAR_CO2)->activeLed(), 1);
    QCOMPARE(scene.bar(S::BAR_WiFi)->activeLed(), 1);
    // At flow 60, fan A's 2000 rpm gives lamp 1 on the extract filter. It blinks because this is
    // the first set of its settling period, while the CO2 bar never blinks.
    QCOMPARE(scene.bar(S::BAR_FilterExtract)->activeLed(), 1);
    QVERIFY(scene.bar(S::BAR_FilterExtract)->isBlinking());
    QVERIFY(!scene.bar(S::BAR_CO2)->isBlinking());

    // Bypass closed again: percentage back, "Heat" / "recovery".
    const CFanValues winter = CPrimLogBuilder().temp(F::F_OutdoorTemp, -5.0).set(F::F_OutdoorHum, 50).temp(F::F_ExtractTemp, 21.0).set(F::F_ExtractHum, 50).temp(F::F_SupplyTempVirt, 18.875).co2(800).flow(30, 30).enthalpy(true).values();
    // Serial and rssi stay the same, so only the value set differs from the summer call.
    scene.setCurrentValues(winter, 5000, -75);
    // isHidden checks the label's own hide flag, which the closed bypass must clear again, whether
    // or not a view shows the scene.
    QVERIFY(!scene.label(18)->isHidden());
    QVERIFY(!scene.label(19)->isHidden());
    QCOMPARE(scene.label(14)->text(), QStringLiteral("Heat"));
    QCOMPARE(scene.label(15)->text(), QStringLiteral("recovery"));
    QCOMPARE(scene.label(16)->text(), QStringLiteral("239"));
    QCOMPARE(scene.label(18)->text(), QStringLiteral("92"));
    // Half of the 3.4 g/m³ saturation at -5 °C gives 1.7.
    QCOMPARE(scene.label(7)->text(), QStringLiteral("1.7"));
}

void tst_OverviewScene::informationButtons_data()
{
    QTest::addColumn<bool>("noCO2Sensor");
    QTest::addColumn<bool>("enthalpy");
    QTest::newRow("fully equipped") << false << true;
    QTest::newRow("no CO2 sensor") << true << true;
    QTest::newRow("no enthalpy exchanger") << false << false;
    QTest::newRow("neither") << true << false;
}

void tst_OverviewScene::informationButtons()
{
    QFETCH(bool, noCO2Sensor);
    QFETCH(bool, enthalpy);
    CRecordingPagePrompt prompt;
    COverviewScene scene(nullptr, &prompt);
    CMyGraphicsView view(&scene);
    // The view is shown and exposed so that a mouse click on its viewport reaches the buttons.
    view.resize(1800, 1000);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Only the two equipment flags vary between rows. The serial and rssi stay fixed.
    scene.setCurrentValues(CPrimLogBuilder().set(F::F_NoCO2Sensor, noCO2Sensor).enthalpy(enthalpy).flow(40, 40).co2(800).values(),
                           4711, -60);
    // The CO2 button appears exactly when the sensor is missing, and the enthalpy button exactly
    // when the exchanger is missing.
    QCOMPARE(scene.co2InfoButton()->isVisible(), noCO2Sensor);
    QCOMPARE(scene.enthalpyInfoButton()->isVisible(), !enthalpy);
    QCOMPARE(scene.label(22)->text(), enthalpy ? QStringLiteral("active") : QStringLiteral("inactive"));
    QCOMPARE(scene.label(33)->text(), noCO2Sensor ? QStringLiteral(" - ") : QStringLiteral("800"));

    // A click on a visible button opens its message, and only that one.
    QStringList expected;
    // Hidden buttons are skipped, so in the fully equipped row nothing is clicked and the prompt
    // must stay empty.
    for (GraphicsSvgButton* pButton : { scene.co2InfoButton(), scene.enthalpyInfoButton() }) {
        if (!pButton->isVisible())
            continue;
        // The button's scene centre is mapped into viewport coordinates, which is what the click
        // needs.
        const QPoint at = view.mapFromScene(pButton->sceneBoundingRect().center());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        expected << (pButton == scene.co2InfoButton() ? COverviewScene::co2InfoMessage()
                                                      : COverviewScene::enthalpyInfoMessage());
    }
    // The recorded messages must match in click order, with the CO2 message first.
    QCOMPARE(prompt.m_Informations, expected);
    // Each message must carry a link.
    for (const QString& strMessage : expected)
        QVERIFY(strMessage.contains(QStringLiteral("<a href=")));
}

void tst_OverviewScene::wifiBarFollowsThePolledFlag()
{
    CRecordingPagePrompt prompt;
    std::atomic<bool> bPolled { false };
    COverviewScene scene(nullptr, &prompt, &bPolled);
    // An empty value set is enough here. The bar depends only on the rssi and the flag, which the
    // scene reads anew on every call.
    scene.setCurrentValues(CFanValues(), -1, -85);
    QCOMPARE(scene.bar(S::BAR_WiFi)->activeLed(), -1);
    bPolled = true;
    scene.setCurrentValues(CFanValues(), -1, -85);
    // -85 lies in lamp 2's -90 to -82 band.
    QCOMPARE(scene.bar(S::BAR_WiFi)->activeLed(), 2);
}

void tst_OverviewScene::newPortDarkensTheBars()
{
    CRecordingPagePrompt prompt;
    COverviewScene scene(nullptr, &prompt);
    scene.setCurrentValues(CPrimLogBuilder().flow(50, 50).set(F::F_FanSpeedA, 1500).set(F::F_FanSpeedB, 1500).set(F::F_ExtractHum, 50).temp(F::F_ExtractTemp, 21.5).values(),
                           -1, -60);
    // Flow 50 with 1500 rpm gives lamp 0 on the extract filter.
    QCOMPARE(scene.bar(S::BAR_FilterExtract)->activeLed(), 0);
    // A port change, here to a device path, darkens every bar at once.
    scene.onComPortChanged(QStringLiteral("/dev/ttyACM1"));
    for (int bar = 0; bar < S::BAR_Count; ++bar)
        QCOMPARE(scene.bar(S::EBar(bar))->activeLed(), -1);
    // Box texts survive the port change; only the bars go dark.
    QCOMPARE(scene.label(25)->text(), QStringLiteral("21.5"));
}

void tst_OverviewScene::family70()
{
    using F70 = SPrimLogEntry_70;
    using S70 = COverviewSceneState70;
    // This scene is built without a prompt or a polled flag.
    COverviewScene70 scene;
    QCOMPARE(scene.title(), QStringLiteral("Overview"));
    QCOMPARE(scene.labelCount(), 31);
    QCOMPARE(scene.label(0)->text(), QStringLiteral("Preferred Room (Bedroom)"));
    QCOMPARE(scene.label(22)->text(), QStringLiteral("(TSU)"));
    QCOMPARE(boxRect(scene.label(20)), QRectF(115, 360, 100, 50));
    QCOMPARE(boxRect(scene.bar(S70::BAR_Humidity)), QRectF(1380, 420, 147, 50));
    QCOMPARE(boxRect(scene.bar(S70::BAR_VOC)), QRectF(1380, 540, 147, 50));

    // The air flow of -30 is shown as 30 in label 14, and 55 % of the 17.7 g/m³ saturation gives
    // 9.7. VOC 340 - 300 = 40 lights lamp 2, and humidity 55 lights lamp 0.
    scene.setCurrentValues(CPrimLogBuilder70().temp(F70::F_ExtractTemp, 20.0).set(F70::F_ExtractHum, 55).temp(F70::F_SupplyTemp70, 21.0).set(F70::F_OutdoorHum, 50).airQuality(340, 300).set(F70::F_AirFlow, -30).values(),
                           4711, 0);
    QCOMPARE(scene.label(3)->text(), QStringLiteral("20.0"));
    QCOMPARE(scene.label(9)->text(), QStringLiteral("9.7"));
    QCOMPARE(scene.label(14)->text(), QStringLiteral("30"));
    QCOMPARE(scene.label(26)->text(), QStringLiteral("9.4"));
    QCOMPARE(scene.bar(S70::BAR_VOC)->activeLed(), 2);
    QCOMPARE(scene.bar(S70::BAR_Humidity)->activeLed(), 0);

    // An empty port name darkens the bars just like a new one.
    scene.onComPortChanged(QString());
    QCOMPARE(scene.bar(S70::BAR_VOC)->activeLed(), -1);
    QCOMPARE(scene.bar(S70::BAR_Humidity)->activeLed(), -1);
}

void tst_OverviewScene::valuesOfTheOtherFamilyAreIgnored()
{
    CRecordingPagePrompt prompt;
    COverviewScene scene(nullptr, &prompt);
    COverviewScene70 scene70;
    COverviewSceneBase& base = scene;
    COverviewSceneBase& base70 = scene70;
    // Each scene is fed the other family's value set through its base reference. Its extract
    // temperature box must keep "-".
    base.setCurrentValues(CPrimLogBuilder70().temp(SPrimLogEntry_70::F_ExtractTemp, 30.0).values(), 1, 0);
    base70.setCurrentValues(CPrimLogBuilder().temp(F::F_ExtractTemp, 30.0).values(), 1, 0);
    QCOMPARE(scene.label(25)->text(), QStringLiteral("-"));
    QCOMPARE(scene70.label(3)->text(), QStringLiteral("-"));
}

void tst_OverviewScene::noValueBeforeTheFirstValueSet_data()
{
    QTest::addColumn<bool>("family70");
    // Every box that shows a value the unit sends, by the scenes' tables.
    QTest::addColumn<QList<int>>("valueBoxes");
    // These lists must equal what valueBoxes() returns, in this order.
    QTest::newRow("100 family") << false << QList<int> { 1, 4, 7, 10, 16, 18, 22, 25, 28, 31, 33, 36, 44, 47 };
    QTest::newRow("70 family") << true << QList<int> { 3, 6, 9, 11, 14, 20, 23, 26, 28 };
}

// No unit yet: no number that could pass for a reading (-5.0 °C, 1200 ppm,
// "active"), only "-", in boxes of unchanged place and size.
void tst_OverviewScene::noValueBeforeTheFirstValueSet()
{
    QFETCH(bool, family70);
    QFETCH(QList<int>, valueBoxes);
    CRecordingPagePrompt prompt;
    // Both families sit behind a base pointer so that one loop covers them. The prompt is declared
    // first so it outlives the scene.
    std::unique_ptr<COverviewSceneBase> pScene(family70 ? static_cast<COverviewSceneBase*>(new COverviewScene70)
                                                        : new COverviewScene(nullptr, &prompt));
    QCOMPARE(pScene->valueBoxes().toList(), valueBoxes);
    for (int nBox : valueBoxes) {
        QCOMPARE(pScene->label(nBox)->text(), QStringLiteral("-"));
        QCOMPARE(boxRect(pScene->label(nBox)).height(), 50.0);
    }
    // Nothing else reads like a number.
    for (int i = 0; i < pScene->labelCount(); ++i) {
        const QString strText = pScene->label(i)->text();
        // The pattern matches texts made of leading spaces or hyphens followed by a digit and
        // further digits or dots. So "-5.0" or "1200" fails the check, while "-" and " - " pass.
        QVERIFY2(!strText.contains(QRegularExpression(QStringLiteral("^[ -]*[0-9][0-9.]*$"))), qPrintable(strText));
    }
    // No value set has arrived yet, so there is no time stamp.
    QVERIFY(!pScene->lastValuesAt().isValid());
    // A unit that goes away before it sent anything leaves nothing to mark.
    pScene->markValuesOld();
    QVERIFY(!pScene->showsOldValues());
}

void tst_OverviewScene::oldValuesAreMarkedUntilTheNextValueSet_data()
{
    QTest::addColumn<bool>("family70");
    QTest::newRow("100 family") << false;
    QTest::newRow("70 family") << true;
}

// The unit went away or stopped answering: its last values stay, greyed out
// under "last values at HH:MM"; the next value set shows them normally.
void tst_OverviewScene::oldValuesAreMarkedUntilTheNextValueSet()
{
    QFETCH(bool, family70);
    CRecordingPagePrompt prompt;
    COverviewScene scene100(nullptr, &prompt);
    COverviewScene70 scene70;
    // One scene is picked by reference per row; the other stays unused.
    COverviewSceneBase& scene = family70 ? static_cast<COverviewSceneBase&>(scene70) : scene100;
    auto poll = [&] {
        if (family70)
            scene70.setCurrentValues(CPrimLogBuilder70().temp(SPrimLogEntry_70::F_ExtractTemp, 21.5).values(), 4711, 0);
        else
            scene100.setCurrentValues(CPrimLogBuilder().temp(F::F_ExtractTemp, 21.5).values(), 4711, -60);
    };
    // The extract temperature box index differs per family. The box right after it holds no value
    // and serves as the unchanged reference.
    const int nExtractBox = family70 ? 3 : 25;
    // Bracketing the poll with two clock readings, widened by 1 ms, checks the stamp without
    // relying on a fixed time.
    const QDateTime before = QDateTime::currentDateTime();
    poll();
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(scene.lastValuesAt() >= before.addMSecs(-1) && scene.lastValuesAt() <= after.addMSecs(1));
    QVERIFY(!scene.showsOldValues());
    // The caption may not exist yet; if it does, it must be hidden.
    QVERIFY(!scene.oldValuesCaption() || scene.oldValuesCaption()->isHidden());

    scene.markValuesOld();
    QVERIFY(scene.showsOldValues());
    // Marking keeps the last value's text; only its look changes.
    QCOMPARE(scene.label(nExtractBox)->text(), QStringLiteral("21.5"));
    QVERIFY(scene.oldValuesCaption() && !scene.oldValuesCaption()->isHidden());
    QCOMPARE(scene.oldValuesCaption()->text(),
             QStringLiteral("last values at %1").arg(scene.lastValuesAt().toString(QStringLiteral("HH:mm"))));
    // Every value box and bar steps back; names and units do not.
    for (int nBox : scene.valueBoxes())
        QVERIFY(scene.label(nBox)->graphicsProxyWidget()->opacity() < 0.5);
    // The label after the extract box keeps full opacity.
    QCOMPARE(scene.label(nExtractBox + 1)->graphicsProxyWidget()->opacity(), 1.0);
    const auto* pBar = family70 ? static_cast<QWidget*>(scene70.bar(COverviewSceneState70::BAR_Humidity))
                                : scene100.bar(S::BAR_Humidity);
    QVERIFY(pBar->graphicsProxyWidget()->opacity() < 0.5);
    // A shown view lets grab() render the greyed scene into a screenshot, whose file name carries
    // the family number.
    CMyGraphicsView view(&scene);
    view.resize(1200, 667);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.grab().save(screenshotPath(QStringLiteral("overview_old_values_%1.png").arg(family70 ? 70 : 100))));

    // The next value set clears the mark: the caption hides and opacity returns to exactly 1.0.
    poll();
    QVERIFY(!scene.showsOldValues());
    QVERIFY(scene.oldValuesCaption()->isHidden());
    for (int nBox : scene.valueBoxes())
        QCOMPARE(scene.label(nBox)->graphicsProxyWidget()->opacity(), 1.0);
    QCOMPARE(pBar->graphicsProxyWidget()->opacity(), 1.0);
}

// Every framed box whose text, in the font the label really draws with,
// is wider than the room inside its 3 px frame.
QStringList tst_OverviewScene::textsOverTheirFrames(const COverviewSceneBase& scene)
{
    QStringList over;
    for (int i = 0; i < scene.labelCount(); ++i) {
        QLabel* pLabel = scene.label(i);
        // Only labels whose style sheet sets a border width count as framed. Hidden ones draw
        // nothing and are skipped.
        if (!pLabel->styleSheet().contains(QLatin1String("border-width")) || pLabel->isHidden())
            continue;
        // Polishing first applies the style sheet's font, so the metrics measure what is drawn.
        pLabel->ensurePolished();
        const int nNeeded = QFontMetrics(pLabel->font()).horizontalAdvance(pLabel->text());
        // The room is the box width minus the 3 px frame on both sides.
        const qreal dRoom = boxRect(pLabel).width() - 2 * 3;
        // Each entry names the box, its text, and the needed and available widths, for the failure
        // message.
        if (nNeeded > dRoom)
            over << QStringLiteral("box %1 \"%2\": %3 > %4").arg(i).arg(pLabel->text()).arg(nNeeded).arg(dRoom);
    }
    return over;
}

// The framed boxes were sized for a narrower bold font than Linux desktops
// have; a word in them shrinks rather than covering the frame, and the
// numbers keep the full size.
void tst_OverviewScene::framedTextsStayInsideTheirFrames()
{
    CRecordingPagePrompt prompt;
    COverviewScene scene(nullptr, &prompt);
    // This first check runs on the initial texts, before any value set.
    QVERIFY2(textsOverTheirFrames(scene).isEmpty(), qPrintable(textsOverTheirFrames(scene).join("; ")));

    // Extreme values give the longest texts: negative temperatures with decimals, 100 %, a
    // four-digit CO2 value and "inactive".
    scene.setCurrentValues(CPrimLogBuilder().temp(F::F_OutdoorTemp, -20.5).set(F::F_OutdoorHum, 100).temp(F::F_ExtractTemp, 21.0).temp(F::F_SupplyTempVirt, -10.5).co2(2000).flow(100, 100).enthalpy(false).values(),
                           5000, -75);
    QCOMPARE(scene.label(S::BOX_HumRecoveryState)->text(), QStringLiteral("inactive"));
    QVERIFY2(textsOverTheirFrames(scene).isEmpty(), qPrintable(textsOverTheirFrames(scene).join("; ")));
    // Value boxes 1 and 33 keep the full 30 px size even with these texts.
    QCOMPARE(scene.boxFontPixelSize(1), 30);
    QCOMPARE(scene.boxFontPixelSize(33), 30);

    // A shorter word again gets the full size back, when it fits.
    scene.setCurrentValues(CPrimLogBuilder().flow(60, 60).enthalpy(true).values(), 5000, -75);
    QCOMPARE(scene.label(S::BOX_HumRecoveryState)->text(), QStringLiteral("active"));
    QCOMPARE(scene.boxFontPixelSize(S::BOX_HumRecoveryState), 30);
    // Going back to "active" also restores frame style 8.
    QCOMPARE(scene.label(S::BOX_HumRecoveryState)->styleSheet(), COverviewSceneBase::boxStyle(8));

    // The 70 family is checked with its own extreme temperatures and air qualities.
    COverviewScene70 scene70;
    scene70.setCurrentValues(CPrimLogBuilder70().temp(SPrimLogEntry_70::F_ExtractTemp, -20.5).temp(SPrimLogEntry_70::F_SupplyTemp70, -20.5).airQuality(2000, 2000).values(),
                             4711, 0);
    QVERIFY2(textsOverTheirFrames(scene70).isEmpty(), qPrintable(textsOverTheirFrames(scene70).join("; ")));
}

void tst_OverviewScene::viewFitsTheScene()
{
    CRecordingPagePrompt prompt;
    COverviewScene scene(nullptr, &prompt);
    CMyGraphicsView view(&scene);
    // The spy records every size the view reports, and the last one must equal the viewport size.
    QSignalSpy sizes(&view, &CMyGraphicsView::sizeChanged);
    // At 904 × 700 the viewport is narrower in ratio than the scene's 1800 × 1000, so the width
    // limits the scale.
    view.resize(904, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(!sizes.isEmpty());
    QCOMPARE(sizes.last().at(0).toSize(), view.viewport()->size());
    // The width decides: the whole 1800 units fit into the viewport.
    const QRect shown = view.mapFromScene(scene.sceneRect()).boundingRect();
    // Up to 8 px of slack allows for rounding and margins, but the scene must never overflow the
    // viewport.
    QVERIFY2(shown.width() <= view.viewport()->width() && shown.width() >= view.viewport()->width() - 8,
             qPrintable(QStringLiteral("%1 in %2").arg(shown.width()).arg(view.viewport()->width())));
    QVERIFY(shown.height() <= view.viewport()->height());
    // Equal horizontal and vertical scale means the scene is not distorted.
    QCOMPARE(view.transform().m11(), view.transform().m22());
}

QTEST_MAIN(tst_OverviewScene)
#include "tst_OverviewScene.moc"
