#pragma once
// The desktop's part of the outside world: the default browser, message boxes, the pointer and
// the screens. Everything else is the system's.
#include "platform/system_os.h"

namespace platform {

class RealOs final : public SystemOs {
public:
    void openAddress(const QString& address) override;
    void messageBox(const QString& text, int icon, const QString& title) override;
    QPoint pointerPos() override;
    int screenWidth() override;
    QList<QRect> screens() override;
};

// Makes os() the desktop's; the program calls it first thing.
void useRealOs();

} // namespace platform
