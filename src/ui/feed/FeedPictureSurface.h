#pragma once
// A picture surface of the feed windows: an optional background picture
// shown at its natural size from the top-left corner, and a layer that keeps
// what is drawn on it across repaints until Clear(). Drawing uses a user
// coordinate system (left, top, width, height; a negative height makes y
// grow upwards) over the area inside the border.
#include <QColor>
#include <QFrame>
#include <QImage>

namespace quorvane {

class FeedPictureSurface : public QFrame {
public:
    explicit FeedPictureSurface(QWidget* parent = nullptr);

    void SetBackgroundPicture(const QImage& picture);
    // The user coordinate system of the area inside the border.
    void SetScale(double left, double top, double width, double height);

    // Removes everything drawn; the background picture stays.
    void Clear();
    void SetDrawWidth(int pixels) { drawWidth_ = pixels; }
    void SetForeColor(const QColor& c) { foreColor_ = c; }
    void Line(double x1, double y1, double x2, double y2);
    // Text in the fore colour with its top-left corner at (x, y), running
    // at `angleDegrees` counter-clockwise from the horizontal.
    void Print(double x, double y, const QString& text, const QFont& font, double angleDegrees = 0);

    // The drawn layer alone (transparent where nothing is drawn), and the
    // surface's content as shown: background colour, picture, layer.
    const QImage& Layer() const;
    QImage Content() const;
    bool HasDrawing() const { return drawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF ToPixels(double x, double y) const;
    // The layer, sized to the area inside the border (also before the
    // surface is first shown).
    QImage& EnsureLayer() const;

    QImage background_;
    mutable QImage layer_;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    int drawWidth_ = 1;
    QColor foreColor_ = Qt::black;
    bool drawn_ = false;
};

} // namespace quorvane
