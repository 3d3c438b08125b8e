#pragma once
// The shape editor "Graph_Menu": the site plan `Lot` with the drawn bodies, the row of commands
// above it (new body, settings, the part list, fill screen with its overview, turning, Calculate,
// print, leave), the body menu `PartProperty` and the part list `PartSelection` on the plan, the
// scroll bar of the fill-screen view and the progress bar of the calculation. One window works on
// the current project's plan (Graph_Menu()); leaving it hides it, so its state stays.
#include <QDialog>

#include <array>

#include "model/geometry/site_plan_drawing.h"
#include "model/geometry/site_plan_mouse.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTimer;
class QWidget;

namespace qn7::gui {

class CanvasWidget;

class GraphMenuWindow : public QDialog {
  Q_OBJECT

 public:
  explicit GraphMenuWindow(QWidget* parent = nullptr);
  ~GraphMenuWindow() override;

  // The open window, or nullptr.
  static GraphMenuWindow* Open();
  // The one window, made on first use, shown in front with the plan rebuilt from the bodies.
  static GraphMenuWindow* ShowModeless();

  QWidget* Buttons = nullptr;
  QPushButton* NewSquar = nullptr;
  QPushButton* options = nullptr;
  QPushButton* elPart = nullptr;
  QCheckBox* Side = nullptr;
  CanvasWidget* ScrollPic = nullptr;
  QLabel* Rotera = nullptr;
  std::array<QPushButton*, 2> Turnx{};
  QLineEdit* Degrq = nullptr;
  QPushButton* Calculate = nullptr;
  QPushButton* PrintGraph = nullptr;
  QPushButton* Cancel = nullptr;
  QProgressBar* ShowCalcs = nullptr;
  CanvasWidget* Lot = nullptr;
  QScrollBar* PicScroll = nullptr;
  QFrame* PartProperty = nullptr;
  std::array<QLabel*, 4> PropL{};
  QComboBox* PartSelection = nullptr;
  // Paces resizing by mouse: while it runs (WaitFlag 1) further resize steps are dropped.
  QTimer* GraphTimer = nullptr;

  // The handlers, as the controls call them.
  void Form_Activate();
  void DrawSitePlan();
  void DrawAll();
  void Calculate_Click();
  void Cancel_Click();
  void elPart_Click();
  void NewSquar_Click();
  // The settings window beside the editor.
  void Options_Click();
  void PropL_Click(int index);
  void Turnx_Click(int index);
  void PrintGraph_Click();
  // The body menu with its top-left corner at (X, Y) of the plan, for the selected body.
  void ShowPart(double X, double Y);
  void ShowPartSelection();
  void PartSelection_Click(int index);
  // Escape: leaves the editor as Avbryt does.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void LotMouseDown(int button, int shift, double x, double y);
  void LotMouseMove(int button, int shift, double x, double y);
  void LotMouseUp(int button, int shift, double x, double y);
  void ApplyPointer(int pointer);
  void ApplyReply(const SitePlanReply& reply);
  void HighlightItem(int index);
  // Runs a handler; an error that reaches it is shown and the window goes on.
  template <class F>
  void Run(F&& handler);

  SitePlanView view_;
};

// Installs the editor's entries of the building windows' links.
void InstallGraphMenuLinks();

}  // namespace qn7::gui
