#include "calc/activ_cool.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "calc/run_error_advice.h"
#include "calc/class_system_temps.h"
#include "calc/envelope_conductances.h"
#include "calc/fan_characteristic.h"
#include "calc/fan_powers.h"
#include "calc/forced_night_cool_active.h"
#include "calc/indoor_temp_frequency.h"
#include "calc/supply_air_calc.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/class_curves.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/main_window_services.h"

namespace qn7 {

namespace {

constexpr Single kCoolNoRegimeClass = 101.0f;
constexpr Single kCoolNoRegimeFirst = -9999.0f;
// Start value of the forced-night-cooling start temperature that the energy balance reads.
constexpr Single kForcedNightCoolOnPreset = 51.0f;
constexpr double kCalcShowBarWidth = 3735.0;
constexpr int kMaxClassPasses = 50;
// Below this flow, l/(s m2), the fans stand still.
constexpr Single kFanHeatLeastFlow = 0.01f;
// A guess this close to the result (K) is taken as found; a farther one moves by the step.
constexpr Single kGuessTolerance = 1.0f;
constexpr Single kGuessStep = 0.5f;
// Persons give off all their heat as sensible heat at 20 degC; from 33 degC on all of it is
// latent.
constexpr double kPersonsAllSensible = 20.0;
constexpr double kPersonsAllLatent = 33.0;
constexpr double kPersonsLatentSpan = kPersonsAllLatent - kPersonsAllSensible;
constexpr double kPersonsShareTolerance = 0.01;

// What the error box names: the class being calculated and the level reached (empty before the
// classes, 1 among them, 10 after).
struct CoolDiagnostics {
  Integer cls = 0;
  Integer level = 0;
};

// The persons' heat iteration of one day part within a class.
struct PersonsHeat {
  Single P = 0.0f;  // persons' heat of the class before any is taken as latent, W/m2
  Single x = 0.0f;  // latent share found so far
  Single s = 0.0f;  // halving step
  // The class's total gains before the latent share is taken off. The fan heat stays out: the
  // gain rise adds it on its own.
  Single base = 0.0f;
  bool started = false;
  bool iterate = false;
};

// A side run shows no calculation window (common/program_context.h).
void SetCalcShowBar(double width) {
  if (InSideRun()) return;
  const CalcShowLink& link = calcShowLink();
  if (link.SetBarWidth) link.SetBarWidth(width);
  // The events wait while no one sees the bar move: a window they would activate or repaint
  // meanwhile would only delay the run's figures.
  if (!link.Shown || link.Shown()) ProcessPendingEvents();
}

void UnloadCalcShow() {
  if (calcShowLink().Unload && !InSideRun()) calcShowLink().Unload();
}

// The fans' share of the heat that warms the rooms, of the power the fans take at the class's
// flow: on their part-load characteristic against the day part's design flow, as the energy
// balance books the fans.
void SetFanHeatGain(RunTables& run, const BalanceTables& balance, Integer u, int c) {
  const BvInput& bv = Bv();
  const double perFlow = static_cast<double>(run.Bv_FanHeatShare) * bv.Bv_Fantal.at(u);
  const Single dim = bv.Bv_SupplyAirFlow_Dim.at(u);
  const Single design[2] = {CSng(static_cast<double>(dim) * run.Lv_FanScheduleFactor.at(1)), dim};
  const Single zeroFlow = CSng(static_cast<double>(bv.Bv_SFP_ZeroFlow.at(u)) * dim / 100.0);
  const bool noFlowAtAll = design[0] == 0.0f && bv.Bv_HygienFlow.at(u, 1) == 0.0f && bv.Bv_HygienFlow.at(u, 2) == 0.0f;
  for (int d = 1; d <= 2; ++d) {
    const Single flow = balance.Lv_SupplyAirFlow.at(u, d, c);
    const bool runs = !(flow < kFanHeatLeastFlow) && !noFlowAtAll && !(design[d - 1] < kFanHeatLeastFlow);
    const Single equivalent = runs ? FanPowerEquivalentFlow(u, flow, design[d - 1], zeroFlow) : 0.0f;
    run.Lv_FanHeatGain.at(d - 1, c) = static_cast<Single>(perFlow * equivalent);
  }
}

// The night supply air while forced night cooling runs: intake air (never below the protected
// intake temperature), with the fans' heat and the night-cooling supply-air limits for the
// systems with an air-handling unit. T keeps its last value when the system is unknown.
void NightCoolSupplyAir(RunTables& run, const BvInput& bv, Integer u, int c, Single& T) {
  run.Lv_NightCoolCoilDrop = 0.0f;
  const Integer system = bv.Bv_Systemval.at(u);
  const Single protectedIntake = bv.Bv_InAirProtected.at(u);
  const Single intake = run.Kv_IntakeTemp(u, 2, c);
  if (system >= 0 && system <= 3) {
    Single r1 = 0.0f, r2 = 0.0f, r3 = 0.0f, r4 = 0.0f, r5 = 0.0f, r7 = 0.0f;
    CalcFanPowers(r1, r2, r3, r4, r5, 1.0f, r7);
    const double base = protectedIntake > intake ? protectedIntake : run.Kv_DayPartTemp.at(2, c);
    T = static_cast<Single>(base + r1 + r2 + r3);
    const AktivNattKylaRecord& fnc = bv.AktivNattKyla;
    const Single low = bv.Bv_SupplyAirTemp_low.at(u);
    const Single high = bv.Bv_SupplyAirTemp_high.at(u);
    const bool cooling = fnc.UseCoolingset == 1.0f;
    if (T < low && fnc.MinInAirTempSet == 1) {
      T = static_cast<Single>(static_cast<double>(low) + r7);
    } else if (T < fnc.MinInAirTemp && fnc.MinInAirTempSet == 0) {
      T = static_cast<Single>(static_cast<double>(fnc.MinInAirTemp) + r7);
    } else if (cooling && high > kNoHighSupplyAirTemp && T > high && fnc.MaxInAirTempSet == 1) {
      // A high supply-air temperature that is not given sets no cap.
      run.Lv_NightCoolCoilDrop = T - high;
      T = static_cast<Single>(static_cast<double>(high) + r7);
    } else if (cooling && T > fnc.MaxInAirTemp && fnc.MaxInAirTempSet == 0) {
      run.Lv_NightCoolCoilDrop = T - fnc.MaxInAirTemp;
      T = static_cast<Single>(static_cast<double>(fnc.MaxInAirTemp) + r7);
    }
  } else if (system >= 4 && system <= 6) {
    T = protectedIntake > intake ? protectedIntake : intake;
  } else {
    MsgBox("Unknown system type " + CStr(system), vbOKOnly);
  }
}

// The persons' sensible heat falls linearly from all of it at 20 degC to none at 33 degC; the
// latent share x is found by halving its step towards that target.
void PersonsHeatOfDayPart(BalanceTables& balance, Integer u, int d, int c, int pass, Single indoor,
                          std::array<PersonsHeat, 3>& persons) {
  PersonsHeat& p = persons[static_cast<std::size_t>(d)];
  if (pass == 1) p.started = indoor > kPersonsAllSensible;
  // A day part that did not start with the class stays out of it: its state belongs to
  // another class.
  if (!p.started) {
    p.iterate = false;
    return;
  }
  Single& total = balance.Lv_PowerSet.at(u, 0, d, c);
  Single& people = balance.Lv_PowerSet.at(u, 2, d, c);
  if (pass == 1) {
    p.P = people;
    p.base = total;
    p.x = p.P / 2.0f;
    p.s = p.x;
    total = p.base - p.x;
    p.iterate = true;
    return;
  }
  const double target =
      indoor >= kPersonsAllLatent ? p.P : (indoor - kPersonsAllSensible) * p.P / kPersonsLatentSpan;
  if (std::fabs(p.x - target) < kPersonsShareTolerance) {
    p.iterate = false;
    if (d == 2) {
      for (int k = 1; k <= 2; ++k) {
        const PersonsHeat& q = persons[static_cast<std::size_t>(k)];
        if (q.started) balance.Lv_PowerSet.at(u, 2, k, c) = q.P - q.x;
      }
    }
    return;
  }
  p.s = p.s / 2.0f;
  p.x = target > p.x ? p.x + p.s : p.x - p.s;
  total = p.base - p.x;
  people = p.P - p.x;
  p.iterate = true;
}

// Moves a guess that is more than 1 K off half a kelvin towards the result; true when it moved.
bool MoveGuess(Single& guess, Single result) {
  const Single e = guess - result;
  if (std::fabs(e) <= kGuessTolerance) return false;
  guess += e > kGuessTolerance ? -kGuessStep : kGuessStep;
  return true;
}

void CopyClass(RunTables& run, BalanceTables& balance, Integer u, int to, int from) {
  for (int d = 1; d <= 2; ++d) {
    balance.Lv_BalansTemp.at(u, d, to) = balance.Lv_BalansTemp.at(u, d, from);
    balance.Lv_ClassBalanceTemp.at(u, d, to) = balance.Lv_ClassBalanceTemp.at(u, d, from);
    balance.Lv_ClassBalanceAux.at(d - 1, to) = balance.Lv_ClassBalanceAux.at(d - 1, from);
  }
  Single& day = run.Lv_ClassIndoorTemp.at(u, 1, to);
  Single& night = run.Lv_ClassIndoorTemp.at(u, 2, to);
  day = run.Lv_ClassIndoorTemp.at(u, 1, from);
  night = run.Lv_ClassIndoorTemp.at(u, 2, from);
  run.Lv_ClassIndoorTemp.at(u, 0, to) = day;
  run.Lv_ClassIndoorTemp.at(u, -1, to) = night;
}

// The loss cells of a class (its leakage conductance, both loss factors and reciprocals) as its
// guessed temperatures set them at the start of a pass. A later pass of the class whose guess
// stands, and finds the cells as they were set, would write the same bits again.
class GuessedLossCells {
 public:
  void Set(RunTables& run, const BalanceTables& balance, int c) {
    const std::uint32_t guess[2] = {Bits(run.Lv_IndoorTempGuess.at(0)), Bits(run.Lv_IndoorTempGuess.at(1))};
    std::uint32_t cells[kCells];
    Read(run, balance, c, cells);
    if (cls_ == c && Same(guess, guess_, 2) && Same(cells, cells_, kCells)) return;
    SetClassIndoorTemps(1, static_cast<Integer>(c));
    cls_ = c;
    guess_[0] = guess[0];
    guess_[1] = guess[1];
    Read(run, balance, c, cells_);
  }

 private:
  static constexpr int kCells = 5;
  static std::uint32_t Bits(Single x) { return std::bit_cast<std::uint32_t>(x); }
  static bool Same(const std::uint32_t* a, const std::uint32_t* b, int n) {
    for (int i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  static void Read(const RunTables& run, const BalanceTables& balance, int c, std::uint32_t (&cells)[kCells]) {
    cells[0] = Bits(run.Lv_ClassLeakConductance.at(c));
    cells[1] = Bits(balance.Lv_ClassLossFactor.at(0, c));
    cells[2] = Bits(balance.Lv_ClassLossFactor.at(1, c));
    cells[3] = Bits(balance.Lv_ClassLossRecip.at(0, c));
    cells[4] = Bits(balance.Lv_ClassLossRecip.at(1, c));
  }

  int cls_ = kClassMin - 1;
  std::uint32_t guess_[2] = {};
  std::uint32_t cells_[kCells] = {};
};

// Writes what a class's passes kept when the classes end by an error.
class CurveRowWriteGuard {
 public:
  explicit CurveRowWriteGuard(ClassCurveRow& row) : row_(row) {}
  CurveRowWriteGuard(const CurveRowWriteGuard&) = delete;
  CurveRowWriteGuard& operator=(const CurveRowWriteGuard&) = delete;
  ~CurveRowWriteGuard() { row_.Write(); }

 private:
  ClassCurveRow& row_;
};

bool IsBalanceJump(double left, double middle, double right) {
  if (left < 0.0) return right < 0.0 ? middle > 0.25 : std::fabs(middle) > 1.0;
  return right > 0.0 ? middle < -0.25 : std::fabs(middle) > 1.0;
}

void RunActivCool(CoolDiagnostics& diag) {
  RunTables& run = runTables();
  BalanceTables& balance = balanceTables();
  BvInput& bv = Bv();
  const Integer u = run.USERDAY_I;

  run.Lv_RegimeMarks.at(1) = kCoolNoRegimeClass;
  run.Lv_RegimeMarks.at(2) = kCoolNoRegimeClass;
  run.Kv_EffectiveHoursSum.at(1) = 0.0f;
  run.Kv_EffectiveHoursSum.at(2) = 0.0f;
  Integer& highRef = balance.Kv_HighestUsedClass.at(0);
  Integer& lowRef = balance.Kv_LowestUsedClass.at(0);
  if (highRef > kClassMax) highRef = kClassMax;
  if (lowRef < kClassMin) lowRef = kClassMin;
  const int low = lowRef;
  const int high = highRef;

  const bool fanHeat = run.Bv_FanHeatShare > 0.0f;
  for (int c = low; c <= high; ++c) {
    diag.cls = static_cast<Integer>(c);
    run.Kv_EffectiveHoursSum.at(1) += run.Kv_EffectiveHours.at(1, c);
    run.Kv_EffectiveHoursSum.at(2) += run.Kv_EffectiveHours.at(2, c);
    if (fanHeat) SetFanHeatGain(run, balance, u, c);
  }
  if (run.Kv_EffectiveHoursSum.at(1) == 0.0f || run.Kv_EffectiveHoursSum.at(2) == 0.0f) return;

  for (int i = 4; i <= 7; ++i) run.Lv_RegimeMarks.at(i) = kCoolNoRegimeClass;
  run.Lv_RegimeFirst.at(0) = kCoolNoRegimeFirst;
  run.Kv_EffectiveHoursSum.at(0) = 0.0f;
  run.Lv_RegimeMarks.at(8) = 0.0f;
  bv.Bv_ForcedNightCool_ON.at(u) = kForcedNightCoolOnPreset;
  SetCalcShowBar(0.0);

  diag.level = 1;
  std::array<PersonsHeat, 3> persons{};
  Single nightSupply = 0.0f;
  int pass = 1;
  // The class whose supply air stands for all its passes. Without forced night cooling it reads
  // only what no pass of the class writes (the input, the intake and outdoor air, the colder
  // classes' temperatures) and nothing else in a pass writes it; an error box is shown again.
  int supplyAirClass = kClassMin - 1;
  const Single& forcedNightCool = Bl().Bl_ForcedNightCool.at(u);
  // The class's flow limits likewise, from the pass that asked them.
  ClassFlowLimitStore flowLimits;
  // The curve columns of the class's passes, written once it is done (or the classes end by an
  // error); only where nothing runs between the passes: no window's events.
  ClassCurveRow curveRow;
  const CurveRowWriteGuard curveRowGuard(curveRow);
  ClassCurveRow* const curves = InSideRun() || !mainWindowServices().DoEvents ? &curveRow : nullptr;
  // Nothing to show and no events to run: the bar's steps are left out.
  const bool showsBar = !InSideRun() && (calcShowLink().SetBarWidth || mainWindowServices().DoEvents);
  GuessedLossCells guessedLoss;
  // The class's daily mean outdoor temperature, the same for all its passes.
  int meanClass = kClassMin - 1;
  Single mean = 0.0f;
  for (int c = low; c <= high;) {
    diag.cls = static_cast<Integer>(c);
    if (meanClass != c) {
      mean = static_cast<Single>((10.0 * run.Kv_DayPartTemp.at(1, c) + 14.0 * run.Kv_DayPartTemp.at(2, c)) / 24.0);
      meanClass = c;
    }
    guessedLoss.Set(run, balance, c);
    for (int d = 1; d <= 2; ++d) {
      const double fan = fanHeat ? run.Lv_FanHeatGain.at(d - 1, c) : 0.0;
      balance.Lv_GainRise.at(u, d, c) = static_cast<Single>(
          (static_cast<double>(balance.Lv_PowerSet.at(u, 0, d, c)) + fan) * balance.Lv_ClassLossRecip.at(d - 1, c));
    }
    if (supplyAirClass != c) {
      // The night-cooling switch reads 0 afterwards only where it could not have been on.
      if (SupplyAirCalc(static_cast<Integer>(c)) && forcedNightCool == 0.0f) supplyAirClass = c;
    }
    CalcClassSystemTemps(run.Lv_InDoorTemp_Set.at(u, c, 1), static_cast<Integer>(c), mean, flowLimits, curves);
    if (forcedNightCool != 0.0f) flowLimits = ClassFlowLimitStore{};
    // Without forced night cooling nothing reads the loss cells before the next pass sets them from
    // its guess: the class's own temperatures set them once it is done.
    const bool lossAtEnd = forcedNightCool == 0.0f;
    if (!lossAtEnd)
      SetClassLossFactors(run.Lv_ClassIndoorTemp.at(u, 1, c), run.Lv_ClassIndoorTemp.at(u, 2, c),
                          static_cast<Integer>(c));
    // With the switch off the answer is no, and nothing is latched.
    if (forcedNightCool != 0.0f && ForcedNightCoolActive(static_cast<Single>(c / 2.0), 0)) {
      NightCoolSupplyAir(run, bv, u, c, nightSupply);
      run.Lv_SupplyAirTemp.at(u, 2, c) = nightSupply;
      ClassFlowLimitStore ownLimits;
      CalcClassSystemTemps(run.Lv_InDoorTemp_Set.at(u, c, 1), static_cast<Integer>(c), mean, ownLimits, curves);
    }
    // One class in use fills the bar at once.
    if (showsBar)
      SetCalcShowBar(high > low ? static_cast<double>(c - low) / (high - low) * kCalcShowBarWidth : kCalcShowBarWidth);
    // Without forced night cooling the fans' heat stands as the sums before the classes left it:
    // it reads the last balance's flows and the input, which no pass changes.
    if (fanHeat && forcedNightCool != 0.0f) SetFanHeatGain(run, balance, u, c);

    for (int d = 1; d <= 2; ++d) {
      if (bv.Bv_PersonVariated == 1)
        PersonsHeatOfDayPart(balance, u, d, c, pass, run.Lv_ClassIndoorTemp.at(u, d, c), persons);
      else
        persons[static_cast<std::size_t>(d)].iterate = false;
    }

    Single& guessDay = run.Lv_IndoorTempGuess.at(0);
    Single& guessNight = run.Lv_IndoorTempGuess.at(1);
    const bool movedDay = MoveGuess(guessDay, run.Lv_ClassIndoorTemp.at(u, 1, c));
    const bool movedNight = MoveGuess(guessNight, run.Lv_ClassIndoorTemp.at(u, 2, c));
    if (movedDay || movedNight) persons[1].iterate = persons[2].iterate = true;
    if (persons[1].iterate && persons[2].iterate && pass < kMaxClassPasses && run.Ps_CalcQuality < 2) {
      ++pass;
      continue;
    }
    if (lossAtEnd)
      SetClassLossFactors(run.Lv_ClassIndoorTemp.at(u, 1, c), run.Lv_ClassIndoorTemp.at(u, 2, c),
                          static_cast<Integer>(c));
    curveRow.Write();
    pass = 1;
    guessDay = run.Lv_ClassIndoorTemp.at(u, 1, c);
    guessNight = run.Lv_ClassIndoorTemp.at(u, 2, c);
    ++c;
  }

  UnloadCalcShow();
  for (int c = kClassMin; c < low; ++c) CopyClass(run, balance, u, c, low);
  for (int c = high + 1; c <= kClassMax; ++c) CopyClass(run, balance, u, c, high);
  SmoothClassBalanceTemps(u, static_cast<Integer>(low), static_cast<Integer>(high));
  Dr_IndoorTempFreq();
  diag.level = 10;
}

}  // namespace

void SmoothClassBalanceTemps(Integer u, Integer low, Integer high) {
  BalanceTables& balance = balanceTables();
  for (int d = 1; d <= 2; ++d) {
    auto delta = [&](int j) {
      return static_cast<double>(balance.Lv_BalansTemp.at(u, d, j)) - balance.Lv_ClassBalanceTemp.at(u, d, j);
    };
    for (int k = low; k <= high - 2; ++k) {
      if (!IsBalanceJump(delta(k), delta(k + 1), delta(k + 2))) continue;
      auto mean = [&](Single& middle, Single left, Single right) {
        middle = static_cast<Single>((static_cast<double>(left) + right) / 2.0);
      };
      mean(balance.Lv_BalansTemp.at(u, d, k + 1), balance.Lv_BalansTemp.at(u, d, k),
           balance.Lv_BalansTemp.at(u, d, k + 2));
      mean(balance.Lv_ClassBalanceTemp.at(u, d, k + 1), balance.Lv_ClassBalanceTemp.at(u, d, k),
           balance.Lv_ClassBalanceTemp.at(u, d, k + 2));
      mean(balance.Lv_ClassBalanceAux.at(d - 1, k + 1), balance.Lv_ClassBalanceAux.at(d - 1, k),
           balance.Lv_ClassBalanceAux.at(d - 1, k + 2));
    }
  }
}

CalcShowLink& calcShowLink() {
  static CalcShowLink link;
  return link;
}

void ActivCool() {
  CoolDiagnostics diag;
  try {
    RunActivCool(diag);
  } catch (const RuntimeError& e) {
    UnloadCalcShow();
    const std::string level = diag.level == 0 ? std::string() : CStr(diag.level);
    const std::string text = e.Description() + "  Pv_DayPart = " + CStr(appState().Pv_DayPart) +
                             "\nFTempI = " + CStr(diag.cls) + "\nnivo= " + level + "\nLA = ";
    ReportCalcError(e, text, vbExclamation, "ActivCool_error");
  }
}

}  // namespace qn7
