#pragma once
// The primary energy per use and the regulation check's figures of a run, stored in the year
// result so that result windows, printouts and exports read them like any other component.
namespace qn7 {

class Primärenergi;

// For periods 0..2: the fuel bought for radiators, ventilation heating, hot water and all uses,
// and the heat produced by the solar collectors (heater type 10), from the heat supply's combined
// sums, per m² of Bv_Totalyta and times 1000 (kWh to Wh); their powers and maximum powers 0. Then
// the regulation check's specific energy use, version and requirement into periods 0, 1 and 2 of
// the BBR component, when the run closing's link gives them. A floor area of 0 is error 11
// (6 for a zero sum) before anything is written. Without a heat supply the sums are 0.
void StoreYearRegulationFigures(const Primärenergi* heatSupply);

}  // namespace qn7
