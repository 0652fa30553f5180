#include "skins/skins.h"

// Placeholder until the skinning toolkit lands.
namespace skins {

void 应用皮肤(int) {}
void 释放皮肤模块() {}
void 皮肤线程() {}

} // namespace skins
