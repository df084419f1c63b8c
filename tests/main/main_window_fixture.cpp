// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

#include <QApplication>
#include <QFile>

#include "flows/ConfigsFlows.h"

namespace quorvane::test {

QString MainWindowTest::SettingsFile() {
    return CurrentConfigsFolders().userFolder + "/configs.txt";
}

void MainWindowTest::SetUp() {
    QFile::remove(SettingsFile());
    platform = std::make_unique<ScriptedPlatform>();
    window = std::make_unique<MainWindow>();
    calculations = std::make_unique<QSignalSpy>(window.get(), &MainWindow::CalculationFinished);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void MainWindowTest::TearDown() {
    EXPECT_TRUE(platform->unexpected.empty()) << platform->unexpected.front().toStdString();
    calculations.reset();
    window.reset();
    platform.reset();
    QFile::remove(SettingsFile());
}

void MainWindowTest::Type(const char* name, const QString& text) {
    QLineEdit* box = Box(name);
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

void MainWindowTest::CalculateWith(const QString& diameter, const QString& depth,
                                   const QString& points) {
    Type("txtDiameter", diameter);
    Type("txtDepth", depth);
    Type("txtPoints", points);
    QTest::mouseClick(Button("btnCalculate"), Qt::LeftButton);
}

void MainWindowTest::Trigger(const char* item) {
    QAction* a = Item(item);
    ASSERT_TRUE(a->isEnabled()) << item;
    a->trigger();
}

void MainWindowTest::MoveMouse(QWidget* w, QPoint pos) {
    QTest::mouseMove(window->windowHandle(), w->mapTo(window.get(), pos));
}

void MainWindowTest::RightClick(QWidget* w, QPoint pos) {
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, w->mapTo(window.get(), pos));
}

std::vector<RecordedBox> MainWindowTest::TakeBoxes() {
    std::vector<RecordedBox> out = std::move(platform->boxes);
    platform->boxes.clear();
    return out;
}

} // namespace quorvane::test
