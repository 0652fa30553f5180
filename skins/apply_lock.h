#pragma once
#include <mutex>

namespace skins {

// Held by 应用皮肤 for the whole of a run: the file and the toolkit see one run at a time. A
// std::mutex, so that ThreadSanitizer sees the ordering between runs.
std::mutex& applyLock();

} // namespace skins
