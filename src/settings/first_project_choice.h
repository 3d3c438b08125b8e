#pragma once
// The first project of a start, decided from the start panel's choice, the start file and the
// command line: which project to make or read, under which names, with what origin, and which
// messages the start shows on the way. Deciding is kept apart from doing (reading files, runs,
// windows), so every branch of the start can be checked as a table.
//
// The names the start leaves: Ps_AktuelProjectFile is the full path of the project's own file,
// or empty for a project without one (a type building, a built-in type, a restored backup copy,
// which later runs rotate); a save then goes through the save dialog.
#include <string>

#include "runtime/types.h"
#include "settings/start_environment.h"
#include "settings/start_file.h"

namespace qn7 {

// The start panel's items, SetMode.
enum StartChoice : Integer {
  kStartOffice = 0,
  kStartResidence = 1,
  kStartSchool = 2,
  kStartLastSaved = 3,
  kStartOpenProject = 4,
  kStartReset = 5,
  kStartRestore = 6,
};

// The edit stamp StartOriginStamp holds for a built-in type building.
inline constexpr double kBuiltInOriginStamp = 999999999999.0;

enum class FirstProjectAction {
  TypeBuildingFile,  // read File (OpenProjectFile mode 0)
  BuiltInType,       // the built-in defaults of BuildingType
  LastSaved,         // the main window's last-file command on recent entry 1
  OpenDialog,        // the start panel's open command
  Reset,             // registrations and settings file removed, the program ends
  Restore,           // read the backup copy File
};

struct FirstProjectPlan {
  FirstProjectAction action = FirstProjectAction::BuiltInType;
  // The building-type record: type 1 office, 2 residence, 3 school; flats; the flag (always 1).
  Integer BuildingType = 1;
  Integer Flats = 0;
  Integer TypeFlag = 1;
  // The regulation forms' building-kind value: 1 for a residence.
  Integer BuildingKind = 0;
  // The regulation category a type building without a climate site of its own starts in: 2
  // premises, 1 (a multi-dwelling building) for the residence.
  Integer RegulationBuildingIndex = 2;
  std::string NewProjectTitle;
  // The file the action reads (type building, backup copy; empty: none, the project made
  // before stays); the recent entry for LastSaved.
  std::string File;
  // The file a message reports missing.
  std::string MissingFile;
  // StartOrigin 1-6 (odd from the file, even built in); 0 when no type building was made here.
  Integer StartOrigin = 0;
  std::string StartOriginName;
  // The type building named in the start file is missing: language text 4358, MissingFile, 4359.
  bool ReportMissingTypeFile = false;
  // The chosen backup copy is missing: "Hittar ej filen " and MissingFile.
  bool ReportMissingBackup = false;
  // The names the project gets once made; Ps_AktuelProjectFile is its own file or empty.
  std::string Ps_AktuelProjectFile;
  // Empty: the name the set-up or the file command gives stays; else language text 5258 or
  // 5260 for a residence or school from the start panel.
  Integer ProjectNameText = 0;
  // A project file from the command line, read over the office made first; once read it is the
  // project's own file. A load that fails is reported and the office stays.
  std::string CommandLineProject;
  // The command-line project is missing, so it is not read: language text 3600, "[", the path,
  // "]" (title 3601).
  bool ReportMissingCommandLineProject = false;
};

// The presentation mode a start in working mode 1, 2 or 3 (no start panel) opens in: 3, 1 or 6;
// any other working mode keeps `current`.
Long StartPresentationMode(Integer WorkingMode, Long current);

// What the start knows when it chooses.
struct FirstProjectInputs {
  Integer SetMode = 0;
  // 2 once a choice was handed over (or a project came on the command line); 0 without a wait.
  Integer SelType = 0;
  TypeBuildingStart types;
  // Entry 1 of the recent-project memory, empty when there is none.
  std::string lastSaved;
  // 1 the backup copy 1, 2 copy 2 (an interrupted session).
  Integer RestoreKind = 1;
  // The backup area's folder.
  std::string backupFolder;
  // The command line as the start read it.
  StartCommand command;
};

// The plan of the start's choice. A choice outside 0..6 opens a project as choice 4 does.
FirstProjectPlan PlanFirstProject(const FirstProjectInputs& in);

// The backup copy a restore reads: copy 1 for RestoreKind 1, copy 2 for 2.
std::string RestoreCopyPath(const std::string& backupFolder, Integer RestoreKind);
// Whether a restore finds a copy to read: the chosen one or copy 1.
bool BackupToRestoreExists(const std::string& backupFolder, Integer RestoreKind);

}  // namespace qn7
