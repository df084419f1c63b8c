#!/usr/bin/env python3

# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The layer check itself, on small trees made for each case."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# A small table in the shape of cmake/layers.json: (rank, layer, plain, folder).
ROWS = [
    (0, "calculation", True, "core"), (0, "calculation", True, "feed"),
    (0, "calculation", True, "templates"), (0, "calculation", True, "performance"),
    (1, "formats", True, "export/points"), (1, "formats", True, "export/templates"),
    (1, "formats", True, "export/performance"),
    (2, "platform seam", False, "platform"), (3, "flows", False, "flows"),
    (4, "windows", False, "ui/main"), (4, "windows", False, "ui/feed"),
]

CASES = [
    # (name, {file: text}, faults expected)
    ("lower layer includes a higher one",
     {"export/points/W.cpp": '#include "flows/SaveFlow.h"\n'}, 1),
    ("flows reach into the windows",
     {"flows/F.cpp": '#include "ui/main/MainWindow.h"\n'}, 1),
    ("a calculation includes a formats library",
     {"templates/T.cpp": '#include "export/templates/Svg.h"\n'}, 1),
    ("a writer of a new feature includes a calculation", {
        "export/performance/P.cpp": '#include "performance/Dish.h"\n#include "core/Parabola.h"\n'},
     0),
    ("windows use everything below",
     {"ui/feed/D.cpp": '#include "flows/SaveFlow.h"\n#include "feed/OffsetFeed.h"\n'}, 0),
    ("a plain layer includes Qt", {"core/C.cpp": "#include <QString>\n"}, 1),
    ("a window opens a dialog itself", {"ui/main/M.cpp": "#include <QFileDialog>\n"}, 1),
    ("the seam opens dialogs", {"platform/Q.cpp": "#include <QFileDialog>\n"}, 0),
    ("a file in no known folder", {"misc/X.h": "\n"}, 1),
    ("two public headers include each other", {
        "core/include/core/A.h": '#include "core/B.h"\n',
        "core/include/core/B.h": '#include "core/A.h"\n'}, 1),
    ("a circle through a private header and another library", {
        "feed/Private.h": '#include "feed/Public.h"\n',
        "feed/include/feed/Public.h": '#include "core/Base.h"\n',
        "core/include/core/Base.h": '#include "core/Tail.h"\n',
        "core/include/core/Tail.h": '#include "feed/Public.h"\n'}, 1),
    ("a header includes itself", {"core/Self.h": '#include "Self.h"\n'}, 1),
    ("a chain of includes is no circle", {
        "feed/Beside.h": '#include "feed/Public.h"\n',
        "feed/Feed.cpp": '#include "Beside.h"\n#include "feed/Public.h"\n',
        "feed/include/feed/Public.h": '#include "core/Base.h"\n',
        "core/include/core/Base.h": "\n"}, 0),
    ("a public header not spelled as it is included",
     {"core/include/Parabola.h": "\n"}, 1),
    ("a library folder that is no row of the table", {"solar/CMakeLists.txt": "\n"}, 1),
]


def make_tree(src, files):
    for row in ROWS:
        os.makedirs(os.path.join(src, row[3]), exist_ok=True)
    for path, text in files.items():
        os.makedirs(os.path.join(src, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(src, path), "w", encoding="utf-8") as f:
            f.write(text)


class LayerCheckTest(unittest.TestCase):
    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as src:
                make_tree(src, files)
                self.assertEqual(len(check_layers.faults_of(src, ROWS)), expected,
                                 check_layers.faults_of(src, ROWS))

    def test_a_library_inside_another_and_a_row_without_folder(self):
        rows = ROWS + [(1, "formats", True, "export"), (0, "calculation", True, "solar")]
        with tempfile.TemporaryDirectory() as src:
            make_tree(src, {})
            faults = check_layers.faults_of(src, rows)
        self.assertEqual(sorted(faults), [
            "export/performance: a library inside the folder of export",
            "export/points: a library inside the folder of export",
            "export/templates: a library inside the folder of export",
            "solar: a row of the layer table with no folder"])

    def test_readme_names_every_row(self):
        with tempfile.TemporaryDirectory() as folder:
            readme = os.path.join(folder, "README.md")
            with open(readme, "w", encoding="utf-8") as f:
                f.write("".join(f"| `src/{row[3]}/` |\n" for row in ROWS[1:]))
            self.assertEqual(check_layers.readme_faults(readme, ROWS),
                             ["README.md: no row for src/core/"])

    def test_the_repository_table_reads(self):
        rows = check_layers.read_table()
        self.assertEqual(rows[0][1:], ("calculation", True, "core"))
        ranks = [row[0] for row in rows]
        self.assertEqual(ranks, sorted(ranks))


if __name__ == "__main__":
    unittest.main()
