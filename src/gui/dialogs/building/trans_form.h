#pragma once
// The transmission summary TransForm ("Beräkna transmission"): the year's transmission and
// leakage losses per m² of floor by day and night, from typed conductances or, with "Använd data
// från qn7", from the project and the last run. A calculator; it writes nothing and is closed by
// its frame. The energy-distribution window opens it.
#include <QDialog>

#include <vector>

#include "gui/common/ranged_boxes.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class TransForm : public QDialog {
  Q_OBJECT

 public:
  explicit TransForm(QWidget* parent = nullptr);
  ~TransForm() override;

  // The one window, made on first use, shown in front, not modal.
  static TransForm* ShowModeless();

  QLineEdit* Temp = nullptr;
  QLineEdit* UA[5] = {};
  QLabel* Sort[6] = {};
  QLabel* Label2[6] = {};
  QLabel* head[3] = {};
  // Per row, the elements 0 total, 1 day, 2 night.
  QLabel* Trans_1[3] = {};
  QLabel* Trans_2[3] = {};
  QLabel* Trans_3[3] = {};
  QLabel* Trans_4[3] = {};
  QLabel* Trans_s[3] = {};
  QCheckBox* ADV = nullptr;
  QPushButton* Calc = nullptr;

  void Form_Load();
  // The figures again; `tell`: a box that holds no number in its range is named (the button),
  // otherwise the figures just show "-" (typing).
  void Calc_Click(bool tell = true);
  void ADV_Click();

 private:
  std::vector<RangedBox> TypedBoxes() const;
};

}  // namespace qn7::gui
