#pragma once
// The return-air calculator Calc_ReturnAir ("Återluft"), modeless from the main window's item
// REturnAir: the flows and temperatures of a unit with return air, its two optional heat
// exchangers, the streams drawn with widths that follow the flows, and the resulting efficiency.
// OK hands it to the climate-control dialog in front or to the project. The logic is
// dialogs/hvac/return_air_dialog.h; the values stay in the program's calculator between openings.
// Fixed Swedish and English texts.
#include <QDialog>

#include <array>
#include <memory>

#include "dialogs/hvac/return_air_dialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class QtFormAccess;
class ReturnAirStreamLine;

class Calc_ReturnAir : public QDialog {
  Q_OBJECT

 public:
  explicit Calc_ReturnAir(QWidget* parent = nullptr);
  ~Calc_ReturnAir() override;

  static Calc_ReturnAir* Loaded();
  // The open calculator brought to the front, else a new one loaded from the calculator; modeless.
  static Calc_ReturnAir* ShowModeless();

  QLineEdit* ExtFlow_Text = nullptr;
  QLineEdit* ExtTemp_Text = nullptr;
  QLineEdit* ReFlow_Text = nullptr;
  QLineEdit* InletFlow_Text = nullptr;
  QLineEdit* InletTemp_Text = nullptr;
  QLineEdit* SupFlow_Text = nullptr;
  QLineEdit* SupTemp_Text = nullptr;
  QFrame* Picture2 = nullptr;  // the room-side exchanger's inputs
  QCheckBox* BeforeVXX_use = nullptr;
  QLineEdit* Effency2 = nullptr;
  QFrame* Picture1 = nullptr;  // the outdoor-side exchanger's inputs
  QCheckBox* AfterVXX_use = nullptr;
  QLineEdit* Effency3 = nullptr;
  QComboBox* FlowSort_Combo = nullptr;
  QLabel* ResLabel = nullptr;
  QLabel* OverAirLineText = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  // The drawn width of a stream's line in design pixels; 0 while it is hidden.
  int DrawnLineWidth(ReturnAirStream stream) const;

 private:
  void BuildDiagram(QWidget* diagram);
  void Fire(const char* control, const char* event);
  void ShowLineWidths();
  // Every box that the efficiency is worked out from a number in its range; otherwise the first
  // one outside it is named and selected.
  bool TypedInRange();
  void Ok_Click();

  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<ReturnAirDialog> dialog_;
  std::array<ReturnAirStreamLine*, kRetAirStreams> lines_{};
};

// The main window's item "Återluft".
void RegisterCalcReturnAirMenuCommand();

}  // namespace qn7::gui
