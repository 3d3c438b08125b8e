/*
 * Fills, files and looks up the table that gives each kind of file its folder and default name.
 * Constant row tables tie a kind's slot to its record name, registry prefix and lookup texts;
 * reset, filing, the registry transfer and the lookups then go through Named, so they work on the
 * named entries and not on the slots as such. DirName and FileName resolve at the moment of the
 * call and leave the stored texts as they were. A missing folder and a language-dependent name
 * need Parent, which the AdressReset link sets before it calls reset.
 */
#include "settings/adress.h"

#include <filesystem>
#include <system_error>

#include "common/registry_helpers.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/language_texts.h"
#include "settings/named_value_lines.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"

namespace qn7 {

namespace {

// Uses the error_code form of current_path, so a current folder that cannot be read gives an entry
// with an empty Dir instead of an exception from the AdressSpec constructor.
std::string CurrentFolderText() {
  std::error_code ec;
  const auto p = std::filesystem::current_path(ec);
  return ec ? std::string() : p.string();
}

// Both characters count on every platform: StoredFolderToNative leaves "\" in place on Windows,
// and file names handed to SetDir may hold either.
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// B followed by a sub-folder path ("Climate/klm"), with one separator between them.
std::string Under(const std::string& base, const char* sub) {
  // "D:/" gives "D:/Climate" and "D:/qn7" gives "D:/qn7/Climate"; without this test the first
  // would get a double separator.
  if (!base.empty() && IsSeparator(base.back())) return base + sub;
  return base + "/" + sub;
}

// One kind of the table: slot, registry prefix, record name of the settings file.
struct KindRow {
  int slot;
  // FromTo_Reg appends "_Dir", "_Update" and so on; the underscore keeps the values of "Climate"
  // apart from those of "ClimateKLM".
  const char* prefix;
  const char* record;  // nullptr: not in the settings file
};

// Record order of the settings file and image, with TypeStart3 (registry only) after TypeStart2.
constexpr KindRow kKinds[] = {
    {Adress::kProgram, "Program", "ProgramAdressSpec"},
    {Adress::kIni, "Ini", "IniAdressSpec"},
    {Adress::kLanguage, "Language", "LanguageAdressSpec"},
    {Adress::kReports, "Reports", "ReportsAdressSpec"},
    {Adress::kClimate, "Climate", "ClimateAdressSpec"},
    {Adress::kClimateKLM, "ClimateKLM", "ClimateKLMAdressSpec"},
    {Adress::kSchedule, "Schedule", "ScheduleAdressSpec"},
    {Adress::kProject, "Project", "ProjectAdressSpec"},
    {Adress::kMaterial, "Material", "MaterialAdressSpec"},
    {Adress::kWindow, "Window", "WindowAdressSpec"},
    {Adress::kPeople, "People", "PeopleAdressSpec"},
    {Adress::kAuthority, "Authority", "AuthorityAdressSpec"},
    {Adress::kAshrae, "Ashrae", "AshraeAdressSpec"},
    {Adress::kEnergy, "Energy", "EnergyAdressSpec"},
    {Adress::kTypeBuild, "TypeBuild", "TypeBuildAdressSpec"},
    {Adress::kHeatPlant, "HeatPlant", "HeatPlantAdressSpec"},
    {Adress::kPrimenergy, "PrimEnergy", "PrimEnergAdressSpec"},
    {Adress::kTypeStart1, "TypeStart1", "TySt1_AdrSpec "},
    {Adress::kTypeStart2, "TypeStart2", "TySt2_AdrSpec"},
    {Adress::kTypeStart3, "TypeStart3", nullptr},
    {Adress::kClimateControl, "ClimateControl", "ClimateControlAdressSpec"},
    // The same record name as Ashrae's: reading is positional, so it still comes back here.
    {Adress::kAverageYear, "AverageYear", "AshraeAdressSpec"},
};

// Kind texts of DirName.
int DirKind(const std::string& name) {
  struct Row {
    const char* text;
    int slot;
  };
  static constexpr Row rows[] = {
      {"Program", Adress::kProgram},       {"Ini", Adress::kIni},
      {"Language", Adress::kLanguage},     {"Climate", Adress::kClimate},
      {"ClimateKLM", Adress::kClimateKLM}, {"Project", Adress::kProject},
      {"Material", Adress::kMaterial},     {"Window", Adress::kWindow},
      {"People", Adress::kPeople},         {"Authority", Adress::kAuthority},
      {"Ashrae", Adress::kAshrae},         {"Energy", Adress::kEnergy},
      {"TypeBuild", Adress::kTypeBuild},   {"Reports", Adress::kReports},
      {"HeatPlant", Adress::kHeatPlant},   {"PrimEnergy", Adress::kHeatPlant},
      {"TypeStart1", Adress::kTypeStart1}, {"TypeStart2", Adress::kTypeStart2},
      {"ClimateControl", Adress::kClimateControl}, {"TypeStart3", Adress::kTypeStart3},
      {"AverageYear", Adress::kAverageYear},
  };
  // The match is exact, case included: "climate" falls through to -1, which DirName answers with
  // its message.
  for (const Row& r : rows)
    if (name == r.text) return r.slot;
  return -1;
}

// Kind texts of FileName, with the extension of the language-dependent libraries.
struct FileKind {
  int slot;
  const char* extension;  // nullptr: the name as stored
};

// On false, kind is left as the caller set it.
bool FileNameKind(const std::string& name, FileKind& kind) {
  struct Row {
    const char* text;
    FileKind kind;
  };
  // These texts are not interchangeable with those of DirKind: the ini entry is "ProgramIni" here
  // and "Ini" there.
  static constexpr Row rows[] = {
      {"Program", {Adress::kProgram, nullptr}},
      {"ProgramIni", {Adress::kIni, nullptr}},
      {"Language", {Adress::kLanguage, nullptr}},
      {"Climate", {Adress::kClimate, nullptr}},
      {"ClimateKLM", {Adress::kClimateKLM, nullptr}},
      {"Project", {Adress::kProject, nullptr}},
      {"Material", {Adress::kMaterial, ".QNI"}},
      {"Window", {Adress::kWindow, ".QNI"}},
      {"People", {Adress::kPeople, ".QNI"}},
      {"Authority", {Adress::kAuthority, ".QNI"}},
      {"Ashrae", {Adress::kAshrae, nullptr}},
      {"Energy", {Adress::kEnergy, nullptr}},
      {"TypeBuild", {Adress::kTypeBuild, nullptr}},
      {"Reports", {Adress::kReports, nullptr}},
      {"HeatPlant", {Adress::kHeatPlant, ".QN7HPData"}},
      {"PrimEnergy", {Adress::kPrimenergy, ".QN7"}},
      {"TypeStart1", {Adress::kTypeStart1, ".QN7"}},
      {"TypeStart2", {Adress::kTypeStart2, ".QN7"}},
      {"ClimateControl", {Adress::kClimateControl, nullptr}},
      {"AverageYear", {Adress::kAverageYear, nullptr}},
  };
  for (const Row& r : rows) {
    if (name == r.text) {
      kind = r.kind;
      return true;
    }
  }
  return false;
}

// Guards the public index calls before the cast to an unsigned index, where -1 would become a huge
// number. 22 passes and 23 raises error 9; slot 3 passes too, so callers can get a null entry for
// it.
void CheckSlot(Integer index) {
  if (index < 0 || index >= Adress::kSlots) throw RuntimeError(Err::SubscriptOutOfRange);
}

// A plain file of that name counts as well, since only existence is tested and not whether it is a
// folder.
bool PathExists(const std::string& text) {
  return std::filesystem::exists(StatusNoCase(ToNativePath(text)));
}

}  // namespace

// Off Windows each "\" is replaced, also in a mixed text: "C:\A/B" becomes "C:/A/B". The drive
// part stays, and a second pass changes nothing.
std::string StoredFolderToNative(const std::string& folder) {
#ifdef _WIN32
  return folder;
#else
  std::string out = folder;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
#endif
}

std::string UserProjectFolder() { return (UserDataFolder() / "Project").string(); }
std::string UserReportsFolder() { return (UserDataFolder() / "Reports").string(); }
std::string UserCatalogueFolder() { return (UserDataFolder() / "TypicalBuildings").string(); }
std::string ShippedCatalogueFolder(const std::string& programFolder) {
  // The empty case is caught here because Under would turn it into "/TypicalBuildings", a folder
  // at the root of the file system.
  return programFolder.empty() ? std::string() : Under(programFolder, "TypicalBuildings");
}

std::filesystem::path ProjectDialogFolder(Adress& table) {
  const std::string folder = table.Project().Dir;
  // Only the exact text that reset stores for the project entry leads to a folder being made; any
  // other folder, such as one the user picked, is returned without being created.
  if (!folder.empty() && folder == UserProjectFolder()) {
    // A folder that cannot be made leaves the dialog to start where it can.
    std::error_code ec;
    std::filesystem::create_directories(ToNativePath(folder), ec);
  }
  return ToNativePath(folder);
}

// ---- AdressSpec ------------------------------------------------------------------------------

AdressSpec::AdressSpec() : Dir(CurrentFolderText()) {}

// Each line is filed only while the status is still 1, so the first failure ends the entry and its
// status is returned. When reading, fields after the failing line keep their old values.
Integer AdressSpec::filing(int FileNr, Integer Direction, std::string& Description) {
  Integer status = 1;
  std::string header = "AdressSpecClass:";
  // Description is the name of this line and the fixed text its value; a value read back lands in
  // the local header and is dropped.
  status = FileNamedValue(FileNr, header, Direction, "String", Description);
  if (status == 1) {
    status = FileNamedValue(FileNr, Dir, Direction, "String", "Dir");
    if (Direction == 2) Dir = StoredFolderToNative(Dir);
  }
  if (status == 1) status = FileNamedValue(FileNr, FileName, Direction, "String", "FileName");
  if (status == 1) status = FileNamedValue(FileNr, InfoFilename, Direction, "String", "InfoFileName");
  if (status == 1) status = FileNamedValue(FileNr, Update, Direction, "Integer", "Update");
  return status;
}

// With the prefix "Climate" the values are Climate_InfoFilename, Climate_Filename, Climate_Dir and
// Climate_Update. No status comes back, unlike filing.
void AdressSpec::FromTo_Reg(const std::string& Direction, const std::string& Description) {
  // The first two value names are crossed over their fields; values already stored rely on it.
  qn7::Transfer_One_FromTo_Reg(Direction, FileName, "String", Description + "_InfoFilename");
  qn7::Transfer_One_FromTo_Reg(Direction, InfoFilename, "String", Description + "_Filename");
  qn7::Transfer_One_FromTo_Reg(Direction, Dir, "String", Description + "_Dir");
  if (Direction == "Read") Dir = StoredFolderToNative(Dir);
  qn7::Transfer_One_FromTo_Reg(Direction, Update, "Long", Description + "_Update");
}

void AdressSpec::SetDir(const std::string& LongFileName) {
  // i is one past the character looked at, so an empty text never enters the loop and the unsigned
  // counter cannot wrap. "C:/a/b.qn7" gives "C:/a"; "/b.qn7" has its only separator at the first
  // character and leaves Dir alone.
  for (std::size_t i = LongFileName.size(); i >= 2; --i) {
    if (IsSeparator(LongFileName[i - 1])) {
      Dir = LongFileName.substr(0, i - 1);
      return;
    }
  }
}

// ---- Adress ----------------------------------------------------------------------------------

Adress::Adress() {
  for (int slot = 0; slot < kSlots; ++slot) {
    // Slot 3 belongs to no kind, so both of its pointers stay null.
    if (slot == 3) continue;
    auto entry = std::make_shared<AdressSpec>();
    // The slot and the named member share one object, so a change to the folder through either is
    // seen through both.
    slots_[slot] = entry;
    named_[slot] = entry;
  }
}

Adress::~Adress() = default;

// Does no range check, so it must be given one of the Slot constants. The reference is sure to
// stay valid only while the named member still holds this entry; a Set call or Change can release
// it.
AdressSpec& Adress::Named(int slot) {
  AdressSpecRef& member = named_[static_cast<std::size_t>(slot)];
  if (!member) member = std::make_shared<AdressSpec>();
  return *member;
}

AdressSpecRef Adress::AressReg(Integer Index) const {
  CheckSlot(Index);
  return slots_[static_cast<std::size_t>(Index)];
}

AdressSpecRef Adress::NamedRef(Integer Index) const {
  CheckSlot(Index);
  return named_[static_cast<std::size_t>(Index)];
}

void Adress::Change(Integer Index, AdressSpecRef NewAdress) {
  CheckSlot(Index);
  // The slot takes a copy of the pointer before the next line moves it; the other way round the
  // slot would end up null.
  slots_[static_cast<std::size_t>(Index)] = NewAdress;
  if (Index != 3) named_[static_cast<std::size_t>(Index)] = std::move(NewAdress);
}

// Writes into the existing entries instead of replacing them, so holders of a shared entry see the
// defaults at once. Update is not touched, InfoFilename changes only where a line assigns it, and
// a kind without a line below keeps what it has.
bool Adress::reset(const std::string& Curdir_) {
  const std::string& b = Curdir_;
  // The folder is taken by value, so the entry gets its own text even when Curdir_ refers to the
  // Dir of the entry being set. The returned pointer lets a line add the info name.
  auto set = [this](int slot, std::string dir, const char* fileName) {
    AdressSpec& e = Named(slot);
    e.Dir = std::move(dir);
    e.FileName = fileName;
    return &e;
  };
  set(kProgram, b, "QN7_" "2017" ".EXE");
  set(kIni, b, "QN7.INI");
  set(kLanguage, Under(b, "Language"), "ENGLISH.COD");
  // The folders the program writes into are the user's own: the program folder may be installed
  // read-only, and in a build tree it is the sources' data.
  set(kReports, UserReportsFolder(), "MyReport.QN7Report");
  set(kProject, UserProjectFolder(), "PROJECT.QN7");
  set(kClimate, Under(b, "Climate"), "37416 Stockholm.clm")->InfoFilename = "ClimateFiles.qni";
  set(kClimateKLM, Under(b, "Climate/klm"), "-");
  set(kWindow, Under(b, "Window_Descript"), "Window [Selected language].QNI");
  set(kPeople, Under(b, "People_Descript"), "People [Selected language].QNI");
  set(kAuthority, Under(b, "Authority_Descript"), "Authority [Selected language].QNI");
  set(kMaterial, Under(b, "Material_Descript"), "Material [Selected language].QNI");
  set(kAshrae, Under(b, "Climate/InfoFiles"), "Ashrae_SW.QNI");
  set(kEnergy, Under(b, "Climate/InfoFiles"), "Energy_SW.QNI");
  set(kAverageYear, Under(b, "Climate/InfoFiles"), "AverageYear_SW.QNI");
  set(kTypeBuild, UserCatalogueFolder(), "-");
  set(kHeatPlant, Under(b, "HeatPlants"), "Data [Selected language].QN7HPData")->InfoFilename = "ClimateFiles.qni";
  set(kTypeStart1, b, "Kontor.QN7")->InfoFilename = "Kontorstyp";
  set(kTypeStart2, b, "Hyresfast.QN7")->InfoFilename = "Hyresfastihetstyp";
  set(kTypeStart3, b, "Skola.QN7")->InfoFilename = "Skoltyp";
  set(kClimateControl, Under(b, "HVAC_System"), "System.qns")->InfoFilename = "ClimateControl fil";
  return true;
}

std::string Adress::DirName(const std::string& Name) {
  const int slot = DirKind(Name);
  if (slot < 0) {
    MsgBox("Not defined name in Class:Adress,Function:DirName,Name:" + Name, vbOKOnly);
    return {};
  }
  // The folder found is not written back to the entry, so each call looks again and a stored
  // folder that reappears is used once more.
  return FolderFound(Named(slot).Dir);
}

// Parent is needed only when the folder is missing and a part of it can be carried over; an
// existing folder resolves without it. The folder built under the program folder is returned
// without a test that it exists.
std::string Adress::FolderFound(std::string t) const {
  if (t == "*") return {};
  if (!t.empty() && IsSeparator(t.back())) t.pop_back();
  if (PathExists(t)) return t;
  // The search below starts at size - 1 and reads t[p - 1], which needs at least two characters.
  if (t.size() < 2) return {};

  // The folder has moved with the program: look for its last part (with the part before a
  // final "InfoFiles") under the program folder.
  std::size_t p = t.size() - 1;  // 1-based next-to-last character
  // For "D:/old/Climate/InfoFiles" (24 characters) p starts at 23, passes the separator at 15
  // because only "InfoFiles" follows it, and stops at 7, leaving "Climate/InfoFiles".
  for (; p > 1; --p) {
    if (IsSeparator(t[p - 1])) {
      const std::string rest = t.substr(p);  // after the separator
      if (rest != "InfoFiles") break;
    }
  }
  // The loop can also end at p = 1 without a match; a text with no separator, such as "Climate",
  // has no part to carry over and gives "".
  if (!IsSeparator(t[p - 1])) return {};
  if (!Parent) throw RuntimeError(Err::ObjectNotSet);
  std::string root = Parent->Wsx.empty() ? Parent->SROOTDIR : Parent->Wsx;
  if (!root.empty() && IsSeparator(root.back())) root.pop_back();
  // The tail keeps its leading separator, which is why the root lost its own: "E:/qn7" and
  // "/Climate/InfoFiles" give "E:/qn7/Climate/InfoFiles".
  return root + t.substr(p - 1);
}

// The name comes from the language object of the settings, not from this table's own Language()
// entry, which holds only a folder and file name.
std::string Adress::SelectedLanguage() const {
  if (!Parent) throw RuntimeError(Err::ObjectNotSet);
  return Trim(Parent->Language().DefinedLanguage);
}

std::string Adress::FileName(const std::string& Name) {
  FileKind kind{};
  if (!FileNameKind(Name, kind)) {
    MsgBox("Not defined name in Class:Adress,Function:FileName,Name:" + Name, vbOKOnly);
    return {};
  }
  const std::string& n = Named(kind.slot).FileName;
  // Kinds without an extension return before the language is asked for, so they work without
  // Parent.
  if (!kind.extension) return n;
  const std::string l = SelectedLanguage();
  const std::string e = kind.extension;
  // Everything after the "[" is dropped, the old language and extension included. With the
  // language "English", "Window [Selected language].QNI" becomes "Window [English].QNI", and a
  // name already holding another language is switched the same way.
  if (const std::size_t bracket = n.find('['); bracket != std::string::npos)
    return n.substr(0, bracket + 1) + l + "]" + e;
  // A name without a bracket gets one before its last point: "Kontor.QN7" becomes "Kontor
  // [English].QN7". The extension comes from the kind's row, not from the stored name.
  if (const std::size_t point = n.rfind('.'); point != std::string::npos)
    return n.substr(0, point) + " [" + l + "]" + e;
  return n + " [" + l + "]" + e;
}

Integer Adress::filing(int FileNr, Integer Direction, std::string& Description) {
  std::string header = Description;
  Integer status = FileNamedValue(FileNr, header, Direction, "String", "AdressClass:");
  // Description is replaced only after a successful read, so a failure here leaves the caller's
  // text intact.
  if (Direction == 2 && status == 1) Description = header;
  // Row order is the file format: a row with a record name inserted or moved here would make
  // existing files read into the wrong entries.
  for (const KindRow& k : kKinds) {
    if (status != 1) break;
    if (!k.record) continue;
    // A fresh copy, because the entry's filing takes a changeable string and the table row is
    // constant.
    std::string record = k.record;
    status = Named(k.slot).filing(FileNr, Direction, record);
  }
  return status;
}

void Adress::Transfer_One_FromTo_Reg(const std::string& Direction) {
  // Includes TypeStart3, which filing skips, so that entry is kept across runs only by the
  // registry.
  for (const KindRow& k : kKinds) Named(k.slot).FromTo_Reg(Direction, k.prefix);
}

// ---- Connection to the settings object ---------------------------------------------------------

PartPtr<Adress> MakeAdress() { return MakePart<Adress>(); }

// The links capture nothing and fetch the table from the settings object they are given, so one
// set of links serves whichever settings object calls them.
void AddAdressLinks(SettingsLinks& links, SettingsPartMakers& makers) {
  makers.adress = &MakeAdress;
  links.AdressReset = [](ProgramSettings& settings, const std::string& folder) {
    Adress& table = settings.Adress();
    // Set before the defaults are filled in; without it FolderFound raises ObjectNotSet for a
    // missing folder and FileName does so for a language-dependent name.
    table.Parent = &settings;
    table.reset(folder);
  };
  links.AdressTransfer = [](ProgramSettings& settings, const std::string& direction) {
    settings.Adress().Transfer_One_FromTo_Reg(direction);
  };
  links.AdressEntry = [](ProgramSettings& settings, const std::string& entry) {
    Adress& table = settings.Adress();
    // Every text other than "Language" selects the program entry.
    AdressSpec& e = entry == "Language" ? table.Language() : table.Program();
    // The pointers lead into the live entry: writing through them changes the table, and they must
    // not be kept past a replacement of that entry.
    return AdressEntryRef{&e.Dir, &e.FileName};
  };
}

void InstallAdressLinks() { AddAdressLinks(settingsLinks(), settingsPartMakers()); }

}  // namespace qn7
