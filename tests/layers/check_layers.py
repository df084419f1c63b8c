#!/usr/bin/env python3

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Holds the layer table, cmake/layers.json, against the files under src/.

A file may include files of its own layer and of the layers below it, never
of a layer above, and no files include each other in a circle. The plain
layers include no Qt header, and no file outside the platform seam includes
a dialog or desktop class of Qt. Every library folder is a row of the table,
no library folder lies inside another, and a library's public headers lie
under its include/ folder as they are spelled in an #include
(src/core/include/core/Parabola.h). README's folder table names every row.

Usage: check_layers.py SRC_FOLDER   (exit 1 and one line per fault)
"""
import json
import os
import re
import sys

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake",
                     "layers.json")
SEAM_ONLY = ["QMessageBox", "QFileDialog", "QInputDialog", "QColorDialog", "QDesktopServices",
             "QPrintDialog"]
SEAM = "platform seam"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def read_table(path=TABLE):
    """[(rank, layer, plain, folder)] of the table, lowest layer first."""
    with open(path, encoding="utf-8") as f:
        layers = json.load(f)["layers"]
    return [(rank, layer["name"], layer["plain"], row["folder"])
            for rank, layer in enumerate(layers) for row in layer["libraries"]]


def folder_of(path, rows):
    """The row whose folder holds a path relative to src/ (or an include text)."""
    for row in sorted(rows, key=lambda r: -len(r[3])):
        if path == row[3] or path.startswith(row[3] + "/"):
            return row
    return None


def sources_of(src):
    for root, _, files in os.walk(src):
        for file in sorted(files):
            if file.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(root, file), src).replace(os.sep, "/")


def includes_of(src, path):
    with open(os.path.join(src, path), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1), m.group(2)


def resolve(src, path, target, rows):
    """The file under src/ an #include "target" of path reaches, or None."""
    beside = os.path.normpath(os.path.join(os.path.dirname(path), target)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(src, beside)):
        return beside
    row = folder_of(target, rows)
    if row is not None:
        public = f"{row[3]}/include/{target}"
        if os.path.isfile(os.path.join(src, public)):
            return public
    return None


def table_faults(src, rows):
    faults = []
    folders = [row[3] for row in rows]
    for folder in folders:
        if not os.path.isdir(os.path.join(src, folder)):
            faults.append(f"{folder}: a row of the layer table with no folder")
        for other in folders:
            if other != folder and other.startswith(folder + "/"):
                faults.append(f"{other}: a library inside the folder of {folder}")
    for root, _, files in os.walk(src):
        folder = os.path.relpath(root, src).replace(os.sep, "/")
        if "CMakeLists.txt" in files and folder not in folders:
            faults.append(f"{folder}: a library folder that is no row of the layer table")
    return faults


def circles_of(graph):
    """The include circles of a {file: [files it includes]} graph (Tarjan)."""
    index, low, stack, on_stack, circles = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in graph.get(node, []):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1 or node in graph.get(node, []):
                circles.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return circles


def faults_of(src, rows=None):
    rows = read_table() if rows is None else rows
    faults = table_faults(src, rows)
    graph = {}
    for path in sources_of(src):
        own = folder_of(path, rows)
        if own is None:
            faults.append(f"{path}: in no folder of the layer table")
            continue
        rank, layer, plain, folder = own
        inside = path[len(folder) + 1:]
        if inside.startswith("include/") and not inside.startswith(f"include/{folder}/"):
            faults.append(f"{path}: a public header outside include/{folder}/")
        graph[path] = []
        for number, quote, target in includes_of(src, path):
            where = f"{path}:{number}: {layer} includes {target}"
            if quote == "<":
                header = target.split("/")[-1]
                if plain and header.startswith("Q"):
                    faults.append(f"{where}, a Qt header")
                if layer != SEAM and header in SEAM_ONLY:
                    faults.append(f"{where}: only the platform seam asks the desktop")
                continue
            other = folder_of(target, rows)
            if other is not None and other[0] > rank:
                faults.append(f"{where} of the higher layer {other[1]}")
            reached = resolve(src, path, target, rows)
            if reached is not None:
                graph[path].append(reached)
    for circle in circles_of(graph):
        faults.append("include circle: " + " -> ".join(circle + circle[:1]))
    return faults


def readme_faults(readme, rows):
    """Rows of the layer table that README's folder table does not name."""
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    return [f"README.md: no row for src/{row[3]}/" for row in rows
            if f"`src/{row[3]}/`" not in text]


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    rows = read_table()
    faults = faults_of(sys.argv[1], rows)
    readme = os.path.join(sys.argv[1], "..", "README.md")
    if os.path.isfile(readme):
        faults += readme_faults(readme, rows)
    for fault in faults:
        print(fault)
    print(f"layers: {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
