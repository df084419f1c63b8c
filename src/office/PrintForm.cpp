// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office/PrintForm.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QPrinter>
#include <cmath>

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "flows/MainWindowAccess.h"
#include "office/OfficeErrors.h"
#include "office/OfficeServices.h"
#include "platform/Platform.h"
#include "platform/WaitCursor.h"

namespace quorvane {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kHimetricPerInch = 2540.0; // hundredths of a millimetre
// The line and the focal dot, in pixels of a 96-dpi screen: scaled to the
// printer's resolution they print about 0.5 mm and 13 mm wide, whatever the
// printer.
constexpr double kScreenDpi = 96.0;
constexpr double kLineWidthScreenPixels = 2;
constexpr double kFocalDotScreenPixels = 50;

[[noreturn]] void PrinterFailed() {
    throw RuntimeError(office_errors::kPrinterError, office_errors::kPrinterErrorText);
}
[[noreturn]] void NoPrinter() {
    throw RuntimeError(office_errors::kNoDefaultPrinter, office_errors::kNoDefaultPrinterText);
}

void Report(const RuntimeError& e) {
    ReportError(e.Number(), QString::fromStdString(e.Description()));
}

// The printable area of the page as it is set up now, and the conversions
// between its twips and the device's pixels.
struct PrintableArea {
    explicit PrintableArea(const QPrinter& printer)
        : widthPixels(printer.width()), heightPixels(printer.height()),
          pixelsPerTwipX(printer.logicalDpiX() / kTwipsPerInch),
          pixelsPerTwipY(printer.logicalDpiY() / kTwipsPerInch) {
        if (widthPixels <= 0 || heightPixels <= 0 || pixelsPerTwipX <= 0 || pixelsPerTwipY <= 0)
            PrinterFailed();
    }
    double WidthTwips() const { return widthPixels / pixelsPerTwipX; }
    double HeightTwips() const { return heightPixels / pixelsPerTwipY; }
    QPointF ToDevice(double xTwips, double yTwips) const {
        return {xTwips * pixelsPerTwipX, yTwips * pixelsPerTwipY};
    }

    int widthPixels;
    int heightPixels;
    double pixelsPerTwipX;
    double pixelsPerTwipY;
};

// One page on `printer`: begins the document, lets `paint` draw inside the
// printable area (anything beyond it is cut off, as paper would) and ends
// the document, which sends the page.
template <typename Paint>
void PrintOnePage(QPrinter& printer, const PrintableArea& area, Paint paint) {
    printer.setDocName(QString::fromLatin1(kApplicationTitle));
    QPainter painter;
    if (!painter.begin(&printer))
        PrinterFailed();
    painter.setClipRect(QRect(0, 0, area.widthPixels, area.heightPixels));
    paint(painter);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        PrinterFailed();
}

// The focal length as the main window's calculation showed it ("0.00").
double FocalLengthShown(MainWindowAccess& window) {
    const AppState& state = window.State();
    const auto value =
        ParseNumericText(FormatFixed00(state.results.model.focalLength, state.calculatedSeparator),
                         state.calculatedSeparator);
    if (!value)
        RaiseTypeMismatch();
    return *value;
}

} // namespace

void PaintPictureToFitPage(QPrinter& printer, const QImage& picture) {
    printer.setPageOrientation(picture.height() < picture.width() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    const PrintableArea area(printer);
    const double pageWidth = area.WidthTwips() * kHimetricPerInch / kTwipsPerInch;
    const double pageHeight = area.HeightTwips() * kHimetricPerInch / kTwipsPerInch;

    // The picture's size in its own unit, hundredths of a millimetre.
    const double dotsPerMeterX = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() : 3780;
    const double dotsPerMeterY = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() : 3780;
    const double pictureWidth = picture.width() * 100000.0 / dotsPerMeterX;
    const double pictureHeight = picture.height() * 100000.0 / dotsPerMeterY;

    const double pictureRatio = checked::Div(pictureWidth, pictureHeight);
    const double pageRatio = checked::Div(pageWidth, pageHeight);
    double printedWidth, printedHeight;
    if (pictureRatio >= pageRatio) {
        printedWidth = pageWidth;
        printedHeight = checked::Div(pageWidth, pictureRatio);
    } else {
        printedHeight = pageHeight;
        printedWidth = checked::Mul(pageHeight, pictureRatio);
    }
    const double toTwips = kTwipsPerInch / kHimetricPerInch;
    const QPointF corner = area.ToDevice(printedWidth * toTwips, printedHeight * toTwips);

    PrintOnePage(printer, area, [&](QPainter& painter) {
        painter.drawImage(QRectF(QPointF(0, 0), corner), picture);
    });
}

void PaintParabolaLineDrawing(QPrinter& printer, const PointTable& table, double focalLength) {
    if (table.empty())
        throw RuntimeError(errors::kSubscriptOutOfRange, errors::kSubscriptOutOfRangeText);
    const double x1 = table.front().x;
    const double y1 = table.front().y;
    const double diameter = std::fabs(2 * x1);

    const bool landscape = diameter > y1;
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const PrintableArea area(printer);
    const float scale = landscape ? checked::ToSingle(checked::Div(area.WidthTwips(), diameter))
                                  : checked::ToSingle(checked::Div(area.HeightTwips(), y1));

    const double shift = std::fabs(x1);
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(table.size()));
    for (const Point& p : table)
        line << area.ToDevice(checked::Mul(p.x + shift, scale), checked::Mul(p.y, scale));
    const QPointF focus =
        area.ToDevice(checked::Mul(shift, scale), checked::Mul(focalLength, scale));

    const double devicePerScreenPixel = printer.logicalDpiX() / kScreenDpi;
    PrintOnePage(printer, area, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, kLineWidthScreenPixels * devicePerScreenPixel, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
        painter.setPen(QPen(Qt::black, kFocalDotScreenPixels * devicePerScreenPixel, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPoint(focus);
    });
}

void PrintPictureToFitPage(QPrinter& printer, const QImage& picture) {
    try {
        PaintPictureToFitPage(printer, picture);
    } catch (const RuntimeError& e) {
        Report(e);
    }
}

void PrintParabolaGraphic(MainWindowAccess& window) {
    const QImage picture = window.PersistentDrawing();
    std::unique_ptr<QPrinter> printer = Printers().DefaultPrinter();
    if (!printer) {
        ReportError(office_errors::kNoDefaultPrinter,
                    QString::fromLatin1(office_errors::kNoDefaultPrinterText));
        return;
    }
    PrintPictureToFitPage(*printer, picture);
}

void PrintParabola(MainWindowAccess& window) {
    WaitCursor hourglass;
    try {
        std::unique_ptr<QPrinter> printer = Printers().DefaultPrinter();
        if (!printer)
            NoPrinter();
        PaintParabolaLineDrawing(*printer, window.State().results.table, FocalLengthShown(window));
    } catch (const RuntimeError& e) {
        hourglass.Release();
        Report(e);
        return;
    }
    // The hourglass stays up while the box is open.
    ThePlatform().MessageBox(QStringLiteral("Printout is completed!"),
                             QString::fromLatin1(kApplicationTitle), BoxIcon::None, BoxButtons::Ok);
}

} // namespace quorvane
