/*
 * Draws one user day's climate-control system on a page with fixed rows. PrintSystem catches
 * runtime errors around SystemPage, which turns the stored system choice into a bit `g` and passes
 * it to most of the block functions; they test it to decide which rows to draw. The blocks keep
 * apart only by their row numbers and by left and right halves, so moving a row means checking its
 * neighbours in other functions. They read the shared input records through Bv(), Bl() and Lv().
 * The detail sections instead follow a running row, which SysSchedule sets and PrintSystemDetails
 * advances.
 */
#include "printing/system_print.h"

#include <array>
#include <cmath>
#include <string>

#include "calc/air_flow_units.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "printing/diagrams/diagram_target.h"
#include "printing/form_sheet.h"
#include "printing/print_cells.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "printing/schedule_print.h"
#include "printing/value_rows.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kSystemTitleText = 3336;
// Index 0 goes with user day 1, index 1 with any other day; SysTitle makes that choice.
constexpr Integer kSystemUserDayTexts[] = {7563, 7564};
constexpr const char* kSystemFlowUnit = "[l/s·m²]";
constexpr const char* kSystemTempUnit = "[°C]";

std::string SysText(Integer n) { return popt().Language().Strings(n); }

bool SysToPaper() { return !popt().prints().preview; }

// Gives a value row's top in centimetres: row 0 lies at 6.7, row 24 at 6.7 + 14.4 = 21.1.
double SysRowY(double r) { return 6.7 + 0.6 * r; }

// The left half passes 1, 7 and 9 as its positions and the right half 11, 16 and 18, so two calls
// with the same row number stand side by side. `values` holds eight slots of which `columns` says
// how many count: 1 as a rule, 2 for a pair of day parts, and 0 with the underlined mode for an
// option that is off.
void SysValueRow(bool right, Integer decimals, const std::string& label, std::array<Single, 8> values,
                 const std::string& unit, double row, Integer displayMode = value_mode::NonNegative,
                 Integer columns = 1) {
  ValueRowFonts f;
  f.labelSize = f.valueSize = 10;
  double frame = right ? 11 : 1;
  PrintValueRow(decimals, displayMode, columns, label, values, unit, frame, right ? 16 : 7, right ? 18 : 9, row, f);
}

void SysField(const std::string& label, const std::string& value, double x, double y, double width, double size,
              bool bold) {
  FieldFonts f;
  f.labelSize = f.valueSize = size;
  f.labelBold = f.valueBold = bold;
  PrintTextField(label, value, x, y, width, 0.6, 1, 0, f);
}

// Heading fields are 10 wide at the left edge and 18 on the right half.
void SysHeading(const std::string& label, double x, double y, const std::string& value = "") {
  SysField(label, value, x, y, x < 5 ? 10 : 18, 10, false);
}
void SysBold(const std::string& label, double y) { SysField(label, "", 1.5, y, 10, 10, true); }
// Takes a row number and converts it itself, while SysHeading and SysBold above take centimetres.
void SysList(const std::string& label, const std::string& value, double x, double row) {
  SysField(label, value, x, SysRowY(row), 10, 12, false);
}

// `y` is in centimetres. `width` has effect on the left half only; a right-hand box is 8.9 wide
// whatever is passed.
void SysCheckBox(bool right, bool ticked, const std::string& label, double y, double width = 10) {
  double x = right ? 10.6 : 1.5;
  PrintCheckBoxField(ticked, label, "", x, y, right ? 8.9 : width, right ? 0.5 : 0.6, 10, false, false, 1, 0);
}

// Looks at the lowest bit alone, so 1 and -1 both count as set and 2 does not.
bool Odd(Integer v) { return (v & 1) != 0; }

// Flow i of the user day: as typed in its unit, or the internal value in l/s·m².
std::pair<Single, std::string> SysFlow(Integer u, Integer entry, Single internal) {
  const BvInput& bv = Bv();
  const Integer sort = bv.Bv_FlowExcSort.at(u, entry);
  // Any unit number but 0 means the user typed this flow: the text is parsed and printed beside
  // its own unit, with no conversion to l/s·m². With 0 the caller's internal value is used.
  if (sort != 0) return {static_cast<Single>(CDbl(NumValue(std::string_view(bv.Bv_FlowExcData.at(u, entry))))),
                         AirFlowUnitLabel(sort)};
  return {internal, kSystemFlowUnit};
}

void SysFlowRow(Integer decimals, const std::string& label, const std::pair<Single, std::string>& flow, double row) {
  SysValueRow(false, decimals, label, {flow.first}, flow.second, row);
}

std::string SysTitle(Integer u) {
  std::string title = SysText(kSystemTitleText);
  // The day is named only when the run has two user days; otherwise the title stands alone.
  if (runTables().Bl_TwoUserDays) title += " " + LCase(SysText(kSystemUserDayTexts[u == 1 ? 0 : 1]));
  return title;
}

// A temperature is set above -50 (a value that is no number is not set).
bool SysTempSet(Single t) { return t > -50; }

// `g` carries one bit per kind of system, as set in SystemPage: 1, 2 and 4 for choices 1 to 3, and
// 8 for choices 4 and 5. Mask 14 therefore means choices 2 to 5, mask 7 choices 1 to 3 and mask 3
// choices 1 and 2. With an unknown choice `g` is 0 and the rows guarded by it are left out.
void SysFlows(Integer u, Integer g) {
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  const Integer twoFlow = bl.Bl_TwoFlow.at(u), nightFan = bv.Bv_NightFan.at(u);
  if (g != 0) {
    // A two-flow value of exactly 1 takes precedence; otherwise the night fan setting decides
    // between the plain text and the one with an addition.
    const std::string label = twoFlow == 1 ? SysText(2582) : nightFan != 0 ? SysText(1010) : SysText(1010) + " " + SysText(481);
    SysFlowRow(3, label, SysFlow(u, 1, bv.Bv_SupplyAirFlow_Dim.at(u)), 2);
  }
  if (g == 1 && Odd(twoFlow)) {
    SysFlowRow(3, SysText(2584), SysFlow(u, 2, runTables().LowSupplyAirFlow), 3);
    SysValueRow(false, 1, SysText(2585), {bv.Bv_DFlowBreak.at(u, 1)}, kSystemTempUnit, 4);
  }
  if ((g & 14) != 0) SysFlowRow(2, SysText(2586), SysFlow(u, 3, bv.Bv_HygienFlow.at(u, 1)), 5);
  // Choices 2 to 5 get this row in any case, choice 1 only when the night fan value is even.
  if ((g & 14) != 0 || (g == 1 && !Odd(nightFan))) SysFlowRow(2, SysText(2587), SysFlow(u, 4, bv.Bv_HygienFlow.at(u, 2)), 6);
  if (g == 1) SysCheckBox(true, twoFlow != 0, SysText(2588), SysRowY(2));
  if ((g & 3) != 0) SysCheckBox(true, nightFan != 0, SysText(921), SysRowY(3.6));
  if ((g & 7) != 0) SysCheckBox(true, bv.Bv_CoolRegen.at(u) != 0, SysText(2589), SysRowY(5.2));
  // Choice 4 and 5 share a bit but choice 2 has its own, so this test on the stored choice agrees
  // with `g == 2`.
  if (bv.Bv_Systemval.at(u) == 2) SysCheckBox(true, bv.Bv_FreqContr.at(u) != 0, SysText(2590), SysRowY(6));
}

// The set temperatures pick one of three layouts. With the high value and both outdoor limits set,
// low is paired with outMax and high with outMin. With high set but a limit missing, for instance
// high 22 and outMax -99, low and high are printed as a pair under a heading. Without high, only
// low is used, even if the outdoor limits are set.
void SysSupplyAirTemps(Integer u) {
  const BvInput& bv = Bv();
  const Single low = bv.Bv_SupplyAirTemp_low.at(u), high = bv.Bv_SupplyAirTemp_high.at(u);
  const Single outMax = bv.Bv_UteTempMax_inblås.at(u), outMin = bv.Bv_UteTempMin_inblås.at(u);
  if (SysTempSet(high) && SysTempSet(outMax) && SysTempSet(outMin)) {
    SysValueRow(false, 1, SysText(2591), {low}, kSystemTempUnit, 8);
    SysValueRow(true, 1, SysText(2592), {outMax}, kSystemTempUnit, 8);
    SysValueRow(false, 1, SysText(2591), {high}, kSystemTempUnit, 9);
    SysValueRow(true, 1, SysText(2593), {outMin}, kSystemTempUnit, 9);
  } else if (SysTempSet(high)) {
    SysBold(SysText(7332), SysRowY(8));
    SysValueRow(false, 1, SysText(7333), {low}, kSystemTempUnit, 9);
    SysValueRow(true, 1, SysText(7334), {high}, kSystemTempUnit, 9);
  } else {
    // The single temperature is printed in both halves and again in the sentence below, there
    // through CStr and so not held to one decimal.
    SysValueRow(false, 1, SysText(2593), {low}, kSystemTempUnit, 8);
    SysValueRow(true, 1, SysText(2594), {low}, kSystemTempUnit, 8);
    SysBold(SysText(2595) + CStr(low) + SysText(2596), SysRowY(9));
  }
}

void SysFanAndCooling(Integer u, Integer g) {
  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  if (g != 0) SysValueRow(false, 3, SysText(2597), {bv.Bv_Fantal.at(u)}, "[kW/(m³/s)]", 11);
  // Choices 4 and 5 stop here with the fan row alone; the rows below are for choices 1 to 3.
  if ((g & 7) == 0) return;
  SysValueRow(false, 1, SysText(2599), {bv.Bv_Verkningsgrad.at(u)}, "[%]", 12);
  if (bl.Bl_AC.at(u) != 0) {
    // The value row has an empty label because the check box on the same row 13 carries the
    // caption. The two calls must keep the same row number, and the same holds for rows 14 and 15.
    SysValueRow(false, 3, "", {bv.Bv_CoolFactor.at(u)}, "[-]", 13);
    SysCheckBox(false, true, SysText(2600), SysRowY(13));
  } else {
    SysValueRow(false, 1, "", {bv.Bv_CoolFactor.at(u)}, "[-]", 13, value_mode::Underlined, 0);
    SysCheckBox(false, false, SysText(2601), SysRowY(13));
  }
  // Row 14 belongs to choice 3 alone.
  if (g != 4) return;
  if (bl.Bl_FreeCool.at(u) != 0) {
    SysValueRow(false, 1, "", {bv.Bv_FreeCoolTemp.at(u)}, kSystemTempUnit, 14);
    SysCheckBox(false, true, SysText(2602), SysRowY(14));
  } else {
    SysValueRow(false, 1, "", {bv.Bv_FreeCoolTemp.at(u)}, kSystemTempUnit, 14, value_mode::Underlined, 0);
    SysCheckBox(false, false, SysText(1523), SysRowY(14));
  }
}

// Called for choices 1 and 2 only. When the setting is 0, row 15 shows an unticked box and the
// right-hand block is skipped; otherwise the box names the start condition and the right half
// lists the limits.
void SysNightCooling(Integer u) {
  const BvInput& bv = Bv();
  const AktivNattKylaRecord& a = bv.AktivNattKyla;
  const Single on = Bl().Bl_ForcedNightCool.at(u);
  if (on == 0) {
    SysValueRow(false, 1, "", {bv.Bv_ForcedNightCool_OFF.at(u)}, kSystemTempUnit, 15, value_mode::Underlined, 0);
    SysCheckBox(false, false, SysText(2604), SysRowY(15));
    return;
  }
  std::string label;
  double width = 15;
  // Settings 0 to 2 have complete texts and a narrower box. Settings 3 to 5 append a temperature:
  // the lowest permitted one, Lv_BörTemp or the record's own start value. With setting 3 and a
  // lowest permitted 21, the text ends in 21.0. Any other setting is itself printed as the number.
  switch (a.IndoorTempStartSet) {
    case 0: label = SysText(932), width = 10; break;
    case 1: label = SysText(933), width = 10; break;
    case 2: label = SysText(934), width = 10; break;
    case 3: label = SysText(935) + Format(Lv().Lv_MinTillatenTemp.at(u, 1), "00.0"); break;
    case 4: label = SysText(935) + Format(Lv().Lv_BörTemp.at(u, 1), "00.0"); break;
    case 5: label = SysText(935) + Format(a.IndoorTempStart, "00.0"); break;
    default: label = SysText(936) + Format(a.IndoorTempStartSet, "0.0") + ")"; break;
  }
  SysCheckBox(false, true, label, SysRowY(15), width);
  // Headings here are placed in centimetres and value rows by row number: 12.7 is the height of
  // row 10, just above row 11 at 13.3. Shifting the block means changing both kinds of figure.
  SysHeading(SysText(2603), 11.5, 12.7);
  SysValueRow(true, 1, SysText(937), {a.MinTempUte}, kSystemTempUnit, 11);
  SysValueRow(true, 1, SysText(938), {a.MaxTempUte}, kSystemTempUnit, 12);
  SysHeading(SysText(a.Lowtempaction != 0 ? 940 : 939), 10.6, 14.4);
  // A set value of 1 refers to the system's own low supply-air temperature instead of the one
  // stored in this record; the upper limit below does the same with the high one.
  SysValueRow(true, 1, SysText(941), {a.MinInAirTempSet == 1 ? bv.Bv_SupplyAirTemp_low.at(u) : a.MinInAirTemp},
              kSystemTempUnit, 14, value_mode::NumberAlso);
  if (a.UseCoolingset == 1.0f) {
    SysHeading(SysText(942), 10.6, 15.6);
    SysValueRow(true, 1, SysText(943), {a.MaxInAirTempSet == 1 ? bv.Bv_SupplyAirTemp_high.at(u) : a.MaxInAirTemp},
                kSystemTempUnit, 16, value_mode::NumberAlso);
  } else {
    SysHeading(SysText(944), 10.6, 15.6);
  }
}

void SysWindowAiring(Integer u) {
  const FönsteröppningarRecord& w = Bv().Fönsteröppningar;
  // Values 1 and 2 belong to the upper temperature (day, night), 3 and 4 to the lower.
  auto value = [&](int k) { return w.Öppningsgr.at((k - 1) % 2, (k - 1) / 2); };
  // This block uses the same right-hand area as the night-cooling limits. The two cannot meet,
  // since one needs bit 8 of `g` and the other bits 1 or 2, and `g` never has more than one bit.
  SysHeading(SysText(2605), 11.5, 15.5);
  const std::string upper = FormatNumberForPrint(Variant(w.TempHigh), 2);
  const std::string lower = FormatNumberForPrint(Variant(w.TempLow), 2);
  // The rows run 1, 3, 2, 4, so both day values come before both night values. Value 3, for
  // example, is read from indices (0, 1): day, lower temperature.
  SysValueRow(true, 4, SysText(2606) + upper, {value(1)}, "", 16.1);
  SysValueRow(true, 4, SysText(2607) + lower, {value(3)}, "", 17.1);
  SysValueRow(true, 4, SysText(2608) + upper, {value(2)}, "", 18.1);
  SysValueRow(true, 4, SysText(2609) + lower, {value(4)}, "", 19.1);
  SysValueRow(true, 1, SysText(2610), {w.typ != 0 ? w.TempLow : Lv().Lv_MinTillatenTemp.at(u, 1)}, "", 20.1);
}

// Marker values stand for "no limit entered" cases: a minimum of -100 or less and a maximum of 100
// or more are replaced by a text, and 999 leaves row 19 empty. The first value of each pair
// decides for both, so the second is printed without a test of its own.
void SysIndoorTemps(Integer u) {
  const LvInput& lv = Lv();
  SysHeading(SysText(2611), 1.5, SysRowY(17));
  if (lv.Lv_MinTillatenTemp.at(u, 1) > -100)
    SysValueRow(false, 1, SysText(2613), {lv.Lv_MinTillatenTemp.at(u, 1), lv.Lv_MinTillatenTemp.at(u, 2)},
                kSystemTempUnit, 18, value_mode::NonNegative, 2);
  else
    SysHeading(SysText(2612), 1.5, SysRowY(18));
  if (lv.Lv_BörTemp.at(u, 1) != 999)
    SysValueRow(false, 1, SysText(2614), {lv.Lv_BörTemp.at(u, 1), lv.Lv_BörTemp.at(u, 2)}, kSystemTempUnit, 19,
                value_mode::NonNegative, 2);
  if (lv.Lv_MaxTillatenTemp.at(u, 1) >= 100)
    SysHeading(SysText(2615), 1.5, SysRowY(20));
  else
    SysValueRow(false, 1, SysText(2616), {lv.Lv_MaxTillatenTemp.at(u, 1), lv.Lv_MaxTillatenTemp.at(u, 2)},
                kSystemTempUnit, 20, value_mode::NonNegative, 2);
  SysHeading(SysText(Bv().Bv_CoolFactor.at(u) == 1.0f ? 2618 : 2617), 1.5, SysRowY(21));
}

// The fan schedule block; the row counter ends at its last row. False without a schedule.
bool SysSchedule(Integer u, double& r) {
  // Set before the early returns, so that without a schedule the details start at row 24, where
  // this block would have begun.
  r = 24;
  ShemaGrupp& gs = popt().GS();
  if (gs.ExistShema(u, 0, 1, 1) == 0) return false;
  const Shema* s = gs.LShema(u, 0, 1, 1);
  if (s == nullptr) return false;
  SysHeading(SysText(2619), 1.5, SysRowY(24), s->Namn);
  // Up to 17 entries are listed as text, since they give at most 18 lines, which fill exactly two
  // columns of nine. Longer schedules get only the name, the curve and the averages.
  if (s->Ntal < 18) {
    SysHeading(SysText(2620), 1.5, SysRowY(25));
    std::string previous = "00:00", state;
    double offset = 0;
    r = 25;
    // Line i runs from the previous clock time to entry i's and takes its state from entry i - 1,
    // hence one line more than there are entries. With Ntal = 2 the first line goes from 00:00 to
    // the time of entry 1 with the state of entry 0. `state` is passed back in because
    // ScheduleStateText also receives the previous line's text.
    for (int i = 1; i <= s->Ntal + 1; ++i) {
      const std::string start = previous;
      const std::string clock = ScheduleClockText(s->Mat(i, 0));
      state = ScheduleStateText(s->Mat(i - 1, 1), state);
      r += 1;
      if (i == 10) {
        r -= 9;
        offset = 8.5;
      }
      SysList(SysText(2254) + " " + start + SysText(305) + clock + SysText(2621) + state, "", 1.5 + offset, r);
      previous = clock;
    }
    // Nine entries make ten lines, so the second column is in use; the curve is then drawn smaller
    // and the averages are left out.
    if (s->Ntal >= 9) {
      PrintSchemaCurve(0, 1, 1, 12, 20, 3, 2);
      return true;
    }
    PrintSchemaCurve(0, 1, 1, 10, 21.5, 8, 4.5);
    SysList(SysText(2622), Format(s->Avg(1), ".00"), 10, 33);
    SysList(SysText(2623), Format(s->Avg(2), ".00"), 10, 34);
  } else {
    SysList(SysText(2624), s->Namn, 1.5, 25);
    PrintSchemaCurve(0, 1, 1, 3, 23.5, 13.5, 4);
    SysList(SysText(2625), Format(s->Avg(1), ".00"), 1.5, 33);
    SysList(SysText(2626), Format(s->Avg(2), ".00"), 1.5, 34);
  }
  r = 34;
  return true;
}

void SystemPage() {
  printState().PrintProgressCount = 0;
  const Integer u = runTables().USERDAY_I;
  const BvInput& bv = Bv();
  const Integer choice = bv.Bv_Systemval.at(u);
  PrintBlankett(SysTitle(u), std::nullopt, std::nullopt, false);
  if (SysToPaper()) YieldToEvents();
  Integer g = 0;
  Integer nameText = 0;
  // An unknown choice leaves both values at 0: the name field is printed empty and the blocks that
  // depend on `g` draw little or nothing.
  switch (choice) {
    case 1: g = 1, nameText = 2577; break;
    case 2: g = 2, nameText = 896; break;
    case 3: g = 4, nameText = 2460; break;
    case 4: g = 8, nameText = 2436; break;
    case 5: g = 8, nameText = 3990; break;
    default: break;
  }
  FieldFonts nameFonts;
  nameFonts.labelSize = 14;
  nameFonts.valueSize = 12;
  nameFonts.labelBold = nameFonts.valueBold = true;
  double x = 1.5, y = 6.7;
  PrintTextField(nameText != 0 ? SysText(nameText) : "", "", x, y, 10, 0.6, 1, 0, nameFonts);
  SysFlows(u, g);
  if (SysToPaper()) YieldToEvents();
  if ((g & 7) != 0) SysSupplyAirTemps(u);
  if (SysToPaper()) YieldToEvents();
  SysFanAndCooling(u, g);
  if ((g & 3) != 0) SysNightCooling(u);
  if ((g & 8) != 0) SysWindowAiring(u);
  SysIndoorTemps(u);
  double r = 24;
  const bool schedule = SysSchedule(u, r);
  // Returning before the page break keeps a schedule without details from being followed by an
  // empty sheet.
  if (!SystemDetailsApply()) return;
  // After a schedule block the details continue on a page of their own, so that they never
  // cover the schedule's rows.
  if (schedule) {
    SheetPageBreak();
    PrintBlankett(SysTitle(u), std::nullopt, std::nullopt, false);
    // The new page has only the frame and title, so the details start at the top row, 6.7 cm.
    r = 0;
  }
  PrintSystemDetails(r);
}

void DetailTitle(const std::string& text, double row) {
  FieldFonts f;
  f.labelSize = 14;
  f.valueSize = 12;
  double x = 1.5, y = 0.6 * row + 6.7;
  PrintTextField(text, "", x, y, 10, 0.6, 1, 0, f);
}

void DetailSentence(const std::string& text, double row) {
  FieldFonts f;
  f.labelSize = 10;
  f.valueSize = 12;
  double x = 1.5, y = 0.6 * row + 6.7;
  PrintTextField(text, "", x, y, 20, 0.6, 1, 0, f);
}

// The typed controlled flow (entry 1 upper, 2 lower) in its unit, or the internal value.
std::string DetailFlow(Integer u, Integer entry, Single internal) {
  const BvInput& bv = Bv();
  const Integer sort = bv.Bv_FlowExcSort.at(u, entry);
  // Joins figure and unit into one string, because it is set into a sentence rather than a value
  // row as with SysFlow.
  if (sort != 0) return CStr(CDbl(NumValue(std::string_view(bv.Bv_FlowExcData.at(u, entry))))) + AirFlowUnitLabel(sort);
  return CStr(internal) + kSystemFlowUnit;
}

}  // namespace

bool SystemDetailsApply() {
  const Integer u = runTables().USERDAY_I;
  const BvInput& bv = Bv();
  return bv.Bv_SpecialInairI.at(u, 1) == 1 || bv.Bv_SpecialInairI.at(u, 2) == 1 ||
         bv.Bv_VerkningsgradVariUse.at(u, 1) == 1.0f;
}

// Each section moves on 1.2 rows after its title and after its last sentence, and 0.8 between
// sentences. The first two sections take 3.2 rows each and heat recovery 4.8, so all three
// together need 11.2 rows, or 6.72 cm. A section that does not apply leaves `row` unchanged.
void PrintSystemDetails(double& row) {
  const Integer u = runTables().USERDAY_I;
  const BvInput& bv = Bv();
  // Entries 0 and 1 are the lower and upper outdoor temperature for the supply air, 2 and 3 the
  // intake temperatures that go with them. Entries 4 and 5 are the outdoor temperatures for the
  // controlled flow.
  auto V = [&](int k) { return CStr(bv.Bv_SpecialInairV.at(u, k)); };
  // The detailed heat-recovery entries 0..6 are the data pairs (row, item) of the option table.
  auto E = [&](int k) { return CStr(bv.Bv_VerkningsgradVariabel(u, k % 2, k / 2 + 1)); };
  const auto L = [](const char* swedish, const char* english) { return CaptionByLanguage(swedish, english); };
  const std::string under = L("Vid en utetemperatur av (och under)", "At an outdoor temperature of (and below) ");
  const std::string over = L("Vid en utetemperatur av (och över)", "At an outdoor temperature of (and above) ");
  if (bv.Bv_SpecialInairI.at(u, 1) == 1) {
    DetailTitle(L("Special tillufts temperatur till byggnaden", "Special supply-air temperature to the building"), row);
    row += 1.2;
    const std::string intake = L("°C är tilluftintagets temperatur ", "°C the supply-air intake temperature is ");
    DetailSentence(under + V(0) + intake + V(2) + "°C", row);
    row += 0.8;
    DetailSentence(over + V(1) + intake + V(3) + "°C", row);
    row += 1.2;
  }
  const Integer choice = bv.Bv_Systemval.at(u);
  if ((choice == 1 || choice == 4) && bv.Bv_SpecialInairI.at(u, 2) == 1) {
    // Entry 2 and the low flow go with the lower outdoor temperature, entry 1 and the dimensioning
    // flow with the upper, the same pairing as in SysFlows.
    const std::string lower = DetailFlow(u, 2, runTables().LowSupplyAirFlow);
    DetailTitle(L("Utetemperaturstyrt luftflöde", "Air flow controlled by the outdoor temperature"), row);
    row += 1.2;
    const std::string flow = L("°C är luftflödet ", "°C the air flow is ");
    DetailSentence(under + V(4) + flow + lower, row);
    const std::string upper = DetailFlow(u, 1, bv.Bv_SupplyAirFlow_Dim.at(u));
    row += 0.8;
    DetailSentence(over + V(5) + flow + upper, row);
    row += 1.2;
  }
  if (bv.Bv_VerkningsgradVariUse.at(u, 1) != 1.0f) return;
  DetailTitle(L("Detaljerad data för värmeåtervinning", "Detailed data for heat recovery"), row);
  row += 1.2;
  const std::string efficiency = L("°C är verkningsgraden ", "°C the efficiency is ");
  // Even and odd entries alternate between the two data rows: 0 and 2 describe the lower outdoor
  // temperature, 1 and 3 the upper. E(3), for example, reads row 1, item 2.
  DetailSentence(under + E(0) + efficiency + E(2) + "%", row);
  row += 0.8;
  DetailSentence(over + E(1) + efficiency + E(3) + "%", row);
  row += 0.8;
  // The sentence names the reduction first, so entry 5 comes before its threshold in entry 4.
  DetailSentence(E(5) + L("% Minskning av verkningsgrad när temperatur på avluft är lägre än ",
                          "% Reduction of the efficiency when the exhaust-air temperature is lower than ") +
                     E(4) + "°C",
                 row);
  row += 0.8;
  DetailSentence(bv.Bv_VerkningsgradLimit.at(u) == 1.0f
                     ? L("Lägsta tillåtna avluftstemperatur ", "Lowest permitted exhaust-air temperature ") + E(6) + "°C"
                     : std::string(L("Ingen lägsta tillåtna avluftstemperatur", "No lowest permitted exhaust-air temperature")),
                 row);
  row += 1.2;
}

// Only RuntimeError is turned into a message; any other exception passes on to the caller.
void PrintSystem() {
  try {
    SystemPage();
  } catch (const RuntimeError& e) {
    MsgBox("Error:" + e.Description(), vbOKOnly, kSystemPrintErrorTitle);
  }
}

}  // namespace qn7
