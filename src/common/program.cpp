/*
 * Keeps the single Program object and puts the program-wide state back to its starting point. The
 * object lives in a function-local static pointer, made on the first call of program(), and it
 * makes its settings only when they are first asked for. ResetAllState calls the reset of each
 * subsystem in turn and replaces the Program last.
 */
#include "common/program.h"

#include <memory>

#include "calc/balance_tables.h"
#include "calc/climate_tables.h"
#include "calc/file_message.h"
#include "calc/material_library_reader.h"
#include "calc/run_tables.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "common/app_state.h"
#include "common/runtime/file_io.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/external_building_part.h"
#include "model/envelope/material_library.h"
#include "model/envelope/std_material_class.h"
#include "model/envelope/um_class.h"
#include "model/geometry/omgivning.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/envelope/u_value_class.h"
#include "model/envelope/w_facades.h"
#include "model/envelope/xx_walls_class.h"
#include "model/loads/duration_of_power.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/internal_load.h"
#include "model/loads/qvv_class.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "model/hvac/ret_air_class.h"
#include "model/project_input.h"
#include "model/shading/shading_factor.h"
#include "platform/printer.h"
#include "platform/registry_store.h"
#include "settings/custom_names.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "settings/settings_startup.h"
#include "settings/storage_state.h"

namespace qn7 {

// Constructor and destructor are defined here because the header only declares ProgramSettings,
// and unique_ptr needs the complete type to delete it.
Program::Program() = default;
Program::~Program() = default;

ProgramSettings& Program::Settings() {
  if (!settings_) settings_ = std::make_unique<ProgramSettings>();
  return *settings_;
}

namespace {
// Returns the owning pointer by reference so that resetProgram can replace the object it holds.
std::unique_ptr<Program>& holder() {
  static auto p = std::make_unique<Program>();
  return p;
}
}  // namespace

Program& program() { return *holder(); }
// The new Program is built before the old one is destroyed. References taken earlier from
// program() or popt() dangle afterwards, so callers must fetch them again.
void resetProgram() { holder() = std::make_unique<Program>(); }

void ResetAllState() {
  CloseAll();
  ResetRegistry();
  resetProjectInput();
  resetRunTables();
  resetClimateTables();
  resetBalanceTables();
  resetAppState();
  resetMaterial();
  ResetGraphMenu();
  ResetOmgivning();
  ResetProjectArchFile();
  resetMyClimate();
  ResetClimateFileReports();
  ResetStandardSiteReports();
  resetHotWater();
  resetQVV();
  resetInternalLoadStore();
  resetDurationOfPowerSettings();
  resetHorizons();
  resetSourcePowerTable();
  resetReturnAirCalc();
  CalculateMaxPFF_Class::SetLanguageLookup(nullptr);
  resetUValue();
  resetUm();
  resetStdMaterial();
  resetWork();
  resetBS();
  resetControlledArea();
  // The hook function returns a reference to its slot, so this assignment empties the slot itself.
  solarFactorForDirectionHook() = nullptr;
  Ps_LastFileMessage.clear();
  resetFacadeModel();
  resetXX_Walls();
  MaterialLibraryChanged = false;
  resetSettingsStartupState();
  ResetLanguageTextsState();
  resetCustomNames();
  resetProgramBackup();
  resetStorageState();
  SetCurrentPrinter(nullptr);
  // Comes last, so that settings read or made through popt() during the steps above go away with
  // the old Program; the next popt() creates new ones.
  resetProgram();
}

}  // namespace qn7
