#pragma once
// The wind pressure window WindPressure ("Vindtrycksberäkning"): a calculator for the wind
// pressure on the faces of a simple gable-roofed building, with a plan view of the four walls,
// a side view of the roof slopes, the house and the base, and the wind arrow. It recalculates
// and redraws on every change of an input, stores nothing and starts from its design values
// every time it opens. Its texts are fixed Swedish texts, never translated.
#include <QDialog>

#include <array>

#include "runtime/types.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class CanvasWidget;

class WindPressure : public QDialog {
  Q_OBJECT

 public:
  explicit WindPressure(QWidget* parent = nullptr);

  static WindPressure* Loaded();
  // The open window brought to the front, else a new one.
  static WindPressure* ShowModeless();

  void CalcWindPressure();

  std::array<QLineEdit*, 31> Indata{};
  QComboBox* LokFor = nullptr;
  QCheckBox* AutoForm = nullptr;
  std::array<QLabel*, 2> ResLabel{};
  CanvasWidget* Arrow = nullptr;
  std::array<CanvasWidget*, 2> RoofAngleD{};
  CanvasWidget* House = nullptr;
  QPushButton* Ok = nullptr;
  QLabel* PointsLabel = nullptr;

  // False while a recalculation runs, so that the boxes it writes start none of their own.
  bool ReadyToCalc = false;

 private:
  void Build();
  void Form_Load();
  void Indata_Change(int index);
  void LokFor_Click();
  void AutoForm_Click();
  void ok_Click();
  void Recalculate();
};

// The main window's item "Vindtrycksberäkning" of the air-leakage menu.
void RegisterWindPressureMenuCommand();

}  // namespace qn7::gui
