"""Skins on the real binary: the stored skin at start, the toolkit file beside the program, a foreign
file of that name, and the numbers that give the plain look.

Set LAUNCHER_SHOTS to a folder to keep the window pictures."""
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from harness import LauncherTest

# The style sheets the build made, the ones built into the binary.
SKINS = os.environ["LAUNCHER_SKINS"]
DLL = "SkinH_EL.dll"


def built_toolkit():
    return os.path.join(os.path.dirname(os.environ["LAUNCHER_BIN"]), "..", "skins", "toolkit", "libSkinH_EL.so")


def skin_colours(n):
    with open(os.path.join(SKINS, f"{n}.qss"), encoding="utf-8") as f:
        return {tuple(int(h[i:i + 2], 16) for i in (0, 2, 4)) for h in re.findall(r"#([0-9a-f]{6})\b", f.read())}


class Picture:
    """The pixels of one window's client area."""

    def __init__(self, path):
        ppm = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
        fields = ppm.split(maxsplit=4)
        assert fields[0] == b"P6", fields[0]
        self.width, self.height = int(fields[1]), int(fields[2])
        data = fields[4]
        self.pixels = [tuple(data[i:i + 3]) for i in range(0, self.width * self.height * 3, 3)]

    def share_unlike(self, other, tolerance=24):
        assert (self.width, self.height) == (other.width, other.height)
        differ = sum(1 for a, b in zip(self.pixels, other.pixels)
                     if max(abs(x - y) for x, y in zip(a, b)) > tolerance)
        return differ / len(self.pixels)

    def share_where(self, test):
        return sum(1 for p in self.pixels if test(*p)) / len(self.pixels)

    def share_near(self, colours, tolerance=24):
        """The share of pixels within tolerance of one of the colours."""
        cache = {}
        near = 0
        for p in self.pixels:
            hit = cache.get(p)
            if hit is None:
                hit = cache[p] = any(max(abs(x - y) for x, y in zip(p, c)) <= tolerance for c in colours)
            near += hit
        return near / len(self.pixels)


class Skins(LauncherTest):
    def shot(self, l, name):
        # The start-up threads open the panels; give them and the first paint a moment.
        time.sleep(1.5)
        x, y, w, h = l.geometry()
        root = os.path.join(l.root, "root.png")
        self.display.screenshot(root)
        path = os.path.join(l.root, f"{name}.png")
        subprocess.run(["/usr/bin/convert", root, "-crop", f"{w}x{h}+{x}+{y}", "+repage", path], check=True)
        keep = os.environ.get("LAUNCHER_SHOTS")
        if keep:
            os.makedirs(keep, exist_ok=True)
            shutil.copy(path, os.path.join(keep, f"{name}.png"))
        return Picture(path)

    def run_with(self, value, name, folder_setup=None):
        """Starts with [皮肤] 皮肤值 = value, pictures the window, closes it; gives the launcher and picture."""
        l = self.launcher(ini=f"[皮肤]\r\n皮肤值={value}\r\n")
        if folder_setup:
            folder_setup(l)
        l.start()
        picture = self.shot(l, name)
        with open(f"/proc/{l.proc.pid}/maps") as f:
            maps = f.read()
        self.assertEqual(l.close_window(), 0)
        return l, picture, maps

    def dll_path(self, l):
        return os.path.join(l.folder, DLL)

    def assert_toolkit_written(self, l, maps):
        path = self.dll_path(l)
        with open(path, "rb") as f, open(built_toolkit(), "rb") as t:
            self.assertEqual(f.read(), t.read())
        self.assertEqual(os.getxattr(path, "user.DOSATTRIB"), b"0x2")
        # What runs is a sealed in-memory copy of the file's checked bytes, never the file itself.
        self.assertIn("/memfd:SkinH_EL.dll", maps)
        self.assertNotIn(os.path.realpath(path), maps)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.pictures = {}

    def plain(self):
        if "plain" not in self.pictures:
            l, picture, _ = self.run_with("", "plain")
            self.assertFalse(os.path.lexists(self.dll_path(l)))
            self.pictures["plain"] = picture
        return self.pictures["plain"]

    def skinned(self, n):
        if n not in self.pictures:
            l, picture, maps = self.run_with(str(n), f"skin-{n}")
            self.assert_toolkit_written(l, maps)
            self.pictures[n] = picture
        return self.pictures[n]

    def test_empty_value_calls_no_toolkit_and_writes_no_file(self):
        l, _, maps = self.run_with("", "empty")
        self.assertFalse(os.path.lexists(self.dll_path(l)))
        self.assertNotIn(DLL, maps)

    def test_stored_skin_shows_at_start_and_the_four_differ(self):
        plain = self.plain()
        offered = [6, 9, 11, 12]
        for n in offered:
            picture = self.skinned(n)
            # Mostly the skin's own colours, and unlike the plain look (the calm default least).
            self.assertGreater(picture.share_near(skin_colours(n)), 0.5, n)
            self.assertGreater(picture.share_unlike(plain), 0.1, n)
        for i, a in enumerate(offered):
            for b in offered[i + 1:]:
                self.assertGreater(self.pictures[a].share_unlike(self.pictures[b]), 0.3, (a, b))
        # 中国风 in particular: warm rice paper and vermilion, where the plain look is neutral grey.
        self.assertGreater(self.pictures[6].share_where(lambda r, g, b: r - b > 20), 0.6)
        self.assertLess(plain.share_where(lambda r, g, b: r - b > 20), 0.05)
        self.assertGreater(self.pictures[6].share_where(lambda r, g, b: r - max(g, b) > 60), 0.03)

    def test_skins_that_once_looked_alike_are_told_apart(self):
        # The pairs that came closest before the schemes were spread, and each of them against the
        # plain look: at least 3 % of the window's pixels differ visibly.
        pairs = [(1, 28), (7, 24), (15, 30), (17, 29), (19, 26), (19, 28), (26, 28)]
        plain = self.plain()
        for n in sorted({n for pair in pairs for n in pair}):
            self.assertGreaterEqual(self.skinned(n).share_unlike(plain), 0.03, n)
        for a, b in pairs:
            self.assertGreaterEqual(self.skinned(a).share_unlike(self.skinned(b)), 0.03, (a, b))

    def test_numbers_outside_the_skins_give_the_plain_look(self):
        plain = self.plain()
        for value in ["34", "0", "abc"]:
            l, picture, maps = self.run_with(value, f"value-{value}")
            # The toolkit is still called, with the empty skin, so its file is written.
            self.assert_toolkit_written(l, maps)
            self.assertLess(picture.share_unlike(plain), 0.03, value)

    def test_foreign_file_is_left_alone_and_never_loaded(self):
        work = tempfile.mkdtemp(prefix="foreign-")
        self.addCleanup(shutil.rmtree, work, True)
        marker = os.path.join(work, "ran")
        source = os.path.join(work, "foreign.c")
        with open(source, "w") as f:
            # A library that any load would betray: its constructor leaves a marker.
            f.write('#include <stdio.h>\n'
                    f'static void mark(void) {{ FILE* f = fopen("{marker}", "a"); if (f) fclose(f); }}\n'
                    '__attribute__((constructor)) static void loaded(void) { mark(); }\n'
                    'int SkinH_AttachRes(const void* d, int n, const char* p, int a, int b, int c) { mark(); return 0; }\n')
        foreign = os.path.join(work, "foreign.so")
        cc = shutil.which("cc") or shutil.which("gcc")
        if not cc:
            self.skipTest("no C compiler for the foreign library")
        subprocess.run([cc, "-shared", "-fPIC", "-o", foreign, source], check=True)
        with open(foreign, "rb") as f:
            foreign_bytes = f.read()

        def plant(l):
            path = self.dll_path(l)
            shutil.copy(foreign, path)
            os.setxattr(path, "user.DOSATTRIB", b"0x21")
            os.chmod(path, 0o444)
            os.utime(path, (1_000_000_000, 1_000_000_000))

        l, picture, maps = self.run_with("6", "foreign", plant)
        path = self.dll_path(l)
        with open(path, "rb") as f:
            self.assertEqual(f.read(), foreign_bytes)
        st = os.stat(path)
        self.assertEqual(st.st_mtime, 1_000_000_000)
        self.assertEqual(st.st_mode & 0o777, 0o444)
        self.assertEqual(os.getxattr(path, "user.DOSATTRIB"), b"0x21")
        self.assertFalse(os.path.exists(marker))
        self.assertNotIn(os.path.realpath(path), maps)
        # The skin applies all the same, from the program's own toolkit.
        self.assertLess(picture.share_unlike(self.skinned(6)), 0.03)


if __name__ == "__main__":
    unittest.main()
