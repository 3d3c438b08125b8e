/*
 * Turns a row code of the monthly table into figures by first resolving it to a result-part rule
 * or to a heat-supply unit and use; a code that fits neither ends in a fallback value or a null
 * pointer. Month figures come from the window's own result sets in the state, and the rule decides
 * whether they are rescaled with the run's year result. The year total either reads a year value
 * or adds up twelve month figures, depending on the period choice. In the latter case the month
 * shares in the state must already be filled, since each month is multiplied by its share.
 */
#include "results/monthly/month_row_values.h"

#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Direct takes the month set's figure as it stands; Scaled multiplies it by run year / window
// year.
enum class MonthRead { Direct, Scaled };
// Which result gives the year value: the run's own year result, or month 0 of the window's sets.
enum class Year { Run, Window };

// The accessor is a member pointer, so one evaluation path serves all these rows; screen and print
// can still treat the same month differently, as rows 0 and 3 do.
struct RowRule {
  FysikalClass& (ResultatClass::*part)();
  MonthRead screenMonth;
  MonthRead printMonth;
  Year year;
};

// Rows 0..15, then 36 and 37.
const RowRule* RuleOf(Integer code) {
  using R = ResultatClass;
  // Position is meaning here: entries 0..15 are found by their code, and the last two serve 36 and
  // 37. An entry inserted in between would shift every later row to another result part.
  static const RowRule kRules[18] = {
      {&R::HeatRad, MonthRead::Direct, MonthRead::Scaled, Year::Run},          {&R::HeatBatt, MonthRead::Scaled, MonthRead::Scaled, Year::Run},
      {&R::HotWater, MonthRead::Direct, MonthRead::Direct, Year::Window},      {&R::TotalHeat, MonthRead::Direct, MonthRead::Scaled, Year::Run},
      {&R::HeatHX, MonthRead::Scaled, MonthRead::Scaled, Year::Run},           {&R::CoolMachWaterEl, MonthRead::Scaled, MonthRead::Scaled, Year::Run},
      {&R::CoolMachEl, MonthRead::Scaled, MonthRead::Scaled, Year::Run},       {&R::LightPart, MonthRead::Direct, MonthRead::Direct, Year::Window},
      {&R::AuxPart, MonthRead::Direct, MonthRead::Direct, Year::Window},       {&R::FanPart, MonthRead::Scaled, MonthRead::Scaled, Year::Run},
      {&R::ExtraEl, MonthRead::Scaled, MonthRead::Scaled, Year::Run},          {&R::ElTotal, MonthRead::Scaled, MonthRead::Scaled, Year::Window},
      {&R::CoolMachWater, MonthRead::Scaled, MonthRead::Scaled, Year::Run},    {&R::CoolBatt, MonthRead::Scaled, MonthRead::Scaled, Year::Run},
      {&R::CoolTotal, MonthRead::Scaled, MonthRead::Scaled, Year::Run},        {&R::CoolHX, MonthRead::Scaled, MonthRead::Scaled, Year::Run},
      {&R::PersonPart, MonthRead::Direct, MonthRead::Direct, Year::Window},    {&R::SolarPart, MonthRead::Direct, MonthRead::Direct, Year::Window}};
  if (code >= 0 && code <= 15) return &kRules[code];
  if (code == 36) return &kRules[16];
  if (code == 37) return &kRules[17];
  return nullptr;
}

// The unit and use of a heat-supply row; false for other codes.
bool SupplyRow(Integer code, Integer& unit, Integer& use) {
  // Uses repeat in blocks of four with the total last: code 21 gives unit 2 and (21 - 16) % 4 = 1,
  // so use 2, while code 23 gives use 0.
  static constexpr Integer kUses[4] = {1, 2, 3, 0};
  if (code >= 16 && code <= 23) {
    unit = code <= 19 ? 1 : 2;
    use = kUses[(code - 16) % 4];
    return true;
  }
  if (code == kUnit5TotalCode) {
    unit = 5;
    use = 0;
    return true;
  }
  return false;
}

// The day is checked against 0..2 here, before it selects a month set.
Integer UserDay() {
  const Integer d = runTables().USERDAY_I;
  CheckSubscript(d, 0, 2);
  return d;
}

// kWh of the heat supply as Wh per m² of floor area.
Single SupplyValue(MonthDataState& state, Integer unit, Integer use, Integer month, Integer day) {
  CheckSubscript(day, 0, 2);
  const Primärenergi& supply = *MyPrimEnergy();
  const Single e = month == 0 ? supply.Energy(day, use, state.EnergyKind, unit)
                              : supply.EnergyMonth_CAL(day, use, state.EnergyKind, unit, month);
  const Single area = Bv().Bv_Totalyta;
  // 5000 kWh over 200 m² gives 25 kWh/m², shown as 25000 Wh/m².
  return area == 0 ? 0.0F : static_cast<Single>(e / area * 1000.0);
}

// The screen window always takes its year from set 0, whereas print follows the current user day.
Single WindowYear(MonthDataState& state, MonthWindowKind kind, const RowRule& rule, Integer day) {
  ResultatClass& year = state.MonthWindowResults(0, kind == MonthWindowKind::Screen ? 0 : UserDay());
  return (year.*rule.part)().Ene(day);
}

Single YearValue(MonthDataState& state, MonthWindowKind kind, const RowRule& rule, Integer day) {
  if (rule.year == Year::Run) return (YearResult().*rule.part)().Ene(day);
  return WindowYear(state, kind, rule, day);
}

}  // namespace

bool WholeYearChosen(const FormAccess& form) {
  const ControlId whole("Periody", 0);
  // The presence test must come first, so that the value of a missing control is never read.
  return !form.HasControl(whole) || form.Value(whole) != 0;
}

Single EVal1(const FormAccess& form, MonthDataState& state, MonthWindowKind kind, Integer code, Integer month,
             Integer day) {
  CheckSubscript(month, 0, 12);
  Single v = kNoMonthRow;
  Integer unit = 0, use = 0;
  if (const RowRule* rule = RuleOf(code)) {
    const Single a = (state.MonthWindowResults(month, UserDay()).*rule->part)().Ene(day);
    const MonthRead how = kind == MonthWindowKind::Screen ? rule->screenMonth : rule->printMonth;
    if (how == MonthRead::Direct) {
      v = a;
    } else {
      // Brought to the run's year; a window year of 0 leaves nothing to scale by.
      const Single c = WindowYear(state, kind, *rule, day);
      // With a month of 10, a run year of 120 and a window year of 100 the result is 12. The
      // product is formed in double and narrowed only at the end.
      v = c == 0 ? 0.0F : static_cast<Single>(static_cast<double>(a) * (YearResult().*rule->part)().Ene(day) / c);
    }
  } else if (SupplyRow(code, unit, use)) {
    v = SupplyValue(state, unit, use, month, day);
  }
  // The share applies to supply rows too, and the range check on the month at the top also guards
  // this index.
  if (!WholeYearChosen(form)) v *= state.MonthPart[static_cast<std::size_t>(month)];
  return v;
}

Single EValTotal_xx(MonthDataState& state, MonthWindowKind kind, Integer code, Integer day) {
  Integer unit = 0, use = 0;
  if (const RowRule* rule = RuleOf(code)) return YearValue(state, kind, *rule, day);
  if (SupplyRow(code, unit, use)) return SupplyValue(state, unit, use, 0, day);
  return 0.0F;
}

Single EValTotal_VV(const FormAccess& form, MonthDataState& state, MonthWindowKind kind, Integer code, Integer day) {
  if (WholeYearChosen(form)) {
    if (kind == MonthWindowKind::Screen && code == 11) return YearResult().ElTotal().Ene(day);
    Integer unit = 0, use = 0;
    // Tested beforehand because EValTotal_xx answers 0 for an unknown code, which could not be
    // told from a real zero.
    if (RuleOf(code) == nullptr && !SupplyRow(code, unit, use)) return kNoMonthRow;
    return EValTotal_xx(state, kind, code, day);
  }
  double sum = 0;
  for (Integer m = 1; m <= 12; ++m) {
    if (kind == MonthWindowKind::Screen) {
      // EVal1 has already applied the month's share, so the sum must not be weighted again.
      sum += EVal1(form, state, kind, code, m, day);
    } else {
      // Created on first need and kept in the state, so later months and rows reuse the same
      // object.
      if (!state.ShowValues) state.ShowValues = std::make_unique<MonthValueToShow_Class>();
      sum += state.ShowValues->EVal1(code, m, day);
    }
  }
  return static_cast<Single>(sum);
}

// Heat-supply codes also give nullptr, as their figures are calculated and have no result part.
// The pointer refers into the result set, so the caller must not delete it.
FysikalClass* GetObject(MonthDataState& state, Integer code, Integer month) {
  const RowRule* rule = RuleOf(code);
  if (rule == nullptr) return nullptr;
  return &(state.MonthWindowResults(month, UserDay()).*rule->part)();
}

void set_2_rad() {
  const Long mode = popt().Precentation_Mode_G;
  if (mode < 1 || mode > 3) MsgBox("Error in RES.Set_2_Rad-step 25 Precentation_Mode_G=" + CStr(mode));
}

}  // namespace qn7
