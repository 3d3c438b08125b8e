#include "dialogs/common/last_file_edit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/convert.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"

namespace qn7 {

Long LONGCHECK(std::string_view text, Long lower, Long upper, Long defaultValue) {
  const std::optional<double> value = StrictNumber(text);
  if (!value || !std::isfinite(*value) || std::fabs(*value) > 2.0e9) return defaultValue;
  const Long whole = CLng(*value);
  return whole >= lower && whole <= upper ? whole : defaultValue;
}

LastFileEditValues LoadLastFileEdit(const ProgramSettings& settings) {
  LastFileEditValues v;
  v.NrAct = std::to_string(settings.ProjectFileMemoryNrAct);
  v.NrMax = std::to_string(settings.ProjectFileMemoryNrMax());
  for (Long i = 1; i <= settings.ProjectFileMemoryNrAct; ++i)
    v.Files.push_back(settings.ProjectFileMemory(static_cast<int>(i)));
  return v;
}

std::string LastFileEditMaxText(std::string_view typed) {
  const std::optional<double> value = StrictNumber(typed);
  if (value && std::isfinite(*value) && *value > static_cast<double>(kLastFileEditMax))
    return std::to_string(kLastFileEditMax);
  return std::string(typed);
}

std::string CheckLastFileEdit(const LastFileEditValues& values, const std::string& maxName,
                              const std::string& actName) {
  const FieldCheck max = CheckFieldText(RangedField::RecentFilesMax, values.NrMax, maxName);
  if (!max.ok) return max.message;
  const FieldCheck act = CheckFieldText(RangedField::RecentFilesInUse, values.NrAct, actName);
  if (!act.ok) return act.message;
  return {};
}

void StoreLastFileEdit(ProgramSettings& settings, const LastFileEditValues& values) {
  const Long max = LONGCHECK(values.NrMax, 1, kLastFileEditMax, 0);
  if (max != 0) settings.SetProjectFileMemoryNrMax(max);
  const Long act = LONGCHECK(values.NrAct, 1, settings.ProjectFileMemoryNrMax(), 0);
  if (act != 0) settings.ProjectFileMemoryNrAct = act;
  Long count = 0;
  for (const std::string& entry : values.Files) {
    if (entry.empty()) continue;
    ++count;
    settings.SetProjectFileMemory(static_cast<int>(count), entry);
  }
  // The settings object drops the entries beyond the maximum; the number in use follows, so that
  // the menu never offers an entry the list does not hold.
  const Long stored = std::min(count, settings.ProjectFileMemoryNrMax());
  if (stored < settings.ProjectFileMemoryNrAct) settings.ProjectFileMemoryNrAct = stored;
}

}  // namespace qn7
