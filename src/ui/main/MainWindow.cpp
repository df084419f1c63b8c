// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "ExplanatoryPictures.h"
#include "core/InputRules.h"
#include "core/NumberText.h"
#include "core/ReportViews.h"
#include "core/RuntimeError.h"
#include "flows/SaveFlow.h"
#include "platform/Platform.h"
#include "platform/WaitCursor.h"
#include "ui/common/Twips.h"
#include "ui/main/ColorNumbers.h"
#include "ui/main/ParabolaCanvas.h"

namespace quorvane {

namespace {

std::string Std(const QLineEdit* box) {
    return box->text().toStdString();
}
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

void SetBackground(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

Slider SliderOf(const QScrollBar* s) {
    return Slider{s->minimum(), s->maximum(), s->value()};
}

} // namespace

// Follows the Calculate action through RunCalculate: copies the slider
// values into the scroll bars, shows the focal length and prepares the
// drawing.
class MainWindow::CalculateSteps : public CalculateObserver {
public:
    CalculateSteps(MainWindow& w, const CalculateState& state) : w_(w), state_(state) {}

    void SliderChanged(InputBox which) override {
        switch (which) {
        case InputBox::Diameter:
            w_.diameterSlider_->setValue(state_.sliders.diameter.value);
            break;
        case InputBox::Depth:
            w_.depthSlider_->setValue(state_.sliders.depth.value);
            break;
        case InputBox::Points:
            w_.segmentsSlider_->setValue(state_.sliders.segments.value);
            break;
        }
    }

    void SliderAccepted(InputBox which) override {
        if (which == InputBox::Diameter)
            w_.diameterSlider_->setEnabled(true);
        if (which == InputBox::Depth)
            w_.depthSlider_->setEnabled(true);
        // A slider that kept its value did not rewrite the segment box.
        if (which == InputBox::Points && w_.segmentsEdit_->text() != Q(state_.texts.points))
            w_.segmentsEdit_->setText(Q(state_.texts.points));
    }

    void FocalLengthReady(const ParabolaModel&, const std::string& focalText) override {
        w_.focalLengthValue_->setText(Q(focalText));
        SetBackground(w_.focalLengthValue_, QPalette::Window, Qt::white);
        w_.segmentsSlider_->setEnabled(true);
        w_.focalLengthCaption_->setEnabled(true);
        w_.segmentsCaption_->setEnabled(true);
        w_.linearLengthCaption_->setEnabled(true);
        SetBackground(w_.linearLengthValue_, QPalette::Window, Qt::white);
        SetBackground(w_.segmentsEdit_, QPalette::Base, Qt::white);
        w_.segmentsEdit_->setEnabled(true);
        w_.reportView_->hide();
    }

    void SegmentsReady(int) override {
        w_.drawing_->hide();
        w_.drawing_->Prepare(ColorFromNumber(w_.state_.backgroundColor, w_.palette()));
    }

private:
    MainWindow& w_;
    const CalculateState& state_;
};

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmInput");
    setWindowTitle("Quorvane 2.0");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    BuildControls();
    BuildMenus();
    SetAccessibility();
    ConnectHandlers();
    ConnectFeatureActions();
    setFixedSize(client_->width(), client_->height() + menuBar()->sizeHint().height());
    Load();
}

MainWindow::~MainWindow() = default;

void MainWindow::Load() {
    drawing_->move(TwipsRect({2700, 60, 0, 0}).topLeft());
    drawing_->raise();
    state_.lastFolder = DefaultLastFolder(); // the home folder here, "c:\\" on Windows
    state_.calculating = false;
    actions_.viewCoefficients->setEnabled(false);
    state_.resultsReady = false;
    state_.foregroundColor = kDefaultForegroundColor;
    state_.backgroundColor = kDefaultBackgroundColor;
    LoadConfigs();
}

void MainWindow::ConnectHandlers() {
    connect(calculateButton_, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { ExitProgram(); });
    connect(actions_.exit, &QAction::triggered, this, [this] { ExitProgram(); });

    connect(diameterSlider_, &QScrollBar::valueChanged, this, &MainWindow::OnDiameterSliderChanged);
    connect(depthSlider_, &QScrollBar::valueChanged, this, &MainWindow::OnDepthSliderChanged);
    connect(segmentsSlider_, &QScrollBar::valueChanged, this, &MainWindow::OnSegmentSliderChanged);

    diameterEdit_->installEventFilter(this);
    depthEdit_->installEventFilter(this);
    segmentsEdit_->installEventFilter(this);

    connect(drawing_, &ParabolaCanvas::PointerMoved, this, [this](double x, double) {
        if (state_.resultsReady && !state_.results.table.empty())
            drawing_->DrawReadout(state_.results, x, ForegroundColor(), DecimalSeparator());
    });

    // Moving over the window's background, the two groups, the rays
    // picture or the report removes the readout.
    for (QWidget* w :
         {client_, static_cast<QWidget*>(inputsGroup_), static_cast<QWidget*>(buttonsGroup_),
          static_cast<QWidget*>(raysPicture_), reportView_->viewport()}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    // The right button pops up the File menu over the window and its
    // controls (the labels, groups, buttons and pictures pass the request on
    // to the window's background).
    for (QWidget* w : {client_, static_cast<QWidget*>(diameterEdit_),
                       static_cast<QWidget*>(depthEdit_), static_cast<QWidget*>(segmentsEdit_)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& pos) { PopupFileMenu(w->mapToGlobal(pos)); });
    }

    connect(actions_.diameterDepth, &QAction::triggered, this,
            [this] { SelectInputMode(InputMode::DiameterDepth); });
    connect(actions_.diameterFocalRatio, &QAction::triggered, this,
            [this] { SelectInputMode(InputMode::DiameterFocalRatio); });
    connect(actions_.foregroundColor, &QAction::triggered, this, [this] { ChooseColor(true); });
    connect(actions_.backgroundColor, &QAction::triggered, this, [this] { ChooseColor(false); });

    connect(actions_.viewCoefficients, &QAction::triggered, this, [this] {
        try {
            if (auto text = CoefficientsViewText(state_.results.model, DecimalSeparator()))
                ThePlatform().MessageBox(Q(*text), QString(), BoxIcon::None, BoxButtons::Ok);
        } catch (const std::exception&) {
            // The view shows nothing when it cannot be built.
        }
    });
    connect(actions_.viewLinearLength, &QAction::triggered, this, [this] {
        ThePlatform().MessageBox(
            Q(LinearDistanceViewText(state_.results.model, Std(segmentsEdit_), DecimalSeparator())),
            QString(), BoxIcon::None, BoxButtons::Ok);
    });
    connect(actions_.viewVolume, &QAction::triggered, this, [this] {
        ThePlatform().MessageBox(Q(VolumeViewText(state_.results.model, DecimalSeparator())),
                                 kVolumeViewCaption, BoxIcon::None, BoxButtons::Ok);
    });
}

// ---- MainWindowAccess ------------------------------------------------------

QString MainWindow::DiameterText() const {
    return diameterEdit_->text();
}
QString MainWindow::DepthText() const {
    return depthEdit_->text();
}
QString MainWindow::PointsText() const {
    return segmentsEdit_->text();
}
QString MainWindow::FocalLengthCaption() const {
    return focalLengthValue_->text();
}

QString MainWindow::ReportText() const {
    return reportView_->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

bool MainWindow::DiameterDepthChecked() const {
    return actions_.diameterDepth->isChecked();
}

void MainWindow::SetInputTexts(const QString& diameter, const QString& depth,
                               const QString& points) {
    diameterEdit_->setText(diameter);
    depthEdit_->setText(depth);
    segmentsEdit_->setText(points);
}

QImage MainWindow::PersistentDrawing() const {
    return drawing_->PersistentImage();
}

char MainWindow::DecimalSeparator() const {
    QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

// ---- The Calculate action --------------------------------------------------

InputSliders MainWindow::SliderValues() const {
    InputSliders s;
    s.diameter = SliderOf(diameterSlider_);
    s.depth = SliderOf(depthSlider_);
    s.segments = SliderOf(segmentsSlider_);
    return s;
}

void MainWindow::ShowValidation(const ValidationMessage& message) {
    ThePlatform().MessageBox(Q(message.message), Q(message.caption),
                             message.icon == MessageIcon::Stop ? BoxIcon::Critical : BoxIcon::None,
                             BoxButtons::Ok);
}

void MainWindow::Calculate() {
    const char separator = DecimalSeparator();
    CalculateState calc;
    calc.texts = InputTexts{Std(diameterEdit_), Std(depthEdit_), Std(segmentsEdit_)};
    calc.mode = state_.inputMode;
    if (auto refusal = ValidateCalculateInputs(calc.texts, calc.mode, separator)) {
        ShowValidation(*refusal);
        QLineEdit* box = refusal->box == InputBox::Diameter ? diameterEdit_ : depthEdit_;
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return;
    }

    WaitCursor wait;
    state_.calculating = true;
    drawing_->setToolTip(QString());
    drawing_->setAccessibleDescription(QString()); // the diagram it described is gone
    calc.sliders = SliderValues();
    CalculateSteps steps(*this, calc);
    const CalculateOutcome outcome = RunCalculate(calc, state_.results, separator, &steps);
    if (outcome.reached >= CalculateStage::Segments) // the drawing was prepared
        drawing_->DrawResults(state_.results, outcome.reached, ForegroundColor(), separator);
    ShowReport(state_.results.model.resultReport);
    if (outcome.Completed()) {
        linearLengthValue_->setText(
            Q(FormatFixed0000(state_.results.model.linearLength, separator)));
        state_.calculatedTexts = calc.texts;
        state_.calculatedSeparator = separator;
    }

    wait.Release();
    if (outcome.error)
        ReportError(outcome.error->Number(), Q(outcome.error->Description()));
    FinishCalculation(outcome.Completed());
    emit CalculationFinished(outcome.Completed());
}

void MainWindow::ShowReport(const std::string& report) {
    QString text = Q(report);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    reportView_->setPlainText(text);
}

void MainWindow::FinishCalculation(bool completed) {
    drawing_->show();
    SetResultCommandsEnabled(completed);
    drawing_->Finish();
    state_.calculating = false;
    raysPicture_->hide();
    reportView_->show();
}

void MainWindow::SetResultCommandsEnabled(bool enabled) {
    const Actions& a = actions_;
    for (const auto& [format, save] : a.saves)
        save->setEnabled(enabled);
    for (QAction* command :
         {a.viewCoefficients, a.viewLinearLength, a.viewVolume, a.openInSpreadsheet, a.saveBitmap,
          a.printLineDrawing, printMenu_->menuAction(), a.buildTemplates, a.performance})
        command->setEnabled(enabled);
    saveButton_->setEnabled(enabled);
    state_.resultsReady = enabled;
}

QColor MainWindow::ForegroundColor() const {
    return ColorFromNumber(state_.foregroundColor, palette());
}

// ---- Sliders, keys and the segment box --------------------------------------

void MainWindow::OnDiameterSliderChanged(int value) {
    diameterEdit_->setText(Q(DiameterTextForSlider(
        Slider{diameterSlider_->minimum(), diameterSlider_->maximum(), value})));
    if (!state_.calculating)
        Calculate();
}

void MainWindow::OnDepthSliderChanged(int value) {
    depthEdit_->setText(
        Q(DepthTextForSlider(Slider{depthSlider_->minimum(), depthSlider_->maximum(), value})));
    if (!state_.calculating)
        Calculate();
}

void MainWindow::OnSegmentSliderChanged(int value) {
    segmentsEdit_->setText(Q(PointsTextForSlider(
        Slider{segmentsSlider_->minimum(), segmentsSlider_->maximum(), value})));
    if (!diameterEdit_->text().isEmpty() && !depthEdit_->text().isEmpty() && !state_.calculating)
        Calculate();
}

void MainWindow::OnPointsLostFocus() {
    SegmentBoxOutcome out = CheckSegmentBox(Std(segmentsEdit_), SliderOf(segmentsSlider_),
                                            state_.results.model.segmentCount, DecimalSeparator());
    if (out.message)
        ShowValidation(*out.message);
    if (out.newText)
        segmentsEdit_->setText(Q(*out.newText));
    if (out.newSliderValue)
        segmentsSlider_->setValue(*out.newSliderValue);
}

bool MainWindow::CalculateOnEnter() {
    InputTexts texts{Std(diameterEdit_), Std(depthEdit_), Std(segmentsEdit_)};
    if (!CalculateOnEnterAllowed(texts, DecimalSeparator()))
        return false;
    calculateButton_->click();
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == diameterEdit_ || watched == depthEdit_) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // One calculation per Enter: the box's own handler presses
                // Calculate when both boxes hold numbers; otherwise the
                // default button does, and its checks say what is wrong.
                // The box never receives the Enter.
                if (!CalculateOnEnter() && calculateButton_->isEnabled())
                    calculateButton_->click();
                return true;
            }
        }
        break;
    case QEvent::FocusOut:
        if (watched == segmentsEdit_) {
            auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Another window or a pop-up taking the focus is no loss of focus
            // within this window.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                OnPointsLostFocus();
        }
        break;
    case QEvent::MouseMove:
        if (watched != diameterEdit_ && watched != depthEdit_ && watched != segmentsEdit_)
            ClearReadout();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere else in the window presses the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (calculateButton_->isEnabled() && calculateButton_->isVisible())
            calculateButton_->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- Menus ----------------------------------------------------------------

void MainWindow::SelectInputMode(InputMode mode) {
    const bool depth = mode == InputMode::DiameterDepth;
    actions_.diameterDepth->setChecked(depth);
    actions_.diameterFocalRatio->setChecked(!depth);
    state_.inputMode = mode;
    depthCaption_->setText(depth ? "Depth" : "f/D");
    depthEdit_->setAccessibleName(depth ? "Depth" : "f/D");
    depthSlider_->setVisible(depth);
}

void MainWindow::ChooseColor(bool foreground) {
    try {
        Platform& platform = ThePlatform();
        platform.ChooseColor();
        std::int32_t value = platform.ColorDialogValue();
        if (value > 0)
            (foreground ? state_.foregroundColor : state_.backgroundColor) = value;
        calculateButton_->click();
    } catch (const RuntimeError& e) {
        QString first = foreground ? "Error in Sub mnuOptionsGraphicsForegroundColor_Click "
                                   : "Error in Sub mnuOptionsGraphicsBackgroundColor_Click ";
        ThePlatform().MessageBox(first + "\r\n" + " Error Number " + QString::number(e.Number()) +
                                     "\r\n" + "Error " + Q(e.Description()),
                                 QString(), BoxIcon::None, BoxButtons::Ok);
    }
}

void MainWindow::PopupFileMenu(const QPoint& globalPos) {
    fileMenu_->popup(globalPos);
}

void MainWindow::ClearReadout() {
    drawing_->ClearOverlay();
}

void MainWindow::SetWebSitesPanel(QWidget* panel) {
    if (!panel)
        return;
    if (panel->objectName().isEmpty())
        panel->setObjectName("Picture3");
    panel->setParent(client_);
    panel->setGeometry(TwipsRect({30, 60, 11730, 4905}));
    panel->hide();
    webSitesPanel_ = panel;
}

// ---- Start, exit and unload ------------------------------------------------

void MainWindow::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        if (QScreen* s = screen()) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

void MainWindow::ExitProgram() {
    state_.results.model.fit.reset();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!unloaded_) {
        unloaded_ = true;
        SaveConfigs();
    }
    event->accept();
}

} // namespace quorvane
