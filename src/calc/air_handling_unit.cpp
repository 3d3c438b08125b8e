#include "calc/air_handling_unit.h"

#include <cmath>

#include "calc/balance_steps.h"
#include "calc/fan_air_path.h"
#include "calc/monthly_class_booking.h"
#include "common/numeric_helpers.h"
#include "common/physical_constants.h"
#include "runtime/convert.h"
#include "common/value_functions.h"
#include "model/climate/climate_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// W/m2 per (l/(s m2) x K).
constexpr double kUnitAirPowerPerFlowK = kAirHeatCapacity / 1000.0;
// Lowest intake-air temperature meaning "no limit".
constexpr Single kUnitNoIntakeLimit = -99.0f;
// A highest supply-air temperature at or below this means the unit has no cooling coil.
constexpr Single kUnitNoCoolingCoil = -50.0f;
constexpr double kUnitLeastExhaustFlow = 1e-20;

// The cells of the air path of one class and day part.
struct UnitAirPath {
  Single& in1;
  Single& in2;
  Single& in3;
  Single& room;
  Single& ret1;
  Single& ret2;
  Single& ret3;
  Single roomReturn;
  double flow;
};

UnitAirPath UnitPathOf(const BalanceWork& w) {
  RunTables& rt = runTables();
  const Integer U = w.U, d = w.Dag_, c = w.FtempI;
  return {rt.InAirTemp_1.at(U, d, c),  rt.InAirTemp_2.at(U, d, c),  rt.InAirTemp_3.at(U, d, c),
          rt.Lv_SupplyAirTemp.at(U, d, c), rt.ReturnTemp_1.at(U, d, c), rt.ReturnTemp_2.at(U, d, c),
          rt.ReturnTemp_3.at(U, d, c), rt.Lv_ClassIndoorTemp.at(U, d, c),
          balanceTables().Lv_SupplyAirFlow.at(U, d, c)};
}

// Into the months of the class and into the run's year result.
void BookUnitPower(ResultPart part, Single power, const BalanceWork& w) {
  BookClassEnergy(w.MonthPlan, ResultUnit::Of(part), power, runTables().Kv_UserDayHours.at(w.Dag_, w.FtempI), w.FtempI,
                  w.Dag_);
}

// A cooling factor of about zero would blow the divided powers up to infinity; the stored
// setting is raised for good, as the coil path always did.
Single UnitCoolFactorForDivision(Integer U) {
  Single& factor = Bv().Bv_CoolFactor.at(U);
  if (std::fabs(static_cast<double>(factor)) < 0.001) factor = 0.01f;
  return factor;
}

double UnitNominalEfficiency(Integer U) { return Bv().Bv_Verkningsgrad.at(U) / 100.0; }

void ClearUnitHeatRecovery(const BalanceWork& w) {
  RunTables& rt = runTables();
  rt.Lv_HxHeat.at(w.Dag_, w.FtempI) = 0.0f;
  rt.Lv_HxHeat.at(-w.Dag_, w.FtempI) = 0.0f;
}

void SetColdRecovery(const BalanceWork& w, Single drop, Single coolFactor, const UnitAirPath& p) {
  RunTables& rt = runTables();
  rt.Lv_HxCool.at(w.Dag_, w.FtempI) = drop;
  rt.Lv_HxCool.at(-w.Dag_, w.FtempI) = CSng(p.flow * drop * kUnitAirPowerPerFlowK / coolFactor);
  balanceTables().Lv_CoolPowers.at(0, w.Dag_, w.FtempI) = drop;
}

// Intake air straight to the room: no exchanger and no coils, and no fan in the supply air. A
// fan the system has (natural draught assisted by an exhaust fan) sits in the exhaust after the
// rooms: the discharged air carries the heat the fan row books as a gain.
void PathWithoutAirHandlingUnit(BalanceWork& w, const UnitAirPath& p) {
  const Integer d = w.Dag_, c = w.FtempI;
  w.SupFanRise1.at(d) = w.SupFanRise2.at(d) = w.SupFanRise3.at(d) = 0.0f;
  w.RetFanRise1.at(d) = w.RetFanRise2.at(d) = w.RetFanRise3.at(d) = 0.0f;
  RunTables& rt = runTables();
  if (p.flow > kUnitLeastExhaustFlow)
    w.RetFanRise3.at(d) = CSng(static_cast<double>(rt.Kv_AirUnitState.FanPower.at(d)) * Bv().Bv_Fantal.at(w.U) /
                               p.flow / kUnitAirPowerPerFlowK);
  rt.Lv_FanTempRiseClass.at(d, c) = 0.0f;
  rt.Lv_FanMotorHeat.at(d, c) = 0.0f;
  p.in1 = rt.Kv_IntakeTemp(w.U, d, c);
  p.in2 = p.in1;
  p.in3 = p.in2;
  p.ret1 = p.roomReturn;
  p.ret2 = p.ret1;
  p.ret3 = CSng(static_cast<double>(p.ret1) + w.RetFanRise3.at(d));
}

void UnitCoolingCoilPath(BalanceWork& w, const UnitAirPath& p) {
  const Integer U = w.U, d = w.Dag_, c = w.FtempI;
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const double s1 = w.SupFanRise1.at(d), s2 = w.SupFanRise2.at(d), s3 = w.SupFanRise3.at(d);
  const double r2 = w.RetFanRise2.at(d);
  p.in3 = CSng(p.room - s3);
  ClearUnitHeatRecovery(w);
  // Moisture condensing on the coil takes cooling beyond the sensible drop.
  Single& coilIn = rt.Lv_CoolCoilInTemp.at(U, d, c);
  coilIn = CSng(p.in1 + (static_cast<double>(p.in1) - p.in3) * MyClimate().Fuktkompensering);
  const Single dTm = CSng(coilIn + s1 + s2 - p.ret1 + r2);
  const Single dTs = CSng(p.in1 + s1 + s2 - p.ret1 + r2);
  const Single coolFactor = UnitCoolFactorForDivision(U);

  Single& effUsed = rt.Lv_HxEffUsed.at(d, c);
  if (dTs > 0.0f && rt.Lv_HxEfficiency.at(U, c) > 0 && Bv().Bv_CoolRegen.at(U) != 0) {
    Single drop = CSng(UnitNominalEfficiency(U) * dTs);
    // The coil inlet already carries the first supply rise, which the intake was given.
    p.in2 = CSng(coilIn - drop + s2);
    if (p.in3 <= p.in2 || Bv().Bv_VerkningsgradFull.at(U) != 0) {
      effUsed = CSng(UnitNominalEfficiency(U));
    } else {
      // The full recovery would cool below the coil outlet.
      drop = CSng(p.in1 - p.in3 + s2);
      effUsed = CSng(Divide(drop, dTm));
      p.in2 = MaxSingle(p.in3, CSng(p.in1 + s2));
    }
    SetColdRecovery(w, drop, coolFactor, p);
    p.ret2 = CSng(p.ret1 + drop + r2);
  } else {
    rt.Lv_HxCool.at(d, c) = 0.0f;
    rt.Lv_HxCool.at(-d, c) = 0.0f;
    p.in2 = CSng(coilIn + s2);
    effUsed = 0.0f;
    p.ret2 = CSng(p.ret1 + r2);
  }
  // The exhaust air leaves with the exhaust fan's heat after the exchanger.
  p.ret3 = CSng(p.ret2 + w.RetFanRise3.at(d));

  const Single coilLoad = CSng(static_cast<double>(p.in2) - p.in3);
  Single& coil = w.CoolCoilPower.at(d);
  coil = 0.0f;
  if (coilLoad > 0.0f) {
    coil = CSng(p.flow * coilLoad * kUnitAirPowerPerFlowK);
    bt.Lv_CoolPowers.at(1, d, c) = coil;
    // The part of the coil's load that condenses the outdoor air's moisture.
    const double moisture = p.flow * (static_cast<double>(coilIn) - p.in1) * kUnitAirPowerPerFlowK;
    w.CoilMoistureHeat.at(d) = CSng(moisture < 0.0 ? 0.0 : (moisture < coil ? moisture : coil));
  }
  if (static_cast<double>(coolFactor) > 0.01) {
    // District cold within a rounding of 1, unlike the other cooling steps.
    if (std::fabs(static_cast<double>(coolFactor) - 1.0) < 0.001)
      BookUnitPower(ResultPart::CoolMachDi, coil, w);
    else
      BookUnitPower(ResultPart::CoolMachEl, CSng(coil / static_cast<double>(coolFactor)), w);
  }
  rt.Lv_CoolCoilPowerClass.at(d, c) = coil;
  bt.Lv_CoolPowers.at(2, d, c) = coil;
  BookUnitPower(ResultPart::CoolBatt, coil, w);
  BookUnitPower(ResultPart::CoolHX, rt.Lv_HxCool.at(-d, c), w);
}

void PassThroughUnit(BalanceWork& w, const UnitAirPath& p) {
  const Integer d = w.Dag_, c = w.FtempI;
  RunTables& rt = runTables();
  ClearUnitHeatRecovery(w);
  p.in2 = CSng(p.in1 + static_cast<double>(w.SupFanRise2.at(d)));
  p.in3 = p.in2;
  p.room = CSng(p.in3 + static_cast<double>(w.SupFanRise3.at(d)));
  rt.Lv_HxCool.at(d, c) = 0.0f;
  rt.Lv_HxCool.at(-d, c) = 0.0f;
  p.ret2 = CSng(p.ret1 + static_cast<double>(w.RetFanRise2.at(d)));
  p.ret3 = CSng(p.ret2 + static_cast<double>(w.RetFanRise3.at(d)));
  rt.Lv_HxEffUsed.at(d, c) = 0.0f;
}

// The exhaust air is colder than the supply air in the unit: the exchanger cools the supply air
// by the class efficiency times the difference, but never below the coil outlet temperature
// unless it is to run fully.
void UnitColdRecoveryWithoutCoil(BalanceWork& w, const UnitAirPath& p, Single exhaustExcess) {
  const Integer U = w.U, d = w.Dag_, c = w.FtempI;
  RunTables& rt = runTables();
  const double s2 = w.SupFanRise2.at(d);
  const Single coolFactor = UnitCoolFactorForDivision(U);
  ClearUnitHeatRecovery(w);
  const double colder = -static_cast<double>(exhaustExcess);
  Single drop = CSng(rt.Lv_HxEfficiency.at(U, c) / 100.0 * colder);
  const Single fullyCooled = CSng(p.in1 + s2 - drop);
  Single& effUsed = rt.Lv_HxEffUsed.at(d, c);
  if (p.in3 > fullyCooled && Bv().Bv_VerkningsgradFull.at(U) == 0) {
    drop = CSng(p.in1 - static_cast<double>(p.in3) + s2);
    effUsed = CSng(Divide(drop, colder));
    p.in2 = p.in3;
  } else {
    effUsed = CSng(UnitNominalEfficiency(U));
    p.in2 = fullyCooled;
  }
  p.in3 = p.in2;
  p.room = CSng(p.in3 + static_cast<double>(w.SupFanRise3.at(d)));
  SetColdRecovery(w, drop, coolFactor, p);
  BookUnitPower(ResultPart::CoolHX, rt.Lv_HxCool.at(-d, c), w);
  p.ret2 = CSng(p.ret1 + static_cast<double>(drop));
}

// False: the exchanger is to heat, the heating path follows.
bool NoCoolingCoilPath(BalanceWork& w, const UnitAirPath& p) {
  const Integer U = w.U, d = w.Dag_;
  runTables().Lv_CoolCoilInTemp.at(U, d, w.FtempI) = p.in1;
  ClearUnitHeatRecovery(w);
  const Single exhaustExcess =
      CSng(p.ret1 - (static_cast<double>(p.in1) + w.SupFanRise2.at(d) + w.RetFanRise2.at(d)));
  if (exhaustExcess > 0.0f) {
    if (Bv().Bv_VerkningsgradFull.at(U) == 1) return false;
    PassThroughUnit(w, p);
  } else if (runTables().Lv_HxEfficiency.at(U, w.FtempI) < 1 || Bv().Bv_CoolRegen.at(U) == 0) {
    PassThroughUnit(w, p);
  } else {
    UnitColdRecoveryWithoutCoil(w, p, exhaustExcess);
  }
  return true;
}

// Both room heats of the class wait for the room step; a cooled day part has no heating coil.
void EndOfUnitCoolingPath(BalanceWork& w) {
  BalanceTables& bt = balanceTables();
  const Integer d = w.Dag_, c = w.FtempI;
  bt.Lv_HeatPowers.at(2, d, c) = 0.0f;
  w.ClassHeatDemand.at(d + 1) = 0.0f;
  bt.Lv_HeatPowers.at(3, 1, c) = 0.0f;
  bt.Lv_HeatPowers.at(3, 2, c) = 0.0f;
}

// ---- Heat recovery ----

bool UnitAdvancedOption(Integer U, int k) { return Bv().Bv_VerkningsgradVariUse(U, k) == 1.0f; }
Single UnitAdvancedValue(Integer U, int row, int k) { return Bv().Bv_VerkningsgradVariabel(U, row, k); }

// True when the efficiency was lowered and the recovery must be worked out again. The once-per-
// class reduction comes first; the repeated one lowers by 5 % until the exhaust air is warm
// enough, and where rounding stops it from falling (about 10 %) the lowest value is kept.
bool LowerUnitEfficiency(BalanceWork& w, Integer& efficiency, Single rule1Exhaust, Single rule2Exhaust,
                     bool beforePower) {
  const Integer U = w.U;
  const Single advanced = Bv().Bv_VerkningsgradVariUse(U, 1);
  if (!(advanced > 0.0f)) return false;
  Integer& reducedOnce = w.ClassFlag.at(w.FtempI);
  if (UnitAdvancedOption(U, 3) && (!beforePower || advanced == 1.0f) && rule1Exhaust < UnitAdvancedValue(U, 0, 3) &&
      reducedOnce == 0) {
    efficiency = CInt((1.0 - UnitAdvancedValue(U, 1, 3) / 100.0) * efficiency);
    reducedOnce = 1;
    return true;
  }
  if (Bv().Bv_VerkningsgradLimit.at(U) == 1.0f && rule2Exhaust < UnitAdvancedValue(U, 0, 4)) {
    const Integer lower = CInt(0.95 * efficiency);
    if (lower < efficiency) {
      efficiency = lower;
      return true;
    }
  }
  return false;
}

}  // namespace

bool SupplyAirCooling(BalanceWork& w) {
  const UnitAirPath p = UnitPathOf(w);
  w.CoilMoistureHeat.at(w.Dag_) = 0.0f;
  const Integer system = Bv().Bv_Systemval.at(w.U);
  if (system < 1 || system > 4) PathWithoutAirHandlingUnit(w, p);
  if (!(p.in1 > p.in3)) return false;
  // A coil that stands still in this day part cools nothing: the air reaches the rooms as the
  // exchanger and the fans leave it, or their heat would be booked as a gain and lost nowhere.
  const Integer U = w.U;
  const bool coilRuns = Bl().Bl_AC.at(U) != 0 && (w.Dag_ == 1 || Bl().Bl_ACnight.at(U) != 0);
  if (Bv().Bv_SupplyAirTemp_high.at(U) > kUnitNoCoolingCoil && coilRuns) {
    UnitCoolingCoilPath(w, p);
  } else if (!NoCoolingCoilPath(w, p)) {
    return false;
  }
  EndOfUnitCoolingPath(w);
  return true;
}

void HeatRecovery(BalanceWork& w) {
  const Integer U = w.U, d = w.Dag_, c = w.FtempI;
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const UnitAirPath p = UnitPathOf(w);
  const double s2 = w.SupFanRise2.at(d), s3 = w.SupFanRise3.at(d);
  rt.Lv_HxCool.at(d, c) = 0.0f;
  rt.Lv_HxCool.at(-d, c) = 0.0f;
  rt.Lv_CoolCoilInTemp.at(U, d, c) = p.in1;
  Single& rise = rt.Lv_HxHeat.at(d, c);
  Single& power = rt.Lv_HxHeat.at(-d, c);
  Single& effUsed = rt.Lv_HxEffUsed.at(d, c);
  Single& recovered = bt.Lv_HeatPowers.at(0, d, c);
  Integer& efficiency = rt.Lv_HxEfficiency.at(U, c);
  const Single exhaustExcess = CSng(static_cast<double>(p.ret1) - p.in1);

  if (exhaustExcess <= 0.0f || efficiency <= 0) {
    rise = 0.0f;
    power = 0.0f;
    p.in2 = CSng(p.in1 + s2);
    p.in3 = CSng(p.room - s3);
    p.ret2 = p.ret1;
    effUsed = 0.0f;
    recovered = 0.0f;
  } else {
    const Single target = rt.Lv_SupplyAirTempCopy.at(U, d, c);
    // The exchanger alone brings the supply air to temperature.
    const bool alone = UnitAdvancedValue(U, 1, 5) == 1.0f || UnitAdvancedOption(U, 4);
    const bool fullUse = Bv().Bv_VerkningsgradFull.at(U) != 0;
    for (;;) {
      rise = CSng(efficiency / 100.0 * exhaustExcess);
      // The second supply rise lies between the exchanger and the heating coil.
      p.in2 = CSng(static_cast<double>(p.in1) + rise + s2);
      p.ret3 = CSng(static_cast<double>(p.ret2) - rise);
      bool checkBeforePower = true;
      if (fullUse || p.in3 >= p.in2) {
        if (alone && p.in3 > target && !fullUse) {
          rise = CSng(static_cast<double>(target) - p.in1);
          effUsed = CSng(Divide(rise, static_cast<double>(p.in3) - p.in1) * UnitNominalEfficiency(U));
          p.room = target;
          p.in3 = CSng(target - s3);
          p.in2 = CSng(p.in3 - s2);
          checkBeforePower = false;
        } else {
          if (alone) rise = CSng(static_cast<double>(p.in3) - p.in1);
          effUsed = CSng(UnitNominalEfficiency(U));
        }
      } else if (alone && p.in3 > target) {
        rise = CSng(static_cast<double>(target) - p.in1);
        effUsed = CSng(static_cast<double>(rise) / exhaustExcess);
        p.in3 = CSng(target - s3);
        p.in2 = CSng(p.in3 - s2);
        p.room = target;
      } else if (alone) {
        rise = CSng(static_cast<double>(p.in2) - p.in1 - s2);
        effUsed = CSng(UnitNominalEfficiency(U));
      } else {
        rise = CSng(static_cast<double>(p.in3) - p.in1 - s2);
        effUsed = CSng(static_cast<double>(rise) / exhaustExcess);
        p.in2 = p.in3;
      }
      if (checkBeforePower) {
        p.ret3 = CSng(static_cast<double>(p.ret2) - rise);
        if (LowerUnitEfficiency(w, efficiency, p.ret2, p.ret3, true)) continue;
      }
      power = CSng(p.flow * rise * kUnitAirPowerPerFlowK);
      p.ret2 = CSng(static_cast<double>(p.ret1) - rise + w.RetFanRise2.at(d));
      p.ret3 = CSng(static_cast<double>(p.ret2) + w.RetFanRise3.at(d));
      recovered = power;
      if (LowerUnitEfficiency(w, efficiency, p.ret3, p.ret3, false)) continue;
      break;
    }
    if (rise < 0.0f) {
      // Supply air that the fans alone make warmer than it is to be: the exchanger, which can
      // only warm it, stands still, and the air reaches the room with the fans' heat.
      rise = 0.0f;
      power = 0.0f;
      effUsed = 0.0f;
      recovered = 0.0f;
      p.in2 = CSng(p.in1 + s2);
      p.in3 = p.in2;
      p.room = CSng(p.in3 + s3);
      p.ret2 = CSng(static_cast<double>(p.ret1) + w.RetFanRise2.at(d));
    }
    BookUnitPower(ResultPart::HeatHX, recovered, w);
  }
  p.ret3 = CSng(static_cast<double>(p.ret2) + w.RetFanRise3.at(d));
}

bool HeatsAfterRecovery(Integer U) {
  const Integer system = Bv().Bv_Systemval.at(U);
  return system >= 1 && system <= 3 && !UnitAdvancedOption(U, 4);
}

void HeatingCoil(BalanceWork& w) {
  const Integer U = w.U, d = w.Dag_, c = w.FtempI;
  const BvInput& bv = Bv();
  const UnitAirPath p = UnitPathOf(w);
  const Integer system = bv.Bv_Systemval.at(U);
  const double lowestIntake = MinIntakeTempInUse(U);
  const double intake = runTables().Kv_IntakeTemp(U, d, c);
  Single& coil = balanceTables().Lv_HeatPowers.at(1, d, c);
  if (system < 1 || system > 3) {
    const double outdoor = w.OutdoorTempDP.at(d);
    coil = 0.0f;
    if (lowestIntake > outdoor) coil = CSng((lowestIntake - outdoor) * p.flow * kUnitAirPowerPerFlowK);
  } else {
    if (UnitAdvancedOption(U, 4)) {
      // No heating after the recovery: only the intake air is preheated.
      p.in3 = p.in2;
      coil = 0.0f;
    } else {
      coil = CSng(MaxSingle(static_cast<double>(p.in3) - p.in2, 0.0) * p.flow * kUnitAirPowerPerFlowK);
    }
    if (lowestIntake > intake) coil = CSng(coil + (lowestIntake - intake) * p.flow * kUnitAirPowerPerFlowK);
  }
  BookUnitPower(ResultPart::HeatBatt, coil, w);
  w.ClassHeatDemand.at(d + 1) = CSng(bv.Bv_Totalyta * static_cast<double>(coil) / 1000.0);
}

void AirHandlingUnit(BalanceWork& w) {
  // Only the coil path runs the cooling coil; every other path leaves it off.
  w.CoolCoilPower.at(w.Dag_) = 0.0f;
  runTables().Lv_CoolCoilPowerClass.at(w.Dag_, w.FtempI) = 0.0f;
  if (SupplyAirCooling(w)) return;
  HeatRecovery(w);
  HeatingCoil(w);
}

}  // namespace qn7
