#pragma once
// The link menus' tables and the addresses of this folder's pages. No widgets here.
#include <QString>

#include <array>
#include <optional>

namespace links {

// What a category button writes into one site button; an empty field leaves that property alone.
struct SiteButtonChange {
    std::optional<QString> caption;
    std::optional<bool> shown;
};

struct Category {
    QString button;
    int mode = 0;
    std::array<SiteButtonChange, 5> sites;
};

// The four category buttons in menu order.
const std::array<Category, 4>& categories();

// The page that site button n (1..5) opens in link-menu mode mode; empty when that click opens nothing.
QString sitePage(int mode, int site);

// The stations go in encoded as a search keyword is.
QString trainQueryPage(const QString& start, const QString& end);
QString makerHomePage();
QString makerUpdatePage();
QString airTicketPage();
QString virusScanPage();

} // namespace links
