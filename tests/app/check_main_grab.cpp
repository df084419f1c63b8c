// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks a grab of the main window after calculating diameter 100, depth
// 10, 16 segments: the dish in the foreground colour, the focal point and
// its line in red, on the white background, at the places the coordinate
// window of extent 100 gives them.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <cstdio>

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    if (!ok)
        ++failures;
}

bool Near(const QImage& image, QPoint at, const QColor& colour, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && image.pixelColor(p) == colour)
                return true;
        }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_main_grab WINDOW.png\n");
        return 2;
    }
    QImage window(argv[1]);
    QFile placeFile(QString(argv[1]) + ".txt");
    if (window.isNull() || !placeFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no grab\n");
        return 1;
    }
    int x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(placeFile.readAll().constData(), "%d %d %d %d", &x, &y, &w, &h) != 4)
        return 1;
    QImage drawing = window.copy(x, y, w, h).convertToFormat(QImage::Format_RGB32);

    // User coordinates of extent E = 100: x -60..60, y -10..110.
    auto at = [&](double ux, double uy) {
        return QPoint(static_cast<int>((ux + 60) / 120 * w),
                      static_cast<int>((110 - uy) / 120 * h));
    };
    const QColor red(255, 0, 0), foreground(0, 0, 192), white(255, 255, 255);

    Check(drawing.pixelColor(3, 3) == white, "background is white");
    Check(drawing.pixelColor(at(0, 62.5)) == red, "focal point at (0, 62.5) is red");
    Check(drawing.pixelColor(at(0, 30)) == red, "line from the vertex to the focus is red");
    Check(Near(drawing, at(0, 0), foreground, 1), "vertex in the foreground colour");
    Check(Near(drawing, at(-50, 10), foreground, 1), "left rim in the foreground colour");
    Check(Near(drawing, at(50, 10), foreground, 1), "right rim in the foreground colour");
    Check(Near(drawing, at(-25, 2.5), foreground, 2), "a segment in the foreground colour");
    Check(drawing.pixelColor(at(0, 40)) != foreground && drawing.pixelColor(at(30, 60)) == white,
          "nothing drawn above the dish away from the axis");
    return failures == 0 ? 0 : 1;
}
