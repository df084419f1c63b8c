#!/usr/bin/env python3
# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every program and shared library of a build tree, as the loader sees it:
no runpath (or rpath) entry may be empty or relative, since the loader
reads those against the folder the program is started from. An entry is
an absolute folder or starts with $ORIGIN."""
import os
import subprocess
import sys


def elf_kind(path):
    """2 for an executable, 3 for a shared object or PIE, None otherwise."""
    try:
        with open(path, "rb") as f:
            head = f.read(18)
    except OSError:
        return None
    if len(head) < 18 or head[:4] != b"\x7fELF":
        return None
    return int.from_bytes(head[16:18], "little" if head[5] == 1 else "big")


def runpaths(path):
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if "(RUNPATH)" in line or "(RPATH)" in line:
            yield line[line.index("[") + 1 : line.rindex("]")]


def main(build):
    checked, faults = 0, []
    for folder, dirs, files in os.walk(build):
        dirs[:] = [d for d in dirs if not d.endswith("_autogen") and d != "CMakeFiles"]
        for name in files:
            path = os.path.join(folder, name)
            if os.path.islink(path) or elf_kind(path) not in (2, 3):
                continue
            checked += 1
            for value in runpaths(path):
                bad = [e for e in value.split(":") if not (e.startswith("/") or e.startswith("$ORIGIN"))]
                if bad:
                    faults.append(f"{os.path.relpath(path, build)}: runpath [{value}]")
    print(f"{checked} programs and libraries checked")
    for f in faults:
        print(f)
    if checked == 0:
        print("no program found")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
