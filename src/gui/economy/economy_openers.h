#pragma once
// Openers of economy windows that the developer test window offers before their own menus
// exist; a window installs its opener at start, and while none is installed the entry is
// disabled with the "not available yet" tip.
#include <functional>

namespace qn7::gui {

// The electricity and heat tariff window (energitaxa).
std::function<void()>& EnergitaxaOpener();

}  // namespace qn7::gui
