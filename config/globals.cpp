/*
 * Gives the shared globals their start values: zero or empty text.
 */
#include "config/globals.h"

namespace config {

int 当前面板 = 0;
int 入口模式 = 0;
QString 皮肤提示;
std::atomic<int> 皮肤序号{0};

} // namespace config
