#pragma once
// The heating power the building needs at the design outdoor temperature, for the power
// dimensioning dialog and its printed page: the building (envelope and leakage less the chosen
// contributions) and the ventilation air's heating coil, per day part of the current user day.
#include <array>

#include "runtime/types.h"

namespace qn7 {

// Inputs and results of one design-power calculation. Pairs hold day part 1 in element 0 and
// day part 2 in element 1.
struct DimEffektRecord {
  Single I_Temp = 0.0f;  // indoor temperature, degC
  Single UA = 0.0f;      // envelope conductance, kW/K
  // The first non-zero element picks the building's design temperature: 0 the program's, 1 an
  // own value, 2 an own value taken as the lowest one-hour temperature.
  std::array<Integer, 3> DUT_Choice{};
  std::array<Single, 2> UA_Temp{};       // outdoor temperature of transmission and leakage
  std::array<Single, 2> DUT_Shown{};     // design temperature, one decimal
  std::array<Single, 2> UA_TempShown{};  // UA_Temp, one decimal
  std::array<Single, 2> DUT_Own{};
  // Contributions counted: bit 0 own, 1 ground slab, 2 ventilation, 3 sun, 4 internal heat,
  // 5 heat recovery's rise, 6 fan heat's rise.
  Integer Flags = 0;
  std::array<Single, 2> GainSlab{};
  std::array<Single, 2> GainVent{};
  std::array<Single, 2> GainSolar{};
  std::array<Single, 2> GainInternal{};
  std::array<Single, 2> GainSum{};
  std::array<Single, 2> GainOwn{};
  std::array<Single, 2> BuildingNet{};
  std::array<Single, 2> BuildingGross{};
  // Element 0 not 0: the ventilation air takes the program's design temperature; -1 also
  // matches the coil to the last run's coil power.
  std::array<Integer, 2> EUT_Choice{};
  std::array<Single, 2> TotalPower{};
  std::array<Single, 2> EUT_Program{};
  std::array<Single, 2> EUT_Own{};
  std::array<Single, 2> CoilPower{};  // -999 when the own temperature is out of range
  Integer DiffDay = 0;  // 0: both day parts take the colder day part's values
  Integer Sort = 0;     // 1: whole building, kW and l/s; else W/m2 and l/(s m2)
  std::array<Single, 2> HxRise{};
  std::array<Single, 2> FanRise{};
  std::array<Single, 2> CoilInletTemp{};
  std::array<Single, 2> AirFlow{};
};

// Fills the results of `r` from its inputs and the tables of the last run of the current user
// day. An own ventilation-air temperature outside -49.5..49.5 sets that day part's CoilPower to
// -999 and stops (a later day part keeps its fields). An own ventilation-air temperature colder
// than the climate's lowest gives its class the lowest class's supply-air temperature and flow
// in the run's tables. Error 11 for a floor area of 0, 9 for a user day outside 1..2.
void CalcDesignHeatingPower(DimEffektRecord& r);

// The outdoor-temperature class of T (half degrees), -100 and 100 beyond +-49.5 degC.
Integer ClassIndexOfTemp(Single T);
// The class of T on the climate's own scale, moved onto the run's class table. A search that
// finds no warmer class ends at class 100.
Integer ShiftedClassIndexOfTemp(Single T, Integer DayPart);

}  // namespace qn7
