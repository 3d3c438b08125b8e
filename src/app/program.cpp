#include "app/program.h"

#include "app/measure_side_runs.h"
#include "app/model_settings_parts.h"
#include "app/project_file_links.h"
#include "app/result_bar_links.h"
#include "app/result_output_link_install.h"
#include "app/version_check.h"
#include "app/window_language_links.h"

#include "calc/run_backup.h"
#include "calc/solarcells/solar_cell_calc.h"
#include "calc/year_component_results.h"
#include "common/app_state.h"
#include "runtime/file_io.h"
#include "dialogs/common/message_windows.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "model/input/pv_input.h"
#include "model/program_libraries.h"
#include "model/project.h"
#include "model/run/run_state.h"
#include "platform/printer.h"
#include "platform/registry_store.h"
#include "printing/diagrams/install_diagram_routines.h"
#include "printing/picture_print.h"
#include "printing/print_target.h"
#include "printing/result_diagrams.h"
#include "regulation/bbr24.h"
#include "regulation/feby12_links.h"
#include "regulation/version_factory.h"
#include "results/output/bar_charts.h"
#include "results/window/result_window_refresh.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

Program::Program()
    : app_(std::make_unique<AppState>()),
      settings_(std::make_unique<SettingsState>()),
      libraries_(std::make_unique<ProgramLibraries>()),
      project_(std::make_unique<Project>()),
      run_(std::make_unique<RunState>()) {
  Link();
}

Program::~Program() {
  // The parts go in this order whatever the order of the members; each still finds the program's
  // context while it ends (a language object unbinds itself from the user's names).
  const ContextScope scope(context_);
  run_.reset();
  project_.reset();
  libraries_.reset();
  settings_.reset();
  app_.reset();
}

void Program::Link() {
  context_.program = this;
  context_.app = app_.get();
  context_.settings = settings_.get();
  context_.libraries = libraries_.get();
  context_.project = project_.get();
  context_.run = run_.get();
}

ProgramContext Program::ContextFor(Project& project, RunState& run) const {
  ProgramContext c = context_;
  c.project = &project;
  c.run = &run;
  return c;
}

Program& program() { return *CurrentContext().program; }

namespace {
// The main program and the context pointer it set on its thread.
Program* mainProgram = nullptr;
std::unique_ptr<ContextScope> mainScope;
}  // namespace

Program& StartMainProgram() {
  // The process wiring is installed once; a test may change it and put it back.
  static const bool wired = [] {
    InstallModelSettingsParts();
    InstallProjectFileLinks();
    InstallResultBarLinks();
    InstallResultOutputLinks();
    InstallFeby12Links();
    InstallRegulationVersions();
    InstallMeasureSideRuns();
    yearSummaryLinks().CloseMessageWindow = [] { UnloadStatusMessage(); };
    InstallResultChartLinks();
    resultRefreshLinks().DrawResultDiagrams = [] { DrawResultDiagrams(); };
    InstallDiagramRoutines();
    return true;
  }();
  (void)wired;
  EndMainProgram();
  mainProgram = new Program();
  mainScope = std::make_unique<ContextScope>(mainProgram->Context());
  // Reset with the rest of the program state, so installed anew each time.
  InstallWindowLanguageLinks();
  // Tests replace the run's closing links; a fresh program puts the breakdown back.
  InstallSpecificEnergyBreakdownLinks();
  InstallSolarCellRun();
  return *mainProgram;
}

void EndMainProgram() {
  if (!mainProgram) return;
  delete mainProgram;
  mainProgram = nullptr;
  mainScope.reset();
}

void CloseMainProgram() {
  WritePendingRunBackup();
  EndMainProgram();
}

void resetProgramSettings() { CurrentSettingsState().settings.reset(); }

void ResetAllState() {
  CloseAll();
  ResetRegistry();
  SetCurrentPrinter(nullptr);
  ResetPrintState();
  previewPictureSlots() = {};
  CalculateMaxPFF_Class::SetLanguageLookup(nullptr);
  solarFactorForDirectionHook() = nullptr;
  ResetVersionCheckState();
  StartMainProgram();
}

}  // namespace qn7
