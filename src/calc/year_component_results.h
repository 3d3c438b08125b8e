#pragma once
// The year figures of the summed result after a run: the peak powers of heating and cooling from
// the user days' class powers (or the locked dimensioning powers), the day-part totals of every
// component, radiator heat, extra electricity, hot water, total heat, the building's cooling, the
// cooling classification with its cooling and electricity totals.
#include <functional>

#include "runtime/types.h"

namespace qn7 {

// The real step behind SumYearComponentResults (result_summing.h); the power-dimensioning and
// extra-electricity windows call it again without a run, on the last run's class powers. A
// run-time error closes the status box and shows its own message (texts 1307, 1308); the parts
// written before it keep their new values.
void SumYearComponentResultsStep();

// What the summary needs of the windows; each does nothing while empty.
struct YearSummaryLinks {
  // Closes (unloads) the status box Message.
  std::function<void()> CloseMessageWindow;
  // Sets the result window's check box Raster to the value, making the window when it does not
  // exist yet.
  std::function<void(Integer value)> SetResultRaster;
};
YearSummaryLinks& yearSummaryLinks();

}  // namespace qn7
