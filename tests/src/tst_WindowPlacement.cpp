#include "WindowPlacement.h"

#include <QtTest>

using Areas = QVector<QRect>;
Q_DECLARE_METATYPE(Areas)

// Where the main window opens: inside the screen at its first start, where
// the user left it later, and back on a screen when that place is on none.
class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void firstStart_data();
    void firstStart();
    void rememberedPlace_data();
    void rememberedPlace();
};

namespace {
// The smallest window the pages allow (German, service page).
const QSize kMinimum(1000, 560);
}

void tst_WindowPlacement::firstStart_data()
{
    QTest::addColumn<QRect>("available");
    // 1600 x 1000 with a 40 px panel: the form's 1662 x 589 was wider than
    // the screen and too low for the picture.
    QTest::newRow("1600 x 1000") << QRect(0, 0, 1600, 960);
    QTest::newRow("1920 x 1080, panel on the left") << QRect(64, 0, 1856, 1080);
    QTest::newRow("1024 x 600 netbook") << QRect(0, 0, 1024, 576);
    QTest::newRow("second screen right of the first") << QRect(1920, 0, 1280, 1024);
}

void tst_WindowPlacement::firstStart()
{
    QFETCH(QRect, available);
    const QRect placed = CWindowPlacement::firstPlacement(available, kMinimum);
    QVERIFY2(available.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
    QVERIFY(placed.width() >= qMin(kMinimum.width(), available.width()));
    QVERIFY(placed.height() >= qMin(kMinimum.height(), available.height()));
    // Tall enough for the overview: the picture (1.8 : 1) fills the width it gets.
    const int nPictureHeight = placed.height() - CWindowPlacement::ChromeHeight;
    QVERIFY(double(placed.width() - CWindowPlacement::ChromeWidth) <= nPictureHeight * CWindowPlacement::PictureAspect + 1
            || placed.width() == qMin(kMinimum.width(), available.width()));
    // Most of the screen's height where there is room to spare.
    if (available.height() > kMinimum.height() * 3 / 2)
        QVERIFY(placed.height() >= available.height() * 8 / 10);
}

void tst_WindowPlacement::rememberedPlace_data()
{
    QTest::addColumn<QRect>("remembered");
    QTest::addColumn<Areas>("areas");
    QTest::addColumn<QRect>("expected");
    const QRect primary(0, 0, 1600, 960);
    const QRect secondRight(1600, 0, 1920, 1080);
    QTest::newRow("on the screen: kept") << QRect(100, 80, 1200, 700) << Areas { primary } << QRect(100, 80, 1200, 700);
    QTest::newRow("partly off the right edge, grip on screen: kept")
        << QRect(700, 80, 1200, 700) << Areas { primary } << QRect(700, 80, 1200, 700);
    QTest::newRow("grip off the right edge: moved in")
        << QRect(1000, 80, 1200, 700) << Areas { primary } << QRect(400, 80, 1200, 700);
    QTest::newRow("on a second screen that is there: kept")
        << QRect(1800, 100, 1400, 800) << Areas { primary, secondRight } << QRect(1800, 100, 1400, 800);
    QTest::newRow("on a second screen that is gone: onto the primary")
        << QRect(1800, 100, 1400, 800) << Areas { primary } << QRect(200, 100, 1400, 800);
    QTest::newRow("title bar above the screen: moved down")
        << QRect(100, -300, 1200, 700) << Areas { primary } << QRect(100, 0, 1200, 700);
    QTest::newRow("larger than the screen now: shrunk to it")
        << QRect(0, 0, 1900, 1050) << Areas { primary } << QRect(0, 0, 1600, 960);
    QTest::newRow("far away, partly over the second screen: onto that one")
        << QRect(3000, 900, 1000, 700) << Areas { primary, secondRight } << QRect(2520, 380, 1000, 700);
}

void tst_WindowPlacement::rememberedPlace()
{
    QFETCH(QRect, remembered);
    QFETCH(Areas, areas);
    QFETCH(QRect, expected);
    const QRect placed = CWindowPlacement::reachablePlacement(remembered, areas, kMinimum);
    QCOMPARE(placed, expected);
    QVERIFY(CWindowPlacement::isReachable(placed, areas));
}

QTEST_GUILESS_MAIN(tst_WindowPlacement)
#include "tst_WindowPlacement.moc"
