#include "printing/setpoint_heat_print.h"

#include <array>
#include <string>

#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "printing/form_sheet.h"
#include "printing/print_cells.h"
#include "printing/printout_guard.h"
#include "printing/value_rows.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string SetpointText(Integer n) { return popt().Language().Strings(n); }

// Lines of the lower blocks: value rows at 0.6 line + 8.92 cm, boxes and headings at + 8.9.
double SetpointLineY(int line) { return 8.9 + 0.6 * line; }

void SetpointPair(int line, Integer label, const std::array<Single, 2>& v, const std::string& unit) {
  double frame = 1;
  PrintValueRow(2, value_mode::Number, 2, label != 0 ? SetpointText(label) : std::string(), {v[0], v[1]}, unit,
                frame, 11, 18, line + 3.7, ValueRowFonts{10, 10});
}

void SetpointBox(int line, Integer label, bool ticked) {
  double x = 1.5;
  double y = SetpointLineY(line);
  PrintCheckBoxField(ticked, SetpointText(label), "", x, y, 12, 0.6, 10, false, false, 1, 0);
}

// A value row that prints only when its choice holds, under the check box of that choice.
void SetpointChoiceLine(int line, Integer label, bool chosen, const std::array<Single, 2>& v,
                        const std::string& unit, bool ticked) {
  if (chosen) SetpointPair(line, 0, v, unit);
  SetpointBox(line, label, ticked);
}
void SetpointChoiceLine(int line, Integer label, bool chosen, const std::array<Single, 2>& v,
                        const std::string& unit) {
  SetpointChoiceLine(line, label, chosen, v, unit, chosen);
}

void SetpointField(Integer label, double x, double y, double width, const FieldFonts& fonts) {
  PrintTextField(SetpointText(label), "", x, y, width, 0.6, 1, 0, fonts);
}

void SetpointHeading(Integer label, double y) {
  FieldFonts bold;
  bold.labelSize = 10;
  bold.valueSize = 12;
  bold.labelBold = bold.valueBold = true;
  SetpointField(label, 2, y, 9, bold);
  SetpointField(1022, 11, y, 3.6, bold);
  SetpointField(1023, 14.2, y, 3.6, bold);
}

void SetpointSubHeading(int line, Integer label) {
  FieldFonts plain;
  plain.labelSize = plain.valueSize = 10;
  SetpointField(label, 2, SetpointLineY(line), 19, plain);
}

void DrawSetpointHeat() {
  EffDimRecord& e = Bv().EffDim;
  if (e.DUTEff_Choise == 0) e.DUTEff_Choise = kDefaultGainOptions;
  PrintBlankett(SetpointText(2412));

  DimEffektRecord r = SetpointHeatRecord();
  CalcDesignHeatingPower(r);

  const Integer bits = r.Flags;
  const bool whole = r.Sort != 0;
  const std::string power = whole ? "[kW]" : "[W/m²]";
  const std::string flow = whole ? "[l/s]" : "[l/s.m²]";
  const std::string degrees = "[°C]";

  // Top block: indoor temperature on the left, UA value on the right.
  const ValueRowFonts large{12, 12};
  double frame = 1;
  PrintValueRow(2, value_mode::NonNegative, 1, "", {r.I_Temp}, degrees, frame, 7, 9, -1, large);
  {
    double x = 1.5, y = 6.1;
    PrintCheckBoxField(e.I_Temp_Bv != 0, SetpointText(e.I_Temp_Bv != 0 ? 2413 : 567), "", x, y, 5, 0.6, 10, false,
                       false, 1, 0);
  }
  frame = 11;
  PrintValueRow(2, value_mode::NonNegative, 1, "", {r.UA}, "[kW/°C]", frame, 16, 18, -1, large);
  {
    double x = 10.6, y = 6.1;
    PrintCheckBoxField(e.UA_Bv != 0, SetpointText(e.UA_Bv != 0 ? 2414 : 2415), "", x, y, 5, 0.5, 10, false, false, 1,
                       0);
  }

  // The building.
  SetpointHeading(577, 7.8);
  SetpointChoiceLine(0, 3564, r.DUT_Choice[1] != 0, r.DUT_Shown, degrees);
  SetpointChoiceLine(1, 3566, r.DUT_Choice[2] != 0, r.DUT_Shown, degrees);
  // Transmission and leakage are both taken at the same outdoor temperature.
  SetpointPair(2, 3567, r.UA_TempShown, degrees);
  SetpointPair(3, 3568, r.UA_TempShown, degrees);
  SetpointPair(4, 3569, r.BuildingGross, power);
  SetpointSubHeading(5, 3570);
  SetpointChoiceLine(6, 3571, (bits & 2) != 0, r.GainSlab, power);
  SetpointSubHeading(7, 3572);
  SetpointChoiceLine(8, 3573, (bits & 4) != 0, r.GainVent, power);
  SetpointSubHeading(9, 3574);
  SetpointChoiceLine(10, 3575, (bits & 8) != 0, r.GainSolar, power);
  SetpointChoiceLine(11, 3576, (bits & 16) != 0, r.GainInternal, power);
  SetpointPair(12, 3577, r.GainSum, power);
  SetpointChoiceLine(13, 3578, (bits & 1) != 0, r.GainOwn, power);
  SetpointPair(14, 3579, r.BuildingNet, power);

  // The ventilation air.
  SetpointHeading(572, SetpointLineY(16));
  SetpointChoiceLine(18, 574, e.EUT_Choise == 0, r.EUT_Program, degrees);
  SetpointChoiceLine(19, 3564, e.EUT_Choise == 1, r.EUT_Own, degrees, r.EUT_Choice[1] != 0);
  SetpointChoiceLine(20, 3581, (bits & 32) != 0, r.HxRise, degrees);
  SetpointChoiceLine(21, 3582, (bits & 64) != 0, r.FanRise, degrees);
  SetpointPair(22, 3583, r.CoilInletTemp, degrees);
  SetpointPair(23, 3584, r.AirFlow, flow);
  SetpointPair(24, 2421, r.CoilPower, power);

  // The total.
  SetpointHeading(572, SetpointLineY(26));
  SetpointPair(28, 3579, r.TotalPower, power);
}

}  // namespace

DimEffektRecord SetpointHeatRecord() {
  const EffDimRecord& e = Bv().EffDim;
  DimEffektRecord r;
  r.DiffDay = e.DiffDay;
  r.Sort = e.Sort != 0 ? 1 : 0;
  r.Flags = static_cast<Integer>(e.DUTEff_Choise & 127);
  r.I_Temp = e.I_Temp_Bv == 1 ? Lv().Lv_MinTillatenTemp.at(runTables().USERDAY_I, 1) : e.I_Temp;
  if (e.UA_Bv == 1) {
    const RunTables& rt = runTables();
    r.UA = (rt.Lv_EnvelopeUA.at(6) + rt.Lv_EnvelopeUA.at(8)) / 1000;
  } else {
    r.UA = e.UA;
  }
  // A chosen option holds True (-1), as the window's option buttons give it.
  if (e.DUT_Choise >= 0 && e.DUT_Choise <= 2) r.DUT_Choice[static_cast<std::size_t>(e.DUT_Choise)] = -1;
  if (e.EUT_Choise == 0) {
    r.EUT_Choice[0] = -1;
  } else {
    r.EUT_Choice[1] = e.EUT_Choise == 1 ? Integer{-1} : e.EUT_Choise;
  }
  const Integer s = r.Sort;
  for (int k = 0; k <= 1; ++k) {
    const std::size_t g = static_cast<std::size_t>(k);
    // Without day and night apart the night's own values serve both day parts.
    const int j = (k == 0 && e.DiffDay == 0) ? 1 : k;
    r.DUT_Own[g] = e.DUT_Eg.at(j, s);
    r.GainOwn[g] = (r.Flags & 1) != 0 ? e.DUT_EgA.at(j, s) : 0.0f;
    r.EUT_Own[g] = e.EUT_Eg.at(k, s);
  }
  return r;
}

void PrintSetpointHeat() { RunPrintout(kSetpointHeatErrorTitle, DrawSetpointHeat); }

}  // namespace qn7
