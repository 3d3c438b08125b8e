#pragma once
// The registry traces an older release of a year would have left, planted in the registry store.
#include <string>

#include "platform/registry_store.h"
#include "settings/installed_versions.h"

namespace qn7::test {

// Every located key that is named with the year (with one value and a subtree in it), and every
// value named with the year, holding the release's data.
inline void PlantReleaseTraces(QN7_Enviroment& env, const std::string& year) {
  RegistryStore& reg = Registry();
  for (Integer i = 1; i <= env.RegPosition_Nr(); ++i) {
    const QN7_Enviroment_part& row = env.RegPosition(i);
    const std::string path = WithYear(row.Path, year);
    const std::string name = WithYear(row.Name, year);
    if (row.Path.find(kYearPlaceholder) != std::string::npos) {
      reg.SetString(row.Root(), path, "", WithYear(row.Value, year));
      reg.SetString(row.Root(), path + "\\sub\\deeper", "x", "y");
    } else if (row.Name.find(kYearPlaceholder) != std::string::npos) {
      reg.SetString(row.Root(), path, name, WithYear(row.Value, year));
    }
  }
}

}  // namespace qn7::test
