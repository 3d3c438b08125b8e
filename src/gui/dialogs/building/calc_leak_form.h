#pragma once
// The window CalcLeakForm ("Beräkna faktorer efter mätvärden"): the air leakage of the building
// frame from two measured air changes, its growth with the thermal driving force, the curve over
// the outdoor temperature with both measurements, and on "Ok" the two figures handed to the
// construction summary (stored there by its own OK). It starts from its initial values at every
// opening and recalculates on every change of a box.
#include <QDialog>

#include <array>

#include "model/envelope/leak_factors.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class CanvasWidget;

inline constexpr char kCalcLeakFormName[] = "CalcLeakForm";

class CalcLeakForm : public QDialog {
  Q_OBJECT

 public:
  explicit CalcLeakForm(QWidget* parent = nullptr);

  static CalcLeakForm* Loaded();
  // The open window brought to the front, else a new one.
  static CalcLeakForm* ShowModeless();

  std::array<QLineEdit*, kLeakDataCount> Data{};
  CanvasWidget* LeakingPicture = nullptr;
  QLabel* ResText = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

  // The results as the window holds them, three decimals each.
  qn7::LeakResults LeakResults{};

 private:
  void Build();
  void Form_Load();
  void Calculate();
  void Data_Change();
  void ok_Click();

  bool calculating_ = false;
};

// The main window's item "Beräkna variation" of the air-leakage menu.
void RegisterCalcLeakFormMenuCommand();

}  // namespace qn7::gui
