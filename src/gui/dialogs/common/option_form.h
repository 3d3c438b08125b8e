#pragma once
// The program settings window OptionForm ("Inställningar"): a menu bar of five pages, the general
// options, the indoor-temperature diagram's curves and colours, a panel no page shows, and OK and
// Cancel. OK checks its number boxes, stores every page, runs the calculation and closes; every
// way of closing writes the settings file and the registry values. One instance for the program;
// modal from the result window, modeless from the main window's tools menu.
#include <QDialog>
#include <QString>

#include <array>

#include "dialogs/common/option_form_logic.h"
#include "dialogs/common/option_form_pages.h"
#include "runtime/types.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qn7::gui {

inline constexpr char kOptionFormName[] = "OptionForm";

class OptionForm : public QDialog {
  Q_OBJECT

 public:
  explicit OptionForm(QWidget* parent = nullptr);
  ~OptionForm() override;

  static OptionForm* Loaded();
  static OptionForm* Show(bool modal);
  // The openers from the result windows clear the panel's project choice first.
  static OptionForm* ShowCleared(bool modal);

  QMenuBar* menuBar = nullptr;
  std::array<QAction*, 5> menu{};
  std::array<QFrame*, 6> page{};  // 0..4 the menu's pages, 5 the panel no page shows
  QLabel* title = nullptr;
  // General page.
  QCheckBox* SteadyShow = nullptr;
  QCheckBox* ExportExcel_Version_1_checkbox = nullptr;
  QCheckBox* OnlyClipboard_Check = nullptr;
  QCheckBox* HvacMeny = nullptr;
  QLineEdit* Vdag = nullptr;
  QLineEdit* FreeSolar = nullptr;
  QLineEdit* FreePerson = nullptr;
  QComboBox* SellectionOfStart = nullptr;
  QCheckBox* AdvanceUser = nullptr;
  QCheckBox* TagLine = nullptr;
  QCheckBox* ShowNoClimateSystem = nullptr;
  QCheckBox* ShowBuildingNetNeed = nullptr;
  QCheckBox* Start_m_n_p = nullptr;
  std::array<QCheckBox*, 3> Memkurv{};
  std::array<QRadioButton*, 2> autoeffekt{};
  QLineEdit* effskala = nullptr;
  QCheckBox* lines = nullptr;
  QCheckBox* OP_Raster = nullptr;
  QCheckBox* Timskala = nullptr;
  QCheckBox* Symetri = nullptr;
  QCheckBox* showmeny = nullptr;
  QCheckBox* showmaxandmin = nullptr;
  // Indoor-temperature diagram page.
  std::array<QCheckBox*, 11> Diag_m2{};
  std::array<QPushButton*, 5> Colch{};
  std::array<QLabel*, 5> Co{};
  // The panel no page shows.
  QCheckBox* toolbar = nullptr;
  QCheckBox* Auto_calc = nullptr;
  QCheckBox* Auto_view = nullptr;
  QCheckBox* Check_change = nullptr;
  QCheckBox* color = nullptr;
  QLineEdit* Klimat_dir = nullptr;
  QLineEdit* Axelstart = nullptr;
  QPushButton* priser = nullptr;
  QRadioButton* proj = nullptr;
  // Language and region page.
  std::array<QRadioButton*, 9> LanSelection{};
  std::array<QWidget*, 9> LanSelectionFlag{};
  QCheckBox* Viewcode = nullptr;
  std::array<QRadioButton*, 2> RegSel{};
  // Printer, font and page-layout page.
  QPushButton* OptionBlankett = nullptr;
  std::array<QLineEdit*, kPageBoxes> valm{};
  QCheckBox* frames = nullptr;
  QCheckBox* Sel_printer = nullptr;
  QLabel* Printername = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* Bytskrivare = nullptr;
  QLabel* Namn = nullptr;
  QLabel* size = nullptr;
  QCheckBox* Bold = nullptr;
  QCheckBox* Italic = nullptr;
  QPushButton* BytFont = nullptr;
  // Folders and standard files page.
  QListWidget* SpaceFiles = nullptr;
  QLabel* ovskrinfo = nullptr;
  QLineEdit* FileDirBox = nullptr;
  QLineEdit* FileNameBox = nullptr;
  QLabel* FileNameBoxL = nullptr;
  QCheckBox* FileUpdateBox = nullptr;
  QPushButton* ReadFile = nullptr;
  QFrame* WaitPanel = nullptr;
  QTimer* WaitPanelTimer = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  void menu_Click(int n);
  // The captions in the current language, the page menu's entries too.
  void Rename_OtionForm();
  void Ok_Click();
  void priser_Click();
  void Colch_Click(int i);
  void effskala_Change();
  void LanSelection_Click(int k);
  void Bytskrivare_Click();
  void BytFont_Click();
  void SpaceFiles_Click(int row);
  void ReadFile_Click();
  int ShownPage() const;
  // Set when opening could not fill the window: OK then stores nothing.
  bool FillFailed() const { return fillFailed_; }

 protected:
  void showEvent(QShowEvent* event) override;

 public:
  void done(int result) override;

 private:
  void Fill();
  void FillValues(const OptionFormValues& v);
  void FillLanguages();
  void FillPrinterPage();
  void FillFileKinds();
  void ShowPrintFont();
  // The row of the file-kind list under the cursor, or nullptr before a row is chosen.
  AdressSpec* CursorCopy() const;
  DirectoryCopies copies_{};
  QString printerShown_;
  int selectedRow_ = -1;
  bool fillFailed_ = false;
  std::array<Long, 5> colour_{};
  Integer menuLanguageAtOpening_ = 0;
  bool written_ = false;
};

// The main window's tools command and the result window's options button open the window.
void InstallOptionFormOpeners();

}  // namespace qn7::gui
