/*
 * Builds the web addresses behind the link menus, the top bar and the ticket buttons from hosts
 * and whole addresses kept in the config tables. A category from categories relabels and shows the
 * site buttons, and its mode together with a button number picks the row that sitePage turns into
 * an address. Nothing is opened here; callers get text.
 */
#include "links/pages.h"

#include "config/hosts.h"
#include "search/site_tables.h"

using namespace Qt::StringLiterals;

namespace links {

namespace {

QString http(const QString& hostKey, const QString& pathAndQuery)
{
    return u"http://"_s + config::host(hostKey) + pathAndQuery;
}

QString colonEncoded(QString address) { return address.replace(u':', u"%3A"_s); }

// QQ's login page that returns to its personal-space service.
QString qzoneLogin()
{
    QString css = colonEncoded(config::address(u"qzone_login_css"_s));
    css.replace(u'?', u"%3F"_s);
    // The "%3fpara%3dizone" tail is already escaped, so it is added after encodeKeyword has run.
    // Likewise "u1%3D" keeps its equals sign inside the value of qlogin_param.
    return http(u"qzone_login"_s,
                u"/cgi-bin/login?link_target=blank&appid=15000101&hide_title_bar=1&no_verifyimg=1&s_url="_s
                    + search::encodeKeyword(config::address(u"qzone_login_success"_s)) + u"%3fpara%3dizone"_s
                    + u"&f_url=loginerroralert&target=top&qlogin_jumpname=jump&qlogin_param=u1%3D"_s
                    + colonEncoded(config::address(u"qzone_home"_s)) + u"&css="_s + css);
}

// Baidu's passport login that returns to its space service; the one page reached over HTTPS.
QString baiduSpaceLogin()
{
    return u"https://"_s + config::host(u"baidu_passport"_s) + u"/?login&psp_tt=2&tpl=sp&fu="_s
        + colonEncoded(config::address(u"baidu_space_login_success"_s)) + u"&u="_s
        + colonEncoded(config::address(u"baidu_space_home"_s));
}

} // namespace

const std::array<Category, 4>& categories()
{
    // Buttons keep their state between categories, so each row must undo what another may have
    // hidden: mode 4 hides buttons 3 to 5, hence mode 1 shows them again. No row hides button 1,
    // so modes 2 to 4 leave its visibility alone.
    static const std::array<Category, 4> table = {{
        {u"超级按钮空间入口"_s, 1,
         {{{u"QQ空间"_s, true}, {u"百度空间"_s, true}, {u"彩虹空间"_s, true}, {u"新浪空间"_s, true},
           {u"狗狗空间"_s, true}}}},
        {u"超级按钮博客入口"_s, 2,
         {{{u"网易博客"_s, {}}, {u"新浪博客"_s, true}, {u"搜狐博客"_s, true}, {u"天涯博客"_s, true},
           {{}, false}}}},
        {u"超级按钮微博入口"_s, 3,
         {{{u"新浪微博"_s, {}}, {u"腾讯微博"_s, true}, {u"搜狐微薄"_s, true}, {u"网易微博"_s, true},
           {{}, false}}}},
        {u"超级按钮空间应用"_s, 4,
         {{{u"百度hi"_s, {}}, {u"网易服务"_s, true}, {{}, false}, {{}, false}, {{}, false}}}},
    }};
    return table;
}

QString sitePage(int mode, int site)
{
    // The site buttons' pages by link-menu mode and button: "http://", a host and a path, or the
    // address a function composes. A button not listed opens nothing.
    struct SitePage {
        int mode;
        int site;
        QString hostKey;
        QString path;
        // When set, hostKey and path are ignored.
        QString (*compose)();
    };
    // Modes must match those in categories, and site is the index there plus one: mode 4, site 2
    // is 网易服务.
    static const SitePage pages[] = {
        {1, 1, {}, {}, qzoneLogin},
        {1, 2, {}, {}, baiduSpaceLogin},
        {1, 3, u"rainbow_space"_s, u"/passport.5p"_s, nullptr},
        {1, 4, u"sina_space"_s, u"/"_s, nullptr},
        {1, 5, u"gougou_space"_s, u"/login.html"_s, nullptr},
        {2, 1, u"netease_blog_signup"_s, u"/initActivation.do"_s, nullptr},
        {2, 2, u"sina_blog_signin"_s, u"/signup/signin.php?"_s, nullptr},
        {2, 3, u"sohu_blog"_s, u"/"_s, nullptr},
        {2, 4, u"tianya_blog"_s, u"/#app=blog"_s, nullptr},
        {3, 1, u"sina_weibo_signup"_s, u"/reg.php?ps=u3&lang=zh"_s, nullptr},
        {3, 2, u"tencent_weibo"_s, u"/"_s, nullptr},
        {3, 3, u"sohu_weibo"_s, u"/pub"_s, nullptr},
        {3, 4, u"netease_weibo"_s, u"/session"_s, nullptr},
        {4, 1, u"baidu_hi"_s, u"/?"_s, nullptr},
        {4, 2, u"netease_blog_services"_s, u"/services/all.html"_s, nullptr},
    };
    for (const SitePage& page : pages) {
        // Composing only on a match means config is read for the clicked page alone.
        if (page.mode == mode && page.site == site)
            return page.compose ? page.compose() : http(page.hostKey, page.path);
    }
    return {};
}

QString trainQueryPage(const QString& start, const QString& end)
{
    return http(u"train_times"_s,
                u"/chaxun/result.asp?txtChuFa="_s + search::encodeKeyword(start) + u"&txtDaoDa="_s + search::encodeKeyword(end));
}

// These two are stored as whole addresses, so they skip http(), which would double the scheme.
QString makerHomePage() { return config::address(u"kestrune_home"_s); }
QString makerUpdatePage() { return config::address(u"kestrune_update"_s); }
QString airTicketPage() { return http(u"air_tickets"_s, u"/jb.htm"_s); }
QString virusScanPage() { return http(u"virus_scan"_s, u"/shadu/onlinescan/main.html"_s); }

} // namespace links
