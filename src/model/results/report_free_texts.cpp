/*
 * Keeps names and texts in two parallel arrays, where one index addresses both, and puts every
 * access through the same range check.
 */
#include "model/results/report_free_texts.h"

#include <cstddef>

#include "common/app_state.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// The check must precede the conversion, since a negative Index would become a huge position.
std::size_t FreeTextIndex(Integer Index) {
  CheckSubscript(Index, 0, ReportFreeTexts::kLastFreeText);
  return static_cast<std::size_t>(Index);
}

}  // namespace

const std::string& ReportFreeTexts::FreeText(Integer Index) const { return FreeText_l[FreeTextIndex(Index)]; }
void ReportFreeTexts::SetFreeText(Integer Index, std::string text) {
  FreeText_l[FreeTextIndex(Index)] = std::move(text);
}
const std::string& ReportFreeTexts::FreeTextN(Integer Index) const { return FreeTextN_l[FreeTextIndex(Index)]; }
void ReportFreeTexts::SetFreeTextN(Integer Index, std::string name) {
  FreeTextN_l[FreeTextIndex(Index)] = std::move(name);
}

ReportFreeTexts& ReportFreeTextStore() { return appState().reportFreeTexts.get(); }

}  // namespace qn7
