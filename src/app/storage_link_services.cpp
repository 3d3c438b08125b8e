#include "app/storage_link_services.h"

#include <utility>

#include "app/project_activation.h"
#include "calc/air_flow_units.h"
#include "calc/run_backup.h"
#include "calc/run_driver.h"
#include "calc/site_factors.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "runtime/file_io.h"
#include "runtime/variant.h"
#include "dialogs/common/message_windows.h"
#include "model/input/ps_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/project.h"
#include "model/run/run_state.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/context_own_parts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_copy.h"
#include "storage/project_file_reader.h"
#include "storage/storage_links.h"

namespace qn7 {

namespace {

// The versions the project reader reads; older files are of the generation before it.
constexpr Single kOldestReadVersion = 199801.0f;
constexpr Single kNewestReadVersion = 300000.0f;
constexpr const char* kVentLoadFailed = "Misslyckade att hämta klimathållningssystem";

// The fan schedule of user day d is the group's (d, 0, 1, 1).
constexpr int kFanType = 0;
constexpr int kFanPart = 1;
constexpr int kFanRoom = 1;

// The fan schedule of user day d that a read left in `group`, or an empty one.
Shema FanSchedule(ShemaGrupp& group, int day) {
  if (group.ExistShema(day, kFanType, kFanPart, kFanRoom) == 0) return Shema();
  const Shema* read = group.LShema(day, kFanType, kFanPart, kFanRoom);
  return read ? *read : Shema();
}

// The open project's save state: the reader stamps the project it reads as saved and unchanged,
// but what it reads here is another project, and the open one stays as unsaved as it was.
class SaveStateKeeper {
 public:
  SaveStateKeeper() : saved_(appState().Pv_SavedChangeTime), inputChanged_(appState().Pl_InputChanged) {}
  ~SaveStateKeeper() {
    appState().Pv_SavedChangeTime = saved_;
    appState().Pl_InputChanged = inputChanged_;
  }
  SaveStateKeeper(const SaveStateKeeper&) = delete;
  SaveStateKeeper& operator=(const SaveStateKeeper&) = delete;

 private:
  double saved_;
  bool inputChanged_;
};

// Marks the read as one into a project that does not become the open one, for as long as it lasts.
class ScratchReadMark {
 public:
  ScratchReadMark() : before_(storageState().ScratchRead) { storageState().ScratchRead = true; }
  ~ScratchReadMark() { storageState().ScratchRead = before_; }
  ScratchReadMark(const ScratchReadMark&) = delete;
  ScratchReadMark& operator=(const ScratchReadMark&) = delete;

 private:
  bool before_;
};

// The project file open as the reader's file number, read into `scratch` with the schedule group
// of `own` (a fresh one when it has none): the reader fills the group of the context it reads in,
// so the program's group stays the open project's. The reader's result, or 1 for a file the
// reader does not read.
Integer ReadOpenProjectFile(Project& scratch, ContextOwnParts& own, Shema& fanDay1, Shema& fanDay2) {
  const SaveStateKeeper saveState;
  const ScratchReadMark scratchRead;
  Single version = 0.0f;
  Get(kProjectFileNumber, version);
  if (Eof(kProjectFileNumber) || !(version >= kOldestReadVersion && version <= kNewestReadVersion)) return 1;
  RunState run;
  ProgramContext context = CurrentContext();
  context.project = &scratch;
  context.run = &run;
  if (!own.schedules) own.schedules = MakePart<ShemaGrupp>();
  context.own = &own;
  Integer result = 1;
  {
    const ContextScope scope(context);
    // The file's other parts that live with the program (names, result bars, layer list, file
    // settings) stay the open project's.
    ProgramPartsInFile outside;
    struct RestoreAtEnd {
      ProgramPartsInFile& parts;
      ~RestoreAtEnd() { parts.Restore(); }
    } restoreAtEnd{outside};
    result = ReadProjectFileBody(version);
  }
  if (result == 0) {
    fanDay1 = FanSchedule(*own.schedules, 1);
    fanDay2 = FanSchedule(*own.schedules, 2);
  }
  return result;
}

}  // namespace

bool ReadProjectForVentSystem(const std::string& path, Project& scratch, Shema& fanDay1, Shema& fanDay2) {
  Open(path, OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
  Integer result = 1;
  try {
    ContextOwnParts own;
    result = ReadOpenProjectFile(scratch, own, fanDay1, fanDay2);
  } catch (...) {
    Close(kProjectFileNumber);
    throw;
  }
  Close(kProjectFileNumber);
  // Result 2 has shown the reader's own notice.
  if (result == 1) MsgBox(kVentLoadFailed, vbOKOnly);
  return result == 0;
}

int ReadProjectIntoScratch(const std::string& path, Project& scratch) {
  ContextOwnParts own;
  return ReadProjectIntoScratch(path, scratch, own);
}

int ReadProjectIntoScratch(const std::string& path, Project& scratch, ContextOwnParts& own) {
  Open(path, OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
  Integer result = 1;
  try {
    Shema fanDay1;
    Shema fanDay2;
    result = ReadOpenProjectFile(scratch, own, fanDay1, fanDay2);
  } catch (...) {
    Close(kProjectFileNumber);
    throw;
  }
  Close(kProjectFileNumber);
  return result;
}

void InstallStorageLinks(StorageLinks& links) {
  links.CloseStatusMessageLater = [] { CloseStatusMessageLater(); };
  links.Recalculate = [] { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0); };
  links.WritePendingBackup = &WritePendingRunBackup;
  // The reference flow is a typed flow text like the others, read the same way (an empty text
  // is 0, not a type error).
  links.FlowTextToInternal = [](const std::string& text, Integer sort, Single area, Single volume,
                                const std::string& baseText) {
    return FlowTextToInternal(text, sort, area, volume, CSng(NumValue(std::string_view(baseText))));
  };
  links.SaveNotesFile = [](const std::string& source, std::string& target) {
    AskRtfSaveFileName(source, target, "Anteckningsfil", "rtf");
  };
  links.NotesTempFile = [] { return Ps().Ps_NotesTempFile; };
  links.ApplySvebySiteFactors = &ApplySvebySiteFactors;
  links.ReadProjectForVentSystem = &ReadProjectForVentSystem;
  links.ReadProjectIntoScratch = [](const std::string& path, Project& scratch) {
    return ReadProjectIntoScratch(path, scratch);
  };
}

}  // namespace qn7
