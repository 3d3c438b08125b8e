/*
 * Carries thirteen day counts as texts from the stored input to the window and back, and decides
 * from their sum whether they make a whole year. Slot 0 travels along but stays out of the sum,
 * being the total itself.
 */
#include "calc/part_year_days.h"

#include <cmath>

#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

std::array<std::string, 13> PartYearDayTexts() {
  std::array<std::string, 13> texts;
  const PvInput& pv = Pv();
  for (int i = 0; i <= 12; ++i)
    texts[i] = CStr(pv.Pv_TimeDefUse == 1 ? pv.Pv_TimeDefPart.at(i) : MonthDistrub().DaysOnMonth.at(0, i));
  return texts;
}

double PartYearDaySum(const std::array<std::string, 13>& texts) {
  double sum = 0;
  for (int i = 1; i <= 12; ++i) sum += CDbl(NumValue(std::string_view(texts[i])));
  return sum;
}

// The negated comparison makes a sum that is not a number count as differing, while 365.0005 still
// passes as a whole year.
bool PartYearDaysDiffer(double sum) { return !(std::fabs(sum - 365.0) <= 0.001); }

void StorePartYearDays(bool on, const std::array<std::string, 13>& texts) {
  PvInput& pv = Pv();
  pv.Pv_TimeDefUse = on ? 1 : 0;
  for (int i = 0; i <= 12; ++i)
    pv.Pv_TimeDefPart.at(i) =
        on ? CSng(NumValue(std::string_view(texts[i]))) : MonthDistrub().DaysOnMonth.at(0, i);
}

}  // namespace qn7
