/*
 * Builds the settings object and guards access to what it holds. The constructor takes the system
 * values first, then makes the language and the other sub-objects through the maker table, lets
 * NewSets put in the defaults, and last fills in the standard favourites. After that, callers
 * reach tables and sub-objects through accessors that check the index or the pointer before
 * handing out a reference. The schedule group is the one sub-object that depends on the caller's
 * context: a context with its own group is served that one instead of the program's.
 */
#include "settings/program_settings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "platform/system_values.h"
#include "settings/adress.h"
#include "settings/context_own_parts.h"
#include "settings/language_texts.h"
#include "settings/settings_links.h"

namespace qn7 {

namespace {
// The tables start with the work of the settings' own parts filled in; the program adds the
// model's parts at start (InstallModelSettingsParts of app/model_settings_parts.h).
struct DefaultSettingsTables {
  SettingsLinks links;
  SettingsPartMakers makers;
  DefaultSettingsTables() {
    AddSettingsFileLinks(links, makers);
    AddAdressLinks(links, makers);
  }
};
// Built once, on first use, because the same calls fill both links and makers. settingsLinks and
// settingsPartMakers each copy their half, so later changes to those tables leave this one
// untouched.
const DefaultSettingsTables& defaultSettingsTables() {
  static const DefaultSettingsTables tables;
  return tables;
}
}  // namespace

// The constructor calls its makers once, so an entry set later does not give an existing settings
// object the missing part. The copySize maker is different: it is looked up each time a graph size
// record has to be made.
SettingsPartMakers& settingsPartMakers() {
  static SettingsPartMakers makers = defaultSettingsTables().makers;
  return makers;
}

SettingsLinks& settingsLinks() {
  static SettingsLinks links = defaultSettingsTables().links;
  return links;
}

namespace {

// An empty maker gives an empty pointer, not an error; the error comes only when an accessor
// passes that pointer to Checked.
template <class T>
PartPtr<T> MakeWith(PartPtr<T> (*maker)()) {
  return maker ? maker() : PartPtr<T>();
}

template <class T>
T& Checked(T* p) {
  if (!p) throw RuntimeError(Err::ObjectNotSet);
  return *p;
}

struct StdFavourite {
  const char* name;
  const char* english;
  const char* file;
};

// The row number is the favourite's index for both its name and its file key. A row added here
// needs kStdFavAnt raised with it, and a row removed needs it lowered, or the last entry would
// hold null pointers.
constexpr StdFavourite kStdFavourites[ProgramSettings::kStdFavAnt] = {
    {"Standardanalys nybyggda bostäder", "Standard analysis, new dwellings", "¤SBN"},
    {"Standardanalys äldre bostäder", "Standard analysis, older dwellings", "¤SBA"},
    {"Standardanalys nybyggda kontor", "Standard analysis, new offices", "¤SKN"},
    {"Standardanalys äldre kontor", "Standard analysis, older offices", "¤SKA"},
    {"Standardanalys nybyggda skolor", "Standard analysis, new schools", "¤SSN"},
    {"Standardanalys äldre skolor", "Standard analysis, older schools", "¤SSA"},
    {"5 Bergvärmepumpar", "5 ground-source heat pumps", "¤Värmepumpar"},
};

// The error_code form does not throw for a path that cannot be examined; such a path counts as no
// folder.
bool FolderExists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

}  // namespace

ProgramSettings::ProgramSettings() {
  SettingsLinks& links = settingsLinks();
  SettingsPartMakers& makers = settingsPartMakers();

  YearWord() = "Year";
  // Comes before the parts below because SLANGUAGE and SROOTDIR, which they are given, have no
  // initial text of their own.
  GetSystemValues();
  CustomCimate_Source = 0;
  SetCustomClimateDir();
  CustomCimate_fileName.clear();

  // Made directly, not through the maker table, so the language is there in every settings object.
  // The favourite names at the end of the constructor depend on it.
  language_ = MakePart<qn7::Language>();
  language_->Initialize(SLANGUAGE);
  LAdress = MakeWith(makers.adress);
  // Needs both the directory table and the link; without either one the table stays as its maker
  // left it.
  if (LAdress && links.AdressReset) links.AdressReset(*this, SROOTDIR);

  ResPer_m2 = 1;
  ResDecimals = 0;
  ResPrefix = 0;
  ResTArea = 0;

  prints_ = MakeWith(makers.prints);
  gs_ = MakeWith(makers.schedules);
  // The lists are numbered from -1, the arrays from 0: list -1 goes to slot 0 and list 12 to slot
  // 13, which makes 14 lists in each array. LagerMaterial and LagerMaterial_T use the same shift.
  for (int i = kUvalMin; i <= kUvalMax; ++i) {
    lagerMaterial_[i - kUvalMin] = MakeWith(makers.layerList);
    lagerMaterialT_[i - kUvalMin] = MakeWith(makers.layerList);
  }
  uvalBase_ = MakeWith(makers.uvalBase);
  climate_ = MakeWith(makers.climateLib);
  climatInfo_ = MakeWith(makers.climatInfo);

  flowsort_.fill(0);
  Precentation_Mode_G = 1;
  Precentation_Mode_D = 1;
  Precentation_Mode_PE = 1;
  if (settingsLinks().StartFirstUserDay) settingsLinks().StartFirstUserDay();

  // Runs once the sub-objects have been made. The assignments after it hold whatever values it set
  // for the same fields.
  NewSets(SROOTDIR);

  // These loops set only the first part of each table; the tables run to index 40, and the entries
  // above the loop limits are not touched here. The stdPr2a_ entries start at 1, the others at 0.
  for (int i = 0; i <= 13; ++i) stdPr1_[i] = 0;
  for (int i = 0; i <= 16; ++i) stdPr2_[i] = 0;
  for (int i = 0; i <= 16; ++i) stdPr2a_[i] = 1;
  for (int i = 0; i <= 6; ++i) stdPr3_[i] = 0;

  // The standard favourites take places 0 to 6 of the 256. Their names are copied in the language
  // in force now, which is why TotalAnalys_FavShownName translates them again when they are shown.
  TotalAnalys_Fav_Ant = TotalAnalys_StdFav_Ant();
  for (int i = 0; i < kStdFavAnt; ++i) {
    favName_[i] = TotalAnalys_StdFav_Name(i);
    favFile_[i] = TotalAnalys_StdFav_File(i);
  }
  CheckVersionStatus = 1;
}

ProgramSettings::~ProgramSettings() = default;

// The user's own climate files are sought in the documents folder when there is one.
void ProgramSettings::SetCustomClimateDir() {
  const std::filesystem::path home = HomeFolder();
  CustomCimate_Dir = home.string();
  // The later test wins: with both folders present Documents is used, and with neither the home
  // folder set above stays.
  if (FolderExists(home / "My Documents")) CustomCimate_Dir = (home / "My Documents").string();
  if (FolderExists(home / "Documents")) CustomCimate_Dir = (home / "Documents").string();
}

// ---- Standard favourites --------------------------------------------------------------------

std::string ProgramSettings::TotalAnalys_StdFav_Name(int index) const {
  if (index < 0 || index >= kStdFavAnt) return "Unset";
  // Named in the program's language (this object's own, which may be the one being made); the
  // file key is one in both.
  const bool english = HasLanguage() && LCase(Language().LanguageName) == "english";
  // Every language other than English gets the Swedish name, and so does an object that has no
  // language yet.
  return english ? kStdFavourites[index].english : kStdFavourites[index].name;
}

// Both the file key and one of the two standard names must match. With Swedish chosen, "Standard
// analysis, new offices" with the key "¤SKN" is shown as "Standardanalys nybyggda kontor"; the
// same key under a name the user typed comes back unchanged.
std::string ProgramSettings::TotalAnalys_FavShownName(const std::string& name, const std::string& file) const {
  for (int i = 0; i < kStdFavAnt; ++i) {
    const StdFavourite& f = kStdFavourites[i];
    if (file == f.file && (name == f.name || name == f.english)) return TotalAnalys_StdFav_Name(i);
  }
  return name;
}

std::string ProgramSettings::TotalAnalys_StdFav_File(int index) const {
  if (index < 0 || index >= kStdFavAnt) return "Unset";
  return kStdFavourites[index].file;
}

// ---- Indexed tables -------------------------------------------------------------------------

#define QN7_TABLE_ACCESS(Type, Name, member, low, high)         \
  Type& ProgramSettings::Name(int index) {                      \
    CheckSubscript(index, low, high);                               \
    return member[index - (low)];                               \
  }

// Each line makes an accessor that checks the index and then returns a reference into the array,
// so the caller's assignment writes straight to the table with no check of the value. All tables
// here start at 0, so the index is also the slot.
QN7_TABLE_ACCESS(std::string, TotalAnalys_Fav_Name, favName_, 0, kFavMax)
QN7_TABLE_ACCESS(std::string, TotalAnalys_Fav_File, favFile_, 0, kFavMax)
QN7_TABLE_ACCESS(Integer, StdPr1, stdPr1_, 0, kStdPrMax)
QN7_TABLE_ACCESS(Integer, StdPr2, stdPr2_, 0, kStdPrMax)
QN7_TABLE_ACCESS(Integer, StdPr2a, stdPr2a_, 0, kStdPrMax)
QN7_TABLE_ACCESS(Integer, StdPr3, stdPr3_, 0, kStdPrMax)
QN7_TABLE_ACCESS(Long, StaplesprintX, staplesprintX_, 0, kStaplesprintXMax)
QN7_TABLE_ACCESS(Integer, SortIndexExcValue, sortIndexExc_, 0, kSortIndexExcMax)
QN7_TABLE_ACCESS(Integer, Flowsort, flowsort_, 0, kFlowsortMax)
QN7_TABLE_ACCESS(std::string, BlanketHeader, blanketHeader_, 0, kBlanketHeaderMax)
QN7_TABLE_ACCESS(Integer, BlanketHeaderVisible, blanketHeaderVisible_, 0, kBlanketHeaderMax)
QN7_TABLE_ACCESS(Integer, BlanketHeaderMLine, blanketHeaderMLine_, 0, kBlanketHeaderMax)
QN7_TABLE_ACCESS(std::string, BlanketOriginal, blanketOriginal_, 0, kBlanketOriginalMax)
QN7_TABLE_ACCESS(Integer, BlanketOriginalLog, blanketOriginalLog_, 0, kBlanketOriginalMax)
QN7_TABLE_ACCESS(Integer, Count_Form_Max, countFormMax_, 0, kCountFormMax)
QN7_TABLE_ACCESS(Integer, Partdesk, partdesk_, 0, kPartdeskMax)
QN7_TABLE_ACCESS(Integer, DiagOption_m2, diagOptionM2_, 0, kDiagOptionMax)
QN7_TABLE_ACCESS(std::string, ProjectFileMemoryStore, projectFileMemory_, 0, kProjectFileMemoryMax)
QN7_TABLE_ACCESS(Single, LimitValueStore, limitValue_, 0, 9)

#undef QN7_TABLE_ACCESS

#define QN7_TABLE_READ(Type, Name)                                                              \
  Type ProgramSettings::Name(int index) const { return const_cast<ProgramSettings*>(this)->Name(index); }

QN7_TABLE_READ(const std::string&, TotalAnalys_Fav_Name)
QN7_TABLE_READ(const std::string&, TotalAnalys_Fav_File)
QN7_TABLE_READ(Long, StaplesprintX)
QN7_TABLE_READ(const std::string&, BlanketHeader)
QN7_TABLE_READ(Integer, BlanketHeaderVisible)
QN7_TABLE_READ(Integer, BlanketHeaderMLine)
QN7_TABLE_READ(const std::string&, BlanketOriginal)
QN7_TABLE_READ(Integer, BlanketOriginalLog)
QN7_TABLE_READ(Integer, Partdesk)

#undef QN7_TABLE_READ

Integer& ProgramSettings::BlanketHeaderIndex(int index, int part) {
  // Both indexes are checked before the array is touched, so a wrong part cannot reach into the
  // next header's entries.
  CheckSubscript(index, 0, kBlanketHeaderMax);
  CheckSubscript(part, 0, 2);
  return blanketHeaderIndex_[index][part];
}

Integer ProgramSettings::BlanketHeaderIndex(int index, int part) const {
  return const_cast<ProgramSettings*>(this)->BlanketHeaderIndex(index, part);
}

Long& ProgramSettings::LineColorStore(int line, int kind) {
  CheckSubscript(line, 0, kLineColorMax);
  CheckSubscript(kind, 0, kLineColorMax);
  return lineColor_[line][kind];
}

void ProgramSettings::SetSortIndexExc(int index, const std::string& text) {
  CheckSubscript(index, 0, kSortIndexExcMax);
  // The conversion comes before the assignment, so a text that fails to convert leaves the old
  // value in place.
  sortIndexExc_[index] = CInt(text);
}

// ---- Saved graph sizes ----------------------------------------------------------------------

void ProgramSettings::StapleSizeDataNew(int index) {
  CheckSubscript(index, 0, kStapleSizeDataMax);
  // A record that already exists is kept with its contents. When none can be made, the error
  // leaves before the count below is raised.
  if (!stapleSizeData_[index]) {
    stapleSizeData_[index] = MakeWith(settingsPartMakers().copySize);
    if (!stapleSizeData_[index]) throw RuntimeError(Err::ObjectNotSet);
  }
  // The count only grows here. With a count of 3, index 7 makes it 7 while places 4 to 6 may stay
  // empty until StapleSizeData asks for them.
  if (index > stapleSizeDataNrOf) stapleSizeDataNrOf = static_cast<Integer>(index);
}

bool ProgramSettings::StapleSizeDataIs(int index) const {
  CheckSubscript(index, 0, kStapleSizeDataMax);
  return stapleSizeData_[index] != nullptr;
}

void ProgramSettings::StapleSizeDataDelete(int index) {
  CheckSubscript(index, 0, kStapleSizeDataMax);
  const int last = std::min<int>(stapleSizeDataNrOf, kStapleSizeDataMax);
  // Closes the gap by moving later records down one place. Deleting 2 of 5 moves 3, 4 and 5 to
  // places 2, 3 and 4, clears place 5 and leaves a count of 4. Record numbers above the deleted
  // one therefore change.
  for (int i = index; i < last; ++i) stapleSizeData_[i] = std::move(stapleSizeData_[i + 1]);
  if (last >= 0) stapleSizeData_[last].reset();
  stapleSizeDataNrOf = static_cast<Integer>(stapleSizeDataNrOf - 1);
}

CopySizeClass* ProgramSettings::StapleSizeData(int index) {
  // Tested before the bounds, so an index far above the table also gives nullptr while the count
  // is lower; a negative index goes on to the check and throws. To ask whether a record exists
  // without creating it, use StapleSizeDataIs.
  if (index > stapleSizeDataNrOf) return nullptr;
  CheckSubscript(index, 0, kStapleSizeDataMax);
  StapleSizeDataNew(index);
  return stapleSizeData_[index].get();
}

void ProgramSettings::SetStapleSizeData(int index, PartPtr<CopySizeClass> record) {
  CheckSubscript(index, 0, kStapleSizeDataMax);
  // The count is raised even when the record handed over is empty; StapleSizeData then makes a new
  // one on the next read.
  if (index > stapleSizeDataNrOf) stapleSizeDataNrOf = static_cast<Integer>(index);
  stapleSizeData_[index] = std::move(record);
}

// ---- Sub-objects in tables ------------------------------------------------------------------

LagerMaterialTyp& ProgramSettings::LagerMaterial(int index) {
  CheckSubscript(index, kUvalMin, kUvalMax);
  return Checked(lagerMaterial_[index - kUvalMin].get());
}

LagerMaterialTyp& ProgramSettings::LagerMaterial_T(int index) {
  CheckSubscript(index, kUvalMin, kUvalMax);
  return Checked(lagerMaterialT_[index - kUvalMin].get());
}

// ---- Recent project files -------------------------------------------------------------------

std::string ProgramSettings::ProjectFileMemory(int index) const {
  // Two upper limits are needed: ProjectFileMemoryNrMaxStore hands out the maximum for writing
  // without a range check, so the table's own bound is tested as well. Place 0 can be reached only
  // through ProjectFileMemoryStore.
  if (index < 1 || index > projectFileMemoryNrMax_ || index > kProjectFileMemoryMax) return {};
  return projectFileMemory_[index];
}

void ProgramSettings::SetProjectFileMemory(int index, const std::string& path) {
  if (index < 1 || index > projectFileMemoryNrMax_ || index > kProjectFileMemoryMax) return;
  projectFileMemory_[index] = path;
  // Follows the highest place written and is never lowered here, not even when the path is empty.
  if (index > ProjectFileMemoryNrAct) ProjectFileMemoryNrAct = index;
}

void ProgramSettings::SetProjectFileMemoryNrMax(Long value) {
  if (value < 1 || value > kProjectFileMemoryMax) return;
  // Lowering the maximum hides the entries above it but does not erase them, and
  // ProjectFileMemoryNrAct is left as it is; raising it again makes them readable.
  projectFileMemoryNrMax_ = value;
}

// ---- Limits and line colours ----------------------------------------------------------------

Single ProgramSettings::LimitValue(int index, int kind) const {
  if (index < 1 || index > 5 || kind < 1 || kind > 2) return 0;
  // The five limits of kind 1 lie in slots 0 to 4, those of kind 2 in slots 5 to 9. Index 3 of
  // kind 2 gives 2 + 5 * 1 = slot 7, the position LimitValueStore uses for it.
  return limitValue_[(index - 1) + 5 * (kind - 1)];
}

void ProgramSettings::SetLimitValue(int index, int kind, Single value) {
  if (index < 1 || index > 5 || kind < 1 || kind > 2) return;
  limitValue_[(index - 1) + 5 * (kind - 1)] = value;
}

Long ProgramSettings::LineColor(int index, int kind) const {
  // Every pair the settings file keeps: the indoor diagram's five curves use kinds 0..4.
  if (index < 0 || index > kLineColorMax || kind < 0 || kind > kLineColorMax) return 0;
  return lineColor_[index][kind];
}

void ProgramSettings::SetLineColor(int index, int kind, Long value) {
  if (index < 0 || index > kLineColorMax || kind < 0 || kind > kLineColorMax) return;
  lineColor_[index][kind] = value;
}

// ---- Sub-objects ----------------------------------------------------------------------------

qn7::Language& ProgramSettings::Language() { return Checked(language_.get()); }
const qn7::Language& ProgramSettings::Language() const { return Checked(language_.get()); }
// The former language object is replaced, so a reference taken earlier from Language() must not be
// used afterwards. An empty value makes HasLanguage false and Language() throw.
void ProgramSettings::SetLanguage(PartPtr<qn7::Language> value) { language_ = std::move(value); }
qn7::Adress& ProgramSettings::Adress() { return Checked(LAdress.get()); }
void ProgramSettings::SetAdress(PartPtr<qn7::Adress> value) { LAdress = std::move(value); }
PrinterProp& ProgramSettings::prints() { return Checked(prints_.get()); }
// A context with a group of its own (a side run, a read into a scratch project) works on that one.
ShemaGrupp& ProgramSettings::GS() {
  // A context whose own parts hold no schedule group falls through to the program's group.
  if (const ContextOwnParts* own = CurrentOwnParts(); own && own->schedules) return *own->schedules;
  return Checked(gs_.get());
}
bool ProgramSettings::HasGS() const {
  // Makes the same choice as GS(), so true means that GS() will find a group in this context.
  if (const ContextOwnParts* own = CurrentOwnParts(); own && own->schedules) return true;
  return gs_ != nullptr;
}
void ProgramSettings::SetGS(PartPtr<ShemaGrupp> value) {
  // A context with a group of its own never reaches the program's; it keeps a group always.
  if (ContextOwnParts* own = CurrentOwnParts(); own && own->schedules) {
    // An empty value is ignored here, whereas below it removes the program's group.
    if (value) own->schedules = std::move(value);
    return;
  }
  gs_ = std::move(value);
}
UvalBaseType& ProgramSettings::UvalBase() { return Checked(uvalBase_.get()); }
ClimateLibClass& ProgramSettings::Climate() { return Checked(climate_.get()); }
ClimatInfoClass& ProgramSettings::ClimatInfo() { return Checked(climatInfo_.get()); }

}  // namespace qn7
