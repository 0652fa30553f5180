"""The search panels on the real binary: keyword in, Enter, the address the default browser gets."""
import os
import subprocess
import time
import unittest
import urllib.parse

from harness import wait_for, LauncherTest

# A name of its own: the single-instance guard is machine-wide, and other real-window tests may be
# running the program under its usual name at the same moment.
NAME = "Kestrune-search-e2e"

PANEL = (1, 81)  # where every panel stands once started
BORDER = (160, 160, 164)  # the shape box's line colour

ENGINES = {"百度": 7, "狗狗": 52, "搜搜": 95, "搜狗": 138, "有道": 184, "谷歌": 229, "雅虎": 273, "中搜": 317}
BOXES = {1: (7, 11, 24), 2: (51, 15, 16), 3: (95, 15, 16), 4: (140, 15, 16), 5: (186, 15, 16),
         6: (230, 15, 16), 7: (274, 15, 16), 8: (316, 15, 16)}


def as_sent(address):
    """The address as the browser sends it: characters outside ASCII as UTF-8 escapes. The opener may
    get them either way, raw or escaped, so both sides are compared in this form."""
    return "".join(c if ord(c) < 128 else urllib.parse.quote(c) for c in address)


class Screen:
    """One screenshot, read in client coordinates of the launcher's window."""

    def __init__(self, launcher):
        path = os.path.join(launcher.root, "shot.png")
        launcher.display.screenshot(path)
        data = subprocess.run(["convert", path, "ppm:-"], capture_output=True, check=True).stdout
        magic, size, _maxval, self.pixels = data.split(b"\n", 3)
        assert magic == b"P6"
        self.width, self.height = map(int, size.split())
        self.left, self.top = launcher.geometry()[:2]

    def rgb(self, x, y):
        i = ((self.top + y) * self.width + self.left + x) * 3
        return tuple(self.pixels[i:i + 3])

    def crop(self, x, y, w, h):
        return [self.rgb(x + dx, y + dy) for dy in range(h) for dx in range(w)]


# A strip of the keyword box's inside, in client coordinates, where typed text shows.
KEYWORD_BOX = (12, 126, 200, 12)


class SearchPanels(LauncherTest):
    def start(self):
        l = self.launcher(name=NAME).start()
        self.seen = 0
        deadline = time.time() + 10
        while time.time() < deadline:
            if self.panel_open(l):
                return l
            time.sleep(0.1)
        s = Screen(l)
        x0, y0 = PANEL
        self.fail(f"the web-search panel did not open: window at {l.geometry()}; columns "
                  f"{[(x, s.rgb(x, y0 + 20), s.rgb(x, y0 + 60)) for x in (x0, x0 + 445, x0 + 446)]}; rows "
                  f"{[(y, [s.rgb(x, y) for x in (100, 250, 420)]) for y in (y0, y0 + 111, y0 + 112)]}")

    # The open panel's border: 446 by 112 at (1, 81), nothing drawn one pixel further out.
    def panel_open(self, l):
        s = Screen(l)
        x0, y0 = PANEL
        x1, y1 = x0 + 445, y0 + 111
        for y in (y0 + 20, y0 + 60):
            if s.rgb(x0, y) != BORDER or s.rgb(x1, y) != BORDER or s.rgb(x1 + 1, y) == BORDER:
                return False
        for x in (100, 250, 420):
            if s.rgb(x, y0) != BORDER or s.rgb(x, y1) != BORDER or s.rgb(x, y1 + 1) == BORDER:
                return False
        return True

    def click_in_panel(self, l, x, y, h=16):
        # In the control's upper part: the status bar lies over the lower edge of the bottom rows.
        l.click(PANEL[0] + x + 6, PANEL[1] + y + min(h // 2, 5))

    def engine(self, l, name):
        self.click_in_panel(l, ENGINES[name], 79)

    def box(self, l, n):
        x, y, h = BOXES[n]
        self.click_in_panel(l, x, y, h)

    def keyword(self, l, text):
        """Replaces the keyword: ASCII typed, other text pasted (xdotool drops characters it has to remap)."""
        l.click(28, 132)
        l.key("ctrl+a")
        l.key("BackSpace")
        if not text:
            return
        if text.isascii():
            l.type(text)
            return
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(), env=self.display.env,
                       check=True)
        # xclip serves the clipboard from the background once it owns it.
        self.assertTrue(wait_for(lambda: subprocess.run(
            ["xclip", "-selection", "clipboard", "-o"], env=self.display.env, capture_output=True).stdout
            == text.encode()))
        before = Screen(l).crop(*KEYWORD_BOX)
        l.key("ctrl+v")
        # The program asks the clipboard's owner for the text: pasted once the box shows it.
        self.assertTrue(wait_for(lambda: Screen(l).crop(*KEYWORD_BOX) != before))

    def toolbar(self, l, item, enter_after=None):
        """Clicks toolbar item 0, 2, 4, 6 or 8, found by its caption's dark pixels; with enter_after,
        Enter follows the click after that many seconds, in one xdotool run."""
        s = Screen(l)
        cols = [x for x in range(20, 430) if any(sum(s.rgb(x, y)) < 330 for y in range(54, 72))]
        clusters = []
        for x in cols:
            # A Song face leaves up to 8 pixels between two characters of one caption.
            if clusters and x - clusters[-1][1] <= 10:
                clusters[-1][1] = x
            else:
                clusters.append([x, x])
        self.assertEqual(len(clusters), 5, clusters)
        left, right = clusters[item // 2]
        chain = ["mousemove", "--window", l.window, (left + right) // 2, 62, "click", 1]
        if enter_after is not None:
            chain += ["sleep", enter_after, "key", "Return"]
        self.display.xdotool(*chain)
        l.settle()

    def expect_opened(self, l, addresses, quiet=False):
        if quiet:
            l.quiet()
        got = l.wait_opened(self.seen + len(addresses), timeout=5)[self.seen:]
        self.seen += len(got)
        self.assertEqual([as_sent(a) for a in got], [as_sent(a) for a in addresses])

    def test_enter_searches_the_checked_engine_and_category(self):
        l = self.start()
        cases = [
            # (engine, box, keyword, address); None keeps the current choice
            (None, None, "C# & C++ 100%?=",
             "http://www.baidu.com/s?wd=C%23%20%26%20C%2B%2B%20100%25%3F%3D"),
            ("狗狗", 2, "天气 预报", "http://soft.gougou.com/search?search=天气%20预报&restype=2&id=1"),
            ("搜搜", 3, "a/b", "http://sobar.soso.com/a%2Fb?=&ch=top&proto=71"),
            ("雅虎", 5, "K", "http://one.cn.yahoo.com/s?p=K&v=image&pid=hp"),
            ("谷歌", 4, "K", "http://www.google.com.hk/search?hl=zh-CN&newwindow=1&safe=strict&tbo=p&tbs=vid%3A1"
                            "&q=K&btnG=Google+%E6%90%9C%E7%B4%A2&meta=&aq=f&aqi=&aql=&oq=&gs_rfai="),
            ("有道", 5, "北京", "http://www.youdao.com/search?q=北京天气&keyfrom=image.result"),
            ("搜狗", 3, "#1", "http://map.sogou.com/index.html#c=12694500,2565500,11&lq=%231"
                              "&where=12642875,2538875,12728625,2598375&sort=0"),
            ("搜狗", 4, "x", "http://www.hao123.com/"),
            ("中搜", 8, "求", "http://qiugou.zhongsou.com/q.cgi?v=求购&y=2&k=com&netid=0&w=求"),
            ("中搜", 7, "   ", "http://b2b.zhongsou.com/q.cgi?v=供应&y=1&k=com&netid=&w=%20%20%20"),
            ("百度", None, "K", "http://video.baidu.com/v?ct=301989888&rn=20&pn=0&db=0&s=7&word=K"),
        ]
        for engine, box, keyword, address in cases:
            with self.subTest(engine=engine, box=box, keyword=keyword):
                if engine:
                    self.engine(l, engine)
                if box:
                    self.box(l, box)
                self.keyword(l, keyword)
                l.key("Return")
                self.expect_opened(l, [address])
        self.assertEqual(l.close_window(), 0)

    def test_nothing_opens_for_an_empty_keyword_or_a_hidden_box(self):
        l = self.start()
        self.keyword(l, "")
        l.key("Return")
        self.click_in_panel(l, 373, 39, 24)  # the search button itself
        self.engine(l, "搜狗")
        self.box(l, 4)
        l.key("Return")
        self.keyword(l, "K")
        self.engine(l, "中搜")
        self.box(l, 8)
        self.engine(l, "百度")  # hides box 8, which stays the checked one
        l.key("Return")
        self.box(l, 6)
        self.engine(l, "谷歌")  # hides box 6
        self.keyword(l, "K")
        l.key("Return")
        self.expect_opened(l, [], quiet=True)
        self.box(l, 1)
        self.keyword(l, "K")
        l.key("Return")
        self.expect_opened(l, ["http://www.google.com.hk/search?hl=zh-CN&source=hp&q=K"
                               "&meta=&aq=f&aqi=&aql=&oq=&gs_rfai="])
        self.assertEqual(l.close_window(), 0)

    def test_toolbar_opens_panels_and_enter_follows(self):
        l = self.start()
        steps = [
            # (toolbar item, radio to click at panel (x, y) or None, keyword, address)
            (2, None, "K", "http://s.taobao.com/search?q=K&commend=all&ssid=s5-e&search_type=item&atype="
                           "&filterFineness="),
            (2, (305, 80), "A&B", "http://www.womai.com/ProductList.htm?Cid=606&topKeywords=A%26B&Keywords=A%26B"
                                  "%2Ctitle%2Ccontent&searchlist=1&x=30&y=7"),
            (4, None, "K", "http://www.soku.com/search_video/q_K"),
            (4, (57, 80), "C++", "http://so.tudou.com/isearch/C%2B%2B"),
            (4, (13, 16), "http://v.youku.com/v_show/id_X.html?f=1&a=2",
             "http://www.flvcd.com/parse.php?flag=&format=&kw=http%3A%2F%2Fv.youku.com%2Fv_show%2Fid_X.html"
             "%3Ff%3D1%26a%3D2"),
            (6, None, "北京", "http://tool.114la.com/tianqi/北京"),
            (6, (168, 80), "8.8.8.8", "http://tool.114la.com/ip/8.8.8.8"),
            (8, (102, 83), "http://example.com/a?b=1",
             "http://translate.google.com/translate?u=http%3A%2F%2Fexample.com%2Fa%3Fb%3D1"
             "&hl=zh-CN&ie=UTF8&sl=en&tl=zh-CN"),
            (8, (198, 83), "a b", "http://maps.google.com/maps?q=a%20b"),
            (0, None, "K", "http://www.baidu.com/s?wd=K"),
        ]
        current = 0
        for item, radio, keyword, address in steps:
            with self.subTest(item=item, radio=radio, keyword=keyword):
                self.keyword(l, keyword)
                switched = item != current
                current = item
                if switched and not radio:
                    # Enter 150 ms after the click: the 110 ms period of the default button and
                    # some slack for the X round trips.
                    self.toolbar(l, item, enter_after=0.15)
                else:
                    if switched:
                        self.toolbar(l, item)
                    if radio:
                        self.click_in_panel(l, *radio)
                        l.click(28, 132)  # with a parse mode checked this shows the hint tip
                    l.key("Return")
                self.expect_opened(l, [address])
                if switched:
                    self.assertTrue(self.panel_open(l))
        self.assertEqual(l.close_window(), 0)
        self.assertEqual(l.ini("切换", "切换"), "0")

    def test_captions_follow_the_engines(self):
        """Box 7 shows 供应 under 百度 after 中搜, box 8 is hidden again, the button reads 百度 as at start."""
        l = self.start()
        # Captions only: box 7's caption runs into box 8's place, whose indicator starts at 316.
        box7 = (PANEL[0] + 274 + 18, PANEL[1] + 15, 20, 16)
        box8 = (PANEL[0] + 316 + 20, PANEL[1] + 15, 24, 16)
        button = (PANEL[0] + 373 + 4, PANEL[1] + 39 + 4, 56, 16)

        def look():
            self.display.xdotool("mousemove", "--sync", 600, 600)
            l.settle()
            s = Screen(l)
            return s.crop(*box7), s.crop(*box8), s.crop(*button)

        at_start = look()
        self.engine(l, "中搜")
        under_zhongsou = look()
        self.engine(l, "百度")
        after = look()
        self.assertNotEqual(under_zhongsou[1], at_start[1], "box 8 shows under 中搜")
        self.assertNotEqual(at_start[0], under_zhongsou[0], "中搜 writes box 7")
        self.assertEqual(after[0], under_zhongsou[0], "box 7 keeps 供应 under 百度")
        self.assertEqual(after[1], at_start[1], "box 8 hidden again")
        self.assertEqual(after[2], at_start[2], "the button reads 百度 again")
        self.assertNotEqual(under_zhongsou[2], at_start[2])
        self.assertEqual(l.close_window(), 0)


if __name__ == "__main__":
    unittest.main()
