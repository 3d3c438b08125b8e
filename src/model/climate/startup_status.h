#pragma once
// The start-up window's status label (VadSker of the start-up window): other parts of the
// program write the current start-up step into it while the window is shown. The window installs
// a writer when it loads and removes it when it closes; the writer sets the caption and lets
// pending window events run once, so the label repaints. Without a writer nothing is shown.
#include <functional>
#include <string>

namespace qn7 {

using StartupStatusWriter = std::function<void(const std::string& caption)>;

// Installs the writer and returns the previous one; an empty writer means no window is shown.
StartupStatusWriter setStartupStatusWriter(StartupStatusWriter writer);
// Shows `caption` as the current start-up step. False when no start-up window is shown.
bool ShowStartupStatus(const std::string& caption);

}  // namespace qn7
