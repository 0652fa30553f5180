/*
 * Looks for an older process of the same name in one listing and, if there is one, ends this
 * process with code 0.
 */
#include "app/instance_guard.h"

bool mustGiveWay(const QList<platform::ProcessInfo>& processes, const QString& ownName, qint64 ownPid)
{
    quint64 ownStart = 0;
    bool ownFound = false;
    for (const platform::ProcessInfo& p : processes)
        if (p.pid == ownPid) {
            ownStart = p.startTicks;
            ownFound = true;
        }
    for (const platform::ProcessInfo& p : processes) {
        if (p.pid == ownPid || p.exeName != ownName)
            continue;
        // Without an own entry there is no start to compare, so a namesake alone decides. At equal
        // ticks, pid 41 yields to 40.
        if (!ownFound || p.startTicks < ownStart || (p.startTicks == ownStart && p.pid < ownPid))
            return true;
    }
    return false;
}

void 检查重复运行()
{
    platform::Os& os = platform::os();
    if (mustGiveWay(os.processes(), os.ownExeName(), os.ownPid()))
        os.exitNow(0);
}
