#pragma once
// A type building opened as a user opens it from the start panel: the shipped start file names
// the three buildings, the panel's choice is planned and carried out (a type building without a
// climate site of its own gets the start's site and regulation defaults) and the start's runs
// follow. Needs a started program (StartedProgram).
#include <filesystem>
#include <optional>
#include <string>

#include "app/first_project_start.h"
#include "model/run/run_tables.h"
#include "settings/first_project_choice.h"
#include "settings/start_file.h"

namespace qn7::test {

// The start panel's item that opens `building` (a file name of the data folder), or none when
// the start file names no such type building.
inline std::optional<FirstProjectInputs> StartPanelChoiceOf(const std::string& building) {
  const std::string builtIn[3] = {"Kontorshus", "Flerbostadshus", "Skola"};
  FirstProjectInputs in;
  in.types = ReadStartFile(QN7_BUILD_DATA_DIR, "", builtIn);
  // A click on the panel hands the choice over.
  in.SelType = 2;
  const std::string* files[3] = {&in.types.File1F, &in.types.File2F, &in.types.File3F};
  const StartChoice items[3] = {kStartOffice, kStartResidence, kStartSchool};
  for (int i = 0; i < 3; ++i) {
    if (std::filesystem::path(*files[i]).filename() == building) {
      in.SetMode = items[i];
      return in;
    }
  }
  return std::nullopt;
}

// Opens `building` from the start panel; false when it is no type building of the start file or
// the start ended in a run error.
inline bool OpenFromStartPanel(const std::string& building) {
  const std::optional<FirstProjectInputs> in = StartPanelChoiceOf(building);
  if (!in) return false;
  const FirstProjectPlan plan = PlanFirstProject(*in);
  if (plan.action != FirstProjectAction::TypeBuildingFile) return false;
  MakeFirstProject(plan, FirstProjectLinks{});
  const std::string kept = RunFirstCalculations();
  Integer step = 0;
  LoadCommandLineProjectAndActivate(plan, kept, step);
  return !runTables().Ps_RunErrorMet;
}

}  // namespace qn7::test
