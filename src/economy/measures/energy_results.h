#pragma once
// What a case bought and produced, per energy carrier, read from the current context's run
// (its result record, heat supply and envelope) into one entry of the analysis.
#include <array>

#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

// Carriers of the per-carrier arrays that the collection fills.
enum AnalysisCarrier : int {
  kCarrierTotal = 0,
  kCarrierEl = 1,
  kCarrierHeat = 2,
  kCarrierCool = 3,
  kCarrierCoolMachEl = 5,
  kCarrierHeatFuel12 = 11,
  kCarrierElFuel3 = 12,
  kCarrierCoolElectric = 13,
  kCarrierBuildingEl = 14,
  kCarrierOtherFuel = 15,
  kCarrierOtherFuelNr = 16,
  kCarrierMeanU = 17,
  kCarrierSolarCells = 18,
  kCarrierFuel15 = 19,
};

// True when heat carrier `carrier` (kCarrierHeat: district heat and every fuel but electricity;
// kCarrierHeatFuel12: fuels 1 and 2; kCarrierFuel15: fuel 15; kCarrierOtherFuel: every other fuel
// but electricity) holds what a unit of fuel `fuelNr` buys, as SetEnergiResultat books it. A unit
// without fuel (-1) buys nothing.
bool HeatCarrierBooks(Integer carrier, Integer fuelNr);

// True when cooling is counted as electricity of cooling machines.
bool ElectricCooling();

// Energy of production unit u of the current heat supply in kWh (its own unit converted).
Single GetEne(Integer HeatingUnit, Integer Index);
// Power figure of unit u: its own largest bought power over the run, converted as its energy.
Single GetEff(Integer HeatingUnit, Integer Index);

// The powers a tariff bills of the current run's electricity, each the largest hour's of what is
// bought together: the building's parts at their day part's peak (a schedule's largest hour, not
// its mean), the chillers at the classes they draw in, and the electric heat units with the
// direct-electric backup at the same class, so that a heat pump's cold hour is never added to
// the chillers' summer one. W/m² of floor but for the heat side's (kW); `area` the run's floor.
struct BilledElectricity {
  double building = 0.0;  // lighting, appliances, fans and extra electricity
  double chillers = 0.0;  // the chillers' share of the record's total electricity at its hour
  double bought = 0.0;    // the building's, the chillers' where electricity drives them, the heat side's
  Single heatSide = 0.0f; // the electric units' and the backup's, kW
};
BilledElectricity BilledElectricityPowers(bool electricCooling, Single area);

// Fills carriers 1..3, 5 and 11..19 of entry i, energies and powers, from the current run; m is
// the measure of the case (0 none). The electricity bought is net of what the building's own
// solar cells produce, whichever measure the case has.
void SetEnergiResultat(TotalAnalysClass& analys, Integer i, Integer m);

// What the current run bought in each month (1..12) of the electricity and cooling carriers that
// have months (TotalAnalysClass::HasMonths), kWh at `area` m² of floor with the heat supply's
// units scaled by `unitScale`: the months of the year that SetEnergiResultat files. The
// electricity is net of the building's own solar cells, month by month as over the year.
using CarrierMonths = std::array<std::array<double, 13>, TotalAnalysClass::kCarriers>;
CarrierMonths RunCarrierMonths(Single area, double unitScale);
// Entry i's months of those carriers (EnergiMånad).
void SetCarrierMonths(TotalAnalysClass& analys, Integer i, const CarrierMonths& months);

// Keeps and restores entry i of every saved family; EffektResult is left as it is.
void SparaResultat(TotalAnalysClass& analys, Integer i);
void ÅterställResultat(TotalAnalysClass& analys, Integer i);

// What one case left in entry i: every figure SparaResultat keeps, with the powers and the heat
// months, so that a step can weigh its candidates again after one of them is refused.
struct EntryFigures {
  static constexpr int kCarrierFamilies = 7, kEntryFamilies = 10;
  std::array<std::array<Single, TotalAnalysClass::kCarriers>, kCarrierFamilies> carriers{};
  std::array<Single, kEntryFamilies> entries{};
  std::array<Single, TotalAnalysClass::kCarriers> powers{};
  std::array<Single, 13> months{};
  std::array<std::array<Single, 13>, TotalAnalysClass::kCarriers> carrierMonths{};
};
EntryFigures KeepEntry(TotalAnalysClass& analys, Integer i);
void PutEntry(TotalAnalysClass& analys, Integer i, const EntryFigures& figures);

}  // namespace qn7
