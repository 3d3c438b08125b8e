#pragma once
// The office and the school keep holidays of their own (their loads, heating and ventilation);
// a test whose premise is one kind of day for the whole week gives every day the working day's.
#include "model/input/bl_input.h"
#include "storage/user_day_copy.h"

namespace qn7::test {

inline void WorkingDayAllWeek() {
  Bl().HVACDAY = 0;
  Bl().Bl_TwoZone = 0;
  Bl().Bl_HotWaterWeekSplit = 0;
  CopyUserDay1To2();
}

}  // namespace qn7::test
