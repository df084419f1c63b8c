// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fresh main window on the offscreen platform with the scripted platform
// installed, and helpers that act on it as a user would.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "platform/ScriptedPlatform.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ParabolaCanvas.h"

namespace quorvane::test {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T> T* Find(const char* name) const {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
    QScrollBar* SliderNamed(const char* name) const { return Find<QScrollBar>(name); }
    QAction* Item(const char* name) const { return Find<QAction>(name); }
    QLabel* Label(const char* name) const { return Find<QLabel>(name); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    ParabolaCanvas* Canvas() const { return Find<ParabolaCanvas>("Picture1"); }

    // Types the three texts and presses Calculate with the mouse.
    void Type(const char* box, const QString& text);
    void CalculateWith(const QString& diameter, const QString& depth, const QString& points = "16");
    void Trigger(const char* item);
    // Pointer events through the window system, as a real pointer gives them.
    void MoveMouse(QWidget* w, QPoint pos);
    void RightClick(QWidget* w, QPoint pos);

    // The settings file of this run (see gui_test_main.cpp), removed before
    // and after each test so that each starts with the default colours.
    static QString SettingsFile();

    // The boxes shown since the last call, as (caption, text).
    std::vector<RecordedBox> TakeBoxes();

    std::unique_ptr<ScriptedPlatform> platform;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QSignalSpy> calculations; // CalculationFinished
};

} // namespace quorvane::test
