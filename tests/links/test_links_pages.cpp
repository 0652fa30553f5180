// The link menus' page table and the train query's address, without widgets.
#include "config/hosts.h"
#include "links/pages.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
QString http(const char16_t* key, const QString& path) { return u"http://"_s + config::host(QString::fromUtf16(key)) + path; }
} // namespace

// Compares addresses as strings only; no page is opened. Literal rows pin the stored texts, and
// rows built with http() pin the choice of key and the path.
class TestLinkPages : public QObject {
    Q_OBJECT
private slots:
    void sitePages_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("site");
        QTest::addColumn<QString>("page");
        // Written out in full because it nests several addresses whose escaping differs: s_url has
        // its slashes escaped as %2F, while u1 and css keep them and escape only the colon. The
        // expected text must keep each part's own form, even the lower-case %3f.
        QTest::newRow("1-1 QQ空间") << 1 << 1
            << u"http://xui.ptlogin2.qq.com/cgi-bin/login?link_target=blank&appid=15000101&hide_title_bar=1"
               "&no_verifyimg=1&s_url=http%3A%2F%2Fimgcache.qq.com%2Fqzone%2Fv5%2Floginsucc.html%3fpara%3dizone"
               "&f_url=loginerroralert&target=top&qlogin_jumpname=jump&qlogin_param=u1%3Dhttp%3A//qzone.qq.com/"
               "&css=http%3A//imgcache.qq.com/ptcss/r1/jt/15000101/pt_login.css%3Fv=1"_s;
        // The one page in this table with https, so it cannot be built with http().
        QTest::newRow("1-2 百度空间 over HTTPS") << 1 << 2
            << u"https://passport.baidu.com/?login&psp_tt=2&tpl=sp&fu=http%3A//hi.baidu.com/sys/login_success.html"
               "&u=http%3A//hi.baidu.com/"_s;
        QTest::newRow("1-3") << 1 << 3 << http(u"rainbow_space", u"/passport.5p"_s);
        QTest::newRow("1-4") << 1 << 4 << http(u"sina_space", u"/"_s);
        QTest::newRow("1-5") << 1 << 5 << http(u"gougou_space", u"/login.html"_s);
        QTest::newRow("2-1") << 2 << 1 << http(u"netease_blog_signup", u"/initActivation.do"_s);
        QTest::newRow("2-2") << 2 << 2 << http(u"sina_blog_signin", u"/signup/signin.php?"_s);
        QTest::newRow("2-3") << 2 << 3 << http(u"sohu_blog", u"/"_s);
        QTest::newRow("2-4") << 2 << 4 << http(u"tianya_blog", u"/#app=blog"_s);
        // Rows marked hidden match the site buttons that the category hides; they have no page.
        QTest::newRow("2-5 hidden") << 2 << 5 << QString();
        QTest::newRow("3-1") << 3 << 1 << http(u"sina_weibo_signup", u"/reg.php?ps=u3&lang=zh"_s);
        QTest::newRow("3-2") << 3 << 2 << http(u"tencent_weibo", u"/"_s);
        QTest::newRow("3-3") << 3 << 3 << http(u"sohu_weibo", u"/pub"_s);
        QTest::newRow("3-4") << 3 << 4 << http(u"netease_weibo", u"/session"_s);
        QTest::newRow("3-5 hidden") << 3 << 5 << QString();
        QTest::newRow("4-1") << 4 << 1 << http(u"baidu_hi", u"/?"_s);
        QTest::newRow("4-2") << 4 << 2 << http(u"netease_blog_services", u"/services/all.html"_s);
        QTest::newRow("4-3 hidden") << 4 << 3 << QString();
        QTest::newRow("4-5 hidden") << 4 << 5 << QString();
        // From here on the mode or the site lies outside 1..4 or 1..5. Mode 0 is a real case, the
        // state before a category is chosen, and the result must be an empty string, not a
        // neighbouring entry of the table.
        QTest::newRow("mode 0") << 0 << 1 << QString();
        QTest::newRow("mode 0 site 5") << 0 << 5 << QString();
        QTest::newRow("no site 0") << 1 << 0 << QString();
        QTest::newRow("no mode 5") << 5 << 1 << QString();
    }
    void sitePages()
    {
        QFETCH(int, mode);
        QFETCH(int, site);
        QFETCH(QString, page);
        // QString compares null and empty as equal, so either counts as "no page".
        QCOMPARE(links::sitePage(mode, site), page);
    }

    // Walks all 20 pairs of mode and site and looks for three slashes in a row after the scheme,
    // the mark of a host look-up that found nothing.
    void everyPageHasItsHost()
    {
        for (int mode = 1; mode <= 4; ++mode) {
            for (int site = 1; site <= 5; ++site) {
                const QString page = links::sitePage(mode, site);
                // Hidden sites have no page and so no host to check.
                if (page.isEmpty())
                    continue;
                QVERIFY2(!page.startsWith(u"http:///"_s) && !page.startsWith(u"https:///"_s), qPrintable(page));
            }
        }
        // These pages belong to no menu. Empty stations are enough for the train query, as only
        // the start of the address matters here.
        for (const QString& page : {links::makerHomePage(), links::makerUpdatePage(), links::airTicketPage(),
                                    links::virusScanPage(), links::trainQueryPage({}, {})})
            QVERIFY2(page.startsWith(u"http://"_s) && !page.startsWith(u"http:///"_s), qPrintable(page));
        QCOMPARE(links::airTicketPage(), http(u"air_tickets", u"/jb.htm"_s));
        QCOMPARE(links::virusScanPage(), http(u"virus_scan", u"/shadu/onlinescan/main.html"_s));
    }

    // A key is a host name or a whole address, never both: the other look-up gives nothing.
    void hostsAndAddresses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("address");
        // In these rows the host is filled and the address is empty; in the rows for whole
        // addresses it is the other way round.
        QTest::newRow("qzone_login") << u"qzone_login"_s << u"xui.ptlogin2.qq.com"_s << QString();
        QTest::newRow("baidu_passport") << u"baidu_passport"_s << u"passport.baidu.com"_s << QString();
        QTest::newRow("train_times") << u"train_times"_s << u"search.huochepiao.com"_s << QString();
        QTest::newRow("music_widget") << u"music_widget"_s << u"www.kuwo.cn"_s << QString();
        QTest::newRow("qzone_login_success") << u"qzone_login_success"_s << QString()
                                             << u"http://imgcache.qq.com/qzone/v5/loginsucc.html"_s;
        QTest::newRow("qzone_home") << u"qzone_home"_s << QString() << u"http://qzone.qq.com/"_s;
        // Stored unescaped. In the login page of row 1-1 the same address appears with its colon
        // as %3A and its question mark as %3F.
        QTest::newRow("qzone_login_css") << u"qzone_login_css"_s << QString()
                                         << u"http://imgcache.qq.com/ptcss/r1/jt/15000101/pt_login.css?v=1"_s;
        QTest::newRow("baidu_space_login_success") << u"baidu_space_login_success"_s << QString()
                                                   << u"http://hi.baidu.com/sys/login_success.html"_s;
        QTest::newRow("baidu_space_home") << u"baidu_space_home"_s << QString() << u"http://hi.baidu.com/"_s;
        QTest::newRow("kestrune_home") << u"kestrune_home"_s << QString() << u"http://www.kestrune.com/"_s;
        QTest::newRow("kestrune_update") << u"kestrune_update"_s << QString()
                                         << u"http://blog.kestrune.com/article/tolvane-v2-1-update.html"_s;
        QTest::newRow("feedback_chat") << u"feedback_chat"_s << QString()
                                       << u"http://www.53kf.com/webCompany.php?arg=kestrune&style=1"_s;
        // The text qzone begins several real keys but is none itself, so the look-up has to match
        // the whole key.
        QTest::newRow("unknown") << u"qzone"_s << QString() << QString();
    }
    // Asks both functions for each key, so a key entered in the wrong table fails twice: once for
    // the value that is missing and once for the one that should be empty.
    void hostsAndAddresses()
    {
        QFETCH(QString, key);
        QFETCH(QString, host);
        QFETCH(QString, address);
        QCOMPARE(config::host(key), host);
        QCOMPARE(config::address(key), address);
    }

    void trainQuery_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("query");
        // Both parameters stay in the address even without a value.
        QTest::newRow("both empty") << QString() << QString() << u"txtChuFa=&txtDaoDa="_s;
        QTest::newRow("chinese stays") << u"北京"_s << u"上海虹桥"_s << u"txtChuFa=北京&txtDaoDa=上海虹桥"_s;
        // A station must not add parameters or cut the address short.
        QTest::newRow("blanks and ampersand") << u" 北京 西"_s << u"a&txtDaoDa=b"_s
                                              << u"txtChuFa=%20北京%20西&txtDaoDa=a%26txtDaoDa%3Db"_s;
        // Reserved characters are escaped one by one: # % + ? / become %23 %25 %2B %3F %2F. An
        // unescaped # would cut off the rest as a fragment. Letters, digits and - . _ ~ pass
        // unchanged.
        QTest::newRow("reserved ascii") << u"#%+?/"_s << u"K-1._~"_s << u"txtChuFa=%23%25%2B%3F%2F&txtDaoDa=K-1._~"_s;
        // The full-width colon is not ASCII and stays like other Chinese text, while a tab becomes
        // %09.
        QTest::newRow("full-width stays") << u"北京："_s << u"\t"_s << u"txtChuFa=北京：&txtDaoDa=%09"_s;
    }
    void trainQuery()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, query);
        // The row holds only the part after the question mark; host and path are the same for each
        // query.
        QCOMPARE(links::trainQueryPage(start, end), http(u"train_times", u"/chaxun/result.asp?"_s + query));
    }
};

// Runs without an application object, so the page and host functions tested here must not depend
// on one.
QTEST_APPLESS_MAIN(TestLinkPages)
#include "test_links_pages.moc"
