#pragma once
// Keeps the result window's energy-supply view current after a project or its results change.
#include <functional>

namespace qn7 {

// What the refresh needs of the result window ("Res") beyond its controls; the window layer
// fills these. Open creates the window when it is not open; ViewSystemSelect_Click is its
// energy-supply view command (it redraws that view).
struct ResultWindowCommands {
  std::function<void()> Open;
  std::function<void()> ViewSystemSelect_Click;
};
ResultWindowCommands& resultWindowCommands();

// In presentation mode 6 (the energy-supply view) opens the result window when it is not open
// and runs its energy-supply view command; in any other mode does nothing, and opens nothing.
void RefreshSystemView();

}  // namespace qn7
