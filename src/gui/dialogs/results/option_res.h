#pragma once
// The result bar-diagram options window OptionRes ("OPTION RES"): the bar count and the bar that
// receives the latest run, the bars' names, the units, the value axes (fixed or automatic), the
// number format of the figures, stacked and black-and-white bars, district cooling and internal
// electricity, and whether costs are shown in place of quantities. The axis, unit and number
// format controls act on the result window at once; everything else is stored by OK, which also
// writes the settings file. One modeless instance; the main window is disabled while it is open.
#include <QDialog>

#include <array>
#include <string>

#include "dialogs/results/option_res_logic.h"
#include "runtime/types.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

inline constexpr char kOptionResName[] = "OptionRes";

class OptionRes : public QDialog {
  Q_OBJECT

 public:
  explicit OptionRes(QWidget* parent = nullptr);
  ~OptionRes() override;

  static OptionRes* Loaded();
  // The one instance, loaded afresh from the settings when it was not open, shown in front.
  static OptionRes* Show();

  // Axis grid: energy row, power row.
  QLineEdit* StaplesPropEMaxT = nullptr;
  QLineEdit* StaplesPropEMinT = nullptr;
  QLineEdit* StaplesPropELabT = nullptr;
  QLineEdit* StaplesPropETicT = nullptr;
  QLineEdit* StaplesPropPMaxT = nullptr;
  QLineEdit* StaplesPropPMinT = nullptr;
  QLineEdit* StaplesPropPLabT = nullptr;
  QLineEdit* StaplesPropPTicT = nullptr;
  QCheckBox* StaplesPropEAutoT = nullptr;
  QCheckBox* StaplesPropPAutoT = nullptr;
  QLabel* AxiesSortE = nullptr;
  QLabel* AxiesSortP = nullptr;
  QLabel* Esopt = nullptr;
  QLabel* PowerRowLabel = nullptr;  // Label2(0)
  // Units.
  QComboBox* StaplesPropESortT = nullptr;
  QComboBox* StaplesPropPSortT = nullptr;
  QComboBox* StaplesPropESortPE = nullptr;
  // Bars.
  QComboBox* TotNrC = nullptr;
  QCheckBox* AutoSetData = nullptr;
  QComboBox* AutotNrC = nullptr;
  QComboBox* Selectserie = nullptr;
  QLineEdit* Nameto = nullptr;
  // Number format.
  std::array<QRadioButton*, 3> DigOption{};
  QLineEdit* NrOfDecimal = nullptr;
  QLineEdit* NrOfDigit = nullptr;
  QCheckBox* Stacked = nullptr;
  QCheckBox* BW = nullptr;
  QCheckBox* Cool = nullptr;
  QCheckBox* intELc = nullptr;
  QCheckBox* Compare = nullptr;  // hidden: OK stores it back unchanged
  // Costs.
  std::array<QCheckBox*, 2> UseCost{};
  std::array<QCheckBox*, 2> kostintable{};
  QPushButton* ChangeCosts = nullptr;
  QLabel* HeatCE = nullptr;
  QLabel* ElectricCe = nullptr;
  QLabel* CoolCE = nullptr;
  QLabel* HeatCP = nullptr;
  QLabel* ElectricCP = nullptr;
  QLabel* CoolCP = nullptr;
  QLabel* ECostSort = nullptr;
  QLabel* PCostSort = nullptr;
  QLabel* OutSortE = nullptr;
  QLabel* OutSortP = nullptr;
  std::array<QFrame*, 3> HideIns{};
  // Help.
  std::array<QPushButton*, 19> HelpO{};  // the elements the groups have; the others stay null
  QFrame* HelpScreen = nullptr;
  std::array<QLabel*, 2> HelpText{};
  QPushButton* HelpCancel = nullptr;
  QPushButton* StaplesProbOk = nullptr;
  QPushButton* StaplesProbCancel = nullptr;

  // The dialog's name table: entry k the name of bar k + 1; SelectedStaple the entry edited.
  std::array<std::string, kOptionResNames> StapleNames{};
  int SelectedStaple = 0;
  // The user chose the bars or the receiving bar: the OK then names the receiving one anew.
  bool barsChosen_ = false;

  void StaplesPropEAutoT_Click();
  void StaplesPropPAutoT_Click();
  void StaplesPropESortT_Click();
  void StaplesPropPSortT_Click();
  void UseCost_Click();
  void ChangeCosts_Click();
  void DigOption_Click(int index);
  void NrOfDecimal_Change();
  void NrOfDigit_Change();
  void TotNrC_Click();
  void AutoSetData_Click();
  void Selectserie_Click();
  void Nameto_KeyUp();
  void HelpO_Click(int k);
  void StaplesProbOk_Click();

 public:
  // Every way of closing enables the main window again and brings it to the front.
  void done(int result) override;

 private:
  void Form_Load();
  void AutoAxis(bool energy);
  void CostUnit(bool energy);
  void ReloadCosts();
  ResNumberFormat ChosenFormat() const;
  // The eight axis boxes read with the system's decimal sign, in the order energy min, max, power
  // min, max, energy sub-ticks, label ticks, power sub-ticks, label ticks. False when the user
  // cancelled a question or a box holds no number (the window then stays open on it).
  bool ReadAxisBoxes(std::array<std::string, 8>& numbers);
  bool waitingForCosts_ = false;
};

// The main window's screen-options command and a right click on the result window's bar chart
// open the window.
void InstallOptionResOpeners();

}  // namespace qn7::gui
