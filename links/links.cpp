#include "links/links.h"

// Placeholder until the link menus land.
namespace links {

void install(QWidget*) {}

} // namespace links
