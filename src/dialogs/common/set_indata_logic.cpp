#include "dialogs/common/set_indata_logic.h"

#include <algorithm>

#include "model/input/pv_input.h"
#include "model/reference_libraries.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr int kSetIndataSources = 5;

// A library that was never read has only empty rows: it lists nothing rather than 500 blanks.
bool SetIndataWindowEnd(const std::string& name) {
  return name.empty() || name == "end" || name == popt().Language().Strings(1427);
}

}  // namespace

int SetIndataWindowRowCount() {
  const auto& table = WindowLibrary();
  int n = 0;
  while (n < ReferenceLibraries::kLastWindow && !SetIndataWindowEnd(table[n].TypeName)) ++n;
  return n;
}

std::vector<SetIndataWindowRow> SetIndataWindowRows(int first) {
  std::vector<SetIndataWindowRow> rows;
  const int count = SetIndataWindowRowCount();
  for (int i = std::max(0, first); i < count && i < first + kPerListShownRows; ++i) {
    const WindowLibraryEntry& e = WindowLibrary()[i];
    rows.push_back({e.TypeName, e.UValueText, e.SolarFactorText});
  }
  return rows;
}

SetIndataRemembered SetIndataLoadRemembered() {
  const auto& pv = Pv();
  SetIndataRemembered r;
  r.norm = pv.Pv_SetIndataFlag1;
  r.source = pv.Pv_SetIndataFlag2;
  for (int i = 0; i <= 6; ++i) r.flats[static_cast<size_t>(i)] = pv.Pv_SetIndataValue[i];
  r.dayShare = pv.Pv_SetIndataLimit;
  return r;
}

void SetIndataStoreRemembered(const SetIndataRemembered& values) {
  auto& pv = Pv();
  if (values.norm == 0) pv.Pv_SetIndataFlag1 = 0;
  if (values.source >= 0 && values.source < kSetIndataSources)
    pv.Pv_SetIndataFlag2 = static_cast<Integer>(values.source);
  for (int i = 0; i <= 6; ++i) {
    const float f = values.flats[static_cast<size_t>(i)];
    if (f >= 0.0f) pv.Pv_SetIndataValue[i] = f;
  }
  if (values.dayShare >= 0.0f && values.dayShare <= 100.0f) pv.Pv_SetIndataLimit = values.dayShare;
}

}  // namespace qn7
