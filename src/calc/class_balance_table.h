#pragma once
// The heat-balance table of a class (balanceTables().Lv_ClassBalance): every heat flow of a day
// part in W/m2 of floor with the residual that closes it, its whole-day mean, and the envelope,
// leakage and ventilation bookings of the class.
#include "calc/balance_work.h"

namespace qn7 {

// Columns of a row of Lv_ClassBalance.
inline constexpr int kBalanceRoomHeat = 1;        // radiators + secondary heat
inline constexpr int kBalanceHeatingCoil = 2;
inline constexpr int kBalanceSolar = 3;
inline constexpr int kBalancePersons = 4;
inline constexpr int kBalanceFans = 5;
inline constexpr int kBalanceAppliances = 6;
inline constexpr int kBalanceLighting = 7;
inline constexpr int kBalanceCoolingCoil = 8;     // negative
inline constexpr int kBalanceWaterCoolMachine = 9;  // negative
inline constexpr int kBalanceWaterCoolFree = 10;  // negative
inline constexpr int kBalanceWalls = 11;          // 11..15 gain less loss
inline constexpr int kBalanceWindows = 12;
inline constexpr int kBalanceDoors = 13;
inline constexpr int kBalanceRoof = 14;
inline constexpr int kBalanceBase = 15;
inline constexpr int kBalanceVentilation = 16;
inline constexpr int kBalanceLeakage = 17;
inline constexpr int kBalanceResidual = 18;       // minus the sum of columns 1..17
// The hot-water circulation's heat: the part that does not heat the building, the part that
// does, and the first again negated. Outside the residual.
inline constexpr int kBalanceHotWaterOut = 20;
inline constexpr int kBalanceHotWaterIn = 21;
inline constexpr int kBalanceHotWaterOutNeg = 22;

// The ventilation heat of the exhaust air (VentLossDP), the envelope and leakage flows of the
// class (ComponentFlows, LeakageFlows) and the day part's row of Lv_ClassBalance. Gives the sum
// of columns 1..17, the residual the row leaves.
Single ClassBalanceRow(BalanceWork& w);

// Keeps the day part's residual; after the night part the whole-day mean of columns 1..18, the
// envelope (Transmission), leakage (OfriVent) and ventilation (Vent) bookings of both day parts,
// each with its own class hours, and the class's row of a running spreadsheet export. The
// bookings take the flows as computed: they are not scaled to close the residual.
void ClassDayTotal(BalanceWork& w, Single residual);

}  // namespace qn7
