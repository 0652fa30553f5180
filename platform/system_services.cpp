#include "platform/real_os.h"

// Start at log-on and the command interpreter; filled in with the settings window's services.
namespace platform {

bool RealOs::setAutostart(const QString&, const QString&) { return false; }
bool RealOs::removeAutostart(const QString&) { return false; }
bool RealOs::runBatch(const QString&) { return false; }

} // namespace platform
