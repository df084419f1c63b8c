// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flows/FeedResultFiles.h"

#include "feed/FeedTexts.h"
#include "flows/MainWindowAccess.h"
#include "flows/SaveFlow.h"

namespace quorvane {

namespace {

SaveRequest FeedSaveRequest(const std::string& defaultName) {
    SaveRequest r;
    r.defaultName = QString::fromStdString(defaultName);
    r.extension = ".txt";
    r.prompt = feed::kFeedFilePrompt;
    r.afterSave = AfterSave::AskToView;
    r.processEventsBeforeMessage = false; // the question follows the closed file at once
    return r;
}

} // namespace

void SaveCentredResultFile(MainWindowAccess& main, const CentredSaveTexts& t) {
    const AppState& state = main.State();
    const InputMode mode = state.inputMode;
    feed::CentredFileFields fields{
        t.frequency,      t.diameter,  t.millimetres ? "mm." : "in.", state.results.model.depth,
        state.feedFOverD, t.resultText};
    RunSaveSequence(
        main, FeedSaveRequest(feed::CentredDefaultFileName(t.frequency, t.diameter, t.depth, mode)),
        [&](std::string& out) {
            out += feed::CentredResultFileBytes(fields, main.DecimalSeparator());
        });
}

void SaveOffsetResultFile(MainWindowAccess& main, const OffsetSaveTexts& t) {
    feed::OffsetFileFields fields{t.frequency, t.largeAxis,       t.smallAxis,
                                  t.depth,     t.deepestPosition, t.inches ? "in." : "mm.",
                                  t.resultText};
    RunSaveSequence(main,
                    FeedSaveRequest(feed::OffsetDefaultFileName(t.frequency, t.largeAxis,
                                                                t.smallAxis, t.depth)),
                    [&](std::string& out) { out += feed::OffsetResultFileBytes(fields); });
}

} // namespace quorvane
