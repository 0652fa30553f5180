#pragma once
// Skins through the skinning toolkit.
namespace skins {

// Applies skin n (1..33; any other number the empty skin) on the calling thread's behalf.
void 应用皮肤(int n);
// Releases the toolkit at exit.
void 释放皮肤模块();
// Thread routine: applies the skin chosen in the settings window (config::皮肤序号).
void 皮肤线程();

} // namespace skins
