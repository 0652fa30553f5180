"""The link menus, the top bar, the train-times bar and the browser-page window on the real binary."""
import re
import subprocess
import time
import unittest

from harness import wait_for, LauncherTest

# Centres of controls, in client coordinates of the main window (the top bar 分组框1 stands at 1, -1).
SPACE_ENTRY = (1 + 79 + 32, -1 + 10 + 12)           # 按钮空间入口
MAKER_HOME = (1 + 6 + 32, -1 + 10 + 12)             # 按钮Kestrune官网
MAKER_UPDATE = (1 + 225 + 32, -1 + 10 + 12)         # 按钮更新
# The category menu opens at 79, 35 and the site menu beside it at 199, 35.
CATEGORY = {n: (79 + 3 + 56, 35 + top + 12) for n, top in ((1, 3), (2, 33), (3, 62), (4, 91))}
SITE = {n: (199 + left + 52, 35 + top + 12) for n, left, top in ((1, 3, 3), (2, 3, 30), (3, 3, 57), (4, 4, 84), (5, 4, 111))}
# Surfaces of the closing boxes, clear of their controls and of the menus.
WEB_PANEL_SURFACE = (420, 152)                      # 外形框搜索, right of the radio row
TOOLBAR_FRAME_SURFACE = (8, 62)                     # 分组框2, left of the toolbar
TOP_BAR_SURFACE = (75, 21)                          # 分组框1, between its first two buttons
RADIO_ZHONGSOU = (318 + 10, 81 + 79 + 8)            # 单选框中搜, right of the site menu
# The tools panel, once open at 1, 81.
AIR_TICKETS = (1 + 23 + 32, 81 + 10 + 12)           # 按钮机票查询
VIRUS_SCAN = (1 + 96 + 32, 81 + 10 + 12)            # 按钮网页杀毒
TRAIN_TIMES = (1 + 168 + 32, 81 + 10 + 12)          # 按钮1
# The train-times bar at 3, 8 inside the top bar.
START_STATION = (1 + 3 + 65 + 56, -1 + 8 + 4 + 12)  # 编辑框1
END_STATION = (1 + 3 + 237 + 56, -1 + 8 + 3 + 12)   # 编辑框2
TRAIN_QUERY = (1 + 3 + 361 + 24, -1 + 8 + 4 + 12)   # 按钮列车查询
TRAIN_CLOSE = (1 + 3 + 413 + 12, -1 + 8 + 5 + 12)   # 超级按钮1

TICKET_TITLE = "Kestrune软件--浏览窗口-机票咨询"

QZONE = ("http://xui.ptlogin2.qq.com/cgi-bin/login?link_target=blank&appid=15000101&hide_title_bar=1"
         "&no_verifyimg=1&s_url=http%3A%2F%2Fimgcache.qq.com%2Fqzone%2Fv5%2Floginsucc.html%3fpara%3dizone"
         "&f_url=loginerroralert&target=top&qlogin_jumpname=jump&qlogin_param=u1%3Dhttp%3A//qzone.qq.com/"
         "&css=http%3A//imgcache.qq.com/ptcss/r1/jt/15000101/pt_login.css%3Fv=1")
BAIDU_SPACE = ("https://passport.baidu.com/?login&psp_tt=2&tpl=sp&fu=http%3A//hi.baidu.com/sys/login_success.html"
               "&u=http%3A//hi.baidu.com/")
# Per category, the pages of the site buttons that it shows; the hidden ones open nothing.
PAGES = {
    1: [QZONE, BAIDU_SPACE, "http://passport.caihong.com/passport.5p", "http://space.sina.com.cn/",
        "http://space.gougou.com/login.html"],
    2: ["http://blog.163.com/initActivation.do", "http://login.sina.com.cn/signup/signin.php?",
        "http://blog.sohu.com/", "http://my.tianya.cn/#app=blog"],
    3: ["http://weibo.com/reg.php?ps=u3&lang=zh", "http://t.qq.com/", "http://t.sohu.com/pub",
        "http://t.163.com/session"],
    4: ["http://web.im.baidu.com/?", "http://blog.163.com/services/all.html"],
}
TRAIN_PAGE = "http://search.huochepiao.com/chaxun/result.asp?txtChuFa="


def exact(title):
    return "^" + re.escape(title) + "$"


class Links(LauncherTest):
    def assert_opened(self, l, expected):
        self.assertEqual(l.wait_opened(len(expected)), expected)
        # Nothing more comes once the program is idle and no address is still on its way.
        self.assertTrue(l.quiet())
        self.assertEqual(l.opened(), expected)

    def windows_titled(self, l, title):
        out = self.display.xdotool("search", "--all", "--onlyvisible", "--pid", l.proc.pid, "--name", exact(title),
                                   check=False)
        return out.split()

    def wait_window(self, l, title, timeout=15):
        return l.find_window(exact(title), timeout=timeout)

    def dismiss(self, window):
        self.display.xdotool("windowactivate", "--sync", window, check=False)
        self.display.xdotool("key", "--clearmodifiers", "Return")
        self.assertTrue(wait_for(lambda: "IsViewable" not in self.x_info(window)))

    def click_main(self, l, point):
        """A click in the main window brought to the front: the browser-page window covers it."""
        self.display.xdotool("windowactivate", "--sync", l.window, check=False)
        l.click(*point)

    def close(self, window):
        subprocess.run(["wmctrl", "-i", "-c", str(window)], env=self.display.env, check=False)
        self.assertTrue(wait_for(lambda: "IsViewable" not in self.x_info(window), 10))

    def toolbar_item(self, l, n):
        """Centre of the toolbar's n-th caption (0 based), found on the screen: the captions' width
        depends on the font."""
        out = subprocess.run(["/usr/bin/import", "-display", self.display.name, "-window", str(l.window),
                              "-crop", "410x14+20+56", "txt:-"], env=self.display.env,
                             capture_output=True, text=True).stdout
        dark = set()
        for line in out.splitlines()[1:]:
            m = re.match(r"(\d+),(\d+):.*#([0-9A-Fa-f]{6})", line)
            if m and sum(int(m.group(3)[i:i + 2], 16) for i in (0, 2, 4)) < 3 * 110:
                dark.add(int(m.group(1)))
        runs, start, last = [], None, None
        for x in sorted(dark):
            if last is None or x - last > 6:
                if start is not None:
                    runs.append((start, last))
                start = x
            last = x
        if start is not None:
            runs.append((start, last))
        captions = [r for r in runs if r[1] - r[0] >= 20]
        self.assertEqual(len(captions), 5, runs)
        a, b = captions[n]
        return (20 + (a + b) // 2, 62)

    def x_info(self, window):
        return subprocess.run(["xwininfo", "-id", str(window)], env=self.display.env, capture_output=True,
                              text=True).stdout

    def open_tools_panel(self, l):
        self.assertTrue(l.ready())  # the start-up threads have stacked the panels
        l.click(*self.toolbar_item(l, 4))

    def engine_mapped(self, l):
        with open(f"/proc/{l.proc.pid}/maps") as f:
            maps = f.read()
        return "browser_engine" in maps, "libQt6WebEngineCore" in maps

    def test_menus_open_pages_stay_open_and_close_on_a_box_press(self):
        l = self.launcher().start()
        self.assertTrue(l.ready())
        expected = []
        l.click(*SPACE_ENTRY)
        for category in (1, 2, 3, 4):
            l.click(*CATEGORY[category])
            for n in (1, 2, 3, 4, 5):
                l.click(*SITE[n])
            expected += PAGES[category]
        self.assert_opened(l, expected)

        # A click on a radio button in a panel leaves the menus open.
        l.click(*RADIO_ZHONGSOU)
        l.click(*SITE[2])
        expected.append(PAGES[4][1])
        self.assert_opened(l, expected)

        for surface in (WEB_PANEL_SURFACE, TOOLBAR_FRAME_SURFACE, TOP_BAR_SURFACE):
            l.click(*SPACE_ENTRY)
            l.click(*CATEGORY[3])
            l.click(*surface)
            # Where the menus were, the clicks now reach the boxes below and open nothing.
            l.click(*SITE[1])
            l.click(*CATEGORY[1])
            self.assert_opened(l, expected)

        # Reopened, only the category menu shows until a category is chosen.
        l.click(*SPACE_ENTRY)
        l.click(*SITE[4])
        self.assert_opened(l, expected)
        l.click(*CATEGORY[2])
        l.click(*SITE[4])
        expected.append(PAGES[2][3])
        self.assert_opened(l, expected)
        self.assertEqual(l.close_window(), 0)

    def test_maker_pages_close_the_menus(self):
        l = self.launcher().start()
        self.assertTrue(l.ready())
        l.click(*SPACE_ENTRY)
        l.click(*CATEGORY[1])
        l.click(*MAKER_HOME)
        l.click(*SITE[1])
        l.click(*SPACE_ENTRY)
        l.click(*CATEGORY[1])
        l.click(*MAKER_UPDATE)
        l.click(*SITE[1])
        self.assert_opened(l, ["http://www.kestrune.com/",
                               "http://blog.kestrune.com/article/tolvane-v2-1-update.html"])
        self.assertEqual(self.windows_titled(l, "提示"), [])
        self.assertEqual(l.close_window(), 0)

    def test_train_query_by_enter_then_the_flag_is_gone(self):
        l = self.launcher().start()
        self.open_tools_panel(l)
        l.click(*TRAIN_TIMES)
        l.click(*START_STATION)
        l.type("Bei Jing&x=1")
        l.click(*END_STATION)
        l.type("Shang hai")
        # Enter in the bar runs the query while its button carries the flag, and only then.
        l.key("Return")
        first = TRAIN_PAGE + "Bei%20Jing%26x%3D1&txtDaoDa=Shang%20hai"
        self.assert_opened(l, [first])
        l.key("Return")
        self.assert_opened(l, [first])
        l.click(*TRAIN_QUERY)
        self.assert_opened(l, [first, first])

        # Empty stations still query.
        for box in (START_STATION, END_STATION):
            l.click(*box)
            l.key("ctrl+a")
            l.key("BackSpace")
        l.click(*TRAIN_QUERY)
        self.assert_opened(l, [first, first, TRAIN_PAGE + "&txtDaoDa="])

        # Closed, the bar uncovers the top bar: the same place is 按钮空间入口 again.
        l.click(*TRAIN_CLOSE)
        l.click(*START_STATION)
        l.click(*CATEGORY[4])
        l.click(*SITE[1])
        self.assert_opened(l, [first, first, TRAIN_PAGE + "&txtDaoDa=", PAGES[4][0]])
        self.assertEqual(l.close_window(), 0)

    def test_browser_page_window_once_at_a_time_with_its_sizes(self):
        l = self.launcher().start()
        self.open_tools_panel(l)
        self.assertEqual(self.engine_mapped(l), (False, False))

        l.click(*AIR_TICKETS)
        ticket = self.wait_window(l, TICKET_TITLE)
        self.assertTrue(wait_for(lambda: l.geometry(ticket)[2:] == (767, 564)), l.geometry(ticket))
        self.assertEqual(l.frame(ticket)[:2], (50, 50))
        self.assertEqual(self.engine_mapped(l), (True, True))

        # A second request, from either button, is refused with a message; one window stays.
        for button in (AIR_TICKETS, VIRUS_SCAN):
            self.click_main(l, button)
            box = self.wait_window(l, "提示")
            self.dismiss(box)
            self.assertEqual(self.windows_titled(l, "提示"), [])
        self.assertEqual(self.windows_titled(l, TICKET_TITLE), [ticket])
        self.assertEqual(l.geometry(ticket)[2:], (767, 564))

        self.close(ticket)
        self.assertEqual(self.windows_titled(l, TICKET_TITLE), [])
        self.click_main(l, VIRUS_SCAN)
        scan = self.wait_window(l, TICKET_TITLE)
        self.assertTrue(wait_for(lambda: l.geometry(scan)[2:] == (546, 466)), l.geometry(scan))
        self.assertEqual(l.frame(scan)[:2], (50, 50))
        self.click_main(l, AIR_TICKETS)
        self.dismiss(self.wait_window(l, "提示"))

        # Every load starts from the stored record.
        self.close(scan)
        self.click_main(l, AIR_TICKETS)
        again = self.wait_window(l, TICKET_TITLE)
        self.assertTrue(wait_for(lambda: l.geometry(again)[2:] == (767, 564)), l.geometry(again))
        self.assertEqual(l.opened(), [])
        self.assertIsNone(l.proc.poll())
        self.close(again)
        self.assertEqual(l.close_window(), 0)


if __name__ == "__main__":
    unittest.main()
