# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a template DXF with ezdxf and checks it: $INSUNITS, one closed
POLYLINE per outline on OUTLINE whose extent is the expected width and
height, the guides on GUIDES, the labels as TEXT on LABELS.

usage: read_template_dxf.py FILE INSUNITS WIDTH HEIGHT FIRST_LABEL"""
import sys

import ezdxf


def main(path, insunits, width, height, first_label):
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    problems = []
    if doc.header.get("$INSUNITS") != int(insunits):
        problems.append(f"$INSUNITS {doc.header.get('$INSUNITS')}, expected {insunits}")
    outlines = [e for e in msp.query("POLYLINE") if e.dxf.layer == "OUTLINE"]
    if len(outlines) != 1 or not outlines[0].is_closed:
        problems.append(f"{len(outlines)} outlines, expected one closed POLYLINE")
    else:
        pts = [v.dxf.location for v in outlines[0].vertices]
        w = max(p.x for p in pts) - min(p.x for p in pts)
        h = max(p.y for p in pts) - min(p.y for p in pts)
        if abs(w - float(width)) > 1e-3 or abs(h - float(height)) > 1e-3:
            problems.append(f"outline {w} x {h}, expected {width} x {height}")
    if not [e for e in msp.query("POLYLINE") if e.dxf.layer == "GUIDES"]:
        problems.append("no guides on GUIDES")
    texts = [e.dxf.text for e in msp.query("TEXT") if e.dxf.layer == "LABELS"]
    if not texts or texts[0] != first_label:
        problems.append(f"labels {texts}, expected first {first_label!r}")
    for layer in ("OUTLINE", "GUIDES", "LABELS"):
        if layer not in doc.layers:
            problems.append(f"layer {layer} missing from the layer table")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
