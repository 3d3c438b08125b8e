#pragma once
// The hygienic air-flow calculator HygFlowCalcForm ("Beräkna hygienflöden"), opened modeless by
// the ventilation dialog of a user day: the hygienic flows of the building by one of five rules,
// shown for user day 1, whose winter flows it hands to that dialog. Fixed Swedish texts.
#include <QDialog>

#include <array>

#include "model/hvac/hygienic_air_flow.h"
#include "runtime/types.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class HygFlowCalcForm : public QDialog {
  Q_OBJECT

 public:
  explicit HygFlowCalcForm(Integer userDay, QWidget* parent = nullptr);

  static HygFlowCalcForm* Loaded();
  // The open calculator brought to the front (for that user day), else a new one.
  static HygFlowCalcForm* ShowModeless(Integer userDay);

  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 5> SelOption{};
  std::array<QLabel*, 4> ResText{};
  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Cancel = nullptr;

  const HygienicFlows& Flows() const { return flows_; }

 private:
  void SelOption_Click(Integer index);
  void Command1_Click();

  Integer userDay_ = 1;
  HygienicFlows flows_;
};

// The ventilation dialog's button "CalcHygFlow" opens it through the window links.
void InstallHygFlowCalcFormLink();

}  // namespace qn7::gui
