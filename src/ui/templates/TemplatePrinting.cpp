// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TemplatePrinting.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/RuntimeError.h"
#include "export/templates/TiledPdfWriter.h"
#include "office/OfficeErrors.h"
#include "office/OfficeServices.h"
#include "platform/Platform.h"
#include "platform/WaitCursor.h"

namespace quorvane {

using namespace templates;

namespace {

[[noreturn]] void PrinterFailed() {
    throw RuntimeError(office_errors::kPrinterError, office_errors::kPrinterErrorText);
}

// The tiled pages' calls painted on a page of `pageHeightMm`, millimetres
// from its bottom left corner with y up, as a PDF reader shows them:
// ClipTo and EndClip save and restore the whole state, as PDF's q and Q do.
class PainterPageCanvas : public TiledPageCanvas {
public:
    PainterPageCanvas(QPainter& painter, double pageHeightMm, double pixelsPerMm)
        : painter_(painter), pageHeight_(pageHeightMm), ppm_(pixelsPerMm) {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setBrush(Qt::NoBrush);
    }

    void ClipTo(const Rect& r) override {
        saved_.push_back(state_);
        painter_.save();
        painter_.setClipRect(QRectF(Map({r.x, r.Top()}), Map({r.Right(), r.y})));
    }
    void EndClip() override {
        painter_.restore();
        if (!saved_.empty()) {
            state_ = saved_.back();
            saved_.pop_back();
        }
    }
    void LineWidth(double mm) override { state_.width = mm; }
    void Gray(double level) override {
        state_.stroke = state_.fill = QColor::fromRgbF(level, level, level);
    }
    void Rgb(double r, double g, double b) override { state_.stroke = QColor::fromRgbF(r, g, b); }
    void Dash(double on, double off) override {
        state_.dashOn = on;
        state_.dashOff = off;
    }
    void Polyline(const Path& path, bool closed) override {
        QPolygonF line;
        for (const Vec2& p : path)
            line << Map(p);
        painter_.setPen(Pen());
        if (closed)
            painter_.drawPolygon(line);
        else
            painter_.drawPolyline(line);
    }
    void Circle(Vec2 c, double r) override {
        painter_.setPen(Pen());
        painter_.drawEllipse(Map(c), r * ppm_, r * ppm_);
    }
    void Text(Vec2 at, double size, const std::string& text) override {
        QFont font(QStringLiteral("Helvetica"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * ppm_))));
        painter_.setFont(font);
        painter_.setPen(state_.fill);
        painter_.drawText(Map(at), QString::fromLatin1(text.c_str()));
    }

private:
    struct State {
        double width = 1; // PDF's default: one unit, here a millimetre
        QColor stroke = Qt::black, fill = Qt::black;
        double dashOn = 0, dashOff = 0;
    };

    QPointF Map(Vec2 p) const { return {p.x * ppm_, (pageHeight_ - p.y) * ppm_}; }
    QPen Pen() const {
        const double width = std::max(state_.width * ppm_, 1.0);
        QPen pen(state_.stroke, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (state_.dashOn > 0)
            pen.setDashPattern({state_.dashOn * ppm_ / width, state_.dashOff * ppm_ / width});
        return pen;
    }

    QPainter& painter_;
    double pageHeight_;
    double ppm_;
    State state_;
    std::vector<State> saved_;
};

// A printer to print on or a file to print to.
bool HasDestination(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty())
        return true;
    return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

} // namespace

void PrepareTiledPrinter(QPrinter& printer, const TemplateDrawing& drawing,
                         const PageTiling& tiling) {
    printer.setFullPage(true); // the painting's origin is the sheet's corner
    printer.setPageSize(
        QPageSize(tiling.options.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QString::fromStdString(drawing.title));
}

long long PaintTiledTemplate(QPrinter& printer, const TemplateDrawing& drawing,
                             const PageTiling& tiling) {
    const TiledPages pages(drawing, tiling);
    const long long count = pages.Layout().pages;
    long long first = 1, last = count;
    if (printer.fromPage() > 0) {
        first = std::clamp<long long>(printer.fromPage(), 1, count);
        last = std::clamp<long long>(std::max(printer.toPage(), printer.fromPage()), first, count);
    }
    const double pixelsPerMm = printer.resolution() / 25.4;
    QPainter painter;
    if (!painter.begin(&printer))
        PrinterFailed();
    for (long long page = first; page <= last; ++page) {
        if (page > first && !printer.newPage())
            PrinterFailed();
        PainterPageCanvas canvas(painter, tiling.page.height, pixelsPerMm);
        pages.Paint(canvas, page - 1);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        PrinterFailed();
    return last - first + 1;
}

void PrintTiledTemplate(const TemplateDrawing& drawing, const PageTiling& tiling) {
    if (auto why = CheckPrintedPages(tiling)) {
        ThePlatform().MessageBox(QString::fromStdString(why->message),
                                 QString::fromLatin1(kApplicationTitle), BoxIcon::Exclamation,
                                 BoxButtons::Ok);
        return;
    }
    // Without a default printer the dialog opens on no printer at all: the
    // user may still pick one of the others, or a file.
    std::unique_ptr<QPrinter> printer = Printers().DefaultPrinter();
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(QString());
    }
    PrepareTiledPrinter(*printer, drawing, tiling);
    if (!ThePlatform().PrintDialog(*printer, static_cast<int>(PrintedPages(tiling))))
        return;
    if (!HasDestination(*printer)) {
        ReportError(office_errors::kNoDefaultPrinter,
                    QString::fromLatin1(office_errors::kNoDefaultPrinterText));
        return;
    }
    WaitCursor hourglass;
    try {
        PaintTiledTemplate(*printer, drawing, tiling);
    } catch (const RuntimeError& e) {
        hourglass.Release();
        ReportError(e.Number(), QString::fromStdString(e.Description()));
        return;
    }
    hourglass.Release();
    ThePlatform().MessageBox(QStringLiteral("Printout is completed!"),
                             QString::fromLatin1(kApplicationTitle), BoxIcon::None, BoxButtons::Ok);
}

} // namespace quorvane
