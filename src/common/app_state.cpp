#include "common/app_state.h"

#include "common/program_context.h"

namespace qn7 {

AppState& appState() { return *CurrentContext().app; }
void resetAppState() { appState() = AppState{}; }

}  // namespace qn7
