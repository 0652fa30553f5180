// Any bytes through the GBK decoder: no crash, and text without replacement characters goes back
// to the same text.
#include "config/config_file.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = config::fromGbk(bytes);
    if (!text.contains(QChar::ReplacementCharacter) && config::fromGbk(config::toGbk(text)) != text)
        std::abort();
    (void)config::到整数(text);
    return 0;
}
