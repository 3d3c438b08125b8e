#include "economy/measures/case_copies.h"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include "common/app_state.h"
#include "platform/message_box.h"
#include "runtime/runtime_error.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/settings_startup.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

// Removes the folders of the case copies when the program ends.
class CaseFolders {
 public:
  // A forked child inherits the list: it removes only the folders it made itself, not those its
  // parent still works in.
  ~CaseFolders() { RemoveOwn(); }
  void RemoveOwn() {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::error_code ec;
    for (const auto& [folder, maker] : folders_)
      if (maker == ::getpid()) fs::remove_all(folder, ec);
  }
  void Add(const fs::path& folder) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const pid_t self = ::getpid();
    for (const auto& [f, maker] : folders_) {
      if (f == folder && maker == self) return;
    }
    folders_.emplace_back(folder, self);
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<fs::path, pid_t>> folders_;
};

CaseFolders& caseFolders() {
  static CaseFolders folders;
  return folders;
}

}  // namespace

std::string CaseCopyFolder() {
  fs::path temp = settingsStartupState().Ps_TempFolder;
  if (temp.empty()) temp = fs::temp_directory_path();
  // One folder per running program: two programs share the temporary folder, and one ending
  // removes its folder while the other may still read its copies back.
  const fs::path folder = temp / ("TotalAnalys_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directories(folder, ec);
  caseFolders().Add(folder);
  return folder.string();
}

void RemoveCaseCopyFolders() { caseFolders().RemoveOwn(); }

std::string CaseCopyPath(const std::string& namePart) {
  return (fs::path(CaseCopyFolder()) / ("TotalAnalys_" + namePart + ".qn7")).string();
}

std::unique_ptr<SideRunCopy> CopyCurrentCase() {
  const SideRunner& runner = sideRunner();
  if (!runner.MakeCopy || !runner.Run) Raise(Err::ObjectNotSet);
  return runner.MakeCopy();
}

void RunCaseCopies(std::span<SideRunCopy* const> copies, unsigned threads, const std::string& operation) {
  if (copies.empty()) return;
  for (SideRunCopy* copy : copies) {
    const ContextScope scope(copy->Context());
    appState().CurrentOperation = operation;
  }
  // Twice: the second run starts from the first one's supply and class limits.
  sideRunner().Run(copies, threads);
  sideRunner().Run(copies, threads);
}

bool WriteCaseCopy(const std::string& path) {
  StorageState& st = storageState();
  const StorageState kept = st;
  const Long fileVersion = popt().FileVersion;
  AppState& app = appState();
  const std::string projectFile = app.Ps_AktuelProjectFile;
  const bool changed = app.Pl_InputChanged;
  st.Pl_BackupSave = 0;
  st.Pv_SaveElsewhere = 1;
  st.Ps_SaveElsewhereFile = path;
  const bool ok = WriteProjectFile();
  st = kept;
  popt().FileVersion = fileVersion;
  app.Ps_AktuelProjectFile = projectFile;
  app.Pl_InputChanged = changed;
  return ok;
}

void ShowCaseMessages(const SideRunCopy& copy) { ShowRecordedBoxes(copy.Messages()); }

void ShowRecordedBoxes(const std::vector<ScriptedMessageBoxProvider::Record>& boxes) {
  for (const ScriptedMessageBoxProvider::Record& box : boxes) {
    if (box.kind == ScriptedMessageBoxProvider::Kind::MsgBox) MsgBox(box.prompt, box.buttons, box.title);
  }
}

bool CaseRanCleanly(const SideRunCopy& copy) { return !copy.Failure() && !copy.RunErrorMet(); }

}  // namespace qn7
