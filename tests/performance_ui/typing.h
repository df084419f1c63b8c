// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the Dish Performance tests do as a user would: type into a box, and
// read a figure's value from a figures table.
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvane::testing_ui {

// Types into a box as a user does: select all, then the keys.
inline void Type(QWidget& w, const char* box, const QString& text) {
    auto* edit = w.findChild<QLineEdit*>(box);
    ASSERT_NE(edit, nullptr) << box;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The value beside `figure` in the table named `table`.
inline QString FigureIn(const QWidget& w, const char* table, const QString& figure) {
    auto* t = w.findChild<QTableWidget*>(table);
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->text() == figure)
            return t->item(r, 1)->text();
    return "<no row " + figure + ">";
}

} // namespace quorvane::testing_ui
