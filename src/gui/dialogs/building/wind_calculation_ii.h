#pragma once
// The pressure-test window WindCalculation_II: the building's air changes under wind and thermal
// pressure from a pressure test of its envelope (model/envelope/air_change_calc.h), recalculated
// at every change of an input. Its ok remembers the inputs in LeakTestInput; Command2 stores the
// results as the building's leakage air changes and runs (dialogs/building/leak_test_store.h).
// Modeless, one at a time; the frame's close box remembers and stores nothing.
#include <QCheckBox>
#include <QDialog>

#include <array>
#include <functional>

#include "dialogs/building/leak_test_store.h"
#include "runtime/function_ref.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

// An envelope-part box that reports the release of a mouse click after its value changed.
class LeakPartBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;
  std::function<void()> onMouseUp;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class WindCalculation_II : public QDialog {
  Q_OBJECT

 public:
  explicit WindCalculation_II(QWidget* parent = nullptr);
  ~WindCalculation_II() override;

  // The open window brought to the front, else a new one loaded.
  static WindCalculation_II* ShowModeless();
  static WindCalculation_II* Loaded();

  // Recalculates the results from the boxes.
  void Calc();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  std::array<QLabel*, 12> Label11{};
  QLineEdit* PressureMeasurment = nullptr;
  QLineEdit* Flow = nullptr;
  QComboBox* MyFlowSort = nullptr;
  QComboBox* Startvalue = nullptr;
  std::array<LeakPartBox*, 6> Part{};
  QLineEdit* Surroundingarea = nullptr;
  QLineEdit* FloorArea = nullptr;
  QLineEdit* BuildinVolume = nullptr;
  std::array<QRadioButton*, 4> AverageWind{};
  QLineEdit* AverageWindValue = nullptr;
  QLineEdit* Höjd = nullptr;
  QLineEdit* Temp = nullptr;
  std::array<QLineEdit*, 8> ResultatText{};
  // Elements 0..3 and 7; the others are none.
  std::array<QLabel*, 8> Result{};
  QPushButton* Command2 = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Command1 = nullptr;
  QFrame* BBRTEXTShow = nullptr;
  QLabel* BBRTEXT = nullptr;
  QPushButton* textq = nullptr;
  QFrame* Vind_P = nullptr;
  QLabel* Vind_L = nullptr;

 private:
  void Build();
  void Form_Load();
  void SetCaptions();
  void Startvalue_Click();
  void Part_Click();
  void Part_MouseUp(int index);
  // Every input box in its range; otherwise the first one outside it is named and selected.
  bool InputsInRange();
  void ok_Click();
  void Command2_Click();
  void RestoreRemembered();
  void Run(FunctionRef<void()> handler);

  bool valid_ = false;
  // The inputs as the window opened with them: an OK that leaves them so stores nothing.
  LeakTestInputs opened_;
  LeakTestInputs Inputs() const;
};

// The main window's item MNUprov "Provtryckning".
void RegisterLeakTestMenuCommand();

}  // namespace qn7::gui
