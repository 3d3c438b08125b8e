#pragma once
// The approval dialog Accknow: the values the shape editor computed from the drawn building
// beside the values to be used, on four tabs, with the height intervals and three drawings of the
// building below. Modal; its logic is Qt-free (dialogs/building/accknow_values.h). Any way of
// closing it other than "Ok" counts as "Avbryt", so that the editor's wait always ends.
#include <QCheckBox>
#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "dialogs/building/accknow_values.h"
#include "runtime/function_ref.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTimer;

namespace qn7 {
class GraphResultClass;
class PlanModel;
}  // namespace qn7

namespace qn7::gui {

class CanvasWidget;
class QtTranslatableForm;

// The tick beside a value box: tells of every mouse release after the click has changed it.
class AccknowTick : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;
  std::function<void()> onMouseUp;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class Accknow : public QDialog {
  Q_OBJECT

 public:
  // Loads the dialog on the editor's two records (it keeps references to them).
  Accknow(GraphResultClass& calc, GraphResultClass& reviderat, QWidget* parent = nullptr);
  ~Accknow() override;

  // Shows the dialog modally on Graph_Menu().Results() and its revised record (made when the
  // editor has none) with the drawing the editor prepared, and returns once StatusFlag is 1 or 2.
  static void ShowModal();

  void SetData(const PlanModel& plan);
  bool Loaded() const { return loaded_; }
  AccknowDialog& logic() { return logic_; }
  QtTranslatableForm& form() { return *form_; }

  QTabWidget* SNAP = nullptr;
  std::array<QLabel*, 130> Data{};
  std::array<QLineEdit*, 130> DataOut{};
  std::array<AccknowTick*, 130> DataCC{};
  QPushButton* Refersh = nullptr;
  QPushButton* Acnolige = nullptr;
  QPushButton* Cancel = nullptr;
  QLabel* Label1 = nullptr;
  QListWidget* Intervalllist = nullptr;
  CanvasWidget* snitt = nullptr;
  CanvasWidget* Side = nullptr;
  CanvasWidget* WievAda = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QTimer* MyTimer = nullptr;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  QWidget* BuildGrid(bool revision);
  QWidget* BuildShadeTable(bool revision);
  void PlaceItem(QGridLayout* grid, Integer item, int row, int column, bool revision);
  QWidget* BuildLowerPart();
  void Run(FunctionRef<void()> handler);
  // Every value the user revised a number in its range; otherwise the first one outside it is
  // named and selected.
  bool RevisedInRange();
  void Acnolige_Click();
  void Cancel_Click();
  void DrawChosen();

  std::unique_ptr<QtTranslatableForm> form_;
  AccknowDialog logic_;
  bool loaded_ = false;
  bool activated_ = false;
  bool answered_ = false;
};

// Installs buildingWindowLinks().ShowAccknowModal.
void InstallAccknowLinks();

}  // namespace qn7::gui
