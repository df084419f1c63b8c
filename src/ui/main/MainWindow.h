// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// MainWindow, the main window and the only one that stays open.
//
// The pipeline: the three boxes (diameter, depth or f/D, segments) and the
// sliders that mirror them -> the checks of core/InputRules.h
// (ValidateCalculateInputs, CheckSegmentBox) -> RunCalculate, which rounds
// the inputs, sets the sliders through CalculateObserver (the window copies
// each value into its scroll bar, whose change handler rewrites the box),
// runs the parabola calculation of core/Parabola.h and returns the stage it
// reached -> the drawing (ParabolaCanvas draws the results as far as they
// go, and the pointer readout), the two result labels and the report ->
// SetResultCommandsEnabled, which opens every command that needs results.
// The features of the other subsystems (exports, files, office, feed
// windows, websites, About) are connected in FeatureWiring.cpp only; they
// see this window through MainWindowAccess (src/flows).
//
// Object names, which tests, screen readers and the settings find the
// controls by, and the members that hold them:
//   txtDiameter, txtDepth, txtPoints        diameterEdit_, depthEdit_, segmentsEdit_
//   hscDiameter, hscDepth, hscSegments      diameterSlider_, depthSlider_, segmentsSlider_
//   Label2, lblDepthfoverD, Label4          diameterCaption_, depthCaption_, segmentsCaption_
//   Label5, lblFocalLength                  focalLengthCaption_, focalLengthValue_
//   Label8, lblLinDiam                      linearLengthCaption_, linearLengthValue_
//   Label1(0), Label1(3)                    headingLabel_, unitsHint_
//   Frame1, Frame2                          inputsGroup_, buttonsGroup_
//   btnCalculate, btnSave, btnExit          calculateButton_, saveButton_, exitButton_
//   Picture1, Picture2, Picture3, Text1     drawing_, raysPicture_, webSitesPanel_, reportView_
//   mnuFile, mnuOptions, mnuWifi, mnuPrint  fileMenu_, optionsMenu_, feedMenu_, printMenu_
//   mnuAbout, mnuSelectInputs, mnuSelectColors  aboutMenu_, inputsMenu_, colorsMenu_
//   mnuTools                                toolsMenu_
//   mnu... and PrintParabolaGraphic items   the fields of actions_ (see Actions)
//   the File menu's save items              actions_.saves, by export table row
#include <QMainWindow>
#include <QPointer>
#include <map>

#include "export/ExportFormats.h"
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

class MainWindow : public QMainWindow, public MainWindowAccess {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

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
    void Calculate() override; // the Calculate button's click
    QImage PersistentDrawing() const override;
    char DecimalSeparator() const override;

    // Sets the enabled state of every command that needs results, then
    // State().resultsReady.
    void SetResultCommandsEnabled(bool enabled);

    // The File menu, for the right-button pop-up over other controls.
    QMenu* FileMenu() const { return fileMenu_; }
    void PopupFileMenu(const QPoint& globalPos);

    // Removes the pointer readout from the drawing.
    void ClearReadout();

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

    // The menu commands, by object name.
    struct Actions {
        // One save per row of the export table, named by its row.
        std::map<ExportFormat, QAction*> saves;
        QAction* saveBitmap = nullptr;         // mnuFileSaveGraphicToBmp
        QAction* loadInputValues = nullptr;    // mnuFileLoadInputValues
        QAction* openInSpreadsheet = nullptr;  // mnuFileSaveinExcel
        QAction* viewCoefficients = nullptr;   // mnuFileView
        QAction* viewLinearLength = nullptr;   // mnuFileLinearDistanceTotal
        QAction* viewVolume = nullptr;         // mnuFileViewVolume
        QAction* exit = nullptr;               // mnuExit
        QAction* diameterDepth = nullptr;      // mnuOptionsInputsDiameterDepth
        QAction* diameterFocalRatio = nullptr; // mnuOptionsInputsDiamfoverD
        QAction* foregroundColor = nullptr;    // mnuOptionsGraphicsForegroundColor
        QAction* backgroundColor = nullptr;    // mnuOptionsGraphicsBackgroundColor
        QAction* centredFeed = nullptr;        // mnuWifiCalcDo
        QAction* offsetFeed = nullptr;         // mnuWifiNonSymmetricalCalcDo
        QAction* printGraphic = nullptr;       // PrintParabolaGraphic
        QAction* printLineDrawing = nullptr;   // mnuPrinttoPrinter
        QAction* about = nullptr;              // mnuAboutAbout
        QAction* webSites = nullptr;           // mnuFileWebsites
        QAction* buildTemplates = nullptr;     // mnuToolsBuildTemplates
        QAction* performance = nullptr;        // mnuToolsPerformance
        QAction* offsetDish = nullptr;         // mnuToolsOffsetDish
    };

    void BuildControls(); // MainWindowLayout.cpp
    void BuildInputGroup(const QFont& base);
    void BuildInputRows();
    void BuildButtonGroup();
    void BuildPictures();    // the drawing, the rays picture and the report box
    void BuildMenus();       // MainWindowLayout.cpp
    void SetAccessibility(); // MainWindowLayout.cpp
    void ConnectHandlers();
    void ConnectFeatureActions(); // FeatureWiring.cpp
    void Load();

    // Load and unload steps filled by the other subsystems (FeatureWiring.cpp);
    // the websites panel is built when first shown.
    void LoadWebSites();
    void LoadConfigs();
    void SaveConfigs();
    // Places the websites panel in the client area, hidden, at its place
    // over the whole window. The panel shows and hides itself.
    void SetWebSitesPanel(QWidget* panel);

    void ShowValidation(const ValidationMessage& message);
    void FinishCalculation(bool completed);
    void ShowReport(const std::string& report);
    InputSliders SliderValues() const;
    QColor ForegroundColor() const;

    void OnDiameterSliderChanged(int value);
    void OnDepthSliderChanged(int value);
    void OnSegmentSliderChanged(int value);
    void OnPointsLostFocus();
    bool CalculateOnEnter();
    void SelectInputMode(InputMode mode);
    void ChooseColor(bool foreground);
    void ExitProgram();

    AppState state_;
    bool unloaded_ = false;
    bool centred_ = false;

    QWidget* client_ = nullptr;
    QGroupBox* inputsGroup_ = nullptr;
    QGroupBox* buttonsGroup_ = nullptr;
    QLabel* headingLabel_ = nullptr;
    QLabel* unitsHint_ = nullptr;
    QLabel* diameterCaption_ = nullptr;
    QLineEdit* diameterEdit_ = nullptr;
    QScrollBar* diameterSlider_ = nullptr;
    QLabel* depthCaption_ = nullptr;
    QLineEdit* depthEdit_ = nullptr;
    QScrollBar* depthSlider_ = nullptr;
    QLabel* focalLengthCaption_ = nullptr;
    QLabel* focalLengthValue_ = nullptr;
    QLabel* linearLengthCaption_ = nullptr;
    QLabel* linearLengthValue_ = nullptr;
    QLabel* segmentsCaption_ = nullptr;
    QScrollBar* segmentsSlider_ = nullptr;
    QLineEdit* segmentsEdit_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    ParabolaCanvas* drawing_ = nullptr;
    RaysPicture* raysPicture_ = nullptr;
    QPlainTextEdit* reportView_ = nullptr;
    QPointer<QWidget> webSitesPanel_;

    QMenu* fileMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* inputsMenu_ = nullptr;
    QMenu* colorsMenu_ = nullptr;
    QMenu* feedMenu_ = nullptr;
    QMenu* printMenu_ = nullptr;
    QMenu* aboutMenu_ = nullptr;
    QMenu* toolsMenu_ = nullptr;
    Actions actions_;
};

} // namespace quorvane
