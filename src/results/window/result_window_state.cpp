/*
 * Gives access to the result window state held by appState().
 */
#include "results/window/result_window_state.h"

#include "common/app_state.h"

namespace qn7 {

ResultWindowState& ResWindow() { return appState().resultWindow.get(); }

}  // namespace qn7
