#!/usr/bin/env python3
"""Writes the 33 skins 1.qss .. 33.qss into the folder given with --out; the build runs it.

Every skin is skin_template.qss.in (beside this file) filled from a colour scheme of SCHEMES, so that
each of them styles every control kind the program uses. The four the settings window offers have
schemes of their own (6 中国风, 9 成熟风格, 11 win7风格, 12 默认皮肤); the others are derived from a
hue. Text colours are checked against their backgrounds here, so that no skin makes a caption hard to
read.
"""
import argparse
import colorsys
import itertools
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SANS = "Noto Sans CJK SC"
SERIF = "Noto Serif CJK SC"


def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c * 255))) for c in (r, g, b))


def hls(h, l, s):
    return hexc(*colorsys.hls_to_rgb(h / 360 % 1, l, s))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def luminance(c):
    def ch(v):
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb(c)
    return 0.2126 * ch(r) + 0.7152 * ch(g) + 0.0722 * ch(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def on(bg, dark="#1b1b1b", light="#ffffff"):
    """The text colour that reads best on bg."""
    return dark if contrast(dark, bg) >= contrast(light, bg) else light


def unlighten(c, factor):
    """The colour that QColor::lighter(factor * 100) turns into c."""
    h, sat, v = colorsys.rgb_to_hsv(*rgb(c))
    return hexc(*colorsys.hsv_to_rgb(h, sat, v / factor))


def scheme(name, **kw):
    s = dict(name=name, font=SANS, radius=3, button="gradient")
    s.update(kw)
    # Colours a scheme may leave out follow from the others.
    s.setdefault("win_bottom", s["win_top"])
    s.setdefault("base_text", on(s["base"]))
    s.setdefault("btn_text", on(mix(s["btn_top"], s["btn_bottom"], 0.5)))
    s.setdefault("btn_hover_top", mix(s["btn_top"], s["accent"], 0.12))
    s.setdefault("btn_hover_bottom", mix(s["btn_bottom"], s["accent"], 0.12))
    s.setdefault("btn_press", mix(s["btn_bottom"], s["accent"], 0.28))
    s.setdefault("btn_press_text", on(s["btn_press"]))
    s.setdefault("accent_text", on(s["accent"]))
    s.setdefault("edit_border", s["btn_border"])
    s.setdefault("group_border", s["btn_border"])
    s.setdefault("group_title", s["text"])
    s.setdefault("bar_top", s["btn_top"])
    s.setdefault("bar_bottom", s["btn_bottom"])
    s.setdefault("bar_text", on(mix(s["bar_top"], s["bar_bottom"], 0.5)))
    s.setdefault("status_bg", s["bar_bottom"])
    s.setdefault("status_text", on(s["status_bg"]))
    s.setdefault("menu_bg", s["base"])
    s.setdefault("menu_text", on(s["menu_bg"]))
    s.setdefault("menu_sel", s["accent"])
    s.setdefault("menu_sel_text", on(s["menu_sel"]))
    s.setdefault("tip_bg", s["menu_bg"])
    s.setdefault("tip_text", on(s["tip_bg"]))
    s.setdefault("groove", mix(s["win_bottom"], s["text"], 0.25))
    s.setdefault("handle", s["accent"])
    s.setdefault("disabled", mix(s["text"], mix(s["win_top"], s["win_bottom"], 0.5), 0.45))
    s.setdefault("disabled_base_text", mix(s["base_text"], s["base"], 0.45))
    s.setdefault("disabled_btn_text", mix(s["btn_text"], mix(s["btn_top"], s["btn_bottom"], 0.5), 0.45))
    s.setdefault("flat_hover", mix(mix(s["win_top"], s["win_bottom"], 0.5), s["accent"], 0.2))
    s.setdefault("flat_hover_text", on(s["flat_hover"], s["text"] if contrast(s["text"], s["flat_hover"]) >= 4.5 else "#1b1b1b"))
    s.setdefault("dark", luminance(mix(s["win_top"], s["win_bottom"], 0.5)) < 0.2)
    return s


def hue_scheme(name, hue, dark=False, sat=0.45, win_l=None, win_s=None, **kw):
    """A whole scheme from one hue: light schemes tint the window, dark ones shade it. win_l and
    win_s give the window's own lightness and saturation, which tell the skins apart."""
    if win_l is None:
        win_l = 0.17 if dark else 0.925
    if win_s is None:
        win_s = sat * (0.45 if dark else 0.6)
    if dark:
        # A shade darker than asked, so that light text reads on the lightest of them.
        base = dict(win_top=hls(hue, win_l, win_s), win_bottom=hls(hue, win_l - 0.06, win_s),
                    text=hls(hue, 0.97, sat * 0.3), base=hls(hue, 0.10, sat * 0.35),
                    btn_top=hls(hue, 0.34, sat * 0.5), btn_bottom=hls(hue, 0.25, sat * 0.5),
                    btn_border=hls(hue, 0.45, sat * 0.6), accent=hls(hue, 0.64, min(1, sat + 0.25)),
                    bar_top=hls(hue, 0.27, sat * 0.5), bar_bottom=hls(hue, 0.19, sat * 0.5),
                    status_bg=hls(hue, 0.11, sat * 0.4), menu_bg=hls(hue, 0.16, sat * 0.4),
                    group_title=hls(hue, 0.88, min(1, sat + 0.2)))
    else:
        base = dict(win_top=hls(hue, win_l + 0.03, win_s), win_bottom=hls(hue, win_l - 0.03, win_s),
                    text=hls(hue, 0.14, sat * 0.6), base=hls(hue, 0.995, sat * 0.5),
                    btn_top=hls(hue, 0.985, sat * 0.5), btn_bottom=hls(hue, 0.86, sat * 0.55),
                    btn_border=hls(hue, 0.58, sat * 0.5), accent=hls(hue, 0.30, min(1, sat + 0.2)),
                    bar_top=hls(hue, 0.93, sat * 0.6), bar_bottom=hls(hue, 0.82, sat * 0.6),
                    status_bg=hls(hue, 0.84, sat * 0.55), menu_bg=hls(hue, 0.985, sat * 0.5),
                    group_title=hls(hue, 0.16, min(1, sat + 0.2)))
    # Yellows and greens are bright at any lightness: move the accent until its text reads.
    step = 0.02 if dark else -0.02
    lightness = 0.64 if dark else 0.30
    while max(contrast(base["accent"], "#1b1b1b"), contrast(base["accent"], "#ffffff")) < 4.8:
        lightness += step
        base["accent"] = hls(hue, lightness, min(1, sat + (0.25 if dark else 0.2)))
    base.update(kw)
    return scheme(name, **base)


SCHEMES = {
    1: hue_scheme("晴空", 213, win_l=0.71, win_s=0.82),
    2: hue_scheme("青草", 120, sat=0.35, win_l=0.84, win_s=0.62),
    3: hue_scheme("暮紫", 286, dark=True, sat=0.4, win_l=0.34, win_s=0.34),
    4: hue_scheme("暖阳", 30, sat=0.6, radius=5, win_l=0.72, win_s=0.79),
    5: hue_scheme("深海", 206, dark=True, sat=0.55, radius=2, win_l=0.31, win_s=0.62),
    6: scheme("中国风", font=SERIF, radius=2,
              win_top="#f7efd9", win_bottom="#ecdcb6", text="#3d140b",
              base="#fffaf0", base_text="#2a0d06", edit_border="#a8322a",
              btn_top="#b53328", btn_bottom="#8f1c16", btn_text="#fde7a8", btn_border="#6b120d",
              btn_hover_top="#bd3a2d", btn_hover_bottom="#9a221a", btn_press="#7a140f", btn_press_text="#fde7a8",
              accent="#b22a20", accent_text="#fff3cf",
              group_border="#b8892f", group_title="#8e1b14",
              bar_top="#9e2219", bar_bottom="#6e110c", bar_text="#f8dc8e",
              status_bg="#6e110c", status_text="#f8dc8e",
              menu_bg="#fff8e6", menu_text="#3d140b", menu_sel="#a8241b", menu_sel_text="#fde7a8",
              tip_bg="#fff3cf", tip_text="#5a1009",
              groove="#d7b46a", handle="#a8241b", flat_hover="#f0d69a", flat_hover_text="#5a1009",
              # Rice paper between a vermilion band at the top and a gold one at the bottom.
              window_fill="qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #a8241b, stop:0.014 #a8241b, "
                          "stop:0.015 #f7efd9, stop:0.985 #ecdcb6, stop:0.986 #b8892f, stop:1 #b8892f)"),
    7: hue_scheme("薄荷", 167, sat=0.4, radius=6, win_l=0.72, win_s=0.40),
    8: hue_scheme("石墨", 203, dark=True, sat=0.08, radius=0, win_l=0.16, win_s=0.69),
    9: scheme("成熟风格", radius=2,
              win_top="#34363b", win_bottom="#25262a", text="#ebe3d3",
              base="#1c1d20", base_text="#f3ecdc", edit_border="#6e5f45",
              btn_top="#4d4c50", btn_bottom="#37363a", btn_text="#f0dcae", btn_border="#7d6a49",
              btn_hover_top="#5b5852", btn_hover_bottom="#433f38", btn_press="#2b2a2d", btn_press_text="#e2c27c",
              accent="#c79f55", accent_text="#1c1d20",
              group_border="#6e5f45", group_title="#d9b672",
              bar_top="#3f4045", bar_bottom="#2c2d31", bar_text="#e6d3a8",
              status_bg="#1f2023", status_text="#d9c49a",
              menu_bg="#2a2b2f", menu_text="#ebe3d3", menu_sel="#c79f55", menu_sel_text="#1c1d20",
              tip_bg="#2a2b2f", tip_text="#f0dcae",
              groove="#55504a", handle="#c79f55", flat_hover="#4a463f", flat_hover_text="#f0dcae"),
    10: hue_scheme("樱花", 338, sat=0.5, radius=6, win_l=0.70, win_s=0.64),
    11: scheme("win7风格", radius=3, button="gloss",
               win_top="#dfeaf7", win_bottom="#bcd2ec", text="#1e395b",
               base="#ffffff", base_text="#000000", edit_border="#7f9db9",
               btn_top="#f3f3f3", btn_bottom="#cfcfcf", btn_text="#000000", btn_border="#707070",
               btn_hover_top="#eaf6fd", btn_hover_bottom="#a7d9f5", btn_press="#98d1ef", btn_press_text="#000000",
               accent="#1f6fc5", accent_text="#ffffff",
               group_border="#9fb7d3", group_title="#1e395b",
               bar_top="#f5f9fd", bar_bottom="#d3e1f1", bar_text="#1e395b",
               status_bg="#d6e3f3", status_text="#1e395b",
               menu_bg="#f0f0f0", menu_text="#000000", menu_sel="#cce8ff", menu_sel_text="#000000",
               tip_bg="#ffffff", tip_text="#3b3b3b",
               groove="#b0c4de", handle="#3c7fb1", flat_hover="#cde6f7", flat_hover_text="#1e395b"),
    12: scheme("默认皮肤", radius=3,
               win_top="#f3f5f8", win_bottom="#e6eaf0", text="#1f2933",
               base="#ffffff", base_text="#1f2933", edit_border="#a6b3c2",
               btn_top="#ffffff", btn_bottom="#e9edf2", btn_text="#1f2933", btn_border="#a6b3c2",
               btn_hover_top="#ffffff", btn_hover_bottom="#dde6f0", btn_press="#d3dde8", btn_press_text="#1f2933",
               accent="#3f74a8", accent_text="#ffffff",
               group_border="#c3ccd7", group_title="#34506e",
               bar_top="#f7f9fb", bar_bottom="#e3e8ee", bar_text="#1f2933",
               status_bg="#e3e8ee", status_text="#34404d",
               menu_bg="#ffffff", menu_text="#1f2933", menu_sel="#dbe6f2", menu_sel_text="#1f2933",
               tip_bg="#ffffff", tip_text="#1f2933",
               groove="#c3ccd7", handle="#3f74a8", flat_hover="#dfe7f0", flat_hover_text="#1f2933"),
    13: hue_scheme("琥珀", 40, dark=True, sat=0.55, radius=4, win_l=0.35, win_s=0.34),
    14: hue_scheme("湖蓝", 194, sat=0.55, button="gloss", win_l=0.82, win_s=0.77),
    15: hue_scheme("秋叶", 9, sat=0.5, font=SERIF, win_l=0.81, win_s=0.76),
    16: hue_scheme("森林", 135, dark=True, sat=0.35, win_l=0.14, win_s=0.74),
    17: hue_scheme("丁香", 262, sat=0.35, radius=5, win_l=0.76, win_s=0.73),
    18: hue_scheme("沙丘", 48, sat=0.3, radius=0, button="flat", win_l=0.76, win_s=0.54),
    19: hue_scheme("钢青", 192, sat=0.2, radius=1, button="flat", win_l=0.73, win_s=0.71),
    20: hue_scheme("酒红", 355, dark=True, sat=0.45, font=SERIF, win_l=0.36, win_s=0.63),
    21: hue_scheme("柠檬", 48, sat=0.6, win_l=0.73, win_s=0.85),
    22: hue_scheme("星夜", 228, dark=True, sat=0.5, button="gloss", win_l=0.26, win_s=0.79),
    23: hue_scheme("珊瑚", 5, sat=0.55, radius=8, win_l=0.72, win_s=0.79),
    24: hue_scheme("翡翠", 146, sat=0.5, button="gloss", win_l=0.77, win_s=0.84),
    25: hue_scheme("墨竹", 92, dark=True, sat=0.2, font=SERIF, radius=0, win_l=0.27, win_s=0.68),
    26: hue_scheme("云灰", 229, sat=0.1, button="flat", win_l=0.75, win_s=0.60),
    27: hue_scheme("紫檀", 17, dark=True, sat=0.3, radius=2, win_l=0.26, win_s=0.57),
    28: hue_scheme("海盐", 176, sat=0.25, radius=4, button="flat", win_l=0.76, win_s=0.89),
    29: hue_scheme("蓝莓", 253, sat=0.45, button="gloss", win_l=0.84, win_s=0.66),
    30: hue_scheme("焦糖", 20, sat=0.45, font=SERIF, radius=4, win_l=0.73, win_s=0.34),
    31: hue_scheme("极光", 158, dark=True, sat=0.5, radius=5, win_l=0.31, win_s=0.41),
    32: hue_scheme("玫瑰", 327, dark=True, sat=0.4, button="gloss", win_l=0.20, win_s=0.68),
    33: hue_scheme("水墨", 356, sat=0.0, font=SERIF, radius=0, button="flat", win_l=0.88, win_s=0.79),
}


def button_fill(s, top, bottom):
    if s["button"] == "flat":
        return mix(top, bottom, 0.5)
    if s["button"] == "gloss":
        return ("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %s, stop:0.49 %s, stop:0.5 %s, stop:1 %s)"
                % (top, mix(top, bottom, 0.3), mix(top, bottom, 0.62), bottom))
    return "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %s, stop:1 %s)" % (top, bottom)


def vgrad(top, bottom):
    if top == bottom:
        return top
    return "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %s, stop:1 %s)" % (top, bottom)


def check(n, s):
    """Every text colour against every background it is drawn on."""
    mid = lambda a, b: mix(a, b, 0.5)
    pairs = [
        ("text", s["text"], s["win_top"]), ("text", s["text"], s["win_bottom"]),
        ("edit", s["base_text"], s["base"]),
        ("button", s["btn_text"], s["btn_top"]), ("button", s["btn_text"], s["btn_bottom"]),
        ("button hover", s["btn_text"], s["btn_hover_top"]), ("button hover", s["btn_text"], s["btn_hover_bottom"]),
        ("button pressed", s["btn_press_text"], s["btn_press"]),
        ("selection", s["accent_text"], s["accent"]),
        ("group title", s["group_title"], s["win_top"]), ("group title", s["group_title"], s["win_bottom"]),
        ("tool bar", s["bar_text"], s["bar_top"]), ("tool bar", s["bar_text"], s["bar_bottom"]),
        ("status bar", s["status_text"], s["status_bg"]),
        ("menu", s["menu_text"], s["menu_bg"]), ("menu item", s["menu_sel_text"], s["menu_sel"]),
        ("tool tip", s["tip_text"], s["tip_bg"]),
        ("flat hover", s["flat_hover_text"], s["flat_hover"]),
        ("super button hover", s["text"], s["flat_hover"]),
    ]
    for what, fg, bg in pairs:
        c = contrast(fg, bg)
        assert c >= 4.5, f"skin {n} {s['name']}: {what} {fg} on {bg} has contrast {c:.2f}"
    # Marks and rings of radio buttons and check boxes against the box and the window.
    for what, fg, bg, least in [("ring", s["edit_border"], s["base"], 1.5),
                                ("ring on the window", s["edit_border"], mid(s["win_top"], s["win_bottom"]), 1.3),
                                ("mark", s["accent"], s["base"], 3.0)]:
        c = contrast(fg, bg)
        assert c >= least, f"skin {n} {s['name']}: {what} {fg} on {bg} has contrast {c:.2f}"
    for what, fg, bg in [("disabled", s["disabled"], mid(s["win_top"], s["win_bottom"])),
                         ("disabled edit", s["disabled_base_text"], s["base"]),
                         ("disabled button", s["disabled_btn_text"], mid(s["btn_top"], s["btn_bottom"]))]:
        c = contrast(fg, bg)
        assert c >= 2.2, f"skin {n} {s['name']}: {what} {fg} on {bg} has contrast {c:.2f}"


def render(template, n, s):
    check(n, s)
    v = dict(s)
    v["win_mid"] = mix(s["win_top"], s["win_bottom"], 0.5)
    v["btn_mid"] = mix(s["btn_top"], s["btn_bottom"], 0.5)
    v["alt_base"] = mix(s["base"], s["win_bottom"], 0.4)
    v["link"] = s["accent"] if contrast(s["accent"], s["base"]) >= 3 else s["base_text"]
    v["light"] = mix(v["btn_mid"], "#ffffff", 0.6)
    v["midlight"] = mix(v["btn_mid"], "#ffffff", 0.3)
    v["dark_c"] = mix(v["btn_mid"], "#000000", 0.4)
    v["shadow"] = mix(v["btn_mid"], "#000000", 0.7)
    v.setdefault("window_fill", vgrad(s["win_top"], s["win_bottom"]))
    v["button_fill"] = button_fill(s, s["btn_top"], s["btn_bottom"])
    v["button_hover_fill"] = button_fill(s, s["btn_hover_top"], s["btn_hover_bottom"])
    v["bar_fill"] = vgrad(s["bar_top"], s["bar_bottom"])
    v["super_hover_base"] = unlighten(s["flat_hover"], 1.8)
    v["edit_radius"] = min(s["radius"], 3)
    v["check_radius"] = min(s["radius"], 2)
    v["indicator_border"] = s["edit_border"]
    v["handle_radius"] = min(s["radius"] + 2, 5)
    return template.format(**v)


# The plain look's window colour (Fusion), which every skin must leave clearly.
PLAIN_WINDOW = "#efefef"
# Two skins' windows differ by at least this much in one channel, so any two are told apart.
LEAST_WINDOW_STEP = 28


def check_apart():
    windows = {0: PLAIN_WINDOW}
    windows.update({n: mix(s["win_top"], s["win_bottom"], 0.5) for n, s in SCHEMES.items()})
    # The four offered skins were drawn by hand and differ in more than the window.
    hand_drawn = {0, 6, 9, 11, 12}
    for a, b in itertools.combinations(sorted(windows), 2):
        if a in hand_drawn and b in hand_drawn:
            continue
        step = max(abs(x - y) * 255 for x, y in zip(rgb(windows[a]), rgb(windows[b])))
        assert step >= LEAST_WINDOW_STEP - 0.5, f"skins {a} and {b}: windows {windows[a]} and {windows[b]} too alike"


def main():
    parser = argparse.ArgumentParser(description="Writes the 33 skins.")
    parser.add_argument("--out", required=True, help="the folder for 1.qss .. 33.qss")
    out = parser.parse_args().out
    assert sorted(SCHEMES) == list(range(1, 34))
    check_apart()
    with open(os.path.join(HERE, "skin_template.qss.in"), encoding="utf-8", newline="\n") as f:
        template = f.read()
    os.makedirs(out, exist_ok=True)
    for n, s in SCHEMES.items():
        with open(os.path.join(out, f"{n}.qss"), "w", encoding="utf-8", newline="\n") as f:
            f.write(render(template, n, s))


if __name__ == "__main__":
    main()
