#include "FelLedWidget.h"
#include "TrafficLightWidget.h"
#include "TriStateIndicator.h"

#include <QTimer>
#include <QtTest>

// The status label, the lamp and the traffic light made of four lamps. The
// light's blinking is driven through its one timer, never by waiting.
class tst_IndicatorWidgets : public QObject
{
    Q_OBJECT
private slots:
    void triStateColour_data();
    void triStateColour();
    void triStateTextFits_data();
    void triStateTextFits();
    void ledPlacement_data();
    void ledPlacement();
    void ledShading();
    void steadyLamp_data();
    void steadyLamp();
    void blinkRhythm();
    void blinkingAgainKeepsRhythm();
    void blinkOffAndOnKeepsOneRhythm();
    void blinkToSteadyAtOnce();
    void otherLampRestartsLit();
};

namespace {
QColor pixel(QWidget& widget, const QPoint& point)
{
    return widget.grab().toImage().pixelColor(point);
}

QString litLamps(const CTrafficLightWidget& light)
{
    QString strLit;
    for (int i = 0; i < CTrafficLightWidget::LED_COUNT; ++i)
        strLit += light.led(i)->isSwitchedOn() ? QLatin1Char('1') : QLatin1Char('0');
    return strLit;
}

QTimer* blinkTimer(CTrafficLightWidget& light)
{
    const QList<QTimer*> timers = light.findChildren<QTimer*>();
    return timers.size() == 1 ? timers.first() : nullptr;
}

// What the event loop would do when the pending shot is due.
void fire(QTimer* pTimer)
{
    QVERIFY(pTimer->isActive());
    QVERIFY(QMetaObject::invokeMethod(pTimer, "timeout"));
}
}

void tst_IndicatorWidgets::triStateColour_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("background");
    QTest::newRow("0 fault: red") << 0 << QColor(224, 160, 160);
    QTest::newRow("1 neutral: grey") << 1 << QColor(160, 160, 160);
    QTest::newRow("2 good: green") << 2 << QColor(160, 224, 160);
    QTest::newRow("5 shows like good") << 5 << QColor(160, 224, 160);
}

void tst_IndicatorWidgets::triStateColour()
{
    QFETCH(int, state);
    QFETCH(QColor, background);
    // In a window, as in the main window's tool row, where the margins show
    // the window behind.
    QWidget window;
    auto* pIndicator = new CTriStateIndicator(&window);
    pIndicator->setGeometry(0, 0, 160, 30);
    pIndicator->setState(CTriStateIndicator::EState(state), QStringLiteral("ok"));
    QCOMPARE(pIndicator->text(), QStringLiteral("ok"));
    QCOMPARE(pIndicator->minimumWidth(), 100);
    // Inside the border, beside the centred text.
    QCOMPARE(pixel(window, QPoint(14, 15)), background);
    // The left margin of 6 px stays uncoloured.
    QVERIFY(pixel(window, QPoint(2, 15)) != background);
}

void tst_IndicatorWidgets::triStateTextFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::newRow("outside air sensor, tool row size") << "Temperature sensor outside air" << QSize(180, 24);
    QTest::newRow("2nd room flap, narrow") << "Flap extract air 2nd room" << QSize(120, 24);
    QTest::newRow("German umlauts and descenders") << QString::fromUtf8("Feuchtigk.-Sensor Außenluft")
                                                   << QSize(160, 22);
    QTest::newRow("short text, low box") << "ok" << QSize(160, 20);
}

// The unit's status box in the main window's tool row is no taller than the
// serial-number chooser and gets what width the row leaves: a long error
// text is drawn smaller, whole, with its descenders and umlauts.
void tst_IndicatorWidgets::triStateTextFits()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QWidget window;
    QFont font = window.font();
    font.setPointSize(12); // the main window's font
    window.setFont(font);
    auto* pIndicator = new CTriStateIndicator(&window);
    pIndicator->setState(CTriStateIndicator::ST_FAULT, text);
    pIndicator->setGeometry(QRect(QPoint(0, 0), size));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Inside the style sheet's box: 6 px margin and 1 px border on the left,
    // 1 px border on the right, 2 px margin and 1 px border above and below.
    const QRect room = pIndicator->rect().adjusted(7, 3, -1, -3);
    const QFontMetrics metrics(pIndicator->font());
    QVERIFY2(metrics.horizontalAdvance(text) <= room.width(),
             qPrintable(QStringLiteral("%1 > %2").arg(metrics.horizontalAdvance(text)).arg(room.width())));
    QVERIFY2(metrics.height() <= room.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(metrics.height()).arg(room.height())));

    // With room again the text gets its full size back, and the layout is
    // asked for room at full size.
    pIndicator->setGeometry(0, 0, 600, 40);
    QCOMPARE(QFontInfo(pIndicator->font()).pixelSize(), QFontInfo(window.font()).pixelSize());
    QVERIFY(pIndicator->sizeHint().width() >= QFontMetrics(window.font()).horizontalAdvance(text));
    QCOMPARE(pIndicator->minimumSizeHint().width(), 100);
}

void tst_IndicatorWidgets::ledPlacement_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("place");
    // A lamp 80 across in a 300 x 80 (or 80 x 300) widget has three places,
    // centred at 40, 150 and 260 along the long side.
    const QSize wide(300, 80);
    const QSize tall(80, 300);
    QTest::newRow("left") << wide << int(Qt::AlignLeft | Qt::AlignVCenter) << 0;
    QTest::newRow("horizontally centred") << wide << int(Qt::AlignHCenter | Qt::AlignVCenter) << 1;
    QTest::newRow("right") << wide << int(Qt::AlignRight | Qt::AlignVCenter) << 2;
    QTest::newRow("top") << tall << int(Qt::AlignLeft | Qt::AlignTop) << 0;
    QTest::newRow("vertically centred") << tall << int(Qt::AlignLeft | Qt::AlignVCenter) << 1;
    QTest::newRow("bottom") << tall << int(Qt::AlignLeft | Qt::AlignBottom) << 2;
    QTest::newRow("QLabel's default: vertically centred") << tall << -1 << 1;
}

void tst_IndicatorWidgets::ledPlacement()
{
    QFETCH(QSize, size);
    QFETCH(int, alignment);
    QFETCH(int, place);
    CFelLedWidget led(nullptr, QColor(255, 0, 0), true);
    led.setFixedSize(size);
    if (alignment >= 0)
        led.setAlignment(Qt::Alignment(alignment));
    const QImage image = led.grab().toImage();
    const bool bWide = size.width() > size.height();
    for (int i = 0; i < 3; ++i) {
        // (72, 72) of the lamp's 100 x 100 square shows the colour itself.
        const int nAlong = 110 * i + 58;
        const QColor colour = image.pixelColor(bWide ? QPoint(nAlong, 58) : QPoint(58, nAlong));
        const bool bRed = colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
        QVERIFY2(bRed == (i == place), qPrintable(QStringLiteral("place %1: %2").arg(i).arg(colour.name())));
    }
}

// Lit, the lamp shows its colour around the focal point lighter and towards
// the rim darker; dark, the same drawing in the colour darkened by 320.
void tst_IndicatorWidgets::ledShading()
{
    const QColor colour(255, 150, 20);
    CFelLedWidget led(nullptr, colour, true);
    led.setFixedSize(100, 100);
    QImage lit = led.grab().toImage();
    led.setSwitchedOn(false);
    QImage dark = led.grab().toImage();

    // 0.8 of the way from the focal point (40, 40) through the centre to the
    // rim: the colour itself; at the focal point: lighter.
    auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6;
    };
    QVERIFY2(near(lit.pixelColor(72, 72), colour), qPrintable(lit.pixelColor(72, 72).name()));
    QVERIFY(lit.pixelColor(40, 40).lightness() > colour.lightness() + 40);
    QVERIFY2(near(dark.pixelColor(72, 72), colour.darker(320)), qPrintable(dark.pixelColor(72, 72).name()));
    // The circle reaches from 1 to 99, its outline into the outermost pixels
    // on both sides, the corners stay empty.
    QVERIFY(lit.pixelColor(0, 50) != lit.pixelColor(0, 0));
    QVERIFY(lit.pixelColor(99, 50) != lit.pixelColor(99, 0));
}

void tst_IndicatorWidgets::steadyLamp_data()
{
    QTest::addColumn<int>("led");
    QTest::addColumn<QString>("lit");
    QTest::newRow("none") << -1 << "0000";
    QTest::newRow("green") << 0 << "1000";
    QTest::newRow("yellow") << 1 << "0100";
    QTest::newRow("orange") << 2 << "0010";
    QTest::newRow("red") << 3 << "0001";
}

void tst_IndicatorWidgets::steadyLamp()
{
    QFETCH(int, led);
    QFETCH(QString, lit);
    CTrafficLightWidget light;
    QCOMPARE(litLamps(light), QStringLiteral("0000"));
    light.setActiveLed(CTrafficLightWidget::LED_RED);
    light.setActiveLed(CTrafficLightWidget::ELed(led));
    QCOMPARE(litLamps(light), lit);
    QVERIFY(!blinkTimer(light)->isActive());
    QCOMPARE(light.led(0)->color(), QColor(0, 255, 0));
    QCOMPARE(light.led(1)->color(), QColor(220, 220, 0));
    QCOMPARE(light.led(2)->color(), QColor(255, 150, 20));
    QCOMPARE(light.led(3)->color(), QColor(255, 0, 0));
}

// Lit at once for 150 ms, dark for 850 ms, lit again: 150 ms in each second.
void tst_IndicatorWidgets::blinkRhythm()
{
    CTrafficLightWidget light;
    QTimer* pTimer = blinkTimer(light);
    QVERIFY(pTimer);
    QVERIFY(pTimer->isSingleShot());
    light.setActiveLed(CTrafficLightWidget::LED_ORANGE, true);
    const QList<QPair<QString, int>> phases = {
        { "0010", 150 }, { "0000", 850 }, { "0010", 150 }, { "0000", 850 }, { "0010", 150 }
    };
    for (int i = 0; i < phases.size(); ++i) {
        QCOMPARE(litLamps(light), phases.at(i).first);
        QCOMPARE(pTimer->interval(), phases.at(i).second);
        QVERIFY(pTimer->isActive());
        fire(pTimer);
    }
}

void tst_IndicatorWidgets::blinkingAgainKeepsRhythm()
{
    CTrafficLightWidget light;
    QTimer* pTimer = blinkTimer(light);
    light.setActiveLed(CTrafficLightWidget::LED_ORANGE, true);
    fire(pTimer);
    QCOMPARE(litLamps(light), QStringLiteral("0000"));
    light.setActiveLed(CTrafficLightWidget::LED_ORANGE, true);
    QCOMPARE(litLamps(light), QStringLiteral("0000"));
    QCOMPARE(pTimer->interval(), 850);
    fire(pTimer);
    QCOMPARE(litLamps(light), QStringLiteral("0010"));
    QCOMPARE(pTimer->interval(), 150);
}

// Off and on again before the pending shot: still one timer, one shot
// pending, and the rhythm starts anew.
void tst_IndicatorWidgets::blinkOffAndOnKeepsOneRhythm()
{
    CTrafficLightWidget light;
    light.setActiveLed(CTrafficLightWidget::LED_YELLOW, true);
    light.setActiveLed(CTrafficLightWidget::LED_YELLOW, false);
    QVERIFY(!blinkTimer(light)->isActive());
    light.setActiveLed(CTrafficLightWidget::LED_YELLOW, true);
    QTimer* pTimer = blinkTimer(light);
    QVERIFY(pTimer);
    QCOMPARE(litLamps(light), QStringLiteral("0100"));
    QCOMPARE(pTimer->interval(), 150);
    fire(pTimer);
    QCOMPARE(litLamps(light), QStringLiteral("0000"));
    QCOMPARE(pTimer->interval(), 850);
    fire(pTimer);
    QCOMPARE(litLamps(light), QStringLiteral("0100"));
    QCOMPARE(light.findChildren<QTimer*>().size(), 1);
}

void tst_IndicatorWidgets::blinkToSteadyAtOnce()
{
    CTrafficLightWidget light;
    QTimer* pTimer = blinkTimer(light);
    light.setActiveLed(CTrafficLightWidget::LED_ORANGE, true);
    fire(pTimer);
    QCOMPARE(litLamps(light), QStringLiteral("0000"));
    light.setActiveLed(CTrafficLightWidget::LED_ORANGE, false);
    QCOMPARE(litLamps(light), QStringLiteral("0010"));
    QVERIFY(!light.isBlinking());
    QVERIFY(!pTimer->isActive());
    light.setActiveLed(CTrafficLightWidget::LED_NONE, false);
    QCOMPARE(litLamps(light), QStringLiteral("0000"));
}

void tst_IndicatorWidgets::otherLampRestartsLit()
{
    CTrafficLightWidget light;
    QTimer* pTimer = blinkTimer(light);
    light.setActiveLed(CTrafficLightWidget::LED_GREEN, true);
    fire(pTimer);
    light.setActiveLed(CTrafficLightWidget::LED_RED, true);
    QCOMPARE(litLamps(light), QStringLiteral("0001"));
    QCOMPARE(pTimer->interval(), 150);
}

QTEST_MAIN(tst_IndicatorWidgets)
#include "tst_IndicatorWidgets.moc"
