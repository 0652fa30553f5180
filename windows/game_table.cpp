#include "windows/game_table.h"

#include "config/hosts.h"

using namespace Qt::StringLiterals;

namespace windows {

const std::array<GameRow, 10>& 游戏表()
{
    static const std::array<GameRow, 10> rows{{
        {u"1"_s, u"Kestrune软件-娱乐休闲-植物僵尸"_s, u"/4399swf/upload_swf/ftp/20090929/1/pvz_9_15.swf"_s},
        {u"2"_s, u"Kestrune软件-娱乐休闲-二战前线2无敌版"_s,
         u"/4399swf/upload_swf/ftp/20100501/commando2super/play888.swf"_s},
        {u"3"_s, u"Kestrune软件-娱乐休闲-地下城DNF"_s, u"/4399swf/upload_swf/ftp/20080212wen/1.swf"_s},
        {u"4"_s, u"Kestrune软件-娱乐休闲-火娃冰娃"_s, u"/4399swf/upload_swf/ftp/20100514/1.swf"_s},
        {u"5"_s, u"Kestrune软件-娱乐休闲-合金弹头"_s, u"/4399swf/upload_swf/ftp/20100325/1.swf"_s},
        {u"6"_s, u"Kestrune软件-娱乐休闲-赛车"_s, u"/4399swf/upload_swf/ftp/20100528wen/18.swf"_s},
        {u"7"_s, u"Kestrune软件-娱乐休闲-拳王1.4"_s, u"/4399swf/upload_swf/ftp2/haibo/20101203/1/41.swf"_s},
        {u"8"_s, u"Kestrune软件-娱乐休闲-水果连连看"_s, u"/4399swf/upload_swf/ftp/20090513wen/29.swf"_s},
        {u"9"_s, u"Kestrune软件-娱乐休闲-大鱼吃小鱼"_s, u"/4399swf/upload_swf/ftp/20100427/6.swf"_s},
        {u"10"_s, u"Kestrune软件-娱乐休闲-打屁股"_s, u"/4399swf/upload_swf/ftp2/hanbao/20101203/1/17.swf"_s},
    }};
    return rows;
}

QString 游戏页面地址(int row)
{
    const GameRow& r = 游戏表().at(row - 1);
    return u"http://"_s + config::host(u"game"_s + r.number) + u":8080"_s + r.path;
}

} // namespace windows
