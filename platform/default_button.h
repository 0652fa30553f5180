#pragma once
// Enter in a plain window: Qt honours default buttons only in dialogs, so a window that wants them
// gets this filter. QPushButton::setDefault / isDefault is the flag.
class QPushButton;
class QWidget;

namespace platform {

// Enter or Return that no control inside the window took clicks the window's default button.
void installDefaultButtons(QWidget* window);

// The flagged button that Enter pressed at `from` clicks inside `window`, or nullptr.
// Only visible, enabled buttons count. With several flagged, the one fewest steps away from `from`
// in the widget tree wins (up to the common parent, then down), so a bar's own edit box reaches the
// bar's button while the window's keyword box reaches the panel button beside it; on a tie the one
// created first.
QPushButton* defaultButtonFor(QWidget* from, QWidget* window);

} // namespace platform
