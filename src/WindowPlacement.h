#ifndef WINDOWPLACEMENT_H
#define WINDOWPLACEMENT_H

#include <QRect>
#include <QSize>
#include <QVector>

// Where the main window opens: on its first start inside the screen's
// available area at a size that shows the overview picture well; later
// where the user left it, unless that place is on no screen any more (a
// monitor unplugged, a smaller one in its place). Plain rules on rectangles,
// so they are tried on any screen layout without one.
class CWindowPlacement
{
public:
    // The overview picture's width to height, and what the window needs
    // above and beside it (tool row, tabs, margins), in pixels.
    static constexpr double PictureAspect = 1.8;
    static constexpr int ChromeHeight = 130;
    static constexpr int ChromeWidth = 40;
    // The part of a remembered window that must lie on a screen for the
    // user to reach it (its title bar, to drag it).
    static constexpr int GripWidth = 200;
    static constexpr int GripHeight = 60;

    // The first start's window: at most nine tenths of the area, wide
    // enough for the picture at the height it gets, never below minimum
    // (as far as the area allows), centred.
    static QRect firstPlacement(const QRect& available, const QSize& minimum);
    // The remembered window if it can be reached on one of the areas (the
    // first is the primary screen's); otherwise the same size, shrunk to fit
    // where needed, moved fully onto the area it overlaps most, or onto the
    // primary one.
    static QRect reachablePlacement(const QRect& remembered, const QVector<QRect>& availableAreas,
                                    const QSize& minimum);
    // The window's grip lies on an area that is large enough for all of it.
    static bool isReachable(const QRect& window, const QVector<QRect>& availableAreas);
};

#endif // WINDOWPLACEMENT_H
