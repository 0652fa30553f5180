#pragma once
// The program's four global values. They live from start to end; only 当前面板 is saved.
#include <QString>

#include <atomic>

namespace config {

// Panel index 0..4 of the panel chosen last on the toolbar (user-interface thread only).
extern int 当前面板;
// Link-menu mode 0..4 (user-interface thread only).
extern int 入口模式;
// The current-skin message set by the last skin button in this run.
extern QString 皮肤提示;
// The skin chosen in the settings window; the skin thread reads it, hence atomic.
extern std::atomic<int> 皮肤序号;

} // namespace config
