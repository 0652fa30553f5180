#pragma once
// Host names and whole addresses of outside services: settings kept in two tables.
#include <QString>

namespace config {

// The host name of a service by its key (for example "baidu_web"); the empty text for any other key,
// a whole address's key included.
QString host(const QString& key);

// A whole address ("http://…") by its key (for example "feedback_chat"); the empty text for any other
// key, a host's key included.
QString address(const QString& key);

} // namespace config
