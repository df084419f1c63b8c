// The main window's Calculate action at 2000 segments: checks, calculation,
// drawing and the report into Text1; once alone and once with the repaint
// that follows it. Dragging a slider runs it at every step.
#include <QApplication>
#include <benchmark/benchmark.h>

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

BENCHMARK(BM_CalculateAction)
    ->Arg(16)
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
