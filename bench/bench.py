"""Start time, resident memory and CPU at rest of the launcher, a minimal Qt window and rofi, in
alternating runs on one Xvfb, plus the launcher's Enter-to-browser time, and the launcher's memory
and CPU at rest with a 配置.ini of 100 MB. Prints medians and ratios."""
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = os.path.abspath(sys.argv[1])
ROUNDS = int(os.environ.get("BENCH_ROUNDS", "5"))
# Start times are short and noisy: besides one per round, each program is started this many more
# times, in alternation, and closed once its window shows.
START_ROUNDS = int(os.environ.get("BENCH_START_ROUNDS", "15"))
REST_SECONDS = float(os.environ.get("BENCH_REST_SECONDS", "20"))
XPROBE = os.path.join(BUILD, "bench", "xprobe")
with open(os.path.join(BUILD, "launcher-path.txt"), encoding="utf-8") as f:
    LAUNCHER = f.read()
MINIMAL = os.path.join(BUILD, "bench", "bench_minimal")
TICK = os.sysconf("SC_CLK_TCK")
EXIT_ROUNDS = int(os.environ.get("BENCH_EXIT_ROUNDS", "5"))
FEEDBACK_BUTTON = (373 + 1 + 32, 10 - 1 + 12)  # 按钮用户反馈, which opens a browser window


def free_display():
    for n in range(120, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n
    raise RuntimeError("no free display")


def rss_mib(pid):
    # The name line holds the program's file name cut at 15 bytes, not always whole UTF-8.
    with open(f"/proc/{pid}/status", "rb") as f:
        for line in f:
            if line.startswith(b"VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat", "rb") as f:
        fields = f.read().rsplit(b")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


class Program:
    def __init__(self, name, env):
        self.name = name
        self.env = env
        self.start_ms, self.rss, self.cpu, self.enter_ms = [], [], [], []

    def command(self):
        raise NotImplementedError

    def prepare(self):
        pass

    def after_start(self, pid):
        pass

    def cleanup(self):
        pass

    def started(self):
        """Starts the program; returns its pid once its window shows, the time kept."""
        out = subprocess.run([XPROBE, "map", *self.command()], env=self.env, capture_output=True,
                             text=True, timeout=60).stdout.split("\n")
        self.start_ms.append(float(out[0]))
        return int(out[1].split()[1])

    def stop(self, pid):
        subprocess.run(["kill", "-9", str(pid)])
        time.sleep(0.3)
        self.cleanup()

    def start_once(self):
        self.prepare()
        pid = self.started()
        time.sleep(0.3)
        self.stop(pid)

    def run_once(self):
        self.prepare()
        pid = self.started()
        try:
            time.sleep(3)
            self.rss.append(rss_mib(pid))
            t0, c0 = time.monotonic(), cpu_ticks(pid)
            time.sleep(REST_SECONDS)
            self.cpu.append((cpu_ticks(pid) - c0) / TICK / (time.monotonic() - t0) * 100)
            self.after_start(pid)
        finally:
            self.stop(pid)


class Minimal(Program):
    def command(self):
        return [MINIMAL]


class Rofi(Program):
    def command(self):
        return ["rofi", "-show", "run"]


class Launcher(Program):
    def prepare(self):
        self.root = tempfile.mkdtemp(prefix="bench-")
        self.folder = os.path.join(self.root, "程序")
        shutil.copytree(os.path.dirname(LAUNCHER), self.folder, symlinks=True)
        os.makedirs(os.path.join(self.root, "bin"))
        self.log = os.path.join(self.root, "opened.log")
        opener = os.path.join(self.root, "bin", "xdg-open")
        with open(opener, "w") as f:
            f.write('#!/bin/sh\nprintf "%s %s\\n" "$(date +%s.%N)" "$1" >> "$OPENED_LOG"\n')
        os.chmod(opener, 0o755)
        self.env = dict(self.base_env, HOME=self.root, OPENED_LOG=self.log,
                        PATH=os.path.join(self.root, "bin") + os.pathsep + os.environ["PATH"])

    def command(self):
        return [os.path.join(self.folder, os.path.basename(LAUNCHER))]

    def after_start(self, pid):
        win = subprocess.run(["xdotool", "search", "--all", "--pid", str(pid), "--name", "Kestrune"],
                             env=self.env, capture_output=True, text=True).stdout.split()[0]
        # The keyword box lies at (8, 120) in the window, which stands at the screen's corner.
        subprocess.run(["xdotool", "mousemove", "--window", win, "40", "130", "click", "1"], env=self.env)
        subprocess.run(["xdotool", "type", "bench"], env=self.env)
        time.sleep(0.3)
        for i in range(5):
            pressed = float(subprocess.run([XPROBE, "key", "Return"], env=self.env, capture_output=True,
                                           text=True).stdout)
            deadline = time.time() + 5
            while time.time() < deadline:
                lines = open(self.log).read().splitlines() if os.path.exists(self.log) else []
                if len(lines) > i:
                    self.enter_ms.append((float(lines[i].split()[0]) - pressed) * 1000)
                    break
                time.sleep(0.01)
            time.sleep(0.3)

    def cleanup(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def windows(self, pid, name):
        return subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", name],
                              env=self.env, capture_output=True, text=True).stdout.split()

    def exit_once(self, browser):
        """Milliseconds from asking the main window to close until the process is gone."""
        self.prepare()
        pid = self.started()
        try:
            main = self.windows(pid, "^Kestrune网络搜索TolvainV2.1版$")[0]
            if browser:
                subprocess.run(["xdotool", "mousemove", "--window", main, *map(str, FEEDBACK_BUTTON), "click", "1"],
                               env=self.env)
                deadline = time.time() + 30
                while not self.windows(pid, "^Kestrune软件工作室欢迎用户反馈信息$") and time.time() < deadline:
                    time.sleep(0.05)
                time.sleep(1)  # the engine's own processes come up
            gone = os.pidfd_open(pid)
            poller = select.poll()
            poller.register(gone, select.POLLIN)
            sent = float(subprocess.run([XPROBE, "close", main], env=self.env, capture_output=True,
                                        text=True).stdout)
            poller.poll(5000)
            ms = (time.monotonic() - sent) * 1000
            os.close(gone)
            (self.exit_browser_ms if browser else self.exit_ms).append(ms)
        finally:
            self.stop(pid)


class BigConfigLauncher(Launcher):
    """The launcher with a 100 MB 配置.ini: its own settings first, then a section of junk lines."""

    def prepare(self):
        super().prepare()
        junk = b"".join(b"key%08d=%s\r\n" % (i, b"v" * 80) for i in range(1_100_000))
        with open(os.path.join(self.folder, "配置.ini"), "wb") as f:
            f.write("[靠边隐藏]\r\n是否靠边=1\r\n[junk]\r\n".encode("gbk") + junk)

    def after_start(self, pid):
        pass


def med(values):
    return statistics.median(values) if values else float("nan")


def main():
    n = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while not os.path.exists(f"/tmp/.X11-unix/X{n}"):
        time.sleep(0.05)
    env = dict(os.environ, DISPLAY=f":{n}")
    env.pop("WAYLAND_DISPLAY", None)
    launcher = Launcher("launcher", env)
    launcher.base_env = env
    big = BigConfigLauncher("launcher, 100 MB ini", env)
    big.base_env = env
    programs = [Minimal("minimal Qt window", env), launcher, Rofi("rofi", env)]
    try:
        def in_turn(r, some=programs):
            return some[r % len(some):] + some[:r % len(some)]

        for r in range(ROUNDS):
            for p in in_turn(r, programs + [big]):
                p.run_once()
            print(f"round {r + 1}/{ROUNDS} done", file=sys.stderr)
        for r in range(START_ROUNDS):
            for p in in_turn(r):
                p.start_once()
        launcher.exit_ms, launcher.exit_browser_ms = [], []
        for r in range(EXIT_ROUNDS):
            launcher.exit_once(browser=False)
            launcher.exit_once(browser=True)
    finally:
        xvfb.terminate()

    mini, ours, rofi = programs
    print(f"{'':20} {'start ms':>10} {'RSS MiB':>10} {'CPU % rest':>11}")
    for p in programs + [big]:
        print(f"{p.name:20} {med(p.start_ms):10.1f} {med(p.rss):10.1f} {med(p.cpu):11.2f}")
    for p in programs:
        print(f"{p.name + ' starts':20} " + " ".join(f"{v:.0f}" for v in sorted(p.start_ms)))
    print(f"launcher Enter to browser: {med(ours.enter_ms):.1f} ms (median of {len(ours.enter_ms)})")
    print("launcher close to exit ms: " + " ".join(f"{v:.0f}" for v in sorted(ours.exit_ms)))
    print("  after a browser window: " + " ".join(f"{v:.0f}" for v in sorted(ours.exit_browser_ms)))
    checks = [
        ("start <= 1.2 x minimal", med(ours.start_ms) / med(mini.start_ms), 1.2),
        ("start <= rofi", med(ours.start_ms) / med(rofi.start_ms), 1.0),
        ("memory <= 1.3 x minimal", med(ours.rss) / med(mini.rss), 1.3),
        ("CPU at rest <= 0.3 %", med(ours.cpu), 0.3),
        ("Enter to browser <= 10 ms", med(ours.enter_ms), 10.0),
        ("CPU at rest, 100 MB ini <= 1 %", med(big.cpu), 1.0),
        ("close to exit <= 100 ms", max(ours.exit_ms, default=float("nan")), 100.0),
        ("  after a browser <= 100 ms", max(ours.exit_browser_ms, default=float("nan")), 100.0),
    ]
    for name, value, limit in checks:
        print(f"{name:30} {value:8.2f}  {'ok' if value <= limit else 'MISSED'}")


if __name__ == "__main__":
    main()
