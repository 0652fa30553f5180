#pragma once
// Skins through the skinning toolkit SkinH_EL.dll.
namespace skins {

// Applies skin n (1..33; every other number the empty skin, which gives back the plain look).
// Callable from any thread; returns once the toolkit has taken the skin. Runs one at a time.
void 应用皮肤(int n);
// Writes the toolkit's bytes to SkinH_EL.dll in the program folder, hidden, when no file of that
// name is there; an existing one is left as it is. Called by 应用皮肤.
void 释放皮肤模块();
// Thread routine: applies the skin chosen in the settings window (config::皮肤序号).
void 皮肤线程();

} // namespace skins
