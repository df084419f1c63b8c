#!/usr/bin/env python3

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Holds the layer table against the includes of every file under src/.

A file may include files of its own layer and of the layers below it, never
of a layer above. The plain layers include no Qt header, and no file outside
the platform seam includes a dialog or desktop class of Qt.

Usage: check_layers.py SRC_FOLDER   (exit 1 and one line per fault)
"""
import os
import re
import sys

# (layer, folders under src/), lowest first. A file belongs to the longest
# folder that holds it.
LAYERS = [
    ("calculation", ["core", "feed", "templates", "performance", "solartrace", "offsetdish",
                     "beampattern"]),
    ("formats", ["export", "settings", "export/templates", "export/performance",
                 "export/png", "export/solartrace", "export/offsetdish", "export/beampattern"]),
    ("platform seam", ["platform"]),
    ("flows", ["flows"]),
    ("windows", ["ui", "ui/main", "ui/feed", "ui/links", "ui/common", "ui/performance",
                 "ui/offsetdish", "office"]),
    ("programs", ["app", "cli"]),
]
PLAIN_LAYERS = {"calculation", "formats"}
SEAM_ONLY = ["QMessageBox", "QFileDialog", "QInputDialog", "QColorDialog", "QDesktopServices",
             "QPrintDialog"]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
FOLDERS = sorted(((folder, rank, name) for rank, (name, folders) in enumerate(LAYERS)
                  for folder in folders), key=lambda f: -len(f[0]))


def layer_of(path):
    """(rank, name) of a path relative to src/, or None outside every folder."""
    for folder, rank, name in FOLDERS:
        if path == folder or path.startswith(folder + "/"):
            return rank, name
    return None


def faults_of(src):
    faults = []
    for root, _, files in os.walk(src):
        for file in sorted(files):
            if not file.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(root, file), src)
            own = layer_of(path)
            if own is None:
                faults.append(f"{path}: in no folder of the layer table")
                continue
            with open(os.path.join(root, file), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    quote, target = m.groups()
                    where = f"{path}:{number}: {own[1]} includes {target}"
                    if quote == "<":
                        header = target.split("/")[-1]
                        if own[1] in PLAIN_LAYERS and header.startswith("Q"):
                            faults.append(f"{where}, a Qt header")
                        if own[1] != "platform seam" and header in SEAM_ONLY:
                            faults.append(f"{where}: only the platform seam asks the desktop")
                        continue
                    other = layer_of(target)
                    if other is not None and other[0] > own[0]:
                        faults.append(f"{where} of the higher layer {other[1]}")
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    faults = faults_of(sys.argv[1])
    for fault in faults:
        print(fault)
    print(f"layers: {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
