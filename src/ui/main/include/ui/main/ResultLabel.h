// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A label that shows a result (lblFocalLength, lblLinDiam). Screen readers
// get the caption in front of it as its name and the value it shows as its
// text. A value too long for the label at its font is shown in a smaller
// font, so that every digit stays readable.
#include <QLabel>

namespace quorvane {

class ResultLabel : public QLabel {
    Q_OBJECT
public:
    explicit ResultLabel(QWidget* parent = nullptr);

    // The font the value is shown in: the label's own, or a smaller one in
    // which the whole value fits.
    QFont ShownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorvane
