#pragma once
// Host names and whole addresses of outside services: settings kept in one table.
#include <QString>

namespace config {

// The host of a service by its key (for example "baidu"); the empty text for an unknown key.
QString host(const QString& key);

} // namespace config
