#include "search/search.h"

// Placeholder until the search panels land.
namespace search {

void install(QWidget*) {}
void 初始化面板() {}

} // namespace search
