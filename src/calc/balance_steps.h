#pragma once
// The steps of the energy balance of a user day, in the order Df_MainFlowCalc runs them. Each
// works on the balance's working values and the run's tables; w.U, w.FtempI and w.Dag_ say
// which user day, class and day part.
#include "calc/balance_work.h"

namespace qn7 {

// ---- Set-up of the user day ----
// Loss-distribution bases, flow limits, cleared result sets, fan schedule, design flows and the
// cleared work tables.
void SetUpUserDayBalance(BalanceWork& w);
// The heat supply's starting energies, the cleared solar-cell and heat components and the mean
// hot-water powers.
void SetUpHeatSupplyForUserDay(BalanceWork& w);

// ---- Each class ----
// The class's temperature, hot-water powers and per-class values.
void PrepareClass(BalanceWork& w);
// Supply-air flows of both day parts by system type, the supply-air and secondary-heat
// temperatures and the class's rows of the export table. False for an unknown system type: the
// message is shown and the balance ends.
bool ClassSystemFlows(BalanceWork& w);

// ---- Each day part of a class ----
// The fans' part-load power and the starting temperatures of the supply and exhaust paths.
void FanPowerAndAirPaths(BalanceWork& w);
// The air-handling unit: supply-air cooling and cold recovery, heat recovery, heating coil.
void AirHandlingUnit(BalanceWork& w);
// The room: heat demand and secondary heat, water-borne room cooling, fan power and gains,
// ventilation losses, the class's balance table and the day total with its bookings.
void RoomBalance(BalanceWork& w);
// Powers and peaks, cooling coil and machines, heat demand and the tables copied outwards, run
// sums.
void DayPartResults(BalanceWork& w);

// ---- End of a class ----
// What the class's day parts leave once both have run.
void EndOfClassDayParts(BalanceWork& w);
// The class's heat demand handed to the heat supply.
void ClassHeatToSupply(BalanceWork& w);
// Solar-cell electricity of the class, after the supply: the building's use of it counts the
// electricity the heat units bought in the class in this pass.
void ClassSolarCells(BalanceWork& w);

// ---- After the class loop ----
// Means, the heat supply's sums and checks, solar cells, tariffs and the heat-production diagram.
void AfterClassLoop(BalanceWork& w);

}  // namespace qn7
