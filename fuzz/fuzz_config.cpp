// Any bytes as 配置.ini, then one write: no crash, the written key reads back, every other key
// reads as before.
#include "config/config_file.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray stripped(QByteArray s)
{
    s.replace('\r', QByteArray());
    s.replace('\n', QByteArray());
    s.replace('\0', QByteArray());
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Layout: section \x01 key \x01 value \x01 file text.
    const QByteArray in(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = in.split('\x01');
    if (parts.size() < 4)
        return 0;
    const QByteArray section = parts[0].trimmed();
    const QByteArray key = parts[1].trimmed();
    const QByteArray value = parts[2].trimmed();
    const QByteArray text = in.mid(parts[0].size() + parts[1].size() + parts[2].size() + 3);
    if (section.isEmpty() || key.isEmpty() || section.contains(']') || key.contains('=') || section != stripped(section)
        || key != stripped(key) || key.startsWith(';') || key.startsWith('['))
        return 0;

    const QByteArray after = config::writeValue(text, section, key, value);
    if (config::readValue(after, section, key) != stripped(value))
        std::abort();

    // Every other section and key of the file: probe the names its lines carry.
    QByteArray current;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[') && line.contains(']')) {
            current = line.mid(1, line.indexOf(']') - 1).trimmed();
            continue;
        }
        const qsizetype eq = raw.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray k = raw.left(eq).trimmed();
        if (current == section && k == key)
            continue;
        if (config::readValue(text, current, k) != config::readValue(after, current, k))
            std::abort();
    }
    return 0;
}
