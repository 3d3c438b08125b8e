#pragma once
// A ground-source heat pump for the heat-pump tests and benchmarks. Its brine runs from -4 degC
// at -20 degC outdoors to 4 degC at +20 degC (0 at 0); circuit temperatures 50/50/60 degC at -20
// and 20/20/60 at +20 (35/35/60 at 0). COP table: brine -5 and 5 degC, circuit 30 and 60 degC;
// COP 4 (brine low, circuit low), 5 (high, low), 2 (low, high), 3 (high, high). At brine 0 the
// low-circuit COP is 4.5, the high-circuit COP 2.5, and at 35 degC 4.5 - 5 / 30 x 2 = 4.1666667.
// Runs from -25 to +15 degC outdoors; brine window -10..10, circuit window 20..65 degC.
#include "model/supply/production_unit.h"

namespace qn7::test {

inline void MakeGroundSourceHeatPump(PrimärEnergiUnits& u) {
  u.Heater_TypeNr = 2;
  u.EfficencyMode = 0;
  u.OutdoorTempMin = -25.0f;
  u.OutdoorTempMax = 15.0f;
  u.OutdoorTempLow = -20.0f;
  u.OutdoorTempHigh = 20.0f;
  u.SysTempBrineLow = -4.0f;
  u.SysTempBrineHigh = 4.0f;
  const Single low[3] = {50, 50, 60}, high[3] = {20, 20, 60};
  for (Integer k = 1; k <= 3; ++k) {
    u.SysTempHeatCircLow(k) = low[k - 1];
    u.SysTempHeatCircHigh(k) = high[k - 1];
    u.DayAcc(k) = 0;
  }
  u.BrineLowLimit = -10.0f;
  u.BrineHighLimit = 10.0f;
  u.HeatCircLowLimit = 20.0f;
  u.HeatCircHighLimit = 65.0f;
  u.BrineLow = -5.0f;
  u.BrineHigh = 5.0f;
  u.HeatCircLow = 30.0f;
  u.HeatCircHigh = 60.0f;
  u.COPBrineLowHeatCircLow = 4.0f;
  u.COPBrineHighHeatCircLow = 5.0f;
  u.COPBrineLowHeatCircHigh = 2.0f;
  u.COPBrineHighHeatCircHigh = 3.0f;
}

}  // namespace qn7::test
