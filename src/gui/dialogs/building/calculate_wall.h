#pragma once
// The window CalculateWall ("Bestäm U-värde"): the resulting U-value of a wall of panes, each with
// its name, area and U-value, shown as their area-weighted mean; beside it a layered wall
// section of as many layers as typed, whose segment under the mouse is marked. Nothing is
// written to the building or the project. One window in the program, modeless.
#include <QDialog>

#include <functional>
#include <vector>

#include "model/envelope/pane_wall.h"
#include "runtime/types.h"
#include "runtime/function_ref.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qn7::gui {

class CanvasWidget;
struct RangedBox;

inline constexpr char kCalculateWallFormName[] = "CalculateWall";
// The main window's item "U-värde för vägg", beside the other U-value calculators.
inline constexpr char kCalculateWallMenuItem[] = "MNUEdit_UcalcWall";

class CalculateWall : public QDialog {
  Q_OBJECT

 public:
  explicit CalculateWall(QWidget* parent = nullptr);

  static CalculateWall* Loaded();
  static CalculateWall* ShowModeless();

  PaneWall Panes;

  CanvasWidget* Pane = nullptr;
  QLabel* AntalSkikt = nullptr;
  QLineEdit* NrOfPane = nullptr;
  QLabel* NamnL = nullptr;
  QLineEdit* NameText = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* UValText = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* AreaText = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Resulttesx = nullptr;
  QLabel* skt = nullptr;
  QLabel* vps = nullptr;
  CanvasWidget* vpp = nullptr;
  QListWidget* PaneList = nullptr;
  QPushButton* AddPaneButton = nullptr;
  QPushButton* Cancel = nullptr;

  // The pane the boxes edit: the chosen row of PaneList plus 1 (pane 1 while none is chosen).
  Integer CurrentPane() const;

  void Calc();
  void Draw();
  void AddPane();
  void ShowPane();
  void NameText_Change();
  void AreaText_Change();
  void UValText_Change();
  void NrOfPane_Change();
  void Pane_MouseMove(double x, double y);

 private:
  void Build();
  void SetCaptions();
  void FillPaneList();
  std::vector<RangedBox> PaneBoxes() const;
  void Message(Integer text);
  void Run(FunctionRef<void()> handler);

  QString acceptedLayers_ = QStringLiteral("0");
  bool restoring_ = false;
};

// Registers the main window's command MNUEdit_UcalcWall, which shows the window.
void RegisterCalculateWallMenuCommand();

}  // namespace qn7::gui
