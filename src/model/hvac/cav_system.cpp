/*
 * Turns the input and run tables of the current user day into supply-air flows and indoor
 * temperatures through steady heat balances. GetCavFlow picks the flow of a day part, and
 * GetMAXFlow and GetMinFlow build on it. The balance members convert a flow into an indoor
 * temperature, and GetFlowOfTemp solves the same balance for the flow. CalcAirFlowDiffDuringDay
 * combines these results with temperatures already stored in the building and the run tables, so
 * those must be filled beforehand. indoortemp writes the limits, flows and static temperatures
 * that the warm-night and warm-day calculations start from.
 */
#include "model/hvac/cav_system.h"

#include <cmath>
#include <exception>
#include <string>

#include "common/numeric_helpers.h"
#include "common/physical_constants.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The two lengths add up to 24 hours and weight the flows when a day part is split at its limit
// time.
constexpr double kDayHours = 10.0;
constexpr double kNightHours = 14.0;

Integer UserDay() { return runTables().USERDAY_I; }

double VentilationConductance(double flow, double area) { return flow * kAirHeatCapacity / 1000.0 * area; }

// Conductance of the envelope towards outdoor air, W/K.
double EnvelopeConductance() {
  const RunTables& rt = runTables();
  return static_cast<double>(rt.Lv_EnvelopeUA.at(6)) + rt.Lv_EnvelopeUA.at(8);
}

// The temperature beyond the ground-contact part and the internal gains (W/m²) of the class.
double BaseTemp(Integer p, Integer c) { return runTables().Kv_BaseZoneTemp(0, p, c); }
double GainPerArea(Integer p, Integer c) { return balanceTables().Lv_PowerSet.at(UserDay(), 0, p, c); }

}  // namespace

// Dereferencing goes through here so that a null b becomes runtime error 91 instead of undefined
// behaviour.
Building& CAV_system::B() {
  if (!b) Raise(Err::ObjectNotSet);
  return *b;
}

bool CAV_system::NightCoolRuns(Single Ftemp) {
  const std::shared_ptr<ForcedNightCool>& fnc = B().FNC();
  if (!fnc) Raise(Err::ObjectNotSet);
  return fnc->Active(Ftemp);
}

double CAV_system::MinimumFlow() {
  const BvInput& bv = Bv();
  const Integer u = UserDay();
  switch (bv.Bv_FlowSort.at(4)) {
    case 0:
      return static_cast<double>(bv.Bv_MinFlow.at(u, 0)) * bv.Bv_SupplyAirFlow_Dim.at(u) / 100.0;
    case 1:
      return bv.Bv_MinFlow.at(u, 1);
    default:
      return 0.0;
  }
}

// By day the lower flow needs two-step operation, a day-part temperature below the break and no
// restriction to nights. At night that restriction gives the lower flow at any temperature.
// ShemaFlag scales just the dimensioning flow, not the minimum flow.
Single CAV_system::GetCavFlow(Integer PartOfDay, Single Ftemp, bool ShemaFlag) {
  const BvInput& bv = Bv();
  const RunTables& rt = runTables();
  const Integer u = UserDay();
  // The tables are indexed in half degrees, so 3.5 degC becomes class 7.
  const Integer k = CInt(static_cast<double>(Ftemp) * 2.0);
  double flow = 0.0;
  if (PartOfDay == 1) {
    // Every condition is read, as the tables' bounds are checked whatever the outcome.
    const bool lowAtCold = bv.Bv_NightOnlyLowFlow.at(u) == 0;
    const bool twoStep = Bl().Bl_TwoFlow.at(u) == 1;
    const bool belowBreak = rt.Kv_DayPartTemp.at(1, k) < bv.Bv_DFlowBreak.at(u, 1);
    if (lowAtCold && twoStep && belowBreak) {
      flow = MinimumFlow();
    } else {
      flow = bv.Bv_SupplyAirFlow_Dim.at(u);
      if (ShemaFlag) flow *= bv.Bv_DayPartFlowFactor.at(1);
    }
  } else if (PartOfDay == 2) {
    if (bv.Bv_NightOnlyLowFlow.at(u) == 1 && Bl().Bl_TwoFlow.at(u) == 1) {
      flow = MinimumFlow();
    } else {
      // The night is tested against the same break temperature, column 1, as the day. A
      // temperature exactly at the break counts as above it and gives the dimensioning flow.
      const bool atOrAboveBreak = bv.Bv_DFlowBreak.at(u, 1) <= rt.Kv_DayPartTemp.at(2, k);
      const bool oneStep = Bl().Bl_TwoFlow.at(u) != 1;
      if (atOrAboveBreak || oneStep) {
        flow = bv.Bv_SupplyAirFlow_Dim.at(u);
        if (ShemaFlag) flow *= bv.Bv_DayPartFlowFactor.at(2);
      } else {
        flow = MinimumFlow();
      }
    }
    // The order of these two overrides matters: a night fan that is off replaces the flow found
    // above with the hygiene flow, and running forced night cooling then replaces either with the
    // full dimensioning flow, without the day-part factor.
    if (bv.Bv_NightFan.at(u) == 0) flow = bv.Bv_HygienFlow.at(u, 2);
    if (NightCoolRuns(Ftemp)) flow = bv.Bv_SupplyAirFlow_Dim.at(u);
  } else {
    return 0.0f;
  }
  return CSng(flow);
}

Single CAV_system::GetMAXFlow(Integer PartOfDay, Single Ftemp, bool ShemaFlag) {
  return GetCavFlow(PartOfDay, Ftemp, ShemaFlag);
}

Single CAV_system::GetMinFlow(Integer PartOfDay, Single Ftemp) {
  const BvInput& bv = Bv();
  Single flow = GetCavFlow(PartOfDay, Ftemp, false);
  // The test is made for both day parts and before the settings are looked at, so a building
  // without an FNC object raises error 91 by day too, although GetCavFlow asks about night cooling
  // at night only.
  const bool runs = NightCoolRuns(Ftemp);
  const bool toHygiene = bv.AktivNattKyla.Lowtempaction == 0;
  const bool fanOff = bv.Bv_NightFan.at(UserDay()) == 0;
  // At night this undoes the dimensioning flow that GetCavFlow returns while cooling runs, so that
  // the lower and the upper flow differ.
  if (runs && toHygiene && fanOff) flow = bv.Bv_HygienFlow.at(UserDay(), PartOfDay);
  return flow;
}

// The result is the mean of the surrounding temperatures weighted by their conductances, plus
// gains over the conductance sum. With 100 W/K of supply air at 18 degC, 100 W/K of other paths at
// 20 degC and 400 W of gains it is (1800 + 2000 + 400) / 200 = 21 degC.
Single CAV_system::DD_IndoorTemp(Integer PartOfDay, Integer FtempI, Single Flow, Single InairTemp,
                                 Single OutDoorTemp) {
  const double area = Bv().Bv_Totalyta;
  const double t = FtempI / 2.0;
  // The leakage needs an indoor temperature before the balance has given one; taking the input's
  // Lv_BörTemp keeps the solution direct, without iteration.
  const double leak = LeakageHeatConductance(PartOfDay, Lv().Lv_BörTemp.at(UserDay(), 1), t);
  const double vent = VentilationConductance(Flow, area);
  const double envelope = EnvelopeConductance();
  const double ground = runTables().Lv_BaseUA;
  const double sum = leak + vent + envelope + ground;
  if (std::fabs(sum) < 0.0001) return 1.0f;
  return CSng((vent * InairTemp + leak * OutDoorTemp + envelope * t + ground * BaseTemp(PartOfDay, FtempI) +
               area * GainPerArea(PartOfDay, FtempI)) /
              sum);
}

Single CAV_system::DD_IndoorTemp2011(Integer PartOfDay, Integer FtempI, Single Flow, Single InairTemp,
                                     Single OutDoorTemp) {
  const double area = Bv().Bv_Totalyta;
  const double t = FtempI / 2.0;
  const double leak = LeakageHeatConductance(PartOfDay, Lv().Lv_BörTemp.at(UserDay(), 1), t);
  const double vent = VentilationConductance(Flow, area);
  const double envelope = EnvelopeConductance();
  const double ground = runTables().Lv_BaseUA;
  const HotWater_Class& hw = hotWater();
  const double hotWaterHeat = hw.AveragePower(UserDay(), PartOfDay, FtempI);
  // The hot-water term is added to the conductances here and multiplied by HotWatertemp in the
  // numerator, so a positive value pulls the result towards HotWatertemp.
  const double sum = leak + vent + envelope + ground + hotWaterHeat;
  if (std::fabs(sum) < 0.0001) return 1.0f;
  return CSng((vent * InairTemp + leak * OutDoorTemp + envelope * t + ground * BaseTemp(PartOfDay, FtempI) +
               area * GainPerArea(PartOfDay, FtempI) + static_cast<double>(hw.HotWatertemp) * hotWaterHeat) /
              sum);
}

// Unlike DD_IndoorTemp, this balance takes leakage air at the class temperature t, not at a
// separate outdoor temperature.
Single CAV_system::GetTempWithThisFlow(Integer PartOfDay, Integer FtempI, Single AirFlow, Single InairTemp) {
  Building& bd = B();
  const double t = FtempI / 2.0;
  const double leak = bd.AirLeakage(PartOfDay, FtempI);
  const double vent = VentilationConductance(AirFlow, bd.TotalArea);
  const double sum = vent + leak + bd.SumUvalueSheild + bd.SumUvalueGround;
  if (std::fabs(sum) < 0.0001) return 0.0f;
  double load = 0.0;
  // The loads are per m² of floor and are scaled by TotalArea in the balance below.
  for (Integer type = 1; type <= 6; ++type) load += bd.LoadCurv(type, PartOfDay, FtempI);
  return CSng((InairTemp * vent + t * leak + t * bd.SumUvalueSheild +
               static_cast<double>(bd.GroundTemp) * bd.SumUvalueGround + bd.TotalArea * load) /
              sum);
}

// Here the indoor temperature is known, so the leakage is reckoned at IndoorTemp itself. The heat
// left over at that temperature must be carried off by the supply air, which gives its conductance
// and from that the flow.
Single CAV_system::GetFlowOfTemp(Integer PartOfDay, Integer FtempI, Single IndoorTemp, Single /*InitFlow*/,
                                 Single InairTemp, Single OutDoorTemp) {
  const double area = Bv().Bv_Totalyta;
  const double t = FtempI / 2.0;
  const double leak = LeakageHeatConductance(PartOfDay, IndoorTemp, t);
  const double envelope = EnvelopeConductance();
  const double ground = runTables().Lv_BaseUA;
  const double sum = leak + envelope + ground;
  const double base = BaseTemp(PartOfDay, FtempI);
  const double gains = area * GainPerArea(PartOfDay, FtempI);
  // The free temperature is the one the building settles at without supply air; 1 stands in when
  // nothing conducts.
  const double free = std::fabs(sum) < 0.0001 ? 1.0 : (leak * OutDoorTemp + envelope * t + ground * base + gains) / sum;
  if (std::fabs(InairTemp - free) < 0.0001) return 0.0f;
  // Gains minus the losses through ground, envelope and leakage at IndoorTemp: positive means heat
  // to remove, negative heat to add.
  const double surplus =
      gains - ground * (IndoorTemp - base) - envelope * (IndoorTemp - t) - leak * (IndoorTemp - OutDoorTemp);
  const double lift = static_cast<double>(IndoorTemp) - InairTemp;
  // Supply air at the wanted temperature carries no heat, so a fixed 1000 W/K replaces the
  // division by nearly zero. Otherwise a surplus of 1215.6 W and a lift of 5 K need 243.12 W/K,
  // which over 100 m² is 2 l/(s m²). Opposite signs of surplus and lift give a negative flow,
  // which is returned unclipped.
  const double conductance = std::fabs(lift) < 0.0001 ? 1000.0 : surplus / lift;
  if (area == 0.0) return 0.0f;
  return CSng(conductance / kAirHeatCapacity * 1000.0 / area);
}

Single CAV_system::Df_GetRealLowestTemp(Integer PartOfDay, Integer FtempI, Single OutDoorTemp) {
  const Single t = static_cast<Single>(FtempI / 2.0);
  // The flow is fetched without the factor because it is applied below; passing true would apply
  // it twice to the dimensioning flow. Applied here, it also scales a minimum or hygiene flow.
  double flow = GetMAXFlow(PartOfDay, t, false);
  const bool runs = NightCoolRuns(t);
  if (!(PartOfDay == 2 && runs)) flow *= Bv().Bv_DayPartFlowFactor.at(PartOfDay);
  return DD_IndoorTemp(PartOfDay, FtempI, CSng(flow), runTables().Lv_SupplyAirTemp.at(UserDay(), PartOfDay, FtempI),
                       OutDoorTemp);
}

Single CAV_system::Df_GetPassivTemp(Integer PartOfDay, Integer FtempI, Single MinTemp, Single OutDoorTemp) {
  const Single t = static_cast<Single>(FtempI / 2.0);
  const Single flow = GetMinFlow(PartOfDay, t);
  const Single passive =
      DD_IndoorTemp(PartOfDay, FtempI, flow, runTables().Lv_SupplyAirTemp.at(UserDay(), PartOfDay, FtempI), OutDoorTemp);
  return passive < MinTemp ? MinTemp : passive;
}

Single CAV_system::CalcAirFlowDiffDuringDay(Integer DayP, Integer FtempI, Single BörTemp, bool Reglering,
                                            Single OutDoorTemp) {
  const BvInput& bv = Bv();
  RunTables& rt = runTables();
  const Integer u = UserDay();
  const Single t = static_cast<Single>(FtempI / 2.0);

  // The floor of -9999 switches the lower limit off in practice, so the comparison below sees the
  // plain balance temperature.
  const Single passive = Df_GetPassivTemp(DayP, FtempI, -9999.0f, OutDoorTemp);
  const Single lowest = Df_GetRealLowestTemp(DayP, FtempI, OutDoorTemp);
  const double fMin = GetMinFlow(DayP, t);
  const Single supplyTemp = rt.Lv_SupplyAirTemp.at(u, DayP, FtempI);
  const double dim = bv.Bv_SupplyAirFlow_Dim.at(u);
  const double fMax = static_cast<double>(bv.Bv_DayPartFlowFactor.at(DayP)) * dim;

  Building& bd = B();
  // The stored extremes are ordered again, so the cases below hold whichever of the two is larger.
  const Single hi = Maximum(bd.IndoorTempMax(FtempI), bd.IndoorTempMin(FtempI));
  const Single low = Minimum(bd.IndoorTempMax(FtempI), bd.IndoorTempMin(FtempI));
  const double hours = DayP == 1 ? kDayHours : kNightHours;
  const Single classTemp = rt.Lv_ClassIndoorTemp.at(u, DayP, FtempI);
  const double limitHours = rt.Lv_ClassLimitHours.at(DayP, FtempI);

  // Both flow solutions are lambdas so that a balance is solved only in the case that needs it.
  auto regulated = [&] { return static_cast<double>(GetFlowOfTemp(DayP, FtempI, classTemp, CSng(fMax), supplyTemp, OutDoorTemp)); };
  auto flowForSetPoint = [&] {
    return static_cast<double>(GetFlowOfTemp(DayP, FtempI, BörTemp, CSng(fMax), supplyTemp, OutDoorTemp));
  };
  // The mean flow over the day part: the upper flow until the limit time, the lower one after.
  const double meanFlow = (limitHours * fMax + (hours - limitHours) * fMin) / hours;

  double share = 0.0;
  double flow = 0.0;
  // Too cold to need cooling: either the day has no swing and the passive temperature is below
  // BörTemp, or even the warmest hour is. The lower flow then covers the whole day part.
  if ((passive < BörTemp && hi == low) || hi < BörTemp) {
    share = Divide(fMin, fMax);
    flow = Reglering ? regulated() : fMin;
  } else if (classTemp == BörTemp) {
    if (Reglering) {
      flow = flowForSetPoint();
      share = Divide(flow, fMax);
    } else {
      flow = meanFlow;
      // The divisor is the dimensioning flow without the day-part factor, here and in the case of
      // low above BörTemp; the other divisions use fMax. With limitHours 4 of 10, fMax 2, fMin 1
      // and dim 2.5, the mean is (4 × 2 + 6 × 1) / 10 = 1.4 and the share 0.56.
      share = Divide(meanFlow, dim);
    }
  } else if (low > BörTemp) {
    if (Reglering) {
      share = 1.0;
      flow = regulated();
    } else {
      flow = meanFlow;
      share = Divide(meanFlow, dim);
    }
  } else {
    // BörTemp lies within the day's swing. If the upper flow can bring the building down to it,
    // the share is a time-weighted mix; otherwise the upper flow runs throughout.
    if (lowest <= BörTemp) {
      double mixed;
      if (BörTemp > classTemp) {
        const double x = Reglering ? flowForSetPoint() : fMax;
        // Below BörTemp the lower flow comes first. At night with limitHours 4, fMin 1 and fMax 2,
        // unregulated, this is (4 × 1 + 10 × 2) / 14 = 1.71, a share of 0.86.
        mixed = (limitHours * fMin + (hours - limitHours) * x) / hours;
      } else {
        const double y = Reglering ? flowForSetPoint() : fMin;
        mixed = (limitHours * fMax + (hours - limitHours) * y) / hours;
      }
      share = Divide(mixed, fMax);
    } else {
      share = 1.0;
    }
    // The stored flow is a single stage or the regulated flow, not the mix, so it need not equal
    // share × fMax.
    flow = Reglering ? regulated() : (BörTemp > classTemp ? fMax : fMin);
  }
  // Written only after the divisions have succeeded, so an error leaves the class's old entry. The
  // limits below apply to the returned share, not to this flow.
  rt.Bv_CavFlowClass.at(DayP, FtempI) = CSng(flow);
  if (share > 1.0) share = 1.0;
  if (share < 0.0) share = 0.0;
  return CSng(share);
}

// The order within each day part matters: the flows and supply temperature are stored first, since
// the two balances read them back, and the static temperature needs the balance at full flow.
void CAV_system::indoortemp(Integer /*typem*/, Integer FtempI, Single /*BalansTemp_1*/, Single /*BalansTemp_2*/,
                            Single /*OverTemp*/, Single /*Moving*/, Single /*Renting*/) {
  std::string description;
  try {
    Building& bd = B();
    bd.LowestTempDay = bd.LimitTemp_Min(1);
    bd.FullFlowDay = bd.FullFlow(1);
    bd.MinFlowDay = bd.MinFlow(1);
    bd.InAirTempDay = bd.InairTemp(1, FtempI);
    bd.IndoorTempWithMaxCoolDay = GetTempWithThisFlow(1, FtempI, bd.FullFlowDay, bd.InAirTempDay);
    bd.IndoorTempWithMinCoolDay = GetTempWithThisFlow(1, FtempI, bd.MinFlowDay, bd.InAirTempDay);
    // Full cooling cannot be used to go below the lowest allowed temperature, so the higher of the
    // two is what the building settles at.
    bd.StaticTempDay = Maximum(bd.IndoorTempWithMaxCoolDay, bd.LowestTempDay);

    const Single t = static_cast<Single>(FtempI / 2.0);
    if (NightCoolRuns(t)) {
      // The mark sits in the record of step 1 and is set in both branches, so a mark from an
      // earlier run does not linger.
      runTables().Lv_CavStepRecord.at(1, FtempI).nightCoolMark = 1;
      bd.LowestTempNight = bd.FNC()->IndoorTempMin;
    } else {
      runTables().Lv_CavStepRecord.at(1, FtempI).nightCoolMark = 0;
      bd.LowestTempNight = bd.LimitTemp_Min(2);
    }
    bd.FullFlowNight = bd.FullFlow(2);
    bd.MinFlowNight = bd.MinFlow(2);
    bd.InAirTempNight = bd.InairTemp(2, FtempI);
    bd.IndoorTempWithMaxCoolNight = GetTempWithThisFlow(2, FtempI, bd.FullFlowNight, bd.InAirTempNight);
    bd.IndoorTempWithMinCoolNight = GetTempWithThisFlow(2, FtempI, bd.MinFlowNight, bd.InAirTempNight);
    bd.StaticTempNight = Maximum(bd.IndoorTempWithMaxCoolNight, bd.LowestTempNight);

    // Equal static temperatures leave nothing for the warm-day and warm-night courses to do.
    if (bd.StaticTempDay == bd.StaticTempNight) {
      // Unequal static temperatures leave both averages as they were.
      bd.AverageTempDay = bd.StaticTempDay;
      bd.AverageTempNight = bd.StaticTempNight;
    }
    return;
  } catch (const RuntimeError& e) {
    description = e.Description();
  } catch (const std::exception& e) {
    description = e.what();
  }
  // Reached only from the handlers, as the normal path returns inside the try block.
  const Language& texts = popt().Language();
  MsgBox(texts.Strings(449) + "\r\n" + description, vbQuestion, texts.Strings(450));
}

void CAV_system::BalansTemp(Integer /*FtempI*/) {}

Single CAV_system::OutDoorTemp(Integer column, Integer outdoorClass) {
  return runTables().Kv_DayPartTemp.at(column, outdoorClass);
}

Single CAV_system::BalanceTemp(Integer dayPart, Integer outdoorClass) {
  return balanceTables().Lv_BalansTemp.at(UserDay(), dayPart, outdoorClass);
}

// Unlike the two answers above, which read tables, this one needs the building and raises error 91
// without it.
Single CAV_system::IndoorTempAverage(Integer dayPart, Integer outdoorClass) {
  return B().IndoorTempAverage(dayPart, outdoorClass);
}

}  // namespace qn7
