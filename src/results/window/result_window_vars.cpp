/*
 * Reaches the window's variables through appState() and looks up texts in the language of the
 * current settings.
 */
#include "results/window/result_window_vars.h"

#include "common/app_state.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

ResultWindowVars& ResVars() { return appState().resultWindowVars.get(); }

std::string ResText(Integer n) { return popt().Language().Strings(n); }

}  // namespace qn7
