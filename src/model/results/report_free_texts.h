#pragma once
// The report generator's free texts 0..999: a name and a text each, read from a report
// definition. Free text i is also report variable 1500 + i. Indexes outside 0..999 fail with
// error 9 and change nothing.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct ReportFreeTexts {
  static constexpr int kLastFreeText = 999;

  // The number of free texts the current definition holds.
  Integer FreeTextNr = 0;

  const std::string& FreeText(Integer Index) const;
  void SetFreeText(Integer Index, std::string text);
  const std::string& FreeTextN(Integer Index) const;
  void SetFreeTextN(Integer Index, std::string name);

 private:
  std::array<std::string, kLastFreeText + 1> FreeText_l{};
  std::array<std::string, kLastFreeText + 1> FreeTextN_l{};
};

// The free texts of the program (common/app_state.h), made on first use.
ReportFreeTexts& ReportFreeTextStore();

}  // namespace qn7
