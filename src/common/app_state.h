#pragma once
// Program-wide window, project and diagram state.
#include <string>

#include "common/runtime/types.h"

namespace qn7 {

struct AppState {
  // Members are added by the subsystems that specify them.
};

AppState& appState();
void resetAppState();

}  // namespace qn7
