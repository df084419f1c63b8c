# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a petal DXF with ezdxf and measures the cut outline's long edges:
the outline is split into runs where it turns by more than 30 degrees (the
tip, the corners of the rim and hub ends); on a petal longer than it is
wide the two longest runs are its edges. Prints their lengths; exits 1
unless both are within TOLERANCE of LENGTH.

usage: measure_petal_edges.py FILE LENGTH TOLERANCE"""
import math
import sys

import ezdxf


def runs_between_corners(points):
    n = len(points)
    turns = []
    for i in range(n):
        a, b, c = points[i - 1], points[i], points[(i + 1) % n]
        t = math.atan2(c[1] - b[1], c[0] - b[0]) - math.atan2(b[1] - a[1], b[0] - a[0])
        t = abs(math.remainder(t, 2 * math.pi))
        turns.append(t > math.pi / 6)
    corners = [i for i in range(n) if turns[i]]
    runs = []
    for k, start in enumerate(corners):
        end = corners[(k + 1) % len(corners)]
        length, i = 0.0, start
        while i != end:
            j = (i + 1) % n
            length += math.dist(points[i], points[j])
            i = j
        runs.append(length)
    return runs


def main(path, length, tolerance):
    doc = ezdxf.readfile(path)
    outlines = [e for e in doc.modelspace().query("POLYLINE") if e.dxf.layer == "OUTLINE"]
    if len(outlines) != 1:
        print(f"{len(outlines)} outlines, expected one")
        return 1
    points = [(v.dxf.location.x, v.dxf.location.y) for v in outlines[0].vertices]
    edges = sorted(runs_between_corners(points))[-2:]
    print(" ".join(f"{e:.4f}" for e in edges))
    return 0 if all(abs(e - float(length)) <= float(tolerance) for e in edges) else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
