#pragma once
// Water-borne room cooling of a class and day part: the cooling the room needs beyond what the
// supply air removes, from free cooling or from a cooling machine (or bought district cold).
#include "runtime/types.h"

namespace qn7 {

class ClassMonthPlan;

// Cooling powers of the water circuit, W/m2 of floor; both 0 when nothing is cooled.
struct WaterRoomCooling {
  Single machine = 0.0f;
  Single free = 0.0f;
};

// For user day U, class c and day part d (1 day, 2 night) of a water-cooled system with cooling
// (at night only with the fans and the night cooling on). Books the machine cooling as
// CoolMachWater with its electricity (CoolMachWaterEl, or CoolMachWaterDi when the cooling factor
// is exactly 1) or the free cooling as CoolMachWaterFree, and leaves the machine's share in
// Lv_CoolPowers(3, d, c). The bookings go through `plan` when given: the months of c and d with
// the user day's hours of the class.
WaterRoomCooling WaterBorneRoomCooling(Integer U, Integer c, Integer d, ClassMonthPlan* plan = nullptr);

}  // namespace qn7
