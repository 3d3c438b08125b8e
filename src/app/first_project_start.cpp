#include "app/first_project_start.h"

#include <filesystem>
#include <system_error>

#include "app/file_commands.h"
#include "app/project_activation.h"
#include "calc/run_driver.h"
#include "calc/solar_factors.h"
#include "common/app_state.h"
#include "common/path_helpers.h"
#include "runtime/date.h"
#include "runtime/file_io.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "results/system_view_refresh.h"
#include "settings/developer_machine.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "settings/storage_state.h"
#include "storage/new_project.h"
#include "storage/project_defaults.h"
#include "runtime/runtime_error.h"
#include "platform/dialogs.h"
#include "settings/adress.h"
#include "storage/project_open.h"

namespace qn7 {

namespace {

constexpr Integer kMissingTypeTextBefore = 4358;
constexpr Integer kMissingTypeTextAfter = 4359;
constexpr Integer kMissingCommandLineText = 3600;
constexpr Integer kMissingCommandLineTitle = 3601;

std::string StartText(Integer n) { return popt().Language().Strings(n); }

void CaptionResultWindow(const std::string& caption) {
  if (FormAccess* res = Forms().Find(kResultWindowFormName)) res->SetCaption(ControlId(""), caption);
}

// Runs stamp themselves a day after the last, so the run driver's pause between backups never
// holds back the start's runs.
void RunTimesAs(const char* operation, int runs) {
  appState().CurrentOperation = operation;
  runTables().Ps_LastRunTime = DateAdd("d", -1, Now());
  for (int run = 0; run < runs; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

// The new project of the kind, made as the shipped type-building files were made: the start
// without its file gives the building the file would have given.
bool SetUpBuiltInType(Integer buildingType, FormAccess* form) {
  const Integer templateType = buildingType == 2 || buildingType == 3 ? buildingType : 1;
  return NewProject(form, templateType);
}

void MakeTypeBuilding(const FirstProjectPlan& plan, const FirstProjectLinks& links) {
  AppState& s = appState();
  Bv().Bv_Byggnad_Typ.at(0) = plan.BuildingType;
  Bv().Bv_Byggnad_Typ.at(1) = plan.Flats;
  Bv().Bv_Byggnad_Typ.at(2) = plan.TypeFlag;
  s.NewProjectTitle = plan.NewProjectTitle;
  bool fromFile = false;
  if (plan.action == FirstProjectAction::TypeBuildingFile) {
    OpenProjectFile(plan.File, 0);
    // A type file that cannot be read (the reader said why) gives the built-in type.
    fromFile = storageState().Pl_LoadAborted == 0;
  }
  if (fromFile) {
    s.StartOriginStamp = Pv().Pv_ChangeTime;
    s.StartOrigin = plan.StartOrigin;
    s.StartOriginName = plan.StartOriginName;
  } else {
    if (plan.ReportMissingTypeFile)
      MsgBox(StartText(kMissingTypeTextBefore) + plan.MissingFile + StartText(kMissingTypeTextAfter), vbOKOnly);
    SetUpBuiltInType(plan.BuildingType, links.startForm);
    s.StartOriginStamp = kBuiltInOriginStamp;
    s.StartOrigin = static_cast<Integer>(plan.action == FirstProjectAction::TypeBuildingFile ? plan.StartOrigin + 1
                                                                                            : plan.StartOrigin);
    s.StartOriginName.clear();
  }
  SetTypeBuildingRegulationDefaults(plan.RegulationBuildingIndex);
  s.Ps_AktuelProjectFile.clear();
  s.Ps_SaveFile.clear();
}

void OpenLastSaved(const FirstProjectPlan& plan) {
  AppState& s = appState();
  s.NewProjectTitle = plan.File;
  s.Ps_ProjectFileName = plan.File;
  s.Ps_AktuelProjectFile = plan.File;
  s.Ps_SaveFile = plan.File;
  s.Ps_ProjectFileTitle = plan.File;
  MNUFile_last_Click(1);
}

void RestoreBackup(const FirstProjectPlan& plan) {
  popt().NewStart = 0;
  std::error_code ec;
  std::filesystem::create_directories(ToNativePath(programBackup().BackupFileArea), ec);
  if (plan.ReportMissingBackup) MsgBox("Hittar ej filen " + plan.MissingFile, vbOKOnly);
  if (plan.File.empty()) return;
  OpenProjectFile(plan.File, 0);
  if (storageState().Pl_LoadAborted != 0) return;
  // The copies rotate with every run: the restored project is saved under a name of its own.
  AppState& s = appState();
  s.Ps_AktuelProjectFile.clear();
  s.Ps_SaveFile.clear();
  s.Ps_ProjectFileName = StartText(Language::kUnnamedProjectText);
  s.Ps_ProjectFileTitle = s.Ps_ProjectFileName;
}

}  // namespace

void MakeFirstProject(const FirstProjectPlan& plan, const FirstProjectLinks& links) {
  switch (plan.action) {
    case FirstProjectAction::TypeBuildingFile:
    case FirstProjectAction::BuiltInType:
      MakeTypeBuilding(plan, links);
      break;
    case FirstProjectAction::LastSaved:
      OpenLastSaved(plan);
      break;
    case FirstProjectAction::OpenDialog:
      if (links.OpenProjectDialog) links.OpenProjectDialog();
      break;
    case FirstProjectAction::Reset:
      ResetProgramAndEnd();
    case FirstProjectAction::Restore:
      RestoreBackup(plan);
      break;
  }
  if (plan.ProjectNameText != 0) {
    AppState& s = appState();
    s.Ps_ProjectFileTitle = StartText(plan.ProjectNameText);
    CaptionResultWindow(s.Ps_ProjectFileTitle);
    s.Ps_ProjectFileName = s.Ps_ProjectFileTitle;
  }
}

std::string RunFirstCalculations(const FirstRunCounts& counts) {
  AppState& s = appState();
  const std::string keptTitle = s.Ps_ProjectFileTitle;
  // Save writes to the project's own file only; without one it asks for a name.
  s.Ps_SaveFile = s.Ps_AktuelProjectFile;
  if (counts.DeveloperCheck) CheckDeveloperMachine();
  SetSolarFactorsForLatitude();
  RunTimesAs(kStartOperation, counts.BeforeMainWindow);
  s.Ps_ProjectFileTitle = keptTitle;
  RefreshSystemView();
  return keptTitle;
}

void LoadCommandLineProjectAndActivate(const FirstProjectPlan& plan, const std::string& keptTitle, Integer& step,
                                       const FirstRunCounts& counts) {
  AppState& s = appState();
  std::string title = keptTitle;
  step = 100;
  CloseAll();
  if (!plan.CommandLineProject.empty()) {
    step = 101;
    if (plan.ReportMissingCommandLineProject) {
      step = 102;
      MsgBox(StartText(kMissingCommandLineText) + "[" + plan.CommandLineProject + "]", vbOKOnly,
             StartText(kMissingCommandLineTitle));
      return;
    }
    step = 103;
    const ProjectFileNames before = ProjectFileNames::Current();
    s.Ps_AktuelProjectFile = plan.CommandLineProject;
    s.Ps_ProjectFileName = plan.CommandLineProject;
    s.Ps_ProjectFileTitle = GetFileNamePart(plan.CommandLineProject);
    s.Ps_SaveFile = plan.CommandLineProject;
    step = 104;
    // A template named there opens as a template, as Öppna opens it.
    LoadInTheFormatOfItsName(-1);
    if (storageState().Pl_LoadAborted == 0) {
      title = s.Ps_ProjectFileTitle;
      RunTimesAs(kCommandLineOperation, counts.AfterCommandLineProject);
      ProcessPendingEvents();
      step = 105;
      popt().SetMemory(s.Ps_AktuelProjectFile);
    } else {
      // The first project stays, under its own names.
      before.Restore();
      MsgBox("Kan inte ladda filen!", vbOKOnly);
    }
  }
  step = 107;
  if (storageState().Pl_LoadFileError != 0) {
    step = 109;
    AktivateProjDefault(false);
  } else {
    step = 108;
    AktivateProjDefault(true);
  }
  RunTimesAs(kStartOperation, counts.AfterActivation);
  s.Ps_ProjectFileTitle = title;
  s.Ps_SaveFile = s.Ps_AktuelProjectFile;
  CaptionResultWindow(s.Ps_ProjectFileTitle);
}

void OpenProjectFromStartPanel() {
  try {
    // In the user's project folder, as the main window's open command.
    FileDialogRequest request = ProjectOpenRequest();
    request.initialFolder = ProjectDialogFolder(popt().Adress());
    const std::string file = ShowOpen(request).fileName.string();
    if (file.empty()) return;
    popt().Adress().Project().SetDir(file);
    // A file that cannot be opened is no project to read.
    const int fn = FreeFile();
    Open(file, OpenMode::Binary, fn, OpenAccess::Read);
    Close(fn);
    if (const auto& newBar = fileCommandLinks().StoreNextRunAsNewBar) newBar();
    appState().Ps_StoreResultPending = 1;
    RefreshSystemView();
    OpenFileByPath(file, 0, 1);
  } catch (const std::exception&) {
    // Cancel and unreadable files end the command quietly; the reader reports its own errors.
  }
}

}  // namespace qn7
