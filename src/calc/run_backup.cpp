#include "calc/run_backup.h"

#include <array>
#include <cstring>
#include <cstdint>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <system_error>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/path_helpers.h"
#include "common/program_context.h"
#include "runtime/date.h"
#include "runtime/file_lookup.h"
#include "runtime/file_io.h"
#include "runtime/format.h"
#include "runtime/memory_file.h"
#include "model/run/balance_tables.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "settings/main_window_services.h"
#include "settings/run_backups.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/system_file_io.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUndoMenu = "MnuBackUp_1";
// A dated copy is only made while the drive keeps more than this free.
constexpr double kDatedCopyFreeBytes = 1e9;

// The project file's name without folder and without any ".qn7"; "EjLagrad" for a project never
// saved.
std::string ProjectBaseName(const std::string& projectFile) {
  if (projectFile.empty()) return "EjLagrad";
  std::string name = projectFile;
  for (std::size_t at = name.find(".qn7"); at != std::string::npos; at = name.find(".qn7", at)) name.erase(at, 4);
  const std::size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The operation text is free text: a separator in it would place the copy in another folder.
std::string FileNamePart(std::string text) {
  for (char& ch : text)
    if (ch == '/' || ch == '\\') ch = '_';
  return text;
}

std::string DatedBackupName(Date moment) {
  std::string name = "QN7_" + Format(moment, "yyyymmdd-hhnnss") + "&" + ProjectBaseName(appState().Ps_AktuelProjectFile);
  const std::string& action = appState().CurrentOperation;
  if (!action.empty()) name += "&" + FileNamePart(action);
  return name + ".qnb";
}

// What each rotating copy was written from, known only for the copies this session wrote.
using CopyOrigin = RunBackupOrigin;
std::array<std::optional<CopyOrigin>, 4> copyOrigins;  // 1..3

bool FileThere(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Moves `from` to `to` when it exists; a failure raises, ending the backup.
void MoveIfThere(const fs::path& from, const fs::path& to) {
  if (FileThere(from)) fs::rename(from, to);
}

// The whole file; an unreadable one raises.
std::string BackupFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("unreadable " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ShowUndoMenu() {
  FormAccess* main = Forms().Find(kMainWindowFormName);
  if (main && main->HasControl(kUndoMenu)) main->SetVisible(kUndoMenu, true);
}

double FreeBytes(const fs::path& folder) {
  const RunBackupLinks& links = runBackupLinks();
  return links.DiskFreeBytes ? links.DiskFreeBytes(folder.string()) : GetDiskFreeBytes(folder.string());
}

// Copies through a file beside the target, so that a full disk leaves no damaged copy behind to
// be offered for restoring; an existing copy is never replaced.
void CopyIfAbsent(const fs::path& from, const fs::path& to) {
  if (fs::exists(to)) return;
  const fs::path temp = TempPathBeside(to);
  std::error_code ec;
  fs::copy_file(from, temp, ec);
  if (!ec && !fs::exists(to)) fs::rename(temp, to, ec);
  fs::remove(temp, ec);
}

// The rotating copy `copy` (1 the newest, 2, 3) in `folder`.
fs::path CopyIn(const fs::path& folder, int copy) {
  switch (copy) {
    case 1: return folder / "QN7_BackUp.qn7";
    case 2: return folder / "QN7_BackUp_2.qn7";
    default: return folder / "QN7_BackUp_3.qn7";
  }
}

fs::path BackupFolder() {
  const std::string& area = programBackup().BackupFileArea;
  return area.empty() ? DefaultBackupFileArea() : ToNativePath(area);
}

using FormedBackup = WaitingRunBackup;

// Formed and not yet on disk: written once the run's figures are painted, or before anything
// reads the copies.
std::optional<FormedBackup>& Pending() { return programBackup().WaitingBackup; }

FormedBackup FormBackup(StorageState& st) {
  const Date moment = runBackupLinks().Now ? runBackupLinks().Now() : Now();
  // Looked up once: the standard folder is found through the user's environment.
  FormedBackup formed{{}, BackupFolder(), DatedBackupName(moment), {}};
  formed.origin = CopyOrigin{formed.folder, appState().Ps_AktuelProjectFile, Pv().Pv_ChangeTime};
  st.Pl_BackupSave = 1;
  // Formed without a target of its own, so that a formatted note stays beside the project
  // rather than moving into the backup folder.
  formed.bytes = WrittenInMemory([](int fileNumber) { WriteProjectFields(fileNumber); });
  return formed;
}

// Makes room for a new copy 1: copy 3 goes, 2 becomes 3 and 1 becomes 2.
void RotateCopies(const fs::path& folder) {
  const fs::path latest = CopyIn(folder, 1);
  const fs::path second = CopyIn(folder, 2);
  const fs::path third = CopyIn(folder, 3);
  fs::create_directories(folder);
  // Each origin follows its file, so that a rotation a failure cut short leaves none behind.
  copyOrigins[3].reset();
  if (FileThere(third)) fs::remove(third);
  MoveIfThere(second, third);
  std::swap(copyOrigins[3], copyOrigins[2]);
  MoveIfThere(latest, second);
  std::swap(copyOrigins[2], copyOrigins[1]);
}

void WriteBackup(StorageState& st, const FormedBackup& formed) {
  const fs::path& folder = formed.folder;
  const fs::path latest = CopyIn(folder, 1);
  const fs::path dated = folder / formed.datedName;

  RotateCopies(folder);
  st.Ps_BackupFile = latest.string();
  WriteSystemFile(st.Ps_BackupFile, [&formed](int fileNumber) { PutRawBytes(fileNumber, formed.bytes.Bytes()); });
  copyOrigins[1] = formed.origin;
  ShowUndoMenu();

  if (FreeBytes(folder) > kDatedCopyFreeBytes) {
    CopyIfAbsent(latest, dated);
    if (FileThere(dated)) programBackup().BackupWritten(dated.filename().string());
  }
}

}  // namespace

fs::path RunBackupFolder() {
  // Whoever looks into the folder finds the backup of the last run there.
  WritePendingRunBackup();
  return BackupFolder();
}

fs::path RunBackupCopy(int copy) { return CopyIn(RunBackupFolder(), copy); }

bool RunBackupIsOfTheOpenProject(int copy) {
  if (copy < 1 || copy > 3) return false;
  WritePendingRunBackup();
  const std::optional<CopyOrigin>& origin = copyOrigins[static_cast<std::size_t>(copy)];
  return origin && origin->folder == RunBackupFolder() && FileThere(RunBackupCopy(copy)) &&
         origin->project == appState().Ps_AktuelProjectFile;
}

bool RunBackupHoldsTheProjectAsItIs(int copy) {
  if (!RunBackupIsOfTheOpenProject(copy)) return false;
  const double copyStamp = copyOrigins[static_cast<std::size_t>(copy)]->changeTime;
  double& stamp = Pv().Pv_ChangeTime;
  if (copyStamp == stamp) return true;
  // An edit put back, or an OK that stored what was there, moves the stamp alone: the project is
  // written as the copy was, under the copy's stamp, so that only what it holds can differ.
  const double kept = stamp;
  bool same = false;
  stamp = copyStamp;
  try {
    // Formed as the copy itself was, in memory.
    const MemoryFileBytes now = WrittenInMemory([](int fileNumber) { WriteProjectFields(fileNumber); });
    const std::string copyBytes = BackupFileBytes(RunBackupCopy(copy));
    same = copyBytes.size() == now.size && (now.size == 0 || std::memcmp(copyBytes.data(), now.data.get(), now.size) == 0);
  } catch (...) {
    // Not compared: taken as different, so the undo goes on as it would.
  }
  stamp = kept;
  return same;
}

std::function<bool()>& RunBackupWriteLater() {
  static std::function<bool()> later;
  return later;
}

void WritePendingRunBackup() {
  if (!Pending()) return;
  const FormedBackup formed = std::move(*Pending());
  Pending().reset();
  // A backup is a convenience: whatever stops it, the program goes on without a word.
  try {
    WriteBackup(storageState(), formed);
  } catch (...) {
  }
}

void BackupRun() {
  // A side run works on a copy: the open project's backups are not its to write.
  if (BackupsSuppressed() || InSideRun()) return;
  // The copies rotate in the order of their runs.
  WritePendingRunBackup();
  StorageState& st = storageState();
  st.Pl_BackupSave = 0;
  try {
    Pending() = FormBackup(st);
  } catch (...) {
    Pending().reset();
    // Copy 1 stays the state before the newest run: without one, it moves on all the same.
    try {
      RotateCopies(BackupFolder());
    } catch (...) {
    }
  }
  st.Pl_BackupSave = 0;
  if (!Pending()) return;
  const std::function<bool()>& later = RunBackupWriteLater();
  // Nothing escapes to the run: a backup that cannot be left for later is written now.
  try {
    if (later && later()) return;
  } catch (...) {
  }
  WritePendingRunBackup();
}

void BackupAndRecalculate(const Variant& first, const Variant& second, bool show, Primärenergi*& heatSupply,
                          Integer aggregate, Integer last) {
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  for (int u = 1; u <= 2; ++u) {
    for (int dp = 1; dp <= 2; ++dp) {
      for (int c = kClassMin; c <= kClassMax; ++c) {
        rt.Lv_ClassIndoorTemp.at(u, dp, c) = 20.0f;
        bt.Lv_BalansTemp.at(u, dp, c) = 0.0f;
        bt.Lv_GainRise.at(u, dp, c) = 0.0f;
        bt.Lv_PowerSet.at(u, 0, dp, c) = 0.0f;
      }
      for (int kind = 0; kind <= 5; ++kind) rt.Bv_MeanFlow(u, dp, kind) = 0.0f;
      for (int period = 0; period <= 5; ++period) rt.Lv_MeanIndoorTemp(dp, period, u) = 0.0f;
    }
  }
  rt.VentTransmissionSnapshot.Fill(0.0f);
  rt.Lv_FanHeatGain.Fill(0.0f);
  programBackup().SaveBackup();
  D____M_A_I_N(first, second, show, heatSupply, aggregate, last);
}

}  // namespace qn7
