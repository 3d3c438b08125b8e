#pragma once
// The prices window CostsKonstants ("Priser"): the program-wide energy prices per kWh and prices
// per installed kW of heat, electricity and district cooling, the currency text of each kind of
// price and whether the same prices are used throughout the program. They are settings, not part
// of the project. Opened by the main menu's "Priser" (MNUCosts) with the settings' handshake:
// Wait1 is 1 while the window is open and no other window takes input meanwhile; Wait2 says whether
// OK stored the prices. OK checks every price box, stores and asks the result window to refresh.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

inline constexpr char kCostsKonstantsName[] = "CostsKonstants";

class CostsKonstants : public QDialog {
  Q_OBJECT

 public:
  explicit CostsKonstants(QWidget* parent = nullptr);
  ~CostsKonstants() override;

  static CostsKonstants* Loaded();
  // The handshake of the menu command: the open window brought to the front (a second opening is
  // refused while one waits), else a new one, modal to the whole program, with Wait1 1 until it
  // closes.
  static CostsKonstants* OpenFrom(QWidget* opener);

  QLineEdit* HeatCE = nullptr;
  QLineEdit* ElectricCe = nullptr;
  QLineEdit* CoolCE = nullptr;
  QLineEdit* HeatCP = nullptr;
  QLineEdit* ElectricCP = nullptr;
  QLineEdit* CoolCP = nullptr;
  QLabel* ESort[3] = {};
  QLabel* PSort[3] = {};
  QLineEdit* ECostSort = nullptr;
  QLineEdit* PCostSort = nullptr;
  QCheckBox* UseEnergyCost = nullptr;
  QCheckBox* UsePowerCost = nullptr;
  QCheckBox* CostSame = nullptr;
  // Ticked, the costs take HeatCE for heat; else the heating units' price, which the note gives.
  QCheckBox* HeatOwnPrice = nullptr;
  QLabel* HeatPriceNote = nullptr;
  QLabel* Label[8] = {};  // the heads, the three rows and "Valuta"
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

  void ok_Click();

 private:
  void Form_Load();
  void ShowColumn(bool energy, bool shown);
  void ShowHeatPrice(bool own);
};

// The command "MNUCosts".
void RegisterCostsKonstantsMenuCommand();

}  // namespace qn7::gui
