// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's Calculate action at 2000 segments: checks, calculation,
// drawing and the report into Text1; once alone and once with the repaint
// that follows it. Dragging a slider runs it at every step. Its floor: the
// same report put into the same box with setPlainText.
#include <QApplication>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include "FloorRatio.h"
#include "platform/ScriptedPlatform.h"
#include "ui/main/MainWindow.h"

namespace {

void RunCalculate(benchmark::State& state, bool repaint) {
    quorvane::ScriptedPlatform platform;
    quorvane::MainWindow window;
    window.show();
    QApplication::processEvents();
    window.SetInputTexts("100", "10", QString::number(state.range(0)));
    window.Calculate();
    QApplication::processEvents();
    for (auto _ : state) {
        window.Calculate();
        if (repaint) {
            window.repaint();
            QApplication::processEvents();
        }
    }
    if (!platform.boxes.empty())
        state.SkipWithError("the calculation showed a message");
}

void BM_CalculateAction(benchmark::State& state) {
    RunCalculate(state, false);
}
void BM_CalculateActionAndRepaint(benchmark::State& state) {
    RunCalculate(state, true);
}

void BM_SetReportText(benchmark::State& state) {
    quorvane::ScriptedPlatform platform;
    quorvane::MainWindow window;
    window.show();
    QApplication::processEvents();
    window.SetInputTexts("100", "10", QString::number(state.range(0)));
    window.Calculate();
    QApplication::processEvents();
    auto* box = window.findChild<QPlainTextEdit*>("Text1");
    const QString report = box->toPlainText();
    for (auto _ : state)
        box->setPlainText(report);
}

BENCHMARK(BM_CalculateAction)
    ->Arg(16)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SetReportText)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CalculateActionAndRepaint)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return quorvane::bench::RunWithFloors(
        argc, argv,
        {{"whole Calculate action in the window, 2000 segments",
          "setPlainText of the same report in the same box", "BM_CalculateAction/2000",
          "BM_SetReportText/2000", 1.05}});
}
