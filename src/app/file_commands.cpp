#include "app/file_commands.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/export_menu.h"
#include "app/menu_commands.h"
#include "app/project_activation.h"
#include "app/run_undo.h"
#include "calc/run_backup.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/path_helpers.h"
#include "runtime/file_lookup.h"
#include "common/program_end.h"
#include "runtime/date.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/envelope/material_library.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "results/system_view_refresh.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/run_backups.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/new_project.h"
#include "storage/project_open.h"
#include "storage/project_save.h"
#include "storage/storage_links.h"

namespace qn7 {

FileCommandLinks& fileCommandLinks() {
  static FileCommandLinks links;
  return links;
}

namespace {

namespace fs = std::filesystem;

constexpr char kQuestionTitle[] = "QN7";
// The caption's save time in each language; a save after a change of language replaces either.
constexpr const char* kSavedAtMarks[] = {" Uppdaterad kl:", " Updated at:"};
constexpr Integer kUnnamedText = 222;
constexpr Integer kNewProjectQuestionText = 221;
constexpr Integer kExitQuestionTexts[] = {211, 212, 213};
constexpr Integer kExitFilterText = 214;
constexpr Integer kOpenFilterText = 215;
constexpr Integer kSaveTitleText = 216;
constexpr Integer kOpenTitleText = 220;
constexpr int kRecentEntries = 15;

// The three type buildings; the placeholder is what Save finds in Ps_SaveFile and so never a
// file of the project's own.
struct TypeBuilding {
  std::string AppState::*name;
  std::string AppState::*file;
  const char* savePlaceholder;
  const char* label;
  Integer nameText;
  const char* operation;
};
const TypeBuilding kTypeBuildings[] = {
    {&AppState::File1N, &AppState::File1F, "new not saved office building?", "Nytt kontor", 5259, "Nytt kontor"},
    {&AppState::File2N, &AppState::File2F, "new not saved famely building?", "Ny Bostad", 5258, "Ny bostad"},
    {&AppState::File3N, &AppState::File3F, "new not saved school building?", "Ny skola", 5260, "Ny skola"},
};

std::string FileText(Integer n) { return popt().Language().Strings(n); }

void SetResultWindowCaption(const std::string& caption) {
  if (FormAccess* res = Forms().Find(kResultWindowFormName)) res->SetCaption(ControlId(""), caption);
}
std::string ResultWindowCaption() {
  FormAccess* res = Forms().Find(kResultWindowFormName);
  return res == nullptr ? std::string() : res->Caption(ControlId(""));
}

}  // namespace

void ShowProjectNameInResultWindow() {
  const AppState& s = appState();
  SetResultWindowCaption(s.ResultCaptionPrefix + s.Ps_ProjectFileName);
}

namespace {

// The writer's target is the project's own file, not the measures analysis' copy or a backup.
void SaveToOwnPath() {
  StorageState& st = storageState();
  st.Pl_BackupSave = 0;
  st.Pv_SaveElsewhere = 0;
}

void RunTwice(Integer summary) {
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, summary);
}

bool LoadSucceeded() { return storageState().Pl_LoadAborted == 0; }

bool FileThere(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(ToNativePath(path), ec);
}

// The file's name without its folder; empty when there is no such file.
std::string NameOnDisk(const std::string& path) {
  if (!FileThere(path)) return {};
  return ToNativePath(path).filename().string();
}

// The new-project save question (text 221; Yes the default). False: the caller stops (Cancel, a
// save-as cancelled, or a save that failed, which keeps the unsaved project as it is).
bool AskNewProjectSave() {
  if (!ProjectHasUnsavedChanges()) return true;
  const int reply = MsgBox(FileText(kNewProjectQuestionText), vbYesNoCancel | vbQuestion);
  if (reply == vbCancel) return false;
  if (reply != vbYes) return true;
  AppState& s = appState();
  if (ProjectIsUnnamed()) {
    // Save-as registers and writes the project itself.
    std::string offered = s.Ps_ProjectFileName;
    return SaveProjectAs(offered, 1);
  }
  SaveToOwnPath();
  if (!SaveInTheFormatOfItsName()) return false;
  popt().SetMemory(s.Ps_AktuelProjectFile);
  return true;
}

}  // namespace

// ---- New project --------------------------------------------------------------------------------

void MNU_File_new_(Integer type) {
  appState().Pl_NewData = 1;
  if (!AskNewProjectSave()) return;
  SetMainWindowPointer(kPointerHourglass);
  AppState& s = appState();
  const ProjectFileNames before = ProjectFileNames::Current();
  s.Ps_AktuelProjectFile.clear();
  s.Ps_SaveFile.clear();
  s.Ps_ProjectFileName = FileText(kUnnamedText);
  ProcessPendingEvents();
  ShowProjectNameInResultWindow();

  FormAccess* main = Forms().Find(kMainWindowFormName);
  if (!NewProject(main, type)) {
    // The defaults failed and said why; the open project stays, under its own names.
    before.Restore();
    ShowProjectNameInResultWindow();
    SetMainWindowPointer(kPointerDefault);
    return;
  }
  // The drawing of the project before goes; a project that draws its building gets one made
  // from the new input.
  ResetProjectArchFile();
  if (Bl().BL_ArchFileUsed == 1) ProjectArchFile().NewSet();
  AktivateProj(0, true);
  SetMainWindowPointer(kPointerDefault);
  RefreshSystemView();
}


void SetTypeBuildingRegulationDefaults(Integer buildingIndex) {
  ProjectInput& project = projectInput();
  if (project.SVEBY16 != 0) return;
  project.SVEBY16 = kDefaultRegulationSite;
  project.SVEBY16_SiteName = kDefaultRegulationSiteName;
  project.SVEBY16_Generation = 0;
  LoadClimateFile(MyClimate().SiteNr);
  BBR_Class& regulation = RegulationCheck();
  // A type building written for a later regulation than the start version keeps it: going back
  // would check a new building against the limits of an older regulation.
  if (regulation.Version < regulation.StartVersion) regulation.Version = regulation.StartVersion;
  regulation.Byggnads_Index = buildingIndex;
}

void MNUFile_new_TypeBuilding(Integer k) {
  if (k < 1 || k > 3) throw RuntimeError(Err::SubscriptOutOfRange);
  const TypeBuilding& type = kTypeBuildings[k - 1];
  AppState& s = appState();
  if ((s.*type.name).empty()) {
    // The general path leaves the new project without a file to save to; until it is made (or
    // when it is cancelled) Save keeps writing the open project's own file.
    s.NewProjectTitle = type.label;
    MNU_File_new_(k);
    return;
  }
  // Unsaved work is asked about first, as for any new project.
  if (!AskNewProjectSave()) return;

  SetMainWindowPointer(kPointerHourglass);
  OpenProjectFile(s.*type.file, 1);
  if (!LoadSucceeded()) {
    SetMainWindowPointer(kPointerDefault);
    return;
  }
  s.Ps_SaveFile = type.savePlaceholder;
  s.NewProjectTitle = type.label;
  Bv().Bv_Byggnad_Typ.at(0) = k;
  const std::string name = FileText(type.nameText);
  s.Ps_ProjectFileTitle = name;
  s.Ps_ProjectFileName = name;
  // Made from a type building, the project has no file of its own until it is saved as one.
  s.Ps_AktuelProjectFile.clear();
  ShowProjectNameInResultWindow();
  Pv().Pv_ChangeTime = kUneditedChangeTime;
  // The block of flats is checked as a dwelling, the office and the school as premises.
  SetTypeBuildingRegulationDefaults(k == 2 ? kDwellingBuilding : kPremisesBuilding);

  s.CurrentOperation = type.operation;
  RunTwice(0);
  DrawResultDiagrams();
  SetMainWindowPointer(kPointerDefault);
}

void MNUFile_new1_Click() { MNUFile_new_TypeBuilding(1); }
void MNUFile_new2_Click() { MNUFile_new_TypeBuilding(2); }
void MNUFile_new3_Click() { MNUFile_new_TypeBuilding(3); }

// ---- Open and recent projects -------------------------------------------------------------------

FileDialogRequest ProjectOpenRequest() {
  FileDialogRequest request;
  request.fileName = "*.qn7";
  request.filter = FileText(kOpenFilterText);
  request.defaultExt = "qn7";
  request.cancelError = true;
  request.filterIndex = 1;
  request.title = FileText(kOpenTitleText);
  request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
  return request;
}

void MNUFile_load_Click() {
  if (const auto& close = storageLinks().CloseStartForm) close();
  AppState& s = appState();
  if (!AskSaveChanges(kQuestionTitle, 1)) {
    s.Ps_SaveFile = s.Ps_AktuelProjectFile;
    return;
  }
  FileDialogRequest request = ProjectOpenRequest();
  request.initialFolder = ProjectDialogFolder(popt().Adress());
  FileDialogResult chosen;
  try {
    chosen = ShowOpen(request);
  } catch (const RuntimeError& e) {
    if (e.Number() == cdlCancel) return;
    throw;
  }

  SetMainWindowPointer(kPointerHourglass);
  const std::string file = chosen.fileName.string();
  if (!file.empty()) {
    popt().Adress().Project().SetDir(file);
    s.NewProjectTitle = file;
    if (const auto& newBar = fileCommandLinks().StoreNextRunAsNewBar) newBar();
    s.Pl_NewData = 1;
    RefreshSystemView();
    OpenFileByPath(file, -1, 1);
    SetMainWindowPointer(kPointerDefault);
  }
  s.Ps_SaveFile = s.Ps_AktuelProjectFile;
}

void MNUFile_last_Click(Integer index) {
  ProgramSettings& ps = popt();
  if (index > 0) ps.NewStart = -1;
  if (const auto& close = storageLinks().CloseStartForm) close();
  if (ps.NewStart != 0) {
    if (!AskSaveChanges(kQuestionTitle, 1)) return;
    SetMainWindowPointer(kPointerHourglass);
    const std::string path = index >= 1 && index <= kRecentEntries ? ps.ProjectFileMemory(index) : std::string();
    if (!path.empty()) {
      AppState& s = appState();
      // The reader reads Ps_AktuelProjectFile; it is put back when the read fails, so that a
      // missing or damaged file changes nothing: names, list, stamps and results stay.
      const std::string previous = s.Ps_AktuelProjectFile;
      s.Ps_AktuelProjectFile = path;
      // A template saved under a name of its own is in the list as any file is.
      LoadInTheFormatOfItsName(1);
      if (!LoadSucceeded()) {
        s.Ps_AktuelProjectFile = previous;
        SetMainWindowPointer(kPointerDefault);
        RefreshSystemView();
        return;
      }
      s.NewProjectTitle = path;
      s.Ps_ProjectFileName = path;
      s.Ps_ProjectFileTitle = NameOnDisk(path);
      ps.SetMemory(path);
      s.Ps_SaveFile = path;
      s.CurrentOperation = "Load file";
      RunTwice(1);
      AktivateProj(-1, true);
      s.Ps_ProjectFileName = s.Ps_AktuelProjectFile;
    }
    SetMainWindowPointer(kPointerDefault);
  }
  RefreshSystemView();
}

// ---- Save and save as ---------------------------------------------------------------------------

void MNUFile_save_Click() {
  const std::string caption = ResultWindowCaption();
  SaveToOwnPath();
  AppState& s = appState();
  const std::string target = s.Ps_SaveFile;
  const bool placeholder = target == "Ny skola" || target == "Ny bostad" || target == "Nytt kontor";
  if (ProjectIsUnnamed() || placeholder || !FileThere(target)) {
    Beep();
    MNUFile_save_as_Click();
    return;
  }
  s.Ps_AktuelProjectFile = target;
  ProcessPendingEvents();
  // A template opened stays a template.
  if (!SaveInTheFormatOfItsName()) return;  // the writer said why; the project stays unsaved
  std::size_t mark = std::string::npos;
  for (const char* saved : kSavedAtMarks) mark = std::min(mark, caption.find(saved));
  const std::string head = mark == std::string::npos ? caption : caption.substr(0, mark);
  const std::string swedish = kSavedAtMarks[0], english = kSavedAtMarks[1];
  SetResultWindowCaption(head + CaptionByLanguage(swedish, english) + Format(Now(), "hh:mm:ss"));
  ProcessPendingEvents();
}

void MNUFile_save_as_Click() {
  SaveToOwnPath();
  std::string offered = "*.qn7";
  SaveProjectAs(offered, 1);
}

// ---- Exit ---------------------------------------------------------------------------------------

void WriteExitSettingsFile() {
  ProgramSettings& ps = popt();
  ps.SaveIniFile({}, kExitIniFileVersion);
}

namespace {

// The settings file, the material library (after a question only) and the end of the program;
// the running flag goes too, so that the next start offers no restore.
[[noreturn]] void EndAfterExit(bool storeMaterials) {
  AppState& s = appState();
  try {
    WriteExitSettingsFile();
    if (storeMaterials) Material().store();
  } catch (const std::exception& e) {
    const auto* error = dynamic_cast<const RuntimeError*>(&e);
    MsgBox(error != nullptr ? error->Description() : std::string(e.what()), vbOKOnly | vbExclamation, kQuestionTitle);
  }
  s.quiting_face = false;
  WritePendingRunBackup();
  programBackup().QuitSafe();
  EndProgram("exit");
}

// Yes in the exit question: the project saved under its own name, or under one chosen now. False
// when the user gave no name (the question comes again) ; `failed` when the writer failed.
bool SaveForExit(bool& failed) {
  failed = false;
  AppState& s = appState();
  const ProjectFileNames before = ProjectFileNames::Current();
  bool named = false;
  if (ProjectIsUnnamed()) {
    FileDialogRequest request;
    request.filter = FileText(kExitFilterText);
    request.defaultExt = "qn7";
    request.filterIndex = 1;
    request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
    request.title = FileText(kSaveTitleText);
    request.fileName = s.Ps_ProjectFileTitle;
    if (!request.fileName.has_parent_path()) request.initialFolder = ProjectDialogFolder(popt().Adress());
    const FileDialogResult chosen = ShowSave(request);
    SetMainWindowPointer(kPointerHourglass);
    const std::string file = chosen.cancelled ? std::string() : chosen.fileName.string();
    if (file.empty()) return false;
    popt().Adress().Project().SetDir(file);
    s.Ps_ProjectFileTitle = GetFileNamePart(file);
    s.Ps_ProjectFileName = file;
    s.Ps_AktuelProjectFile = file;
    named = true;
  }
  SaveToOwnPath();
  if (!SaveInTheFormatOfItsName()) {
    before.Restore();
    SetMainWindowPointer(kPointerDefault);
    failed = true;
    return true;
  }
  if (named) {
    s.Ps_SaveFile = s.Ps_AktuelProjectFile;
    popt().SetMemory(s.Ps_AktuelProjectFile);
  }
  return true;
}

}  // namespace

void MNUEXIT_Click() {
  while (true) {
    if (!ProjectHasUnsavedChanges()) EndAfterExit(false);
    std::string question;
    for (Integer n : kExitQuestionTexts) question += (question.empty() ? "" : "\n\n") + FileText(n);
    const int reply = MsgBox(question, vbYesNoCancel | vbQuestion | vbDefaultButton2, kQuestionTitle);
    if (reply == vbCancel) return;
    if (reply == vbYes) {
      bool failed = false;
      if (!SaveForExit(failed)) continue;
      if (failed) return;  // the program keeps running with the project unsaved
    }
    EndAfterExit(true);
  }
}

// ---- Menu registration --------------------------------------------------------------------------

void RegisterFileMenuCommands() {
  RegisterMenuCommand("MNUFile_new1", MNUFile_new1_Click);
  RegisterMenuCommand("MNUFile_new2", MNUFile_new2_Click);
  RegisterMenuCommand("MNUFile_new3", MNUFile_new3_Click);
  RegisterMenuCommand("MNUFile_load", MNUFile_load_Click);
  RegisterMenuCommand("MNUFile_save", MNUFile_save_Click);
  RegisterMenuCommand("MNUFile_save_as", MNUFile_save_as_Click);
  RegisterMenuCommand("MNUEdit_exit", MNUEXIT_Click);
  for (Integer i = 1; i <= kRecentEntries; ++i)
    RegisterMenuCommand(DescribeControl(ControlId("MNUFile_last", i)), [i] { MNUFile_last_Click(i); });
  RegisterUndoMenuCommands();
  RegisterExportMenuCommands();
}

}  // namespace qn7
