#include "app/manual_load_save.h"

#include <string>

#include "app/project_activation.h"
#include "common/app_state.h"
#include "common/path_helpers.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "storage/project_open.h"
#include "storage/project_save.h"

namespace qn7 {

bool ManualLoad(const ManualFileMemory& place) {
  if (place.FileName.empty() || !FileExists(place.FileName)) {
    MsgBox("Kan inte hitta filen! Du måste ange hela sökvägen t.ex C:\\xxxx\\fil.qn7", vbOKOnly);
    return false;
  }
  if (MsgBox("Vill du hämta fil vid namn:" + place.FileName, vbYesNo, "HÄMTNING AV FIL") != vbYes) return false;
  // The open project's unsaved work is offered for saving before another takes its place.
  if (!AskSaveChanges({}, 0)) return false;
  manualFileMemory() = place;
  OpenFileByPath(place.FileName, -1, 1);
  return true;
}

bool ManualSave(const ManualFileMemory& place) {
  if (place.FileName.empty()) return false;
  const bool exists = FileExists(place.FileName);
  const std::string question =
      (exists ? "FILEN EXISTERAR! Vill du skriva över fil vid namn:" : "Vill du spara till fil vid namn:") + place.FileName;
  if (MsgBox(question, vbYesNo, "LAGRA TILL FIL") != vbYes) return false;
  manualFileMemory() = place;
  // The project counts as saved only once the whole file is written (the writer marks it); a
  // name it could not be written under is not the project's.
  const ProjectFileNames before = ProjectFileNames::Current();
  AppState& s = appState();
  s.Ps_AktuelProjectFile = place.FileName;
  s.Ps_ProjectFileName = place.FileName;
  s.Ps_ProjectFileTitle = GetFileNamePart(place.FileName);
  s.Ps_SaveFile = place.FileName;
  s.NewProjectTitle = place.FileName;
  // In the format its name asks for, which the manual load reads it by.
  if (!SaveInTheFormatOfItsName()) {
    before.Restore();
    return false;
  }
  popt().SetMemory(place.FileName);
  return true;
}

}  // namespace qn7
