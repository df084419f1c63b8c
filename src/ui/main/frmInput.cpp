#include "ui/main/frmInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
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
#include <cmath>
#include <new>

#include "core/InputRules.h"
#include "core/NumberText.h"
#include "core/PointerReadout.h"
#include "core/ReportViews.h"
#include "core/RuntimeError.h"
#include "flows/SaveFlow.h"
#include "platform/Platform.h"
#include "ui/common/Twips.h"
#include "ui/main/ColorNumbers.h"
#include "ui/main/ExplanatoryPictures.h"
#include "ui/main/ParabolaCanvas.h"

namespace quorvane {

namespace {

std::string Std(const QLineEdit* box) {
    return box->text().toStdString();
}
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

const QColor kFocalRed(255, 0, 0);
const QColor kReadoutBlue(0, 68, 255); // colour number 16729088
constexpr qreal kDrawingFontSize = 10;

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
// values into the scroll bars, shows the focal length, prepares the drawing
// and, once the calculation has ended, draws as far as it got.
class frmInput::CalculateSteps : public CalculateObserver {
public:
    CalculateSteps(frmInput& w, const CalculateState& state) : w_(w), state_(state) {}

    void SliderChanged(InputBox which) override {
        switch (which) {
        case InputBox::Diameter:
            w_.hscDiameter_->setValue(state_.sliders.diameter.value);
            break;
        case InputBox::Depth:
            w_.hscDepth_->setValue(state_.sliders.depth.value);
            break;
        case InputBox::Points:
            w_.hscSegments_->setValue(state_.sliders.segments.value);
            break;
        }
    }

    void SliderAccepted(InputBox which) override {
        if (which == InputBox::Diameter)
            w_.hscDiameter_->setEnabled(true);
        if (which == InputBox::Depth)
            w_.hscDepth_->setEnabled(true);
    }

    void FocalLengthReady(const ParabolaModel&, const std::string& focalText) override {
        w_.lblFocalLength_->setText(Q(focalText));
        SetBackground(w_.lblFocalLength_, QPalette::Window, Qt::white);
        w_.hscSegments_->setEnabled(true);
        w_.label5_->setEnabled(true);
        w_.label4_->setEnabled(true);
        w_.label8_->setEnabled(true);
        SetBackground(w_.lblLinDiam_, QPalette::Window, Qt::white);
        SetBackground(w_.txtPoints_, QPalette::Base, Qt::white);
        w_.txtPoints_->setEnabled(true);
        w_.text1_->hide();
    }

    void SegmentsReady(int) override {
        w_.picture1_->hide();
        w_.picture1_->Prepare(ColorFromNumber(w_.state_.backgroundColor, w_.palette()));
        prepared_ = true;
        // Marks that tell afterwards how far the calculation got; a field it
        // never reached keeps its previous value.
        ParabolaResults& r = w_.state_.results;
        oldExtent_ = r.model.PlotExtent;
        oldVolume_ = r.model.Volume;
        oldTable_ = std::move(r.table);
        oldHasTable_ = r.hasTable;
        r.model.PlotExtent = kNotReached;
        r.model.Volume = std::nan("");
        r.table.clear();
        r.hasTable = false;
    }

    // Draws what the calculation produced: the coordinate window once the
    // plot extent is known, the focal length text once the volume is, and
    // the focal point, the fitted points and the segments once the table
    // is being filled.
    void Draw(char separator) {
        if (!prepared_)
            return;
        ParabolaResults& r = w_.state_.results;
        ParabolaModel& m = r.model;
        ParabolaCanvas& c = *w_.picture1_;
        if (m.PlotExtent == kNotReached) {
            m.PlotExtent = oldExtent_;
            m.Volume = oldVolume_;
            RestoreTable();
            return;
        }
        c.SetPlotExtent(m.PlotExtent);
        if (std::isnan(m.Volume)) {
            m.Volume = oldVolume_;
            RestoreTable();
            return;
        }
        c.DrawText(0 - c.ScaleW() / 20, m.FocalLength - c.ScaleH() / 12,
                   Q(FormatFixed00(m.FocalLength, separator)), kFocalRed, kDrawingFontSize);
        if (!r.hasTable) {
            RestoreTable();
            return;
        }
        const QColor fg = ColorFromNumber(w_.state_.foregroundColor, w_.palette());
        c.DrawPoint(0, m.FocalLength, 8, kFocalRed);
        c.DrawLine(0, 0, 0, m.FocalLength, 1, kFocalRed);
        for (const Point& a : m.AnchorPoints)
            c.DrawPoint(a.x, a.y, 6, fg);
        QPolygonF segments;
        segments.reserve(static_cast<qsizetype>(r.table.size()) + 1);
        segments.append(QPointF(m.AnchorPoints[0].x, m.AnchorPoints[0].y));
        for (const Point& p : r.table)
            segments.append(QPointF(p.x, p.y));
        c.DrawPolyline(segments, 1, fg);
    }

private:
    static constexpr float kNotReached = -1.0f; // a computed extent is at least 1

    void RestoreTable() {
        ParabolaResults& r = w_.state_.results;
        r.table = std::move(oldTable_);
        r.hasTable = oldHasTable_;
    }

    frmInput& w_;
    const CalculateState& state_;
    bool prepared_ = false;
    float oldExtent_ = 0;
    double oldVolume_ = 0;
    PointTable oldTable_;
    bool oldHasTable_ = false;
};

frmInput::frmInput(QWidget* parent) : QMainWindow(parent) {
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

frmInput::~frmInput() = default;

void frmInput::Load() {
    picture1_->move(TwipsRect({2700, 60, 0, 0}).topLeft());
    picture1_->raise();
    state_.lastFolder = DefaultLastFolder(); // the home folder here, "c:\\" on Windows
    state_.calculating = false;
    Item("mnuFileView")->setEnabled(false);
    state_.resultsReady = false;
    LoadWebSites();
    state_.foregroundColor = kDefaultForegroundColor;
    state_.backgroundColor = kDefaultBackgroundColor;
    LoadConfigs();
}

QAction* frmInput::Item(const char* name) const {
    return findChild<QAction*>(name);
}

void frmInput::ConnectHandlers() {
    connect(btnCalculate_, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(btnExit_, &QPushButton::clicked, this, [this] { ExitProgram(); });
    connect(Item("mnuExit"), &QAction::triggered, this, [this] { ExitProgram(); });

    connect(hscDiameter_, &QScrollBar::valueChanged, this, &frmInput::OnDiameterSliderChanged);
    connect(hscDepth_, &QScrollBar::valueChanged, this, &frmInput::OnDepthSliderChanged);
    connect(hscSegments_, &QScrollBar::valueChanged, this, &frmInput::OnSegmentSliderChanged);

    txtDiameter_->installEventFilter(this);
    txtDepth_->installEventFilter(this);
    txtPoints_->installEventFilter(this);

    connect(picture1_, &ParabolaCanvas::PointerMoved, this, [this](double x, double) {
        if (!state_.resultsReady || state_.results.table.empty())
            return;
        ReadoutPoint p = NearestRow(state_.results.table, x);
        QString text = Q(ReadoutText(p, DecimalSeparator()));
        if (text == lastReadout_)
            return;
        ParabolaCanvas& c = *picture1_;
        c.ClearOverlay();
        c.DrawCircle(p.x, p.y, state_.results.model.Diameter / 50, kReadoutBlue);
        c.DrawLine(c.Left(), p.y, c.Left() + c.ScaleW(), p.y, 1, kReadoutBlue);
        c.DrawLine(p.x, c.Top(), p.x, c.Top() + c.ScaleH(), 1, kReadoutBlue);
        c.DrawText(c.Left() + 0.3 * c.ScaleW(), c.Top() + 0.95 * c.ScaleH(), text,
                   ColorFromNumber(state_.foregroundColor, palette()), kDrawingFontSize);
        lastReadout_ = text;
    });

    // Moving over the window's background, the two groups, the rays
    // picture or the report removes the readout.
    for (QWidget* w : {client_, static_cast<QWidget*>(frame1_), static_cast<QWidget*>(frame2_),
                       static_cast<QWidget*>(picture2_), text1_->viewport()}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    // The right button pops up the File menu over the window and its
    // controls (the labels, groups, buttons and pictures pass the request on
    // to the window's background).
    for (QWidget* w : {client_, static_cast<QWidget*>(txtDiameter_),
                       static_cast<QWidget*>(txtDepth_), static_cast<QWidget*>(txtPoints_)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& pos) { PopupFileMenu(w->mapToGlobal(pos)); });
    }

    connect(Item("mnuOptionsInputsDiameterDepth"), &QAction::triggered, this,
            [this] { SelectInputMode(InputMode::DiameterDepth); });
    connect(Item("mnuOptionsInputsDiamfoverD"), &QAction::triggered, this,
            [this] { SelectInputMode(InputMode::DiamfoverD); });
    connect(Item("mnuOptionsGraphicsForegroundColor"), &QAction::triggered, this,
            [this] { ChooseColor(true); });
    connect(Item("mnuOptionsGraphicsBackgroundColor"), &QAction::triggered, this,
            [this] { ChooseColor(false); });

    connect(Item("mnuFileView"), &QAction::triggered, this, [this] {
        try {
            if (auto text = CoefficientsViewText(state_.results.model, DecimalSeparator()))
                ThePlatform().MessageBox(Q(*text), QString(), BoxIcon::None, BoxButtons::Ok);
        } catch (const std::exception&) {
            // The view shows nothing when it cannot be built.
        }
    });
    connect(Item("mnuFileLinearDistanceTotal"), &QAction::triggered, this, [this] {
        ThePlatform().MessageBox(
            Q(LinearDistanceViewText(state_.results.model, Std(txtPoints_), DecimalSeparator())),
            QString(), BoxIcon::None, BoxButtons::Ok);
    });
    connect(Item("mnuFileViewVolume"), &QAction::triggered, this, [this] {
        ThePlatform().MessageBox(Q(VolumeViewText(state_.results.model, DecimalSeparator())),
                                 kVolumeViewCaption, BoxIcon::None, BoxButtons::Ok);
    });
}

// ---- MainWindowAccess ------------------------------------------------------

QString frmInput::DiameterText() const {
    return txtDiameter_->text();
}
QString frmInput::DepthText() const {
    return txtDepth_->text();
}
QString frmInput::PointsText() const {
    return txtPoints_->text();
}
QString frmInput::FocalLengthCaption() const {
    return lblFocalLength_->text();
}

QString frmInput::ReportText() const {
    return text1_->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

bool frmInput::DiameterDepthChecked() const {
    return Item("mnuOptionsInputsDiameterDepth")->isChecked();
}

void frmInput::SetInputTexts(const QString& diameter, const QString& depth, const QString& points) {
    txtDiameter_->setText(diameter);
    txtDepth_->setText(depth);
    txtPoints_->setText(points);
}

QImage frmInput::PersistentDrawing() const {
    return picture1_->PersistentImage();
}

char frmInput::DecimalSeparator() const {
    QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

// ---- The Calculate action --------------------------------------------------

InputSliders frmInput::SliderValues() const {
    InputSliders s;
    s.diameter = SliderOf(hscDiameter_);
    s.depth = SliderOf(hscDepth_);
    s.segments = SliderOf(hscSegments_);
    return s;
}

void frmInput::ShowValidation(const ValidationMessage& message) {
    ThePlatform().MessageBox(Q(message.text), Q(message.caption),
                             message.icon == MessageIcon::Stop ? BoxIcon::Critical : BoxIcon::None,
                             BoxButtons::Ok);
}

void frmInput::Calculate() {
    const char separator = DecimalSeparator();
    CalculateState calc;
    calc.texts = InputTexts{Std(txtDiameter_), Std(txtDepth_), Std(txtPoints_)};
    calc.mode = state_.inputMode;
    if (auto refusal = ValidateCalculateInputs(calc.texts, calc.mode, separator)) {
        ShowValidation(*refusal);
        QLineEdit* box = refusal->box == InputBox::Diameter ? txtDiameter_ : txtDepth_;
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    state_.calculating = true;
    picture1_->setToolTip(QString());
    picture1_->setAccessibleDescription(QString()); // the diagram it described is gone
    calc.sliders = SliderValues();
    CalculateSteps steps(*this, calc);

    bool completed = false;
    int errorNumber = 0;
    QString errorText;
    try {
        RunCalculate(calc, state_.results, separator, &steps);
        completed = true;
    } catch (const RuntimeError& e) {
        errorNumber = e.Number();
        errorText = Q(e.Description());
    } catch (const std::bad_alloc&) {
        errorNumber = 7;
        errorText = "Out of memory";
    }
    steps.Draw(separator);
    ShowReport(state_.results.model.ResultReport);
    if (completed)
        lblLinDiam_->setText(Q(FormatFixed0000(state_.results.model.LinearLength, separator)));

    QApplication::restoreOverrideCursor();
    if (!completed)
        ReportError("btnCalculate_Click", errorNumber, errorText);
    FinishCalculation(completed);
    emit CalculationFinished(completed);
}

void frmInput::ShowReport(const std::string& report) {
    QString text = Q(report);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text1_->setPlainText(text);
}

void frmInput::FinishCalculation(bool completed) {
    picture1_->show();
    EnableMenuItems(completed);
    picture1_->Finish();
    state_.calculating = false;
    picture2_->hide();
    text1_->show();
}

void frmInput::EnableMenuItems(bool flag) {
    static const char* const kFollowing[] = {"mnuFileView",
                                             "mnuFileLinearDistanceTotal",
                                             "mnuFileViewVolume",
                                             "mnuFileSaveStreamFile",
                                             "mnuSaveDataToExcelTxtFile",
                                             "mnuFileSaveTxtFile",
                                             "mnuFileSaveTabularFile",
                                             "mnuFileSaveDXFFile",
                                             "mnuFileSaveInputValues",
                                             "mnuFileSaveinExcel",
                                             "mnuFileSaveHPGL2File",
                                             "mnuFileSaveCorelDrawFile",
                                             "mnuFileSaveGraphicToBmp",
                                             "mnuPrinttoPrinter",
                                             "mnuPrint"};
    try {
        for (const char* name : kFollowing)
            Item(name)->setEnabled(flag);
        btnSave_->setEnabled(flag);
        state_.resultsReady = flag;
    } catch (const std::exception& e) {
        ReportError("Subroutine EnableMenuItems", errors::kInvalidPropertyValue, e.what());
    }
}

// ---- Sliders, keys and the segment box --------------------------------------

void frmInput::OnDiameterSliderChanged(int value) {
    txtDiameter_->setText(
        Q(DiameterTextForSlider(Slider{hscDiameter_->minimum(), hscDiameter_->maximum(), value})));
    if (!state_.calculating)
        Calculate();
}

void frmInput::OnDepthSliderChanged(int value) {
    txtDepth_->setText(
        Q(DepthTextForSlider(Slider{hscDepth_->minimum(), hscDepth_->maximum(), value})));
    if (!state_.calculating)
        Calculate();
}

void frmInput::OnSegmentSliderChanged(int value) {
    txtPoints_->setText(
        Q(PointsTextForSlider(Slider{hscSegments_->minimum(), hscSegments_->maximum(), value})));
    if (!txtDiameter_->text().isEmpty() && !txtDepth_->text().isEmpty() && !state_.calculating)
        Calculate();
}

void frmInput::OnPointsLostFocus() {
    SegmentBoxOutcome out = CheckSegmentBox(Std(txtPoints_), SliderOf(hscSegments_),
                                            state_.results.model.SegmentCount, DecimalSeparator());
    if (out.message)
        ShowValidation(*out.message);
    if (out.newText)
        txtPoints_->setText(Q(*out.newText));
    if (out.newSliderValue)
        hscSegments_->setValue(*out.newSliderValue);
}

bool frmInput::CalculateOnEnter(int key) {
    if (key != 13)
        return false;
    InputTexts texts{Std(txtDiameter_), Std(txtDepth_), Std(txtPoints_)};
    if (!CalculateOnEnterAllowed(texts, DecimalSeparator()))
        return false;
    btnCalculate_->click();
    return true;
}

bool frmInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == txtDiameter_ || watched == txtDepth_) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // One calculation per Enter: the box's own handler presses
                // Calculate when both boxes hold numbers; otherwise the
                // default button does, and its checks say what is wrong.
                // The box never receives the Enter.
                if (!CalculateOnEnter(13) && btnCalculate_->isEnabled())
                    btnCalculate_->click();
                return true;
            }
        }
        break;
    case QEvent::FocusOut:
        if (watched == txtPoints_) {
            auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Another window or a pop-up taking the focus is no loss of focus
            // within this window.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                OnPointsLostFocus();
        }
        break;
    case QEvent::MouseMove:
        if (watched != txtDiameter_ && watched != txtDepth_ && watched != txtPoints_)
            ClearReadout();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmInput::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere else in the window presses the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (btnCalculate_->isEnabled() && btnCalculate_->isVisible())
            btnCalculate_->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- Menus ----------------------------------------------------------------

void frmInput::SelectInputMode(InputMode mode) {
    const bool depth = mode == InputMode::DiameterDepth;
    Item("mnuOptionsInputsDiameterDepth")->setChecked(depth);
    Item("mnuOptionsInputsDiamfoverD")->setChecked(!depth);
    state_.inputMode = mode;
    lblDepthfoverD_->setText(depth ? "Depth" : "f/D");
    txtDepth_->setAccessibleName(depth ? "Depth" : "f/D");
    hscDepth_->setVisible(depth);
}

void frmInput::ChooseColor(bool foreground) {
    try {
        Platform& platform = ThePlatform();
        platform.ChooseColor();
        std::int32_t value = platform.ColorDialogValue();
        if (value > 0)
            (foreground ? state_.foregroundColor : state_.backgroundColor) = value;
        btnCalculate_->click();
    } catch (const RuntimeError& e) {
        QString first = foreground ? "Error in Sub mnuOptionsGraphicsForegroundColor_Click "
                                   : "Error in Sub mnuOptionsGraphicsBackgroundColor_Click ";
        ThePlatform().MessageBox(first + "\r\n" + " Error Number " + QString::number(e.Number()) +
                                     "\r\n" + "Error " + Q(e.Description()),
                                 QString(), BoxIcon::None, BoxButtons::Ok);
    }
}

void frmInput::PopupFileMenu(const QPoint& globalPos) {
    mnuFile_->popup(globalPos);
}

void frmInput::ClearReadout() {
    picture1_->ClearOverlay();
}

void frmInput::SetWebSitesPanel(QWidget* panel) {
    if (!panel)
        return;
    if (panel->objectName().isEmpty())
        panel->setObjectName("Picture3");
    panel->setParent(client_);
    panel->setGeometry(TwipsRect({30, 60, 11730, 4905}));
    panel->hide();
    picture3_ = panel;
}

void frmInput::OnAction(const QString& controlName, std::function<void()> handler) {
    if (QAction* a = findChild<QAction*>(controlName)) {
        connect(a, &QAction::triggered, this, [handler] { handler(); });
    } else if (auto* b = findChild<QAbstractButton*>(controlName)) {
        connect(b, &QAbstractButton::clicked, this, [handler] { handler(); });
    } else {
        qWarning("frmInput: no control named %s", qPrintable(controlName));
    }
}

// ---- Start, exit and unload ------------------------------------------------

void frmInput::showEvent(QShowEvent* event) {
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

void frmInput::ExitProgram() {
    state_.results.model.Regression.reset();
    close();
}

void frmInput::closeEvent(QCloseEvent* event) {
    if (!unloaded_) {
        unloaded_ = true;
        SaveConfigs();
    }
    event->accept();
}

} // namespace quorvane
