// The settings file QN7.INI: a version-code line, then every setting as a named-value line in
// one fixed order, with the blocks the settings' parts file themselves at fixed places.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/adress.h"
#include "settings/copy_size_class.h"
#include "settings/language_texts.h"
#include "settings/named_value_lines.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"
#include "settings/settings_startup.h"

namespace qn7 {

namespace {

constexpr const char* kIniName = "QN7.INI";
// The header entry's value as the settings object writes it.
constexpr const char* kIniDescription = "QN7programsettings";
// Reading stopped at a line that is not the entry expected (internal; never handed out).
constexpr Integer kStopped = 0;

// The settings file in a folder, under the letter case it already has on disk.
std::filesystem::path IniPathIn(const std::string& folder) {
  const std::filesystem::path dir = ToNativePath(folder.empty() ? "." : folder);
  const std::filesystem::path found = FindFileNoCase(dir, kIniName);
  return found.empty() ? dir / kIniName : found;
}

std::string StartupText(const ProgramSettings& ps, int n, const char* fallback) {
  std::string text = LStringsText(ps, n);
  return text.empty() ? std::string(fallback) : text;
}

// Files the entries of the settings object in order. Each entry is filed only while the status
// is 1. When reading, the name of every line, those of the parts' blocks included, is compared
// with the entry expected first: a line out of place stops the reading there with one report, so
// that no value lands on the wrong setting; what was read stays and the rest keep the values
// they had (the defaults, at start).
class IniFiler {
 public:
  IniFiler(const ProgramSettings& ps, int fileNumber, Integer direction)
      : ps_(ps), fn_(fileNumber), direction_(direction) {
    if (Reading()) nameCheck_.emplace();
  }

  Integer status = 1;
  bool Reading() const { return direction_ == kFileRead; }
  bool Ok() const { return status == 1; }

  void Entry(std::string_view name, ValueRef field, std::string_view typeName) {
    if (status != 1) return;
    if (Reading() && !NextLineIs(name)) return;
    status = Named(name, [&] { return FileNamedValue(fn_, field, direction_, typeName, name); });
  }

  // A setting of our own after the classic ones: a file that ends or goes on otherwise before it
  // is no damage (an older program wrote it), and the caller gives the field its value then.
  bool Optional(std::string_view name, ValueRef field, std::string_view typeName) {
    if (status != 1) return false;
    if (Reading() && (Eof(fn_) || PeekLineName(fn_) != name)) return false;
    Entry(name, field, typeName);
    return status == 1;
  }

  // A count that bounds the lines after it: a number beyond its field is taken as the field's
  // largest (or smallest) value rather than an overflow, and the lines it counts are then
  // checked by name like any others.
  template <class Field>
  void Count(std::string_view name, Field& field, std::string_view typeName) {
    if (!Reading()) {
      Entry(name, field, typeName);
      return;
    }
    std::string text;
    Entry(name, text, typeName);
    if (status != 1) return;
    const double value = Val(text);
    constexpr double lowest = std::numeric_limits<Field>::min();
    constexpr double highest = std::numeric_limits<Field>::max();
    field = value <= lowest ? std::numeric_limits<Field>::min()
            : value >= highest ? std::numeric_limits<Field>::max()
                               : static_cast<Field>(CLng(value));
  }

  // A block that a part files itself, beginning with its header entry `header`.
  template <class F>
  void Block(std::string_view header, F&& fileBlock) {
    if (status != 1) return;
    if (Reading() && !NextLineIs(header)) return;
    const Integer answer = Named(header, fileBlock);
    if (answer == 1 || answer == vbYes || answer == vbNo) {
      status = answer;
      return;
    }
    // The part could not file its block.
    if (!Reading()) throw RuntimeError(Err::PathFileAccessError);
    if (nameCheck_ && nameCheck_->Failed())
      Report(nameCheck_->Expected(), nameCheck_->Found());
    else
      Report(header, {});
  }

 private:
  // A value the reading refuses (a number beyond its field) leaves filing with the name of its
  // entry as the error's source, for the message of the refused file.
  template <class F>
  Integer Named(std::string_view name, F&& file) {
    if (!Reading()) return file();
    try {
      return file();
    } catch (const RuntimeError& e) {
      if (!e.Source().empty()) throw;
      throw RuntimeError(e.Number(), e.Description(), std::string(name));
    }
  }

  // At the end of the file the entry itself asks the user what to do.
  bool NextLineIs(std::string_view expected) {
    if (Eof(fn_)) return true;
    const std::string found = PeekLineName(fn_);
    if (found == expected) return true;
    Report(expected, found);
    return false;
  }

  void Report(std::string_view expected, const std::string& found) {
    status = kStopped;
    std::string prompt = "The settings file is damaged: ";
    if (found.empty())
      prompt += "the settings \"" + std::string(expected) + "\" could not be read.";
    else
      prompt += "a line \"" + Left(found, 60) + "\" stands where \"" + std::string(expected) + "\" was expected.";
    prompt += " The settings read before it are kept; the others keep their standard values.";
    MsgBox(prompt, vbOKOnly + vbExclamation, StartupText(ps_, 51, "Error in reading inifile"));
  }

  std::optional<NamedValueNameCheck> nameCheck_;
  const ProgramSettings& ps_;
  int fn_;
  Integer direction_;
};

std::string Indexed(std::string_view name, int i) { return std::string(name) + std::to_string(i) + ")"; }
std::string Indexed(std::string_view name, int i, int j) {
  return std::string(name) + std::to_string(i) + "," + std::to_string(j) + ")";
}

// Closes a file number on every way out.
class FileNumberGuard {
 public:
  explicit FileNumberGuard(int fileNumber) : fn_(fileNumber) {}
  ~FileNumberGuard() {
    if (fn_ == 0) return;
    try {
      qn7::Close(fn_);
    } catch (const RuntimeError&) {
    }
  }
  // Closes now, with its errors.
  void Close() {
    const int fn = fn_;
    fn_ = 0;
    qn7::Close(fn);
  }
  FileNumberGuard(const FileNumberGuard&) = delete;
  FileNumberGuard& operator=(const FileNumberGuard&) = delete;

 private:
  int fn_;
};

}  // namespace

std::string& ProgramSettings::Ps_directory(int i, int j) {
  if (i < 0 || i > 3 || j < 0 || j > 3) throw RuntimeError(Err::SubscriptOutOfRange);
  return psDirectory_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// ---- filing -----------------------------------------------------------------------------------

Integer ProgramSettings::filing(int fileNumber, Integer direction, std::string& description) {
  SettingsLinks& links = settingsLinks();
  IniFiler f(*this, fileNumber, direction);
  const bool reading = f.Reading();

  f.Entry("ProgramSettings:", description, "String");
  f.Entry("Name", Name, "String");
  f.Entry("AnserString", AnserString, "String");
  f.Entry("AnserString2", AnserString2, "String");
  f.Entry("AnserString3", AnserString3, "String");
  f.Entry("AnserLogical", AnserLogical, "Integer");
  if (gs_ && links.ScheduleFiling) {
    std::string d = "LGS";
    f.Block("ShemaGrupp:", [&] { return links.ScheduleFiling(*this, fileNumber, direction, d); });
  }
  f.Entry("PrimEnergySort", PrimEnergySort, "Integer");
  f.Entry("DontUseReg", DontUseReg, "Integer");
  ProgramVersion = 201705;
  Long versionRead = 0;
  f.Entry("ProgramVersion", reading ? ValueRef(versionRead) : ValueRef(ProgramVersion), "Long");
  f.Entry("Pl_BalMem", Pl_BalMem, "Integer");
  f.Entry("Pl_RetMem", Pl_RetMem, "Integer");
  f.Entry("Pl_OutMem", Pl_OutMem, "Integer");
  f.Entry("SKALA", SKALA, "Integer");
  f.Entry("Pv_Enlarge", Pv_Enlarge, "Integer");
  f.Entry("Symetri", Symetri, "Integer");
  if (LAdress) {
    std::string d = "LAdress";
    f.Block("AdressClass:", [&] { return LAdress->filing(fileNumber, direction, d); });
  }
  f.Entry("FirstDate", FirstDate, "String");
  f.Entry("LatestDate", LatestDate, "String");

  // Recent project files: as many lines as the file says are in use (never more than the
  // maximum); those beyond the table are read and dropped, so that the lines after them stay
  // in step.
  f.Count("ProjectFileMemoryNrMax", projectFileMemoryNrMax_, "Long");
  f.Count("ProjectFileMemoryNrAct", ProjectFileMemoryNrAct, "Long");
  if (ProjectFileMemoryNrAct > projectFileMemoryNrMax_) ProjectFileMemoryNrAct = projectFileMemoryNrMax_;
  {
    const Long lines = ProjectFileMemoryNrAct;
    std::string beyond;
    for (Long i = 1; i <= lines && f.Ok(); ++i) {
      const int index = static_cast<int>(i);
      std::string& field = i <= kProjectFileMemoryMax ? projectFileMemory_[static_cast<std::size_t>(i)] : beyond;
      beyond.clear();
      f.Entry(Indexed("LProjectFileMemory(", index), field, "String");
      if (reading && f.Ok()) field = StoredFolderToNative(field);
    }
    projectFileMemoryNrMax_ = std::clamp<Long>(projectFileMemoryNrMax_, 0, kProjectFileMemoryMax);
    ProjectFileMemoryNrAct = std::clamp<Long>(ProjectFileMemoryNrAct, 0, projectFileMemoryNrMax_);
  }

  f.Entry("Pver", Pver, "Integer");
  f.Entry("Timbas", Timbas, "Integer");
  f.Entry("Tidskonstant", Tidskonstant, "Integer");
  f.Entry("toolbar", toolbar, "Integer");
  f.Entry("AutoCalc", AutoCalc, "Integer");
  f.Entry("AutoView", AutoView, "Integer");
  f.Entry("CheckChange", CheckChange, "Integer");
  f.Entry("ColorMeny", ColorMeny, "Integer");
  if (prints_) {
    std::string d = "LPrints";
    f.Block("PrinterPropClass:", [&] { return prints_->filing(fileNumber, direction, d); });
  }
  f.Entry("Raster", Raster, "Integer");
  f.Entry("SelHoleCoke", SelHoleCoke, "Integer");
  f.Entry("ManuelScale", ManuelScale, "Integer");
  f.Entry("MScale", MScale, "Integer");
  f.Entry("ResPer_m2", ResPer_m2, "Integer");
  f.Entry("ResPer_m2Co", ResPer_m2Co, "Integer");
  f.Entry("ResDecimals", ResDecimals, "Integer");
  f.Entry("ResPrefix", ResPrefix, "Integer");
  f.Entry("ResPrefixCo", ResPrefixCo, "Integer");
  f.Entry("ResTArea", ResTArea, "Integer");
  f.Entry("Temptyp", Temptyp, "Integer");
  f.Entry("FixTyp", FixTyp, "Integer");
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 2; ++j) f.Entry(Indexed("LLimitValue(", i, j), LimitValueStore((i - 1) + 5 * (j - 1)), "Single");
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 3; ++j) f.Entry(Indexed("lPs_directory(", i, j), Ps_directory(i, j), "String");
  f.Entry("NewStart", NewStart, "Integer");
  for (int i = 0; i <= kDiagOptionMax; ++i) f.Entry(Indexed("LDiagOption_m2(", i), DiagOption_m2(i), "Integer");
  f.Entry("Grunden_Top", Grunden_Top, "Integer");
  f.Entry("Grunden_Left", Grunden_Left, "Integer");
  f.Entry("Grunden_Height", Grunden_Height, "Integer");
  f.Entry("Grunden_Width", Grunden_Width, "Integer");
  f.Entry("Grunden_WindowState", Grunden_WindowState, "Integer");
  f.Entry("Grunden_WindowStateOld", Grunden_WindowStateOld, "Integer");
  f.Entry("OptionTap", OptionTap, "Integer");
  for (int i = 0; i <= kLineColorMax; ++i)
    for (int j = 0; j <= kLineColorMax; ++j) f.Entry(Indexed("LLineColor(", i, j), LineColorStore(i, j), "Long");
  for (int i = 0; i <= kPartdeskMax; ++i) f.Entry(Indexed("LPartdesk(", i), Partdesk(i), "Integer");
  f.Entry("HourScale", HourScale, "Boolean");
  f.Entry("SelectedPrinter", SelectedPrinter, "Integer");
  f.Entry("Batch_minne", Batch_minne, "Boolean");
  f.Entry("Batch_andel_0", Batch_andel_0, "Single");
  f.Entry("Batch_andel_1", Batch_andel_1, "Single");
  f.Entry("Batch_file_0", Batch_file_0, "String");
  f.Entry("Batch_file_1", Batch_file_1, "String");
  if (language_) {
    std::string d = "LanguageClass";
    f.Block("ProgramSettings:", [&] { return language_->filing(fileNumber, direction, d); });
  }
  for (int i = 0; i <= 20; ++i) f.Entry(Indexed("LCount_Form_Max(", i), Count_Form_Max(i), "Integer");
  f.Entry("EkonomiMode", EkonomiMode, "Integer");
  f.Entry("EkonomiFärg", EkonomiFärg, "Integer");
  f.Entry("isa", isa, "Integer");
  f.Entry("ClimatInputMode", ClimatInputMode, "Integer");
  f.Entry("StaplesPropEMax", StaplesPropEMax, "Single");
  f.Entry("StaplesPropEMin", StaplesPropEMin, "Single");
  f.Entry("StaplesPropENrSi", StaplesPropENrSi, "Long");
  f.Entry("StaplesPropPMax", StaplesPropPMax, "Single");
  f.Entry("StaplesPropPTic", StaplesPropPTic, "Long");
  f.Entry("StaplesPropELab", StaplesPropELab, "Long");
  f.Entry("StaplesPropETic", StaplesPropETic, "Long");
  f.Entry("StaplesPropPLab", StaplesPropPLab, "Long");
  f.Entry("StaplesPropPMin", StaplesPropPMin, "Long");
  f.Entry("StaplesPropPNrSi", StaplesPropPNrSi, "Long");
  f.Entry("StaplesPropEAuto", StaplesPropEAuto, "Long");
  f.Entry("StaplesPropPAuto", StaplesPropPAuto, "Long");
  f.Entry("StaplesPropESort", StaplesPropESort, "Long");
  f.Entry("StaplesPropPSort", StaplesPropPSort, "Long");
  f.Entry("UseEnergyCost", UseEnergyCost, "Long");
  f.Entry("UsePowerCost", UsePowerCost, "Long");
  f.Entry("EnergyCostSort", EnergyCostSort, "String");
  f.Entry("PowerCostSort", PowerCostSort, "String");
  f.Entry("EnergyCostHeat", EnergyCostHeat, "Single");
  f.Entry("PowerCostHeat", PowerCostHeat, "Single");
  f.Entry("EnergyCostElectr", EnergyCostElectr, "Single");
  f.Entry("PowerCostElectr", PowerCostElectr, "Single");
  f.Entry("EnergyCostCool", EnergyCostCool, "Single");
  f.Entry("PowerCostCool", PowerCostCool, "Single");
  f.Entry("StaplesPropMaxCol", StaplesPropMaxCol, "Long");
  f.Entry("StaplesPropNrOfCol", StaplesPropNrOfCol, "Long");
  f.Entry("StaplesPropAutoStore", StaplesPropAutoStore, "Long");
  f.Entry("StaplesPropAutoStoreInCol", StaplesPropAutoStoreInCol, "Long");
  f.Entry("StaplesPropAutoStoreName", StaplesPropAutoStoreName, "String");
  std::string refName;  // kept for the file's layout only: written empty, read and dropped
  f.Entry("StaplesPropRefName", refName, "String");
  f.Entry("StaplesPropShowInternalElec", StaplesPropShowInternalElec, "Long");
  f.Entry("StaplesPropCompare", StaplesPropCompare, "Long");
  f.Entry("CostSame", CostSame, "Long");
  f.Entry("UseEnergyCostTable", UseEnergyCostTable, "Long");
  f.Entry("UsePowerCostTable", UsePowerCostTable, "Long");
  f.Entry("StaplesPropESortText", StaplesPropESortText, "String");
  f.Entry("StaplesPropPSortText", StaplesPropPSortText, "String");
  f.Entry("StaplesNrOfDecimals", StaplesNrOfDecimals, "Long");
  f.Entry("StaplesDigs", StaplesDigs, "Long");
  f.Entry("StaplesPropStacking", StaplesPropStacking, "Long");

  // Saved graph sizes 0..stapleSizeDataNrOf; records beyond the table are read into a scratch
  // record and dropped, and the count is lowered to the table.
  f.Count("stapleSizeDataNrOf", stapleSizeDataNrOf, "Long");
  {
    const int records = stapleSizeDataNrOf;
    for (int i = 0; i <= records && f.Ok(); ++i) {
      CopySizeClass beyond;
      CopySizeClass* record = &beyond;
      if (i <= kStapleSizeDataMax) {
        StapleSizeDataNew(i);
        record = stapleSizeData_[static_cast<std::size_t>(i)].get();
      }
      const std::string pre = Indexed("mvarstaplesizedata(", i);
      f.Block(pre + "Name", [&] { return record->Fileing(fileNumber, direction, pre); });
    }
    if (stapleSizeDataNrOf > kStapleSizeDataMax) stapleSizeDataNrOf = kStapleSizeDataMax;
  }

  f.Entry("StaplesPropBW", StaplesPropBW, "Long");
  f.Entry("StaplesPropCool", StaplesPropCool, "Long");
  f.Entry("Precentation_Mode_G", Precentation_Mode_G, "Long");
  f.Entry("Precentation_Mode_D", Precentation_Mode_D, "Long");
  f.Entry("Precentation_Mode_PE", Precentation_Mode_PE, "Long");
  f.Entry("Precentation_Mode_Select", Precentation_Mode_Select, "Long");
  f.Entry("Indata_Mode", Indata_Mode, "Long");
  f.Entry("Indata_Mode", Indata_Mode, "Long");
  for (int i = 0; i <= 10; ++i) f.Entry(Indexed("BOriginal(", i), BlanketOriginal(i), "String");
  for (int i = 0; i <= kBlanketHeaderMax; ++i) {
    f.Entry(Indexed("BHeader(", i), BlanketHeader(i), "String");
    f.Entry(Indexed("BHeaderVisible(", i), BlanketHeaderVisible(i), "Long");
    for (int k = 0; k <= 2; ++k) f.Entry(Indexed("BHeaderIndex(", i, k), BlanketHeaderIndex(i, k), "Long");
    f.Entry(Indexed("BHeaderMLine(", i), BlanketHeaderMLine(i), "Long");
  }
  f.Entry("SortIndex_max", SortIndex_max, "Long");
  f.Entry("SortIndex_low", SortIndex_low, "Long");
  f.Entry("SortIndex_HygDay", SortIndex_HygDay, "Long");
  f.Entry("SortIndex_HygNight", SortIndex_HygNight, "Long");
  f.Entry("WorkingMode", WorkingMode, "Long");
  f.Entry("TypeStart1", TypeStart1, "String");
  f.Entry("TypeStart2", TypeStart2, "String");
  f.Entry("TypeStart3", TypeStart3, "String");
  if (ProgramVersion >= 200702) {
    // The four standard-printout choices of an index as four digits. Only a line actually read
    // changes them: a file that ends or stops early leaves the rest as they were.
    for (int i = 0; i <= kStdPrMax; ++i) {
      std::string digits;
      if (!reading) digits = CStr(StdPr1(i)) + CStr(StdPr2(i)) + CStr(StdPr2a(i)) + CStr(StdPr3(i));
      const bool wasOk = f.Ok();
      f.Entry(Indexed("StandardPrint(", i), digits, "String");
      if (!reading || !wasOk || !f.Ok()) continue;
      auto digit = [&](int position) { return CInt(Val(Mid(digits, position, 1))); };
      StdPr1(i) = digit(1);
      StdPr2(i) = digit(2);
      StdPr2a(i) = digit(3);
      StdPr3(i) = digit(4);
    }
    f.Entry("GetBBRZone", GetBBRZone, "Long");
  }

  // Favourites of the measures analysis; those beyond the table are read and dropped.
  f.Count("TotalAnalys_Fav_ant", TotalAnalys_Fav_Ant, "Integer");
  {
    const int count = TotalAnalys_Fav_Ant;
    std::string beyondName, beyondFile;
    for (int i = 0; i < count && f.Ok(); ++i) {
      const bool inTable = i <= kFavMax;
      f.Entry(Indexed("mTotalAnalys_Fav_Name(", i), inTable ? TotalAnalys_Fav_Name(i) : beyondName, "String");
      f.Entry(Indexed("mTotalAnalys_Fav_File(", i), inTable ? TotalAnalys_Fav_File(i) : beyondFile, "String");
    }
    if (TotalAnalys_Fav_Ant > kFavMax + 1) TotalAnalys_Fav_Ant = kFavMax + 1;
  }
  f.Entry("CheckVersionStatus", CheckVersionStatus, "Integer");
  f.Entry("ExcelExportVersion", ExcelExportVersion, "Integer");
  f.Entry("ExcelExportToClipboard", ExcelExportToClipboard, "Integer");
  // A file from before the choice had one heat price for the cost views: a price the user set
  // stays his own; the standard 1 was never chosen and gives way to the heating units' price.
  if (!f.Optional("EnergyCostHeatOwn", EnergyCostHeatOwn, "Integer") && reading)
    EnergyCostHeatOwn = EnergyCostHeat != 1.0f ? 1 : 0;

  return f.status == kStopped ? 1 : f.status;
}

// ---- SaveIniFile ------------------------------------------------------------------------------

void ProgramSettings::SaveIniFile(const std::string& folder, Integer versionCode) {
  if (IniFileFolder.empty() && LAdress) IniFileFolder = LAdress->Ini().Dir;
  const std::filesystem::path target = IniPathIn(folder.empty() ? IniFileFolder : folder);
  if (IsKeptIniFile(target.string())) return;
  // The user's settings folder is made by the first save.
  std::error_code made;
  std::filesystem::create_directories(target.parent_path(), made);

  // The whole file is written under a temporary name beside the old one and only then put in
  // its place, so a failure part-way (a full disk, a part that cannot file itself) leaves the
  // old settings file as it was.
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::filesystem::path temp = target.parent_path() / (target.filename().string() + ".tmp-" + std::to_string(stamp));
  const int fn = FreeFile();
  try {
    Open(temp.string(), OpenMode::Output, fn);
    FileNumberGuard guard(fn);
    Print(fn, {VersionCodeText(versionCode)});
    std::string description = kIniDescription;
    filing(fn, kFileWrite, description);
    guard.Close();
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    throw;
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw RuntimeError(Err::PathFileAccessError);
  }
}

// ---- Load_ProgramImage_ADM --------------------------------------------------------------------

bool ProgramSettings::IsKeptIniFile(const std::string& target) const {
  if (keptIniFile_.empty()) return false;
  std::error_code ec;
  return std::filesystem::equivalent(std::filesystem::path(target), std::filesystem::path(keptIniFile_), ec);
}

namespace {

// The settings as they stand, written in the settings file's own form to a scratch file, so that
// a read the file refuses part-way can put them back. Without a scratch file (a temporary folder
// that cannot be written) the file is still read, and a refusal then keeps what was read.
class SettingsSnapshot {
 public:
  explicit SettingsSnapshot(ProgramSettings& ps) : ps_(ps) {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = TempFolder() / ("QN7.INI.kept-" + std::to_string(stamp));
    const int fn = FreeFile();
    try {
      Open(path_.string(), OpenMode::Output, fn);
      FileNumberGuard guard(fn);
      std::string description = kIniDescription;
      ps_.filing(fn, kFileWrite, description);
      guard.Close();
      kept_ = true;
    } catch (const std::exception&) {
      Remove();
    }
  }
  ~SettingsSnapshot() { Remove(); }
  SettingsSnapshot(const SettingsSnapshot&) = delete;
  SettingsSnapshot& operator=(const SettingsSnapshot&) = delete;

  // Whether the settings are as they were again.
  bool Restore() {
    if (!kept_) return false;
    const int fn = FreeFile();
    Open(path_.string(), OpenMode::Input, fn);
    FileNumberGuard guard(fn);
    std::string description = "Read";
    ps_.filing(fn, kFileRead, description);
    guard.Close();
    return true;
  }

 private:
  void Remove() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  ProgramSettings& ps_;
  std::filesystem::path path_;
  bool kept_ = false;
};

}  // namespace

Integer ProgramSettings::Load_ProgramImage_ADM(const std::string& fileName) {
  const std::filesystem::path path = ResolvePathNoCase(ToNativePath(fileName));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return 0;

  Integer status = 1;
  // An older binary image or an empty file is not read.
  if (SettingsFileVersionCode(path.string()) >= kIniFileVersion) {
    SettingsSnapshot before(*this);
    const int fn = FreeFile();
    Open(path.string(), OpenMode::Input, fn);
    FileNumberGuard guard(fn);
    try {
      if (!Eof(fn)) LineInput(fn);  // the version-code line
      std::string description = "Read";
      status = filing(fn, kFileRead, description);
    } catch (const RuntimeError& e) {
      // A value the settings cannot take: none of the file's values stay, and the file is kept
      // for the user to look at unless the user lets it be written over.
      guard.Close();
      const bool restored = before.Restore();
      std::string prompt = "The settings file " + path.string() + " is damaged: ";
      if (e.Source().empty())
        prompt += "it could not be read (" + e.Description() + ").";
      else
        prompt += "the settings \"" + Left(e.Source(), 60) + "\" could not be read (" + e.Description() + ").";
      prompt += restored ? " No setting of the file is taken" : " The settings read before it are kept";
      prompt += ", and the file is kept as it is.\r\n\r\nWrite the settings over it when the program ends?";
      const Integer answer = MsgBox(prompt, vbYesNo + vbExclamation + vbDefaultButton2,
                                    StartupText(*this, 51, "Error in reading inifile"));
      keptIniFile_ = answer == vbYes ? std::string() : path.string();
      return 1;
    }
    guard.Close();
  }
  if (status != vbYes) return 1;

  // The user chose to recreate a file that ended too early.
  std::filesystem::remove(path, ec);
  if (ec) throw RuntimeError(Err::PermissionDenied);
  // The directory table's data folders stay on the program folder, not on the settings file's.
  NewSets(SROOTDIR);
  return vbYes;
}

// ---- Links ------------------------------------------------------------------------------------

void AddSettingsFileLinks(SettingsLinks& links, SettingsPartMakers& makers) {
  makers.prints = &MakePrinterProp;
  makers.copySize = &MakeCopySize;
  links.PrintsInitialize = [](ProgramSettings& ps) {
    if (!ps.HasPrints()) return;
    ps.prints().Parent = &ps;
    ps.prints().Initialize();
  };
  links.FillCopySize = [](CopySizeClass& record, const CopySizeValues& v) {
    record.Name = v.Name;
    record.Fontsize = v.Fontsize;
    record.FontName = v.FontName;
    record.FontBold = v.FontBold;
    record.FontItalic = v.FontItalic;
    record.Height = v.Height;
    record.Width = v.Width;
    record.Legend = v.Legend;
  };
  links.ResetBlanket = [](ProgramSettings& ps) { ps.ResetBlanket(); };
  links.Load_ProgramImage_ADM = [](ProgramSettings& ps, const std::string& file) {
    return ps.Load_ProgramImage_ADM(file);
  };
  links.SaveIniFile = [](ProgramSettings& ps, const std::string& folder) { ps.SaveIniFile(folder); };
}

void InstallSettingsFileLinks() { AddSettingsFileLinks(settingsLinks(), settingsPartMakers()); }

}  // namespace qn7
