#include "config/hosts.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace config {

namespace {

// Each the service's real host where it still exists. Grouped by the folder that uses them.
const QHash<QString, QString>& table()
{
    static const QHash<QString, QString> hosts = {
        // search
        // links
        // windows
    };
    return hosts;
}

} // namespace

QString host(const QString& key) { return table().value(key); }

} // namespace config
