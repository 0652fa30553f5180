#include "platform/os.h"

#include "platform/system_os.h"

namespace platform {

namespace {
Os* current = nullptr;
Os* real = nullptr;
} // namespace

Os& os()
{
    if (current)
        return *current;
    if (real)
        return *real;
    static SystemOs system;
    return system;
}

void setOs(Os* replacement) { current = replacement; }
void setRealOs(Os* installed) { real = installed; }

} // namespace platform
