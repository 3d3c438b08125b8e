#pragma once
// The measures analysis window TotalAnalys ("Totalanalys"): the measure list of a working copy of
// the project's analysis with its groups, the method, the options, the run panel with its result
// columns and OK/Cancel. OK puts the working copy in place of the project's analysis; Cancel and
// "No" to the close question drop it. While it is open the main window is hidden.
#include <QDialog>

#include <optional>
#include <utility>
#include <vector>

#include "dialogs/economy/total_analys_session.h"
#include "economy/measures/measure_order.h"

class QAction;
class QCheckBox;
class QComboBox;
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
  // The options panel shows the working analysis's criterion, rate limits, heat order and
  // collector area: at the load and when a package replaces the analysis.
  void ShowOptionsData();
  void CheckAnalyseTime();

  void Add_Click();
  void Edit_Click();
  void Delete_Click();
  void Clone_Command_Click();
  void MeasureList_Click();
  void Analysmetod_Click(int index);
  void AutoAnalyse_Click(int index);
  void ShowLatest_Click();
  void CancelCalc_Click();
  void Resultatlista_Click(int index);
  void LowestRentAct_Click(int index);
  void SplitHeat_Click();
  void ShowOptions();
  // Grows the window to hold a panel of `need` at its top left, as far as the screen allows.
  void GrowToHold(QSize need);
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
  QRadioButton* ValKod[3] = {};
  QPushButton* OptionOk = nullptr;
  QPushButton* OptionCancel = nullptr;

  QLabel* LowestRentLabel[4] = {};

  // The service lives ("Livslängder"), rows r = 1..25 at index r − 1.
  void LifeTime_Command_Click();
  void AntalBrukstiderLabelText_Change();
  void AntalBrukstiderAdd_Click(int step);
  void BrukstiderÅrText_Change(int index);
  void BrukstiderFärgText_Click(int index);
  void BrukstidsOk_Click();
  QFrame* BrukstiderFrame = nullptr;
  QLabel* AntalBrukstiderLabel = nullptr;
  QLineEdit* AntalBrukstiderLabelText = nullptr;
  QPushButton* AntalBrukstiderAdd = nullptr;
  QPushButton* AntalBrukstiderSub = nullptr;
  QLabel* BrukstidLabel[25] = {};
  QLineEdit* BrukstiderÅrText[25] = {};
  QLineEdit* BrukstiderFärgText[25] = {};
  QLabel* DescLabel1[2] = {};
  QLabel* DescLabel2[2] = {};
  QCheckBox* AnvändBrukstidsfärg = nullptr;
  QCheckBox* DrawBruksLines = nullptr;
  QPushButton* BrukstidsOk = nullptr;
  QPushButton* BrukstidsCancel = nullptr;

  // The prices ("Priser"); index 0 heat, 1 electricity, 2 district cooling.
  void Priser_Command_Click(bool fromMenu = false);
  void UsePrice_OffHeat_Click();
  void Taxesystem_Check_Click(int index);
  void EditTaxesystem_Click(int index);
  void PriceOk_Click();
  void PotIn_Click();
  QFrame* FrameForPrices = nullptr;
  QGroupBox* Värme_Frame = nullptr;
  QGroupBox* ElFrame = nullptr;
  QGroupBox* Frame2 = nullptr;
  QLineEdit* ManuellIndata[3] = {};
  QLabel* ManuellIndataLabel[5] = {};  // 0, 3 and 4
  QLabel* ManuellIndataSort[5] = {};   // 0, 3 and 4
  QCheckBox* Taxesystem_Check[3] = {};
  QPushButton* EditTaxesystem[3] = {};
  QFrame* TaxePic[3] = {};
  QCheckBox* UsePrice_OffHeat = nullptr;
  // Shown while the analysis's own heat price overrides the heating units' price.
  QLabel* OwnHeatPriceNote = nullptr;
  QLabel* ManuellIndata_Label = nullptr;
  QPushButton* PriceOk = nullptr;
  QPushButton* PriceCancel = nullptr;

  // The new order of the measures ("Sortera").
  void Sort_Click();
  void ZETA(bool x);
  void CommandMove_Click(int index);
  void SortOk_Click();
  void CommandCancel_Click();
  bool SortMode() const { return sortOrder_.has_value(); }
  QFrame* SortFrame = nullptr;
  QListWidget* ÅtgärderList_To = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* CommandMove[2] = {};
  QPushButton* SortOk = nullptr;
  QPushButton* CommandCancel = nullptr;

  // The measure count and the favourites.
  void AntalÅtgärder_Change();
  void mnuSubItem_Click(int index);
  void MNUAdminFavorits_Click();
  void FavoritLista_Click();
  void FavAdmOption_Click(int index);
  void StdÅtgärdslist_Click(int index);
  void AddFav_Click();
  void DeleteFavorit_Click();
  void reset_Click();
  void AdminFavoritsClose_Click();
  void SelFile_Click();
  // The three panels that lie over the window: options, prices, service lives.
  void HideOverlayPanels();
  void FavÅText_LostFocus();
  QFrame* AdminFavorits = nullptr;
  QListWidget* FavoritLista = nullptr;
  QLineEdit* FavÅText = nullptr;
  QRadioButton* FavAdmOption[2] = {};
  QComboBox* StdÅtgärdslist = nullptr;
  QLineEdit* FileName2 = nullptr;
  QPushButton* SelFile = nullptr;
  QPushButton* AddFav = nullptr;
  QPushButton* DeleteFavorit = nullptr;
  QPushButton* reset = nullptr;
  QPushButton* AdminFavoritsClose = nullptr;
  QMenu* mnuFav = nullptr;
  std::vector<QAction*> mnuSubItem;
  QAction* MNUAdminFavorits = nullptr;
  QAction* MNUPriser = nullptr;
  QAction* MNUBrukstioder = nullptr;
  QMenu* mnuArkiv = nullptr;
  QMenu* mnuRedigera = nullptr;

  QMenuBar* Menu = nullptr;
  QAction* ExitIfError_AutoChBxOn = nullptr;
  QAction* ExitIfError_AutoChBxOff = nullptr;
  QMenu* mnuExitIfError = nullptr;
  QAction* mnuExit = nullptr;

  // True while a run of the working copy is under way.
  bool Running() const { return running_; }
  // Escape closes the window as its close box does, with the question.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildRunPanel();
  void BuildOptions();
  void Form_Load();
  void Form_Activate();
  void PlaceOverlays();
  void PlacePanels();
  void ShowMainWindow(bool shown);
  void CloseWith(void (TotalAnalys::*finish)());
  void FinishOk();
  void OkSteps();
  void AfterOk();
  void FinishCancel();
  bool StoreOptions();
  void BuildLifePanel();
  void BuildPricePanel();
  void BuildSortPanel();
  void BuildFavouritePanel();
  void BuildFavouriteMenu();
  void ShowOverlay(QFrame* panel);
  void ShowSortLists();
  // A drag between the new-order lists: nothing when the event is not one; else whether it is taken.
  std::optional<bool> SortListDragEvent(QObject* watched, QEvent* event);
  void PaintSwatch(QWidget* swatch, Long colour);
  int FavSelected = -1;
  std::optional<MeasureOrder> sortOrder_;
  std::vector<std::pair<QWidget*, bool>> lockedEnabled_;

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
