// The site tables and the address rule, without any widget.
#include "search/site_tables.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using search::SiteRow;

namespace {

// Pairs the controls of one table row with the address that row must open. Both fields are filled
// by brace initialisation in declaration order, so swapping them would break the rows below.
struct Expected {
    // Web rows name two controls, because the same box names recur under several engines and a box
    // alone does not pick a row. Rows of the other tables name one.
    QStringList checked; // the radio button, and for web search the box
    // Compared as exact text, so parameter order, empty parameters and existing escapes all count.
    // K is left unchanged by keyword encoding, so a mismatch here points at the row's own text and
    // not at the encoding.
    QString address;     // for the keyword "K"
};

// Already percent-encoded text that sits after the keyword in the Google rows for boxes 2, 3 and
// 4. The row for box 5 has the same address as box 4 except that it lacks this piece, so the two
// must not be merged.
const QString G = u"&btnG=Google+%E6%90%9C%E7%B4%A2"_s;

// Written out from the tables as the panels define them, row by row in walk order.
const QHash<QString, QList<Expected>>& expected()
{
    // Built once, on the first call, and shared by the data functions after that. The hash gives
    // no order among tables, which is why callers loop over kTables; the order inside each list
    // does matter, since walkOrder compares it. The 单选框狗狗 rows, for example, run through boxes 1,
    // 2, 5, 7, 3, 4, 6 and must not be sorted.
    static const QHash<QString, QList<Expected>> all{
        {u"web"_s,
         {
             {{u"单选框百度"_s, u"选择框_1"_s}, u"http://www.baidu.com/s?wd=K"_s},
             {{u"单选框百度"_s, u"选择框_2"_s}, u"http://news.baidu.com/ns?word=K"_s},
             {{u"单选框百度"_s, u"选择框_3"_s}, u"http://tieba.baidu.com/f?kw=K"_s},
             {{u"单选框百度"_s, u"选择框_4"_s},
              u"http://zhidao.baidu.com/q?word=K&fr=search&ct=17&pn=0&tn=ikaslist&rn=10"_s},
             {{u"单选框百度"_s, u"选择框_5"_s}, u"http://mp3.baidu.com/m?f=ms&tn=baidump3&ct=134217728&lf=&rn=&word=K"_s},
             {{u"单选框百度"_s, u"选择框_6"_s},
              u"http://image.baidu.com/i?ct=201326592&cl=2&lm=-1&tn=baiduimage&pv=&z=0&word=K"_s},
             {{u"单选框百度"_s, u"选择框_7"_s}, u"http://video.baidu.com/v?ct=301989888&rn=20&pn=0&db=0&s=7&word=K"_s},
             {{u"单选框狗狗"_s, u"选择框_1"_s},
              u"http://www.gougou.com/search?search=K&restype=-1&id=9999999&ty=0&pattern=0&xmp=0"_s},
             {{u"单选框狗狗"_s, u"选择框_2"_s}, u"http://soft.gougou.com/search?search=K&restype=2&id=1"_s},
             {{u"单选框狗狗"_s, u"选择框_5"_s}, u"http://mp3.gougou.com/search?search=K&id=10000000"_s},
             {{u"单选框狗狗"_s, u"选择框_7"_s}, u"http://movie.gougou.com/search?search=K&ty=0&id=9999999"_s},
             {{u"单选框狗狗"_s, u"选择框_3"_s}, u"http://book.gougou.com/search?search=K&id=10000001"_s},
             {{u"单选框狗狗"_s, u"选择框_4"_s}, u"http://tag.gougou.com/?search=K"_s},
             {{u"单选框狗狗"_s, u"选择框_6"_s}, u"http://game.gougou.com/search?search=K&ty=0&id=10000000"_s},
             {{u"单选框搜搜"_s, u"选择框_1"_s}, u"http://www.soso.com/q?pid=s.idx&w=K"_s},
             {{u"单选框搜搜"_s, u"选择框_2"_s}, u"http://news.soso.com/n.q?ty=c&sd=0&pid=n.cls.i&w=K"_s},
             {{u"单选框搜搜"_s, u"选择框_3"_s}, u"http://sobar.soso.com/K?=&ch=top&proto=71"_s},
             {{u"单选框搜搜"_s, u"选择框_4"_s}, u"http://blog.soso.com/qz.q?pid=s.idx&op=blog.blog&ty=blog&w=K"_s},
             {{u"单选框搜搜"_s, u"选择框_5"_s}, u"http://cgi.music.soso.com/fcgi-bin/m.q?w=K&66&source=1&t=0"_s},
             {{u"单选框搜搜"_s, u"选择框_6"_s},
              u"http://pic.soso.com/image.cgi?ch=s.p.in.i&pid=p.in.i&ity=0&ac=0&sc=img&w=K"_s},
             {{u"单选框搜搜"_s, u"选择框_7"_s}, u"http://video.soso.com/search/?w=K"_s},
             {{u"单选框雅虎"_s, u"选择框_1"_s}, u"http://one.cn.yahoo.com/s?p=K&pid=hp&v=web"_s},
             {{u"单选框雅虎"_s, u"选择框_2"_s}, u"http://one.cn.yahoo.com/s?p=K&v=news&pid=hp"_s},
             {{u"单选框雅虎"_s, u"选择框_3"_s}, u"http://one.cn.yahoo.com/s?p=K&v=ks&pid=hp"_s},
             {{u"单选框雅虎"_s, u"选择框_4"_s}, u"http://one.cn.yahoo.com/s?p=K&v=music&pid=hp"_s},
             {{u"单选框雅虎"_s, u"选择框_5"_s}, u"http://one.cn.yahoo.com/s?p=K&v=image&pid=hp"_s},
             {{u"单选框谷歌"_s, u"选择框_1"_s},
              u"http://www.google.com.hk/search?hl=zh-CN&source=hp&q=K&meta=&aq=f&aqi=&aql=&oq=&gs_rfai="_s},
             {{u"单选框谷歌"_s, u"选择框_2"_s},
              u"http://www.google.com.hk/search?hl=zh-CN&newwindow=1&safe=strict&gbv=2&tbs=nws%3A1&q=K"_s + G
                  + u"&aq=f&aqi=&aql=&oq=&gs_rfai="_s},
             {{u"单选框谷歌"_s, u"选择框_3"_s},
              u"http://www.google.com.hk/images?um=1&hl=zh-CN&newwindow=1&safe=strict&tbs=isch%3A1&sa=1&q=K"_s + G
                  + u"&aq=f&aqi=&aql=&oq=&gs_rfai="_s},
             {{u"单选框谷歌"_s, u"选择框_4"_s},
              u"http://www.google.com.hk/search?hl=zh-CN&newwindow=1&safe=strict&tbo=p&tbs=vid%3A1&q=K"_s + G
                  + u"&meta=&aq=f&aqi=&aql=&oq=&gs_rfai="_s},
             {{u"单选框谷歌"_s, u"选择框_5"_s},
              u"http://www.google.com.hk/search?hl=zh-CN&newwindow=1&safe=strict&tbo=p&tbs=vid%3A1&q=K"
              u"&meta=&aq=f&aqi=&aql=&oq=&gs_rfai="_s},
             {{u"单选框有道"_s, u"选择框_1"_s}, u"http://www.youdao.com/search?q=K&keyfrom=image.result"_s},
             {{u"单选框有道"_s, u"选择框_2"_s}, u"http://news.youdao.com/search?q=K&keyfrom=image.result"_s},
             {{u"单选框有道"_s, u"选择框_3"_s}, u"http://fanyi.youdao.com/translate?i=K&keyfrom=dict.top"_s},
             {{u"单选框有道"_s, u"选择框_4"_s}, u"http://blog.youdao.com/search?q=K&t=a"_s},
             {{u"单选框有道"_s, u"选择框_5"_s}, u"http://www.youdao.com/search?q=K天气&keyfrom=image.result"_s},
             {{u"单选框有道"_s, u"选择框_6"_s}, u"http://image.youdao.com/search?q=K&keyfrom=web.top"_s},
             {{u"单选框有道"_s, u"选择框_7"_s}, u"http://video.youdao.com/search?q=K&keyfrom=web.top"_s},
             {{u"单选框搜狗"_s, u"选择框_1"_s},
              u"http://www.sogou.com/web?query=K&_asf=www.sogou.com&_ast=1289716840&w=01019900&p=40040100"_s},
             {{u"单选框搜狗"_s, u"选择框_2"_s}, u"http://news.sogou.com/news?p=40230447&query=K"_s},
             {{u"单选框搜狗"_s, u"选择框_3"_s},
              u"http://map.sogou.com/index.html#c=12694500,2565500,11&lq=K&where=12642875,2538875,12728625,2598375&sort=0"_s},
             {{u"单选框搜狗"_s, u"选择框_4"_s}, u"http://www.hao123.com/"_s},
             {{u"单选框搜狗"_s, u"选择框_5"_s}, u"http://mp3.sogou.com/music.so?query=K"_s},
             {{u"单选框搜狗"_s, u"选择框_6"_s}, u"http://pic.sogou.com/pics?query=K"_s},
             {{u"单选框搜狗"_s, u"选择框_7"_s}, u"http://v.sogou.com/v?query=K"_s},
             {{u"单选框中搜"_s, u"选择框_1"_s}, u"http://www.zhongsou.com/third.cgi?w=K&pt=2&y=5"_s},
             {{u"单选框中搜"_s, u"选择框_2"_s}, u"http://p.zhongsou.com/p?v=网页&y=9&k=com&netid=&w=K"_s},
             {{u"单选框中搜"_s, u"选择框_3"_s}, u"http://p.zhongsou.com/n?v=资讯&y=4&k=com&netid=&w=K"_s},
             {{u"单选框中搜"_s, u"选择框_4"_s},
              u"http://music.zhongsou.com/musicResult.html?v=音乐&y=8&k=com&netid=&w=K"_s},
             {{u"单选框中搜"_s, u"选择框_5"_s}, u"http://www.zhongsou.com/third.cgi?v=人物&y=10&k=com&netid=&w=K"_s},
             {{u"单选框中搜"_s, u"选择框_6"_s}, u"http://www.zhongsou.com/third.cgi?v=图书&y=7&k=com&netid=&w=K"_s},
             {{u"单选框中搜"_s, u"选择框_7"_s}, u"http://b2b.zhongsou.com/q.cgi?v=供应&y=1&k=com&netid=&w=K"_s},
             {{u"单选框中搜"_s, u"选择框_8"_s}, u"http://qiugou.zhongsou.com/q.cgi?v=求购&y=2&k=com&netid=0&w=K"_s},
         }},
        {u"video"_s,
         {
             {{u"单选框优酷"_s}, u"http://www.soku.com/search_video/q_K"_s},
             {{u"单选框土豆"_s}, u"http://so.tudou.com/isearch/K"_s},
             {{u"单选框酷6"_s}, u"http://so.ku6.com/v/qK"_s},
             {{u"单选框优蛋"_s}, u"http://www.youdan.com/?q=K"_s},
             {{u"单选框56"_s}, u"http://so.56.com/index?st=2&key=K&charset=gbk&type=&bn=&kw="_s},
             {{u"单选框pps"_s}, u"http://so.pps.tv/search?wd=K"_s},
             {{u"单选框新浪"_s}, u"http://video.sina.com.cn/search/index.php?k=K"_s},
             {{u"单选框看看"_s}, u"http://search.kankan.com/search.php?keyword=K"_s},
             {{u"单选框专业视频解析"_s}, u"http://www.flvcd.com/parse.php?flag=&format=&kw=K"_s},
             {{u"单选框专业cd解析"_s}, u"http://www.flvcd.com/vseek.php?kw=K&flag=&format="_s},
         }},
        {u"shopping"_s,
         {
             {{u"单选框淘宝"_s},
              u"http://s.taobao.com/search?q=K&commend=all&ssid=s5-e&search_type=item&atype=&filterFineness="_s},
             {{u"单选框有啊"_s}, u"http://youa.baidu.com/search/s?search_domain=1&category=0&keyword=K"_s},
             {{u"单选框当当"_s}, u"http://search.dangdang.com/search_mall.php?q=K"_s},
             {{u"单选框京东"_s}, u"http://search.jd.com/Search?keyword=K"_s},
             {{u"单选框360团购搜索"_s}, u"http://tuan.360.cn/index.php?kw=K&city=&do=search"_s},
             {{u"单选框我买网"_s},
              u"http://www.womai.com/ProductList.htm?Cid=606&topKeywords=K&Keywords=K"
              u"%2Ctitle%2Ccontent&searchlist=1&x=30&y=7"_s},
         }},
        {u"lookup"_s,
         {
             {{u"单选框天气查询"_s}, u"http://tool.114la.com/tianqi/K"_s},
             {{u"单选框号码查询"_s}, u"http://tool.114la.com/shouji/K"_s},
             {{u"单选框车牌编号查询"_s}, u"http://tool.114la.com/live/chepai/q/K"_s},
             {{u"单选框ip查询"_s}, u"http://tool.114la.com/ip/K"_s},
             {{u"单选框网站综合查询"_s}, u"http://tool.114la.com/siteall/K"_s},
             {{u"单选框meta信息查看"_s}, u"http://tool.114la.com/site/meta/q/K"_s},
         }},
        {u"tools"_s,
         {
             {{u"单选框谷歌翻译"_s}, u"http://translate.google.com/translate_t?text=K"_s},
             {{u"单选框网站翻译"_s}, u"http://translate.google.com/translate?u=K&hl=zh-CN&ie=UTF8&sl=en&tl=zh-CN"_s},
             {{u"单选框谷歌地图"_s}, u"http://maps.google.com/maps?q=K"_s},
         }},
    };
    return all;
}

// Turns the table name carried in a test row into the real table, so that data rows hold plain
// strings that also serve as readable row names.
const QList<SiteRow>& table(const QString& name)
{
    if (name == u"web"_s)
        return search::siteTable(search::SiteTable::WebSearch);
    if (name == u"video"_s)
        return search::siteTable(search::SiteTable::Video);
    if (name == u"shopping"_s)
        return search::siteTable(search::SiteTable::Shopping);
    if (name == u"lookup"_s)
        return search::siteTable(search::SiteTable::Lookup);
    // Every name not matched above ends here, not just "tools". A new table needs its own branch,
    // or its rows would be run against the Tools table.
    return search::siteTable(search::SiteTable::Tools);
}

// Builds the "is this control checked?" callback that searchAddresses takes, standing in for real
// radio buttons and boxes.
auto checkedSet(const QStringList& names)
{
    // The lambda owns its set, so it stays valid after the list passed in is gone. Names must
    // match exactly: with 单选框百度 and 选择框_1 in the set, those two give true and any other name gives
    // false.
    return [set = QSet<QString>(names.begin(), names.end())](const QString& n) { return set.contains(n); };
}

// Each name must be a key in expected() and be known to table(). A name missing from expected()
// yields an empty list there, so everyRow would add no rows for it, without any error.
const QStringList kTables{u"web"_s, u"video"_s, u"shopping"_s, u"lookup"_s, u"tools"_s};

} // namespace

// Qt Test finds the private slots through the meta-object and runs each test once per row of the
// function with the same name plus _data. Renaming one of a pair without the other breaks that
// link.
class TestSiteTables : public QObject {
    Q_OBJECT

private slots:
    void encodeKeyword_data()
    {
        // Values are streamed into a row in the order the columns are added, and QFETCH looks them
        // up by these names, so names, order and types must agree between the two functions.
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("letters and digits") << u"abcXYZ019"_s << u"abcXYZ019"_s;
        QTest::newRow("unreserved marks") << u"-._~"_s << u"-._~"_s;
        // A bare & would end the parameter: wd=AT&T would send only AT and start a new parameter
        // T.
        QTest::newRow("ampersand") << u"AT&T"_s << u"AT%26T"_s;
        // A bare # would start the fragment, and the rest of the keyword would not be part of the
        // query.
        QTest::newRow("hash") << u"C#"_s << u"C%23"_s;
        // Servers that decode queries as form data read a bare + as a space, so C++ has to travel
        // as %2B%2B.
        QTest::newRow("plus") << u"C++"_s << u"C%2B%2B"_s;
        // The percent sign itself must be escaped, or the characters after it could be read as an
        // escape sequence.
        QTest::newRow("percent") << u"100%"_s << u"100%25"_s;
        QTest::newRow("query marks") << u"a?b=c"_s << u"a%3Fb%3Dc"_s;
        QTest::newRow("one space") << u" "_s << u"%20"_s;
        // Spaces are neither trimmed nor collapsed: three go in and three %20 come out.
        QTest::newRow("three spaces") << u"   "_s << u"%20%20%20"_s;
        QTest::newRow("slash and colon") << u"http://a/b"_s << u"http%3A%2F%2Fa%2Fb"_s;
        // The remaining ASCII punctuation, including marks such as ! * ' ( ) that some encoders
        // leave alone. Hex digits are expected in upper case.
        QTest::newRow("other marks") << u"!*'();@$,[]{}|\\^`\"<>"_s
                                     << u"%21%2A%27%28%29%3B%40%24%2C%5B%5D%7B%7D%7C%5C%5E%60%22%3C%3E"_s;
        QTest::newRow("controls") << u"\t\n\x7f"_s << u"%09%0A%7F"_s;
        // Characters beyond ASCII pass through as they are instead of becoming UTF-8 escapes; only
        // ASCII outside letters, digits and - . _ ~ is escaped.
        QTest::newRow("chinese stays") << u"天气"_s << u"天气"_s;
        QTest::newRow("chinese with space") << u"北京 天气"_s << u"北京%20天气"_s;
        // These look like ? and & but are different characters beyond ASCII, so they do not act as
        // separators and stay.
        QTest::newRow("full-width marks stay") << u"？＆"_s << u"？＆"_s;
        QTest::newRow("latin beyond ascii stays") << u"café"_s << u"café"_s;
    }
    void encodeKeyword()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, encoded);
        QCOMPARE(search::encodeKeyword(keyword), encoded);
    }

    // Each row opens its address when its own controls are the checked ones, and no other row does.
    void everyRow_data()
    {
        QTest::addColumn<QString>("tableName");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("address");
        for (const QString& t : kTables) {
            // Starts again for each table, so row names read "web row 1", "video row 1" and so on,
            // matching the position in the expected list.
            int row = 0;
            for (const Expected& e : expected().value(t))
                QTest::addRow("%s row %d", qPrintable(t), ++row) << t << e.checked << e.address;
        }
    }
    void everyRow()
    {
        QFETCH(QString, tableName);
        QFETCH(QStringList, checked);
        QFETCH(QString, address);
        // Comparing with a one-element list checks two things at once: the right row answers, and
        // no second row answers for the same controls.
        QCOMPARE(search::searchAddresses(table(tableName), checkedSet(checked), u"K"_s), QStringList{address});
        // An empty keyword must give no address even with the right controls checked. This also
        // holds for 单选框搜狗 with 选择框_4, whose fixed address does not contain the keyword at all.
        QCOMPARE(search::searchAddresses(table(tableName), checkedSet(checked), QString()), QStringList());
    }

    // With every control checked the walk goes through the whole table in order, without stopping.
    void walkOrder_data()
    {
        QTest::addColumn<QString>("tableName");
        for (const QString& t : kTables)
            QTest::newRow(qPrintable(t)) << t;
    }
    void walkOrder()
    {
        QFETCH(QString, tableName);
        // Joins the addresses of the whole table in listed order. everyRow gets a single address
        // each time and so cannot notice two rows that changed places; this comparison can.
        QStringList all;
        for (const Expected& e : expected().value(tableName))
            all << e.address;
        // The callback says yes to every name, so each row's condition holds and the result must
        // be the full list, with nothing missing, added or moved.
        QCOMPARE(search::searchAddresses(table(tableName), [](const QString&) { return true; }, u"K"_s), all);
    }

    // A box that has no row for the engine (a box that engine hides) finds nothing.
    void hiddenBoxFindsNothing_data()
    {
        QTest::addColumn<QStringList>("checked");
        // In the web table these two engines have rows for boxes 1 to 5 only.
        for (const QString& e : {u"单选框谷歌"_s, u"单选框雅虎"_s})
            for (int box : {6, 7, 8})
                QTest::addRow("%s box %d", qPrintable(e), box) << QStringList{e, u"选择框_"_s + QString::number(box)};
        // These engines stop at box 7; 单选框中搜 is the only one with a row for box 8.
        for (const QString& e : {u"单选框百度"_s, u"单选框狗狗"_s, u"单选框搜搜"_s, u"单选框有道"_s, u"单选框搜狗"_s})
            QTest::addRow("%s box 8", qPrintable(e)) << QStringList{e, u"选择框_8"_s};
        // This row and the next show that a web row needs both of its controls: neither the engine
        // nor the box is enough alone.
        QTest::newRow("engine alone") << QStringList{u"单选框百度"_s};
        QTest::newRow("box alone") << QStringList{u"选择框_1"_s};
    }
    void hiddenBoxFindsNothing()
    {
        QFETCH(QStringList, checked);
        QCOMPARE(search::searchAddresses(search::siteTable(search::SiteTable::WebSearch), checkedSet(checked), u"K"_s), QStringList());
    }

    void keywordInAddresses_data()
    {
        QTest::addColumn<QString>("tableName");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("address");
        // Used by the four rows that follow. The address of this pair ends with the keyword, so
        // the encoded text stands plainly at its end.
        const QStringList 百度网页{u"单选框百度"_s, u"选择框_1"_s};
        QTest::newRow("one space") << u"web"_s << 百度网页 << u" "_s << u"http://www.baidu.com/s?wd=%20"_s;
        QTest::newRow("AT&T") << u"web"_s << 百度网页 << u"AT&T"_s << u"http://www.baidu.com/s?wd=AT%26T"_s;
        QTest::newRow("C#") << u"web"_s << 百度网页 << u"C#"_s << u"http://www.baidu.com/s?wd=C%23"_s;
        QTest::newRow("C++") << u"web"_s << 百度网页 << u"C++"_s << u"http://www.baidu.com/s?wd=C%2B%2B"_s;
        // The row itself adds 天气 right after the keyword, so 北京 becomes 北京天气 with no separator.
        QTest::newRow("chinese and weather") << u"web"_s << QStringList{u"单选框有道"_s, u"选择框_5"_s} << u"北京"_s
                                             << u"http://www.youdao.com/search?q=北京天气&keyfrom=image.result"_s;
        // The keyword is a path segment here. An unescaped slash would split it into two segments,
        // so a/b c must become a%2Fb%20c.
        QTest::newRow("keyword as path") << u"web"_s << QStringList{u"单选框搜搜"_s, u"选择框_3"_s} << u"a/b c"_s
                                         << u"http://sobar.soso.com/a%2Fb%20c?=&ch=top&proto=71"_s;
        QTest::newRow("keyword in fragment") << u"web"_s << QStringList{u"单选框搜狗"_s, u"选择框_3"_s} << u"#1"_s
                                             << u"http://map.sogou.com/index.html#c=12694500,2565500,11&lq=%231"
                                                u"&where=12642875,2538875,12728625,2598375&sort=0"_s;
        QTest::newRow("fixed page ignores keyword") << u"web"_s << QStringList{u"单选框搜狗"_s, u"选择框_4"_s}
                                                    << u"AT&T 中文"_s << u"http://www.hao123.com/"_s;
        // Both places take the encoded keyword, while the row's own %2C stays as written. Encoding
        // the finished address instead would turn it into %252C.
        QTest::newRow("keyword twice") << u"shopping"_s << QStringList{u"单选框我买网"_s} << u"A&B 米"_s
                                       << u"http://www.womai.com/ProductList.htm?Cid=606&topKeywords=A%26B%20米"
                                          u"&Keywords=A%26B%20米%2Ctitle%2Ccontent&searchlist=1&x=30&y=7"_s;
        // The keyword is a whole address. Were its & left bare, a=2 would become a parameter of
        // the outer address and be lost from the inner one.
        QTest::newRow("play address to parse") << u"video"_s << QStringList{u"单选框专业视频解析"_s}
                                               << u"http://v.youku.com/v_show/id_X.html?f=1&a=2"_s
                                               << u"http://www.flvcd.com/parse.php?flag=&format=&kw="
                                                  u"http%3A%2F%2Fv.youku.com%2Fv_show%2Fid_X.html%3Ff%3D1%26a%3D2"_s;
        // The keyword belongs after key= in the middle, although the address ends with an empty
        // kw=. Simply appending the keyword would fail here. The trailing space is kept as %20.
        QTest::newRow("empty value after kw=") << u"video"_s << QStringList{u"单选框56"_s} << u"三 "_s
                                               << u"http://so.56.com/index?st=2&key=三%20&charset=gbk&type=&bn=&kw="_s;
        QTest::newRow("chinese weather look-up") << u"lookup"_s << QStringList{u"单选框天气查询"_s} << u"北京"_s
                                                 << u"http://tool.114la.com/tianqi/北京"_s;
        QTest::newRow("page to translate") << u"tools"_s << QStringList{u"单选框网站翻译"_s}
                                           << u"http://example.com/a?b=1&c=2"_s
                                           << u"http://translate.google.com/translate?u=http%3A%2F%2Fexample.com%2Fa"
                                              u"%3Fb%3D1%26c%3D2&hl=zh-CN&ie=UTF8&sl=en&tl=zh-CN"_s;
        // A keyword of spaces alone is not treated as empty: it still opens an address.
        QTest::newRow("three spaces") << u"tools"_s << QStringList{u"单选框谷歌地图"_s} << u"   "_s
                                      << u"http://maps.google.com/maps?q=%20%20%20"_s;
    }
    void keywordInAddresses()
    {
        QFETCH(QString, tableName);
        QFETCH(QStringList, checked);
        QFETCH(QString, keyword);
        QFETCH(QString, address);
        QCOMPARE(search::searchAddresses(table(tableName), checkedSet(checked), keyword), QStringList{address});
    }

    // These pages take neither a keyword nor checked controls; the address comes from the page
    // entry alone.
    void groupBuyPages()
    {
        QStringList got;
        // Button and address are joined into one string, so a single list comparison checks the
        // pairing, the order and the number of pages.
        for (const search::FixedPage& p : search::groupBuyPages())
            got << p.button + u' ' + search::pageAddress(p);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas and pass QCOMPARE too many arguments.
        QCOMPARE(got, (QStringList{u"超级按钮QQ团购 http://tuan.qq.com/?"_s, u"超级按钮拉手团购 http://www.lashou.com/"_s,
                                   u"超级按钮360团购 http://tuan.360.cn/index.php"_s}));
    }
};

// Runs the tests without creating an application object, which is enough because they only compare
// strings and lists. The moc include has to follow the class, since Q_OBJECT is used in a source
// file here.
QTEST_APPLESS_MAIN(TestSiteTables)
#include "test_site_tables.moc"
