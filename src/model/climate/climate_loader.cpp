#include "model/climate/climate_loader.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "common/app_state.h"
#include "common/path_helpers.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"
#include "runtime/file_thread_rule.h"
#include "runtime/runtime_error.h"
#include "common/tab_fields.h"
#include "model/climate/climat_info_class.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_files_read.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/open_file_at_near.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/climate/temp_statistics_file.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kCheckWord1 = 1111;
constexpr Integer kCheckWord2 = 2222;
constexpr Integer kMarkerSet1 = 20061;
constexpr Integer kMarkerSet3 = 20062;
constexpr Integer kMarkerZones = 20101;
constexpr int kClimateFile = 1;
// After a refused climate year: the climate loaded before stays in force.
constexpr Integer kPreviousClimateKeptText = 9655;
// A pass starts again only when a path found by pattern has gone before it could be opened.
constexpr int kMaxLoadPasses = 3;

struct OldSite {
  const char* fileName;
  const char* displayName;
};
constexpr OldSite kOldSites[6] = {
    {"Malmo.klm", "Malmö version 2000"},        {"Vaxjo.klm", "Växjö version 2000"},
    {"Goteborg.klm", "Göteborg version 2000"},  {"Stokholm.klm", "Stockholm version 2000"},
    {"Borlange.klm", "Borlänge version 2000"},  {"Ostersnd.klm", "Östersund version 2000"},
};

struct SvebyDataSet {
  const char* folder;
  const char* label;
};
// Data sets -1..4.
constexpr SvebyDataSet kDataSets[6] = {
    {"SpecialSite", ""},
    {"Sveby16", "(Sveby 2016 typiskt år)"},
    {"Sveby15", "(Sveby år 2015)"},
    {"Sveby162", "(Sveby år 2016)"},
    {"Sveby18", "(Sveby år 2018)"},
    {"Sveby19", "(Sveby år 2019)"},
};
// The labels of data sets 0..4 in the language in force.
constexpr Integer kFirstShownLabelText = 8961;

const SvebyDataSet* DataSetOf(Integer generation) {
  return generation >= -1 && generation <= 4 ? &kDataSets[generation + 1] : nullptr;
}

ClimateZoneQuestion& currentZoneQuestion() {
  static ClimateZoneQuestion question;
  return question;
}

std::string LoaderText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

std::string ShownClimateName(const std::string& name) {
  for (int g = 0; g <= 4; ++g) {
    const std::string_view label = kDataSets[g + 1].label;
    if (name.size() <= label.size() || !name.ends_with(label)) continue;
    const std::string shown = LoaderText(static_cast<Integer>(kFirstShownLabelText + g));
    return name.substr(0, name.size() - label.size()) + " " + (shown.empty() ? std::string(label) : shown);
  }
  return name;
}

namespace {

std::string ClimatePath(const std::string& folder, const std::string& name) { return folder + "/" + name; }

bool FolderExists(const std::string& folder) {
  if (folder.empty()) return false;
  return std::filesystem::is_directory(StatusNoCase(ToNativePath(folder)));
}

// The settings' climate folder, or the program folder while it is missing.
std::string SettingsClimateFolder() {
  Adress& table = popt().Adress();
  return FolderExists(table.Climate().Dir) ? table.Climate().Dir : table.Program().Dir;
}

// The display name of a climate file: the text between the site number and the first "." after
// it, trimmed.
std::string DisplayNameOf(const std::string& fileName, const std::string& number) {
  const Long at = InStr(fileName, number);
  const Long from = at > 0 ? at + Len(number) : 1;
  const Long dot = InStr(from, fileName, ".");
  return Trim(dot > 0 ? Mid(fileName, from, dot - from) : Mid(fileName, from));
}

// Closes a file number however the read ends.
class OpenedFile {
 public:
  explicit OpenedFile(int number) : number_(number) {}
  ~OpenedFile() {
    if (IsFileOpen(number_)) Close(number_);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

 private:
  int number_;
};

// A site without a climate file: the message, and the climate-file list read for the site.
void ReportMissingSite(Long number) {
  MsgBox(CaptionByLanguage("Kan inte hitta klimat med nr ", "Cannot find the climate of number ") + CStr(number), vbOKOnly);
  AdressSpec& entry = popt().Adress().Climate();
  const std::string list = ClimatePath(entry.Dir, entry.InfoFilename);
  if (Len(Dir(list)) > 2) {
    const int fn = FreeFile();
    Open(list, OpenMode::Input, fn, OpenAccess::Read);
    OpenedFile guard(fn);
    popt().ClimatInfo().ReadFile(fn);
    popt().ClimatInfo().SetClimateNr(number);
  }
}

// What a load hands over when it succeeds: copies of the climate object and the climate tables,
// and the menu entries to show.
struct StagedClimate {
  StagedClimate() : climate(CurrentProject().climate), tables(std::make_unique<ClimateTables>(climateTables())) {}
  ClimateClass& Climate() { return climate.get(); }
  OwnedPart<ClimateClass> climate;
  std::unique_ptr<ClimateTables> tables;
  std::string step;
  bool fileOpen = false;
  // The staged climate is in force; `climate` and `tables` hold the one it replaced.
  bool handedOver = false;
  // Set once the load is complete: a later error no longer undoes it.
  bool committed = false;
  // The site asked for is the one in force, read from its files as they are.
  bool siteLoaded = false;
};

void ReadSet(int fn, ClimateTables& t, int set) {
  for (int c = 1; c <= 2; ++c)
    for (int d = 0; d <= 4; ++d)
      for (int k = -4; k <= 4; ++k) Get(fn, t.Kv_SolarCoef.at(set, c, d, k));
}

void RequireNotEnded(int fn) {
  if (Eof(fn)) Raise(Err::InputPastEndOfFile);
}

// The binary read: header through the climate object, then the table part. File 1 is closed
// afterwards.
void ReadClimateFile(StagedClimate& s, const std::string& path, Long siteForHeader, Integer& check1,
                     Integer& check2) {
  if (IsFileOpen(kClimateFile)) Close(kClimateFile);
  NoteClimateFileRead(path);
  Open(path, OpenMode::Binary, kClimateFile, OpenAccess::Read);
  s.fileOpen = true;
  s.Climate().LoadFromFile(Variant(siteForHeader));
  ReadClimateTablePart(kClimateFile, *s.tables, s.step, check1, check2);
  s.step = "7";
  // The report keeps naming the step from here on, as it does once the file was opened.
  Close(kClimateFile);
}

// The solar-load switch and the check-word message, after a read.
void AfterRead(StagedClimate& s, Integer check1, Integer check2) {
  s.tables->SOLBELASTNING = true;
  if (check1 != kCheckWord1 && check2 != kCheckWord2)
    MsgBox(LoaderText(1252) + "\n<" + CStr(check1) + "> -< " + CStr(check2) + ">", vbOKOnly);
}

// The lowest day and night temperatures, for a climate check by the work mode.
void WorkModeMessage(const ClimateTables& t) {
  const std::string& mode = appState().Ps_WorkMode;
  if (mode.empty() || mode != LoaderText(1202)) return;
  auto tenth = [](Single v) { return CStr(CutDecimals(v, 1)); };
  MsgBox(LoaderText(1250) + tenth(t.Kv_TempRows.at(0, 0)) + "\n" + LoaderText(1251) + tenth(t.Kv_TempRows.at(0, 3)), vbOKOnly);
}

void ClearTempStatistics(ClimateTables& t) {
  t.Kv_MonthClassHours = MonthClassHoursTable{};
  t.Kv_MonthClassHours2 = MonthClassHoursTable{};
  t.Kv_MonthClassHours3 = MonthClassHoursTable{};
  t.Kv_MonthShare = MonthShareTable{};
  t.Kv_HasSolarMonths = false;
  t.Kv_SolarMonthShare = SolarMonthShareTable{};
  t.Kv_HasSmoothedMonths = false;
  t.Kv_SmoothedMonthHours = {};
}

constexpr Integer kOlderStatisticsText = 9360;

// A statistics file of the older kind has no months of the smoothed temperatures: a heavy
// envelope's classes would take their months by the rank of their temperatures. The shipped sites'
// files were made from the synthetic year the program makes of the site's normals; when the file's
// hours are that year's, the year gives the months. Otherwise the user is told, once a file.
void CompleteSmoothedMonths(TempStatistics& statistics, Long site, const std::string& path) {
  if (statistics.hasSmoothedMonths) return;
  if (const std::optional<SyntheticClimateYear> year = OlderSiteYear(static_cast<long>(site))) {
    const ClimateClassHours hours = CountClassHours(*year, 0);
    bool same = true;
    for (int c = kClassMin; c <= kClassMax && same; ++c)
      same = hours[static_cast<std::size_t>(c - kClassMin)][0] == statistics.block[0].at(0, c);
    if (same) {
      statistics.smoothedMonths = SmoothedMonthHoursOf(*year);
      statistics.hasSmoothedMonths = true;
      return;
    }
  }
  ReportClimateFileUnavailable(path, Replace(LoaderText(kOlderStatisticsText), "%1", path));
}

// Month statistics from `path` (empty: none), completed for site `site` (none: the hourly year
// read after them gives what they lack). A climate without them keeps none of the previous
// climate's.
void ReadStatistics(StagedClimate& s, const std::string& path, std::optional<Long> site, bool read) {
  ClimateTables& t = *s.tables;
  const bool present = !path.empty() && FileExists(path);
  t.Kv_HasTempStatistics = present ? 1 : 0;
  s.step = "81";
  if (!present || !read) {
    ClearTempStatistics(t);
    s.step = "89";
    return;
  }
  s.step = "8101";
  TempStatistics statistics = TempStatisticsOf(t);
  ReadTempStatisticsFile(path, statistics, [&](int block) {
    static constexpr const char* kSteps[] = {"", "82", "83", "85"};
    s.step = kSteps[block];
  });
  if (site) CompleteSmoothedMonths(statistics, *site, path);
  StoreTempStatistics(statistics, t);
  s.step = "87";
}

void ReadHumidity(StagedClimate& s, const std::string& path) {
  if (!path.empty()) NoteClimateFileRead(path);
  ClimateTables& t = *s.tables;
  const bool present = !path.empty() && FileExists(path);
  t.Kv_HasHumidity = present ? 1 : 0;
  t.Kv_Humidity = HumidityTable{};
  if (!present) return;
  const int fn = FreeFile();
  Open(path, OpenMode::Input, fn, OpenAccess::Read);
  OpenedFile guard(fn);
  bool first = true;
  while (!Eof(fn)) {
    const std::string line = LineInput(fn);
    if (std::exchange(first, false)) continue;
    const TabFields f = SplitTabFields(line);
    const int temperature = CInt(Int(NumValue(std::string_view(f[1])).ToDouble()));
    for (int c = 0; c <= 100; ++c)
      t.Kv_Humidity.at(temperature, c) = CInt(Int(NumValue(std::string_view(f[static_cast<std::size_t>(c) + 2])).ToDouble()));
  }
}

void ReadDetailedTemperatures(StagedClimate& s, const std::string& path) {
  if (!path.empty()) NoteClimateFileRead(path);
  s.Climate().DetaljedTemp = false;
  if (!path.empty()) s.Climate().SetDetailedTemp(path);
}

// Set when a load asked the zone question: its answer is no file's.
thread_local bool t_zoneAsked = false;

void AskZone(ClimateTables& t) {
  if (popt().GetBBRZone != 1 || t.Kv_ZoneBBR2008 != 0) return;
  if (const ClimateZoneQuestion& ask = currentZoneQuestion()) {
    t_zoneAsked = true;
    ask(t.Kv_ZoneBBR2006, t.Kv_ZoneBBR2008);
  }
}

// Puts the staged climate in force and keeps the one it replaces in `s`, so that a step that
// works on the live climate can still give the load up.
void HandOver(StagedClimate& s) {
  CurrentProject().climate.swap(s.climate);
  auto previous = std::make_unique<ClimateTables>(std::move(climateTables()));
  climateTables() = std::move(*s.tables);
  s.tables = std::move(previous);
  s.handedOver = true;
}

// Gives a load up after its hand-over: the climate before it is in force again.
void TakeBack(StagedClimate& s) {
  if (!s.handedOver || s.committed) return;
  CurrentProject().climate.swap(s.climate);
  climateTables() = std::move(*s.tables);
  s.handedOver = false;
}

void ShowClimateMenus(bool hasStatisticsMenu);

// Ends a handed-over load and shows the climate menu entries of the main window.
void Commit(StagedClimate& s, bool hasStatisticsMenu) {
  s.committed = true;
  ShowClimateMenus(hasStatisticsMenu);
}

// The climate menu entries of the main window, as the climate in force has its files.
void ShowClimateMenus(bool hasStatisticsMenu) {
  const ClimateTables& now = climateTables();
  FormAccess* main = Forms().Find(kMainWindowFormName);
  if (!main) return;
  auto show = [main](const char* name, bool visible) {
    if (main->HasControl(name)) main->SetVisible(name, visible);
  };
  if (hasStatisticsMenu && main->HasControl("Climate_1")) {
    main->SetCaption("Climate_1", now.Kv_HasTempStatistics == 1 ? "Information om temperaturfördelning" : "");
    main->SetVisible("Climate_1", now.Kv_HasTempStatistics == 1);
  }
  show("Climate_2", now.Kv_HasHumidity == 1);
  show("mnuclimate_sep_0", now.Kv_HasHumidity == 1);
  const bool climate1 = main->HasControl("Climate_1") && main->Visible("Climate_1");
  show("mnuclimate_sep", climate1 || now.Kv_HasHumidity == 1);
}

// The error report: the climate that was loaded stays in force.
void ReportLoadError(StagedClimate& s, const RuntimeError& e) {
  const std::string& description = e.Description();
  if (IsFileOpen(kClimateFile) && s.fileOpen) Close(kClimateFile);
  if (dynamic_cast<const ClimateYearError*>(&e) != nullptr) {
    // The year's reader says in words what the file breaks.
    MsgBox(description + "\n" + LoaderText(kPreviousClimateKeptText), vbExclamation, LoaderText(1254));
  } else if (s.fileOpen) {
    MsgBox(description + "\nstep=" + s.step, vbExclamation, LoaderText(1254));
  } else {
    MsgBox(LoaderText(1255) + "\n" + description, vbExclamation, LoaderText(1254));
  }
  AppState& app = appState();
  if (app.RunMode == 1 || app.RunMode == -99) app.RunMode = -99;
}

// ---- Loads kept for the next project ------------------------------------------------------
//
// A building stock's projects load their sites' climates again and again (a test year's load
// reads some megabytes of text): a load is kept with everything it was made from, and a load
// made from the same is the kept one, copied. What it was made from: its arguments, the
// project's choice of test year, the folders and settings it looks in, the climate and tables
// it starts from, and the files it read (each file's size and time, and the time of each folder
// it looked in, so that a file added, removed or written since makes it a load of its own). A
// load that put a box or the zone question, or read detailed temperatures, is not kept.

struct LoadInputs {
  bool testYear = false;
  Long site = 0;
  Integer sveby16 = 0, generation = 0;
  std::string siteName, generationPlace, climateDir, programDir, climateFolder, programFolder, wsx;
  Integer getZone = 0;
  bool zoneQuestion = false;
  std::string workMode;
  // A built-in site's load writes its description in the language in force.
  std::string builtInDescription;
  ClimateToBeLoadRecord toLoad;
  bool operator==(const LoadInputs&) const = default;
};

LoadInputs InputsOfLoad(bool testYear, Long site) {
  const ProjectInput& in = projectInput();
  Adress& table = popt().Adress();
  LoadInputs i;
  i.testYear = testYear;
  i.site = site;
  i.sveby16 = in.SVEBY16;
  i.generation = in.SVEBY16_Generation;
  i.siteName = in.SVEBY16_SiteName;
  // A data set's load sets its folder; without one the folder stays as it was.
  if (!DataSetOf(in.SVEBY16_Generation)) i.generationPlace = in.SVEBY16_GenerationPlace;
  i.climateDir = table.Climate().Dir;
  i.programDir = table.Program().Dir;
  i.climateFolder = table.DirName("Climate");
  // The standard-site table is the program folder's.
  i.programFolder = popt().SROOTDIR;
  i.wsx = popt().Wsx;
  i.getZone = popt().GetBBRZone;
  i.zoneQuestion = static_cast<bool>(currentZoneQuestion());
  i.workMode = appState().Ps_WorkMode;
  if (!testYear) i.builtInDescription = ClimateClass::BuiltInDescription(site);
  i.toLoad = ClimateToBeLoad();
  return i;
}

struct FileStamp {
  std::string path;
  bool exists = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written{};
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path) {
  FileStamp f;
  f.path = path;
  const PathLook look = LookAtPath(path);
  f.exists = look.Exists();
  if (!f.exists) return f;
  f.size = look.size;
  f.written = look.written;
  return f;
}

// The files a load read and the folders it looked in.
std::vector<FileStamp> StampsOf(const std::vector<std::string>& read, const std::string& climateDir) {
  std::set<std::string> paths(read.begin(), read.end());
  std::set<std::string> folders{climateDir, ClimatePath(climateDir, "klm")};
  for (const SvebyDataSet& set : kDataSets) folders.insert(ClimatePath(climateDir, set.folder));
  for (const std::string& p : read) folders.insert(std::filesystem::path(p).parent_path().string());
  std::vector<FileStamp> stamps;
  for (const std::string& p : paths) stamps.push_back(StampOf(p));
  for (const std::string& p : folders) stamps.push_back(StampOf(p));
  return stamps;
}

// Whether every file and folder was last written some seconds before now: one written in the
// same moment as the load can be written again with the same time.
bool StampsSettled(const std::vector<FileStamp>& stamps) {
  const std::filesystem::file_time_type settled = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(2);
  for (const FileStamp& f : stamps)
    if (f.exists && f.written > settled) return false;
  return true;
}

// The first name of a climate folder matching a pattern, as Dir gives it, kept while the folder
// is as it was: a stock's loads look for a few hundred sites' names in a folder of some 660 files,
// and matching every name of it took a tenth of a load. A folder written in the moment of the
// look is looked through again next time.
std::string FirstMatch(const std::string& pattern, int attributes = vbNormal) {
  RequireFileAccess("Dir used");
  const FileStamp folder = StampOf(std::filesystem::path(ToNativePath(pattern)).parent_path().string());
  if (!folder.exists || !StampsSettled({folder})) return Dir(pattern, attributes);
  struct Looked {
    std::string pattern;
    int attributes;
    FileStamp folder;
    std::string found;
  };
  static std::mutex guard;
  static std::vector<Looked> looked;
  {
    const std::lock_guard<std::mutex> lock(guard);
    for (const Looked& l : looked)
      if (l.attributes == attributes && l.pattern == pattern && l.folder == folder) return l.found;
  }
  std::string found = Dir(pattern, attributes);
  const std::lock_guard<std::mutex> lock(guard);
  // Some names a site, a few sites' folders: a bound for a folder changed again and again.
  if (looked.size() >= 4096) looked.clear();
  looked.push_back({pattern, attributes, folder, found});
  return found;
}

bool StampsHold(const std::vector<FileStamp>& stamps) {
  for (const FileStamp& f : stamps)
    if (!(StampOf(f.path) == f)) return false;
  return true;
}

}  // namespace

// What a climate was read from, for a load of its site to find it loaded only while it holds.
struct ClimateFilesOfLoad {
  std::string climateDir;
  std::vector<FileStamp> files;
};

namespace {

// Whether `site` is the climate in force, read in the same climate folder from files as they
// still are: a project on the start's site is read over the start's copy of its climate, and the
// site's file may have been written since.
bool LoadedFromItsFiles(Long site) {
  const ClimateClass& c = MyClimate();
  return site == c.SiteNr && site == c.SiteNrLoaded && c.FilesOfLoad &&
         c.FilesOfLoad->climateDir == popt().Adress().Climate().Dir && StampsHold(c.FilesOfLoad->files);
}

bool SameTables(const ClimateTables& a, const ClimateTables& b) {
  return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(ClimateTables)) == 0;
}

struct KeptLoad {
  LoadInputs inputs;
  std::shared_ptr<const ClimateClass> startClimate;
  std::shared_ptr<const ClimateTables> startTables;
  std::vector<FileStamp> files;
  // What the load left (the climate with its standard-site table).
  OwnedPart<ClimateClass> climate;
  std::shared_ptr<const ClimateTables> tables;
  ClimateToBeLoadRecord toLoad;
  Integer sveby16 = 0;
  std::string generationPlace, climateDir, climateFileName;
};

// A copy of `c` with its standard-site table as it stands (whose test year shares its tables).
OwnedPart<ClimateClass> CopyOf(const OwnedPart<ClimateClass>& c) {
  OwnedPart<ClimateClass> copy(c);
  if (const ClimateClass* made = c.made()) copy.get().TakeSiteTableOf(*made);
  return copy;
}

class KeptLoads {
 public:
  // A test year's load keeps some 2.1 MB as counted here (its hourly year's tables 1.7 MB, the
  // climate tables and the standard-site table the rest; 2.3 to 2.5 MB of a process's resident
  // memory): 15 of them in the bound. The bytes, not the count, bound what a stock's process
  // keeps. Projects of one site that follow one another find its load among the last, as
  // qn7-run runs them (a list at random would find one in only so many of its 310 sites,
  // whatever the bound: with every site's load kept a process of 6 667 took 895 MB).
  static constexpr std::size_t kMostBytes = std::size_t{32} << 20;

  // The newest kept load made from the same, which is then the last to be dropped. The files'
  // times are looked at with no lock held: side copies load their climates at once.
  std::shared_ptr<const KeptLoad> Find(const LoadInputs& inputs) {
    std::vector<std::shared_ptr<const KeptLoad>> same;
    {
      const std::lock_guard<std::mutex> lock(guard_);
      for (auto k = kept_.rbegin(); k != kept_.rend(); ++k)
        if (k->load->inputs == inputs) same.push_back(k->load);
    }
    const ClimateClass& climate = MyClimate();
    const ClimateTables& tables = climateTables();
    for (const std::shared_ptr<const KeptLoad>& k : same) {
      if (!k->startClimate->SameStartOfLoad(climate) || !SameTables(*k->startTables, tables) || !StampsHold(k->files))
        continue;
      const std::lock_guard<std::mutex> lock(guard_);
      for (auto e = kept_.begin(); e != kept_.end(); ++e)
        if (e->load == k) {
          kept_.splice(kept_.end(), kept_, e);
          break;
        }
      return k;
    }
    return nullptr;
  }
  void Keep(std::shared_ptr<KeptLoad> load) {
    const std::lock_guard<std::mutex> lock(guard_);
    // Loads that started from the same climate (the projects opened over the start's) share their
    // copy of it; the last few are enough to find one.
    std::size_t looked = 0;
    for (auto k = kept_.rbegin(); k != kept_.rend() && looked < 8; ++k, ++looked) {
      const KeptLoad& other = *k->load;
      if (other.startClimate->SameStartOfLoad(*load->startClimate) && SameTables(*other.startTables, *load->startTables)) {
        load->startClimate = other.startClimate;
        load->startTables = other.startTables;
        break;
      }
    }
    // A start shared with other loads counted with each: a bound, not a measure.
    std::size_t bytes = sizeof(KeptLoad) + 2 * sizeof(ClimateTables) + load->climate.get().Bytes() +
                        load->startClimate->Bytes();
    for (const FileStamp& f : load->files) bytes += sizeof(FileStamp) + f.path.capacity();
    kept_.push_back({std::move(load), bytes});
    bytes_ += bytes;
    while (bytes_ > kMostBytes && kept_.size() > 1) {
      bytes_ -= kept_.front().bytes;
      kept_.pop_front();
    }
  }

 private:
  struct Entry {
    std::shared_ptr<const KeptLoad> load;
    std::size_t bytes = 0;
  };
  std::mutex guard_;
  // The oldest first.
  std::list<Entry> kept_;
  std::size_t bytes_ = 0;
};

KeptLoads& keptLoads() {
  static KeptLoads* const loads = new KeptLoads;
  return *loads;
}

// The kept load in force as the load would have left it; false when none was made from the same.
bool TakeKeptLoad(const LoadInputs& inputs, bool hasStatisticsMenu) {
  const std::shared_ptr<const KeptLoad> k = keptLoads().Find(inputs);
  if (!k) return false;
  OwnedPart<ClimateClass> climate = CopyOf(k->climate);
  CurrentProject().climate.swap(climate);
  climateTables() = *k->tables;
  ClimateToBeLoad() = k->toLoad;
  if (k->inputs.testYear) {
    // The site found again by its name, and the data set's folder.
    ProjectInput& in = projectInput();
    in.SVEBY16 = k->sveby16;
    if (DataSetOf(k->inputs.generation)) in.SVEBY16_GenerationPlace = k->generationPlace;
  }
  Adress& table = popt().Adress();
  table.Climate().Dir = k->climateDir;
  table.Climate().FileName = k->climateFileName;
  ShowClimateMenus(hasStatisticsMenu);
  return true;
}

template <class Load>
void RunLoad(bool testYear, Long site, Load&& load) {
  const LoadInputs inputs = InputsOfLoad(testYear, site);
  // A load of the site's own file finds it loaded without reading anything.
  const bool alreadyLoaded = !testYear && LoadedFromItsFiles(site);
  if (!alreadyLoaded && TakeKeptLoad(inputs, !testYear)) return;
  const ClimateToBeLoadRecord before = ClimateToBeLoad();
  const std::uint64_t boxesBefore = BoxesAskedOnThisThread();
  t_zoneAsked = false;
  std::shared_ptr<const ClimateClass> startClimate;
  std::shared_ptr<const ClimateTables> startTables;
  if (!alreadyLoaded) {
    startClimate = MyClimate().Clone();
    startTables = std::make_shared<const ClimateTables>(climateTables());
  }
  const ClimateFilesNoted noted;
  StagedClimate s;
  s.siteLoaded = alreadyLoaded;
  try {
    if (!load(s)) {
      TakeBack(s);
      ClimateToBeLoad() = before;
    }
  } catch (const RuntimeError& e) {
    if (!s.committed) {
      TakeBack(s);
      ClimateToBeLoad() = before;
    }
    ReportLoadError(s, e);
  }
  if (!s.committed) return;
  const std::string& climateDir = popt().Adress().Climate().Dir;
  std::vector<FileStamp> files = StampsOf(noted.Files(), climateDir);
  const bool settled = StampsSettled(files);
  MyClimate().FilesOfLoad =
      !testYear && settled ? std::make_shared<const ClimateFilesOfLoad>(ClimateFilesOfLoad{climateDir, files}) : nullptr;
  if (!settled || BoxesAskedOnThisThread() != boxesBefore || t_zoneAsked || MyClimate().HasDetailedTemperatures())
    return;
  auto kept = std::make_shared<KeptLoad>();
  kept->inputs = inputs;
  kept->startClimate = std::move(startClimate);
  kept->startTables = std::move(startTables);
  kept->files = std::move(files);
  kept->climate = CopyOf(CurrentProject().climate);
  kept->tables = std::make_shared<const ClimateTables>(climateTables());
  kept->toLoad = ClimateToBeLoad();
  kept->sveby16 = projectInput().SVEBY16;
  kept->generationPlace = projectInput().SVEBY16_GenerationPlace;
  kept->climateDir = popt().Adress().Climate().Dir;
  kept->climateFileName = popt().Adress().Climate().FileName;
  keptLoads().Keep(std::move(kept));
}

}  // namespace

ClimateZoneQuestion setClimateZoneQuestion(ClimateZoneQuestion question) {
  return std::exchange(currentZoneQuestion(), std::move(question));
}

std::string OldSiteStatisticsPath(const std::string& klmFile) {
  const Long at = InStrRev(UCase(klmFile), ".KLM");
  if (at == 0) return {};
  return Left(klmFile, at - 1) + ".sta" + Mid(klmFile, at + 4);
}

std::string ClimateCompanionPath(const std::string& climateFile, const std::string& extension) {
  const Long at = InStrRev(UCase(climateFile), ".CLM");
  if (at == 0) return {};
  return Left(climateFile, at - 1) + extension + Mid(climateFile, at + 4);
}

void ReadClimateTablePart(int fn, ClimateTables& t, std::string& step, Integer& checkWord1, Integer& checkWord2) {
  step = "0";
  Get(fn, t.Kv_ClimateHeader[0]);
  step = "1";
  Get(fn, t.Kv_ClimateHeader[1]);
  step = "2";
  for (int c = kClassMin; c <= kClassMax; ++c)
    for (int part = 1; part <= 2; ++part)
      for (int j = 1; j <= 5; ++j) {
        Integer hours = 0;
        Get(fn, hours);
        t.Kv_TempHours.at(part, j, c) = hours;
        t.Kv_TempHoursFile.at(part, j, c) = hours;
      }
  step = "3";
  RequireNotEnded(fn);
  for (int r = 0; r < TemperatureRows::kRows; ++r) {
    for (const int value : {0, 2, 1, 3}) {
      Integer tenths = 0;
      Get(fn, tenths);
      t.Kv_TempRows.at(r, value) = static_cast<Single>(tenths) / 10.0f;
      t.Kv_TempRowsFile.at(r, value) = t.Kv_TempRows.at(r, value);
    }
  }
  step = "5";
  RequireNotEnded(fn);
  Get(fn, checkWord1);
  t.Kv_SolarTableVersion = 10;
  t.Kv_SolarCoefOfTestYear = false;
  ReadSet(fn, t, 2);
  step = "6";
  Get(fn, checkWord2);
  RequireNotEnded(fn);

  // The optional blocks. The end of the file shows only after a read that could not be
  // completed: a marker read beyond the end is 0.
  Integer marker = 0;
  Get(fn, marker);
  if (Eof(fn)) marker = 0;
  if (marker == kMarkerSet1) {
    t.Kv_SolarTableVersion = 11;
    ReadSet(fn, t, 1);
    RequireNotEnded(fn);
    marker = 0;
    Get(fn, marker);
    if (!Eof(fn) && marker == kMarkerSet3) {
      t.Kv_SolarTableVersion = 111;
      ReadSet(fn, t, 3);
      RequireNotEnded(fn);
      Integer closing = 0;
      Get(fn, closing);
    }
    return;
  }
  for (int c = 1; c <= 2; ++c)
    for (int d = 0; d <= 4; ++d)
      for (int k = -4; k <= 4; ++k) {
        t.Kv_SolarCoef.at(1, c, d, k) = t.Kv_SolarCoef.at(2, c, d, k);
        t.Kv_SolarCoef.at(3, c, d, k) = t.Kv_SolarCoef.at(2, c, d, k);
      }
  if (Eof(fn)) return;
  marker = 0;
  Get(fn, marker);
  if (Eof(fn) || marker != kMarkerZones) return;
  Integer zone2006 = 0, zone2008 = 0, end = 0;
  Get(fn, zone2006);
  Get(fn, zone2008);
  Get(fn, end);
  RequireNotEnded(fn);
  t.Kv_ZoneBBR2006 = zone2006;
  t.Kv_ZoneBBR2008 = zone2008;
  if (end != kMarkerZones) MsgBox("error last part of 2010", vbOKOnly);
}

void LoadClimateFile(Long SiteNr) {
  const Long s = SiteNr;
  if (projectInput().SVEBY16 > 0) {
    ClimateToBeLoad().SiteNr = s;
    LoadSvebyClimate();
    return;
  }
  RunLoad(false, s, [&](StagedClimate& st) {
    ClimateToBeLoadRecord& toLoad = ClimateToBeLoad();
    Adress& table = popt().Adress();
    ClimateClass& climate = st.Climate();
    ClimateTables& t = *st.tables;
    t.Kv_HourlyClimate = false;
    climate.NrOfRead = 0;
    bool oldSite = false;
    for (int pass = 1;; ++pass) {
      if (pass > kMaxLoadPasses) return false;
      oldSite = false;
      ++climate.NrOfRead;
      t.Kv_SolarTempShift.fill(0.0f);
      // A test year of the site, or a climate of the user's own, carries the site's number but
      // is not the site's climate file.
      if (st.siteLoaded) {
        climateTables().Kv_HourlyClimate = false;
        toLoad.SiteNr = s;
        return true;  // already loaded: nothing to hand over
      }
      t.Kv_ZoneBBR2006 = 0;
      t.Kv_ZoneBBR2008 = 0;
      if (s < 6) {
        if (appState().Ps_WorkMode == "test") MsgBox(LoaderText(1227) + MyClimate().Name, vbOKOnly);
        if (s >= 0) {
          toLoad.FileName = kOldSites[s].fileName;
          toLoad.FileIdText = kOldSites[s].displayName;
        }
        oldSite = true;
        toLoad.FileNameFull = ClimatePath(ClimatePath(table.Climate().Dir, "klm"), toLoad.FileName);
        if (!FileExists(toLoad.FileNameFull)) {
          MsgBox(LoaderText(1228) + "\n" + LoaderText(1229) + "\n" + LoaderText(1230), vbOKOnly);
          return false;
        }
        break;
      }
      // The folder the site's file is found in is this load's: the settings keep their folder,
      // so that the next project looks where every project looks.
      std::string folder = SettingsClimateFolder();
      const std::string number = CStr(s);
      std::string pattern = ClimatePath(table.FolderFound(folder), number + "*.CLM");
      toLoad.FileIdText = pattern;
      const std::string found = FirstMatch(pattern);
      if (!found.empty()) {
        toLoad.FileName = found;
      } else {
        ReportMissingSite(s);
        Integer fileNumber = 0;
        std::string description = popt().Language().LStrings(23);
        const std::string rootFolder = ClimatePath(popt().Wsx, "Climate");
        bool resolved = false;
        if (!Dir(pattern).empty()) {
          // The file came while the message was shown: the finder resolves this site's file.
          resolved = OpenFileAtNear(fileNumber, "CLM" + number, "input", description) == 1;
          if (resolved) toLoad.FileName = toLoad.FileIdText;
          // The user may have chosen the folder in the finder's window.
          folder = SettingsClimateFolder();
        } else if (!Dir(ClimatePath(rootFolder, number + "*.CLM")).empty()) {
          folder = rootFolder;
          pattern = ClimatePath(table.FolderFound(folder), number + "*.CLM");
          toLoad.FileIdText = pattern;
          toLoad.FileName = Dir(pattern);
          resolved = true;
        } else {
          resolved = OpenFileAtNear(fileNumber, "OneMissingCLM" + number, "input", description) == 1;
          if (resolved) toLoad.FileName = toLoad.FileIdText;
          folder = SettingsClimateFolder();
        }
        if (!resolved || toLoad.FileName.empty()) {
          MsgBox(LoaderText(1233) + toLoad.FileIdText, vbOKOnly);
          return false;
        }
      }
      toLoad.FileNameFull = ClimatePath(folder, toLoad.FileName);
      toLoad.FileIdText = DisplayNameOf(toLoad.FileName, number);
      if (!FileExists(toLoad.FileNameFull)) {
        MsgBox(LoaderText(1233) + toLoad.FileIdText, vbOKOnly);
        continue;
      }
      break;
    }

    Integer check1 = 0, check2 = 0;
    ReadClimateFile(st, toLoad.FileNameFull, s, check1, check2);
    climate.SiteNr = s;
    climate.SiteNrLoaded = s;
    climate.TestYearSite = 0;
    climate.TestYearSiteName.clear();
    // The radiation's day and night split is a test year's: none of it stays with the site's file.
    t.SolarDayNightShareSet = false;
    t.SolarDayNightShare = SolarDayNightShareTable{};
    climate.Name = toLoad.FileIdText;
    climate.mvarFileName = toLoad.FileName;
    climate.FilenameFull = toLoad.FileNameFull;
    st.step = "8";
    WorkModeMessage(t);
    AfterRead(st, check1, check2);

    const std::string& full = toLoad.FileNameFull;
    // An old site's month statistics lie beside its ".klm" file: without them its months would
    // take nothing of the year.
    ReadStatistics(st, oldSite ? OldSiteStatisticsPath(full) : ClimateCompanionPath(full, ".sta"), s, true);
    st.step = "8100";
    ReadHumidity(st, ClimateCompanionPath(full, ".hum"));
    ReadDetailedTemperatures(st, ClimateCompanionPath(full, ".stf"));
    AskZone(t);

    HandOver(st);
    Commit(st, true);
    table.Climate().FileName = toLoad.FileName;
    toLoad.SiteNr = s;
    return true;
  });
}

bool ClimateIsNotTheProjectsSite() {
  const ProjectInput& in = projectInput();
  const ClimateClass& climate = MyClimate();
  // No climate loaded at all is no other climate's figures.
  if (climate.SiteNr == -1 && climate.TestYearSite == 0) return false;
  if (in.SVEBY16 > 0) return climate.TestYearSite != in.SVEBY16;
  return climate.TestYearSite != 0 || climate.SiteNr != in.Kv_ProjectSiteNr;
}

SiteOfFile SiteToWrite() {
  if (!ClimateIsNotTheProjectsSite()) return {MyClimate().SiteNr, MyClimate().Name};
  // The name the project's file gave its site.
  const ProjectInput& in = projectInput();
  return {in.Kv_ProjectSiteNr, in.Kv_ProjectSiteText.at(3)};
}

namespace {

constexpr Integer kSiteMissingText = 8620;
constexpr Integer kFiguresForText = 8621;

std::string ProjectSiteLabel() {
  const ProjectInput& in = projectInput();
  if (in.SVEBY16 > 0) return in.SVEBY16_SiteName;
  const std::string& name = in.Kv_ProjectSiteText.at(3);
  const std::string number = CStr(in.Kv_ProjectSiteNr);
  if (in.Kv_ProjectSiteNr < 6 || name.empty()) return name.empty() ? number : name;
  return Left(name, Len(number)) == number ? name : number + " " + name;
}

}  // namespace

std::string OtherClimateLine1() {
  return ClimateIsNotTheProjectsSite() ? Replace(LoaderText(kSiteMissingText), "%1", ProjectSiteLabel()) : std::string();
}

std::string OtherClimateLine2() {
  if (!ClimateIsNotTheProjectsSite()) return {};
  return Replace(LoaderText(kFiguresForText), "%1", ShownClimateName(MyClimate().Name));
}

namespace {

// A test year's hours as the synthetic years hold theirs: the year's hour i is day i / 24 at
// clock hour i % 24.
SyntheticClimateYear HoursOfTestYear(const SVEBY16_ClimateClass& testYear) {
  SyntheticClimateYear year;
  for (std::vector<float>* column : {&year.temperature, &year.direct, &year.diffuse})
    column->resize(kClimateYearHours);
  for (int i = 0; i < kClimateYearHours; ++i) {
    const std::size_t h = static_cast<std::size_t>(i);
    const int month = ClimateYearMonthOfHour(i), day = ClimateYearDayOfHour(i), hour = i % 24;
    year.temperature[h] = testYear.Temp(month, day, hour) / 10.0f;
    year.direct[h] = testYear.Radiation_Clean(1, month, hour, day);
    year.diffuse[h] = testYear.Radiation_Clean(2, month, hour, day);
  }
  return year;
}

// The reference station's curves hold the sun of the station's reference year, not of the test
// year: fitted to other hours, they give a facade some 4-5 % more or less sun than the test
// year's own hours, and a year made away from its station (Kiruna's hours, 1.25 degrees north of
// Jokkmokk's station) takes the sun of another place too. Every test year takes the curves of its
// own hours at the place they were made, as a climate file of that year would hold them, so that
// the windows, the walls and every other reader of the curves take the year's own sun.
void TakeTheTestYearsOwnCurves(ClimateClass& climate, ClimateTables& t) {
  const SVEBY16_ClimateClass* testYear = climate.D().TestYear();
  const std::optional<YearPlace> made = climate.D().PlaceOfTheRun();
  if (testYear == nullptr || !made) return;
  t.Kv_SolarCoef = SolarCurvesOfYear(HoursOfTestYear(*testYear), made->latitude, made->longitude);
  t.Kv_SolarTableVersion = 111;
  t.Kv_SolarCoefOfTestYear = true;
}

}  // namespace

void LoadSvebyClimate() {
  RunLoad(true, ClimateToBeLoad().SiteNr, [](StagedClimate& st) {
    ProjectInput& in = projectInput();
    ClimateToBeLoadRecord& toLoad = ClimateToBeLoad();
    Adress& table = popt().Adress();
    ClimateClass& climate = st.Climate();
    ClimateTables& t = *st.tables;
    SVEBY16_DataClass& sites = climate.D();
    const SvebyDataSet* dataSet = DataSetOf(in.SVEBY16_Generation);
    climate.NrOfRead = 0;

    for (int pass = 1;; ++pass) {
      if (pass > kMaxLoadPasses) return false;
      // The stored site must still be the site of that name; it may have moved in the table.
      if (dataSet) {
        in.SVEBY16_GenerationPlace = std::string("\\") + dataSet->folder + "\\";
        const int variant = in.SVEBY16_Generation;
        if (sites.SiteName(in.SVEBY16, variant) != in.SVEBY16_SiteName) {
          const int n = sites.NrOfSite;
          for (int i = 1; i <= n; ++i)
            if (sites.SiteName(i, 0) == in.SVEBY16_SiteName) in.SVEBY16 = static_cast<Integer>(i);
          if (sites.SiteName(in.SVEBY16, variant) != in.SVEBY16_SiteName) return false;
        }
      }
      ++climate.NrOfRead;
      t.Kv_SolarTempShift.fill(0.0f);
      const Long n = sites.QN7_NR(in.SVEBY16);
      t.Kv_ZoneBBR2006 = 0;
      t.Kv_ZoneBBR2008 = 0;
      std::string folder = SettingsClimateFolder();
      const std::string climateFolder = table.FolderFound(folder);
      for (int g = 0; g <= 4; ++g) sites.Fileplace(g, ClimatePath(climateFolder, kDataSets[g + 1].folder) + "/");

      const std::string number = CStr(n);
      std::string pattern = ClimatePath(ClimatePath(climateFolder, "Sveby16"), number + "*.CLM");
      toLoad.FileIdText = pattern;
      std::string found = FirstMatch(pattern);
      if (found.empty()) {
        ReportMissingSite(n);
        const std::string rootFolder = ClimatePath(popt().Wsx, "Climate");
        if (!Dir(ClimatePath(rootFolder, number + "*.CLM")).empty()) {
          folder = rootFolder;
          pattern = ClimatePath(table.FolderFound(folder), number + "*.CLM");
          toLoad.FileIdText = pattern;
          found = Dir(pattern);
          toLoad.FileName = found;
          toLoad.FileNameFull = ClimatePath(folder, found);
        } else {
          Integer fileNumber = 0;
          std::string description = popt().Language().LStrings(23);
          if (OpenFileAtNear(fileNumber, "OneMissingCLM" + number, "input", description) != 1 ||
              toLoad.FileIdText.empty()) {
            MsgBox(LoaderText(1233) + toLoad.FileIdText, vbOKOnly);
            return false;
          }
          found = toLoad.FileIdText;
          toLoad.FileName = found;
          folder = SettingsClimateFolder();
          toLoad.FileNameFull = ClimatePath(folder, found);
        }
      } else {
        toLoad.FileName = found;
        toLoad.FileNameFull = ClimatePath(ClimatePath(folder, "Sveby16"), found);
      }
      toLoad.FileIdText = DisplayNameOf(found, number);
      if (!FileExists(toLoad.FileNameFull)) {
        MsgBox(LoaderText(1233) + toLoad.FileIdText, vbOKOnly);
        continue;
      }

      Integer check1 = 0, check2 = 0;
      ReadClimateFile(st, toLoad.FileNameFull, n, check1, check2);
      climate.SiteNr = toLoad.SiteNr;
      climate.SiteNrLoaded = -1;
      climate.TestYearSite = in.SVEBY16;
      climate.TestYearSiteName = in.SVEBY16_SiteName;
      if (in.SVEBY16_Generation >= 0 && dataSet) climate.Name = in.SVEBY16_SiteName + dataSet->label;
      climate.mvarFileName = toLoad.FileName;
      climate.FilenameFull = pattern;
      st.step = "8";
      WorkModeMessage(t);
      AfterRead(st, check1, check2);

      // The data set's month statistics.
      std::string statistics;
      if (in.SVEBY16_Generation >= 1 && in.SVEBY16_Generation <= 4) {
        const std::string setFolder = ClimatePath(folder, dataSet->folder);
        std::string name = in.SVEBY16_SiteName;
        for (const auto& [from, to] : {std::pair{"Ö", "O"}, {"ö", "o"}, {"Ä", "A"}, {"ä", "a"}, {"Å", "A"}, {"å", "a"}})
          name = Replace(name, from, to);
        const std::string word = name.substr(0, name.find(' '));
        const std::string first = FirstMatch(ClimatePath(setFolder, word + "*.sta"), vbArchive);
        if (!first.empty()) statistics = ClimatePath(setFolder, first);
      } else {
        statistics = ClimateCompanionPath(UCase(toLoad.FileNameFull), ".sta");
      }
      ReadStatistics(st, statistics, std::nullopt, true);
      st.step = "8100";
      const std::string lower = LCase(toLoad.FileNameFull);
      ReadHumidity(st, ClimateCompanionPath(lower, ".hum"));
      ReadDetailedTemperatures(st, ClimateCompanionPath(lower, ".stf"));
      AskZone(t);
      break;
    }

    // The radiation correction reads the site's test year into the climate in force; without
    // it the load is given up.
    HandOver(st);
    ClimateClass& loaded = MyClimate();
    loaded.D().Generation = in.SVEBY16_Generation;
    if (!loaded.D().CalcCorr(in.SVEBY16)) return false;
    TakeTheTestYearsOwnCurves(loaded, climateTables());
    Commit(st, false);
    table.Climate().FileName = toLoad.FileName;
    return true;
  });
}

std::optional<Integer> TestYearDataSetNamedIn(const std::string& climateName, std::string& siteName) {
  for (Integer g = 0; g <= 4; ++g) {
    const std::string_view label = DataSetOf(g)->label;
    if (climateName.size() > label.size() && climateName.ends_with(label)) {
      siteName = climateName.substr(0, climateName.size() - label.size());
      return g;
    }
  }
  return std::nullopt;
}

}  // namespace qn7
