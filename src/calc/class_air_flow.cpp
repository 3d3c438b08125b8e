#include "calc/class_air_flow.h"

#include <cmath>

#include "calc/indoor_balance_temp.h"
#include "calc/supply_air_flow_limits.h"
#include "common/physical_constants.h"
#include "runtime/runtime_error.h"
#include "common/value_functions.h"
#include "model/envelope/external_building_part.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

double DesignFlowPerKelvin(double tIndoor, Integer c, Integer dp, Single load) {
  RunTables& rt = runTables();
  CheckSubscript(dp, 1, 2);
  CheckSubscript(c, -100, 100);
  const double tOut = static_cast<double>(c) / 2.0;
  const double outdoorLoss =
      (static_cast<double>(rt.Lv_EnvelopeUA.at(8)) + rt.Lv_EnvelopeUA.at(6)) * (tIndoor - tOut);
  const double baseLoss = (tIndoor - rt.Kv_BaseZoneTemp(0, dp, c)) * rt.Lv_BaseUA;
  const Single tIndoorSingle = static_cast<Single>(tIndoor);
  const double tArea = ControlledArea().MaxCalcTemp(dp, tIndoorSingle, tIndoorSingle, rt.Kv_HighestTemp.at(0));
  const double sideLoss = (tIndoor - tArea) * rt.Lv_EnvelopeUA.at(7);
  const double area = Bv().Bv_Totalyta;
  if (area == 0.0) Raise(Err::DivisionByZero);
  return (static_cast<double>(load) - (outdoorLoss + baseLoss + sideLoss) / area) / kAirHeatCapacity * 1000.0;
}

Single DesignFlowForClass(Integer /*mode*/, Single supplyTemp, Single /*refTemp*/, Integer c, Integer dp,
                          Single load) {
  RunTables& rt = runTables();
  CheckSubscript(dp, 1, 2);
  CheckSubscript(c, -100, 100);
  const double tMax = rt.Lv_InDoorTemp_Max.at(rt.USERDAY_I, c, dp);
  const double perKelvin = DesignFlowPerKelvin(tMax, c, dp, load);
  const double underTemp = tMax - supplyTemp;
  const double flow = underTemp < 0.01 ? perKelvin : perKelvin / underTemp;
  return MaxSingle(flow, 0.0);
}

namespace {

// A day part that opens above its target after the other part floated up (the fans off or at
// their highest) runs its highest flow until the room is back at the target. What that flow
// carries out beyond the part's own loads is the heat the other part stored, and no more: the
// rooms hold no more than that part's gains less its losses at its own mean temperature. The
// part's mean flow is therefore the one that holds its mean temperature plus the one that takes
// that stored heat out over the part's hours, and at most what the fans run.
double PullDownFlow(Integer dp, Integer c, double target, double tPart, double tSupply, double tAir, double fMin,
                    double fansRun) {
  const RunTables& rt = runTables();
  const Integer u = rt.USERDAY_I;
  const Integer other = dp == 1 ? 2 : 1;
  const Single tOut = static_cast<Single>(c) / 2.0f;
  const double hours = dp == 1 ? 10.0 : 14.0;
  const double otherHours = 24.0 - hours;
  const double tOther = rt.Lv_ClassIndoorTemp.at(u, other, c);
  const double supplyOther = rt.Lv_SupplyAirTemp.at(u, other, c);
  // Above the target the other part ran its highest flow, below it its lowest.
  const double otherFlow = tOther > target ? GetMaxSupplyAirFlow(other, tOut, true) : GetMinSupplyAirFlow(other, tOut);
  const double otherHolds = GetAirFlowForIndoorTemp(other, c, tOther, 0.0, supplyOther, tAir);
  // Flow x kelvin x hours: the stored heat over kAirHeatCapacity / 1000.
  const double stored = (otherHolds - otherFlow) * (tOther - supplyOther) * otherHours;
  const double lift = tPart - tSupply;
  if (!(lift > 0.01)) return fansRun;
  const double holdsPart = GetAirFlowForIndoorTemp(dp, c, tPart, 0.0, tSupply, tAir);
  double closing = holdsPart + stored / (hours * lift);
  if (closing < fMin) closing = fMin;
  return closing < fansRun ? closing : fansRun;
}

}  // namespace

namespace {

Single SolveClassAirFlow(Integer dp, Integer c, Single target, bool exact, double tAir, const FreeIndoorTemp* known) {
  RunTables& rt = runTables();
  const BvInput& bv = Bv();
  const Integer u = rt.USERDAY_I;
  CheckSubscript(dp, 1, 2);
  CheckSubscript(c, -100, 100);
  const Single tOut = static_cast<Single>(c) / 2.0f;
  const double T = target;

  const double tFree = known != nullptr ? known->Bounded(-9999.0) : GetFreeIndoorTemp(dp, c, -9999.0, tAir);
  const double tVent =
      known != nullptr && known->ventilatedKnown ? known->ventilated : GetIndoorTempWithVentilation(dp, c, tAir);
  // The free temperature of a climate system was solved at the lowest flow (asked at the same
  // outdoor temperature: c / 2 is exact).
  const double fMin = known != nullptr && known->bounded ? known->lowest : GetMinSupplyAirFlow(dp, tOut);

  double tSupply = 0.0, fMax = 0.0, fDim = 0.0;
  if (bv.Bv_Systemval.at(u) == 3) {
    tSupply = CoolingSupplyAirTemp(rt, u, dp, c);
    fMax = fDim = rt.Bv_CoolSysFlow;
  } else {
    tSupply = rt.Lv_SupplyAirTemp.at(u, dp, c);
    fMax = GetMaxSupplyAirFlow(dp, tOut, true);
    fDim = bv.Bv_SupplyAirFlow_Dim.at(u);
  }

  Single tUp = rt.Lv_ClassIndoorTemp.at(u, 0, c);
  const Single tLow = rt.Lv_ClassIndoorTemp.at(u, -1, c);
  if (std::fabs(static_cast<double>(tUp) - tLow) < 0.05) tUp = tLow;
  const double tHi = MaxSingle(tUp, tLow);
  const double tLo = MinSingle(tUp, tLow);

  const double hours = dp == 1 ? 10.0 : 14.0;
  const Single tPart = rt.Lv_ClassIndoorTemp.at(u, dp, c);
  const double hLimit = rt.Lv_ClassLimitHours.at(dp, c);
  if (std::fabs(fDim) < 1e-12) fDim = 1e-12;

  auto holding = [&](double t) { return static_cast<double>(GetAirFlowForIndoorTemp(dp, c, t, fMax, tSupply, tAir)); };
  auto mix = [&](double first, double rest) { return (hLimit * first + (hours - hLimit) * rest) / hours; };

  double fraction = 0.0;
  double flow = 0.0;
  if ((tFree < T && tUp == tLow) || tHi < T) {
    // Below the target all the time: the minimum flow.
    fraction = fMin / fDim;
    flow = exact ? holding(tPart) : fMin;
  } else if (static_cast<Single>(std::fabs(static_cast<double>(tPart) - target)) < 0.05f) {
    flow = exact ? holding(T) : mix(fMax, fMin);
    fraction = flow / fDim;
  } else if (tLo > T) {
    // The whole cycle above the target: the maximum flow.
    fraction = fMax / fDim;
    flow = exact ? holding(tPart) : mix(fMax, fMin);
  } else {
    double crossing = 0.0;
    if (T > tPart) {
      crossing = exact ? mix(fMin, holding(T)) : mix(fMin, fMax);
      flow = exact ? holding(tPart) : fMax;
    } else {
      crossing = exact ? PullDownFlow(dp, c, T, tPart, tSupply, tAir, fMin, mix(fMax, holding(T))) : mix(fMax, fMin);
      flow = exact ? holding(tPart) : fMin;
    }
    fraction = tVent <= T ? crossing / fDim : fMax / fDim;
  }
  rt.Lv_ClassFlow.at(dp, c) = static_cast<Single>(flow);

  if (fraction > 1.0) fraction = 1.0;
  if (fraction < 0.0) fraction = 0.0;
  return static_cast<Single>(fraction);
}

}  // namespace

Single SolveAirFlowForClass(Integer dp, Integer c, Single target, bool exact, double tAir) {
  return SolveClassAirFlow(dp, c, target, exact, tAir, nullptr);
}

Single SolveAirFlowForClass(Integer dp, Integer c, Single target, bool exact, double tAir, const FreeIndoorTemp& free) {
  return SolveClassAirFlow(dp, c, target, exact, tAir, &free);
}

}  // namespace qn7
