/*
 * Turns backup file names into readable list lines, restores the chosen backup as the current
 * project, and opens project files as an older build or a chosen format version wrote them. The
 * restore window's load handler fills the list box and RestoreWindowData::Paths side by side, and
 * the OK handler uses the selected row as index into those paths. The version window works the
 * same way, with its rows matching kKnownFormatVersions. Reader switches in the shared storage
 * state are set just before a file is opened and cleared by a local destructor afterwards.
 */
#include "app/restore_old_runs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/file_commands.h"
#include "calc/run_backup.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "settings/binary_primitives.h"
#include "runtime/runtime_error.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "results/system_view_refresh.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/project_open.h"
#include "storage/system_file_io.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

// "QN7_" + "yyyymmdd-hhnnss" + ".qnb": the shortest name that holds a whole stamp.
constexpr std::size_t kShortestListedBackupName = 4 + 15 + 4;
// Number of the language text that stands as project name and title after restoring a run that had
// no file.
constexpr Integer kRestoredRunNameText = 222;
constexpr int kFileNameEnterKey = 13;

// Takes off one zero at most: "07" becomes "7", "00" becomes "0" and "11" stays.
std::string WithoutOneLeadingZeroOfStamp(std::string text) {
  if (!text.empty() && text[0] == '0') text.erase(0, 1);
  return text;
}

// The search goes on from the place of the cut, so it ends once the text holds no further match.
// The part must not be empty: find would then return the same place again and the loop would not
// end.
std::string RemoveEveryPart(std::string text, const std::string& part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

// A whole number of days, with a word after it as in "7 dagar"; a sign, a fraction or text without
// a number is refused, since the start would read it as 0 days and delete every backup.
bool WholeNumberOfDaysTyped(const std::string& typed, Long& days) {
  const std::string text = Trim(typed);
  // Counts the leading digits: 1 for "7 dagar", 0 for "-3" or an empty text.
  const std::size_t digits = static_cast<std::size_t>(
      std::find_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; }) - text.begin());
  // Nine digits give at most 999999999, which fits a 32-bit long, so std::stol below cannot
  // overflow and throw.
  if (digits == 0 || digits > 9) return false;
  // The number must end the text or be followed by a blank or tab, which refuses "7.5" and
  // "7dagar".
  if (digits < text.size() && text[digits] != ' ' && text[digits] != '\t') return false;
  days = static_cast<Long>(std::stol(text.substr(0, digits)));
  return true;
}

// The name a backup gives for a project that had no file yet (the stored part of its file name).
constexpr char kUnsavedProjectPart[] = "EjLagrad";
// Number of the language text shown in place of that stored part.
constexpr Integer kUnsavedProjectText = 8724;

// The operations a backup's name records, as stored (without a step number after them), and as
// the list shows them. A name not listed here is shown as stored.
struct OperationName {
  // The stored text is compared byte for byte, upper and lower case included, so it must stay
  // exactly as the backup names hold it, odd spellings too.
  const char* stored;
  const char* swedish;
  const char* english;
};
// The order of the rows does not decide a match, because ShownOperation takes the longest fitting
// name.
constexpr OperationName kOperationNames[] = {
    {"AktivateProjGrunden", "Öppning av projekt", "Opening the project"},
    {"AktivateProjPresent", "Öppning av projekt", "Opening the project"},
    {"Autocalc", "Automatisk beräkning", "Automatic calculation"},
    {"Byggnadsyta", "Byggnadsyta", "Building area"},
    {"Byggnadskonstruktion", "Byggnadskonstruktion", "Building construction"},
    {"EditSunDelete", "Borttagning av horisontavskärmning", "Removal of the horizon shading"},
    {"editsun", "Ändring av solinstrålning", "Change of the solar radiation"},
    {"Energifördelning", "Energifördelning", "Energy distribution"},
    {"Energiförluster", "Energiförluster", "Energy losses"},
    {"Fördelning av upvärmningsenheter", "Fördelning av uppvärmningsenheter", "Distribution of the heating units"},
    {"Fönsterlista", "Fönsterlista", "Window list"},
    {"Grafisk meny", "Grafisk meny", "Graphic menu"},
    {"Horizontalshading", "Horisontavskärmning", "Horizon shading"},
    {"IMPORT FROM EXCEL", "Import från Excel", "Import from Excel"},
    {"Inställningar", "Inställningar", "Settings"},
    {"Klimathållningssystem", "Klimathållningssystem", "Climate-control system"},
    {"KlomatTemp", "Gränser för inomhustemperatur", "Indoor temperature limits"},
    {"Laddning av fil", "Laddning av fil", "Loading a file"},
    {"Load file", "Laddning av fil", "Loading a file"},
    {"Månadsavgränsningar", "Månadsavgränsningar", "Month periods"},
    {"Ny bostad", "Ny bostad", "New residence"},
    {"Ny skola", "Ny skola", "New school"},
    {"Nytt kontor", "Nytt kontor", "New office"},
    {"Parametric studie", "Parameterstudie", "Parametric study"},
    {"Parametric studie generell", "Parameterstudie", "Parametric study"},
    {"Parametric studie primheat", "Parameterstudie för värmeproduktion", "Parametric study of the heat production"},
    {"Personbelastningslista", "Personbelastningslista", "List of person loads"},
    {"Provtryckningsvärden", "Provtryckningsvärden", "Air-tightness test values"},
    {"Recalc", "Omräkning", "Recalculation"},
    {"Refresh", "Uppdatering", "Refresh"},
    {"Res", "Resultat", "Results"},
    {"Restore", "Återställning", "Restore"},
    {"Restore oldrun", "Återställning av tidigare körning", "Restore of an earlier run"},
    {"Sammankörning", "Sammankörning", "Batch run"},
    {"Scenario", "Scenario", "Scenario"},
    {"Senario", "Scenario", "Scenario"},
    {"Setindata", "Ändring av indata", "Change of input data"},
    {"Sollastfördelning", "Sollastfördelning", "Solar load distribution"},
    {"Start", "Start", "Start"},
    {"Starting QN7", "Start av QN7", "Start of QN7"},
    {"Taxeändring", "Taxeändring", "Tariff change"},
    {"Totalanalys", "Totalanalys", "Total analysis"},
    {"Totalanalys Reset", "Totalanalys, återställning", "Total analysis, reset"},
    {"Totalanalys kopletering", "Totalanalys, komplettering", "Total analysis, completion"},
    {"U-värdesberäkning", "U-värdesberäkning", "U-value calculation"},
    {"Uppvärmningssystem", "Uppvärmningssystem", "Heating system"},
    {"Uvärdes beräkning", "U-värdesberäkning", "U-value calculation"},
    {"Val av ort", "Val av ort", "Choice of place"},
    {"Återluft", "Återluft", "Return air"},
    {"Återställning", "Återställning", "Restore"},
};

// A step number after an operation ("AktivateProjGrunden 2") tells the program's steps apart, not
// the user's, and is left out; other words after it (the construction's edited parts) stay.
std::string ShownOperation(const std::string& stored) {
  const OperationName* best = nullptr;
  std::size_t bestSize = 0;
  for (const OperationName& o : kOperationNames) {
    const std::size_t n = std::strlen(o.stored);
    // A name fits when it is the whole text or is followed by a space, and a longer fit replaces a
    // shorter one. "Restore oldrun" fits both "Restore" (7) and "Restore oldrun" (14), and the
    // second wins; "Res" does not fit, since a "t" follows it.
    if (n > bestSize && stored.compare(0, n, o.stored) == 0 && (stored.size() == n || stored[n] == ' ')) {
      best = &o;
      bestSize = n;
    }
  }
  if (best == nullptr) return stored;
  const std::string shown = CaptionByLanguage(best->swedish, best->english);
  const std::string rest = Trim(stored.substr(bestSize));
  // std::all_of is true for an empty rest, so an operation with nothing after it also returns the
  // bare caption. "Recalc 2" leaves the rest "2" and shows "Recalculation", while
  // "Byggnadskonstruktion tak" keeps its last word.
  const bool stepNumber = std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
  return stepNumber ? shown : shown + " " + rest;
}

// The whole part must equal the stored word; a project name that merely contains it is shown as it
// is.
std::string ShownProject(const std::string& stored) {
  return stored == kUnsavedProjectPart ? popt().Language().Strings(kUnsavedProjectText) : stored;
}

}  // namespace

std::string BackedUpProjectPath(const std::string& backup) {
  try {
    // The head is read in the order it is stored, first the version number and then the string
    // with sign and path, so the two reads cannot change places.
    return ReadSystemFile(backup, [](int fileNumber) {
      Single version = 0.0f;
      Get(fileNumber, version);
      // Written as a negated comparison so that a NaN is refused along with zero and negative
      // numbers.
      if (!(version > 0.0f)) return std::string();
      std::string head = ReadFileString(fileNumber);
      // The writer's decimal sign stands first: this session's, or one of the two signs.
      const std::string& sign = popt().SDECIMAL;
      // The session's sign is tried first because it may be longer than one character; the
      // fallback takes off a single comma or point. One sign at most is removed, so ",C:\a.x"
      // gives "C:\a.x".
      if (!sign.empty() && head.starts_with(sign)) {
        head.erase(0, sign.size());
      } else if (!head.empty() && (head[0] == ',' || head[0] == '.')) {
        head.erase(0, 1);
      }
      // A project that had no file of its own leaves no path there.
      return head.find_first_of("/\\") == std::string::npos ? std::string() : head;
    });
  } catch (const std::exception&) {
    // A failed read gives the same empty answer as a project without a file, and
    // Ok_CommandButton_Click then treats the run as one that has no file.
    return {};
  }
}

// The stamp is cut out by fixed positions. In "QN7_20201117-153012&Villa&Start.qnb" the year is at
// 4, month at 8, day at 10, hour at 13, minute at 15 and second at 17, giving "17/11 2020 -
// 15:30:12". The length check comes first because substr throws when its start lies beyond the
// end.
std::optional<std::string> RestoreListText(const std::string& name) {
  if (name.size() < kShortestListedBackupName) return std::nullopt;
  std::string line = WithoutOneLeadingZeroOfStamp(name.substr(10, 2)) + "/" + WithoutOneLeadingZeroOfStamp(name.substr(8, 2)) + " " +
                     name.substr(4, 4) + " - " + name.substr(13, 2) + ":" + name.substr(15, 2) + ":" + name.substr(17, 2);
  // The first "&" opens the project part and the second one the operation. Without a second one
  // the remaining text is shown as the project alone; a third one stays inside the operation.
  const std::size_t first = name.find('&');
  if (first == std::string::npos) return line + " ";
  const std::string rest = RemoveEveryPart(name.substr(first + 1), kBackupExtension);
  const std::size_t second = rest.find('&');
  if (second == std::string::npos) return line + " - " + ShownProject(rest);
  return line + CaptionByLanguage(" - Fil : ", " - File : ") + ShownProject(rest.substr(0, second)) +
         CaptionByLanguage(" - Åtgärd : ", " - Operation : ") + ShownOperation(rest.substr(second + 1));
}

void Restore_OldRuns_Form_Load(FormAccess& form, RestoreWindowData& data) {
  ProgramBackup_Class& backups = programBackup();
  // Put in before the ini file is looked at: it is the value stored when there is no file, and the
  // one left standing when reading the days throws.
  form.SetText("NumberOfDays_TextBox", "1");
  const fs::path area = fs::path(backups.Area());
  std::error_code ec;
  if (fs::is_regular_file(area / kBackupIniFile, ec)) {
    try {
      form.SetText("NumberOfDays_TextBox", std::to_string(backups.DaysToStoreFromIni()));
    } catch (const std::exception&) {
      // A damaged line shows the days the start keeps for it; the file stays until "Spara".
    }
  } else {
    // Without an ini file the save handler runs at once and stores the "1" just put in the box, so
    // the text must be set before this call.
    NumberOfDays_CommandButton_Click(form);
  }

  if (form.HasControl("KeptBackups_Label")) {
    const std::string kept = popt().Language().Strings(kKeptBackupsText);
    form.SetCaption("KeptBackups_Label", Replace(kept, "%1", std::to_string(kKeptDatedBackups)));
  }

  form.Clear("AllBackupFiles_ListBox");
  data.Paths.clear();
  // The last run's dated copy among them.
  WritePendingRunBackup();
  std::vector<std::string> names = backups.ListBackups();
  // Names without a list line are dropped before the limit is applied, so they take no places from
  // real backups, and the optional can be dereferenced unchecked in the loop below.
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const std::string& n) { return !RestoreListText(n).has_value(); }),
              names.end());
  // The front of the list is cut and the loop below walks it backwards, so both rely on
  // ListBackups putting the newest last. With 10002 names the first three go.
  if (names.size() > static_cast<std::size_t>(kMaxListedBackups))
    names.erase(names.begin(), names.end() - kMaxListedBackups);
  // Each row and its path are added together; skipping one of them would make
  // Ok_CommandButton_Click restore another backup than the one selected.
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    form.AddItem("AllBackupFiles_ListBox", *RestoreListText(*it));
    data.Paths.push_back((area / *it).string());
  }
  form.SetVisible("Ok_CommandButton", false);
}

// The text is checked before anything is stored, and an exception from the storing is shown as a
// message and answered with false. The form's load handler also calls this and ignores the result.
bool NumberOfDays_CommandButton_Click(FormAccess& form) {
  Long days = 0;
  if (!WholeNumberOfDaysTyped(form.Text("NumberOfDays_TextBox"), days)) {
    MsgBox(popt().Language().Strings(kBadDaysText), vbOKOnly);
    return false;
  }
  try {
    programBackup().StoreDaysToKeep(days);
  } catch (const std::exception& e) {
    MsgBox(e.what(), vbOKOnly);
    return false;
  }
  return true;
}

void AllBackupFiles_ListBox_Click(FormAccess& form) { form.SetVisible("Ok_CommandButton", true); }

bool Ok_CommandButton_Click(FormAccess& form, const RestoreWindowData& data) {
  const int index = form.ListIndex("AllBackupFiles_ListBox");
  // A negative index means that no row is selected; the upper bound keeps the access to Paths
  // within the vector.
  if (index < 0 || static_cast<std::size_t>(index) >= data.Paths.size()) {
    MsgBox("No selection!", vbOKOnly);
    return false;
  }
  const std::string& backup = data.Paths[static_cast<std::size_t>(index)];
  // Taken before the read, which may point the path at the backup itself.
  const std::string own = BackedUpProjectPath(backup);
  // When RestoreRun returns false, the project names and the change mark stay as they were, and
  // the function still returns true.
  if (programBackup().RestoreRun(backup, kRestoreOperation)) {
    AppState& s = appState();
    if (own.empty()) {
      s.Ps_AktuelProjectFile.clear();
      s.Ps_SaveFile.clear();
      s.Ps_ProjectFileName = popt().Language().Strings(kRestoredRunNameText);
      s.Ps_ProjectFileTitle = s.Ps_ProjectFileName;
    } else {
      s.Ps_AktuelProjectFile = own;
      s.Ps_SaveFile = own;
      s.Ps_ProjectFileName = own;
      s.Ps_ProjectFileTitle = fs::path(own).filename().string();
    }
    // Comes after the name fields are set in both branches, so that the window is not refreshed
    // with the former project's name.
    ShowProjectNameInResultWindow();
    // The run restored is not what the project's file holds until it is saved there.
    MarkProjectChanged();
  }
  return true;
}

void ReadAsOlderBuild(Integer build) {
  StorageState& st = storageState();
  st.Pl_OldFileCompat = build;
  // Only the file this command opens is read as the older build wrote it.
  struct Reset {
    // A destructor does the reset, so it happens also when the open command throws.
    ~Reset() { storageState().Pl_OldFileCompat = 0; }
  } reset;
  MNUFile_load_Click();
}

// ---- ReadFileWhithDate ----------------------------------------------------------------------

std::optional<Single> FileFormatVersion(const std::string& path) {
  // Reads the first four bytes as a little-endian 32-bit float. A file that cannot be opened or is
  // shorter than four bytes gives nothing.
  std::ifstream in(path, std::ios::binary);
  unsigned char bytes[4] = {};
  if (!in.read(reinterpret_cast<char*>(bytes), 4)) return std::nullopt;
  const std::uint32_t bits = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                             static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  Single value = 0;
  static_assert(sizeof value == sizeof bits);
  // The bits are copied, not converted: a cast of the integer would give its numeric value instead
  // of the float stored in the file.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void ReadFileWhithDate_Form_Load(FormAccess& form) {
  form.Clear("VersionPoss");
  // Rows are added in table order, because LoadFile_Click uses the row number as index into the
  // same table.
  for (const Long version : kKnownFormatVersions) form.AddItem("VersionPoss", "Version " + std::to_string(version));
  form.SetVisible("LoadFile", false);
}

void ReadFileWhithDate_ShowVersionOf(FormAccess& form, const std::string& path) {
  const std::optional<Single> version = FileFormatVersion(path);
  if (!version) return;
  // Comparing floats for equality is exact here: whole numbers up to 16777216 fit a Single without
  // rounding, and the table ends at 201701.
  const auto found = std::find_if(kKnownFormatVersions.begin(), kKnownFormatVersions.end(),
                                  [&](Long v) { return static_cast<Single>(v) == *version; });
  if (found != kKnownFormatVersions.end())
    form.SetListIndex("VersionPoss", static_cast<int>(found - kKnownFormatVersions.begin()));
  if (form.ListIndex("VersionPoss") < 0) MsgBox("Version are " + CStr(*version), vbOKOnly);
}

void FileName_KeyUp(FormAccess& form, int KeyCode) {
  if (KeyCode != kFileNameEnterKey) return;
  const std::string path = form.Text("FileName");
  std::error_code ec;
  // With the error code argument a path that cannot be examined counts as no file instead of
  // throwing.
  if (path.empty() || !fs::is_regular_file(path, ec)) return;
  ReadFileWhithDate_ShowVersionOf(form, path);
}

void SelectFile_Click(FormAccess& form) {
  FileDialogRequest request = ProjectOpenRequest();
  // Cancel is to come back as a result, which is tested below, and not as an error.
  request.cancelError = false;
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  const std::string path = chosen.fileName.string();
  // The box is filled before the version is looked up, since LoadFile_Click later takes the path
  // from there.
  form.SetText("FileName", path);
  popt().Adress().Project().SetDir(path);
  ReadFileWhithDate_ShowVersionOf(form, path);
}

void VersionPoss_Click(FormAccess& form) { form.SetVisible("LoadFile", true); }

bool LoadFile_Click(FormAccess& form) {
  const int line = form.ListIndex("VersionPoss");
  const std::string path = form.Text("FileName");
  std::error_code ec;
  // The file is tested again here because the box can be edited after a version was chosen. These
  // checks come before the switch is set, so a refusal changes no state.
  if (line < 0 || static_cast<std::size_t>(line) >= kKnownFormatVersions.size() || path.empty() ||
      !fs::is_regular_file(path, ec))
    return false;
  StorageState& st = storageState();
  st.Pv_ForcedFileVersion = kKnownFormatVersions[static_cast<std::size_t>(line)];
  // One read takes the version; a file the older readers take leaves it for nobody else.
  struct Clear {
    // Runs on leaving the function, after OpenFileByPath has returned or thrown, so the forced
    // version does not reach a later open.
    ~Clear() { storageState().Pv_ForcedFileVersion = 0; }
  } clear;
  // The link may be unset, and then this step is skipped. It is called before the file is opened,
  // as is the setting of the pending mark below.
  if (const auto& newBar = fileCommandLinks().StoreNextRunAsNewBar) newBar();
  appState().Ps_StoreResultPending = 1;
  RefreshSystemView();
  OpenFileByPath(path, -1, 1);
  SetMainWindowPointer(kPointerDefault);
  return true;
}

}  // namespace qn7
