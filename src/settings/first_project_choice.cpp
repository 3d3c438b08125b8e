/*
 * Turns the start panel's choice into a FirstProjectPlan without opening a file; the disk is only
 * asked whether files exist. PlanFirstProject first lets the choice fill the plan, then lays a
 * command-line project over it, so that project's path wins as the project's own file.
 * RestoreCopyPath names the backup copies for both the plan and BackupToRestoreExists, which keeps
 * the two in agreement.
 */
#include "settings/first_project_choice.h"

#include "common/path_helpers.h"

namespace qn7 {

namespace {

struct TypeOfChoice {
  Integer buildingType, flats, buildingKind;
  const char* title;
  std::string TypeBuildingStart::*name;
  std::string TypeBuildingStart::*file;
  Integer originFromFile;
  Integer projectNameText;
};

// Rows are indexed directly by SetMode, so their order must follow kStartOffice, kStartResidence,
// kStartSchool (0, 1, 2).
const TypeOfChoice kTypes[] = {
    {1, 0, 0, "Nytt kontor", &TypeBuildingStart::File1N, &TypeBuildingStart::File1F, 1, 0},
    {2, 1, 1, "Ny bostad", &TypeBuildingStart::File2N, &TypeBuildingStart::File2F, 3, 5258},
    {3, 0, 0, "Ny skola", &TypeBuildingStart::File3N, &TypeBuildingStart::File3F, 5, 5260},
};

// An empty folder gives the bare name, and a separator is added only where the folder lacks one.
std::string CopyPath(const std::string& folder, const char* name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  return (last == '/' || last == '\\') ? folder + name : folder + "/" + name;
}

}  // namespace

std::string RestoreCopyPath(const std::string& backupFolder, Integer RestoreKind) {
  return CopyPath(backupFolder, RestoreKind == 2 ? kBackupCopy2 : kBackupCopy1);
}

FirstProjectPlan PlanFirstProject(const FirstProjectInputs& in) {
  FirstProjectPlan plan;
  switch (in.SetMode) {
    case kStartOffice:
    case kStartResidence:
    case kStartSchool: {
      const TypeOfChoice& t = kTypes[in.SetMode];
      plan.BuildingType = t.buildingType;
      plan.Flats = t.flats;
      plan.BuildingKind = t.buildingKind;
      plan.NewProjectTitle = t.title;
      const std::string& file = in.types.*t.file;
      // An empty path means no type file was named, so the built-in type is used without a
      // message; a named file that is gone gives the same type with one.
      if (!file.empty() && FileExists(file)) {
        plan.action = FirstProjectAction::TypeBuildingFile;
        plan.File = file;
        plan.StartOrigin = t.originFromFile;
        plan.StartOriginName = in.types.*t.name;
      } else {
        plan.action = FirstProjectAction::BuiltInType;
        plan.ReportMissingTypeFile = !file.empty();
        plan.MissingFile = file;
        // The even number after the file's odd one marks the built-in origin: a residence gets 3
        // from its file and 4 without it.
        plan.StartOrigin = static_cast<Integer>(t.originFromFile + 1);
      }
      if (in.SelType != 0) plan.ProjectNameText = t.projectNameText;
      // A block of flats is checked as a dwelling, not as premises.
      if (in.SetMode == kStartResidence) plan.RegulationBuildingIndex = 1;
      // A type building is no file of the project's own: a save asks for one.
      plan.Ps_AktuelProjectFile.clear();
      break;
    }
    case kStartLastSaved:
      plan.action = FirstProjectAction::LastSaved;
      plan.File = in.lastSaved;
      plan.NewProjectTitle = in.lastSaved;
      plan.Ps_AktuelProjectFile = in.lastSaved;
      break;
    case kStartReset:
      plan.action = FirstProjectAction::Reset;
      break;
    case kStartRestore: {
      plan.action = FirstProjectAction::Restore;
      const std::string chosen = RestoreCopyPath(in.backupFolder, in.RestoreKind);
      if (FileExists(chosen)) {
        plan.File = chosen;
      } else {
        plan.ReportMissingBackup = true;
        plan.MissingFile = chosen;
        // Without the chosen copy the start falls back on copy 1, as the last-file command did.
        const std::string first = RestoreCopyPath(in.backupFolder, 1);
        // With RestoreKind 2 and only copy 1 on disk, File is copy 1 while MissingFile still names
        // copy 2. With neither, File stays empty.
        if (first != chosen && FileExists(first)) plan.File = first;
      }
      // The copies rotate with every run: a restored project has no file of its own.
      plan.Ps_AktuelProjectFile.clear();
      break;
    }
    default:
      plan.action = FirstProjectAction::OpenDialog;
      break;
  }
  // The action chosen above is kept. A missing file leaves Ps_AktuelProjectFile as the choice set
  // it.
  if (in.command.FileGiven) {
    plan.CommandLineProject = in.command.GivenFile;
    if (in.command.FileFound)
      plan.Ps_AktuelProjectFile = in.command.GivenFile;
    else
      plan.ReportMissingCommandLineProject = true;
  }
  return plan;
}

// Makes the same checks as the restore branch of PlanFirstProject, so false means that plan would
// have no File.
bool BackupToRestoreExists(const std::string& backupFolder, Integer RestoreKind) {
  return FileExists(RestoreCopyPath(backupFolder, RestoreKind)) || FileExists(RestoreCopyPath(backupFolder, 1));
}

Long StartPresentationMode(Integer WorkingMode, Long current) {
  switch (WorkingMode) {
    case 1:
      return 3;
    case 2:
      return 1;
    case 3:
      return 6;
    default:
      return current;
  }
}

}  // namespace qn7
