/*
 * Turns short fixed keys into the host names and whole web addresses that the rest of the program
 * uses, so a service that moves is changed in one row here. Both lookups go through one function
 * that builds the two tables on first use and hands out the same constant object from then on.
 * Nothing alters the tables afterwards, so lookups from several threads need no lock and no set-up
 * call has to come first.
 */
#include "config/hosts.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace config {

namespace {

// The initialiser below fills the members by position, and both have the same type. Swapping these
// two declarations would still compile, yet each lookup would then search the other's rows.
struct Tables {
    // Bare host names without scheme, port or path, which the caller has to add. Different keys
    // may share a host: game1 to game10 all give the same one, yet each can be redirected alone.
    QHash<QString, QString> hosts;
    // Complete addresses, scheme included, so nothing may be put in front of them. Some carry
    // their own query part, and its "?", "=" and "&" stand here unescaped.
    QHash<QString, QString> addresses;
};

// Returns a reference to the function's static object, which outlives the call, so a lookup copies
// neither table. The accessors at the end of the file are its only callers.
const Tables& tables()
{
    // Built when the first lookup arrives, not at program start. The language lets one thread run
    // this initialisation while others that arrive meanwhile wait for it. Rows are inserted in the
    // order written: if a key stood twice in one table, the later row would silently replace the
    // earlier, so a new key must be unique within its table.
    static const Tables tables{
        // Host names, each the service's real host where it still exists. Grouped by the folder that
        // uses them.
        {
            // search
            // Web search, one host per row unless the engine shares one.
            {u"baidu_web"_s, u"www.baidu.com"_s},
            {u"baidu_news"_s, u"news.baidu.com"_s},
            {u"baidu_tieba"_s, u"tieba.baidu.com"_s},
            {u"baidu_zhidao"_s, u"zhidao.baidu.com"_s},
            {u"baidu_mp3"_s, u"mp3.baidu.com"_s},
            {u"baidu_image"_s, u"image.baidu.com"_s},
            {u"baidu_video"_s, u"video.baidu.com"_s},
            {u"gougou_all"_s, u"www.gougou.com"_s},
            {u"gougou_soft"_s, u"soft.gougou.com"_s},
            {u"gougou_mp3"_s, u"mp3.gougou.com"_s},
            {u"gougou_movie"_s, u"movie.gougou.com"_s},
            {u"gougou_book"_s, u"book.gougou.com"_s},
            {u"gougou_tag"_s, u"tag.gougou.com"_s},
            {u"gougou_game"_s, u"game.gougou.com"_s},
            {u"soso_web"_s, u"www.soso.com"_s},
            {u"soso_news"_s, u"news.soso.com"_s},
            {u"soso_bar"_s, u"sobar.soso.com"_s},
            {u"soso_blog"_s, u"blog.soso.com"_s},
            {u"soso_music"_s, u"cgi.music.soso.com"_s},
            {u"soso_image"_s, u"pic.soso.com"_s},
            {u"soso_video"_s, u"video.soso.com"_s},
            {u"yahoo"_s, u"one.cn.yahoo.com"_s},
            {u"google"_s, u"www.google.com.hk"_s},
            {u"youdao_web"_s, u"www.youdao.com"_s},
            {u"youdao_news"_s, u"news.youdao.com"_s},
            {u"youdao_fanyi"_s, u"fanyi.youdao.com"_s},
            {u"youdao_blog"_s, u"blog.youdao.com"_s},
            {u"youdao_image"_s, u"image.youdao.com"_s},
            {u"youdao_video"_s, u"video.youdao.com"_s},
            {u"sogou_web"_s, u"www.sogou.com"_s},
            {u"sogou_news"_s, u"news.sogou.com"_s},
            {u"sogou_map"_s, u"map.sogou.com"_s},
            {u"web_directory"_s, u"www.hao123.com"_s},
            {u"sogou_mp3"_s, u"mp3.sogou.com"_s},
            {u"sogou_pic"_s, u"pic.sogou.com"_s},
            {u"sogou_video"_s, u"v.sogou.com"_s},
            {u"zhongsou"_s, u"www.zhongsou.com"_s},
            {u"zhongsou_p"_s, u"p.zhongsou.com"_s},
            {u"zhongsou_music"_s, u"music.zhongsou.com"_s},
            {u"zhongsou_supply"_s, u"b2b.zhongsou.com"_s},
            {u"zhongsou_buy"_s, u"qiugou.zhongsou.com"_s},
            // Video.
            {u"youku"_s, u"www.soku.com"_s},
            {u"tudou"_s, u"so.tudou.com"_s},
            {u"ku6"_s, u"so.ku6.com"_s},
            {u"youdan"_s, u"www.youdan.com"_s},
            {u"v56"_s, u"so.56.com"_s},
            {u"pps"_s, u"so.pps.tv"_s},
            {u"sina_video"_s, u"video.sina.com.cn"_s},
            {u"kankan"_s, u"search.kankan.com"_s},
            {u"flvcd"_s, u"www.flvcd.com"_s},
            // Shopping and group buying.
            {u"taobao"_s, u"s.taobao.com"_s},
            {u"youa"_s, u"youa.baidu.com"_s},
            {u"dangdang"_s, u"search.dangdang.com"_s},
            {u"jd"_s, u"search.jd.com"_s},
            {u"tuan360"_s, u"tuan.360.cn"_s},
            {u"womai"_s, u"www.womai.com"_s},
            {u"tuan_qq"_s, u"tuan.qq.com"_s},
            {u"lashou"_s, u"www.lashou.com"_s},
            // Look-ups (one tools site) and the Google tools.
            {u"lookup"_s, u"tool.114la.com"_s},
            {u"google_translate"_s, u"translate.google.com"_s},
            {u"google_maps"_s, u"maps.google.com"_s},
            // links
            // The link menus' pages, one key per row.
            {u"qzone_login"_s, u"xui.ptlogin2.qq.com"_s},
            {u"baidu_passport"_s, u"passport.baidu.com"_s},
            {u"rainbow_space"_s, u"passport.caihong.com"_s},
            {u"sina_space"_s, u"space.sina.com.cn"_s},
            {u"gougou_space"_s, u"space.gougou.com"_s},
            {u"netease_blog_signup"_s, u"blog.163.com"_s},
            {u"sina_blog_signin"_s, u"login.sina.com.cn"_s},
            {u"sohu_blog"_s, u"blog.sohu.com"_s},
            {u"tianya_blog"_s, u"my.tianya.cn"_s},
            {u"sina_weibo_signup"_s, u"weibo.com"_s},
            {u"tencent_weibo"_s, u"t.qq.com"_s},
            {u"sohu_weibo"_s, u"t.sohu.com"_s},
            {u"netease_weibo"_s, u"t.163.com"_s},
            {u"baidu_hi"_s, u"web.im.baidu.com"_s},
            {u"netease_blog_services"_s, u"blog.163.com"_s},
            // The train, air-ticket and virus-scan pages.
            {u"train_times"_s, u"search.huochepiao.com"_s},
            {u"air_tickets"_s, u"www.ip138.com"_s},
            {u"virus_scan"_s, u"www.duba.net"_s},
            // windows
            // The mini-game pages of the leisure window (port 8080 is added by the game table).
            {u"game1"_s, u"s1.4399.com"_s},
            {u"game2"_s, u"s1.4399.com"_s},
            {u"game3"_s, u"s1.4399.com"_s},
            {u"game4"_s, u"s1.4399.com"_s},
            {u"game5"_s, u"s1.4399.com"_s},
            {u"game6"_s, u"s1.4399.com"_s},
            {u"game7"_s, u"s1.4399.com"_s},
            {u"game8"_s, u"s1.4399.com"_s},
            {u"game9"_s, u"s1.4399.com"_s},
            {u"game10"_s, u"s1.4399.com"_s},
            // The music widget page.
            {u"music_widget"_s, u"www.kuwo.cn"_s},
        },
        // Whole addresses, which the program opens as they are or embeds in another address.
        {
            // links: what the QQ and Baidu logins return to and show, and the maker's own pages.
            {u"qzone_login_success"_s, u"http://imgcache.qq.com/qzone/v5/loginsucc.html"_s},
            {u"qzone_home"_s, u"http://qzone.qq.com/"_s},
            {u"qzone_login_css"_s, u"http://imgcache.qq.com/ptcss/r1/jt/15000101/pt_login.css?v=1"_s},
            {u"baidu_space_login_success"_s, u"http://hi.baidu.com/sys/login_success.html"_s},
            {u"baidu_space_home"_s, u"http://hi.baidu.com/"_s},
            {u"kestrune_home"_s, u"http://www.kestrune.com/"_s},
            {u"kestrune_update"_s, u"http://blog.kestrune.com/article/tolvane-v2-1-update.html"_s},
            // windows: the feedback chat page.
            {u"feedback_chat"_s, u"http://www.53kf.com/webCompany.php?arg=kestrune&style=1"_s},
        },
    };
    return tables;
}

} // namespace

// The match is exact, letter case included. An unknown key gives a null QString and no error, so a
// mistyped key shows up only as an address with no host in it. For example, "jd" finds its row,
// while "JD" gives the empty text.
QString host(const QString& key) { return tables().hosts.value(key); }
// Searches only the second table and does not fall back to the first: "kestrune_home" is found
// here but gives the empty text from host(), and "jd" the other way round. An unknown key again
// gives a null QString.
QString address(const QString& key) { return tables().addresses.value(key); }

} // namespace config
