#include "calc/day_part_results.h"

#include <algorithm>
#include <optional>

#include "calc/balance_after_loop.h"
#include "calc/balance_steps.h"
#include "calc/class_hot_water_heat.h"
#include "calc/day_part_sums.h"
#include "calc/monthly_class_booking.h"
#include "common/physical_constants.h"
#include "common/program_context.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"

namespace qn7 {

namespace {

constexpr Integer kSystemWithRoomCooling = 3;
constexpr int kTransmissionPeakParts = 25;
// Below this the radiators give heat back (kW); compared in Single.
constexpr Single kNegativeRadiatorLimit = -0.001f;

// Air power of a flow (l/(s m2)) across a temperature difference, W/m2.
Single AirPowerOfFlow(double flow, double diff) { return static_cast<Single>(diff * flow * kAirHeatCapacity / 1000.0); }

// A class peak of a whole component; the year result's maximum of a negative peak is 0 unless
// zero is 0.
void BookPartPeak(const BalanceWork& w, ResultPart part, Single value, Integer c, Integer d, Integer zero = 1) {
  BookClassPeak(w.PeakPlan, ResultUnit::Of(part), value, c, d, zero);
}

// The class's chiller electricity, which the produced electricity is shared against. A coil with
// nothing left to cool, or a room whose hygienic flow already carries off the peak cooling, gives
// a negative figure: a chiller uses no negative electricity.
void AddChillerElectricity(FysikalClass& component, Integer d, Integer c, Single e) {
  if (e > 0.0f) component.AddEnergy(d, c, e);
}

// Electricity price of the day part in spring and autumn (season 2), per Wh: what the cooling is
// priced at.
Single CoolingPriceOfDayPart(Integer d) {
  constexpr Integer kSpringAutumn = 2;
  return Pv().Pv_ElTaxa.at((d - 1) + 2 * (kSpringAutumn - 1));
}

// The cooling coil: its machine's electricity or district cold, the cost of its power and the
// coil's own peak.
void CoolingCoilOfDayPart(const BalanceWork& w, RunTables& rt) {
  const Integer U = w.U, c = w.FtempI, d = w.Dag_;
  const Single v = AirPowerOfFlow(balanceTables().Lv_SupplyAirFlow.at(U, d, c), rt.Kv_AirUnitState.CoilDiff);
  if (Bl().Bl_AC.at(U) == 0) return;
  const Single factor = Bv().Bv_CoolFactor.at(U);
  const bool districtCold = factor == 1.0f;
  ResultatClass& year = YearResult();
  if (factor > 0.01f) {
    if (districtCold) {
      BookPartPeak(w, ResultPart::CoolMachDi, v, c, d);
    } else {
      const Single e = static_cast<Single>(static_cast<double>(v) / factor);
      BookPartPeak(w, ResultPart::CoolMachEl, e, c, d);
      AddChillerElectricity(year.CoolMachEl(), d, c, e);
    }
    BookPartPeak(w, ResultPart::CoolMach, v, c, d);
  }
  // Priced even when no machine was booked: the component's present power carries the cost.
  const Single price = CoolingPriceOfDayPart(d);
  const ResultUnit priced = ResultUnit::Of(districtCold ? ResultPart::CoolMachDi : ResultPart::CoolMachEl);
  ScaleMonthlyCostForTempClass(priced, price, c, d);
  FysikalClass& cost = priced.In(year);
  cost.SetKostEff(d, static_cast<double>(cost.Eff(d)) * price);
  rt.Lv_CoolBattPower.at(U, d, c) = std::max(v, 0.0f);
  BookPartPeak(w, ResultPart::CoolBatt, v, c, d);
}

// Peaks of the water-borne room cooling: what the room needs beyond what the hygienic flow
// carries away.
void WaterCoolingPeaksOfDayPart(const BalanceWork& w, RunTables& rt) {
  const Integer U = w.U, c = w.FtempI, d = w.Dag_;
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  if (bl.Bl_AC.at(U) == 0 || bv.Bv_Systemval.at(U) != kSystemWithRoomCooling) return;
  if (d != 1 && bl.Bl_ACnight.at(U) == 0) return;
  const Single supply = rt.Lv_SupplyAirTemp.at(U, d, c);
  if (!(static_cast<double>(supply) - bv.Bv_FreeCoolTemp.at(U) < w.OutdoorTempDP.at(d))) return;
  const Single factor = bv.Bv_CoolFactor.at(U);
  if (!(factor > 0.01f)) return;

  ResultatClass& year = YearResult();
  const Single byAir = AirPowerOfFlow(bv.Bv_HygienFlow.at(U, d), rt.Lv_ClassIndoorTemp.at(U, d, c) - supply);
  const Single left = static_cast<Single>(-static_cast<double>(year.CoolCh().Eff(d)) - byAir);
  if (factor != 1.0f) {
    const Single e = static_cast<Single>(static_cast<double>(left) / factor);
    BookPartPeak(w, ResultPart::CoolMachWaterEl, e, c, d, 0);
    AddChillerElectricity(year.CoolMachWaterEl(), d, c, e);
  } else {
    BookPartPeak(w, ResultPart::CoolMachWaterDi, left, c, d, 0);
  }
  rt.Lv_CoolWaterPower.at(U, d, c) = std::max(left, 0.0f);
  BookPartPeak(w, ResultPart::CoolMachWater, left, c, d, 0);
}

}  // namespace

void DayPartPowers(BalanceWork& w) {
  const Integer U = w.U, c = w.FtempI, d = w.Dag_;
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const BvInput& bv = Bv();
  ResultatClass& year = YearResult();
  const double flow = bt.Lv_SupplyAirFlow.at(U, d, c);
  const Single supply = rt.Lv_SupplyAirTemp.at(U, d, c);
  const Single room = rt.Lv_ClassIndoorTemp.at(U, d, c);
  // A pass that another follows books no peaks: the heat recovery's, the secondary heat's, the
  // fans' and the cooling recovery's go only into those parts of the year's and the month sets,
  // which the next pass's start makes new, and nothing before it reads them.
  const bool books = !rt.Pl_ProvisionalPass;

  const Single recovered = AirPowerOfFlow(flow, static_cast<double>(rt.InAirTemp_2.at(U, d, c)) - rt.InAirTemp_1.at(U, d, c));
  rt.Lv_HeatHXPower.at(U, d, c) = recovered;
  if (books) BookPartPeak(w, ResultPart::HeatHX, recovered, c, d, 0);
  const Single secondary = AirPowerOfFlow(flow, static_cast<double>(rt.Lv_SecHeatTemp.at(U, d, c)) - supply);
  rt.Lv_SecHeatPower.at(U, d, c) = secondary;
  if (books) BookPartPeak(w, ResultPart::SecHeat, secondary, c, d, 0);
  rt.Lv_CoolHXPower.at(U, d, c) = 0.0f;
  rt.Lv_CoolBattPower.at(U, d, c) = 0.0f;
  rt.Lv_CoolWaterPower.at(U, d, c) = 0.0f;

  // The loss side of each envelope component is kept as the peak of the component's gain side.
  std::optional<ClassPeakPlan> own;
  ClassPeakPlan* peaks = w.PeakPlan;
  if (books && peaks == nullptr) peaks = &own.emplace(c, d);
  if (books) {
    const Single* losses = &w.ComponentFlows(1, d, 0);
    peaks->BookTransmissionPeaks(2, losses, &w.ComponentFlows(1, d, 1) - losses, kTransmissionPeakParts, 1,
                                 &w.QuietComponents);
  }

  const Single fan = static_cast<Single>(static_cast<double>(rt.Kv_AirUnitState.FanPower.at(d)) * bv.Bv_Fantal.at(U));
  if (books) peaks->BookMonthlyMax(ResultUnit::Of(ResultPart::FanPart), fan);
  // The room's cooling need: negative below the balance temperature's loss line.
  const double outdoor = static_cast<Single>(c / 2.0);
  const Single need = static_cast<Single>((bt.Lv_BalansTemp.at(U, d, c) - outdoor) * bt.Lv_ClassLossFactor.at(d - 1, c));
  FysikalClass& roomCooling = year.CoolCh();
  if (roomCooling.Eff(d) > need && ClassHasHours(c, d)) roomCooling.SetEff(d, need);
  if (books) year.FanPart().InitMax(d, c, fan, 0);
  rt.Lv_FanPowerTable.at(U, d, c) = fan;
  rt.Lv_CoolNeed = std::max(0.0f, -need);
  if (rt.Lv_CoolNeedMax < rt.Lv_CoolNeed) rt.Lv_CoolNeedMax = rt.Lv_CoolNeed;

  Single& coilDiff = rt.Kv_AirUnitState.CoilDiff;
  coilDiff = rt.Lv_CoolCoilInTemp.at(U, d, c) - supply;
  w.CoolingCoilOn = coilDiff > 0.0f;
  if (!w.CoolingCoilOn) return;
  const Single outdoorAir = w.OutdoorTempDP.at(d);
  if (outdoorAir > room && bv.Bv_CoolRegen.at(U) != 0) {
    const double drop = static_cast<double>(outdoorAir) - room;
    // The class's efficiency scales the power regained, the user day's the air's temperature drop.
    const Single regained = AirPowerOfFlow(flow, drop * rt.Lv_HxEfficiency.at(U, c) / 100.0);
    if (books) BookPartPeak(w, ResultPart::CoolHX, regained, c, d);
    coilDiff = static_cast<Single>(coilDiff - drop * bv.Bv_Verkningsgrad.at(U) / 100.0);
    rt.Lv_CoolHXPower.at(U, d, c) = std::max(regained, 0.0f);
  }
}

void DayPartCooling(BalanceWork& w) {
  const Integer U = w.U, d = w.Dag_;
  RunTables& rt = runTables();
  if (w.CoolingCoilOn) CoolingCoilOfDayPart(w, rt);
  WaterCoolingPeaksOfDayPart(w, rt);
  // A water-cooled system without night cooling has no chiller power at night, whatever a
  // class booked before.
  if (Bl().Bl_ACnight.at(U) == 0 && Bv().Bv_Systemval.at(U) == kSystemWithRoomCooling && d == 2) {
    ResultatClass& year = YearResult();
    for (ResultPart part : {ResultPart::CoolMach, ResultPart::CoolMachEl, ResultPart::CoolMachDi, ResultPart::CoolMachWater,
                            ResultPart::CoolMachWaterEl, ResultPart::CoolMachWaterDi})
      year.Part(part).SetEff(2, 0.0);
  }
}

void DayPartHeatDemand(BalanceWork& w) {
  const Integer c = w.FtempI, d = w.Dag_;
  RunTables& rt = runTables();
  if (d == 1) {
    w.ClassHeatDemand.at(4) = w.HotWaterPowerDay;
    w.ClassHeatEnergy.at(4) = HotWaterHeatForClass(1, c, w.HotWaterPowerDay);
  } else {
    w.ClassHeatDemand.at(5) = w.HotWaterPowerNight;
    w.ClassHeatEnergy.at(5) = HotWaterHeatForClass(2, c, w.HotWaterPowerNight);
  }
  rt.Lv_HotWaterPowerClass.at(d, c) = w.ClassHeatDemand.at(d + 3);
  rt.Lv_RadiatorPowerClass.at(d, c) = w.ClassHeatDemand.at(d - 1);
  if (w.ClassHeatDemand.at(d - 1) < kNegativeRadiatorLimit && rt.Pl_AnalysisRunning != 0) {
    const auto& window = balanceWindowLinks().AnalysisWindow;
    if (FormAccess* analysis = window && !InSideRun() ? window() : nullptr) {
      analysis->SetVisible("VÄRMESAKNAS", true);
      analysis->SetCaption("VÄRMESAKNAS", "Negativ radiatorenergi");
    }
  }
  rt.Lv_VentHeatPowerClass.at(d, c) = w.ClassHeatDemand.at(d + 1);

  // Classes outside the range in use take the values of the nearest end class.
  const BalanceTables& bt = balanceTables();
  const auto copyTo = [&](Integer j) {
    rt.Lv_HotWaterPowerClass.at(d, j) = rt.Lv_HotWaterPowerClass.at(d, c);
    rt.Lv_RadiatorPowerClass.at(d, j) = rt.Lv_RadiatorPowerClass.at(d, c);
    rt.Lv_VentHeatPowerClass.at(d, j) = rt.Lv_VentHeatPowerClass.at(d, c);
  };
  if (c == bt.Kv_LowestUsedClass.at(0))
    for (Integer j = kClassMin; j < c; ++j) copyTo(j);
  if (c == bt.Kv_HighestUsedClass.at(0))
    for (Integer j = c + 1; j <= kClassMax; ++j) copyTo(j);
}

void DayPartResults(BalanceWork& w) {
  DayPartPowers(w);
  DayPartCooling(w);
  DayPartHeatDemand(w);
  DayPartRunSums(w);
}

}  // namespace qn7
