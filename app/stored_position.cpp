/*
 * Tests the stored frame for overlap with each screen and, when it meets none, clamps it into the
 * first.
 */
#include "app/stored_position.h"

QPoint reachablePosition(const QPoint& stored, const QSize& frame, const QList<QRect>& screens)
{
    // 64-bit edges: a stored INT_MIN or INT_MAX must not wrap around.
    const qint64 left = stored.x();
    const qint64 top = stored.y();
    const qint64 right = left + frame.width();
    const qint64 bottom = top + frame.height();
    for (const QRect& s : screens) {
        const qint64 sl = s.left(), st = s.top(), sr = sl + s.width(), sb = st + s.height();
        // Strict comparisons: a frame at left 1920 only touches a screen spanning 0 to 1920 and
        // counts as off it.
        if (left < sr && right > sl && top < sb && bottom > st)
            return stored;
    }
    if (screens.isEmpty())
        return stored;
    const QRect p = screens.first();
    // A frame wider than the screen makes high fall below low (1920 - 2000 = -80); qMax lifts it
    // to low, so the left or top edge stays visible.
    const auto fit = [](qint64 v, qint64 low, qint64 high) { return int(qBound(low, v, qMax(low, high))); };
    return {fit(left, p.left(), qint64(p.left()) + p.width() - frame.width()),
            fit(top, p.top(), qint64(p.top()) + p.height() - frame.height())};
}
