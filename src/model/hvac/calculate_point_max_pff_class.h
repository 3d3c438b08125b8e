#pragma once
// One point of the power that a heat source can take from a flow of air or water: at the outdoor
// temperature OutDoorTemp, the flow cooled from High_temp to Low_temp, less the time lost to
// defrosting and times an efficiency, gives the power Result in the table's result unit.
#include <memory>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class CalculateMaxPFF_Class;

class CalculatePointMaxPFF_Class {
 public:
  // An input given as this value is not given: Calculate fills it in from the point.
  static constexpr Single kNotGiven = -999.0f;

  // Owner reference, carried over by CopyOf when the source has one (not owned).
  CalculateMaxPFF_Class* Mother = nullptr;
  Integer Index = 0;                 // the point's slot in its table
  Single OutDoorTemp = 0.0f;         // degC
  Single Flow = 0.35f;               // in the table's flow unit
  Single High_temp = 22.0f;          // medium before the heat is taken, degC
  Single High_temp_moister = 30.0f;  // moisture value at the high temperature
  Single Low_temp = -15.0f;          // medium after the heat is taken, degC
  Single Low_temp_moister = 100.0f;  // moisture value at the low temperature
  Single Defrosting = 3.0f;          // minutes per hour, or a factor 0..1, by the table's kind
  Single Effichency = 1.0f;          // efficiency factor on the power
  // The last calculated power in the table's result unit; for the manual medium the user's own.
  Single Result = 0.0f;
  bool Use_HighTemp_moister = false;  // kept for the dialog
  bool Use_LowTemp_moister = false;   // kept for the dialog
  bool Use_moister_calc = false;      // the moisture correction takes part in the calculation
  bool Selected = false;              // selected in the dialog's list

  bool Use_Temp_moister() const { return Use_HighTemp_moister; }
  // Sets both moisture flags; the moisture correction then no longer takes part.
  void Use_Temp_moister(bool value);

  // The power into Result, returned formatted "0.00". Inputs given as kNotGiven are filled in
  // from the point (TempDiff = High_temp − Low_temp, MoisterEffekt = (High_temp_moister −
  // Low_temp_moister) / 1000); MoisterEffekt becomes 0 unless Use_moister_calc.
  //   flow q in l/s: Flowsort 0 Bv_Totalyta × FlowIn, 1 FlowIn / 3.6, other 0;
  //   air (0): cp 1.005, mass flow (1 − MoisterEffekt) × q × 1.293 g/s; water (1): cp 4.19,
  //     q × 997 g/s; an unknown medium gives 0;
  //   factor f: DefrostingSort 0 (minutes per hour d): d > 60 → 0, d < 0 → η, else (60 − d)η/60;
  //     1 (factor d): d < 0 → η, d > 1 → 0, else (1 − d)η; other 0;
  //   ResultSort 0: m × TempDiff × cp / 1000 × f kW; 1: m × TempDiff × cp / Bv_Totalyta × f W/m²
  //     (0 when the floor area is not positive); other: Result unchanged.
  // The manual medium (2) leaves Result as it stands: the manual power is the user's value.
  std::string Calculate(Integer Media, Integer Flowsort, Integer DefrostingSort, Integer ResultSort, Single& FlowIn,
                        Single& DefrostingIn, Single& TempDiff, Single& EffichencyIn, Single& MoisterEffekt);

  // Copies every field of the source (a missing one counts as a new point). Mother is copied only
  // when the source has one; Index becomes InIndex, or the source's Index for −1.
  void CopyOf(const CalculatePointMaxPFF_Class* source, Integer InIndex);
};

}  // namespace qn7
