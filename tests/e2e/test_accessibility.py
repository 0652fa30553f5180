"""The status bar's three texts, read by a screen reader: the real binary on its own session bus and
accessibility bus, the texts read from the bus with pyatspi, as Orca reads them."""
import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from harness import Launcher, LauncherTest

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# pyatspi and gi belong to the system's Python, whatever Python runs the tests.
SYSTEM_PYTHON = "/usr/bin/python3"

# Walks the desktop's applications and prints, for the launcher's status bar, the names of its
# children in order.
READER = r"""
import json, sys
import pyatspi
out = {"apps": [], "parts": None}
desktop = pyatspi.Registry.getDesktop(0)
def walk(node, depth=0):
    if depth > 12 or node is None:
        return None
    if node.getRole() == pyatspi.ROLE_STATUS_BAR:
        return [node.getChildAtIndex(i).name for i in range(node.childCount)]
    for i in range(node.childCount):
        found = walk(node.getChildAtIndex(i), depth + 1)
        if found is not None:
            return found
    return None
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    if app is None:
        continue
    out["apps"].append(app.name)
    if app.name == sys.argv[1]:
        out["parts"] = walk(app)
print(json.dumps(out, ensure_ascii=False))
"""


class AccessibilityBus:
    """A session bus of its own with an accessibility bus on it."""

    def __init__(self, display):
        self.dir = tempfile.mkdtemp(prefix="a11y-bus-")
        self.procs = []
        daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                                   f"--address=unix:path={self.dir}/bus"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.procs.append(daemon)
        self.address = daemon.stdout.readline().strip()
        daemon.stdout.close()
        self.env = dict(display.env, DBUS_SESSION_BUS_ADDRESS=self.address, XDG_RUNTIME_DIR=self.dir)
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.procs.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=self.env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        deadline = time.time() + 10
        while time.time() < deadline:
            r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True)
            if r.returncode == 0:
                return
            time.sleep(0.1)
        raise RuntimeError("the accessibility bus did not start")

    def read(self, app_name):
        r = subprocess.run([SYSTEM_PYTHON, "-c", READER, app_name], env=self.env, capture_output=True, text=True,
                           timeout=30)
        if r.returncode != 0:
            raise RuntimeError(r.stderr)
        return json.loads(r.stdout.strip().splitlines()[-1])

    def close(self):
        for p in reversed(self.procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(self.dir, ignore_errors=True)


class ReadingLauncher(Launcher):
    """The launcher on that bus, with the accessibility bridge on as a screen reader's user has it."""

    def __init__(self, display, bus, **kw):
        super().__init__(display, **kw)
        self.bus = bus

    def env(self):
        env = super().env()
        env.update(DBUS_SESSION_BUS_ADDRESS=self.bus.address, XDG_RUNTIME_DIR=self.bus.dir,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        return env


@unittest.skipUnless(os.path.exists(BUS_LAUNCHER) and shutil.which("dbus-daemon") and os.path.exists(SYSTEM_PYTHON),
                     "no accessibility bus here")
class StatusTextsOnTheBus(LauncherTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.bus = AccessibilityBus(cls.display)

    @classmethod
    def tearDownClass(cls):
        cls.bus.close()
        super().tearDownClass()

    def parts(self, l, timeout=15):
        deadline = time.time() + timeout
        got = None
        while time.time() < deadline:
            # The program names itself after its tray tip.
            got = self.bus.read("Kestrune网络搜索引擎TolvaneV2.1版")
            if got["parts"] and all(got["parts"]):
                return got["parts"]
            time.sleep(0.3)
        self.fail(f"no status texts on the bus: {got}")

    def test_three_status_texts_are_read_and_follow_the_clock(self):
        l = ReadingLauncher(self.display, self.bus)
        self._launchers.append(l)
        l.start()
        first = self.parts(l)
        self.assertEqual(len(first), 3, first)
        self.assertRegex(first[0], r"^可用内存:\d+MB$")
        self.assertRegex(first[1], r"^CPU占用: \d+%$")
        self.assertRegex(first[2], r"^ 系统时间：（.+）$")
        # The clock part's name changes as its text does, second by second.
        deadline = time.time() + 10
        later = first
        while time.time() < deadline and later[2] == first[2]:
            time.sleep(0.5)
            later = self.parts(l)
        self.assertNotEqual(later[2], first[2])
        self.assertRegex(later[2], r"^ 系统时间：（.+）$")
        self.assertEqual(l.close_window(), 0)


if __name__ == "__main__":
    unittest.main()
