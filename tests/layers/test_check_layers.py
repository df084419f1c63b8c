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

CASES = [
    # (name, {file: text}, faults expected)
    ("lower layer includes a higher one",
     {"export/W.cpp": '#include "flows/SaveFlow.h"\n'}, 1),
    ("flows reach into the windows",
     {"flows/F.cpp": '#include "ui/main/MainWindow.h"\n'}, 1),
    ("a new calculation folder includes a formats folder",
     {"templates/T.h": '#include "export/templates/Svg.h"\n'}, 1),
    ("a writer of a new feature includes a calculation", {
        "export/performance/P.cpp": '#include "performance/Dish.h"\n#include "core/Parabola.h"\n'},
     0),
    ("windows use everything below",
     {"ui/feed/D.cpp": '#include "flows/SaveFlow.h"\n#include "feed/OffsetFeed.h"\n'}, 0),
    ("a plain layer includes Qt", {"core/C.cpp": "#include <QString>\n"}, 1),
    ("a window opens a dialog itself", {"ui/main/M.cpp": "#include <QFileDialog>\n"}, 1),
    ("the seam opens dialogs", {"platform/Q.cpp": "#include <QFileDialog>\n"}, 0),
    ("a file in no known folder", {"misc/X.h": "\n"}, 1),
]


class LayerCheckTest(unittest.TestCase):
    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as src:
                for path, text in files.items():
                    os.makedirs(os.path.join(src, os.path.dirname(path)), exist_ok=True)
                    with open(os.path.join(src, path), "w", encoding="utf-8") as f:
                        f.write(text)
                self.assertEqual(len(check_layers.faults_of(src)), expected)


if __name__ == "__main__":
    unittest.main()
