#include "dialogs/common/easy_input_dialog.h"

#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/common/standard_building_catalogue.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "runtime/convert.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/project_open.h"
#include "storage/project_save.h"

namespace qn7 {

namespace {

namespace fs = std::filesystem;

// More climate files than these tables hold end the window's set-up with error 9.
constexpr int kSiteListFileLimit = 1000;
constexpr int kSiteListLimit = 101;

constexpr Integer kCatalogueNoTypesText = 5044;
constexpr Integer kCatalogueNoFilesText = 5058;
constexpr Integer kCatalogueDescriptionOfText = 5032;
constexpr Integer kCatalogueNameTakenText = 5035;
constexpr Integer kCatalogueTypeNotListedText = 5029;
constexpr Integer kCataloguePanelOkText = 16;
constexpr Integer kCataloguePanelCancelText = 5020;
constexpr Integer kCataloguePanelYesText = 1843;
constexpr Integer kCataloguePanelNoText = 1842;

// The shipped catalogue's types and buildings are named in Swedish on disk, where the catalogue
// finds them; an English window lists them by these names.
constexpr std::pair<std::string_view, std::string_view> kShippedCatalogueNames[] = {
    {"Bostad", "Dwelling"},
    {"Kontor", "Office"},
    {"Skola", "School"},
    {"Hyresfastighet", "Multi-dwelling building"},
    {"Typkontor", "Typical office"},
    {"Typskola", "Typical school"},
};

std::string ShownCatalogueName(const std::string& name) {
  if (!IsEnglishLanguage()) return name;
  for (const auto& [swedish, english] : kShippedCatalogueNames)
    if (name == swedish) return std::string(english);
  return name;
}

constexpr const char* kCatalogueEditButtons[] = {"StoreData", "NewCon", "NewType", "StoreInfo", "EditCon",
                                                 "EditTyp",   "SubCon", "SubType", "AddInfo"};

std::string CatalogueText(Integer n) { return popt().Language().Strings(n); }

std::string FailureText(const std::exception& e) {
  if (const auto* error = dynamic_cast<const RuntimeError*>(&e)) return error->Description();
  return e.what();
}

// A failure of the file system while the catalogue changes: said, and the panel stays.
void ReportFileSystemFailure(const std::exception& e) {
  MsgBox(CatalogueText(kEasyInputFileSystemText) + " " + FailureText(e), vbOKOnly | vbExclamation);
}

// A name must stay one entry of its folder.
void RequireCatalogueName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
    throw RuntimeError(Err::BadFileName);
}

bool CatalogueEntryExists(const std::string& path) {
  std::error_code ec;
  if (fs::exists(ToNativePath(path), ec)) return true;
  return fs::exists(ResolvePathNoCase(ToNativePath(path)), ec);
}

// A variant's description in the window's language: an English window reads the English one
// beside it where there is one ("name.english.qni"), and stores an edit there.
std::string VariantDescriptionFile(const std::string& base) {
  const std::string english = VariantFile(base, ".english.qni");
  if (IsEnglishLanguage() && CatalogueEntryExists(english)) return english;
  return VariantFile(base, ".qni");
}

// The same entry of the folder, spelt perhaps in other letter case.
bool SameCatalogueEntry(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(ResolvePathNoCase(ToNativePath(a)), ResolvePathNoCase(ToNativePath(b)), ec);
}

// Deletes exactly that file: a name the folder listed may hold "*" or "?", which Kill would take
// for a pattern.
void DeleteCatalogueFile(const std::string& path) {
  std::error_code ec;
  const fs::path file = ResolvePathNoCase(ToNativePath(path));
  if (!fs::is_regular_file(file, ec)) throw RuntimeError(Err::FileNotFound);
  if (!fs::remove(file, ec) || ec) throw RuntimeError(Err::PathFileAccessError);
}

// A project file or a description of that base.
bool VariantNameTaken(const std::string& base) { return !Dir(base + ".qn?").empty(); }


void ShowNameInResultCaption() {
  const AppState& s = appState();
  if (FormAccess* res = Forms().Find(kResultWindowFormName))
    res->SetCaption(ControlId(""), s.ResultCaptionPrefix + s.Ps_ProjectFileName);
}

void RunCatalogueProject(Integer summing) { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, summing); }

// The class text of a heaviness or storage class 0, 1, 2.
std::string KeyFigureClassText(Integer c) {
  if (c < 0 || c > 2) return {};
  return CatalogueText(static_cast<Integer>(369 + c));
}

// The project's saved-or-not state across a save into the catalogue, which is not its own file.
class CatalogueSaveStateKeeper {
 public:
  CatalogueSaveStateKeeper() : saved_(appState().Pv_SavedChangeTime), inputChanged_(appState().Pl_InputChanged) {}
  ~CatalogueSaveStateKeeper() {
    appState().Pv_SavedChangeTime = saved_;
    appState().Pl_InputChanged = inputChanged_;
  }
  CatalogueSaveStateKeeper(const CatalogueSaveStateKeeper&) = delete;
  CatalogueSaveStateKeeper& operator=(const CatalogueSaveStateKeeper&) = delete;

 private:
  double saved_;
  bool inputChanged_;
};

CatalogueFolders CurrentCatalogueFolders() {
  std::string named = popt().Adress().TypeBuild().Dir;
  while (named.size() > 1 && (named.back() == '/' || named.back() == '\\')) named.pop_back();
  return {named, UserCatalogueFolder(), ShippedCatalogueFolder(popt().SROOTDIR)};
}

}  // namespace

std::string EasyInput_Dialog::Root() { return CatalogueReadFolder(CurrentCatalogueFolders()); }

void EasyInput_Dialog::OwnCatalogueForChange() {
  const CatalogueFolders folders = CurrentCatalogueFolders();
  const std::string shipped = Root();
  if (!IsShippedCatalogue(folders, shipped)) return;
  CopyShippedCatalogue(folders);
  // The lists name the same entries in the copy.
  const std::string own = Root();
  const auto moved = [&](std::string& path) {
    if (path == shipped || path.starts_with(shipped + "/")) path = own + path.substr(shipped.size());
  };
  for (std::string& path : typeFolders_) moved(path);
  for (std::string& path : constructions_) moved(path);
  moved(currentTypeFolder_);
  moved(currentConstruction_);
}

Long EasyInput_Dialog::SiteNumber(Integer i) const {
  if (i < 0 || i >= static_cast<Integer>(siteNumbers_.size())) return -1;
  return siteNumbers_[static_cast<std::size_t>(i)];
}

// ---- Opening and the lists -------------------------------------------------------------------------

void EasyInput_Dialog::Form_Load(FormAccess& form) {
  try {
    selectedSite_ = -1;
    HidePanel(form);
    form.SetText("I_BuildingLength", "40");
    form.SetText("I_BuildingWidth", "20");
    form.SetText("I_BuildingHeight", "3");
    I_Advanced_Click(form);
    PrintAllTypes(form, 0);
    I_Constr_Click(form);
    FillSites(form);
  } catch (const std::exception& e) {
    MsgBox(FailureText(e), vbOKOnly);
  }
}

Integer EasyInput_Dialog::PrintAllTypes(FormAccess& form, Integer preferred) {
  const std::string root = Root();
  const std::vector<std::string> names = ListBuildingTypes(root);
  form.Clear("I_Type");
  typeFolders_.clear();
  typeNames_ = names;
  for (const std::string& name : names) {
    typeFolders_.push_back(CataloguePath(root, name));
    form.AddItem("I_Type", ShownCatalogueName(name));
  }
  if (names.empty()) {
    form.SetVisible("NoInfoSh", true);
    currentTypeFolder_.clear();
    for (const char* button : {"EditTyp", "SubType", "NewCon", "EditCon", "SubCon"}) form.SetEnabled(button, false);
    form.SetCaption("I_TypeZeroLabel", CatalogueText(kCatalogueNoTypesText));
    form.SetVisible("I_TypeZero", true);
    return 0;
  }
  form.SetVisible("NoInfoSh", false);
  const Integer count = static_cast<Integer>(names.size());
  form.SetListIndex("I_Type", preferred >= 0 && preferred < count ? preferred : 0);
  I_Type_Click(form);
  for (const char* button : {"EditTyp", "SubType", "NewCon"}) form.SetEnabled(button, true);
  form.SetVisible("I_TypeZero", false);
  return count;
}

void EasyInput_Dialog::PrintAllConstruction(FormAccess& form, Integer preferred) {
  const std::vector<std::string> names = ListConstructionVariants(currentTypeFolder_);
  form.Clear("I_Constr");
  constructions_.clear();
  constructionNames_ = names;
  for (const std::string& name : names) {
    constructions_.push_back(CataloguePath(currentTypeFolder_, name));
    form.AddItem("I_Constr", ShownCatalogueName(name));
  }
  if (names.empty()) {
    // Nothing of another type's variant is left to act on.
    currentConstruction_.clear();
    form.SetText("I_Info", "");
    for (const char* control : {"I_Constr", "EditCon", "SubCon"}) form.SetEnabled(control, false);
    form.SetCaption("I_ConstrZerLabel", CatalogueText(kCatalogueNoFilesText) + " " + currentTypeFolder_);
    form.SetVisible("I_ConstrZer", true);
    return;
  }
  const Integer count = static_cast<Integer>(names.size());
  form.SetListIndex("I_Constr", preferred < 0 ? -1 : (preferred < count ? preferred : 0));
  I_Constr_Click(form);
  for (const char* control : {"I_Constr", "EditCon", "SubCon"}) form.SetEnabled(control, true);
  form.SetVisible("I_ConstrZer", false);
}

void EasyInput_Dialog::I_Type_Click(FormAccess& form) {
  const int index = form.ListIndex("I_Type");
  selectedIndex_ = static_cast<Integer>(index);
  if (index < 0 || index >= static_cast<int>(typeFolders_.size())) return;
  currentTypeFolder_ = typeFolders_[static_cast<std::size_t>(index)];
  PrintAllConstruction(form, 0);
}

void EasyInput_Dialog::I_Constr_Click(FormAccess& form) {
  const int index = form.ListIndex("I_Constr");
  selectedIndex_ = static_cast<Integer>(index);
  if (index < 0 || index >= static_cast<int>(constructions_.size())) {
    currentConstruction_.clear();
    return;
  }
  currentConstruction_ = constructions_[static_cast<std::size_t>(index)];
  const std::optional<std::string> description = ReadVariantDescription(VariantDescriptionFile(currentConstruction_));
  if (description) {
    form.SetEnabled("StoreInfo", true);
    form.SetCaption("InfoLabel", CatalogueText(kCatalogueDescriptionOfText) + " " + form.List("I_Constr", index));
    form.SetText("I_Info", *description);
  } else {
    form.SetText("I_Info", "");
  }
}

void EasyInput_Dialog::FillSites(FormAccess& form) {
  climateFiles_.clear();
  siteNumbers_.clear();
  ProgramSettings& ps = popt();
  const std::pair<std::string, const char*> folders[] = {{ps.Adress().Climate().Dir, "*.clm"},
                                                         {ps.Adress().ClimateKLM().Dir, "*.klm"}};
  for (const auto& [folder, pattern] : folders) {
    if (folder.empty()) continue;
    for (std::string name = Dir(CataloguePath(folder, pattern)); !name.empty(); name = Dir()) {
      if (static_cast<int>(climateFiles_.size()) == kSiteListFileLimit) throw RuntimeError(Err::SubscriptOutOfRange);
      climateFiles_.push_back(name);
    }
  }
  form.Clear("I_Site");
  ClimateClass& climate = MyClimate();
  for (const std::string& file : climateFiles_) {
    if (static_cast<int>(siteNumbers_.size()) == kSiteListLimit) throw RuntimeError(Err::SubscriptOutOfRange);
    std::string name = file;
    const Long site = climate.CheckSiteNr(name);
    siteNumbers_.push_back(site);
    form.AddItem("I_Site", climate.CheckFilenameId(Variant(site), file));
  }
  if (!siteNumbers_.empty()) {
    form.SetListIndex("I_Site", 0);
    selectedSite_ = 0;
  } else {
    form.AddItem("I_Site", CatalogueText(kCatalogueNoFilesText));
    selectedSite_ = -1;
  }
}

void EasyInput_Dialog::I_Site_Click(FormAccess& form) {
  const int index = form.ListIndex("I_Site");
  // The placeholder of an empty list is no site.
  selectedSite_ = index >= 0 && index < static_cast<int>(siteNumbers_.size()) ? index : -1;
}

std::string EasyInput_Dialog::SelectedVariantBase(FormAccess& form) const {
  const int type = form.ListIndex("I_Type");
  const int variant = form.ListIndex("I_Constr");
  if (type < 0 || type >= static_cast<int>(typeFolders_.size())) return {};
  if (typeFolders_[static_cast<std::size_t>(type)] != currentTypeFolder_) return {};
  if (variant < 0 || variant >= static_cast<int>(constructions_.size())) return {};
  return constructions_[static_cast<std::size_t>(variant)];
}

std::string EasyInput_Dialog::SelectedTypeName(FormAccess& form) const {
  const int type = form.ListIndex("I_Type");
  return type >= 0 && type < static_cast<int>(typeNames_.size()) ? typeNames_[static_cast<std::size_t>(type)] : std::string();
}

std::string EasyInput_Dialog::ConstructionName(int index) const {
  return index >= 0 && index < static_cast<int>(constructionNames_.size()) ? constructionNames_[static_cast<std::size_t>(index)]
                                                                           : std::string();
}

// ---- OK: the new project ---------------------------------------------------------------------------

bool EasyInput_Dialog::ok_Click(FormAccess& form) {
  // The events let through below could press OK again.
  if (okRunning_) return false;
  const std::string base = SelectedVariantBase(form);
  if (base.empty()) {
    MsgBox(CatalogueText(kEasyInputNoVariantText), vbOKOnly | vbExclamation);
    return false;
  }
  InputGate gate;
  // Each box named by the text of the label beside it.
  const auto typedIn = [&](RangedField field, const char* box, Integer label) {
    return gate.Text(field, form.Text(box), Trim(CatalogueText(label)));
  };
  const TypedDimensions typed{typedIn(RangedField::BuildingLength, "I_BuildingLength", 5004),
                              typedIn(RangedField::BuildingLength, "I_BuildingWidth", 5005),
                              typedIn(RangedField::WholeStoreys, "I_BuildingHeight", 5006)};
  if (!gate.Passed()) {
    MsgBox(gate.Refusal(), vbOKOnly | vbExclamation);
    return false;
  }
  if (!TypedDimensionsValid(typed)) {
    MsgBox(CatalogueText(kEasyInputDimensionsText), vbOKOnly | vbExclamation);
    return false;
  }
  okRunning_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{okRunning_};

  AppState& s = appState();
  // The load names the project before it reads; a failed read takes these back.
  const std::string previousPath = s.Ps_AktuelProjectFile;
  const std::string previousName = s.Ps_ProjectFileName;
  const std::string file = VariantFile(base, ".qn7");
  const std::string displayName = fs::path(ToNativePath(base)).filename().string();
  SetMainWindowPointer(kPointerHourglass);
  // Before the names change: a save let through now still writes the project's own file.
  ProcessPendingEvents();
  s.Ps_AktuelProjectFile = file;
  s.Ps_ProjectFileName = file;
  ShowNameInResultCaption();

  LoadCurrentProject(1);
  if (storageState().Pl_LoadAborted != 0) {
    // The reader said why; the project before stays, under its own names.
    s.Ps_AktuelProjectFile = previousPath;
    s.Ps_ProjectFileName = previousName;
    ShowNameInResultCaption();
    SetMainWindowPointer(kPointerDefault);
    return false;
  }
  // From here on the project is the catalogue's copy: it never names the catalogue's file or the
  // file of the project before as its own, not even while the runs let window events through
  // (a save then asks for a name). The activation names it again, so the end names it once more.
  struct WithoutOwnFile {
    std::string name;
    void Apply() const {
      AppState& state = appState();
      state.Ps_AktuelProjectFile.clear();
      state.Ps_SaveFile.clear();
      state.Ps_ProjectFileName = name;
      state.Ps_ProjectFileTitle = name;
      state.NewProjectTitle = name;
      ShowNameInResultCaption();
    }
    ~WithoutOwnFile() {
      Apply();
      SetMainWindowPointer(kPointerDefault);
    }
  } withoutOwnFile{displayName};
  withoutOwnFile.Apply();
  s.Ps_StoreResultPending = 1;

  s.CurrentOperation = kEasyInputOperation;
  RunCatalogueProject(1);
  RunCatalogueProject(1);
  if (const auto& activate = projectOpenLinks().Activate) activate(true);

  if (selectedSite_ > -1) {
    const Long site = SiteNumber(static_cast<Integer>(selectedSite_));
    ClimateClass& climate = MyClimate();
    if (site >= 0 && climate.SiteNr != site) {
      ProjectInput& project = projectInput();
      project.Kv_ProjectSiteNr = site;
      project.Kv_ProjectSiteText.at(0) = climate.CheckFilename(Variant(site));
      project.Kv_ProjectSiteText.at(1) = climate.CheckFilenameFull(Variant(site));
      project.Kv_ProjectSiteText.at(3) = climate.CheckFilenameId(Variant(site));
      LoadClimateFile(site);
    }
  }

  if (RescaleBuilding(Bv(), typed) == RescaleRefusal::OldBuilding)
    MsgBox(CatalogueText(kEasyInputNotRescaledText), vbOKOnly | vbExclamation);
  // A project never saved: the exit and a new project ask about it.
  MarkProjectChanged();

  s.CurrentOperation = kEasyInputOperation;
  RunCatalogueProject(0);
  DrawResultDiagrams();
  return true;
}

// ---- Edit mode and the change panel ----------------------------------------------------------------

void EasyInput_Dialog::I_Advanced_Click(FormAccess& form) {
  const bool shown = form.Value("I_Advanced") == 1;
  for (const char* button : kCatalogueEditButtons) form.SetVisible(button, shown);
}

void EasyInput_Dialog::ShowPanel(FormAccess& form, EasyInputPanel mode, bool nameShown, const std::string& name,
                                 const std::string& label1, const std::string& label2, Integer okText,
                                 Integer cancelText) {
  panelMode_ = mode;
  form.SetVisible("ChangeName", nameShown);
  form.SetText("ChangeName", name);
  form.SetCaption("ChangeNameLabel1", label1);
  form.SetCaption("ChangeNameLabel2", label2);
  form.SetCaption("ChangeOk", CatalogueText(okText));
  form.SetCaption("ChangeCancel", CatalogueText(cancelText));
  form.SetVisible("ChangeMenu", true);
}

void EasyInput_Dialog::HidePanel(FormAccess& form) {
  form.SetVisible("ChangeMenu", false);
  panelMode_ = EasyInputPanel::None;
}

void EasyInput_Dialog::NewType_Click(FormAccess& form) {
  ShowPanel(form, EasyInputPanel::NewType, true, CatalogueText(5041), CatalogueText(5042), "", kCataloguePanelOkText,
            kCataloguePanelCancelText);
}

void EasyInput_Dialog::AddB_Click(FormAccess& form) { NewType_Click(form); }

void EasyInput_Dialog::EditTyp_Click(FormAccess& form) {
  const std::string type = SelectedTypeName(form);
  if (type.empty()) return;
  ShowPanel(form, EasyInputPanel::RenameType, true, type,
            CatalogueText(5045) + " '" + ShownCatalogueName(type) + "' " + CatalogueText(2247), "", kCataloguePanelOkText,
            kCataloguePanelCancelText);
}

void EasyInput_Dialog::SubType_Click(FormAccess& form) {
  const std::string type = SelectedTypeName(form);
  if (type.empty()) return;
  ShowPanel(form, EasyInputPanel::DeleteType, false, form.Text("ChangeName"), "",
            CatalogueText(5040) + " '" + ShownCatalogueName(type) + "' " + CatalogueText(5039) + "?", kCataloguePanelYesText,
            kCataloguePanelNoText);
}

void EasyInput_Dialog::NewCon_Click(FormAccess& form) {
  const std::string type = SelectedTypeName(form);
  if (type.empty()) return;
  const int variant = form.ListIndex("I_Constr");
  const bool listed = variant >= 0 && variant < static_cast<int>(constructions_.size());
  const std::string name = listed ? ConstructionName(variant) : std::string();
  ShowPanel(form, EasyInputPanel::NewVariant, true, name, CatalogueText(5043) + " '" + ShownCatalogueName(type) + "'!", "",
            kCataloguePanelOkText, kCataloguePanelCancelText);
}

void EasyInput_Dialog::EditCon_Click(FormAccess& form) {
  if (SelectedVariantBase(form).empty()) {
    MsgBox(CatalogueText(kEasyInputNoVariantText), vbOKOnly | vbExclamation);
    return;
  }
  const std::string name = ConstructionName(form.ListIndex("I_Constr"));
  ShowPanel(form, EasyInputPanel::RenameVariant, true, name,
            CatalogueText(5036) + " '" + ShownCatalogueName(name) + "' " + CatalogueText(2247), "", kCataloguePanelOkText,
            kCataloguePanelCancelText);
}

void EasyInput_Dialog::SubCon_Click(FormAccess& form) {
  if (SelectedVariantBase(form).empty()) {
    MsgBox(CatalogueText(kEasyInputNoVariantText), vbOKOnly | vbExclamation);
    return;
  }
  const std::string name = ConstructionName(form.ListIndex("I_Constr"));
  ShowPanel(form, EasyInputPanel::DeleteVariant, false, "", "",
            CatalogueText(5038) + " '" + ShownCatalogueName(name) + "' " + CatalogueText(5039) + "?", kCataloguePanelYesText,
            kCataloguePanelNoText);
}

void EasyInput_Dialog::ChangeCancel_Click(FormAccess& form) { HidePanel(form); }

void EasyInput_Dialog::ChangeOk_Click(FormAccess& form) {
  const std::string name = form.Text("ChangeName");
  bool close = true;
  try {
    switch (panelMode_) {
      case EasyInputPanel::NewType:
        close = NewTypeOk(form, name);
        break;
      case EasyInputPanel::RenameType:
        close = RenameTypeOk(form, name);
        break;
      case EasyInputPanel::DeleteType:
        close = DeleteTypeOk(form);
        break;
      case EasyInputPanel::NewVariant:
        close = NewVariantOk(form, name);
        break;
      case EasyInputPanel::RenameVariant:
        close = RenameVariantOk(form, name);
        break;
      case EasyInputPanel::DeleteVariant:
        close = DeleteVariantOk(form);
        break;
      case EasyInputPanel::None:
        break;
    }
  } catch (const std::exception& e) {
    ReportFileSystemFailure(e);
    close = false;
  }
  if (close) HidePanel(form);
}

bool EasyInput_Dialog::NewTypeOk(FormAccess& form, const std::string& name) {
  if (!name.empty() && CatalogueEntryExists(CataloguePath(Root(), name))) {
    MsgBox(CatalogueText(kCatalogueNameTakenText) + "!", vbOKOnly);
    return false;
  }
  RequireCatalogueName(name);
  OwnCatalogueForChange();
  const std::string root = Root();
  if (!CatalogueEntryExists(root)) MkDir(root);
  MkDir(CataloguePath(root, name));
  PrintAllTypes(form, 0);
  for (int i = 0; i < form.ListCount("I_Type"); ++i) {
    if (i >= static_cast<int>(typeNames_.size()) || typeNames_[static_cast<std::size_t>(i)] != name) continue;
    form.SetListIndex("I_Type", i);
    I_Type_Click(form);
    return true;
  }
  MsgBox(CatalogueText(kCatalogueTypeNotListedText) + " " + name, vbOKOnly);
  return false;
}

bool EasyInput_Dialog::RenameTypeOk(FormAccess& form, const std::string& name) {
  if (currentTypeFolder_.empty()) return true;
  const std::string target = CataloguePath(Root(), name);
  RequireCatalogueName(name);
  // Onto another entry of that name would fail half-way on some systems and merge on none.
  if (CatalogueEntryExists(target) && !SameCatalogueEntry(target, currentTypeFolder_)) {
    MsgBox(CatalogueText(kCatalogueNameTakenText) + "!", vbOKOnly);
    return false;
  }
  OwnCatalogueForChange();
  Name(currentTypeFolder_, CataloguePath(Root(), name));
  HidePanel(form);
  Form_Load(form);
  return true;
}

bool EasyInput_Dialog::DeleteTypeOk(FormAccess& form) {
  if (currentTypeFolder_.empty()) return true;
  const Integer typesBefore = static_cast<Integer>(form.ListCount("I_Type"));
  const Integer deleted = static_cast<Integer>(form.ListIndex("I_Type"));
  std::vector<std::string> files;
  for (std::string file = Dir(CataloguePath(currentTypeFolder_, "*.*")); !file.empty(); file = Dir())
    files.push_back(file);
  if (!files.empty() && MsgBox(CatalogueText(5027), vbYesNo, CatalogueText(5026)) != vbYes) return true;
  for (const std::string& file : files) {
    if (MsgBox(CatalogueText(5028) + ":\r" + file, vbOKCancel, CatalogueText(5026)) == vbCancel) return true;
    OwnCatalogueForChange();
    DeleteCatalogueFile(CataloguePath(currentTypeFolder_, file));
  }
  OwnCatalogueForChange();
  RmDir(currentTypeFolder_);
  // The type before the deleted one; the first type when the first was deleted.
  PrintAllTypes(form, typesBefore > 1 && deleted > 0 ? static_cast<Integer>(deleted - 1) : 0);
  return true;
}

bool EasyInput_Dialog::NewVariantOk(FormAccess& form, const std::string& name) {
  if (currentTypeFolder_.empty()) return true;
  const std::string base = CataloguePath(currentTypeFolder_, name);
  RequireCatalogueName(name);
  if (VariantNameTaken(base)) {
    MsgBox(CatalogueText(kCatalogueNameTakenText) + "!", vbOKOnly);
    return false;
  }
  OwnCatalogueForChange();
  const std::string stored = CataloguePath(currentTypeFolder_, name);
  SaveInfo(form, stored + ".qni");
  if (!StoreProjectAt(stored + ".qn7")) return false;  // the writer said why
  PrintAllConstruction(form, 0);
  for (int i = 0; i < form.ListCount("I_Constr"); ++i) {
    if (ConstructionName(i) != name) continue;
    form.SetListIndex("I_Constr", i);
    I_Constr_Click(form);
    return true;
  }
  MsgBox("Error in saving", vbOKOnly);
  return false;
}

bool EasyInput_Dialog::RenameVariantOk(FormAccess& form, const std::string& name) {
  std::string current = SelectedVariantBase(form);
  if (current.empty()) return true;
  RequireCatalogueName(name);
  const std::string taken = CataloguePath(currentTypeFolder_, name);
  if (VariantNameTaken(taken) && !SameCatalogueEntry(taken + ".qn7", VariantFile(current, ".qn7"))) {
    MsgBox(CatalogueText(kCatalogueNameTakenText) + "!", vbOKOnly);
    return false;
  }
  OwnCatalogueForChange();
  current = SelectedVariantBase(form);
  const std::string base = CataloguePath(currentTypeFolder_, name);
  const std::string project = VariantFile(current, ".qn7");
  Name(project, base + ".qn7");
  // A variant need not have a description, in either language.
  for (const char* kind : {".qni", ".english.qni"})
    if (const std::string description = VariantFile(current, kind); CatalogueEntryExists(description))
      Name(description, base + kind);
  PrintAllConstruction(form, selectedIndex_);
  return true;
}

bool EasyInput_Dialog::DeleteVariantOk(FormAccess& form) {
  if (SelectedVariantBase(form).empty()) return true;
  OwnCatalogueForChange();
  const std::string current = SelectedVariantBase(form);
  const Integer variantsBefore = static_cast<Integer>(form.ListCount("I_Constr"));
  DeleteCatalogueFile(VariantFile(current, ".qn7"));
  for (const char* kind : {".qni", ".english.qni"})
    if (const std::string description = VariantFile(current, kind); CatalogueEntryExists(description))
      DeleteCatalogueFile(description);
  if (variantsBefore == 1) {
    PrintAllConstruction(form, 0);
  } else {
    selectedIndex_ = static_cast<Integer>(selectedIndex_ - 1);
    PrintAllConstruction(form, selectedIndex_);
  }
  return true;
}

// ---- Storing into the catalogue --------------------------------------------------------------------

bool EasyInput_Dialog::StoreProjectAt(const std::string& path) {
  struct OwnPathKeeper {
    std::string path = appState().Ps_AktuelProjectFile;
    ~OwnPathKeeper() { appState().Ps_AktuelProjectFile = path; }
  } ownPath;
  const CatalogueSaveStateKeeper keeper;
  StorageState& st = storageState();
  st.Pl_BackupSave = 0;
  st.Pv_SaveElsewhere = 0;
  appState().Ps_AktuelProjectFile = path;
  return Lp_Save_exp();
}

void EasyInput_Dialog::StoreData_Click(FormAccess& form) {
  const std::string base = SelectedVariantBase(form);
  if (base.empty()) {
    MsgBox(CatalogueText(kEasyInputNoVariantText), vbOKOnly | vbExclamation);
    return;
  }
  try {
    OwnCatalogueForChange();
    StoreProjectAt(VariantFile(SelectedVariantBase(form), ".qn7"));
  } catch (const std::exception& e) {
    ReportFileSystemFailure(e);
  }
}

void EasyInput_Dialog::StoreInfo_Click(FormAccess& form) {
  const std::string base = SelectedVariantBase(form);
  if (base.empty()) {
    MsgBox(CatalogueText(kEasyInputNoVariantText), vbOKOnly | vbExclamation);
    return;
  }
  try {
    OwnCatalogueForChange();
    SaveInfo(form, VariantDescriptionFile(SelectedVariantBase(form)));
  } catch (const std::exception& e) {
    ReportFileSystemFailure(e);
  }
}

void EasyInput_Dialog::SaveInfo(FormAccess& form, const std::string& fileName) {
  WriteVariantDescription(fileName, form.Text("I_Info"));
}

void EasyInput_Dialog::AddInfo_Click(FormAccess& form) {
  const BvInput& bv = Bv();
  double wall = 0, wallU = 0, window = 0;
  for (int d = 0; d <= 3; ++d) {
    wall += bv.Bv_Wall(d, 0);
    wallU += static_cast<double>(bv.Bv_Wall(d, 0)) * bv.Bv_Wall(d, 2);
    window += bv.Bv_Window(d, 0);
  }
  // No walls: no mean U-value and no window share to speak of.
  const double u = wall > 0 ? wallU / wall : 0.0;
  const double share = wall > 0 ? 100.0 * window / wall : 0.0;

  ResultatClass& result = YearResult();
  auto power = [&result](int k, int period) {
    const FysikalRef part = result.User(k, 0);
    return part ? part->Eff(period) : 0.0f;
  };
  const std::string perM2 = " W/m² ";
  const Integer partTexts[3] = {879, 5053, 2295};
  std::string text = form.Text("I_Info") + "\r\n";
  text += CatalogueText(5021) + " = " + Format(u, "0.0") + " W/m²·°C" + "\r\n";
  text += CatalogueText(5022) + " = " + KeyFigureClassText(Pv().Pv_SimpVal) + "\r\n";
  text += CatalogueText(2517) + " = " +
          KeyFigureClassText(static_cast<Integer>(SizeClassOf(Lv().Lv_MaxStoreEffekt) - 1)) + "\r\n";
  text += CatalogueText(5024) + " = " + Format(share, "0") + " % " + CatalogueText(5025) + "\r\n";
  text += CatalogueText(5054) + "\r\n";
  for (int k = 1; k <= 3; ++k) {
    text += CatalogueText(partTexts[k - 1]) + " " + CatalogueText(481) + " = " + Format(power(k, 1), "0.0") + perM2 +
            CatalogueText(5050) + " = " + Format(power(k, 2), "0.0") + perM2;
    if (k < 3) text += "\r\n";
  }
  form.SetText("I_Info", text);
}

}  // namespace qn7
