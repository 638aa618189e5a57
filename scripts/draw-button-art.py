#!/usr/bin/env python3
"""Draws every picture of the image store as SVG into resources/art/buttons/.

One table below says what each picture shows; the drawing helpers keep one style: flat shapes,
navy outline, the places of bold rounded words (drawn by the program in the pupil's
language), and for each button a released form (lighter top highlight,
shadow edge) and a pressed form (darker, shifted 2 px down/right, no highlight or shadow).
Run it again after changing the table; the SVG files are committed.
"""
import colorsys
import os
import sys

NAVY = "#2B3A55"
SKY, SUN, GRASS, CORAL = "#4FC3F7", "#FFD54F", "#66BB6A", "#EF5350"
ORANGE, GRAPE, PINK, CREAM, WHITE = "#FFA726", "#7E57C2", "#F48FB1", "#FFF8E1", "#FFFFFF"
BLUE = "#1E88E5"
CAPITAL_BLUE = "#1565C0"
GREY = "#BDBDBD"
FONT = "Comic Neue"  # Qt's SVG renderer takes one family; fontconfig finds a substitute
SHIFT = 2


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1) form of a #RRGGBB colour."""
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = max(0.0, min(1.0, l * factor if factor < 1 else l + (1 - l) * (factor - 1)))
    r, g, b = colorsys.hls_to_rgb(h, l, s)
    return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))


def outline_width(h):
    return 3 if h <= 50 else 4


def words(x, y, text, size, colour=WHITE, room=None):
    """Where bold rounded words go: the program draws them there in the pupil's language.

    White words get a navy outline so they read on any colour. (x, y) is the middle of the
    English words' baseline at `size`; `room` (left, top, right, bottom) is where longer words
    may go, the same width either side of x.
    """
    left, top, right, bottom = room
    half = min(x - left, right - x)
    attrs = (f'class="words" x="{x - half:.1f}" y="{top:.1f}" width="{2 * half:.1f}" '
             f'height="{bottom - top:.1f}" fill="none" data-words="{text}" data-x="{x:.1f}" '
             f'data-y="{y:.1f}" data-size="{size:.1f}" data-fill="{colour}"')
    if colour != NAVY:
        attrs += f' data-outline="{NAVY}" data-offset="{max(1.0, size / 14):.2f}"'
    return f"<rect {attrs}/>"


def letter(x, y, text, size):
    """A key's letter, which is the key itself in every language and so stays in the art."""
    return (f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-weight="bold" '
            f'font-size="{size:.1f}" text-anchor="middle" fill="{NAVY}">{text}</text>')


def fit_size(text, width, height, biggest):
    """A font size that lets `text` fill `width` without passing `height`."""
    return min(biggest, height * 0.62, width / (0.56 * max(1, len(text))))


# Pictograms: each draws inside the box (x, y, s, s) with a navy outline.
def icon_tick(x, y, s, lw):
    pts = f"{x + s * .15:.1f},{y + s * .55:.1f} {x + s * .4:.1f},{y + s * .8:.1f} " \
          f"{x + s * .88:.1f},{y + s * .22:.1f}"
    return (f'<polyline points="{pts}" fill="none" stroke="{NAVY}" stroke-width="{s * .3:.1f}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<polyline points="{pts}" fill="none" stroke="{WHITE}" stroke-width="{s * .16:.1f}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def icon_cross(x, y, s, lw):
    a, b = s * .2, s * .8
    path = f"M{x + a:.1f},{y + a:.1f} L{x + b:.1f},{y + b:.1f} M{x + b:.1f},{y + a:.1f} " \
           f"L{x + a:.1f},{y + b:.1f}"
    return (f'<path d="{path}" stroke="{NAVY}" stroke-width="{s * .3:.1f}" '
            f'stroke-linecap="round"/>'
            f'<path d="{path}" stroke="{WHITE}" stroke-width="{s * .16:.1f}" '
            f'stroke-linecap="round"/>')


def icon_smile(x, y, s, lw):
    cx, cy, r = x + s / 2, y + s / 2, s * .45
    return (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{SUN}" stroke="{NAVY}" '
            f'stroke-width="{lw}"/>'
            f'<circle cx="{cx - r * .38:.1f}" cy="{cy - r * .25:.1f}" r="{r * .13:.1f}" '
            f'fill="{NAVY}"/>'
            f'<circle cx="{cx + r * .38:.1f}" cy="{cy - r * .25:.1f}" r="{r * .13:.1f}" '
            f'fill="{NAVY}"/>'
            f'<path d="M{cx - r * .5:.1f},{cy + r * .15:.1f} Q{cx:.1f},{cy + r * .75:.1f} '
            f'{cx + r * .5:.1f},{cy + r * .15:.1f}" fill="none" stroke="{NAVY}" '
            f'stroke-width="{lw}" stroke-linecap="round"/>')


def icon_play(x, y, s, lw):
    return (f'<path d="M{x + s * .25:.1f},{y + s * .12:.1f} L{x + s * .88:.1f},{y + s * .5:.1f} '
            f'L{x + s * .25:.1f},{y + s * .88:.1f} Z" fill="{WHITE}" stroke="{NAVY}" '
            f'stroke-width="{lw}" stroke-linejoin="round"/>')


def icon_pause(x, y, s, lw):
    w, h = s * .24, s * .76
    return "".join(f'<rect x="{bx:.1f}" y="{y + s * .12:.1f}" width="{w:.1f}" height="{h:.1f}" '
                   f'rx="{w * .3:.1f}" fill="{WHITE}" stroke="{NAVY}" stroke-width="{lw}"/>'
                   for bx in (x + s * .16, x + s * .6))


def icon_stop(x, y, s, lw):
    return (f'<rect x="{x + s * .15:.1f}" y="{y + s * .15:.1f}" width="{s * .7:.1f}" '
            f'height="{s * .7:.1f}" rx="{s * .12:.1f}" fill="{WHITE}" stroke="{NAVY}" '
            f'stroke-width="{lw}"/>')


def icon_rec(x, y, s, lw):
    cx, cy = x + s / 2, y + s * .38
    return (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{s * .3:.1f}" fill="{CORAL}" stroke="{NAVY}" '
            f'stroke-width="{lw}"/>'
            f'<circle cx="{cx - s * .09:.1f}" cy="{cy - s * .09:.1f}" r="{s * .08:.1f}" '
            f'fill="{WHITE}" opacity="0.7"/>' +
            words(cx, y + s * .98, "REC", s * .26,
                  room=(x - s * .1, y + s * .7, x + s * 1.1, y + s * 1.06)))


def arrow_path(x, y, s, direction):
    """A fat arrow pointing right, turned to `direction` (0 right, 1 down, 2 left, 3 up)."""
    pts = [(.08, .38), (.5, .38), (.5, .12), (.92, .5), (.5, .88), (.5, .62), (.08, .62)]
    turned = []
    for px, py in pts:
        for _ in range(direction):
            px, py = 1 - py, px
        turned.append(f"{x + px * s:.1f},{y + py * s:.1f}")
    return " ".join(turned)


def icon_arrow(direction, fill=WHITE):
    def draw(x, y, s, lw):
        return (f'<polygon points="{arrow_path(x, y, s, direction)}" fill="{fill}" '
                f'stroke="{NAVY}" stroke-width="{lw}" stroke-linejoin="round"/>')
    return draw


def icon_rewind(count):
    def draw(x, y, s, lw):
        out = []
        w = s / count
        for i in range(count):
            bx = x + i * w * .8 + (s - w * (.8 * (count - 1) + 1)) / 2
            out.append(f'<path d="M{bx + w * .95:.1f},{y + s * .18:.1f} '
                       f'L{bx + w * .1:.1f},{y + s * .5:.1f} L{bx + w * .95:.1f},{y + s * .82:.1f} Z" '
                       f'fill="{WHITE}" stroke="{NAVY}" stroke-width="{lw}" '
                       f'stroke-linejoin="round"/>')
        return "".join(out)
    return draw


def icon_disc(x, y, s, lw):
    return (f'<rect x="{x + s * .1:.1f}" y="{y + s * .1:.1f}" width="{s * .8:.1f}" '
            f'height="{s * .8:.1f}" rx="{s * .1:.1f}" fill="{GRAPE}" stroke="{NAVY}" '
            f'stroke-width="{lw * .7:.1f}"/>'
            f'<rect x="{x + s * .28:.1f}" y="{y + s * .1:.1f}" width="{s * .44:.1f}" '
            f'height="{s * .28:.1f}" fill="{WHITE}" stroke="{NAVY}" stroke-width="{lw * .5:.1f}"/>'
            f'<rect x="{x + s * .24:.1f}" y="{y + s * .55:.1f}" width="{s * .52:.1f}" '
            f'height="{s * .35:.1f}" fill="{CREAM}" stroke="{NAVY}" stroke-width="{lw * .5:.1f}"/>')


def icon_printer(x, y, s, lw):
    return (f'<rect x="{x + s * .28:.1f}" y="{y + s * .06:.1f}" width="{s * .44:.1f}" '
            f'height="{s * .36:.1f}" fill="{WHITE}" stroke="{NAVY}" stroke-width="{lw * .5:.1f}"/>'
            f'<rect x="{x + s * .06:.1f}" y="{y + s * .36:.1f}" width="{s * .88:.1f}" '
            f'height="{s * .38:.1f}" rx="{s * .1:.1f}" fill="{GREY}" stroke="{NAVY}" '
            f'stroke-width="{lw * .6:.1f}"/>'
            f'<rect x="{x + s * .24:.1f}" y="{y + s * .6:.1f}" width="{s * .52:.1f}" '
            f'height="{s * .34:.1f}" fill="{WHITE}" stroke="{NAVY}" stroke-width="{lw * .5:.1f}"/>'
            f'<circle cx="{x + s * .8:.1f}" cy="{y + s * .48:.1f}" r="{s * .05:.1f}" '
            f'fill="{GRASS}"/>')


def icon_sheets(x, y, s, lw):
    return "".join(f'<rect x="{x + s * dx:.1f}" y="{y + s * dy:.1f}" width="{s * .5:.1f}" '
                   f'height="{s * .64:.1f}" rx="{s * .06:.1f}" fill="{WHITE}" stroke="{NAVY}" '
                   f'stroke-width="{lw * .6:.1f}"/>' for dx, dy in ((.14, .08), (.36, .28)))


def icon_lips(x, y, s, lw):
    cx, cy = x + s / 2, y + s / 2
    upper = (f"M{x + s * .06:.1f},{cy:.1f} Q{x + s * .25:.1f},{y + s * .18:.1f} "
             f"{cx - s * .1:.1f},{y + s * .26:.1f} Q{cx:.1f},{y + s * .32:.1f} "
             f"{cx + s * .1:.1f},{y + s * .26:.1f} Q{x + s * .75:.1f},{y + s * .18:.1f} "
             f"{x + s * .94:.1f},{cy:.1f} Z")
    lower = (f"M{x + s * .06:.1f},{cy:.1f} Q{cx:.1f},{y + s * 1.0:.1f} {x + s * .94:.1f},{cy:.1f} Z")
    return (f'<path d="{lower}" fill="{CORAL}" stroke="{NAVY}" stroke-width="{lw * .8:.1f}" '
            f'stroke-linejoin="round"/>'
            f'<path d="{upper}" fill="{shade(CORAL, .85)}" stroke="{NAVY}" '
            f'stroke-width="{lw * .8:.1f}" stroke-linejoin="round"/>'
            f'<path d="M{x + s * .3:.1f},{cy + s * .12:.1f} Q{cx:.1f},{cy + s * .2:.1f} '
            f'{x + s * .7:.1f},{cy + s * .12:.1f}" fill="none" stroke="{WHITE}" '
            f'stroke-width="{lw * .6:.1f}" stroke-linecap="round" opacity="0.7"/>')


def icon_bubble(x, y, s, lw):
    return (f'<path d="M{x + s * .2:.1f},{y + s * .12:.1f} H{x + s * .8:.1f} '
            f'Q{x + s * .95:.1f},{y + s * .12:.1f} {x + s * .95:.1f},{y + s * .3:.1f} '
            f'V{y + s * .56:.1f} Q{x + s * .95:.1f},{y + s * .72:.1f} {x + s * .8:.1f},'
            f'{y + s * .72:.1f} H{x + s * .42:.1f} L{x + s * .2:.1f},{y + s * .92:.1f} '
            f'L{x + s * .26:.1f},{y + s * .72:.1f} H{x + s * .2:.1f} Q{x + s * .05:.1f},'
            f'{y + s * .72:.1f} {x + s * .05:.1f},{y + s * .56:.1f} V{y + s * .3:.1f} '
            f'Q{x + s * .05:.1f},{y + s * .12:.1f} {x + s * .2:.1f},{y + s * .12:.1f} Z" '
            f'fill="{WHITE}" stroke="{NAVY}" stroke-width="{lw * .8:.1f}" '
            f'stroke-linejoin="round"/>' +
            "".join(f'<circle cx="{x + s * dx:.1f}" cy="{y + s * .42:.1f}" r="{s * .06:.1f}" '
                    f'fill="{NAVY}"/>' for dx in (.3, .5, .7)))


def icon_headphones(x, y, s, lw):
    return (f'<path d="M{x + s * .18:.1f},{y + s * .6:.1f} V{y + s * .45:.1f} '
            f'A{s * .32:.1f},{s * .32:.1f} 0 0 1 {x + s * .82:.1f},{y + s * .45:.1f} '
            f'V{y + s * .6:.1f}" fill="none" stroke="{NAVY}" stroke-width="{lw * 1.6:.1f}" '
            f'stroke-linecap="round"/>' +
            "".join(f'<rect x="{x + s * dx:.1f}" y="{y + s * .5:.1f}" width="{s * .22:.1f}" '
                    f'height="{s * .38:.1f}" rx="{s * .08:.1f}" fill="{WHITE}" stroke="{NAVY}" '
                    f'stroke-width="{lw * .8:.1f}"/>' for dx in (.06, .72)))


def icon_keyboard(x, y, s, lw):
    out = [f'<rect x="{x + s * .04:.1f}" y="{y + s * .22:.1f}" width="{s * .92:.1f}" '
           f'height="{s * .56:.1f}" rx="{s * .1:.1f}" fill="{WHITE}" stroke="{NAVY}" '
           f'stroke-width="{lw * .8:.1f}"/>']
    for row, cols in ((.32, 4), (.47, 4)):
        for c in range(cols):
            out.append(f'<rect x="{x + s * (.14 + c * .19):.1f}" y="{y + s * row:.1f}" '
                       f'width="{s * .12:.1f}" height="{s * .1:.1f}" rx="{s * .02:.1f}" '
                       f'fill="{NAVY}"/>')
    out.append(f'<rect x="{x + s * .26:.1f}" y="{y + s * .62:.1f}" width="{s * .48:.1f}" '
               f'height="{s * .08:.1f}" rx="{s * .02:.1f}" fill="{NAVY}"/>')
    return "".join(out)


def icon_mic(x, y, s, lw):
    return (f'<rect x="{x + s * .34:.1f}" y="{y + s * .06:.1f}" width="{s * .32:.1f}" '
            f'height="{s * .52:.1f}" rx="{s * .16:.1f}" fill="{WHITE}" stroke="{NAVY}" '
            f'stroke-width="{lw * .8:.1f}"/>'
            f'<path d="M{x + s * .22:.1f},{y + s * .4:.1f} Q{x + s * .22:.1f},{y + s * .72:.1f} '
            f'{x + s * .5:.1f},{y + s * .72:.1f} Q{x + s * .78:.1f},{y + s * .72:.1f} '
            f'{x + s * .78:.1f},{y + s * .4:.1f} M{x + s * .5:.1f},{y + s * .72:.1f} '
            f'V{y + s * .9:.1f} M{x + s * .32:.1f},{y + s * .92:.1f} H{x + s * .68:.1f}" '
            f'fill="none" stroke="{NAVY}" stroke-width="{lw * .9:.1f}" stroke-linecap="round"/>')


ICONS = {
    "tick": icon_tick, "cross": icon_cross, "smile": icon_smile, "play": icon_play,
    "pause": icon_pause, "stop": icon_stop, "rec": icon_rec, "right": icon_arrow(0),
    "left": icon_arrow(2), "back": icon_rewind(1), "backback": icon_rewind(2),
    "disc": icon_disc, "printer": icon_printer, "sheets": icon_sheets, "lips": icon_lips,
    "bubble": icon_bubble, "headphones": icon_headphones, "keyboard": icon_keyboard,
    "mic": icon_mic,
}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def button(w, h, fill, label=None, icon=None, pressed=False, text=WHITE, icon_only_scale=.7,
           outline=NAVY):
    """A rounded button: released (highlight and shadow edge) or pressed (darker, shifted)."""
    lw = outline_width(h)
    bw, bh = w - lw - SHIFT, h - lw - SHIFT
    r = min(bw, bh) / 4
    ox = oy = lw / 2 + (SHIFT if pressed else 0)
    parts = []
    if not pressed:
        parts.append(f'<rect x="{lw / 2 + SHIFT:.1f}" y="{lw / 2 + SHIFT:.1f}" width="{bw:.1f}" '
                     f'height="{bh:.1f}" rx="{r:.1f}" fill="{outline}"/>')
    body = shade(fill, .82) if pressed else fill
    parts.append(f'<rect x="{ox:.1f}" y="{oy:.1f}" width="{bw:.1f}" height="{bh:.1f}" '
                 f'rx="{r:.1f}" fill="{body}" stroke="{outline}" stroke-width="{lw}"/>')
    if not pressed:
        inset = lw * 1.2
        parts.append(f'<rect x="{ox + inset:.1f}" y="{oy + inset * .8:.1f}" '
                     f'width="{bw - 2 * inset:.1f}" height="{bh * .38:.1f}" '
                     f'rx="{max(1, r - inset):.1f}" fill="{WHITE}" opacity="0.35"/>')
    ix, iy, iw, ih = ox + lw / 2, oy + lw / 2, bw - lw, bh - lw
    if icon and not label:
        s = min(iw, ih) * icon_only_scale
        parts.append(ICONS[icon](ix + (iw - s) / 2, iy + (ih - s) / 2, s, lw))
    elif label:
        pad = ih * .12
        tx0, tw = ix + pad, iw - 2 * pad
        if icon:
            s = ih * .86
            parts.append(ICONS[icon](ix + pad, iy + (ih - s) / 2, s, lw))
            tx0, tw = ix + pad + s + pad, iw - 3 * pad - s
        size = fit_size(label, tw, ih, 40)
        parts.append(words(tx0 + tw / 2, iy + ih / 2 + size * .36, label, size, text,
                           room=(tx0 - pad / 2, iy, tx0 + tw + pad / 2, iy + ih)))
    return svg(w, h, "\n".join(parts))


def keycap(w, h, label=None, arrow=None):
    """A keyboard key: cream cap on a darker base, with its letter or arrow."""
    lw = 2
    parts = [f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{h / 5:.1f}" '
             f'fill="{shade(CREAM, .8)}" stroke="{NAVY}" stroke-width="{lw}"/>',
             f'<rect x="3.5" y="2.5" width="{w - 7}" height="{h - 8}" rx="{h / 6:.1f}" '
             f'fill="{CREAM}" stroke="{NAVY}" stroke-width="1"/>']
    if arrow is not None:
        s = h * .62
        parts.append(icon_arrow(arrow, SKY)((w - s) / 2, (h - 5 - s) / 2, s, 1.5))
    elif label:
        size = fit_size(label, w - 10, h - 6, 16)
        if len(label) == 1:
            parts.append(letter(w / 2, (h - 5) / 2 + size * .36, label, size))
        else:
            parts.append(words(w / 2, (h - 5) / 2 + size * .36, label, size, NAVY,
                               room=(4.5, 2.5, w - 4.5, h - 5.5)))
    return svg(w, h, "\n".join(parts))


def key_template(w, h, cap=GRAPE):
    """A blank key for the typing keys: a deep cap, so that a white letter laid over it reads."""
    return svg(w, h, "\n".join([
        f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{h / 5:.1f}" '
        f'fill="{shade(cap, .7)}" stroke="{NAVY}" stroke-width="1.5"/>',
        f'<rect x="2.5" y="2" width="{w - 5}" height="{h - 6}" rx="{h / 6:.1f}" fill="{cap}" '
        f'stroke="{NAVY}" stroke-width="0.8"/>',
        f'<rect x="4.5" y="3.5" width="{w - 9}" height="{h * .22:.1f}" rx="{h / 10:.1f}" '
        f'fill="{WHITE}" opacity="0.3"/>',
    ]))


def backdrop(w, h, fill, border):
    """A flat rounded panel that groups buttons."""
    return svg(w, h, f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="{h / 3:.1f}" '
                     f'fill="{fill}" stroke="{border}" stroke-width="3"/>')


def badge(w, h, label, fill, text, dot):
    """A flat label for the flashing indicators."""
    lw = 2.5
    r = h / 2 - lw
    parts = [f'<rect x="{lw / 2}" y="{lw / 2}" width="{w - lw}" height="{h - lw}" rx="{r:.1f}" '
             f'fill="{fill}" stroke="{NAVY}" stroke-width="{lw}"/>',
             f'<circle cx="{h / 2 + 2:.1f}" cy="{h / 2:.1f}" r="{h / 4.5:.1f}" fill="{dot}" '
             f'stroke="{NAVY}" stroke-width="1.5"/>']
    size = fit_size(label, w - h - 12, h, 17)
    parts.append(words((w + h) / 2, h / 2 + size * .36, label, size, text,
                       room=(h / 2 + 2 + h / 4.5 + 3, lw, w - lw - 2, h - lw)))
    return svg(w, h, "\n".join(parts))


def picture_background(w, h):
    """A calm cream card with soft sky and grass, light enough to read a list over it."""
    return svg(w, h, "\n".join([
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="24" fill="{CREAM}" '
        f'stroke="{NAVY}" stroke-width="3"/>',
        f'<path d="M4,{h * .8:.0f} Q{w * .3:.0f},{h * .72:.0f} {w * .55:.0f},{h * .8:.0f} '
        f'T{w - 4},{h * .78:.0f} V{h - 26} Q{w - 4},{h - 4} {w - 26},{h - 4} H26 '
        f'Q4,{h - 4} 4,{h - 26} Z" fill="{GRASS}" opacity="0.35"/>',
        f'<circle cx="{w * .8:.0f}" cy="{h * .12:.0f}" r="{w * .09:.0f}" fill="{SUN}" '
        f'opacity="0.6"/>',
        *(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{rx * .45:.0f}" fill="{SKY}" '
          f'opacity="0.25"/>' for cx, cy, rx in ((w * .25, h * .1, 40), (w * .5, h * .2, 30))),
    ]))


# name: (width, height, fill, label, icon, text colour)
PAIRS = [
    ("imgStartTellingUp", "imgStartTellingDOWN", 342, 48, CORAL, "Tell your story", "bubble"),
    ("imgListenUP", "imgListenDOWN", 342, 48, SKY, "Listen to something", "headphones"),
    ("imgTypeUP", "imgTypeDOWN", 342, 48, GRAPE, "Type something", "keyboard"),
    ("imgCheckMicUP", "imgCheckMicDOWN", 342, 48, ORANGE, "Test your microphone", "mic"),
    ("imgFinishedUP", "imgFinishedDOWN", 105, 30, BLUE, "Finished", None),
    ("imgBackUp", "imgBackDown", 47, 47, ORANGE, None, "left"),
    ("imgOK_Green_up", "imgOK_Green_Down", 47, 47, GRASS, "OK", None),
    ("ImgRecordUp", "ImgRecordDown", 102, 101, CREAM, None, "rec"),
    ("imgPauseUp", "imgPauseDown", 102, 101, ORANGE, None, "pause"),
    ("imgPlayUp", "imgPlayDown", 102, 101, GRASS, None, "play"),
    ("imgStopUp", "imgStopDown", 102, 101, CORAL, None, "stop"),
    ("imgEndnowUP", "imgEndnowDOWN", 105, 30, CORAL, "End now", None),
    ("imgSpeechOn", "imgSpeechOff", 47, 47, PINK, None, "lips"),
    ("imgTypePlayUp", "imgTypePlayDown", 50, 50, GRASS, None, "play"),
    ("imgTypeStopUp", "imgTypeStopDown", 50, 50, CORAL, None, "stop"),
    ("imgTypeBackUp", "imgTypeBackDown", 50, 50, SKY, None, "back"),
    ("imgTypeBackBackUp", "imgTypeBackBackDown", 50, 50, SKY, None, "backback"),
    ("imgRecordPauseUp", "imgRecordPauseDown", 51, 50, ORANGE, None, "pause"),
    ("imgSaveUP", "imgSaveDOWN", 130, 30, SKY, "Save", "disc"),
    ("imgPrintUP", "imgPrintDOWN", 130, 30, SKY, "Print", "printer"),
    ("imgCopyUp", "imgCopyDOWN", 130, 30, SKY, "Copy", "sheets"),
    ("imgNextUp", "imgNextDown", 70, 40, SUN, None, "right"),
    ("imgPrevUp", "imgPrevDown", 70, 40, SUN, None, "left"),
    ("imgOpenSelectedUp", "imgOpenSelectedDown", 130, 30, GRASS, "Open selected", None),
    ("imgOpenAll(0)", "imgOpenAll(1)", 130, 30, GRASS, "Open all", None),
    ("imgPasteUp", "imgPasteDown", 130, 30, GRAPE, "Paste picture", None),
    ("imgSavePicsUp", "imgSavePicsDown", 130, 30, SKY, "Save picture", None),
    ("imgDeletePicUp", "imgDeletePicDown", 130, 30, CORAL, "Delete Picture", None),
    ("imgRestorePicUp", "imgRestoreDown", 130, 30, ORANGE, "Restore deleted", None),
    ("imgNewSetUp", "imgNewSetDown", 130, 30, GRASS, "New picture set", None),
    ("imgOpenStory(0)", "imgOpenStory(1)", 140, 40, GRASS, "Open story", None),
    ("imgDeleteStory(0)", "imgDeleteStory(1)", 140, 40, CORAL, "Delete story", None),
    ("imgButton(0)", "imgButton_Down(0)", 91, 47, GRASS, "Yes", "tick"),
    ("imgButton(1)", "imgButton_Down(1)", 91, 47, CORAL, "No", "cross"),
    ("imgButton(2)", "imgButton_Down(2)", 91, 47, SKY, "OK", "smile"),
]


def file_name(name):
    return name.replace("(", "_").replace(")", "") + ".svg"


def pictures():
    out = {}
    for up, down, w, h, fill, label, icon in PAIRS:
        scale = {"lips": .8, "rec": .8, "right": .9, "left": .8, "back": .72,
                 "backback": .72}.get(icon, .62)
        out[up] = button(w, h, fill, label, icon, False, icon_only_scale=scale)
        out[down] = button(w, h, fill, label, icon, True, icon_only_scale=scale)
    out["imgSavePicsOff"] = button(130, 30, "#E0E0E0", "Save picture", None, False,
                                   text="#9E9E9E", outline="#9E9E9E")
    out["imgRecording(0)"] = badge(124, 28, "Recording", CORAL, WHITE, WHITE)
    out["imgRecording(1)"] = badge(124, 28, "Recording", WHITE, NAVY, CORAL)
    out["imgPaused(0)"] = badge(124, 28, "Paused", ORANGE, WHITE, WHITE)
    out["imgPaused(1)"] = badge(124, 28, "Paused", WHITE, NAVY, ORANGE)
    out["imgEnter"] = keycap(60, 30, "Enter")
    out["imgEsc"] = keycap(30, 30, "Esc")
    out["imgP"] = keycap(30, 30, "P")
    out["imgSpace"] = keycap(400, 30, "space")
    for name, direction in (("Right", 0), ("Down", 1), ("Left", 2), ("Up", 3)):
        out["imgArrow" + name] = keycap(30, 30, arrow=direction)
    out["imgPicBoxBG"] = picture_background(300, 400)
    out["imgKey"] = key_template(28, 28)
    # Capitals stand apart from small letters at a glance: a deep blue cap.
    out["imgKeyCapital"] = key_template(28, 28, CAPITAL_BLUE)
    out["imgButtonBackdrop"] = backdrop(446, 46, "#FFC0C0", "#FF8080")
    return out


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "art",
                        "buttons")
    os.makedirs(root, exist_ok=True)
    for name, text in pictures().items():
        with open(os.path.join(root, file_name(name)), "w", encoding="utf-8") as f:
            f.write(f"<!-- {name} -->\n" + text)
    print(f"{len(pictures())} pictures in {os.path.normpath(root)}", file=sys.stderr)


if __name__ == "__main__":
    main()
