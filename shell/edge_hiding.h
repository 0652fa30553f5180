#pragma once
// The edge-hiding rules, apart from any window: one step decides afresh from the switch, the
// pointer, the window's outer rectangle and the screen width.
#include <QPoint>
#include <QRect>
#include <QString>

namespace shell {

// What one step does: nothing, or one jump of one coordinate of the outer rectangle.
struct EdgeMove {
    enum Axis { None, Left, Top };
    Axis axis = None;
    int value = 0;

    friend bool operator==(const EdgeMove&, const EdgeMove&) = default;
};

// The width of the strip that stays on the screen while the window is parked.
inline constexpr int kEdgeStrip = 2;

// switchValue is the stored 是否靠边 as read; only its exact "on" text lets the step act.
EdgeMove edgeHidingStep(const QString& switchValue, QPoint pointer, QRect frame, int screenWidth);

} // namespace shell
