#include "calc/supply_air_flow_limits.h"

#include <algorithm>

#include "calc/forced_night_cool_active.h"
#include "calc/indoor_balance_temp.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Single kUnlimitedFlow = 10000.0f;

Integer FlowClassOf(Single t) { return CInt(2.0 * static_cast<double>(t)); }

bool NoDayFlow(const BvInput& bv, Integer dp, Integer u) { return dp == 1 && bv.Bv_NoFlowDaytime.at(u) == 1; }

Single HygieneFloor(const BvInput& bv, Single v, Integer dp, Integer u) {
  const Single hygiene = bv.Bv_HygienFlow.at(u, dp);
  return v < hygiene ? hygiene : v;
}

// The straight line between the outdoor-controlled points: `atHigh` at and above element 5,
// `atLow` at and below element 4.
Single OutdoorControlled(const BvInput& bv, double x, Integer u, double atHigh, double atLow) {
  return static_cast<Single>(
      InterpolateEitherOrder(x, static_cast<double>(bv.Bv_SpecialInairV.at(u, 5)),
                             static_cast<double>(bv.Bv_SpecialInairV.at(u, 4)), atHigh, atLow));
}

// The schedule average of the user day's fan schedule, or nothing when none is assigned.
bool FanScheduleAverage(const BvInput& bv, Integer dp, Integer u, Single& average) {
  ShemaGrupp& gs = popt().GS();
  if (gs.ExistShema(u, 0, 1, 1) == 0) return false;
  Shema* schedule = gs.LShema(u, 0, 1, 1);
  if (schedule == nullptr) Raise(Err::ObjectNotSet);
  average = ScheduleAverageFlow(dp, bv.Bv_HygienFlow.at(u, 1), bv.Bv_HygienFlow.at(u, 2), *schedule);
  return true;
}

// Exhaust air: the outdoor-controlled flow, or the hygiene flow.
Single ExhaustFlow(const BvInput& bv, Integer dp, Integer c, Integer u) {
  if (bv.Bv_SpecialInairI.at(u, 2) == 1) {
    return static_cast<Single>(OutdoorControlled(bv, runTables().Kv_DayPartTemp.at(dp, c), u,
                                                 bv.Bv_HygienFlow.at(u, dp), bv.Bv_MinFlow.at(u, 0)) *
                               runTables().Lv_FanScheduleFactor.at(dp));
  }
  return HygieneFloor(bv, 0.0f, dp, u);
}

// Choices 3 to 5 run at one flow: the lowest and the highest agree. Without a fan schedule,
// choice 3 takes the hygiene flow (0 when it is not above 0). Unknown choices move no air.
Single FixedSystemFlow(const BvInput& bv, Integer system, Integer dp, Single t, Integer u) {
  switch (system) {
    case 3: {
      Single average = 0.0f;
      if (FanScheduleAverage(bv, dp, u, average)) return average;
      return HygieneFloor(bv, 0.0f, dp, u);
    }
    case 4:
      return ExhaustFlow(bv, dp, FlowClassOf(t), u);
    case 5:
      return HygieneFloor(bv, 0.0f, dp, u);
    default:
      return 0.0f;
  }
}

}  // namespace

Single GetMinSupplyAirFlow(Integer dp, Single t) {
  const Integer u = runTables().USERDAY_I;
  const BvInput& bv = Bv();
  if (NoDayFlow(bv, dp, u)) return 0.0f;
  // The class is rounded only where a choice reads it: the balance asks for these limits in
  // every step of a class.
  switch (bv.Bv_Systemval.at(u)) {
    case 0:
      return 0.0f;
    case 1: {
      const Single fan = GetTwoStepSupplyAirFlow(dp, t, false);
      if (ForcedNightCoolActive(t, 1) && bv.AktivNattKyla.Lowtempaction == 0 && bv.Bv_NightFan.at(u) == 0 && dp == 2) {
        return bv.Bv_HygienFlow.at(u, dp);
      }
      return fan;
    }
    case 2: {
      Single v = 0.0f;
      if (dp == 2 && ForcedNightCoolActive(t, 1)) {
        if (bv.AktivNattKyla.Lowtempaction == 1) {
          v = bv.Bv_SupplyAirFlow_Dim.at(u);
        } else {
          const RunTables& rt = runTables();
          const Integer c = FlowClassOf(t);
          // The leaking air is taken at the class's night outdoor temperature.
          v = GetAirFlowForIndoorTemp(2, c, rt.Lv_InDoorTemp_Min.at(u, c, 2), bv.Bv_SupplyAirFlow_Dim.at(u),
                                      rt.Lv_SupplyAirTemp.at(u, 2, c), rt.Kv_DayPartTemp.at(2, c));
        }
      }
      return HygieneFloor(bv, v, dp, u);
    }
    default:
      return FixedSystemFlow(bv, bv.Bv_Systemval.at(u), dp, t, u);
  }
}

Single GetMaxSupplyAirFlow(Integer dp, Single t, bool useFactor) {
  const Integer u = runTables().USERDAY_I;
  const BvInput& bv = Bv();
  if (NoDayFlow(bv, dp, u)) return 0.0f;
  switch (bv.Bv_Systemval.at(u)) {
    case 0:
      return kUnlimitedFlow;
    case 1:
      return GetTwoStepSupplyAirFlow(dp, t, useFactor);
    case 2: {
      Single v = bv.Bv_SupplyAirFlow_Dim.at(u);
      if (useFactor) v *= runTables().Lv_FanScheduleFactor.at(dp);
      if (dp == 2) {
        if (bv.Bv_NightFan.at(u) == 0) v = 0.0f;
        if (ForcedNightCoolActive(t, 1)) v = bv.Bv_SupplyAirFlow_Dim.at(u);
      }
      return HygieneFloor(bv, v, dp, u);
    }
    default:
      return FixedSystemFlow(bv, bv.Bv_Systemval.at(u), dp, t, u);
  }
}

Single GetTwoStepSupplyAirFlow(Integer dp, Single t, bool useFactor) {
  const RunTables& rt = runTables();
  const Integer u = rt.USERDAY_I;
  const BvInput& bv = Bv();
  if (NoDayFlow(bv, dp, u) || dp < 1 || dp > 2) return 0.0f;
  const Single full = bv.Bv_SupplyAirFlow_Dim.at(u);
  const Single factor = rt.Lv_FanScheduleFactor.at(dp);
  const Single scheduled = useFactor ? factor : 1.0f;
  const bool controlled = bv.Bv_SpecialInairI.at(u, 2) == 1;
  const bool nightLowOnly = bv.Bv_NightOnlyLowFlow.at(u) == 1;
  // Read only where a branch needs them: the balance asks for these limits in every step of a
  // class, and the class's outdoor temperature takes a rounding to its class.
  const auto low = [&] { return bv.Bv_MinFlow.at(u, 0); };
  const auto twoSpeed = [&] { return Bl().Bl_TwoFlow.at(u) == 1; };
  const auto outdoor = [&] { return rt.Kv_DayPartTemp.at(dp, FlowClassOf(t)); };
  const auto belowBreak = [&] { return outdoor() < bv.Bv_DFlowBreak.at(u, 1); };
  if (dp == 1) {
    if (controlled) return OutdoorControlled(bv, outdoor(), u, full, low()) * factor;
    if (twoSpeed() && !nightLowOnly && belowBreak()) return low() * scheduled;
    return full * scheduled;
  }
  Single v;
  if (bv.Bv_NightFan.at(u) == 0) {
    // Without the night fan the night runs at its hygiene flow, whatever the speeds give.
    v = bv.Bv_HygienFlow.at(u, 2);
  } else if (controlled && nightLowOnly) {
    v = low() * factor;
  } else if (controlled) {
    v = OutdoorControlled(bv, outdoor(), u, full, low()) * factor;
  } else if (twoSpeed() && (nightLowOnly || belowBreak())) {
    v = low() * scheduled;
  } else {
    v = full * scheduled;
  }
  if (ForcedNightCoolActive(t, 1)) v = full;
  return v;
}

Single GetMinFlowForDayPart(Integer dp, Single t, double /*ignored*/, Single dayLevel, Single nightLevel) {
  const RunTables& rt = runTables();
  const Integer u = rt.USERDAY_I;
  const BvInput& bv = Bv();
  if (NoDayFlow(bv, dp, u) || dp < 1 || dp > 2) return 0.0f;
  const Integer c = FlowClassOf(t);
  const bool controlled = bv.Bv_SpecialInairI.at(u, 2) == 1;
  // Both day parts follow the day's reference temperature; the low-speed flow pairs with the
  // warm end.
  const double x = bv.Bv_InAirTempRef.at(u) == 1 ? rt.Kv_IntakeTemp(u, 1, c) : rt.Kv_DayPartTemp.at(1, c);
  const Single level = dp == 1 ? dayLevel : nightLevel;
  Single v;
  if (!controlled) {
    v = level;
  } else if (dp == 2 && bv.Bv_NightOnlyLowFlow.at(u) == 1) {
    v = 0.0f;
  } else {
    v = OutdoorControlled(bv, x, u, bv.Bv_MinFlow.at(u, 0), level);
  }
  if (dp == 2 && bv.Bv_NightFan.at(u) == 0) v = nightLevel;
  return v;
}

Single ScheduleAverageFlow(Integer dp, Single hygDay, Single hygNight, Shema& schedule) {
  schedule.VagHel = std::max(hygDay, hygNight);
  schedule.VagHygDag = schedule.VagHygNatt = std::min(hygDay, hygNight);
  schedule.MaxEVärdeAuto = 0;
  schedule.CalcAverFan();
  return schedule.Avg(dp);
}

}  // namespace qn7
