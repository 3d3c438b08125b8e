#pragma once
// The measures analysis window TotalAnalys ("Totalanalys"): the measure list of a working copy of
// the project's analysis with its groups, the method, the options, the run panel with its result
// columns and OK/Cancel. OK puts the working copy in place of the project's analysis; Cancel and
// "No" to the close question drop it. While it is open the main window is hidden.
#include <QDialog>

#include "dialogs/economy/total_analys_session.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

inline constexpr char kTotalAnalysName[] = "TotalAnalys";

class TotalAnalys : public QDialog {
  Q_OBJECT

 public:
  explicit TotalAnalys(QWidget* parent = nullptr);
  ~TotalAnalys() override;

  static TotalAnalys* Loaded();
  // The open window in front, else a new one loaded from the project's analysis.
  static TotalAnalys* ShowModeless();

  TotalAnalysSession& Session() { return session_; }
  TotalAnalysClass& My_TotalAnalysVärde() { return session_.Work(); }

  void SetData();
  void CheckAnalyseTime();

  void Add_Click();
  void Edit_Click();
  void Delete_Click();
  void Clone_Command_Click();
  void MeasureList_Click();
  void Analysmetod_Click(int index);
  void AutoAnalyse_Click(int index);
  void CancelCalc_Click();
  void Resultatlista_Click(int index);
  void LowestRentAct_Click(int index);
  void SplitHeat_Click();
  void ShowOptions();
  // The run panel over the window, the window grown to hold its columns.
  void ShowRunPanel();
  void OptionOk_Click();
  void ExitIfError_Auto_Click(bool on);
  void ok_Click();
  void Cancel_Click();

  QListWidget* MeasureList = nullptr;
  QPushButton* Add = nullptr;
  QPushButton* Delete = nullptr;
  QPushButton* Edit = nullptr;
  QPushButton* Sort = nullptr;
  QPushButton* Clone_Command = nullptr;
  QCheckBox* UseAllMeasures = nullptr;
  QLineEdit* AntalÅtgärder = nullptr;
  QLabel* AntalÅtgärderLabel = nullptr;
  QPushButton* GoTox = nullptr;
  QPushButton* PotIn = nullptr;
  QGroupBox* AnalysmetodFrame = nullptr;
  QRadioButton* Analysmetod[3] = {};
  QCheckBox* BatchFile = nullptr;
  QLineEdit* BatchRunDescriptionFile = nullptr;
  QLabel* BatchRunDescriptionFileLabel = nullptr;
  QPushButton* BatchRunDescriptionFileCommand = nullptr;
  QFrame* HideStart = nullptr;
  QLabel* CalcTid = nullptr;
  QPushButton* AutoAnalyse[2] = {};
  QPushButton* ShowResult = nullptr;
  QPushButton* ShowLatest = nullptr;
  QPushButton* LifeTime_Command = nullptr;
  QPushButton* Option_Command = nullptr;
  QPushButton* Priser_Command = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

  QFrame* RunIndikator = nullptr;
  QProgressBar* BakGrund = nullptr;
  QLabel* RunindicSiff = nullptr;
  QLabel* RunindicSiffX = nullptr;
  QLabel* ResultatHead[44] = {};
  QListWidget* Resultatlista[22] = {};
  QListWidget* Resultatlistap[22] = {};
  QLabel* VÄRMESAKNAS = nullptr;
  QLabel* ResCoop = nullptr;
  QPushButton* CancelCalc = nullptr;

  QFrame* Options = nullptr;
  QLineEdit* SolfångarArea = nullptr;
  QCheckBox* SolfångarAreaRoof = nullptr;
  QCheckBox* LowestRentAct[4] = {};
  QLineEdit* LowestRent[4] = {};
  QCheckBox* SplitHeat = nullptr;
  QCheckBox* Sortafter = nullptr;
  QGroupBox* CombineFrame = nullptr;
  QRadioButton* Combine[2] = {};
  QRadioButton* ValKod[2] = {};
  QPushButton* OptionOk = nullptr;
  QPushButton* OptionCancel = nullptr;

  QMenuBar* Menu = nullptr;
  QAction* ExitIfError_AutoChBxOn = nullptr;
  QAction* ExitIfError_AutoChBxOff = nullptr;
  QMenu* mnuExitIfError = nullptr;
  QAction* mnuExit = nullptr;

  // True while a run of the working copy is under way.
  bool Running() const { return running_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void BuildRunPanel();
  void BuildOptions();
  void Form_Load();
  void Form_Activate();
  void PlaceOverlays();
  void ShowMainWindow(bool shown);
  void CloseWith(void (TotalAnalys::*finish)());
  void FinishOk();
  void OkSteps();
  void AfterOk();
  void FinishCancel();
  bool StoreOptions();

  TotalAnalysSession session_;
  bool running_ = false;
  bool stopRequested_ = false;
  bool closing_ = false;
  bool chooseBuilding_ = false;
  bool measuredOffered_ = false;
  void (TotalAnalys::*afterRun_)() = nullptr;
};

// The main menu's "Totalanalys" (MNU_Total).
void RegisterTotalAnalysMenuCommand();

}  // namespace qn7::gui
