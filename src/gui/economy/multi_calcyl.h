#pragma once
// The comparison window MultiCalcyl ("Jämför beräkningar"): up to five alternatives A to E of the
// building, each with its yearly energies, prices, real price changes, maintenance, interest
// rate, period and investment, and their yearly costs, present values, differences against the
// reference alternative and payback time. Modeless; opened by the main menu's MNUMMcalc. It works
// on its own copy of the program-wide comparison, which takes the copy only at OK. A typed entry
// stays pending (light green) until Enter or "Verkställ"; a refused one is named in a message and
// stays pending, nothing stored. The options panel ("Egenskaper") sets the number of alternatives,
// the chart, the fetch and the equal-value options; "Ange data" fills a column from the current
// calculation; the "?" buttons open a help panel.
#include <QDialog>

#include <memory>

#include "economy/comparison_entries.h"
#include "economy/multi_calkyl.h"
#include "printing/comparison_print.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;

namespace qn7::gui {

class QtChartControl;
class QtFormAccess;

inline constexpr char kMultiCalcylName[] = "MultiCalcyl";

class MultiCalcyl : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kColumns = MultiCalkyl::kAlternatives;

  explicit MultiCalcyl(QWidget* parent = nullptr);
  ~MultiCalcyl() override;

  static MultiCalcyl* Loaded();
  // The open window brought to the front, else a new one.
  static MultiCalcyl* Open();

  MultiCalkyl Calk;
  QWidget* Picture = nullptr;  // the window below its menus
  Integer ChangeCentralEnergyPrice = 0;
  Integer GraphView = 0;
  BackEnergyTable BackEnergy{};
  int SavedWidth = 0, SavedHeight = 0;  // pixels

  // The input boxes by row and alternative.
  QLineEdit* Box(ComparisonBox box, int i) const { return boxes_[static_cast<int>(box)][i]; }
  QLineEdit* Descript[kColumns] = {};
  QPushButton* SetData[kColumns] = {};
  QPushButton* SetReference[kColumns] = {};
  QPushButton* BackH[kColumns] = {};
  QPushButton* BackE[kColumns] = {};
  QPushButton* BackC[kColumns] = {};
  QLabel* summakostnad[kColumns] = {};
  QLabel* nuvärde[kColumns] = {};
  QLabel* NuvärdeTotalt[kColumns] = {};
  QLabel* Destcsk[kColumns] = {};
  QLabel* RefkostnadDrift[kColumns] = {};
  QLabel* RefkostnadNuDrift[kColumns] = {};
  QLabel* RefkostnadInvest[kColumns] = {};
  QLabel* Refkostnad[kColumns] = {};
  QLabel* PayOff[kColumns] = {};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* DoIt = nullptr;
  QFrame* Minihelp = nullptr;
  QtChartControl* mschart = nullptr;
  QTimer* Descripttimer = nullptr;
  // The help panel and its buttons (0, 1 and 3 to 16).
  QPushButton* Help[17] = {};
  QFrame* HelpView = nullptr;
  QTextEdit* HelpViewText = nullptr;
  QPushButton* HelpViewCancel = nullptr;
  // The options panel.
  QFrame* EconomiOptons = nullptr;
  QRadioButton* AnalyseType[2] = {};
  QComboBox* NrOfSim = nullptr;
  QLabel* NrOfSimDescr = nullptr;
  QRadioButton* FetchShoice[2] = {};
  QRadioButton* DiagraphOption[4] = {};
  QCheckBox* EqualRent = nullptr;
  QCheckBox* EqualPeriod = nullptr;
  QCheckBox* EqualRealPriceAlternation = nullptr;
  QCheckBox* EqualEnergyprice = nullptr;
  QPushButton* OptionOk = nullptr;
  QPushButton* OptionCancel = nullptr;
  // The menus.
  QMenuBar* menus = nullptr;
  QMenu* MNUFile = nullptr;
  QAction* MNUFilePrint = nullptr;
  QAction* MNUOk = nullptr;
  QAction* MNUCancel = nullptr;
  QAction* MnuEgenskaper = nullptr;

  QtFormAccess& form() { return *form_; }
  bool Pending(QLineEdit* box) const;

  // The window's commands.
  void Enter(ComparisonBox box, int i);
  void Back_Click(int carrier, int i);
  void doit_Click();
  void Descripttimer_Timer();
  void SetReference_Click(int i);
  void SetData_Click(int i);
  void AnalyseType_Click(int index);
  void MnuEgenskaper_Click();
  void OptionOk_Click();
  void OptionCancel_Click();
  void Help_Click(int index);
  void ok_Click();
  // The central prices, changed by the prices window while this one was open, taken by every
  // alternative.
  void CentralPricesChanged();
  // The texts of the shown alternatives for the printout, as the window shows them, and the
  // comparison chart drawn at the page's size. The print command stays disabled until the
  // printer's preparation is there.
  ComparisonPrintInput PrintInput();
  void MNUFilePrint_Click();

 private:
  void Build();
  void BuildOptions();
  void BuildHelp();
  void Connect();
  void Translate();
  void Refresh();
  void MarkPending(QLineEdit* box);
  // The box's text as the range rule reads it; refused with a message, nothing stored.
  bool Checked(ComparisonBox box, int i, Single& value);

  std::unique_ptr<QtFormAccess> form_;
  QLineEdit* boxes_[kComparisonBoxCount][kColumns] = {};
  ComparisonWindowFields fields_;
};

// The command "MNUMMcalc".
void RegisterMultiCalcylMenuCommand();

}  // namespace qn7::gui
