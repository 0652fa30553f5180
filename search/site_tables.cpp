/*
 * Holds the search sites as data and turns a keyword into the addresses to open. siteTable gives
 * one panel's rows; searchAddresses keeps those whose buttons are checked, and composeAddress
 * builds each address from the row's host and pieces with the encoded keyword between them.
 * groupBuyPages and pageAddress do the same for buttons that need no keyword. The tables are built
 * on first use and then shared by reference, so their hosts are the ones config::host returned at
 * that moment.
 */
#include "search/site_tables.h"

#include "config/hosts.h"

#include <array>
#include <cstddef>

using namespace Qt::StringLiterals;

namespace search {

// Encodes the keyword once and for one use: "%" is itself encoded, so a second pass would turn
// "%20" into "%2520". For example "C++ a&b" becomes "C%2B%2B%20a%26b", and an empty keyword stays
// empty.
QString encodeKeyword(const QString& keyword)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    // Upper bound, as a character gives either one or three characters of output.
    out.reserve(keyword.size() * 3);
    for (const QChar c : keyword) {
        const char16_t u = c.unicode();
        const bool unreserved = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                                || u == u'-' || u == u'.' || u == u'_' || u == u'~';
        // Works on UTF-16 units. Both halves of a surrogate pair are above 0x80, so a character
        // outside the basic plane passes through whole.
        if (u >= 0x80 || unreserved) {
            out += c;
            continue;
        }
        out += u'%';
        // Only units below 0x80 get here, so the high digit is 0 to 7. "&" is 0x26 and gives 2,
        // then 6.
        out += QLatin1Char(hex[u >> 4]);
        out += QLatin1Char(hex[u & 0xF]);
    }
    return out;
}

// Does not test for an empty keyword: that would still give an address, with nothing between the
// pieces. searchAddresses filters it out beforehand.
QString composeAddress(const SiteRow& row, const QString& keyword)
{
    // join puts the keyword between pieces only. {"/s?wd=", ""} with "tea" gives "/s?wd=tea"; the
    // three pieces of 单选框我买网 give "topKeywords=tea&Keywords=tea%2Ctitle" and so on; a single piece
    // drops the keyword. The pieces are not encoded, so whatever a row needs escaped, such as that
    // "%2C", must be written escaped in the table.
    return u"http://"_s + row.host + row.pieces.join(encodeKeyword(keyword));
}

QString pageAddress(const FixedPage& page) { return u"http://"_s + page.host + page.path; }

// isChecked receives the names exactly as the table spells them, and must hold a callable unless
// the table is empty. The addresses come in table order, not box order: with 单选框狗狗 and boxes 3 and
// 7 checked, the row for box 7 comes first.
QStringList searchAddresses(const QList<SiteRow>& table, const std::function<bool(const QString&)>& isChecked,
                            const QString& keyword)
{
    // No early exit: every row is its own test, as the panels define it.
    QStringList addresses;
    for (const SiteRow& row : table) {
        // The engines share the box names, so the radio button decides which engine's row a
        // checked box selects. With 单选框雅虎 and only box 6 checked the result is empty, because that
        // engine has rows for boxes 1 to 5 only.
        if (!isChecked(row.radio))
            continue;
        // Rows made by site have no box and pass on the radio button alone.
        if (!row.box.isEmpty() && !isChecked(row.box))
            continue;
        // Applies to a one-piece row as well, although its address does not contain the keyword. A
        // keyword of one space is not empty and is sent as "%20".
        if (keyword.isEmpty())
            continue;
        addresses << composeAddress(row, keyword);
    }
    return addresses;
}

namespace {

using config::host;

// Makes a web-search row, which needs both an engine and a category box. The caption stays empty.
SiteRow web(const QString& engine, int box, const QString& hostKey, const QString& prefix,
            const QString& suffix = QString())
{
    // The suffix is added even when it is empty. With the prefix alone the list would have one
    // piece, and join would leave the keyword out of the address. Box 1 becomes "选择框_1".
    return {engine, u"选择框_"_s + QString::number(box), host(hostKey), {prefix, suffix}, QString()};
}

// Makes a row for the other four panels, where one radio button is the whole choice. The empty box
// makes searchAddresses skip the box test, and the empty default suffix again keeps the keyword in
// the address.
SiteRow site(const QString& radio, const QString& caption, const QString& hostKey, const QString& prefix,
             const QString& suffix = QString())
{
    return {radio, QString(), host(hostKey), {prefix, suffix}, caption};
}

} // namespace

// The reference stays valid until the program ends, so callers may keep it.
const QList<SiteRow>& siteTable(SiteTable table)
{
    // Initialised once, on the first call, even if several threads arrive together. A host changed
    // in the configuration after that does not reach these rows.
    static const std::array<QList<SiteRow>, 5> tables = [] {
        // Radio button names, each shared by all rows of its engine. A changed name must also
        // change where isChecked looks it up, or that engine's rows stop matching.
        const QString 百度 = u"单选框百度"_s, 狗狗 = u"单选框狗狗"_s, 搜搜 = u"单选框搜搜"_s,
                      雅虎 = u"单选框雅虎"_s, 谷歌 = u"单选框谷歌"_s, 有道 = u"单选框有道"_s,
                      搜狗 = u"单选框搜狗"_s, 中搜 = u"单选框中搜"_s;
        // Already percent-encoded and appended as it stands. Just the rows for boxes 2 and 3 of
        // 单选框谷歌 use it; box 4 has "&meta=" in the middle and so spells out its own.
        const QString googleTail = u"&btnG=Google+%E6%90%9C%E7%B4%A2&aq=f&aqi=&aql=&oq=&gs_rfai="_s;
        // In the order of SiteTable.
        return std::array<QList<SiteRow>, 5>{{
            // Web search.
            {
                web(百度, 1, u"baidu_web"_s, u"/s?wd="_s),
                web(百度, 2, u"baidu_news"_s, u"/ns?word="_s),
                web(百度, 3, u"baidu_tieba"_s, u"/f?kw="_s),
                web(百度, 4, u"baidu_zhidao"_s, u"/q?word="_s, u"&fr=search&ct=17&pn=0&tn=ikaslist&rn=10"_s),
                web(百度, 5, u"baidu_mp3"_s, u"/m?f=ms&tn=baidump3&ct=134217728&lf=&rn=&word="_s),
                web(百度, 6, u"baidu_image"_s, u"/i?ct=201326592&cl=2&lm=-1&tn=baiduimage&pv=&z=0&word="_s),
                web(百度, 7, u"baidu_video"_s, u"/v?ct=301989888&rn=20&pn=0&db=0&s=7&word="_s),

                web(狗狗, 1, u"gougou_all"_s, u"/search?search="_s, u"&restype=-1&id=9999999&ty=0&pattern=0&xmp=0"_s),
                web(狗狗, 2, u"gougou_soft"_s, u"/search?search="_s, u"&restype=2&id=1"_s),
                web(狗狗, 5, u"gougou_mp3"_s, u"/search?search="_s, u"&id=10000000"_s),
                web(狗狗, 7, u"gougou_movie"_s, u"/search?search="_s, u"&ty=0&id=9999999"_s),
                web(狗狗, 3, u"gougou_book"_s, u"/search?search="_s, u"&id=10000001"_s),
                web(狗狗, 4, u"gougou_tag"_s, u"/?search="_s),
                web(狗狗, 6, u"gougou_game"_s, u"/search?search="_s, u"&ty=0&id=10000000"_s),

                web(搜搜, 1, u"soso_web"_s, u"/q?pid=s.idx&w="_s),
                web(搜搜, 2, u"soso_news"_s, u"/n.q?ty=c&sd=0&pid=n.cls.i&w="_s),
                web(搜搜, 3, u"soso_bar"_s, u"/"_s, u"?=&ch=top&proto=71"_s),
                web(搜搜, 4, u"soso_blog"_s, u"/qz.q?pid=s.idx&op=blog.blog&ty=blog&w="_s),
                web(搜搜, 5, u"soso_music"_s, u"/fcgi-bin/m.q?w="_s, u"&66&source=1&t=0"_s),
                web(搜搜, 6, u"soso_image"_s, u"/image.cgi?ch=s.p.in.i&pid=p.in.i&ity=0&ac=0&sc=img&w="_s),
                web(搜搜, 7, u"soso_video"_s, u"/search/?w="_s),

                web(雅虎, 1, u"yahoo"_s, u"/s?p="_s, u"&pid=hp&v=web"_s),
                web(雅虎, 2, u"yahoo"_s, u"/s?p="_s, u"&v=news&pid=hp"_s),
                web(雅虎, 3, u"yahoo"_s, u"/s?p="_s, u"&v=ks&pid=hp"_s),
                web(雅虎, 4, u"yahoo"_s, u"/s?p="_s, u"&v=music&pid=hp"_s),
                web(雅虎, 5, u"yahoo"_s, u"/s?p="_s, u"&v=image&pid=hp"_s),

                web(谷歌, 1, u"google"_s, u"/search?hl=zh-CN&source=hp&q="_s, u"&meta=&aq=f&aqi=&aql=&oq=&gs_rfai="_s),
                web(谷歌, 2, u"google"_s, u"/search?hl=zh-CN&newwindow=1&safe=strict&gbv=2&tbs=nws%3A1&q="_s, googleTail),
                web(谷歌, 3, u"google"_s, u"/images?um=1&hl=zh-CN&newwindow=1&safe=strict&tbs=isch%3A1&sa=1&q="_s,
                    googleTail),
                web(谷歌, 4, u"google"_s, u"/search?hl=zh-CN&newwindow=1&safe=strict&tbo=p&tbs=vid%3A1&q="_s,
                    u"&btnG=Google+%E6%90%9C%E7%B4%A2&meta=&aq=f&aqi=&aql=&oq=&gs_rfai="_s),
                web(谷歌, 5, u"google"_s, u"/search?hl=zh-CN&newwindow=1&safe=strict&tbo=p&tbs=vid%3A1&q="_s,
                    u"&meta=&aq=f&aqi=&aql=&oq=&gs_rfai="_s),

                web(有道, 1, u"youdao_web"_s, u"/search?q="_s, u"&keyfrom=image.result"_s),
                web(有道, 2, u"youdao_news"_s, u"/search?q="_s, u"&keyfrom=image.result"_s),
                web(有道, 3, u"youdao_fanyi"_s, u"/translate?i="_s, u"&keyfrom=dict.top"_s),
                web(有道, 4, u"youdao_blog"_s, u"/search?q="_s, u"&t=a"_s),
                web(有道, 5, u"youdao_web"_s, u"/search?q="_s, u"天气&keyfrom=image.result"_s),
                web(有道, 6, u"youdao_image"_s, u"/search?q="_s, u"&keyfrom=web.top"_s),
                web(有道, 7, u"youdao_video"_s, u"/search?q="_s, u"&keyfrom=web.top"_s),

                // The web search names its own host once more after "_asf=".
                web(搜狗, 1, u"sogou_web"_s, u"/web?query="_s,
                    u"&_asf="_s + host(u"sogou_web"_s) + u"&_ast=1289716840&w=01019900&p=40040100"_s),
                web(搜狗, 2, u"sogou_news"_s, u"/news?p=40230447&query="_s),
                web(搜狗, 3, u"sogou_map"_s, u"/index.html#c=12694500,2565500,11&lq="_s,
                    u"&where=12642875,2538875,12728625,2598375&sort=0"_s),
                // A directory's home page: the keyword only has to be there, it is not sent.
                SiteRow{搜狗, u"选择框_4"_s, host(u"web_directory"_s), {u"/"_s}, QString()},
                web(搜狗, 5, u"sogou_mp3"_s, u"/music.so?query="_s),
                web(搜狗, 6, u"sogou_pic"_s, u"/pics?query="_s),
                web(搜狗, 7, u"sogou_video"_s, u"/v?query="_s),

                web(中搜, 1, u"zhongsou"_s, u"/third.cgi?w="_s, u"&pt=2&y=5"_s),
                web(中搜, 2, u"zhongsou_p"_s, u"/p?v=网页&y=9&k=com&netid=&w="_s),
                web(中搜, 3, u"zhongsou_p"_s, u"/n?v=资讯&y=4&k=com&netid=&w="_s),
                web(中搜, 4, u"zhongsou_music"_s, u"/musicResult.html?v=音乐&y=8&k=com&netid=&w="_s),
                web(中搜, 5, u"zhongsou"_s, u"/third.cgi?v=人物&y=10&k=com&netid=&w="_s),
                web(中搜, 6, u"zhongsou"_s, u"/third.cgi?v=图书&y=7&k=com&netid=&w="_s),
                web(中搜, 7, u"zhongsou_supply"_s, u"/q.cgi?v=供应&y=1&k=com&netid=&w="_s),
                web(中搜, 8, u"zhongsou_buy"_s, u"/q.cgi?v=求购&y=2&k=com&netid=0&w="_s),
            },
            // Video.
            {
                site(u"单选框优酷"_s, u"优酷"_s, u"youku"_s, u"/search_video/q_"_s),
                site(u"单选框土豆"_s, u"土豆"_s, u"tudou"_s, u"/isearch/"_s),
                site(u"单选框酷6"_s, u"酷6"_s, u"ku6"_s, u"/v/q"_s),
                site(u"单选框优蛋"_s, u"优蛋"_s, u"youdan"_s, u"/?q="_s),
                site(u"单选框56"_s, u"56"_s, u"v56"_s, u"/index?st=2&key="_s, u"&charset=gbk&type=&bn=&kw="_s),
                site(u"单选框pps"_s, u"pps"_s, u"pps"_s, u"/search?wd="_s),
                site(u"单选框新浪"_s, u"新浪"_s, u"sina_video"_s, u"/search/index.php?k="_s),
                site(u"单选框看看"_s, u"迅雷看看"_s, u"kankan"_s, u"/search.php?keyword="_s),
                site(u"单选框专业视频解析"_s, u"flvcd"_s, u"flvcd"_s, u"/parse.php?flag=&format=&kw="_s),
                site(u"单选框专业cd解析"_s, u"flvcd"_s, u"flvcd"_s, u"/vseek.php?kw="_s, u"&flag=&format="_s),
            },
            // Shopping.
            {
                site(u"单选框淘宝"_s, u"淘宝"_s, u"taobao"_s, u"/search?q="_s,
                     u"&commend=all&ssid=s5-e&search_type=item&atype=&filterFineness="_s),
                site(u"单选框有啊"_s, u"百度有啊"_s, u"youa"_s, u"/search/s?search_domain=1&category=0&keyword="_s),
                site(u"单选框当当"_s, u"当当网"_s, u"dangdang"_s, u"/search_mall.php?q="_s),
                site(u"单选框京东"_s, u"京东"_s, u"jd"_s, u"/Search?keyword="_s),
                site(u"单选框360团购搜索"_s, u"360团购"_s, u"tuan360"_s, u"/index.php?kw="_s, u"&city=&do=search"_s),
                // The keyword goes in twice.
                SiteRow{u"单选框我买网"_s,
                        QString(),
                        config::host(u"womai"_s),
                        {u"/ProductList.htm?Cid=606&topKeywords="_s, u"&Keywords="_s,
                         u"%2Ctitle%2Ccontent&searchlist=1&x=30&y=7"_s},
                        u"我买网"_s},
            },
            // Look-ups.
            {
                site(u"单选框天气查询"_s, u"天气查询"_s, u"lookup"_s, u"/tianqi/"_s),
                site(u"单选框号码查询"_s, u"号码查询"_s, u"lookup"_s, u"/shouji/"_s),
                site(u"单选框车牌编号查询"_s, u"车牌查询"_s, u"lookup"_s, u"/live/chepai/q/"_s),
                site(u"单选框ip查询"_s, u"ip查询"_s, u"lookup"_s, u"/ip/"_s),
                site(u"单选框网站综合查询"_s, u"综合查询"_s, u"lookup"_s, u"/siteall/"_s),
                site(u"单选框meta信息查看"_s, u"meta查看"_s, u"lookup"_s, u"/site/meta/q/"_s),
            },
            // Tools.
            {
                site(u"单选框谷歌翻译"_s, u"谷歌翻译"_s, u"google_translate"_s, u"/translate_t?text="_s),
                site(u"单选框网站翻译"_s, u"网站翻译"_s, u"google_translate"_s, u"/translate?u="_s,
                     u"&hl=zh-CN&ie=UTF8&sl=en&tl=zh-CN"_s),
                site(u"单选框谷歌地图"_s, u"谷歌地图"_s, u"google_maps"_s, u"/maps?q="_s),
            },
        }};
    }();
    // The enumerator's value is the array position, 0 for WebSearch to 4 for Tools, without a
    // range check. A new table needs its enumerator, its block at the same position and the array
    // size changed together.
    return tables[static_cast<std::size_t>(table)];
}

// Pages for the three group-buying buttons, found by button name and passed to pageAddress. The
// 360 entry shares its host key with a shopping row: here the path ends at "/index.php", while the
// row goes on with "?kw=" and the keyword.
const QList<FixedPage>& groupBuyPages()
{
    static const QList<FixedPage> pages{
        {u"超级按钮QQ团购"_s, config::host(u"tuan_qq"_s), u"/?"_s},
        {u"超级按钮拉手团购"_s, config::host(u"lashou"_s), u"/"_s},
        {u"超级按钮360团购"_s, config::host(u"tuan360"_s), u"/index.php"_s},
    };
    return pages;
}

} // namespace search
