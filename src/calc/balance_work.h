#pragma once
// The working values of one energy balance of a user day: what its steps hand each other from
// the user day's set-up through the classes and day parts to the steps after the class loop.
// One object lives for one balance; nothing in it outlives the call.
#include "calc/envelope_flows.h"
#include "calc/quiet_flow_components.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"
#include "model/run/class_tables.h"

namespace qn7 {

class Primärenergi;
class ClassMonthPlan;
class ClassPeakPlan;

struct BalanceWork {
  // The heat supply the balance books its heat demand into.
  Primärenergi* HeatSupply = nullptr;
  // User day (USERDAY_I), class being balanced (FtempI, -100..100) and day part (1 day, 2 night).
  Integer U = 1;
  Integer FtempI = 0;
  Integer Dag_ = 1;
  // The months of the class and day part being balanced, for the room balance's bookings; none
  // outside it.
  ClassMonthPlan* MonthPlan = nullptr;
  // The class's day plan while its night is balanced, for the day's flows the night's total books.
  ClassMonthPlan* DayMonthPlan = nullptr;
  // The months in which the class occurs in the day part, for the day part's peaks; none outside
  // the day part's steps.
  ClassPeakPlan* PeakPlan = nullptr;
  // The envelope components whose +0 the class bookings pass over.
  QuietFlowComponents QuietComponents;
  // Progress level and step value shown by the error report.
  Integer Nivo = 0;
  Single StepValue = 0.0f;

  // ---- Set-up of the user day ----
  // Design flow of the day part, l/(s m2): the day's from the fan schedule, the night's the
  // dimensioning flow.
  FixedArray<Single, 1, 2> PartDesignFlow{};
  // Fan flow at zero supply flow, l/(s m2).
  Single ZeroFlowFanFlow = 0.0f;
  // No design flow by day and no hygienic flow in either day part.
  bool NoFlowAtAll = false;
  // The fans' temperature rise of the day part, K.
  FixedArray<Single, 1, 2> FanTempRise{};
  // Once-per-class efficiency reduction applied (class -100..101).
  FixedArray<Integer, kClassMin, kClassMax + 1> ClassFlag{};
  // Four values per hour 1..24.
  FixedArray2<Single, 1, 24, 0, 3> HourWork{};
  // Mean hot-water heat power of day part 1 and 2, kW for the building (the class preparation
  // replaces them by the detailed input's powers).
  Single HotWaterPowerDay = 0.0f;
  Single HotWaterPowerNight = 0.0f;

  // ---- The class ----
  // The class's outdoor temperature FtempI / 2 and the outdoor air of each day part as the
  // system case holds it, degC.
  Single ClassOutdoorTemp = 0.0f;
  FixedArray<Single, 1, 2> OutdoorTempDP{};
  // Room heat (0, 1), heating coil (2, 3) and hot water (4, 5) of day parts 1 and 2, kW for the
  // building; the energy table holds only the hot water's heat of the day parts (4, 5).
  FixedArray<Single, 0, 5> ClassHeatDemand{};
  FixedArray<Single, 0, 5> ClassHeatEnergy{};

  // ---- The day part (indexed by day part 1..2) ----
  // Fan rises of the supply path before, in and after the unit, and of the exhaust path, K.
  FixedArray<Single, 1, 2> SupFanRise1{};
  FixedArray<Single, 1, 2> SupFanRise2{};
  FixedArray<Single, 1, 2> SupFanRise3{};
  FixedArray<Single, 1, 2> RetFanRise1{};
  FixedArray<Single, 1, 2> RetFanRise2{};
  FixedArray<Single, 1, 2> RetFanRise3{};
  // Cooling-coil power, W/m2.
  FixedArray<Single, 1, 2> CoolCoilPower{};
  // Fan power and the lighting, person, appliance and solar gains, W/m2.
  FixedArray<Single, 1, 2> FanPowerDP{};
  FixedArray<Single, 1, 2> LightGainDP{};
  FixedArray<Single, 1, 2> PersonGainDP{};
  FixedArray<Single, 1, 2> AuxGainDP{};
  FixedArray<Single, 1, 2> SolarGainDP{};
  // Ventilation heat (slot 1 carried out by the exhaust air, 2 carried in; slots 0..5), W/m2.
  FixedArray2<Single, 0, 5, 1, 2> VentLossDP{};
  // The latent heat of the outdoor air's moisture that the cooling coil condenses, W/m2: it
  // comes in with the supply air, so the ventilation's loss is less by it.
  FixedArray<Single, 1, 2> CoilMoistureHeat{};
  // What the room receives beyond what it loses at its temperature (its gains above its balance,
  // the heat beyond the need, the supply air and the water cooling), W/m2; a class that is left
  // with more over the day airs it out.
  FixedArray<Single, 1, 2> RoomSurplus{};
  // Envelope and leakage flows of the class (loss 1 / gain 2).
  EnvelopeComponentFlows ComponentFlows{};
  LeakageFlowTable LeakageFlows{};
  // Balance residual of day part 1..2; 0 the value the bookings close with.
  FixedArray<Single, 0, 2> BalanceResidual{};

  // ---- Heat supply and after the class loop ----
  // Heat the supply could not cover (kW) and the supply's further outputs.
  Single UnmetHeat = 0.0f;
  Single HeatSupplyOut2 = 0.0f;
  Single HeatSupplyOut3 = 0.0f;
  Single HeatSupplyOut4 = 0.0f;
  // A class's heat was not covered.
  Integer UnmetFlag = 0;
  // Highest stacked day-part-1 heat of a class and highest load ratio of a unit, for the
  // heat-production diagram.
  Single HeatProdPeak = 0.0f;
  Single LoadRatioPeak = 0.0f;

  // ---- Results of the day part ----
  // The supply air entering the cooling coil was warmer than the supply air wanted: the coil's
  // steps run, even when the cold regained from warm outdoor air leaves nothing to cool.
  bool CoolingCoilOn = false;
  // ---- Room balance ----
  // What the room heat works against: the balance temperature less the class temperature, K.
  FixedArray<Single, 1, 2> BuildingHeatTempDiff{};
  // The water-borne room cooling's machine and free cooling, W/m2 (0 when it does not run).
  FixedArray<Single, 1, 2> WaterCoolMachine{};
  FixedArray<Single, 1, 2> WaterCoolFree{};
  // ---- Class preparation ----
  // The class's 2 x 2 work values; (1, 1) and (1, 2) start every class at 0.
  FixedArray2<Single, 1, 2, 1, 2> ClassWork{};
  // Leakage conductance of day parts 1 and 2 at the class's room temperatures, W/K.
  FixedArray<Single, 1, 2> Leak{};
  // Total internal and solar gains of day parts 1 and 2, W/m2.
  FixedArray<Single, 1, 2> GainsPart{};
  // The class below (FtempI - 1).
  Single PrevClass = 0.0f;
  // Room temperature of the day less that of the night, K.
  Single DayDiff = 0.0f;
  // Supply-air temperature difference the class's heat balance asks of the day's design flow, K.
  Single DeltaT = 0.0f;
  // ---- Heat supply of the classes ----
  // The user day's share of the week the heat supply weighs each class by, read once per balance.
  bool SupplyWeekShareRead = false;
  Single SupplyWeekShare = 1.0f;
  // The plane's sun over the horizontal's by day part and month of solar-cell unit
  // CellsOverHorizonUnit (0: none yet), which every class of the balance reads.
  Integer CellsOverHorizonUnit = 0;
  double CellsOverHorizon[2][12] = {};
};

}  // namespace qn7
