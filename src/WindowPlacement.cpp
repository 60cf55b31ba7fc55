#include "WindowPlacement.h"

#include <QtGlobal>

namespace {

// A size no larger than the area, and no smaller than minimum where the
// area has room for it.
QSize boundedSize(const QSize& wanted, const QRect& area, const QSize& minimum)
{
    QSize size = wanted.boundedTo(area.size());
    return size.expandedTo(minimum.boundedTo(area.size()));
}

// rect moved by the least distance so that it lies inside area.
QRect movedInside(QRect rect, const QRect& area)
{
    if (rect.right() > area.right())
        rect.moveRight(area.right());
    if (rect.bottom() > area.bottom())
        rect.moveBottom(area.bottom());
    if (rect.left() < area.left())
        rect.moveLeft(area.left());
    if (rect.top() < area.top())
        rect.moveTop(area.top());
    return rect;
}

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QRect CWindowPlacement::firstPlacement(const QRect& available, const QSize& minimum)
{
    const int nHeight = available.height() * 9 / 10;
    const int nPictureWidth = int((nHeight - ChromeHeight) * PictureAspect) + ChromeWidth;
    const int nWidth = qMin(available.width() * 9 / 10, nPictureWidth);
    QRect rect(QPoint(0, 0), boundedSize(QSize(nWidth, nHeight), available, minimum));
    rect.moveCenter(available.center());
    return movedInside(rect, available);
}

// The title bar's middle part, where a user grabs the window.
static QRect gripOf(const QRect& window)
{
    QRect grip(0, 0, qMin(CWindowPlacement::GripWidth, window.width()),
               qMin(CWindowPlacement::GripHeight, window.height()));
    grip.moveCenter(QPoint(window.center().x(), window.top() + grip.height() / 2));
    return grip;
}

bool CWindowPlacement::isReachable(const QRect& window, const QVector<QRect>& availableAreas)
{
    const QRect grip = gripOf(window);
    for (const QRect& area : availableAreas) {
        // A window larger than its screen would hide its own edges.
        if (area.contains(grip) && window.width() <= area.width() && window.height() <= area.height())
            return true;
    }
    return false;
}

QRect CWindowPlacement::reachablePlacement(const QRect& remembered, const QVector<QRect>& availableAreas,
                                           const QSize& minimum)
{
    if (availableAreas.isEmpty() || isReachable(remembered, availableAreas))
        return remembered;
    QRect target = availableAreas.first();
    qint64 nBest = 0;
    for (const QRect& area : availableAreas) {
        const qint64 nOverlap = overlap(area, remembered);
        if (nOverlap > nBest) {
            nBest = nOverlap;
            target = area;
        }
    }
    const QRect rect(remembered.topLeft(), boundedSize(remembered.size(), target, minimum));
    return movedInside(rect, target);
}
