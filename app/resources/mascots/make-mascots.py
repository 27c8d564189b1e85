#!/usr/bin/env python3
"""Writes the owl mascot pictures, one SVG per picture name.

All pictures share one 128 x 128 drawing and differ only in the parts named below, so that
"MascotOpen" (eyes open) lies exactly over "Mascot" (eyes closed) and can be faded in to make
the owl peek. Run it from any folder; it writes next to itself.
"""
import os

BODY = "#5B54E8"
WING = "#4338CA"
FACE = "#EEF0FF"
BELLY = "#C7CBFF"
BEAK = "#FBBF24"
FEET = "#F59E0B"
INK = "#11141A"
CHEEK = "#F9A8D4"


def mirror(points):
    return [(128 - x, y) for x, y in points]


def path_of(points):
    (x0, y0), rest = points[0], points[1:]
    d = f"M{x0} {y0}"
    for i in range(0, len(rest), 3):
        (a, b), (c, e), (f, g) = rest[i:i + 3]
        d += f" C{a} {b} {c} {e} {f} {g}"
    return d + " Z"


LEFT_WING_DOWN = [(30, 60), (14, 70), (15, 94), (32, 104), (35, 90), (36, 74), (30, 60)]
LEFT_WING_UP = [(30, 64), (14, 56), (8, 36), (14, 22), (24, 36), (34, 48), (30, 64)]
RIGHT_WING_POINT = [(98, 66), (112, 58), (124, 60), (123, 68), (114, 74), (106, 78), (99, 82)]
RIGHT_WING_STOP = [(98, 70), (108, 60), (110, 40), (104, 28), (96, 36), (94, 54), (98, 70)]


def base(parts):
    """The shared owl; `parts` picks the variable pieces."""
    wings = parts.get("wings", ("down", "down"))
    out = []
    out.append('<ellipse cx="64" cy="119" rx="30" ry="4" fill="#000000" fill-opacity="0.12"/>')
    wing_paths = {
        ("left", "down"): LEFT_WING_DOWN,
        ("left", "up"): LEFT_WING_UP,
        ("right", "down"): mirror(LEFT_WING_DOWN),
        ("right", "up"): mirror(LEFT_WING_UP),
        ("right", "point"): RIGHT_WING_POINT,
        ("right", "stop"): RIGHT_WING_STOP,
    }
    for side, pose in zip(("left", "right"), wings):
        out.append(f'<path d="{path_of(wing_paths[(side, pose)])}" fill="{WING}"/>')
    # ear tufts
    out.append(f'<path d="M40 34 L31 13 Q30 11 32 12 L54 27 Z" fill="{WING}" stroke="{WING}" '
               'stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<path d="M88 34 L97 13 Q98 11 96 12 L74 27 Z" fill="{WING}" stroke="{WING}" '
               'stroke-width="3" stroke-linejoin="round"/>')
    # body
    out.append(f'<path d="M64 20 C94 20 106 44 104 72 C102 100 86 114 64 114 C42 114 26 100 '
               f'24 72 C22 44 34 20 64 20 Z" fill="{BODY}"/>')
    # belly with three rows of feather marks
    out.append(f'<ellipse cx="64" cy="88" rx="23" ry="22" fill="{BELLY}"/>')
    for y, xs in ((80, (56, 72)), (89, (50, 64, 78)), (98, (57, 71))):
        for x in xs:
            out.append(f'<path d="M{x - 4} {y} Q{x} {y + 4} {x + 4} {y}" fill="none" '
                       f'stroke="{BODY}" stroke-opacity="0.55" stroke-width="2" '
                       'stroke-linecap="round"/>')
    # facial disc
    out.append(f'<circle cx="49" cy="54" r="17" fill="{FACE}"/>')
    out.append(f'<circle cx="79" cy="54" r="17" fill="{FACE}"/>')
    if parts.get("cheeks"):
        out.append(f'<ellipse cx="38" cy="66" rx="5" ry="3" fill="{CHEEK}" fill-opacity="0.8"/>')
        out.append(f'<ellipse cx="90" cy="66" rx="5" ry="3" fill="{CHEEK}" fill-opacity="0.8"/>')
    out.append(EYES[parts.get("eyes", "closed")])
    out.extend(parts.get("brows", []))
    out.append(f'<path d="M59 64 L69 64 L64 72 Z" fill="{BEAK}" stroke="{BEAK}" '
               'stroke-width="2.5" stroke-linejoin="round"/>')
    # feet
    for cx in (54, 74):
        for dx in (-4, 0, 4):
            out.append(f'<ellipse cx="{cx + dx}" cy="114" rx="2.6" ry="3.2" fill="{FEET}"/>')
    out.extend(parts.get("extras", []))
    return out


def open_eye(cx, cy, look=0):
    return (f'<circle cx="{cx}" cy="{cy}" r="9" fill="{INK}"/>'
            f'<circle cx="{cx + 3 + look}" cy="{cy - 3}" r="3" fill="#FFFFFF"/>'
            f'<circle cx="{cx - 3 + look}" cy="{cy + 3}" r="1.2" fill="#FFFFFF"/>')


def arc_eye(cx, cy, up):
    bend = -7 if up else 6
    return (f'<path d="M{cx - 8} {cy} Q{cx} {cy + bend} {cx + 8} {cy}" fill="none" '
            f'stroke="{INK}" stroke-width="3.2" stroke-linecap="round"/>')


EYES = {
    "closed": arc_eye(49, 55, False) + arc_eye(79, 55, False),
    "open": open_eye(49, 55) + open_eye(79, 55),
    "right": (f'<circle cx="49" cy="55" r="9" fill="{INK}"/><circle cx="55" cy="52" r="3" '
              f'fill="#FFFFFF"/><circle cx="79" cy="55" r="9" fill="{INK}"/><circle cx="85" '
              f'cy="52" r="3" fill="#FFFFFF"/>'),
    "happy": arc_eye(49, 57, True) + arc_eye(79, 57, True),
    # Heavy lids drawn down over the eyes: flat, thick lines with a droop.
    "sleepy": (f'<path d="M40 57 Q49 61 58 57" fill="none" stroke="{INK}" stroke-width="4.5" '
               'stroke-linecap="round"/>'
               f'<path d="M70 57 Q79 61 88 57" fill="none" stroke="{INK}" stroke-width="4.5" '
               'stroke-linecap="round"/>'),
    "focused": (open_eye(49, 56) + open_eye(79, 56) +
                f'<path d="M38 47 L60 47 L60 52 Q49 49 38 52 Z" fill="{FACE}"/>'
                f'<path d="M68 47 L90 47 L90 52 Q79 49 68 52 Z" fill="{FACE}"/>'),
}

HEADPHONES = [
    f'<path d="M28 54 C26 16 102 16 100 54" fill="none" stroke="{INK}" stroke-width="5" '
    'stroke-linecap="round"/>',
    f'<rect x="21" y="46" width="12" height="20" rx="5" fill="{INK}"/>',
    f'<rect x="95" y="46" width="12" height="20" rx="5" fill="{INK}"/>',
    '<rect x="24" y="50" width="6" height="12" rx="3" fill="#818CF8"/>',
    '<rect x="98" y="50" width="6" height="12" rx="3" fill="#818CF8"/>',
]

CUP = [
    '<path d="M50 84 L78 84 L75 104 Q74 108 70 108 L58 108 Q54 108 53 104 Z" fill="#FFFFFF"/>',
    '<path d="M77 88 Q86 88 85 95 Q84 101 76 100" fill="none" stroke="#FFFFFF" '
    'stroke-width="3.5"/>',
    '<path d="M51 88 L77 88" stroke="#2DD4BF" stroke-width="4"/>',
    '<path d="M58 80 Q54 74 58 70 Q62 66 58 60" fill="none" stroke="#FFFFFF" '
    'stroke-opacity="0.8" stroke-width="2.5" stroke-linecap="round"/>',
    '<path d="M69 80 Q65 74 69 70 Q73 66 69 60" fill="none" stroke="#FFFFFF" '
    'stroke-opacity="0.8" stroke-width="2.5" stroke-linecap="round"/>',
]


def sparkle(cx, cy, r, color="#FBBF24"):
    k = 0.2 * r
    return (f'<path d="M{cx} {cy - r} Q{cx + k} {cy - k} {cx + r} {cy} Q{cx + k} {cy + k} '
            f'{cx} {cy + r} Q{cx - k} {cy + k} {cx - r} {cy} Q{cx - k} {cy - k} {cx} {cy - r} Z" '
            f'fill="{color}"/>')


MOTION_LINES = [
    '<path d="M6 80 L16 80 M4 90 L14 90 M112 80 L122 80 M114 90 L124 90" stroke="#818CF8" '
    'stroke-width="3" stroke-linecap="round"/>',
]


def zee(x, y, s, width=None, color="#818CF8"):
    width = width if width is not None else max(2, s / 4)
    return (f'<path d="M{x} {y} L{x + s} {y} L{x} {y + s} L{x + s} {y + s}" fill="none" '
            f'stroke="{color}" stroke-width="{width:.1f}" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


# Paused must read apart from the plain (idle) owl, whose eyes are closed too, down to the
# 40-point size of the menu's popover: big, heavy sleep marks in a dark outline that holds on
# light and dark backgrounds, and the pause sign on a badge at the feet.
PAUSE_BADGE = [
    '<circle cx="101" cy="99" r="18" fill="#F59E0B" stroke="#FFFFFF" stroke-width="4"/>',
    '<rect x="93" y="90" width="5.5" height="18" rx="2.5" fill="#FFFFFF"/>',
    '<rect x="103.5" y="90" width="5.5" height="18" rx="2.5" fill="#FFFFFF"/>',
]
SLEEP_MARKS = [
    zee(86, 10, 18, 8, WING),
    zee(86, 10, 18, 4.5, "#C7D2FE"),
    zee(110, 4, 10, 6, WING),
    zee(110, 4, 10, 3, "#C7D2FE"),
]


STOP_PALM = [
    f'<circle cx="104" cy="28" r="9" fill="{WING}"/>',
    '<path d="M97 30 L111 26" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="2" '
    'stroke-linecap="round"/>',
]

PICTURES = {
    "Mascot": {"eyes": "closed"},
    "MascotOpen": {"eyes": "open"},
    "MascotFocus": {"eyes": "focused", "extras": HEADPHONES},
    "MascotRest": {"eyes": "happy", "cheeks": True, "extras": CUP},
    "MascotMove": {"eyes": "open", "wings": ("up", "up"), "extras": MOTION_LINES},
    "MascotDone": {"eyes": "happy", "cheeks": True, "wings": ("up", "up"),
                   "extras": [sparkle(16, 26, 8), sparkle(112, 22, 7), sparkle(108, 52, 4),
                              sparkle(22, 50, 4, "#34D399")]},
    "MascotReady": {"eyes": "right", "wings": ("down", "point"),
                    "extras": ['<path d="M112 44 L122 50 L112 56" fill="none" stroke="#34D399" '
                               'stroke-width="3.5" stroke-linecap="round" '
                               'stroke-linejoin="round"/>']},
    "MascotPaused": {"eyes": "sleepy", "extras": SLEEP_MARKS + PAUSE_BADGE},
    "MascotStop": {"eyes": "open", "wings": ("down", "stop"), "extras": STOP_PALM,
                   "brows": [f'<path d="M39 41 L57 45" stroke="{INK}" stroke-width="3" '
                             'stroke-linecap="round"/>',
                             f'<path d="M89 41 L71 45" stroke="{INK}" stroke-width="3" '
                             'stroke-linecap="round"/>']},
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, parts in PICTURES.items():
        body = "\n  ".join(base(parts))
        svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
               '<!-- Orvane owl mascot; written by make-mascots.py -->\n'
               '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
               'width="128" height="128" viewBox="0 0 128 128">\n  '
               f'{body}\n</svg>\n')
        with open(os.path.join(here, f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(svg)


if __name__ == "__main__":
    main()
