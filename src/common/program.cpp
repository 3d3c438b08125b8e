#include "common/program.h"

#include <memory>

#include "calc/run_tables.h"
#include "common/app_state.h"
#include "common/runtime/file_io.h"
#include "model/project_input.h"
#include "platform/registry_store.h"

namespace qn7 {

Program::Program() = default;
Program::~Program() = default;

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
  resetProgram();
}

}  // namespace qn7
