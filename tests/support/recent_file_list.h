#pragma once
// The settings object's list of recent project files set and read whole, for the tests of what
// the list's users leave in it.
#include <string>
#include <vector>

#include "settings/program_settings.h"

namespace qn7::test {

inline void SetRecentFileList(ProgramSettings& settings, Long max, const std::vector<std::string>& entries) {
  settings.SetProjectFileMemoryNrMax(max);
  settings.ProjectFileMemoryNrAct = 0;
  for (std::size_t i = 0; i < entries.size(); ++i)
    settings.SetProjectFileMemory(static_cast<int>(i + 1), entries[i]);
  settings.ProjectFileMemoryNrAct = static_cast<Long>(entries.size());
}

// The entries in use, in order.
inline std::vector<std::string> RecentFileList(const ProgramSettings& settings) {
  std::vector<std::string> out;
  for (int i = 1; i <= settings.ProjectFileMemoryNrAct; ++i) out.push_back(settings.ProjectFileMemory(i));
  return out;
}

}  // namespace qn7::test
