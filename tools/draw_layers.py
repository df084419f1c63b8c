#!/usr/bin/env python3

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the layer table, cmake/layers.json, for docs/architecture.md.

Writes docs/layers.svg (the layers as bands, the highest on top, each
library a box named by its folder under src/ and its targets) and the table
between the marks in docs/architecture.md. With --check it writes nothing
and exits 1 when either differs from what the table gives.

Usage: draw_layers.py [--check]
"""
import html
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TABLE = os.path.join(ROOT, "cmake", "layers.json")
SVG = os.path.join(ROOT, "docs", "layers.svg")
DOC = os.path.join(ROOT, "docs", "architecture.md")
BEGIN = "<!-- layer table: drawn from cmake/layers.json by tools/draw_layers.py -->"
END = "<!-- end of the layer table -->"

BOX_WIDTH, BOX_HEIGHT, GAP, PER_ROW = 190, 58, 12, 5
LABEL_WIDTH, BAND_PAD, WIDTH = 170, 12, 170 + 5 * (190 + 12) + 12
COLOURS = ["#e8f1e4", "#e4ecf5", "#f5efe0", "#f1e4ef", "#e9e4f5", "#f5e4e4"]


def layers():
    with open(TABLE, encoding="utf-8") as f:
        return json.load(f)["layers"]


def text(x, y, s, size=13, weight="normal", anchor="start"):
    return (f'<text x="{x}" y="{y}" font-family="sans-serif" font-size="{size}" '
            f'font-weight="{weight}" text-anchor="{anchor}">{html.escape(s)}</text>')


def svg(table):
    bands = []
    for layer in reversed(table):  # the highest layer on top
        rows = (len(layer["libraries"]) + PER_ROW - 1) // PER_ROW
        bands.append((layer, rows * BOX_HEIGHT + (rows - 1) * GAP + 2 * BAND_PAD))
    height = sum(h for _, h in bands) + GAP * (len(bands) + 1) + 30
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" '
           f'viewBox="0 0 {WIDTH} {height}">',
           f'<rect width="{WIDTH}" height="{height}" fill="#ffffff"/>']
    y = GAP
    for layer, band in bands:
        rank = table.index(layer)
        out.append(f'<rect x="{GAP}" y="{y}" width="{WIDTH - 2 * GAP}" height="{band}" rx="6" '
                   f'fill="{COLOURS[rank % len(COLOURS)]}" stroke="#888888"/>')
        out.append(text(GAP + 10, y + 24, layer["name"], 15, "bold"))
        if layer["plain"]:
            out.append(text(GAP + 10, y + 42, "plain C++, no Qt", 11))
        for i, row in enumerate(layer["libraries"]):
            bx = LABEL_WIDTH + (i % PER_ROW) * (BOX_WIDTH + GAP)
            by = y + BAND_PAD + (i // PER_ROW) * (BOX_HEIGHT + GAP)
            out.append(f'<rect x="{bx}" y="{by}" width="{BOX_WIDTH}" height="{BOX_HEIGHT}" '
                       f'rx="4" fill="#ffffff" stroke="#555555"/>')
            out.append(text(bx + 8, by + 20, f"src/{row['folder']}/", 13, "bold"))
            targets = row["targets"]
            shown = targets[0] + (f" +{len(targets) - 1}" if len(targets) > 1 else "")
            out.append(text(bx + 8, by + 40, shown, 11))
        y += band + GAP
    out.append(text(WIDTH // 2, height - 12, "a layer includes and links only its own layer "
                    "and the layers below it", 12, anchor="middle"))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def markdown(table):
    lines = [BEGIN, "", "| layer | folder | CMake targets |", "|---|---|---|"]
    for layer in reversed(table):
        for row in layer["libraries"]:
            targets = ", ".join(f"`{t}`" for t in row["targets"])
            lines.append(f"| {layer['name']} | `src/{row['folder']}/` | {targets} |")
    lines += ["", END]
    return "\n".join(lines)


def doc_with_table(doc, table):
    start, end = doc.index(BEGIN), doc.index(END) + len(END)
    return doc[:start] + markdown(table) + doc[end:]


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    table = layers()
    with open(DOC, encoding="utf-8") as f:
        doc = f.read()
    wanted = {SVG: svg(table), DOC: doc_with_table(doc, table)}
    stale = []
    for path, content in wanted.items():
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if current != content:
            stale.append(os.path.relpath(path, ROOT))
            if not check:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(content)
    if check and stale:
        print("drawn from an older layer table (run tools/draw_layers.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
