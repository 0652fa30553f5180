#pragma once
// The secondary windows' entry points for the main window.
class QAbstractButton;

namespace windows {

// The top bar's buttons that open a secondary window.
struct OpeningButtons {
    QAbstractButton* leisure = nullptr;  // 按钮休闲娱乐
    QAbstractButton* feedback = nullptr; // 按钮用户反馈
    QAbstractButton* settings = nullptr; // 按钮功能设置
};

// Connects the buttons; a null button is left out.
void install(const OpeningButtons& buttons);

} // namespace windows
