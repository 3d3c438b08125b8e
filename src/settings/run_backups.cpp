/*
 * Keeps the automatic backups of calculation runs: where they lie, how long they stay and how one
 * is brought back after an interrupted session. StartProgram comes first; it reads a running flag
 * left by the previous session, loads or creates the settings file, removes old backups and lists
 * the rest. During the session SaveBackup and BackupWritten add copies and trim them, and QuitSafe
 * removes the flag, so a flag found at the next start means the session did not end normally.
 * RunBackupLinks holds replaceable hooks to the rest of the program, shared by the whole process.
 */
#include "settings/run_backups.h"
#include "settings/settings_state.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <system_error>

#include "common/text_lines.h"
#include "runtime/convert.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "platform/atomic_file.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "common/app_state.h"
#include "settings/main_window_services.h"
#include "settings/storage_state.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDaysTag = "<NumberOfDaysToStore>";
constexpr const char* kStartTag = "<DeleteWhenStart>";
constexpr const char* kEndTag = "<DeleteWhenEnd>";
constexpr const char* kFreeTag = "<MinimumFreeStorage>";
constexpr const char* kCloseTag = "</>";
constexpr const char* kRestoreForm = "Restore_OldRuns_Form";

// The values a BackUp.ini gave; a tag that was absent stays unset.
struct IniValues {
  bool hasDays = false;
  // Tells a tag with unreadable text from a written 0, because 0 days means that every backup
  // goes.
  bool daysIsNumber = false;
  Long days = 0;
  bool hasStart = false;
  bool start = false;
  bool hasEnd = false;
  bool end = false;
  bool hasFree = false;
  Long free = 0;
};

// "QN7_" + "yyyymmdd-hhnnss" at the start: a name whose order is its stamp's. Other names ending
// in the extension are no copies of ours to count.
bool IsStampedBackupName(const std::string& name) {
  // Prefix 4, stamp 15 and at least 4 more characters. In "QN7_20260102-030405" the digits stand
  // at 4..11 and 13..18 and the hyphen at 12; whether they form a real date is not tested.
  if (name.size() < 4 + 15 + 4 || name.compare(0, 4, "QN7_") != 0) return false;
  for (std::size_t i = 4; i < 19; ++i)
    if (i == 12 ? name[i] != '-' : (name[i] < '0' || name[i] > '9')) return false;
  return true;
}

// True when the text, after leading blanks, begins with a number (digits, or a sign or point
// followed by one).
bool BeginsWithNumber(const std::string& text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return false;
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i < text.size() && text[i] == '.') ++i;
  // "-.5" and " 30 days" count as numbers; "abc", "-" and an empty text do not.
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// The leading number of the text, rounded half to even and held within the type's range (a
// number too large keeps backups longest rather than failing the start).
template <class T>
T LeadingWhole(const std::string& text) {
  double v = 0;
  try {
    v = Val(text);
  } catch (const RuntimeError&) {
    // Val raises an error for a number beyond Double, so a huge value of the right sign stands in
    // and is brought into range below.
    v = text.find('-') != std::string::npos ? -1e308 : 1e308;
  }
  constexpr double lo = std::numeric_limits<T>::min();
  constexpr double hi = std::numeric_limits<T>::max();
  // Written as a negated comparison so that a NaN also ends here and does not reach the
  // conversion.
  if (!(v >= lo)) return std::numeric_limits<T>::min();
  if (v > hi) return std::numeric_limits<T>::max();
  // The limits come before CLng, so it cannot overflow here. For a 16-bit Integer 40000 has
  // already become 32767, and 2.5 is rounded to 2.
  return static_cast<T>(CLng(v));
}

// "True" must match in letter case; otherwise a number other than 0 counts as true, so "-1" is
// true and "0" is false.
bool FlagValue(const std::string& value) {
  if (value == "True") return true;
  return IsNumeric(value) && CDbl(value) != 0;
}


// The value of a tag in a line: the text from the end of its first occurrence up to the next
// "</>". False when the line does not hold the tag; a tag without "</>" is a damaged line.
bool TagValue(const std::string& line, const char* tag, std::string& value) {
  const std::string t = tag;
  const std::size_t at = line.find(t);
  if (at == std::string::npos) return false;
  const std::size_t start = at + t.size();
  // Searched from the end of the tag, so an earlier "</>" in the line is not taken for this one.
  // The line "<DeleteWhenEnd>True</>" gives "True".
  const std::size_t close = line.find(kCloseTag, start);
  if (close == std::string::npos)
    throw RuntimeError(static_cast<int>(Err::InvalidCall),
                       std::string(kBackupIniFile) + ": the value of " + t + " has no closing " + kCloseTag,
                       "ProgramBackup_Class");
  value = line.substr(start, close - start);
  return true;
}

// When a tag occurs on several lines the last one counts. With daysOnly the other tags are not
// looked at, so damage in them raises no error.
IniValues ParseIni(const std::vector<std::string>& lines, bool daysOnly) {
  IniValues v;
  std::string value;
  for (const std::string& line : lines) {
    if (TagValue(line, kDaysTag, value)) {
      v.hasDays = true;
      v.daysIsNumber = BeginsWithNumber(value);
      v.days = v.daysIsNumber ? LeadingWhole<Integer>(value) : 0;
    }
    if (daysOnly) continue;
    if (TagValue(line, kStartTag, value)) {
      v.hasStart = true;
      v.start = FlagValue(value);
    }
    if (TagValue(line, kEndTag, value)) {
      v.hasEnd = true;
      v.end = FlagValue(value);
    }
    if (TagValue(line, kFreeTag, value)) {
      v.hasFree = true;
      v.free = BeginsWithNumber(value) ? LeadingWhole<Long>(value) : 0;
    }
  }
  return v;
}

// The days to keep: the value written, or the default when the file gives no number. (Taking a
// missing or unreadable value as 0 would delete every backup at the next start.)
Long DaysOf(const IniValues& v) { return v.hasDays && v.daysIsNumber ? v.days : kDefaultBackupDays; }

std::string ReadWholeFile(const fs::path& path) {
  // Binary mode hands over the bytes as they are, line ends included; splitting them is left to
  // the caller.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RuntimeError(Err::PathFileAccessError, path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool FileThere(const fs::path& path) {
  std::error_code ec;
  // The error code form does not throw: a path that cannot be examined counts as absent, and so
  // does a folder.
  return fs::is_regular_file(path, ec);
}

void DeleteFileOrRaise(const fs::path& path) {
  std::error_code ec;
  // A file that is already gone is no error to remove, so only a real failure raises one.
  fs::remove(path, ec);
  if (ec) {
    const int number = ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ? 70 : 75;
    throw RuntimeError(number, ErrorText(number) + ": " + path.string(), "ProgramBackup_Class");
  }
}

const char* BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace

fs::path DefaultBackupFileArea() { return AppDataFolder() / kBackupFolderName; }

bool IsBackupFileName(const std::string& name) {
  // The ending is compared with letter case, and a name that consists of the ending alone passes.
  const std::string ext = kBackupExtension;
  return name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
}

RunBackupLinks& runBackupLinks() {
  static RunBackupLinks links;
  return links;
}

// ---- Helpers of the class ----------------------------------------------------------------------

const std::string& ProgramBackup_Class::Area() {
  // Filled in at first use, so methods called before StartProgram still have a folder to work in.
  if (BackupFileArea.empty()) BackupFileArea = DefaultBackupFileArea().string();
  return BackupFileArea;
}

void ProgramBackup_Class::EnsureArea() {
  std::error_code ec;
  // A folder that already exists sets no error, which lets this be called before each use.
  fs::create_directories(ToNativePath(Area()), ec);
  if (ec) throw RuntimeError(Err::PathNotFound, "ProgramBackup_Class");
}

std::vector<std::string> ProgramBackup_Class::ListBackups() {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be read, or an error on the way, ends the loop quietly, so the list may
  // be short or empty. Callers get no error from it.
  for (fs::directory_iterator it(ToNativePath(Area()), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || !IsBackupFileName(name)) continue;
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return CompareNamesNoCase(a, b) < 0; });
  return names;
}

// Returns a reference, so an assignment such as the one in RestoreRun reaches the hook's flag or
// the settings state itself.
bool& BackupsSuppressed() {
  RunBackupLinks& links = runBackupLinks();
  return links.NoBackupFlag ? links.NoBackupFlag() : CurrentSettingsState().noBackup;
}

bool& ProgramBackup_Class::NoBackup() { return BackupsSuppressed(); }

Date ProgramBackup_Class::Moment() const {
  const RunBackupLinks& links = runBackupLinks();
  return links.Now ? links.Now() : Now();
}

// Writes the first 1, 3 or 4 settings, one quoted line each, such as "<NumberOfDaysToStore>30</>"
// with its quotes. The days must stay first, because FirstLineDays reads nothing but line one. The
// file is replaced as a whole, so settings not written are lost from it.
void ProgramBackup_Class::WriteIniLines(int lines) {
  EnsureArea();
  std::string text;
  auto line = [&text](const char* tag, const std::string& value) {
    text += std::string("\"") + tag + value + kCloseTag + "\"\r\n";
  };
  line(kDaysTag, std::to_string(NumberOfDays));
  if (lines >= 3) {
    line(kStartTag, BoolText(DeleteWhenStart));
    line(kEndTag, BoolText(DeleteWhenEnd));
  }
  if (lines >= 4) line(kFreeTag, std::to_string(MinimumFreeStorage));
  const fs::path target = ToNativePath(Area()) / kBackupIniFile;
  const AtomicWriteResult result = WriteFileAtomically(target, text);
  if (!result) throw RuntimeError(static_cast<int>(Err::PathFileAccessError), result.message, "ProgramBackup_Class");
}

bool ProgramBackup_Class::RestoreRun(const std::string& path, const std::string& operation) {
  RunBackupLinks& links = runBackupLinks();
  // Both hooks are checked before the project is touched, so a missing one leaves everything as it
  // was.
  if (!links.OpenProjectFile || !links.RunCalculation) throw RuntimeError(Err::ObjectNotSet, "ProgramBackup_Class");
  links.OpenProjectFile(path);
  // A backup that did not read leaves the open project as it was: nothing to calculate.
  if (storageState().Pl_LoadAborted != 0) return false;
  // Whatever happens in the runs, backups are made again and the pointer is normal afterwards.
  struct Restore {
    ProgramBackup_Class* self;
    // Runs on each way out from here on, also when a calculation throws. It fetches the links
    // again, since a local class cannot use the function's local variables.
    ~Restore() {
      RunBackupLinks& l = runBackupLinks();
      if (l.SetMainWindowPointer) {
        l.SetMainWindowPointer(kPointerDefault);
      } else {
        SetMainWindowPointer(kPointerDefault);
      }
      self->NoBackup() = false;
    }
  } restore{this};
  // Set before the calculations so that SaveBackup does nothing while they run.
  NoBackup() = true;
  if (links.SetMainWindowPointer) {
    links.SetMainWindowPointer(kPointerHourglass);
  } else {
    SetMainWindowPointer(kPointerHourglass);
  }
  if (links.SetCurrentOperation) {
    links.SetCurrentOperation(operation);
  } else {
    appState().CurrentOperation = operation;
  }
  links.RunCalculation();
  links.RunCalculation();
  return true;
}

void ProgramBackup_Class::StoreDaysToKeep(Long days) {
  const fs::path ini = ToNativePath(Area()) / kBackupIniFile;
  if (FileThere(ini)) {
    // The other three settings are taken from the file first, because WriteIniLines(4) rewrites
    // them all and would otherwise put this object's values over them. The days in the file are
    // ignored in favour of the argument.
    const IniValues v = ParseIni(SplitTextLines(ReadWholeFile(ini)), false);
    if (v.hasStart) DeleteWhenStart = v.start;
    if (v.hasEnd) DeleteWhenEnd = v.end;
    if (v.hasFree) MinimumFreeStorage = v.free;
  }
  NumberOfDays = days;
  WriteIniLines(4);
}

// ---- Operations --------------------------------------------------------------------------------

void ProgramBackup_Class::QuitSafe() {
  // A flag made by another running copy is left in place, as removing it would hide an
  // interruption of that copy.
  if (OtherCopyRunning && !FlagMadeHere) return;
  const fs::path flag = ToNativePath(Area()) / kRunningFlagFile;
  if (FileThere(flag)) DeleteFileOrRaise(flag);
}

// Returns true when the last session was interrupted and there is at least one backup to offer.
bool ProgramBackup_Class::StartProgram() {
  BackupFileArea = DefaultBackupFileArea().string();
  EnsureArea();
  const fs::path area = ToNativePath(BackupFileArea);

  const fs::path flag = area / kRunningFlagFile;
  // Must be decided before the flag is created just below, or each start would look like one after
  // an interruption. With another copy running, the flag says nothing about a crash.
  CrashDetect = FileThere(flag) && !OtherCopyRunning;
  if (!FileThere(flag)) {
    std::ofstream out(flag, std::ios::binary | std::ios::trunc);
    if (!out) throw RuntimeError(static_cast<int>(Err::PathFileAccessError), flag.string(), "ProgramBackup_Class");
    FlagMadeHere = true;
  }
  EnsureArea();

  const fs::path ini = area / kBackupIniFile;
  if (FileThere(ini)) {
    const IniValues v = ParseIni(SplitTextLines(ReadWholeFile(ini)), false);
    // The days fall back to the default when missing, while the other settings keep the value the
    // object already has.
    NumberOfDays = DaysOf(v);
    if (v.hasStart) DeleteWhenStart = v.start;
    if (v.hasEnd) DeleteWhenEnd = v.end;
    if (v.hasFree) MinimumFreeStorage = v.free;
  } else {
    NumberOfDays = kDefaultBackupDays;
    DeleteWhenStart = true;
    DeleteWhenEnd = true;
    MinimumFreeStorage = kDefaultMinimumFreeStorage;
    WriteIniLines(4);
  }

  // After an interrupted session every backup is kept: one of them may be all that is left. The
  // backups of a copy running beside this one are its own.
  if (!CrashDetect && !OtherCopyRunning) {
    PruneBackups(NumberOfDays);
    KeepNewestBackups();
  }

  // Listed after the removals, so that it names no file they deleted.
  BackUpList = ListBackups();
  // Held to the largest Integer, so that a very long list cannot wrap the count to a negative
  // number.
  BackUpList_NrOf = static_cast<Integer>(std::min<std::size_t>(BackUpList.size(), std::numeric_limits<Integer>::max()));
  // Points at the last name in the list: 2 for three backups, -1 for none.
  BackUpList_ActIndex = static_cast<Integer>(BackUpList_NrOf - 1);
  return CrashDetect && BackUpList_NrOf > 0;
}

Long ProgramBackup_Class::DaysToStoreFromIni() {
  EnsureArea();
  const fs::path ini = ToNativePath(Area()) / kBackupIniFile;
  if (FileThere(ini)) return FirstLineDays(ini);
  // A missing file is created with the days line alone; StartProgram accepts such a file, as
  // absent tags change nothing.
  NumberOfDays = kDefaultBackupDays;
  WriteIniLines(1);
  return kDefaultBackupDays;
}

void ProgramBackup_Class::PruneBackups(Long days) {
  const fs::path area = ToNativePath(Area());
  const Date now = Moment();
  for (const std::string& name : ListBackups()) {
    const fs::path file = area / name;
    // Counts changes of date, not spans of 24 hours. With 30 days to keep, age 30 stays and 31
    // goes; 0 days removes even today's files.
    const std::int64_t age = DateDiff("d", FileDateTime(file.string()), now);
    if (age > days || days == 0) DeleteFileOrRaise(file);
  }
}

void ProgramBackup_Class::KeepNewestBackups() {
  // After an interruption, or beside another copy, only names noted in WrittenHere may be removed,
  // so backups from other sessions are left alone.
  const bool onlyOwn = CrashDetect || OtherCopyRunning;
  std::vector<std::string> names;
  for (const std::string& name : ListBackups())
    if (IsStampedBackupName(name) &&
        (!onlyOwn || std::find(WrittenHere.begin(), WrittenHere.end(), name) != WrittenHere.end()))
      names.push_back(name);
  if (names.size() <= static_cast<std::size_t>(kKeptDatedBackups)) return;
  // The stamp orders them, oldest first.
  std::sort(names.begin(), names.end());
  const fs::path area = ToNativePath(Area());
  // Adding on the left avoids an unsigned subtraction. If 3 were kept out of 5 names, i would take
  // 0 and 1, the two oldest.
  for (std::size_t i = 0; i + kKeptDatedBackups < names.size(); ++i) {
    std::error_code ec;
    // A file that cannot be removed is passed over without an error, and is counted again at the
    // next call.
    fs::remove(area / names[i], ec);
  }
}

void ProgramBackup_Class::BackupWritten(const std::string& name) {
  // The name must be noted before the trimming, which may look only at noted names; a file written
  // again under the same name is noted once.
  if (std::find(WrittenHere.begin(), WrittenHere.end(), name) == WrittenHere.end()) WrittenHere.push_back(name);
  KeepNewestBackups();
}

bool ProgramBackup_Class::RunningFlagPresent() { return FileThere(ToNativePath(Area()) / kRunningFlagFile); }

Long ProgramBackup_Class::FirstLineDays(const fs::path& ini) {
  std::vector<std::string> lines = SplitTextLines(ReadWholeFile(ini));
  // Cut to one line before parsing, so a days tag further down has no effect here.
  if (lines.size() > 1) lines.resize(1);
  return DaysOf(ParseIni(lines, true));
}

void ProgramBackup_Class::SaveBackup() {
  if (NoBackup()) return;
  try {
    // The writer hook takes no arguments, so the target path is set in FileNameOfBackup before it
    // is called.
    FileNameOfBackup = (ToNativePath(Area()) / kLatestBackupFile).string();
    EnsureArea();
    if (FileThere(FileNameOfBackup)) DeleteFileOrRaise(FileNameOfBackup);
    // An exception from the writer also ends in the handler below, so a failed backup does not
    // stop the caller's work.
    if (runBackupLinks().WriterToOwnPath) runBackupLinks().WriterToOwnPath();
  } catch (const std::exception&) {
    // A stale file that cannot be cleared only means the next backup replaces it.
  }
}

void ProgramBackup_Class::SetAux_One(const std::string& idtext) {
  const RunBackupLinks& links = runBackupLinks();
  const std::string longText = links.S_FirstLarge ? links.S_FirstLarge(idtext, kRestoreForm) : idtext;
  const std::string shortText = links.S_FirstLarge ? links.S_FirstLarge(idtext + "_Short", kRestoreForm) : idtext + "_Short";
  // The first action is stored with its long text and later ones are added in short form after a
  // comma. Without a text hook, "A" and then "B" give "A,B_Short". A short text already contained
  // in the line is not added again.
  if (LastAction_Aux_1.empty()) {
    LastAction_Aux_1 = longText;
  } else if (LastAction_Aux_1.find(shortText) == std::string::npos) {
    LastAction_Aux_1 += "," + shortText;
  }
}

// ---- The program's instance ----------------------------------------------------------------------

ProgramBackup_Class& programBackup() { return CurrentSettingsState().backup.get(); }

void resetProgramBackup() { CurrentSettingsState().backup.reset(); }

}  // namespace qn7
