"""One whole journey on the real binary: a new user searches on three panels, uses the link menus,
switches transparency on in the settings window, hides to the tray and comes back, chooses a skin,
quits from the tray menu, and on the next start finds everything as it was left."""
import os
import time
import unittest

# Modules, not their test classes: a test class named here would run its tests again.
import test_links
import test_settings
from test_links import CATEGORY, PAGES, SITE, SPACE_ENTRY
from test_settings import SKIN_CHINA
from test_shell import ShellTest, wait_for

Links = test_links.Links.__dict__
Settings = test_settings.Settings.__dict__

KEYWORD_BOX = (30, 130)
TRANSPARENT_BOX = (1 + 216 + 8, 147 + 18 + 16)  # 选择框透明 in the settings window
SLIDER_DEFAULT_ALPHA = 150                      # the slider's lowest position, taken by a new user


class Journey(ShellTest):
    toolbar_item = Links["toolbar_item"]
    open_settings = Settings["open_settings"]
    close_settings = Settings["close_settings"]
    wait_titled = Settings["wait_titled"]
    wait_gone = Settings["wait_gone"]
    windows_titled = Settings["windows_titled"]

    def click(self, l, window, point):
        Settings["click"](self, l, window, point)

    def search(self, l, expected_count):
        self.display.xdotool("windowactivate", "--sync", l.window, check=False)
        l.click(*KEYWORD_BOX)
        l.key("ctrl+a")
        l.type("journey")
        l.key("Return")
        opened = l.wait_opened(expected_count)
        self.assertEqual(len(opened), expected_count, opened)
        self.assertIn("journey", opened[-1])
        return opened[-1]

    def opacity(self, window):
        return self.x("xprop", "-id", window, "_NET_WM_WINDOW_OPACITY")

    def test_a_whole_journey(self):
        l = self.launcher()
        l.start()
        self.assertTrue(l.ready())

        # Search on three panels: web search, then video (item 4), then shopping (item 2).
        web = self.search(l, 1)
        self.assertEqual(web, "http://www.baidu.com/s?wd=journey")
        l.click(*self.toolbar_item(l, 2))
        video = self.search(l, 2)
        l.click(*self.toolbar_item(l, 1))
        shopping = self.search(l, 3)
        self.assertEqual(len({web, video, shopping}), 3)

        # The link menus and one site.
        l.click(*SPACE_ENTRY)
        l.click(*CATEGORY[2])
        l.click(*SITE[2])
        self.assertEqual(l.wait_opened(4)[-1], PAGES[2][1])

        # Transparency on in the settings window; closing puts it into effect.
        window = self.open_settings(l)
        self.click(l, window, TRANSPARENT_BOX)
        self.close_settings(l, window)
        self.assertEqual(l.ini("透明", "是否透明"), "1")
        alpha = int(l.ini("透明", "透明值"))
        self.assertEqual(alpha, SLIDER_DEFAULT_ALPHA)
        self.assertTrue(wait_for(lambda: f"= {round(alpha / 255 * 0xFFFFFFFF)}" in self.opacity(l.window)),
                        self.opacity(l.window))

        # Minimise to the tray, and back by a click on the icon.
        place = l.frame()[:2]
        icon = wait_for(lambda: self.tray_icon(l))
        self.assertTrue(icon, "no tray icon")
        self.display.xdotool("windowminimize", l.window)
        self.assertTrue(wait_for(lambda: self.main_window(l) is None))
        self.display.xdotool("mousemove", icon[1], icon[2])
        self.display.xdotool("click", 1)
        w = wait_for(lambda: self.main_window(l))
        self.assertTrue(w, "the tray did not bring the window back")
        l.window = w
        self.assertTrue(wait_for(lambda: l.frame()[:2] == place))

        # A skin: 中国风 closes the settings window and applies skin 6.
        window = self.open_settings(l)
        self.click(l, window, SKIN_CHINA)
        self.wait_gone(l, "皮肤选择")
        self.assertEqual(l.ini("皮肤", "皮肤值"), "6")
        dll = os.path.join(l.folder, "SkinH_EL.dll")
        self.assertTrue(wait_for(lambda: os.path.exists(dll)))

        # Quit from the tray menu.
        self.quit_from_tray(l, icon)
        self.assertEqual(l.ini("切换", "切换"), "2")
        self.assertEqual((int(l.ini("切换", "切换左边")), int(l.ini("切换", "切换顶边"))), place)

        # The next start: the same place, transparency, skin, and the shopping panel restored.
        l.start()
        self.assertTrue(wait_for(lambda: l.frame()[:2] == place), (l.frame(), place))
        self.assertTrue(wait_for(lambda: f"= {round(alpha / 255 * 0xFFFFFFFF)}" in self.opacity(l.window)))
        with open(f"/proc/{l.proc.pid}/maps") as f:
            maps = f.read()
        # The skin's toolkit runs from a sealed copy of the file's bytes, not from the file.
        self.assertIn("/memfd:SkinH_EL.dll", maps)
        self.assertNotIn(os.path.realpath(dll), maps)
        self.assertTrue(l.ready())
        # Enter still runs the web search: the restored panel does not set the current panel.
        self.assertEqual(self.search(l, 5), web)
        self.assertEqual(l.close_window(), 0)
        self.assertEqual(l.ini("切换", "切换"), "0")


if __name__ == "__main__":
    unittest.main()
