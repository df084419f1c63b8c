// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop program's application object: whatever a handler lets escape
// while an event is delivered ends in the error box (out of memory as error
// 7), and the program goes on delivering events.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

#include "app/GuardedApplication.h"
#include "core/RuntimeError.h"
#include "platform/ScriptedPlatform.h"

using namespace quorvane;

namespace {

// Runs `handler` for every user event it receives.
class Receiver : public QObject {
public:
    explicit Receiver(std::function<void()> handler) : handler_(std::move(handler)) {}
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++received;
        handler_();
        return true;
    }
    int received = 0;

private:
    std::function<void()> handler_;
};

struct Escape {
    const char* what;
    std::function<void()> raise;
    QString box;
};

const Escape kEscapes[] = {
    {"out of memory", [] { throw std::bad_alloc(); }, ErrorBoxText("7", "Out of memory")},
    {"a run-time error", [] { throw RuntimeError(errors::kDiskFull, errors::kDiskFullText); },
     ErrorBoxText("61", "Disk full")},
    {"another exception", [] { throw std::length_error("basic_string::_M_create"); },
     ErrorBoxText("51", "Internal error (basic_string::_M_create)")},
    {"anything at all", [] { throw 42; }, ErrorBoxText("51", "Internal error")},
};

} // namespace

TEST(GuardedApplication, AnEscapedExceptionEndsInTheErrorBox) {
    for (const Escape& e : kEscapes) {
        SCOPED_TRACE(e.what);
        ScriptedPlatform platform;
        Receiver receiver(e.raise);
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        EXPECT_EQ(receiver.received, 2) << "the next event was delivered too";
        ASSERT_EQ(platform.boxes.size(), 2u);
        EXPECT_EQ(platform.boxes[0].caption, "Error");
        EXPECT_EQ(platform.boxes[0].text, e.box);
        EXPECT_TRUE(platform.unexpected.empty());
    }
}

// A timer's slot (as a window's action would be) inside the running event
// loop: the loop goes on and ends normally.
TEST(GuardedApplication, TheEventLoopGoesOnAfterAnEscape) {
    ScriptedPlatform platform;
    QTimer::singleShot(0, [] { throw std::bad_alloc(); });
    QTimer::singleShot(10, [] { QCoreApplication::exit(3); });
    EXPECT_EQ(QCoreApplication::exec(), 3);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, ErrorBoxText("7", "Out of memory"));
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
