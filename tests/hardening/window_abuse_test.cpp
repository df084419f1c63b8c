// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window under a long run of seeded random user actions: texts of
// every kind typed into the three boxes, Enter, Tab out of the segment box,
// slider moves, input-mode switches, colour picks (some cancelled), pointer
// moves over the drawing and Calculate. After every action the window must
// be consistent: ResultsReady agrees with the result commands, no
// calculation is left running, every box shown is one the program states,
// no question went unanswered, and no number text reads inf or nan.
//
// QUORVANE_ABUSE_SEED and QUORVANE_ABUSE_ACTIONS replay or lengthen a run.
#include "result_items.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "core/RuntimeError.h"
#include "flows/ConfigsFlows.h"
#include "office/ScriptedPrinting.h"
#include "office/ScriptedSpreadsheet.h"
#include "platform/ScriptedPlatform.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ParabolaCanvas.h"

using namespace quorvane;
using quorvane::test::kResultItems;

namespace {

// The captions of the boxes the Calculate action and the segment box show.
const std::set<QString> kCaptions = {"Non-Numeric Entry Detected",
                                     "Numeric Entry is Too Large",
                                     "Non-Numeric Entry",
                                     "Odd Number of Segments Entered",
                                     "Entry Too Small",
                                     "Entry Too Large",
                                     "Error"};

// The failures a calculation may report.
const std::set<int> kCalculationErrors = {errors::kInvalidArgument, errors::kOverflow,
                                          errors::kDivisionByZero, errors::kTypeMismatch,
                                          errors::kInvalidPropertyValue};

const QRegularExpression kNotANumber(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                     QRegularExpression::CaseInsensitiveOption);

unsigned EnvNumber(const char* name, unsigned fallback) {
    bool ok = false;
    const unsigned v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

class Abuser {
public:
    explicit Abuser(unsigned seed) : rng_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    double Real(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }

    // A text a user (or a cat on the keyboard) might type into a box.
    QString Text(bool pointsBox) {
        static const char* const kJunk[] = {"",
                                            " ",
                                            "abc",
                                            "12abc",
                                            "1e5",
                                            "1E400",
                                            "-1e-400",
                                            "NaN",
                                            "inf",
                                            "-Infinity",
                                            "0x1F",
                                            "+5",
                                            "--3",
                                            ".",
                                            ",",
                                            "1.2.3",
                                            "\t7",
                                            "1 000",
                                            "0",
                                            "-0",
                                            "0.0000001",
                                            "1E-300",
                                            "32766",
                                            "32767",
                                            "32766.4",
                                            "32766.5",
                                            "99999999999999999999",
                                            "1e308",
                                            "2147483648",
                                            "-2147483649",
                                            "\xd9\xa3",
                                            "\xe2\x85\xab",
                                            "1,5",
                                            "100,25",
                                            "1,000",
                                            "0,5",
                                            "0.5",
                                            " 48 ",
                                            "1e",
                                            "e5",
                                            "5-",
                                            "(5)",
                                            "$5",
                                            "5%",
                                            "1/2"};
        switch (Below(pointsBox ? 8 : 7)) {
        case 0:
        case 1: // a plausible number
            return Chance(0.5) ? QString::number(1 + Below(pointsBox ? 60 : 2000))
                               : QString::number(Real(0.01, pointsBox ? 50 : 500), 'f', Below(6));
        case 2: // negative
            return "-" + QString::number(Real(0, 1000), 'g', 1 + Below(8));
        case 3: // with a comma
            return QString::number(Below(1000)) + "," + QString::number(Below(1000));
        case 4:
            return QString::fromUtf8(kJunk[Below(int(std::size(kJunk)))]);
        case 5: { // huge
            QString t(300 + Below(8000), QLatin1Char('9'));
            if (Chance(0.3))
                t.insert(Below(int(t.size())), QLatin1Char('.'));
            return Chance(0.3) ? "-" + t : t;
        }
        case 6: { // random characters
            QString t;
            const int n = Below(Chance(0.05) ? 2000 : 12);
            for (int i = 0; i < n; ++i)
                t += QChar(char16_t(Chance(0.8) ? 32 + Below(95) : 0xA0 + Below(0x2000)));
            return t;
        }
        default: // segment counts, odd and even, in and out of range
            return QString::number(Below(2) ? 2 * Below(40) : Below(2200) - 100);
        }
    }

    std::optional<std::int32_t> Colour() {
        switch (Below(5)) {
        case 0:
            return std::nullopt; // cancelled
        case 1:
            return std::int32_t(0x80000000u + unsigned(Below(40)));
        case 2:
            return Chance(0.5) ? 0 : -Below(1000);
        default:
            return Below(0x1000000);
        }
    }

private:
    std::mt19937 rng_;
};

class HardeningWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        previousFolders = CurrentConfigsFolders();
        SetConfigsFoldersForTesting(
            ConfigsFolders{scratch.path() + "/program", scratch.path() + "/user"});
        window = std::make_unique<MainWindow>();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        window.reset();
        SetConfigsFoldersForTesting(previousFolders);
    }

    ConfigsFolders previousFolders; // this run's, restored afterwards

    template <class T> T* Find(const char* name) const {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // What is wrong with the window now; empty when nothing is.
    std::string Inconsistency() {
        const AppState& s = window->State();
        if (s.calculating)
            return "Calculating is still set";
        if (QApplication::overrideCursor())
            return "the hourglass is still shown";
        if (!platform.unexpected.empty())
            return "unanswered question: " + platform.unexpected.front().toStdString();
        for (const char* item : kResultItems)
            if (Find<QAction>(item)->isEnabled() != s.resultsReady)
                return std::string(item) + " disagrees with ResultsReady";
        if (Find<QPushButton>("btnSave")->isEnabled() != s.resultsReady)
            return "btnSave disagrees with ResultsReady";
        if (!Find<QAction>("mnuFileLoadInputValues")->isEnabled())
            return "mnuFileLoadInputValues was disabled";
        for (const RecordedBox& b : platform.boxes) {
            if (!kCaptions.count(b.caption))
                return "unexpected box \"" + b.caption.toStdString() +
                       "\": " + b.text.toStdString();
            if (b.caption == "Error") {
                static const QRegularExpression number("Error Number (\\d+) : ");
                const auto m = number.match(b.text);
                if (!m.hasMatch() || !kCalculationErrors.count(m.captured(1).toInt()))
                    return "unexpected error box: " + b.text.toStdString();
            }
            if (kNotANumber.match(b.text).hasMatch())
                return "a box shows a non-number: " + b.text.toStdString();
        }
        platform.boxes.clear();
        for (const QString& text :
             {Find<QLabel>("lblFocalLength")->text(), Find<QLabel>("lblLinDiam")->text(),
              Find<QPlainTextEdit>("Text1")->toPlainText()})
            if (kNotANumber.match(text).hasMatch())
                return "a non-number is shown: " + text.left(200).toStdString();
        if (s.resultsReady) {
            if (s.results.table.empty())
                return "ResultsReady without a point table";
            for (const Point& p : s.results.table)
                if (!std::isfinite(p.x) || !std::isfinite(p.y))
                    return "a point of the table is not finite";
        }
        return {};
    }

    // Carries out one random action and says what it was.
    std::string Act(Abuser& a) {
        static const char* const kBoxes[] = {"txtDiameter", "txtDepth", "txtPoints"};
        const int pick = a.Below(100);
        if (pick < 28) {
            const int which = a.Below(3);
            QLineEdit* box = Find<QLineEdit>(kBoxes[which]);
            const QString text = a.Text(which == 2);
            const bool printable = std::all_of(text.begin(), text.end(), [](QChar c) {
                return c.unicode() >= 0x20 && c.unicode() < 0x7f;
            });
            if (printable && text.size() < 12 && a.Chance(0.5)) {
                box->setFocus(Qt::MouseFocusReason);
                box->selectAll();
                QTest::keyClick(box, Qt::Key_Delete);
                QTest::keyClicks(box, text);
            } else {
                box->setText(text);
            }
            return std::string("type into ") + kBoxes[which] + ": \"" +
                   text.left(40).toStdString() + (text.size() > 40 ? "...\"" : "\"");
        }
        if (pick < 40) {
            const int which = a.Below(3);
            QLineEdit* box = Find<QLineEdit>(kBoxes[which]);
            box->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(box, a.Chance(0.8) ? Qt::Key_Return : Qt::Key_Enter,
                            a.Chance(0.8) ? Qt::NoModifier : Qt::KeypadModifier);
            return std::string("Enter in ") + kBoxes[which];
        }
        if (pick < 48) {
            QLineEdit* box = Find<QLineEdit>("txtPoints");
            if (!box->isEnabled())
                return "Tab out of txtPoints (disabled)";
            box->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(box, a.Chance(0.8) ? Qt::Key_Tab : Qt::Key_Backtab);
            return "Tab out of txtPoints";
        }
        if (pick < 64) {
            static const char* const kSliders[] = {"hscDiameter", "hscDepth", "hscSegments"};
            const char* name = kSliders[a.Below(3)];
            QScrollBar* s = Find<QScrollBar>(name);
            if (!s->isEnabled() || !s->isVisible())
                return std::string("move ") + name + " (not available)";
            if (a.Chance(0.5)) {
                static const QAbstractSlider::SliderAction kSteps[] = {
                    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                    QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
                    QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
                const auto step = kSteps[a.Below(int(std::size(kSteps)))];
                // The largest segment counts are costly; keep them rare.
                if (step == QAbstractSlider::SliderToMaximum &&
                    s == Find<QScrollBar>("hscSegments") && !a.Chance(0.05))
                    return "move hscSegments to its maximum (passed over)";
                s->triggerAction(step);
                return std::string("step ") + name + " by action " + std::to_string(int(step));
            }
            const int span = s->maximum() - s->minimum();
            const int value = s->minimum() + (a.Chance(0.7) ? a.Below(std::min(span, 200) + 1)
                                                            : a.Below(span + 1));
            s->setValue(value);
            return std::string("set ") + name + " to " + std::to_string(value);
        }
        if (pick < 70) {
            const char* item =
                a.Chance(0.5) ? "mnuOptionsInputsDiameterDepth" : "mnuOptionsInputsDiamfoverD";
            Find<QAction>(item)->trigger();
            return std::string("select ") + item;
        }
        if (pick < 76) {
            const char* item = a.Chance(0.5) ? "mnuOptionsGraphicsForegroundColor"
                                             : "mnuOptionsGraphicsBackgroundColor";
            const auto colour = a.Colour();
            platform.colorAnswers = {colour};
            Find<QAction>(item)->trigger();
            return std::string(item) + " answered " +
                   (colour ? std::to_string(*colour) : std::string("Cancel"));
        }
        if (pick < 82) {
            ParabolaCanvas* canvas = Find<ParabolaCanvas>("Picture1");
            const QPoint at(a.Below(std::max(1, canvas->width())),
                            a.Below(std::max(1, canvas->height())));
            QTest::mouseMove(window->windowHandle(), canvas->mapTo(window.get(), at));
            return "move the pointer over Picture1";
        }
        QPushButton* calc = Find<QPushButton>("btnCalculate");
        if (a.Chance(0.5))
            QTest::mouseClick(calc, Qt::LeftButton);
        else
            calc->click();
        return "click btnCalculate";
    }

    QTemporaryDir scratch;
    ScriptedPlatform platform;
    ScriptedPrinting printers;
    ScriptedSpreadsheet spreadsheet;
    std::unique_ptr<MainWindow> window;
};

TEST_F(HardeningWindow, StaysConsistentUnderRandomActions) {
    const unsigned seed = EnvNumber("QUORVANE_ABUSE_SEED", 20240917u);
    const unsigned actions = EnvNumber("QUORVANE_ABUSE_ACTIONS", 3000u);
    Abuser abuser(seed);
    std::deque<std::string> recent;
    int calculations = 0;
    QObject::connect(window.get(), &MainWindow::CalculationFinished, window.get(),
                     [&](bool) { ++calculations; });
    bool everReady = false;
    for (unsigned i = 0; i < actions; ++i) {
        recent.push_back(Act(abuser));
        if (recent.size() > 12)
            recent.pop_front();
        everReady = everReady || window->State().resultsReady;
        const std::string wrong = Inconsistency();
        if (!wrong.empty()) {
            std::string log;
            for (const std::string& r : recent)
                log += "\n  " + r;
            FAIL() << "after action " << i + 1 << " of seed " << seed << ": " << wrong
                   << "\nlast actions:" << log;
        }
    }
    // The run reached the interesting states at all.
    EXPECT_GT(calculations, int(actions) / 10);
    EXPECT_TRUE(everReady);
    EXPECT_GT(platform.colorDialogs, 0);
}

} // namespace
