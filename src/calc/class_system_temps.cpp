#include "calc/class_system_temps.h"

#include <cmath>
#include <string>
#include <utility>

#include "calc/class_step_cells.h"
#include "calc/forced_night_cool_active.h"
#include "calc/indoor_balance_temp.h"
#include "calc/storage_day_cycle.h"
#include "calc/supply_air_flow_limits.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/envelope/external_building_part.h"
#include "model/hvac/cav_step_records.h"
#include "model/hvac/exp_temp_course.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/run/balance_tables.h"
#include "model/run/calculation_abandoned.h"
#include "model/run/class_curves.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// A chosen (not typed) heat storage is never lighter than this.
constexpr double kSysTempsLightestStorage = 100000.0;
// Above this the room stays at its daily mean; below 1 it stores nothing.
constexpr double kSysTempsMeanStorage = 2.0e7;
constexpr double kSysTempsAirHeat = 1215.6;  // J/(m3 K)
// Heat exchange per m2 of heat-storing area besides the air, W/(m2 K).
constexpr double kSysTempsSurfaceExchange = 2.5;
constexpr double kSysTempsNoBound = -9999.0;
constexpr double kSysTempsNightHours = 14.0;

// What the error message names: the airing share once formed, else the cool-cycle step reached.
struct SystemTempsDiag {
  DayCycleEnds ends;
  bool hasShare = false;
  double share = 0.0;

  std::string Text() const {
    if (hasShare) return CStr(CSng(share));
    if (ends.diagStep >= 0) return CStr(ends.diagStep);
    return {};
  }
};

// The balance inputs of the current context, with the class's kept terms; the hot water and the
// controlled area fetched once a class.
IndoorBalanceInputs SystemTempsBalanceInputs(const RunTables& rt, const BvInput& bv, ClassFlowLimitStore& limits) {
  if (limits.hotWater == nullptr) {
    limits.hotWater = &hotWater();
    limits.side = &ControlledArea();
  }
  return {rt, bv, rt.USERDAY_I, *limits.hotWater, *limits.side, *limits.context.bt, &limits.balances};
}

// The run's tables and the inputs, fetched once a class.
const ClassFlowLimitStore::Context& ContextOf(ClassFlowLimitStore& limits) {
  ClassFlowLimitStore::Context& context = limits.context;
  if (context.rt == nullptr) context = {&runTables(), &balanceTables(), &Bv(), &Lv(), &Bl()};
  return context;
}

class SystemTempsClass final : public ClassFlowLimits {
 public:
  SystemTempsClass(Single S, Integer c, Single tMean, SystemTempsDiag& diag, ClassFlowLimitStore& limits,
                   ClassCurveRow* curves)
      : limits_(limits),
        curves_(curves),
        c_(c),
        tMean_(tMean),
        context_(ContextOf(limits)),
        u_(context_.rt->USERDAY_I),
        rt_(*context_.rt),
        bv_(*context_.bv),
        lv_(*context_.lv),
        diag_(diag),
        balance_(SystemTempsBalanceInputs(rt_, bv_, limits)),
        cells_(rt_, u_, c_),
        system_(bv_.Bv_Systemval.at(u_)),
        nightFan_(bv_.Bv_NightFan.at(u_) != 0) {
    v_.S = S;
  }

  void Run() {
    const Single tOut = CSng(c_ / 2.0);
    tOut_ = tOut;
    // Asked once for the class: the class's steps ask at its own outdoor temperature, which
    // gives the same answer once asked.
    // With the switch off the answer is no, and nothing is latched.
    nightCool_ = context_.bl->Bl_ForcedNightCool.at(u_) != 0.0f && ForcedNightCoolActive(tOut, 0);
    const bool nightCool = nightCool_;
    v_.M[1] = Minimum(1);
    v_.M[2] = nightCool && bv_.AktivNattKyla.IndoorTempMinSet == 0 ? bv_.AktivNattKyla.IndoorTempMin : Minimum(2);
    LvInput& lv = lv_;
    if (lv.Lv_MaxStoreEffekt < kSysTempsLightestStorage && bv_.Bv_HeavySelect < 3) {
      lv.Lv_MaxStoreEffekt = static_cast<Single>(kSysTempsLightestStorage);
    }
    const Integer system = system_;
    if (system == 0) {
      NoSystem();
    } else {
      Prepare(system);
      Order();
      Rates();
      if (v_.D[1] < 0.1) {
        v_.D[1] = 0.0;
        Trace(179, 1);
      }
      if (v_.D[2] < 0.1) {
        v_.D[2] = 0.0;
        Trace(180, 1);
      }
      ByStorage();
      NightFan(system);
    }
    Finish();
  }

 private:
  // The class's flow limits of a day part, each asked once: nothing the class's steps write
  // before the last asking is read by them.
  Single Lowest(Integer dp) override {
    if (!limits_.lowestKnown[dp]) {
      limits_.lowest[dp] = GetMinSupplyAirFlow(dp, tOut_);
      limits_.lowestKnown[dp] = true;
    }
    return limits_.lowest[dp];
  }
  Single Highest(Integer dp) override {
    if (!limits_.highestKnown[dp]) {
      limits_.highest[dp] = GetMaxSupplyAirFlow(dp, tOut_, true);
      limits_.highestKnown[dp] = true;
    }
    return limits_.highest[dp];
  }
  void Trace(int position, Byte code) { cells_.Trace(position, code); }
  Single& Cell(Integer slot) { return cells_.Temp(slot); }
  Single Minimum(int dp) const { return cells_.Minimum(dp); }
  Single Maximum(int dp) const { return cells_.Maximum(dp); }
  Single& PartHours(Integer dp, Integer regime) { return rt_.Lv_ClassPartHours(dp, c_, regime); }
  void SetNightCoolMark(bool on) { rt_.Lv_CavStepRecord.at(1, c_).nightCoolMark = on ? 1 : 0; }
  int DayPosition() const { return v_.swapped ? 2 : 1; }

  // The free temperature held between the minimum and the set point; the trace says which.
  double Held(double free, double minimum, int tracePosition) {
    if (free < minimum) {
      Trace(tracePosition, 1);
      return minimum;
    }
    if (free > v_.S) {
      Trace(tracePosition, 2);
      return v_.S;
    }
    Trace(tracePosition, 3);
    return free;
  }

  void NoSystem() {
    const double day = Held(GetFreeIndoorTemp(balance_, 1, c_, kSysTempsNoBound, tMean_), v_.M[1], 170);
    const double night = Held(GetFreeIndoorTemp(balance_, 2, c_, Minimum(2), tMean_), v_.M[2], 171);
    Cell(1) = CSng(day);
    Cell(2) = CSng(night);
    Trace(172, day > night ? 1 : 2);
    Te_ = day > night ? day : night;
    Ts_ = day > night ? night : day;
    Cell(0) = CSng(Te_);
    Cell(-1) = CSng(Ts_);
    SetNightCoolMark(false);
    v_.B[1] = day;
    v_.B[2] = night;
  }

  // F, V, B and D of both day parts by system choice, in day-part order. A choice beyond the
  // dialogs' five is taken as ventilation alone, like exhaust air and natural draught.
  void Prepare(Integer system) {
    v_.H[1] = 10.0;
    v_.H[2] = kSysTempsNightHours;
    PartHours(1, 1) = 10.0f;
    PartHours(2, 1) = 14.0f;
    PartHours(1, 2) = 0.0f;
    PartHours(2, 2) = 0.0f;
    const bool nightCool = nightCool_;
    Single ventilated[3] = {};
    for (int p = 1; p <= 2; ++p) {
      ventilated[p] = GetIndoorTempWithVentilation(balance_, p, c_, tMean_, *this);
      v_.V[p] = ventilated[p];
    }
    if (system == 2 || system == 3) {
      Trace(173, system == 2 ? 2 : 3);
      Trace(174, nightCool ? 1 : 2);
      const double lowDay = system == 3 ? Minimum(1) : kSysTempsNoBound;
      if (system == 3) {
        v_.F[1] = GetFreeIndoorTemp(balance_, 1, c_, lowDay, tMean_, Lowest(1), ventilated[1]);
        v_.F[2] = GetFreeIndoorTemp(balance_, 2, c_, kSysTempsNoBound, tMean_, Lowest(2), ventilated[2]);
      } else {
        v_.F[1] = GetFreeIndoorTemp(balance_, 1, c_, lowDay, tMean_, Lowest(1));
        v_.F[2] = GetFreeIndoorTemp(balance_, 2, c_, kSysTempsNoBound, tMean_, Lowest(2));
      }
      const bool nightFan = nightFan_;
      for (int p = 1; p <= 2; ++p) {
        v_.B[p] = v_.F[p] < v_.M[p] ? v_.M[p] : v_.F[p];
        v_.D[p] = v_.F[p] - v_.V[p];
      }
      if (v_.B[1] > v_.S) v_.B[1] = v_.S > v_.V[1] ? v_.S : v_.V[1];
      if (v_.B[2] > v_.S) {
        if (system == 2) {
          v_.B[2] = v_.S > v_.V[2] ? v_.S : v_.V[2];
        } else if (v_.V[2] < v_.S) {
          v_.B[2] = v_.S;
        } else if (nightFan) {
          v_.B[2] = v_.V[2];
        }
      }
      // A minimum above the set point holds the room at the minimum, and its balance with it:
      // a balance taken at the set point books less heat than the room at its minimum loses.
      for (int p = 1; p <= 2; ++p)
        if (v_.B[p] < v_.M[p]) v_.B[p] = v_.M[p];
      if (system == 3) {
        // The water-borne cooling holds the maximum; by night only while the fans run.
        const double maxDay = Maximum(1);
        if (v_.V[1] > maxDay) {
          v_.V[1] = maxDay;
          Trace(176, 3);
        }
        const double maxNight = Maximum(2);
        if (nightFan && v_.V[2] > maxNight) {
          v_.V[2] = maxNight;
          Trace(177, 3);
        }
      }
    } else {
      Trace(173, 1);
      for (int p = 1; p <= 2; ++p) {
        v_.F[p] = v_.V[p];
        v_.B[p] = v_.V[p] < v_.M[p] ? v_.M[p] : v_.V[p];
        v_.D[p] = 0.0;
      }
    }
    SetNightCoolMark(nightCool);
  }

  // The night goes first when it is the period that drives the cycle: both periods can be held
  // and the night's balance is warmer, only the night is too warm, or both are too warm and the
  // night more so.
  void Order() {
    const double S = v_.S;
    const bool dayLow = v_.V[1] <= S;
    const bool nightLow = v_.V[2] <= S;
    const bool swap = (dayLow && nightLow && v_.B[2] >= CSng(v_.B[1] + 0.01)) || (dayLow && !nightLow) ||
                      (!dayLow && !nightLow && v_.V[2] >= CSng(v_.V[1] + 0.01));
    Trace(178, swap ? 2 : 1);
    if (!swap) return;
    std::swap(v_.F[1], v_.F[2]);
    std::swap(v_.V[1], v_.V[2]);
    std::swap(v_.D[1], v_.D[2]);
    std::swap(v_.B[1], v_.B[2]);
    std::swap(v_.M[1], v_.M[2]);
    std::swap(v_.H[1], v_.H[2]);
    SwapFirstRegimeHours();
    v_.dayPart[1] = 2;
    v_.dayPart[2] = 1;
    v_.swapped = true;
  }

  void SwapFirstRegimeHours() { std::swap(PartHours(1, 1), PartHours(2, 1)); }

  // The rate of the room's course, 1/h: the air and the surfaces against the stored heat.
  void Rates() {
    const double area = bv_.Bv_Totalyta;
    const double storageArea = rt_.Bv_StorageArea;
    const double storage = lv_.Lv_MaxStoreEffekt * 0.1 / 3600.0;
    // With the CAV's or the VAV's fans off at night the night keeps its hygiene flow alone, and
    // the day gives back only what that night stored: the VAV's night floats as the CAV's does.
    const Integer system = system_;
    const bool fansOff = (system == 1 || system == 2) && !nightFan_;
    v_.shareKnown = !fansOff;
    for (int p = 1; p <= 2; ++p) {
      const Integer dp = v_.dayPart[p];
      if (fansOff) {
        const double loss = context_.bt->Lv_ClassLossFactor.at(dp - 1, c_);
        v_.r[p] = StorageCourseRate(Lowest(dp), area, storageArea, loss, storage, true);
        v_.R[p] = StorageCourseRate(Highest(dp), area, storageArea, loss, storage, true);
        continue;
      }
      // Otherwise the rates take no loss factor, and stand with the class's repeats, as does how
      // far the period's course gets at the lowest flow, which the cycle takes.
      ClassFlowLimitStore::Rates& kept = limits_.rates[dp];
      const double hours = v_.H[p];
      if (!kept.known || kept.area != area || kept.storageArea != storageArea || kept.storage != storage ||
          kept.hours != hours) {
        kept.lowest = StorageCourseRate(Lowest(dp), area, storageArea, 0.0, storage, false);
        kept.highest = StorageCourseRate(Highest(dp), area, storageArea, 0.0, storage, false);
        kept.lowestShare = 1.0 - std::exp(-kept.lowest * hours);
        kept.known = true;
        kept.area = area;
        kept.storageArea = storageArea;
        kept.storage = storage;
        kept.hours = hours;
      }
      v_.r[p] = kept.lowest;
      v_.R[p] = kept.highest;
      v_.share[p] = kept.lowestShare;
    }
  }

  void ByStorage() {
    const double storage = lv_.Lv_MaxStoreEffekt;
    if (storage > kSysTempsMeanStorage) {
      Trace(181, 1);
      MeanOfDay();
    } else if (storage < 1.0) {
      Trace(181, 2);
      EachPartAlone();
    } else {
      Trace(181, 3);
      CalcClassDayCycle(rt_, *context_.bt, c_, v_, diag_.ends, curves_);
      Ts_ = diag_.ends.Ts;
      Te_ = diag_.ends.Te;
    }
  }

  // Very heavy storage: one temperature, the hour-weighted mean of the free temperatures.
  void MeanOfDay() {
    const int day = DayPosition();
    const int night = 3 - day;
    double t = (10.0 * v_.F[day] + 14.0 * v_.F[night]) / 24.0;
    if (t > v_.S) {
      Trace(182, 1);
      t = v_.V[day];
      if (t < v_.S) {
        t = v_.S;
        Trace(183, 1);
      }
    }
    if (t < v_.M[day]) {
      t = v_.M[day];
      Trace(184, 1);
    }
    Cell(1) = CSng(t);
    Cell(2) = CSng(t);
    CloseWithoutCycle();
  }

  // No storage: each part of the day settles by itself from 0 degC, so with a set point above 0
  // it is held at its minimum.
  void EachPartAlone() {
    const int day = DayPosition();
    Cell(1) = CSng(Alone(day, 185));
    Cell(2) = CSng(Alone(3 - day, 189));
    CloseWithoutCycle();
  }

  double Alone(int p, int tracePosition) {
    double t = 0.0;
    if (t >= v_.S) {
      Trace(tracePosition, 1);
      t = v_.V[p];
      if (t < v_.S) {
        t = v_.S;
        Trace(tracePosition + 1, 1);
      }
    }
    if (t < v_.M[p]) {
      t = v_.M[p];
      Trace(tracePosition + 2, 1);
    }
    return t;
  }

  // Without a cycle the start and the end of the first period are both the day's minimum, and
  // the hours stay in day-part order.
  void CloseWithoutCycle() {
    const double minimum = v_.M[DayPosition()];
    Cell(0) = CSng(minimum);
    Cell(-1) = CSng(minimum);
    Ts_ = Te_ = minimum;
    if (v_.swapped) SwapFirstRegimeHours();
  }

  // The CAV fan off at night under forced night cooling: the night falls with the full flow
  // from where it begins toward its temperature with ventilation, until its floor. With the
  // night first it begins at the cycle's start and takes the first position's values.
  void NightFan(Integer system) {
    const bool nightCool = nightCool_;
    if (system != 1 || !nightCool || bv_.AktivNattKyla.Lowtempaction != 0 || nightFan_) return;
    const int night = v_.swapped ? 1 : 2;
    if (v_.V[night] >= v_.M[night]) {
      rt_.Lv_ClassLimitHours.at(2, c_) = static_cast<Single>(kSysTempsNightHours);
      return;
    }
    ExpCourse k;
    k.Direction = -1;
    k.Upper = v_.swapped ? Ts_ : Te_;
    k.Lower = v_.V[night];
    k.Limit = v_.M[night];
    k.Period = v_.H[night];
    k.Factor = v_.R[night];
    ExpTempCourse(k);
    if (k.LimitTime < kSysTempsNightHours) {
      // A night that begins below its floor is at the floor from its start, never at negative
      // hours.
      const double t = k.LimitTime < 0.0 ? 0.0 : k.LimitTime;
      StoreCavStepResult(125, c_, 2, 0.0, t, -3, k);
      PartHours(2, 1) = CSng(t);
      rt_.Lv_ClassLimitHours.at(2, c_) = CSng(t);
    }
  }

  void Finish() {
    const Single day = Cell(1);
    if (std::fabs(static_cast<double>(day) - Cell(2)) < 0.005) {
      Cell(2) = day;
      Trace(223, 1);
    }
    const int dayPos = DayPosition();
    // The base's share reads only the input: once a class.
    if (!limits_.baseShareKnown) {
      limits_.baseShare = CavBaseShare(bv_);
      limits_.baseShareKnown = true;
    }
    CavBalanceTerms(rt_, *context_.bt, u_, limits_.baseShare, c_, Cell(1), Cell(2), v_.B[dayPos],
                    v_.B[3 - dayPos]);
    ClassCurveWriter curves(c_, curves_);
    curves.Set(7, 456, Ts_);
    curves.Set(8, 451, Te_);
    curves.Set(9, 457, Cell(1));
    curves.Set(10, 458, Cell(2));
    Airing();
  }

  // Opened windows mix the day's outdoor air in by the share of the warmest band the daily mean
  // exceeds (above 20, 15, 10 degC); after the balance terms, which do not see it.
  void Airing() {
    const double t = tMean_;
    int band;
    if (t > 20.0) {
      band = 2;
    } else if (t > 15.0) {
      band = 1;
    } else if (t > 10.0) {
      band = 0;
    } else {
      return;
    }
    const double w = lv_.Lv_extrem(u_, 1, band) / 100.0;
    diag_.hasShare = true;
    diag_.share = w;
    Cell(1) = CSng(w * rt_.Kv_DayPartTemp.at(1, c_) + (1.0 - w) * Cell(1));
  }

  ClassFlowLimitStore& limits_;
  ClassCurveRow* curves_;
  Integer c_;
  Single tMean_;
  const ClassFlowLimitStore::Context& context_;
  Integer u_;
  RunTables& rt_;
  BvInput& bv_;
  LvInput& lv_;
  SystemTempsDiag& diag_;
  // What the free and the ventilated balances of the class read, fetched once for all four.
  const IndoorBalanceInputs balance_;
  ClassStepCells cells_;
  // The user day's system choice and night fan, which no step writes.
  const Integer system_;
  const bool nightFan_;
  bool nightCool_ = false;
  Single tOut_ = 0.0f;
  DayCycleValues v_;
  double Ts_ = 0.0;
  double Te_ = 0.0;
};

}  // namespace

double StorageCourseRate(double flow, double floorArea, double storageArea, double lossFactor, double storage,
                         bool fansOff) {
  double exchange = kSysTempsSurfaceExchange;
  if (fansOff) {
    // The stored heat leaves with the flow and through the envelope, as the balance books it: a
    // course faster than that lets it go would store more than the gains less the losses bring.
    const double envelope = Divide(lossFactor * floorArea, storageArea);
    if (envelope > 0.0 && envelope < exchange) exchange = envelope;
  }
  return Divide(Divide(flow * floorArea * kSysTempsAirHeat / 1000.0, storageArea) + exchange, storage);
}

void CalcClassSystemTemps(Single S, Integer c, Single tMean, ClassFlowLimitStore& limits, ClassCurveRow* curves) {
  if (limits.cls != c) limits.StartClass(c);
  SystemTempsDiag diag;
  try {
    SystemTempsClass(S, c, tMean, diag, limits, curves).Run();
  } catch (const RuntimeError& e) {
    // The course has shown its warning: the run stops instead of going on with a broken class.
    if (e.Source() == kExpTempCourseSource) throw CalculationAbandoned();
    const Language& texts = popt().Language();
    MsgBox(texts.Strings(449) + diag.Text() + "\n" + e.Description(), vbQuestion, texts.Strings(450));
  }
}

double CavBaseShare(const BvInput& bv) {
  return Divide(static_cast<double>(bv.Bv_Base.at(2)) * bv.Bv_Base.at(0), bv.Bv_Totalyta);
}

void CavBalanceTerms(const RunTables& rt, BalanceTables& bt, Integer u, double baseShare, Integer c, Single tDay,
                     Single tNight, double pDay, double pNight) {
  const double tOut = c / 2.0;
  for (Integer dp = 1; dp <= 2; ++dp) {
    const double t = dp == 1 ? tDay : tNight;
    const double p = dp == 1 ? pDay : pNight;
    // G: the base's share of the class's heat loss, against the temperature beyond the base.
    const double g = baseShare * bt.Lv_ClassLossRecip.at(dp - 1, c);
    const double a = bt.Lv_GainRise.at(u, dp, c) - g * (t - rt.Kv_BaseZoneTemp(0, dp, c));
    const Single balance = CSng(p - a);
    bt.Lv_BalansTemp.at(u, dp, c) = balance;
    bt.Lv_ClassBalanceTemp.at(u, dp, c) = CSng(t - a);
    bt.Lv_ClassBalanceAux.at(dp - 1, c) = balance;
    bt.Lv_ClassBalanceLoad.at(u, dp, c) =
        CSng((balance - tOut) * bt.Lv_ClassLossFactor.at(dp - 1, c) + bt.Lv_PowerSet.at(u, 0, dp, c));
  }
}

}  // namespace qn7
