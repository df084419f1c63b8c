#pragma once
// A label that shows a result (lblFocalLength, lblLinDiam). Screen readers
// get the caption in front of it as its name and the value it shows as its
// text.
#include <QLabel>

namespace quorvane {

class ResultLabel : public QLabel {
    Q_OBJECT
public:
    explicit ResultLabel(QWidget* parent = nullptr);
};

} // namespace quorvane
