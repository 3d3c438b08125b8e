#pragma once
// The internal loads (lighting, persons, machines) of the user day being calculated, as the run
// and the internal-loads dialog use them: floor-area-weighted energy, mean and peak power per
// load type, day part and season, booked into the summed result set (YearResult()), and their
// shift between the day and the night part by the building's heat storage.
#include "runtime/types.h"

namespace qn7 {

class Shema;

// Books User(t, s) (t 1 lighting, 2 persons, 3 machines; s 1 summer, 2 winter, 0 the larger of
// the two) and LightPart, PersonPart, AuxPart of YearResult() for USERDAY_I, in W per m2 of the
// building's floor area. A room type with a schedule takes the schedule's part-of-day mean as its
// load from then on (Lv_Load, with Lv_SamEff 1). With persons given as a count, the persons' load
// of every room type is first worked out from its count. A schedule that is assigned but missing
// is reported (at most twice per run, Ps_FanScheduleMsgCount) and the room type keeps its typed
// load. Numeric errors (a room type without floor area while persons are counted) reach the
// caller.
void CalcInternalLoads();

// The highest level of the schedule in day part 1 (08:00-18:00) or 2 (the rest of the day),
// starting from the level in force when the part begins.
Single SchedulePeakInDayPart(const Shema& schedule, int dayPart);

// Moves a share of the difference between the day and the night value of every load type and
// season from User(t, s) into Exch(t, s) of YearResult(), powers and energies alike, with the
// storage factor Lv_StorageFactor; the daily sum 10 x day + 14 x night of a power stays the same.
void ShiftLoadsBetweenDayParts();

}  // namespace qn7
