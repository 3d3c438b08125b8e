// Start-up of the settings, their defaults and the settings the registry keeps.
#include "settings/settings_startup.h"
#include "settings/settings_state.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/program_end.h"
#include "common/registry_helpers.h"
#include "runtime/convert.h"
#include "runtime/date.h"
#include "runtime/file_lookup.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/first_window.h"
#include "settings/ini_fileselector.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"

namespace qn7 {

// Brings the settings to a usable state at program start and holds their defaults and registry
// transfer. Initialize runs numbered steps through RunStep, each with its own error question: the
// first-start window or the registered folder, then the choice of settings file, then loading it
// or writing new defaults with NewSets, and last the language file. The steps hand results on
// through IniFileFolder and a few locals of Initialize, so their order matters. Sub-objects and
// the directory table are reached through SettingsLinks, and an unfilled link skips its work.
// SetDefinedLanguage changes the language outside this sequence too.
SettingsStartupState& settingsStartupState() { return CurrentSettingsState().startup.get(); }

void resetSettingsStartupState() { CurrentSettingsState().startup.reset(); }

// Reads the first two bytes, low byte first: 0x67 0x4E gives 0x4E67 = 20071. A missing file or one
// shorter than two bytes gives 0, which callers treat as older than any current file. A high byte
// of 0x80 or more turns negative and so also falls below 20071.
Integer SettingsFileVersionCode(const std::string& path) {
  std::ifstream in(ToNativePath(path), std::ios::binary);
  unsigned char b[2] = {0, 0};
  if (!in || !in.read(reinterpret_cast<char*>(b), 2)) return 0;
  return static_cast<Integer>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}

std::string UserSettingsFolder() { return ConfigFolder().string(); }

// Fixed width with leading zeros, as in 2024/03/07, so the stored dates also sort correctly as
// text.
std::string SettingsDateText() {
  const Date today = Today();
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", Year(today), Month(today), Day(today));
  return text;
}

namespace {

constexpr const char* kStartupIniName = "QN7.INI";

// Empty when the system cannot tell the folder; ExistingFile then searches ".", the same place.
std::string CurrentFolder() {
  std::error_code ec;
  auto p = std::filesystem::current_path(ec);
  return ec ? std::string() : p.string();
}

// Unlike the other helpers here it throws on failure, so that RunStep puts the question to the
// user.
void ChangeFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::current_path(ToNativePath(folder), ec);
  if (ec) throw RuntimeError(Err::PathNotFound);
}

// The program's data lie in a folder with a language file in its "Language" folder.
bool HoldsLanguageFiles(const std::string& folder) {
  std::error_code ec;
  const std::filesystem::path language = FindFileNoCase(ToNativePath(folder), "Language");
  // A folder without "Language", or with a plain file of that name, counts as holding no data.
  if (language.empty() || !std::filesystem::is_directory(language, ec)) return false;
  for (const auto& entry : std::filesystem::directory_iterator(language, ec)) {
    const std::string name = LCase(entry.path().filename().string());
    // The length test refuses a file called just ".cod", which would name no language. The name is
    // lowered first, so "SVENSKA.COD" counts as well.
    if (name.size() > 4 && name.ends_with(".cod") && entry.is_regular_file(ec)) return true;
  }
  return false;
}

// No language file is read yet: the text follows the language the first-start window chose.
std::string NoDataFolderText(const std::string& language, const std::string& folder) {
  // Any other name, an empty one included, gets the Swedish text.
  if (UCase(language) == "ENGLISH")
    return "The folder " + folder + " holds no data of the program (no language file in its folder Language). "
           "Choose the folder the program's data are in.";
  return "Mappen " + folder + " innehåller inga data för programmet (ingen språkfil i dess mapp Language). "
         "Välj mappen där programmets data finns.";
}

bool FolderExists(const std::string& folder) {
  if (folder.empty()) return false;
  return std::filesystem::is_directory(StatusNoCase(ToNativePath(folder)));
}

// The file `name` in `folder`, found without regard to case; empty when there is none.
std::string ExistingFile(const std::string& folder, const std::string& name) {
  // An empty name would otherwise match the folder itself or nothing definite. An empty folder, by
  // contrast, is allowed and means the current one.
  if (name.empty()) return {};
  const auto p = FindFileNoCase(ToNativePath(folder.empty() ? "." : folder), name);
  std::error_code ec;
  if (p.empty() || !std::filesystem::is_regular_file(p, ec)) return {};
  return p.string();
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return "/" + name;
  const char last = folder.back();
  // Both separators are accepted at the end, so a folder written the Windows way does not get a
  // second one.
  return (last == '/' || last == '\\') ? folder + name : folder + "/" + name;
}

std::string FileDateText(const std::string& path) {
  // A file that cannot be examined gives an empty text instead of an error, so the question in
  // step 5 can still be shown.
  const auto attributes = FileAttributesOf(ToNativePath(path));
  if (!attributes) return {};
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(attributes->modified.time_since_epoch());
  return CStr(DateFromUnixSeconds(seconds.count()));
}

// Removes every occurrence of the language folder's name from a folder.
std::string WithoutLanguageFolder(std::string dir) {
  // Turns "/opt/qn7/Language" into "/opt/qn7". The match is case-sensitive. After an erase the
  // search goes on at the same position, because the rest of the text has moved there.
  for (const char* cut : {"\\Language", "/Language"}) {
    const std::string c = cut;
    for (std::size_t p = dir.find(c); p != std::string::npos; p = dir.find(c, p)) dir.erase(p, c.size());
  }
  return dir;
}

// A current settings file of the program folder (the current folder) copied into the user's
// settings folder, the first copy of a user who has none; the copy's path, or empty when there is
// none to copy.
std::string CopyProgramFolderSettings(const std::string& userFolder) {
  const std::string shipped = ExistingFile(CurrentFolder(), kStartupIniName);
  // An older file, or an unreadable one with code 0, is not copied; step 6 then writes fresh
  // defaults instead.
  if (shipped.empty() || SettingsFileVersionCode(shipped) < 20071) return {};
  std::error_code ec;
  const std::filesystem::path folder = ToNativePath(userFolder);
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path copy = folder / kStartupIniName;
  // When both paths are the same file there is nothing to copy, and overwriting a file with itself
  // must not be tried.
  if (std::filesystem::equivalent(shipped, copy, ec)) return {};
  // The comparison can leave an error behind when the copy does not exist yet, which is the usual
  // case here; it must not be taken for a failed copy.
  ec.clear();
  std::filesystem::copy_file(shipped, copy, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) return {};
  return copy.string();
}

// Points at the strings of the directory table entry itself, so assigning through Dir or FileName
// changes the table. It tests true only when both pointers are set, and has to be tested before
// use.
struct EntryRef {
  std::string* Dir = nullptr;
  std::string* FileName = nullptr;
  explicit operator bool() const { return Dir && FileName; }
};

EntryRef AdressEntry(ProgramSettings& ps, const char* entry) {
  SettingsLinks& links = settingsLinks();
  // Without a directory table or its link the result tests false, and callers leave out their work
  // on the entry.
  if (!ps.HasAdress() || !links.AdressEntry) return {};
  AdressEntryRef r = links.AdressEntry(ps, entry);
  return {r.Dir, r.FileName};
}

// Callers take 0 as "no language loaded", which is also the answer when the settings have no
// language object.
Long LoadLanguage(ProgramSettings& ps, std::string& fileName) {
  if (!ps.HasLanguage()) return 0;
  return ps.Language().SetLanguage(fileName);
}

// An error inside a step of the start-up: asks whether to go on; No ends the program.
void StepFailed(const ProgramSettings& ps, int step, const std::string& description) {
  // The texts are written out here because a step can fail before any language file has been
  // loaded.
  const std::string n = std::to_string(step);
  std::string prompt;
  if (LCase(ps.SLANGUAGE) == "svenska")
    prompt = "Fel vid start av program steg " + n + " (" + description + ") . Vill du fortsätta?";
  else
    prompt = "There is an error(" + description + ") in reading reg step " + n + ". Do you whant to continue?";
  if (MsgBox(prompt, vbYesNo, "ERROR") == vbNo) EndProgram("start-up step " + n);
}

// Runs one step and turns its exceptions into the question of StepFailed. If the user goes on, the
// next step starts with whatever the failed one had already changed; nothing is rolled back.
// RuntimeError comes first so that its own Description is shown.
template <class F>
void RunStep(const ProgramSettings& ps, int step, F&& body) {
  try {
    body();
  } catch (const RuntimeError& e) {
    StepFailed(ps, step, e.Description());
  } catch (const std::exception& e) {
    StepFailed(ps, step, e.what());
  }
}

}  // namespace

// ---- Start-up -------------------------------------------------------------------------------

void ProgramSettings::Initialize(const std::string& startText) {
  SettingsLinks& links = settingsLinks();
  SettingsStartupState& state = settingsStartupState();

  StartString = startText;
  // A developer's trace of the language at each start; a folder that cannot be written never
  // stops a start.
  if (DeveloperTracesWanted()) {
    std::string folder = state.Ps_TempFolder.empty() ? TempFolderWithSeparator() : state.Ps_TempFolder;
    if (!folder.empty()) {
      std::ofstream log(ToNativePath(JoinPath(folder, "Language_Error.Err")), std::ios::binary | std::ios::app);
      if (log) log << "Date" << CStr(Now()) << " No knowledge of you language:" << LCase(SLANGUAGE) << "\r\n";
    }
  }

  // Deleting the registry key makes FirstDate empty in step 3, so step 4 shows the first-start
  // window again. Removing the user's file makes step 6 copy the program folder's file or write
  // defaults.
  if (UCase(StartString) == "RESET") {
    RunStep(*this, 1, [&] { DeleteRegKey(HKEY_CURRENT_USER, kProgramRegKey); });
    RunStep(*this, 2, [&] {
      const std::string ini = ExistingFile(UserSettingsFolder(), kStartupIniName);
      if (!ini.empty()) {
        std::error_code ec;
        std::filesystem::remove(ini, ec);
        // Thrown before StartString is cleared, so the reset request stays in place when the file
        // could not be removed.
        if (ec) throw RuntimeError(Err::PermissionDenied);
      }
      StartString.clear();
    });
  }

  // These locals are captured by reference and carry results between the steps: step 4 fills them,
  // step 5 may change settingsFolder, and step 6 reads firstStart and startFolder.
  bool firstStart = false;
  // The folder the first-start window started the program in; empty: the program folder.
  std::string startFolder;
  std::string settingsFolder;
  Long force = 0;

  RunStep(*this, 3, [&] {
    // Cleared before anything that can throw: if this step fails and the user goes on, step 4 sees
    // an empty date and treats the run as a first start, which also sets IniFileFolder.
    FirstDate.clear();
    CheckNumSign();
    FirstDate = GetRegString(HKEY_CURRENT_USER, kProgramRegKey, "FirstDate");
    IniFileFolder = UserSettingsFolder();
  });

  RunStep(*this, 4, [&] {
    // A stored "-" counts as no date, just like a missing value.
    if (FirstDate.empty() || FirstDate == "-") {
      firstStart = true;
      FirstDate = SettingsDateText();
      FirstWindowRequest request;
      request.Settings = this;
      request.DefaultWindowInfo1 = SROOTDIR;
      request.RootDir = SROOTDIR;
      state.DialogAnswered = 0;
      FirstWindowAnswer answer;
      // A chosen folder without the program's data would end the start for want of a language
      // file, after its folders were written into the settings: the user is asked again first.
      for (;;) {
        answer = ShowFirstWindow(request);
        if (answer.StatusString == "End") EndProgram("first-start window");
        // Asks again only for an existing folder, other than the program folder, that has no
        // language files. A folder that does not exist leaves the loop as well; ChangeFolder then
        // throws and the step's error question follows.
        if (answer.RootDir.empty() || NamesEqualNoCase(answer.RootDir, SROOTDIR) || !FolderExists(answer.RootDir) ||
            HoldsLanguageFiles(answer.RootDir))
          break;
        MsgBox(NoDataFolderText(DefinedLanguage(), answer.RootDir), vbExclamation);
      }
      if (answer.StatusString == "Start") state.DialogAnswered = 1;
      // Comes before the writes below: if the folder cannot be entered, this step has stored
      // nothing in the registry or directory table, and startFolder stays empty, so step 6 falls
      // back to the program folder.
      ChangeFolder(answer.RootDir);
      // The data folders are the chosen folder's, also when it was not made the default place.
      startFolder = answer.RootDir;
      // Has to precede the "Save" below, which stores the directory table through AdressTransfer,
      // and the lookup of the Language entry, whose folder comes from this table.
      if (LAdress && links.AdressReset) links.AdressReset(*this, startFolder.empty() ? SROOTDIR : startFolder);
      SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir2007", SROOTDIR);
      IniFileFolder = UserSettingsFolder();
      settingsFolder = IniFileFolder;
      force = 0;
      SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir_Force2007", 0);
      // Stores FirstDate among the rest, which makes the next start take the other branch.
      Transfer_FromTo_Reg("Save");
      if (EntryRef lang = AdressEntry(*this, "Language"); lang && !ExistingFile(*lang.Dir, *lang.FileName).empty())
        LoadLanguage(*this, *lang.FileName);
      else
        WhereIsLanguagefiles();
    } else {
      settingsFolder = GetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir");
      // The directory table keeps its own "Ini_Dir", the program folder: never the settings'.
      if (!FolderExists(settingsFolder) || NamesEqualNoCase(settingsFolder, SROOTDIR))
        settingsFolder = UserSettingsFolder();
      // A value of 1 makes step 5 take the registered folder without asking.
      force = GetRegDword(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir_Force");
      IniFileFolder = settingsFolder;
    }
  });

  RunStep(*this, 5, [&] {
    DontUseReg = 1;
    // The question is between the user's own settings file and the registered folder's.
    const std::string current = UserSettingsFolder();
    const std::string currentIni = ExistingFile(current, kStartupIniName);
    // With no current file of the user's own there is nothing to choose between; IniFileFolder
    // stays as step 4 left it.
    if (currentIni.empty() || SettingsFileVersionCode(currentIni) < 20071) return;
    if (firstStart || force == 1 || NamesEqualNoCase(current, settingsFolder)) {
      IniFileFolder = settingsFolder;
      return;
    }
    const std::string settingsIni = ExistingFile(settingsFolder, kStartupIniName);
    // IniFileFolder already names the registered folder here, so step 6 finds no file in it and
    // copies or creates one there.
    if (settingsIni.empty()) return;

    auto describe = [&](const std::string& folder, const std::string& file) {
      return JoinPath(folder, kStartupIniName) + " " + LStringsText(*this, 44) + " " + FileDateText(file) + " " +
             LStringsText(*this, 46) + " = " + std::to_string(SettingsFileVersionCode(file));
    };
    IniFileselectorRequest request;
    request.Info[0] = LStringsText(*this, 41);
    request.Info[1] = LStringsText(*this, 42);
    // Chois[0] goes with Info[2] and is the registered folder; Chois[1] goes with Info[3] and is
    // the user's own. The answers "0", "1" and "2" are the indexes of Chois, so reordering the
    // texts means changing the branches below.
    request.Chois[0] = LStringsText(*this, 43) + " " + settingsFolder;
    request.Info[2] = describe(settingsFolder, settingsIni);
    request.Chois[1] = LStringsText(*this, 45) + " " + current;
    request.Info[3] = describe(current, currentIni);
    request.Chois[2] = LStringsText(*this, 47) + " " + current + " " + LStringsText(*this, 48);
    request.Force = LStringsText(*this, 49);
    // Shared start-up state: 0 while the window is open and 1 once it has returned. Step 4
    // differs, setting 1 only when the answer is "Start".
    state.DialogAnswered = 0;
    const IniFileselectorAnswer answer = ShowIniFileselector(request);
    state.DialogAnswered = 1;
    // Neither answer moves the program folder: no settings file lies there.
    if (answer.StatusString == "0") {
      IniFileFolder = settingsFolder;
    } else if (answer.StatusString == "1") {
      // Holds for this run only: the registered folder is left as it is.
      IniFileFolder = current;
    } else if (answer.StatusString == "2") {
      // Also registers the user's own folder, so at the next start both folders are equal and the
      // question is not asked.
      IniFileFolder = current;
      settingsFolder = current;
      SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir", current);
    }
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, "Ini_Dir_Force", answer.Force ? 1 : 0);
  });

  RunStep(*this, 6, [&] {
    std::string ini = ExistingFile(IniFileFolder, kStartupIniName);
    // Tried only when the chosen folder has no file, so an existing one is not overwritten by the
    // program folder's.
    if (ini.empty()) ini = CopyProgramFolderSettings(IniFileFolder);
    if (!ini.empty()) {
      if (links.Load_ProgramImage_ADM) links.Load_ProgramImage_ADM(*this, ini);
    } else {
      // The language chosen in the first-start window stays the user's choice; the defaults
      // would put the system's language in its place. The directory table's data folders are
      // those of the folder the program started in: the program folder, or the one the
      // first-start window chose.
      const std::string chosen = DefinedLanguage();
      NewSets(startFolder.empty() ? SROOTDIR : startFolder);
      if (firstStart && language_) language_->DefinedLanguage = chosen;
      // Must follow NewSets, which has just reset the directory table and the project-file counts
      // that this call stores.
      Transfer_FromTo_Reg("Save");
      if (links.SaveIniFile) links.SaveIniFile(*this, IniFileFolder);
    }
    // Set after both branches, so it replaces the 200701 from NewSets; SaveIniFile above runs
    // before this change.
    ProgramVersion = 200301;
    if (EntryRef lang = AdressEntry(*this, "Language")) {
      // Gives step 7 a real folder to search, to show in its message and to derive Wsx from.
      if (lang.Dir->empty()) *lang.Dir = CurrentFolder();
      if (lang.FileName->empty()) *lang.FileName = "English.cod";
    }
  });

  RunStep(*this, 7, [&] {
    EntryRef lang = AdressEntry(*this, "Language");
    // Without a Language entry the whole step is left out, the number signs, header layout and
    // sort indexes included.
    if (!lang) return;
    *lang.FileName = DefinedLanguage() + ".cod";
    Long loaded = 0;
    if (!ExistingFile(*lang.Dir, *lang.FileName).empty()) {
      loaded = LoadLanguage(*this, *lang.FileName);
    } else {
      // Second place to look: the folder in Wsx, or the current folder when it is empty. The
      // entry's Dir is moved there before loading. If that fails too, WhereIsLanguagefiles tries
      // the Swedish file with Dir unchanged.
      if (Wsx.empty()) Wsx = CurrentFolder();
      if (!ExistingFile(Wsx, *lang.FileName).empty()) {
        *lang.Dir = Wsx;
        loaded = LoadLanguage(*this, *lang.FileName);
      } else {
        loaded = WhereIsLanguagefiles();
      }
    }
    Wsx = WithoutLanguageFolder(*lang.Dir);
    // Every branch above ends here with 0 if it loaded nothing. The program cannot show its texts
    // then, so it ends after the message.
    if (loaded == 0) {
      MsgBox(LStringsText(*this, 2) + JoinPath(*lang.Dir, *lang.FileName) + LStringsText(*this, 3), vbOKOnly);
      EndProgram("no language file");
    }
    // A fallback loaded another language than the one named (a system language without a file,
    // the "C" locale's none): the name follows the texts shown, so that the settings file, the
    // libraries and the next start keep the language the user sees.
    if (language_) {
      // If the file for "Suomi" is missing and the fallback loads "Svenska.cod", shown becomes
      // "Svenska" and replaces the name. The comparison ignores case, so "svenska" is kept as
      // written.
      std::string shown = *lang.FileName;
      if (const std::size_t cod = LCase(shown).rfind(".cod"); cod != std::string::npos) shown.erase(cod);
      if (!NamesEqualNoCase(language_->DefinedLanguage, shown)) language_->DefinedLanguage = shown;
    }
    // Waits until the language is settled; SetDefinedLanguage does the same after its load.
    ApplyNumberSigns();
    if (BlanketHeaderVisible(0) == 0 && links.ResetBlanket) links.ResetBlanket(*this);
    SortIndex_max = 0;
    SortIndex_low = 0;
    SortIndex_HygDay = 0;
    SortIndex_HygNight = 0;
  });
}

// ---- Defaults -------------------------------------------------------------------------------

void ProgramSettings::NewSets(const std::string& folder) {
  // Resets the parts first, then the plain fields, then the values that build on both. Parts that
  // do not exist or have no link are passed over. The language name is reset too, so a caller that
  // wants to keep the user's choice must save it first, as step 6 does.
  SettingsLinks& links = settingsLinks();

  ProgramVersion = 200701;
  if (language_) {
    language_->Initialize(SLANGUAGE);
    language_->Parent = this;
  }
  if (LAdress && links.AdressReset) links.AdressReset(*this, folder);
  if (prints_ && links.PrintsInitialize) links.PrintsInitialize(*this);
  if (gs_ && links.ScheduleInitializeI) links.ScheduleInitializeI(*this);
  if (links.LayerListInitialize) {
    for (auto& p : lagerMaterial_)
      if (p) links.LayerListInitialize(*p);
    for (auto& p : lagerMaterialT_)
      if (p) links.LayerListInitialize(*p);
  }
  if (uvalBase_ && links.UvalBaseInitialize) links.UvalBaseInitialize(*uvalBase_);

  // Has to come after the language part is reset, since one default name is fetched from the
  // language texts.
  NewSetsFields();

  if (links.LayerListSet) {
    // List numbers start at kUvalMin = -1, so list 0 lies in slot 1 and list 12 in slot 13. Lists
    // 0 to 11 are marked as not existing; the two outer ones exist and get a thickness. This must
    // follow LayerListInitialize, which would wipe it.
    for (int i = 0; i <= 11; ++i)
      if (auto& p = lagerMaterial_[i - kUvalMin]) links.LayerListSet(*p, 0, 0, false, false);
    // The outer lists: their count and edit mark were just reset with the lists themselves.
    if (auto& p = lagerMaterial_[-1 - kUvalMin]) links.LayerListSet(*p, 0, 0.04f, true, false);
    if (auto& p = lagerMaterial_[12 - kUvalMin]) links.LayerListSet(*p, 0, 0.13f, true, false);
  }

  if (links.RunDefaults) links.RunDefaults();
  // The Batch values, like the VarakProp font and ClimatInputMode, are also set in NewSetsFields.
  // The later assignment here wins, so a new default has to be entered in both places.
  Batch_minne = true;
  Batch_andel_0 = 5;
  Batch_andel_1 = 2;
  Batch_file_0.clear();
  Batch_file_1.clear();

  // The three saved graph sizes.
  static const CopySizeValues kSizes[3] = {
      {"Bred", 12, "Arial", false, false, 10000, 14000, true},
      {"Smal", 12, "Arial", false, false, 10000, 6000, true},
      {"Liten", 6, "Arial", false, false, 5000, 7000, true},
  };
  // Slots 1 to 3 are used and slot 0 is left alone: i = 1 takes kSizes[0], "Bred", with height
  // 10000 and width 14000. Without a maker the slot becomes null although stapleSizeDataNrOf is
  // still 3, so a null record must be expected.
  for (int i = 1; i <= 3; ++i) {
    PartPtr<CopySizeClass> record = settingsPartMakers().copySize ? settingsPartMakers().copySize() : nullptr;
    if (record && links.FillCopySize) links.FillCopySize(*record, kSizes[i - 1]);
    stapleSizeData_[i] = std::move(record);
  }
  stapleSizeDataNrOf = 3;
  VarakPropFontName = "MS Sans Serif";
  VarakPropFontBold = false;
  VarakPropFontsize = 12;

  if (gs_ && links.ScheduleInitializeStandard) links.ScheduleInitializeStandard(*this);
  for (int i = 0; i <= 20; ++i) countFormMax_[i] = 100;
  if (uvalBase_ && links.UvalBaseInitialize) links.UvalBaseInitialize(*uvalBase_);
  ClimatInputMode = 0;
}

// The fields that the defaults set again every time, with the stored tables that go with them.
void ProgramSettings::NewSetsFields() {
  // Sets plain fields and tables only; the sub-objects are the business of NewSets. Fields not
  // named here keep their values across a reset.
  ProgramVersion = 200701;
  PrimEnergySort = 2;
  ProjectFileMemoryNrAct = 0;
  Precentation_Mode_Select = 0;
  Indata_Mode = 0;
  StaplesPropEMax = 100;
  StaplesPropEMin = 0;
  StaplesPropENrSi = 1;
  StaplesPropPMax = 100;
  StaplesPropPTic = 20;
  StaplesPropELab = 10;
  StaplesPropETic = 20;
  StaplesPropPLab = 10;
  StaplesPropPMin = 0;
  StaplesPropPNrSi = 1;
  StaplesPropEAuto = 1;
  StaplesPropPAuto = 1;
  StaplesPropESort = 1;
  StaplesPropPSort = 0;
  UseEnergyCost = 0;
  UsePowerCost = 0;
  EnergyCostSort = SCURRENCY;
  PowerCostSort = SCURRENCY;
  EnergyCostHeat = 1;
  EnergyCostHeatOwn = 0;
  PowerCostHeat = 1;
  EnergyCostElectr = 1;
  PowerCostElectr = 1;
  EnergyCostCool = 1;
  PowerCostCool = 1;
  StaplesPropMaxCol = 12;
  StaplesPropNrOfCol = 1;
  StaplesPropAutoStore = 1;
  StaplesPropAutoStoreInCol = 1;
  // Fetched once, in the language loaded at this moment; a later change of language does not touch
  // the stored name.
  StaplesPropAutoStoreName = LStringsText(*this, 52);
  StaplesPropShowInternalElec = 1;
  StaplesPropCompare = 0;
  CostSame = 0;
  UseEnergyCostTable = 1;
  UsePowerCostTable = 1;
  StaplesPropESortText = "kW";
  StaplesPropPSortText = "kW";
  StaplesNrOfDecimals = 1;
  StaplesDigs = 3;
  StaplesPropStacking = false;
  stapleSizeDataNrOf = 3;
  StaplesPropBW = false;
  StaplesPropCool = true;
  VarakPropType = 0;
  VarakPropFontName = "MS Sans Serif";
  VarakPropFontBold = false;
  VarakPropFontsize = 12;
  Timbas = 5;
  Tidskonstant = 250;
  toolbar = 0;
  // Several Integer switches in this group are on as -1, while the StaplesProp ones use 1, so a
  // test against 1 would miss them.
  AutoCalc = -1;
  AutoView = -1;
  CheckChange = -1;
  ColorMeny = -1;
  Raster = -1;
  SelHoleCoke = 0;
  ManuelScale = 0;
  MScale = 40;
  ResPer_m2 = -1;
  Temptyp = 2;
  FixTyp = 0;
  NewStart = -1;
  Grunden_Top = 100;
  Grunden_Left = 100;
  Grunden_Height = 7000;
  Grunden_Width = 10000;
  Grunden_WindowState = 0;
  HourScale = true;
  Batch_minne = true;
  Batch_andel_0 = 5;
  Batch_andel_1 = 2;
  Batch_file_0.clear();
  Batch_file_1.clear();
  ClimatInputMode = 0;

  // Upper bound for ProjectFileMemoryNrAct: reading a settings image clamps to it, so with 5 a
  // stored 8 becomes 5.
  projectFileMemoryNrMax_ = 5;
  static constexpr Single kLimits[10] = {28, 27, 26, 25, 24, 1, 6, 24, 48, 96};
  // The position is (i - 1) + 5 * (j - 1): the first five numbers are LimitValue 1..5 for j = 1,
  // the last five for j = 2. LimitValue(2, 2) is at 1 + 5 = 6 and gets 6.
  for (int i = 0; i < 10; ++i) limitValue_[i] = kLimits[i];
  static constexpr Integer kDiagOptions[kDiagOptionMax + 1] = {-1, 0, 0, -1, 0, -1, 0, -1, 0, 0, 0};
  // Options 0, 3, 5 and 7 start as -1, the others as 0.
  for (int i = 0; i <= kDiagOptionMax; ++i) diagOptionM2_[i] = kDiagOptions[i];
  lineColor_[3][0] = 0xFFFFFF;
  lineColor_[3][1] = 0xFF0000;
  lineColor_[3][2] = 0x0000FF;
  lineColor_[3][3] = 0;
  lineColor_[3][4] = 0x00FF00;
  lineColor_[2][0] = 0x0000FF;
  lineColor_[2][1] = 0xFF0000;
  lineColor_[2][2] = 0x00FF00;
}

// ---- Registry-kept settings -----------------------------------------------------------------

void ProgramSettings::Transfer_FromTo_Reg(const std::string& direction) {
  // Only saving stamps today's date; with another direction LatestDate is left to the transfer
  // below.
  if (direction == "Save") LatestDate = SettingsDateText();
  Transfer_One_FromTo_Reg(direction, FirstDate, "String", "FirstDate");
  Transfer_One_FromTo_Reg(direction, LatestDate, "String", "LatestDate");
  // The language name read back is not applied.
  std::string language = DefinedLanguage();
  Transfer_One_FromTo_Reg(direction, language, "String", "DefinedLanguage");
  if (LAdress && settingsLinks().AdressTransfer) settingsLinks().AdressTransfer(*this, direction);
  Transfer_One_FromTo_Reg(direction, projectFileMemoryNrMax_, "Long", "ProjectFileMemoryNrMax");
  Transfer_One_FromTo_Reg(direction, ProjectFileMemoryNrAct, "Long", "ProjectFileMemoryNrAct");
}

// Searches nothing, whatever its name: it puts "Svenska.cod" into the Language entry and loads
// that. The changed entry is what step 7 later takes the language name from. Returns 0 when there
// is no entry or nothing was loaded.
Long ProgramSettings::WhereIsLanguagefiles() {
  EntryRef lang = AdressEntry(*this, "Language");
  if (!lang) return 0;
  *lang.FileName = "Svenska.cod";
  return LoadLanguage(*this, *lang.FileName);
}

// Empty when there is no language object, so callers cannot tell that case from an unset name.
std::string ProgramSettings::DefinedLanguage() const { return language_ ? language_->DefinedLanguage : std::string(); }

void ProgramSettings::SetDefinedLanguage(const std::string& name) {
  if (language_) language_->DefinedLanguage = name;
  EntryRef lang = AdressEntry(*this, "Language");
  std::string fileName;
  const std::string upper = UCase(name);
  if (upper == "ENGLISH")
    fileName = "english.cod";
  else if (upper == "SVENSKA")
    fileName = "svenska.cod";
  else if (upper == "DEUTSCH")
    fileName = "deutsch.cod";
  else
    fileName = name + ".cod";
  // Refers to the directory table's own string when the entry exists, otherwise to the local one,
  // so the load and the messages below use the same name in both cases.
  std::string& file = lang ? *lang.FileName : fileName;
  if (lang) file = fileName;
  // The printed header's standard captions follow the language; the user's own stay.
  const auto standardCaptions = HasLanguage() ? HeaderCaptionsInStandardText() : decltype(HeaderCaptionsInStandardText()){};
  if (LoadLanguage(*this, file) != 0) {
    // The captions to translate were picked out before the load, while the previous language's
    // texts were still in place to compare with; picked afterwards, the old standard captions
    // would look like the user's own.
    HeaderCaptionsToLanguage(standardCaptions);
    ApplyNumberSigns();
    // Written only after a successful load; a failed one leaves both registry values as they were.
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "LanguageString", file);
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "DefinedLanguage", DefinedLanguage());
  } else if (upper == "SVENSKA") {
    MsgBox("Kan inte hitta filen " + file + " som innehåller text strängar för QN7", vbOKOnly);
  } else {
    MsgBox("Can't find the file " + file + " that holds the texts of QN7", vbOKOnly);
  }
}

}  // namespace qn7
