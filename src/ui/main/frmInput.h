#pragma once
// frmInput, the main window and the only one that stays open.
//
// The pipeline: the three boxes (txtDiameter, txtDepth, txtPoints) and the
// sliders that mirror them -> the checks of core/InputRules.h
// (ValidateCalculateInputs, CheckSegmentBox) -> RunCalculate, which rounds
// the inputs, sets the sliders through CalculateObserver (the window copies
// each value into its QScrollBar, whose change handler rewrites the box) and
// runs the parabola calculation of core/Parabola.h -> the drawing in
// Picture1 (ParabolaCanvas, a persistent image plus the pointer readout
// overlay), the two result labels and the report in Text1 ->
// EnableMenuItems, which opens every command that needs results. The
// features of the other subsystems (exports, files, office, feed windows,
// websites, About) are connected in FeatureWiring.cpp only; they see this
// window through MainWindowAccess.
#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "flows/MainWindowAccess.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace quorvane {

class ParabolaCanvas;
class RaysPicture;
struct ValidationMessage;
struct InputSliders;

class frmInput : public QMainWindow, public MainWindowAccess {
    Q_OBJECT

public:
    explicit frmInput(QWidget* parent = nullptr);
    ~frmInput() override;

    // MainWindowAccess
    QWidget* Window() override { return this; }
    AppState& State() override { return state_; }
    QString DiameterText() const override;
    QString DepthText() const override;
    QString PointsText() const override;
    QString FocalLengthCaption() const override;
    QString ReportText() const override; // lines end in "\r\n"
    bool DiameterDepthChecked() const override;
    void SetInputTexts(const QString& diameter, const QString& depth,
                       const QString& points) override;
    void Calculate() override; // btnCalculate's click
    QImage PersistentDrawing() const override;
    char DecimalSeparator() const override;

    // Sets the enabled state of every command that needs results, then
    // ResultsReady.
    void EnableMenuItems(bool flag);

    // The File menu, for the right-button pop-up over other controls.
    QMenu* FileMenu() const { return mnuFile_; }
    void PopupFileMenu(const QPoint& globalPos);

    // Places the websites panel (Picture3) in the client area, hidden, at its
    // place over the whole window. The panel shows and hides itself.
    void SetWebSitesPanel(QWidget* panel);
    QWidget* WebSitesPanel() const { return picture3_; }

    // Connects a menu item or push button, found by its control name, to a
    // handler. Used by FeatureWiring.cpp.
    void OnAction(const QString& controlName, std::function<void()> handler);

    // Removes the pointer readout from the drawing.
    void ClearReadout();

    // Load and unload steps filled by the other subsystems (FeatureWiring.cpp).
    void LoadWebSites();
    void LoadConfigs();
    void SaveConfigs();

signals:
    // The Calculate action has ended after its checks passed; `completed`
    // is false when it failed.
    void CalculationFinished(bool completed);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CalculateSteps;
    friend class CalculateSteps;

    void BuildControls();    // frmInputLayout.cpp
    void BuildMenus();       // frmInputLayout.cpp
    void SetAccessibility(); // frmInputLayout.cpp
    void ConnectHandlers();
    void ConnectFeatureActions(); // FeatureWiring.cpp
    void Load();

    void ShowValidation(const ValidationMessage& message);
    void FinishCalculation(bool completed);
    void ShowReport(const std::string& report);
    InputSliders SliderValues() const;

    void OnDiameterSliderChanged(int value);
    void OnDepthSliderChanged(int value);
    void OnSegmentSliderChanged(int value);
    void OnPointsLostFocus();
    bool CalculateOnEnter(int key);
    void SelectInputMode(InputMode mode);
    void ChooseColor(bool foreground);
    void ExitProgram();

    AppState state_;
    bool unloaded_ = false;
    bool centred_ = false;
    QString lastReadout_; // the pointer readout last drawn

    // Controls, named as their object names.
    QWidget* client_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLabel* label1Heading_ = nullptr; // Label1(0)
    QLabel* label1Hint_ = nullptr;    // Label1(3)
    QLabel* label2_ = nullptr;
    QLineEdit* txtDiameter_ = nullptr;
    QScrollBar* hscDiameter_ = nullptr;
    QLabel* lblDepthfoverD_ = nullptr;
    QLineEdit* txtDepth_ = nullptr;
    QScrollBar* hscDepth_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* lblFocalLength_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* lblLinDiam_ = nullptr;
    QLabel* label4_ = nullptr;
    QScrollBar* hscSegments_ = nullptr;
    QLineEdit* txtPoints_ = nullptr;
    QPushButton* btnCalculate_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    QPushButton* btnExit_ = nullptr;
    ParabolaCanvas* picture1_ = nullptr;
    RaysPicture* picture2_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPointer<QWidget> picture3_;

    // Menus.
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuOptions_ = nullptr;
    QMenu* mnuSelectInputs_ = nullptr;
    QMenu* mnuSelectColors_ = nullptr;
    QMenu* mnuWifi_ = nullptr;
    QMenu* mnuPrint_ = nullptr;
    QMenu* mnuAbout_ = nullptr;
    QAction* Item(const char* name) const;
};

} // namespace quorvane
