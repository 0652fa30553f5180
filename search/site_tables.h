#pragma once
// The five site tables and the one rule that turns a row and a keyword into an address.
// No widget here: the panels ask through a predicate which of their buttons are checked.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace search {

// One row of a site table.
struct SiteRow {
    QString radio;   // the site or engine radio button
    QString box;     // the category box; web search only, empty elsewhere
    QString host;
    // The address after the host: the keyword goes between consecutive pieces. One piece is a
    // fixed page, two put the keyword in once, three put it in twice.
    QStringList pieces;
    QString caption; // what the radio button writes into its panel's search button; empty for web search
};

// A fixed page of a button that takes no keyword.
struct FixedPage {
    QString button;
    QString host;
    QString path;
};

// Every ASCII character other than letters, digits and "-._~" as "%" and two upper-case hex
// digits; everything outside ASCII stays as it is.
QString encodeKeyword(const QString& keyword);

// "http://", the host, then the pieces joined by the encoded keyword.
QString composeAddress(const SiteRow& row, const QString& keyword);
QString pageAddress(const FixedPage& page);

// Walks the whole table in order. A row passes when its radio button and (if it has one) its box
// are checked and the keyword is not empty; each passing row gives its address.
QStringList searchAddresses(const QList<SiteRow>& table, const std::function<bool(const QString&)>& isChecked,
                            const QString& keyword);

// The search panels' tables: the web search panel's, then one for each site panel.
enum class SiteTable { WebSearch, Video, Shopping, Lookup, Tools };
const QList<SiteRow>& siteTable(SiteTable table);
const QList<FixedPage>& groupBuyPages();

} // namespace search
