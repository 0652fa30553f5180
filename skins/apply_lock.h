#pragma once
#include <QMutex>

namespace skins {

// Held by 应用皮肤 for the whole of a run: the file and the toolkit see one run at a time.
QMutex& applyLock();

} // namespace skins
