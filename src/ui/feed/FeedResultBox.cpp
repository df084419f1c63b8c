// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FeedResultBox.h"

namespace quorvane {

QPlainTextEdit* NewFeedResultBox(QWidget* parent, QRect geometry) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName("txtOutput");
    box->setGeometry(geometry);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setTabChangesFocus(true); // Tab leaves the box for the next control
    box->setAccessibleName("Results");
    // A slightly smaller font and narrow margins let the longest result
    // text fit the box, which has no scroll bars.
    QFont f("Arial");
    f.setPointSizeF(7.5);
    box->setFont(f);
    box->document()->setDocumentMargin(2);
    return box;
}

void SetResultBoxText(QPlainTextEdit* box, const std::string& text) {
    box->setPlainText(QString::fromStdString(text).replace("\r\n", "\n"));
}

std::string ResultBoxText(const QPlainTextEdit* box) {
    return box->toPlainText().replace("\n", "\r\n").toStdString();
}

} // namespace quorvane
