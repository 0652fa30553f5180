#pragma once
#include "platform/os.h"

// Ends this process at once, silently, when another process of the same executable file name runs.
void 检查重复运行();

// True when this process must give way: another process of exactly the same file name (byte for
// byte, letter case counting) runs that started earlier, or at the same tick with a lower pid. Two
// copies started together thus keep exactly one.
bool mustGiveWay(const QList<platform::ProcessInfo>& processes, const QString& ownName, qint64 ownPid);
