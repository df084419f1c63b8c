# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a DXF file with ezdxf and checks it against the point table
written beside it as tab-separated text: n - 1 LINE entities, segment k
from row k to row k + 1, on layer 0 with colour 255."""
import sys

import ezdxf


def main(dxf_path, table_path):
    with open(table_path, encoding="cp1252") as f:
        rows = [tuple(float(v) for v in line.split("\t")) for line in f.read().splitlines()]
    doc = ezdxf.readfile(dxf_path)
    lines = list(doc.modelspace().query("LINE"))
    problems = []
    if len(lines) != len(rows) - 1:
        problems.append(f"{len(lines)} LINE entities for {len(rows)} rows")
    for k, line in enumerate(lines):
        a, b = rows[k], rows[k + 1]
        start, end = line.dxf.start, line.dxf.end
        if (start.x, start.y, start.z) != (a[0], a[1], 0) or (end.x, end.y, end.z) != (b[0], b[1], 0):
            problems.append(f"segment {k + 1}: {start} -> {end}, table {a} -> {b}")
        if line.dxf.handle != format(k + 1, "X") or line.dxf.layer != "0" or line.dxf.color != 255:
            problems.append(f"segment {k + 1}: handle {line.dxf.handle}, layer {line.dxf.layer}")
    for p in problems:
        print(p)
    print(f"{dxf_path}: {len(lines)} lines checked")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
