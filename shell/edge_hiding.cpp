#include "shell/edge_hiding.h"

#include "config/settings.h"

namespace shell {

EdgeMove edgeHidingStep(const QString& switchValue, QPoint pointer, QRect frame, int screenWidth)
{
    if (!config::isOnText(config::key::是否靠边, switchValue))
        return {};
    // 64 bits: a window placed far off by a hand-edited position must not wrap around.
    const qint64 l = frame.x(), t = frame.y(), w = frame.width(), h = frame.height();
    const qint64 x = pointer.x(), y = pointer.y(), sw = screenWidth;
    // Every bound is inclusive: the column and the row just past the window count as inside.
    const bool inside = l <= x && x <= l + w && t <= y && y <= t + h;
    const auto to = [](EdgeMove::Axis axis, qint64 v) { return EdgeMove{axis, int(v)}; };
    if (!inside) {
        if (l <= 0)
            return to(EdgeMove::Left, kEdgeStrip - w);
        if (l + w >= sw)
            return to(EdgeMove::Left, sw - kEdgeStrip);
        if (t <= 0)
            return to(EdgeMove::Top, kEdgeStrip - h);
        return {};
    }
    if (l <= 0)
        return to(EdgeMove::Left, 0);
    // Only the exact parking place comes back; a window merely crossing the right edge stays.
    if (l == sw - kEdgeStrip)
        return to(EdgeMove::Left, sw - w);
    if (t <= 0)
        return to(EdgeMove::Top, 0);
    return {};
}

} // namespace shell
