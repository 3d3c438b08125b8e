#pragma once
// The supply-air flow that the ventilation of the current user day runs with at one
// outdoor-temperature class and day part (1 day, 2 night), as a fraction of the dimensioning
// flow Bv_SupplyAirFlow_Dim over the day part's fan-schedule factor; never below 0. The rule
// that decided (0..6) is kept in Lv_FlowCase(class), and for rules 1, 2, 3 and 5 the flow in
// l/(s m2) in Lv_ClassFlow(day part, class).
//
// The scale flow S of the interpolating rules 1 and 5 is the dimensioning flow itself, so the
// interpolated position of the class is the fraction (rule 5 over the fan-schedule factor).
// A zero divisor (dimensioning flow, fan-schedule factor, a flat temperature span) is error 11
// (0 / 0 error 6) for the caller's handler; a class or day part out of range is error 9.
#include "runtime/types.h"

namespace qn7 {

// Solves the flow of a class between its limits for a wanted indoor temperature and returns it
// as a fraction: (day part, class, temperature, flag, reference temperature, and where the caller
// has it the class's free temperature at the lowest flow without a floor, GetFreeIndoorTemp(dp, c,
// -9999, refTemp), else null).
using ClassFlowSolver = Single (*)(Integer dp, Integer c, Single temp, Integer flag, Single refTemp,
                                   const Single* freeTemp);

// supplyTemp is the class's supply-air temperature (16 when not above 0), refTemp the day part's
// highest class temperature; solve is the class-flow solver.
Single SupplyAirFlowFraction(Integer b, Integer a, Single supplyTemp, Single refTemp, ClassFlowSolver solve);

}  // namespace qn7
