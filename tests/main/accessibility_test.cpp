// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Names, descriptions and the keyboard path through the main window.
#include <QAccessible>

#include "main_window_fixture.h"

namespace quorvane::test {
namespace {

// With no interface the result is an empty string, so the name check fails instead of
// dereferencing null.
QString AccessibleText(QWidget* w, QAccessible::Text which) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(which) : QString();
}

TEST_F(MainWindowTest, EveryInteractiveControlHasAnAccessibleName) {
    CalculateWith("100", "10"); // enables the sliders and shows the report
    TakeBoxes();
    int checked = 0;
    // Only controls visible within the window and able to take focus are checked.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window.get()) || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (w->parentWidget() && w->parentWidget()->objectName() == "Text1")
            continue; // its viewport
        SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
        EXPECT_FALSE(AccessibleText(w, QAccessible::Name).isEmpty());
        // The description is compared only for controls that have a tooltip, and then it must
        // equal that tooltip exactly.
        if (!w->toolTip().isEmpty()) {
            EXPECT_EQ(AccessibleText(w, QAccessible::Description), w->toolTip());
        }
        ++checked;
    }
    EXPECT_GE(checked, 10); // boxes, sliders, buttons, the report

    struct Named {
        const char* control;
        const char* name;
    };
    // The accessible name can differ from the object name: txtPoints is named "Segments".
    for (const Named& n : {Named{"txtDiameter", "Diameter"}, Named{"txtDepth", "Depth"},
                           Named{"txtPoints", "Segments"}, Named{"lblFocalLength", "Focal Length"},
                           Named{"lblLinDiam", "Linear Diameter"}, Named{"Text1", "Report"},
                           Named{"btnCalculate", "Calculate"}}) {
        SCOPED_TRACE(n.control);
        EXPECT_EQ(AccessibleText(Find<QWidget>(n.control), QAccessible::Name), n.name);
    }
    // The result labels expose the value they show as their text.
    QAccessibleInterface* focal = QAccessible::queryAccessibleInterface(Label("lblFocalLength"));
    ASSERT_NE(focal->textInterface(), nullptr);
    // 62.50 matches D² / (16 · depth) = 10000 / 160 for the inputs 100 and 10.
    EXPECT_EQ(focal->textInterface()->text(0, focal->textInterface()->characterCount()), "62.50");
    QAccessibleInterface* length = QAccessible::queryAccessibleInterface(Label("lblLinDiam"));
    ASSERT_NE(length->textInterface(), nullptr);
    EXPECT_EQ(length->textInterface()->text(0, length->textInterface()->characterCount()),
              "102.60");
}

TEST_F(MainWindowTest, TabGoesThroughTheInputsThenTheButtons) {
    CalculateWith("100", "10");
    TakeBoxes();
    Box("txtDiameter")->setFocus(Qt::OtherFocusReason);
    // The focus goes through each input box and its slider in pairs, then the three buttons, and
    // last the report.
    const char* order[] = {"txtDiameter", "hscDiameter",  "txtDepth", "hscDepth", "txtPoints",
                           "hscSegments", "btnCalculate", "btnSave",  "btnExit",  "Text1"};
    for (const char* name : order) {
        SCOPED_TRACE(name);
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Enter on a focused button presses that button.
    calculations->clear();
    Button("btnCalculate")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Button("btnCalculate"), Qt::Key_Return);
    EXPECT_EQ(calculations->count(), 1);
    TakeBoxes();
}

} // namespace
} // namespace quorvane::test
