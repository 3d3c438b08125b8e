#pragma once
// The logic of the window EasyInput, "Starta projekt med standardbyggnad": a new project from a
// standard building of the catalogue (dialogs/common/standard_building_catalogue.h) and, in the
// window's edit mode, the upkeep of the catalogue. The window's controls are reached by name
// (FormAccess); the window calls the handlers below for its events. A handler that selects a
// list entry from code runs that list's click handler itself, so the window passes on only the
// clicks that come from the user.
//
// OK loads the selected variant, calculates it, moves it to the chosen climate site, rescales
// its envelope to the typed length, width and storeys and calculates again. The new project has
// no file of its own: Save asks for a name, and neither the catalogue nor the file of the
// project open before is ever written by it. A variant that cannot be loaded leaves the open
// project, its names and results as they were.
#include <string>
#include <vector>

#include "runtime/types.h"
#include "platform/form_access.h"

namespace qn7 {

inline constexpr char kEasyInputFormName[] = "EasyInput";
// The operation the runs of OK are named by (errors, run backups).
inline constexpr char kEasyInputOperation[] = "Laddning av fil";

// Texts of our own.
inline constexpr Integer kEasyInputNoVariantText = 9860;
inline constexpr Integer kEasyInputDimensionsText = 9861;
inline constexpr Integer kEasyInputNotRescaledText = 9862;
inline constexpr Integer kEasyInputFileSystemText = 9863;

// The panel modes of the change panel ChangeMenu.
enum class EasyInputPanel : Integer {
  None = 0,
  NewType = 1,
  RenameType = 2,
  DeleteType = 3,
  NewVariant = 4,
  RenameVariant = 5,
  DeleteVariant = 6,
};

class EasyInput_Dialog {
 public:
  // Sets the window up: defaults 40, 20 and 3, the edit mode, the type and variant lists (first
  // type, first variant) and the climate sites (first site). An error shows its text and ends
  // the set-up.
  void Form_Load(FormAccess& form);

  // Fills I_Type from the catalogue's root and selects the entry at `preferred` (entry 0 when the
  // list is shorter; with a negative index, entry 0 too), then fills the variants. The number of
  // types.
  Integer PrintAllTypes(FormAccess& form, Integer preferred);
  // Fills I_Constr from the current type folder and selects the entry at `preferred` (entry 0
  // when the list is shorter, none for -1).
  void PrintAllConstruction(FormAccess& form, Integer preferred);

  void I_Type_Click(FormAccess& form);
  void I_Constr_Click(FormAccess& form);
  void I_Site_Click(FormAccess& form);
  // True when the window is to close: the new project is loaded, rescaled and calculated.
  bool ok_Click(FormAccess& form);

  // The edit mode shows the catalogue commands.
  void I_Advanced_Click(FormAccess& form);
  void NewType_Click(FormAccess& form);
  void AddB_Click(FormAccess& form);
  void EditTyp_Click(FormAccess& form);
  void SubType_Click(FormAccess& form);
  void NewCon_Click(FormAccess& form);
  void EditCon_Click(FormAccess& form);
  void SubCon_Click(FormAccess& form);
  void ChangeOk_Click(FormAccess& form);
  void ChangeCancel_Click(FormAccess& form);
  // Stores the open project over the selected variant, without a question.
  void StoreData_Click(FormAccess& form);
  // Stores the description box as the selected variant's description.
  void StoreInfo_Click(FormAccess& form);
  // Appends the key figures of the last calculation to the description box.
  void AddInfo_Click(FormAccess& form);

  // Writes the description box into `fileName`.
  void SaveInfo(FormAccess& form, const std::string& fileName);

  // The catalogue's root folder: the typical-buildings entry of the directory table; for the
  // built-in entry the user's own catalogue, or the shipped one until the user's exists.
  static std::string Root();
  const std::string& CurrentTypeFolder() const { return currentTypeFolder_; }
  const std::string& CurrentConstruction() const { return currentConstruction_; }
  Integer SelectedIndex() const { return selectedIndex_; }
  Long SelectedSite() const { return selectedSite_; }
  // The site number of entry i of I_Site; -1 outside the filled entries.
  Long SiteNumber(Integer i) const;
  EasyInputPanel PanelMode() const { return panelMode_; }
  // True while OK works; the window may not close under it.
  bool Busy() const { return okRunning_; }

 private:
  // The base path of the variant selected in I_Constr of the selected type; "" when none is.
  std::string SelectedVariantBase(FormAccess& form) const;
  std::string SelectedTypeName(FormAccess& form) const;
  std::string ConstructionName(int index) const;
  void FillSites(FormAccess& form);
  void ShowPanel(FormAccess& form, EasyInputPanel mode, bool nameShown, const std::string& name,
                 const std::string& label1, const std::string& label2, Integer okText, Integer cancelText);
  void HidePanel(FormAccess& form);
  // Each returns whether the panel may close.
  bool NewTypeOk(FormAccess& form, const std::string& name);
  bool RenameTypeOk(FormAccess& form, const std::string& name);
  bool DeleteTypeOk(FormAccess& form);
  bool NewVariantOk(FormAccess& form, const std::string& name);
  bool RenameVariantOk(FormAccess& form, const std::string& name);
  bool DeleteVariantOk(FormAccess& form);
  // Before the first change of the shipped catalogue: the catalogue is copied into the user's
  // own folder and the lists follow into the copy, which is changed instead.
  void OwnCatalogueForChange();
  // Saves the open project into `path`; the project's own file, names and saved-or-not state
  // stay as they were.
  bool StoreProjectAt(const std::string& path);

  std::vector<std::string> typeFolders_;
  std::vector<std::string> constructions_;
  // The names on disk, in the lists' order: a list shows a shipped name in the window's language.
  std::vector<std::string> typeNames_;
  std::vector<std::string> constructionNames_;
  std::string currentTypeFolder_;
  std::string currentConstruction_;
  Integer selectedIndex_ = -1;
  std::vector<std::string> climateFiles_;
  std::vector<Long> siteNumbers_;
  Long selectedSite_ = -1;
  EasyInputPanel panelMode_ = EasyInputPanel::None;
  bool okRunning_ = false;
};

}  // namespace qn7
