#pragma once
// The district-heating tariff windows: the seasonal tariff Fjarrvarmetaxa, the manual tariff
// Fjarrvarmetaxa_man with its panel of extra energy costs (ExtraView), and the manual tariff's
// supply temperatures DistrictHeatingTempForm. All modal; their logic is Qt-free
// (economy/tariffs). Their texts are the tariffs' own Swedish texts in every language.
#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "economy/tariffs/manual_tariff_editor.h"
#include "economy/tariffs/seasonal_tariff_editor.h"
#include "economy/tariffs/supply_temperature_editor.h"
#include "gui/platform/qt_form_access.h"
#include "runtime/function_ref.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qn7::gui {

// The favourites and file menus both tariff windows carry.
struct TariffMenus {
  QAction* mnuLoad = nullptr;
  QAction* Mnusave = nullptr;
  QAction* MnusaveAs = nullptr;
  QAction* Mnu_AddToFav = nullptr;
  QAction* Mnu_DelFromFav = nullptr;
  std::array<QAction*, 16> Mnu_Fav{};
  QAction* MNU_Extra = nullptr;  // the manual window's only
};

class Fjarrvarmetaxa : public QDialog {
  Q_OBJECT

 public:
  explicit Fjarrvarmetaxa(TariffEditorOpening opening, QWidget* parent = nullptr);
  ~Fjarrvarmetaxa() override;
  // Opens the window modally; returns when it has closed.
  static void ShowModal(const TariffEditorOpening& opening);
  // A loaded window, not shown yet (the modal opening shows it).
  static Fjarrvarmetaxa* Make(const TariffEditorOpening& opening);
  static Fjarrvarmetaxa* Loaded();
  // Runs a handler under the window's catch, which shows what it lets out.
  void Run(FunctionRef<void()> handler);

  SeasonalTariffEditor& logic() { return logic_; }
  QtFormAccess& form() { return *form_; }

  std::array<QLineEdit*, 6> EFFEKT_NIVÅ{};
  // Under each class's heading the powers it covers, from its lower limit to the next one, as the
  // limit boxes on its two boundaries read.
  std::array<QLabel*, 5> ClassRange{};
  std::array<QLineEdit*, 5> FAST_AVGIFT{}, EFFEKT_AVGIFT{}, ENERGI_VINTER_AVGIFT{}, ENERGI_VARHOST_AVGIFT{},
      ENERGI_SOMMAR_AVGIFT{};
  std::array<QRadioButton*, 2> Effektavgiftberäkning{};
  QLineEdit* Namn = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* CH_Mode = nullptr;
  TariffMenus menus;

 private:
  void Build();
  void ok_Click();
  void CH_Mode_Click();
  void ShowClassRanges();

  // The captions the refusals name the boxes by: the rows' (the limits', then the fees') and a
  // class heading's.
  std::array<QLabel*, 6> rowCaptions_{};
  QLabel* classCaption_ = nullptr;
  SeasonalTariffEditor logic_;
  std::unique_ptr<QtFormAccess> form_;
};

class DistrictHeatingTempForm : public QDialog {
  Q_OBJECT

 public:
  explicit DistrictHeatingTempForm(QWidget* parent = nullptr);
  ~DistrictHeatingTempForm() override;
  // Filled from the tariff and shown modally; OK writes the tariff.
  static void ShowModal(Taxesystem_man_Class& source);
  static DistrictHeatingTempForm* Make(Taxesystem_man_Class& source);
  void Run(FunctionRef<void()> handler);

  SupplyTemperatureEditor& logic() { return logic_; }
  QtFormAccess& form() { return *form_; }

  QLineEdit* PowerDim_Text = nullptr;
  QLineEdit* FlowDim_Text = nullptr;
  QLineEdit* ReturnTempDim_Text = nullptr;
  std::array<QLabel*, 2> FramledningVal_Label{};
  QPushButton* Framledning_Command = nullptr;
  QFrame* Framledning_Picture = nullptr;
  QComboBox* Framledning_ValAvTidsuppdelning_Combo = nullptr;
  std::array<QLabel*, 12> Framledning_Label{};
  std::array<QLineEdit*, 12> Framledning_Text{};
  std::array<QLabel*, 12> FramledningSort_Label{};
  QPushButton* Framledning_Ok = nullptr;
  QPushButton* Framledning_Cancel = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Build();
  bool filling_ = false;

  SupplyTemperatureEditor logic_;
  std::unique_ptr<QtFormAccess> form_;
  QWidget* main_ = nullptr;
  // The captions of the design power, flow and return temperature, which the refusals name.
  std::array<QLabel*, 3> dimCaptions_{};
};

class Fjarrvarmetaxa_man : public QDialog {
  Q_OBJECT

 public:
  explicit Fjarrvarmetaxa_man(TariffEditorOpening opening, QWidget* parent = nullptr);
  ~Fjarrvarmetaxa_man() override;
  static void ShowModal(const TariffEditorOpening& opening);
  static Fjarrvarmetaxa_man* Make(const TariffEditorOpening& opening);
  static Fjarrvarmetaxa_man* Loaded();
  // Runs a handler under the window's catch, then sizes the window as the logic asks.
  void Run(FunctionRef<void()> handler);

  ManualTariffEditor& logic() { return logic_; }
  QtFormAccess& form() { return *form_; }

  // Per row 1..12 (element row - 1 of the label, combo and button arrays).
  std::array<std::array<QLineEdit*, 5>, 13> Grid{};  // [row][column 0, 2, 3, 4]
  std::array<QLabel*, 12> ENERGI_AVGIFT_Label{};
  std::array<QComboBox*, 12> Extra{};
  std::array<QLabel*, 12> Label_Head_Power{};
  std::array<QPushButton*, 12> Obegränsad{};
  std::array<QComboBox*, 2> ValAvupplösning{};
  std::array<QRadioButton*, 2> Effektavgiftberäkning{};
  QLineEdit* Namn = nullptr;
  QPushButton* ExtraCost = nullptr;
  QPushButton* FramledningsTemp_Command = nullptr;
  QPushButton* CH_Mode = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  TariffMenus menus;
  // The extra energy costs panel.
  QFrame* ExtraView = nullptr;
  QListWidget* List1 = nullptr;
  QLineEdit* Namn_TextBox = nullptr;
  std::array<QComboBox*, 2> Villkår_Combo{};
  QLineEdit* Villkår_Text = nullptr;
  QComboBox* Villkår_sort_Combo = nullptr;
  QComboBox* Inverkan_Combo = nullptr;
  QLineEdit* Inverkan_Text = nullptr;
  QComboBox* Inverkan_Sort_Combo = nullptr;
  QPushButton* AddButton = nullptr;
  QPushButton* SUB_Button = nullptr;
  QPushButton* ExtraView_OK = nullptr;
  QPushButton* ExtraView_Cancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildExtraView();
  void ok_Click();
  void CH_Mode_Click();
  void ApplySize();

  ManualTariffEditor logic_;
  std::unique_ptr<QtFormAccess> form_;
  QWidget* grid_ = nullptr;
};

// Installs the tariff windows as the heat supply dialog's editors.
void InstallTariffWindowLinks();

}  // namespace qn7::gui
