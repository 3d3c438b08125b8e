#include "common/app_state.h"

namespace qn7 {

namespace {
AppState& instance() {
  static AppState state;
  return state;
}
}  // namespace

AppState& appState() { return instance(); }
void resetAppState() { instance() = AppState{}; }

}  // namespace qn7
