#include "storage/project_save.h"

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/date.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "model/input/pv_input.h"
#include "platform/atomic_file.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/run_backups.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "storage/system_file_io.h"

namespace qn7 {

ProjectSaveHooks& projectSaveHooks() {
  static ProjectSaveHooks hooks;
  return hooks;
}

namespace {

namespace fs = std::filesystem;

// One work file per running program, so that two programs saving at once never write into
// each other's copy.
const std::string& WorkFileName() {
  static const std::string name = [] {
    std::random_device random;
    std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
    char token[8];
    std::snprintf(token, sizeof token, "%06X", digits(random));
    return std::string("QN7LT-") + token + ".QN7";
  }();
  return name;
}

// A file counts as written by this save when its time of change is not before the save began;
// times have one-second steps, so the start is taken to its whole second.
bool WrittenSince(const std::string& path, Date start) {
  try {
    return FileDateTime(path) >= start;
  } catch (const RuntimeError&) {
    return false;  // no file there: nothing was written
  }
}

bool CopyOverAtomically(const fs::path& source, const fs::path& target) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  return WriteFileAtomically(target, bytes).ok();
}

// The refusals of a save, in the language in use: %1 the path, %2 the step that failed.
constexpr Integer kCannotCopyText = 9891;         // the copy over the project file failed
constexpr Integer kCannotWriteText = 9892;        // a write left no newer file
constexpr Integer kCannotMakeFolderText = 9893;  // the work files' folder could not be made

std::string NotUpdated(Integer text, const std::string& path, int place) {
  // The place first: a path may itself hold "%2".
  return Replace(Replace(popt().Language().Strings(text), "%2", std::to_string(place)), "%1", path);
}

// The project goes first into a work file in the application-data folder, which then replaces
// the project file; the project file is written once more in place. Whenever a step fails the
// project file is written in place. The writer tells the user why a write failed; the messages
// here are for a write the writer took as done whose file still is not newer than the save.
class WorkFileSave {
 public:
  WorkFileSave() : projectPath_(appState().Ps_AktuelProjectFile), start_(WholeSecond(Now())) {}
  ~WorkFileSave() { appState().Ps_AktuelProjectFile = projectPath_; }
  WorkFileSave(const WorkFileSave&) = delete;
  WorkFileSave& operator=(const WorkFileSave&) = delete;

  bool Run() {
    // A project file the user made read-only is not replaced behind their back: the copy would
    // fail, so the project is not written at all and stays unsaved.
    if (ExistsButMayNotBeWritten(projectPath_)) {
      MsgBox(NotUpdated(kCannotCopyText, projectPath_, 6));
      return false;
    }
    const fs::path folder = DefaultBackupFileArea();
    std::error_code ec;
    if (!fs::exists(folder, ec) && !ec) fs::create_directories(folder, ec);
    if (ec) {
      return InPlace(NotUpdated(kCannotMakeFolderText, folder.string(), 2));
    }

    const fs::path work = folder / WorkFileName();
    if (!WriteWorkFile(work)) return InPlace(NotUpdated(kCannotWriteText, projectPath_, 4));
    if (!WrittenSince(work.string(), start_)) return InPlace(NotUpdated(kCannotWriteText, projectPath_, 5));
    if (!CopyOverAtomically(work, projectPath_)) return InPlace(NotUpdated(kCannotCopyText, projectPath_, 6));
    const bool saved = InPlace(NotUpdated(kCannotWriteText, projectPath_, 8));
    if (saved) fs::remove(work, ec);
    return saved;
  }

 private:
  static Date WholeSecond(Date d) {
    return DateSerial(Year(d), Month(d), Day(d)) + TimeSerial(Hour(d), Minute(d), Second(d));
  }

  // The work file holds exactly what the project file will hold (its own path in field 2, notes
  // beside the project). Its failures are not the user's concern: the project file is written
  // next in any case.
  bool WriteWorkFile(const fs::path& work) const {
    try {
      WriteSystemFile(work.string(), [this](int fileNumber) { WriteProjectFields(fileNumber, projectPath_); });
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  bool InPlace(const std::string& notUpdated) {
    appState().Ps_AktuelProjectFile = projectPath_;
    if (!WriteProjectFile()) return false;
    if (WrittenSince(projectPath_, start_)) return true;
    MsgBox(notUpdated);
    return false;
  }

  const std::string projectPath_;
  const Date start_;
};

}  // namespace

bool Lp_Save_exp() {
  if (const auto& hook = projectSaveHooks().SaveProject) {
    hook();
    return true;
  }
  if (RefusedWhileNoticeWaits()) return false;
  if (!WorkFileSave().Run()) return false;
  MarkProjectUnchanged();
  appState().Pl_InputChanged = false;
  return true;
}

bool SaveInTheFormatOfItsName() {
  return IsTemplateName(appState().Ps_AktuelProjectFile) ? SaveTemplateFile() : Lp_Save_exp();
}

}  // namespace qn7
