#pragma once
// The two closing buttons of the monthly operating periods dialog (MonthCutOffs) that store.
#include <array>
#include <string>

#include "model/loads/month_operating_periods.h"

namespace qn7 {

// The name the edit gets in the run history.
inline constexpr const char* kMonthPeriodsOperation = "Månadsavgränsningar";

// "Använd dessa månadsdrifttider": stores the grid and switches the periods on; then marks the
// project changed, names the edit and runs the calculation twice. A value outside its range
// stores and runs nothing: the answer is the message naming it, empty when stored.
std::string StoreMonthPeriodsAndRun(const MonthPeriodGrid& grid);
// "Använd EJ månadsdrifttider": switches the periods off and resets the typed values, with the
// same ending.
void ClearMonthPeriodsAndRun(const std::array<Integer, kMonthPeriodRows>& copyChoice);

}  // namespace qn7
