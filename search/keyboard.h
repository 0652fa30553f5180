#pragma once
// The main window's keyboard: focus and keys go only to controls the user can see, Tab follows
// what is on screen, and the keyword box is where focus falls back to.
#include <QList>

class QWidget;

namespace search {

// True when the user can see the control: it is shown, some of it lies inside every parent and the
// window, and at one of its points the window has it (or a part of it) on top, not another control
// such as the train-times bar. A control of a collapsed panel is never on screen.
bool isOnScreen(const QWidget* control);

// The controls Tab walks in the window, in rows top to bottom and each row left to right: those that
// take Tab focus, are enabled and are on screen.
QList<QWidget*> tabOrder(QWidget* window);

// Tab (next) or Shift+Tab in the window. When the focused control has just been hidden, the focus
// goes to the keyword box, or to nothing while that box is hidden too. Returns whether it handled it.
bool moveFocus(QWidget* window, QWidget* keywordBox, bool next);

// From now on a key that reaches a control of the window that is not on screen goes to the keyword
// box instead (or nowhere while the box is hidden), and such a control that gets the focus hands it on.
void installKeyboardGuard(QWidget* window, QWidget* keywordBox);

// Gives the keyword box the focus when its window's focus is nowhere, on the box, or on a control
// that is not on screen; used when the box is shown again.
void keepKeywordFocus(QWidget* keywordBox);

} // namespace search
