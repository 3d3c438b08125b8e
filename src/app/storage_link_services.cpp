#include "app/storage_link_services.h"

#include <utility>

#include "app/project_activation.h"
#include "calc/air_flow_units.h"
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

// The project reader fills the program's schedule group. While another project's file is read
// for its climate-control system, a group of its own stands in that place, and the program's
// group comes back however the read ends.
class StandInScheduleGroup {
 public:
  StandInScheduleGroup() : settings_(popt()), hadGroup_(settings_.HasGS()) {
    if (hadGroup_)
      std::swap(settings_.GS(), parked_);
    else
      settings_.SetGS(MakePart<ShemaGrupp>());
  }
  ~StandInScheduleGroup() {
    if (hadGroup_)
      std::swap(settings_.GS(), parked_);
    else
      settings_.SetGS({});
  }
  StandInScheduleGroup(const StandInScheduleGroup&) = delete;
  StandInScheduleGroup& operator=(const StandInScheduleGroup&) = delete;

  // The fan schedule the read gave user day d, or an empty one.
  Shema FanSchedule(int day) {
    ShemaGrupp& group = settings_.GS();
    if (group.ExistShema(day, kFanType, kFanPart, kFanRoom) == 0) return Shema();
    const Shema* read = group.LShema(day, kFanType, kFanPart, kFanRoom);
    return read ? *read : Shema();
  }

 private:
  ProgramSettings& settings_;
  bool hadGroup_;
  ShemaGrupp parked_;
};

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

// The project file open as the reader's file number, read into `scratch` with a schedule group of
// its own; the reader's result, or 1 for a file the reader does not read.
Integer ReadOpenProjectFile(Project& scratch, Shema& fanDay1, Shema& fanDay2) {
  const SaveStateKeeper saveState;
  const ScratchReadMark scratchRead;
  Single version = 0.0f;
  Get(kProjectFileNumber, version);
  if (Eof(kProjectFileNumber) || !(version >= kOldestReadVersion && version <= kNewestReadVersion)) return 1;
  RunState run;
  ProgramContext context = CurrentContext();
  context.project = &scratch;
  context.run = &run;
  StandInScheduleGroup schedules;
  // The file's other parts that live with the program (names, result bars, layer list, file
  // settings) stay the open project's.
  ProgramPartsInFile outside;
  struct RestoreAtEnd {
    ProgramPartsInFile& parts;
    ~RestoreAtEnd() { parts.Restore(); }
  } restoreAtEnd{outside};
  Integer result = 1;
  {
    const ContextScope scope(context);
    result = ReadProjectFileBody(version);
  }
  if (result == 0) {
    fanDay1 = schedules.FanSchedule(1);
    fanDay2 = schedules.FanSchedule(2);
  }
  return result;
}

}  // namespace

bool ReadProjectForVentSystem(const std::string& path, Project& scratch, Shema& fanDay1, Shema& fanDay2) {
  Open(path, OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
  Integer result = 1;
  try {
    result = ReadOpenProjectFile(scratch, fanDay1, fanDay2);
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
  Open(path, OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
  Integer result = 1;
  try {
    Shema fanDay1;
    Shema fanDay2;
    result = ReadOpenProjectFile(scratch, fanDay1, fanDay2);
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
  links.ReadProjectIntoScratch = &ReadProjectIntoScratch;
}

}  // namespace qn7
