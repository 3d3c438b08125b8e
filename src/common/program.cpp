#include "common/program.h"

#include <memory>

#include "calc/material_library_reader.h"
#include "calc/run_tables.h"
#include "common/app_state.h"
#include "common/runtime/file_io.h"
#include "model/envelope/material_library.h"
#include "model/envelope/u_value_class.h"
#include "model/project_input.h"
#include "platform/printer.h"
#include "platform/registry_store.h"
#include "settings/custom_names.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "settings/settings_startup.h"
#include "storage/storage_state.h"

namespace qn7 {

Program::Program() = default;
Program::~Program() = default;

ProgramSettings& Program::Settings() {
  if (!settings_) settings_ = std::make_unique<ProgramSettings>();
  return *settings_;
}

namespace {
std::unique_ptr<Program>& holder() {
  static auto p = std::make_unique<Program>();
  return p;
}
}  // namespace

Program& program() { return *holder(); }
void resetProgram() { holder() = std::make_unique<Program>(); }

void ResetAllState() {
  CloseAll();
  ResetRegistry();
  resetProjectInput();
  resetRunTables();
  resetAppState();
  resetMaterial();
  resetUValue();
  MaterialLibraryChanged = false;
  resetSettingsStartupState();
  ResetLanguageTextsState();
  resetCustomNames();
  resetProgramBackup();
  resetStorageState();
  SetCurrentPrinter(nullptr);
  resetProgram();
}

}  // namespace qn7
