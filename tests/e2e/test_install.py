"""cmake --install into a fresh prefix: the program folder, the link, the menu entry, the icon and
the metainfo, checked by the desktop's own validators, and the installed program started by its link."""
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import EXE_NAME, Launcher, LauncherTest, TITLE

BUILD = os.path.dirname(os.path.dirname(os.environ["LAUNCHER_BIN"]))
APP_ID = "com.kestrune.Tolvane"


class Install(LauncherTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.prefix = tempfile.mkdtemp(prefix="launcher-e2e-prefix-")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix], check=True, capture_output=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, ignore_errors=True)
        super().tearDownClass()

    def path(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_layout(self):
        program = self.path("lib", "kestrune", EXE_NAME)
        for rel, kind in [(program, "x"), (self.path("lib", "kestrune", "kestrune-cmd"), "x"),
                          (self.path("share", "applications", APP_ID + ".desktop"), "f"),
                          (self.path("share", "metainfo", APP_ID + ".metainfo.xml"), "f"),
                          (self.path("share", "icons", "hicolor", "32x32", "apps", APP_ID + ".png"), "f")]:
            self.assertTrue(os.path.isfile(rel), rel)
            if kind == "x":
                self.assertTrue(os.access(rel, os.X_OK), rel)
        if os.path.exists(os.path.join(BUILD, "bin", "plugins", "browser_engine.so")):
            self.assertTrue(os.path.isfile(self.path("lib", "kestrune", "plugins", "browser_engine.so")))
        link = self.path("bin", "kestrune")
        self.assertTrue(os.path.islink(link))
        self.assertFalse(os.path.isabs(os.readlink(link)))
        self.assertEqual(os.path.realpath(link), os.path.realpath(program))
        with open(self.path("share", "icons", "hicolor", "32x32", "apps", APP_ID + ".png"), "rb") as f:
            head = f.read(24)
        # A PNG whose header says 32 by 32.
        self.assertEqual((head[:8], head[16:24]), (b"\x89PNG\r\n\x1a\n", (32).to_bytes(4, "big") * 2))

    def test_validators_pass(self):
        entry = self.path("share", "applications", APP_ID + ".desktop")
        r = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((r.returncode, r.stdout + r.stderr), (0, ""))
        with open(entry, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertIn("Name=Kestrune网络搜索引擎", lines)
        self.assertTrue(any(l.startswith("Comment=") and any("\u4e00" <= c <= "\u9fff" for c in l) for l in lines))
        r = subprocess.run(["appstreamcli", "validate", "--no-net",
                            self.path("share", "metainfo", APP_ID + ".metainfo.xml")], capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)

    def test_the_link_starts_the_installed_program(self):
        l = self.launcher()
        l.exe = self.path("bin", "kestrune")
        l.folder = self.path("lib", "kestrune")
        self.addCleanup(lambda: os.path.exists(l.ini_path) and os.remove(l.ini_path))
        l.start()
        self.assertTrue(l.window)
        self.assertEqual(l.close_window(), 0)
        # The program folder is the folder of the file the link leads to.
        self.assertTrue(os.path.exists(self.path("lib", "kestrune", "配置.ini")))


if __name__ == "__main__":
    unittest.main()
