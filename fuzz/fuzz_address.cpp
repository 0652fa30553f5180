// Any keyword through every row of every site table: no crash, the address starts with the row's
// scheme, host and first piece, and the keyword goes in without a reserved character.
#include "search/site_tables.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString keyword = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString encoded = search::encodeKeyword(keyword);
    for (QChar c : encoded)
        if (c.unicode() < 0x80 && QStringLiteral("&#+?=/ :;,@!$'()*[]\\\"<>{}|^`").contains(c))
            std::abort();
    using search::SiteTable;
    for (const SiteTable table :
         {SiteTable::WebSearch, SiteTable::Video, SiteTable::Shopping, SiteTable::Lookup, SiteTable::Tools})
        for (const search::SiteRow& row : search::siteTable(table)) {
            const QString address = search::composeAddress(row, keyword);
            const QString head = QStringLiteral("http://") + row.host + row.pieces.value(0);
            if (!address.startsWith(head))
                std::abort();
            if (row.pieces.size() > 1 && !keyword.isEmpty() && !address.contains(encoded))
                std::abort();
        }
    return 0;
}
