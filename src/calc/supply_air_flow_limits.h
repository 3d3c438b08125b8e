#pragma once
// How much supply air the ventilation of the current user day moves at one outdoor temperature
// and day part (1 day, 2 night): the lowest and highest flow by system choice (Bv_Systemval 0
// none, 1 CAV, 2 VAV, 3 water-borne cooling, 4 exhaust air, 5 natural draught), the flow of a
// one- or two-speed CAV fan and the day-part minimum of the energy balance. Flows in l/(s m2) of
// floor. t is a class temperature (a multiple of 0.5 degC); the class is 2t. By day with
// Bv_NoFlowDaytime 1 every flow is 0. The hygiene floor raises a flow to Bv_HygienFlow of the day
// part. A class outside -100..100 or a day part outside 1..2 where a table needs it is error 9.
#include "runtime/types.h"

namespace qn7 {

class Shema;

Single GetMinSupplyAirFlow(Integer dp, Single t);
// useFactor multiplies the full or low-speed flow by Lv_FanScheduleFactor(dp).
Single GetMaxSupplyAirFlow(Integer dp, Single t, bool useFactor);
// The CAV fan, whatever the system choice: low speed below the break point Bv_DFlowBreak (strict)
// with a two-speed fan, or between the outdoor-controlled points Bv_SpecialInairV 4 (low) and 5
// (full); at night the hygiene flow without night operation, the full flow under forced night
// cooling.
Single GetTwoStepSupplyAirFlow(Integer dp, Single t, bool useFactor);
// The minimum of a day part for the energy balance, from the fan levels of day and night; the
// third argument is not read.
Single GetMinFlowForDayPart(Integer dp, Single t, double ignored, Single dayLevel, Single nightLevel);
// The average flow of a fan schedule in day part dp once its full level is the larger and its
// hygiene levels the smaller of the two hygiene flows; the schedule keeps the new levels.
Single ScheduleAverageFlow(Integer dp, Single hygDay, Single hygNight, Shema& schedule);

}  // namespace qn7
