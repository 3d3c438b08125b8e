/*
 * Computes test-year statistics from a table of hours per outdoor temperature class, where class c
 * stands for c / 2 °C. The typed settings are written straight into the project's slots each time
 * a calculation runs. Loading copies the slots into the controls with calculation switched off,
 * then switches it on and runs the statistics and the degree hours once each. The six inputs mean
 * either shares or temperatures, and the chosen mode decides which calculation reads them and
 * which slots receive them.
 */
#include "dialogs/climate/climate_data_sveby_dialog.h"

#include <algorithm>
#include <string>

#include "dialogs/climate/climate_statistics.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "model/climate/climate_loader.h"

namespace qn7 {

namespace {

constexpr Integer kSvebyHeatingToText = 478;
constexpr Integer kSvebyCoolingToText = 541;

// Returns a reference into the project input, so assigning to it changes the project at once.
Single& Slot(int i) { return projectInput().Kv_ClimateDataSettings.at(i); }
int SlotIndex(int i) { return static_cast<int>(CInt(static_cast<double>(Slot(i)))); }
double Num(FormAccess& form, const ControlId& id) { return CDbl(NumValue(form.Text(id))); }
bool SvebySelected(FormAccess& form, const char* name, int index) { return form.Value(ControlId(name, index)) != 0; }

// The list index serves directly as the part code: 0 the year, 1 day, 2 night. An index of -1
// matches no part and so gives zero hours.
int SvebyPartOfDay(FormAccess& form) { return form.ListIndex("ParOfDay_Combo"); }

// The total is summed from the same classes as the statistics, so shares of it add up to 1;
// callers must check for 0 before dividing.
double PeriodHoursOf(int partOfDay) {
  double total = 0.0;
  for (int c = kClassMin; c <= kClassMax; ++c) total += TestYearHoursInClass(partOfDay, c);
  return total;
}

struct PartExtremes {
  Single max, mean, min;
};
// These figures come ready from the climate and are not derived from the half-degree classes, so
// they can lie between two classes.
std::optional<PartExtremes> ExtremesOf(int partOfDay) {
  const ClimateClass& k = MyClimate();
  switch (partOfDay) {
    case 0:
      return PartExtremes{k.MaxTempDygn, k.AverageTempDygn, k.MinTempDygn};
    case 1:
      return PartExtremes{k.MaxTempDag, k.AverageTempDag, k.MinTempDag};
    case 2:
      return PartExtremes{k.MaxTempNatt, k.AverageTempNatt, k.MinTempNatt};
    default:
      return std::nullopt;
  }
}

// Turns each given share into the temperature exceeded during that share of the hours, and into a
// length of time. All six shares are stored first because the last loop reads them from the slots.
void ShareMode(FormAccess& form, int partOfDay, double periodHours, const std::optional<PartExtremes>& range) {
  for (int i = 0; i < 6; ++i) Slot(kStatShareSlot + i) = static_cast<Single>(Num(form, ControlId("Proc", i)));
  for (int i = 0; i < 6; ++i) {
    // Maps the input to its result row; rows 0, 4 and 8 are left out because they hold the
    // maximum, mean and minimum.
    const int k = kStatInputRows[static_cast<std::size_t>(i)];
    // The search counts hours from the cold end, so the share is turned round: exceeded during 2 %
    // means that 0.98 of the hours lie below.
    const double target = 1.0 - Num(form, ControlId("Proc", i)) / 100.0;
    const auto row = TestYearShareTemperature(partOfDay, target);
    if (row) {
      // The value is rounded to one decimal before it is limited to the real extremes, as rounding
      // can carry it past them. With a maximum of 24.83, a result of 24.86 becomes 24.9 and is
      // then shown as 24.83. std::clamp requires the minimum not to exceed the maximum.
      double value = TextToDouble(Format(row->value, "0.0"));
      if (range) value = std::clamp(value, static_cast<double>(range->min), static_cast<double>(range->max));
      form.SetCaption(ControlId("TempVal1", k), Format(value, "0.00"));
    } else {
      form.SetCaption(ControlId("TempVal1", k), "");
    }
    form.SetCaption(ControlId("Descr_val", k), "Temp överskrids under " + form.Text(ControlId("Proc", i)) + "%");
    form.SetCaption(ControlId("Sort", k), "°C");
  }
  for (int i = 0; i < 6; ++i) {
    if (periodHours <= 0.0) {
      form.SetCaption(ControlId("Proc_Label", i), "");
      continue;
    }
    const double share = Slot(kStatShareSlot + i);
    // The first three rows give the time above the temperature, the last three the time below it.
    // With 8760 hours, 1 % in row 0 and 99 % in row 5 both give 87.6 hours.
    const Single x = static_cast<Single>(i < 3 ? share * periodHours / 100.0 : (100.0 - share) * periodHours / 100.0);
    // Exactly 24 hours is still shown in hours. Above that, 87.6 hours gives 3.65 days, shown as 4
    // days with 88 hours in brackets.
    if (x > 24.0f) {
      const double days = TextToDouble(Format(x / 24.0f, "0"));
      form.SetCaption(ControlId("Proc_Label", i), Format(days, "0") + CaptionByLanguage(" dagar (", " days (") + Format(x, "0") +
                                                      CaptionByLanguage(" timmar)", " hours)"));
    } else {
      form.SetCaption(ControlId("Proc_Label", i), Format(x, "0") + CaptionByLanguage(" timmar", " hours"));
    }
  }
}

// The reverse of ShareMode: sums the hours at or beyond each given temperature, warmer for the
// first three rows and colder for the last three.
void TemperatureMode(FormAccess& form, int partOfDay, double periodHours) {
  for (int i = 0; i < 6; ++i) {
    const int k = kStatInputRows[static_cast<std::size_t>(i)];
    const bool above = i < 3;
    form.SetCaption(ControlId("Descr_val", k), std::string(above ? "Tid då temperatur är och över "
                                                                  : "Tid då temperatur är och under ") +
                                                   form.Text(ControlId("Proc", i)) + "°C");
    form.SetCaption(ControlId("Sort", k), "timmar");
  }
  for (int i = 0; i < 6; ++i) {
    const double t = Num(form, ControlId("Proc", i));
    Slot(kStatTemperatureSlot + i) = static_cast<Single>(t);
    // Converts the temperature to the nearest class number: 20.3 °C gives 40.6, hence class 41,
    // which is 20.5 °C. The limit class itself is counted in both directions.
    const double n = Round(2.0 * t);
    double hours = 0.0;
    for (int c = kClassMin; c <= kClassMax; ++c)
      if (i < 3 ? c >= n : c <= n) hours += TestYearHoursInClass(partOfDay, c);
    // Without hours in the part of day there is no share to show.
    form.SetCaption(ControlId("Proc_Label", i),
                    periodHours > 0.0
                        ? Format(hours, "0") + " timmar = " + Format(hours / periodHours * 100.0, "0.00") + "%"
                        : std::string());
    form.SetCaption(ControlId("TempVal1", kStatInputRows[static_cast<std::size_t>(i)]), Format(hours, "0"));
  }
}

}  // namespace

// The first index of the hour table is 1 for day and 2 for night. Part 0 meets both conditions and
// adds the two; an unknown part meets neither and gives 0.
Single TestYearHoursInClass(int partOfDay, int outdoorClass) {
  const ClimateHoursByClass& hours = climateTables().Kv_TempHours;
  Single h = 0.0f;
  if (partOfDay == 0 || partOfDay == 1) h += hours.at(1, 1, outdoorClass);
  if (partOfDay == 0 || partOfDay == 2) h += hours.at(2, 1, outdoorClass);
  return h;
}

// Counts classes from the cold end while their cumulative share stays within the target, then
// interpolates into the next class that has hours. Take 40, 40 and 20 hours in classes 10, 11 and
// 12 and a target of 0.9: counting stops at class 11 with s0 = 0.8, class 12 brings s1 to 1.0, and
// the value is (11 + 0.1 / 0.2) / 2 = 5.75 °C.
std::optional<ShareRowResult> TestYearShareTemperature(int partOfDay, double targetShare) {
  const double period = PeriodHoursOf(partOfDay);
  if (period <= 0.0) return std::nullopt;
  double cum = 0.0;
  double below = 0.0;
  double degreeHours = 0.0;
  // With no class counted the search starts below the table and finds the coldest occupied class.
  int last = kClassMin - 1;
  for (int c = kClassMin; c <= kClassMax; ++c) {
    const double h = TestYearHoursInClass(partOfDay, c);
    cum += h;
    // An empty class leaves the cumulative share unchanged and so still moves last forward.
    // Interpolation therefore starts from the class just before the next occupied one, not from
    // the last class that had hours.
    if (cum / period <= targetShare) {
      below += h;
      degreeHours += h * c / 2.0;
      last = c;
    }
  }
  const double s0 = below / period;
  int c = last;
  double s1 = s0;
  // Keeps the search from reading past the end of the table when every class has been counted. The
  // loop body runs at least once, so c always moves beyond last, and it then steps over classes
  // that add no hours.
  if (last < kClassMax) {
    do {
      ++c;
      s1 += TestYearHoursInClass(partOfDay, c) / period;
    } while (s1 - s0 == 0.0 && c < kClassMax - 1);
  }
  ShareRowResult r;
  r.counted = below > 0.0;
  if (c >= kClassMax)
    r.value = below > 0.0 ? degreeHours / below : c / 2.0;
  else if (below > 0.0 && s1 != s0)
    r.value = (last + (targetShare - s0) / (s1 - s0)) / 2.0;
  else
    r.value = c / 2.0;
  return r;
}

void ClimateData_Sveby_Form_Load(FormAccess& form, ClimateDataSvebyState& state) {
  // Off while the controls are filled, so that a statistics run started by those changes returns
  // at once instead of storing half-filled input.
  state.CalcEnabled = false;
  form.Clear("ParOfDay_Combo");
  static constexpr const char* kParts[3][2] = {
      {"Hela året", "The whole year"}, {"Årets dagtid", "The year's daytime"}, {"Årets nattid", "The year's night-time"}};
  for (const auto& part : kParts) form.AddItem("ParOfDay_Combo", CaptionByLanguage(part[0], part[1]));
  ClimateClass& climate = MyClimate();
  SVEBY16_DataClass& sites = climate.D();
  const int nr = projectInput().SVEBY16;
  const int generation = projectInput().SVEBY16_Generation;
  // Sites are numbered from 1. Any other number means no test-year site is chosen, and only the
  // climate's own name is shown.
  if (nr >= 1 && nr <= sites.NrOfSite) {
    form.SetCaption("SiteName", sites.SiteName(nr, std::max(generation, 0)));
    form.SetCaption("Longitud", CStr(sites.Longitud(nr)));
    form.SetCaption("Latitud", CStr(sites.Latitude(nr)));
    form.SetCaption("Lan", sites.Lan(nr));
    form.SetCaption("BBR", CStr(sites.BBR(nr)));
  } else {
    form.SetCaption("SiteName", ShownClimateName(climate.Name));
  }
  // Any stored value other than 1 falls back to shares; the degree kind and part of day below are
  // likewise forced into their valid range before they are used as indexes.
  const int mode = SlotIndex(kStatModeSlot) == 1 ? 1 : 0;
  form.SetValue(ControlId("GiveTime_Option", mode), -1);
  ClimateData_Sveby_GiveTime_Option_Click(form, state);
  const int kind = std::clamp(SlotIndex(kStatDegreeKindSlot), 0, 2);
  form.SetValue(ControlId("Typ", kind), -1);
  form.SetCaption("Label30", kind == 0 ? popt().Language().Strings(kSvebyHeatingToText)
                             : kind == 1 ? popt().Language().Strings(kSvebyCoolingToText)
                                         : std::string("Värmning och kylning till"));
  form.SetText("UppT", CStr(Slot(kStatBaseSlot)));
  form.SetText("UppTs1", CStr(Slot(kStatUpperSlot)));
  form.SetText("UppTs2", CStr(Slot(kStatLowerSlot)));
  for (int k = 0; k <= 8; ++k) form.SetCaption(ControlId("TempVal1", k), "9999");
  form.SetListIndex("ParOfDay_Combo", std::clamp(SlotIndex(kStatDayPartSlot), 0, 2));
  // Switched on only when all the inputs are in place; the two calls that follow then fill the
  // results.
  state.CalcEnabled = true;
  ClimateData_Sveby_ParOfDay_Combo_Click(form, state);
  ClimateData_Sveby_UppT_Change(form);
}

// Swaps the six inputs between shares and temperatures. Calculation must be off meanwhile: a run
// after the first box was changed would store the five remaining old values, such as temperatures,
// in the share slots before they had been read.
void ClimateData_Sveby_GiveTime_Option_Click(FormAccess& form, ClimateDataSvebyState& state) {
  const bool enabled = state.CalcEnabled;
  state.CalcEnabled = false;
  const bool shares = SvebySelected(form, "GiveTime_Option", 0);
  form.SetCaption("GiveTime_Label", shares ? "Ange del av år i %" : "Ange temperatur i °C");
  // Shares and temperatures have slots of their own, so switching back brings up the earlier
  // numbers.
  const int first = shares ? kStatShareSlot : kStatTemperatureSlot;
  for (int i = 0; i < 6; ++i) form.SetText(ControlId("Proc", i), CStr(Slot(first + i)));
  // Restores the earlier state rather than setting true, because Form_Load calls this with
  // calculation off and needs it to stay off.
  state.CalcEnabled = enabled;
  ClimateData_Sveby_ParOfDay_Combo_Click(form, state);
}

// Does nothing while CalcEnabled is false. Otherwise it reads the part of day and the mode from
// the controls, so any change of input can call it without passing on what changed.
void ClimateData_Sveby_ParOfDay_Combo_Click(FormAccess& form, ClimateDataSvebyState& state) {
  if (!state.CalcEnabled) return;
  // Temperatures are used only when that option alone is selected; in every other case shares
  // apply.
  const bool temperatures = SvebySelected(form, "GiveTime_Option", 1) && !SvebySelected(form, "GiveTime_Option", 0);
  Slot(kStatModeSlot) = temperatures ? 1.0f : 0.0f;
  const int part = SvebyPartOfDay(form);
  const auto range = ExtremesOf(part);
  if (range) {
    form.SetCaption(ControlId("TempVal1", 0), Format(range->max, "0.00"));
    form.SetCaption(ControlId("TempVal1", 4), Format(range->mean, "0.00"));
    form.SetCaption(ControlId("TempVal1", 8), Format(range->min, "0.00"));
  }
  const double period = PeriodHoursOf(part);
  form.SetCaption("Info_1_Label", CaptionByLanguage("Antal timmar totalt är ", "Hours in all: ") + Format(period, "0"));
  if (temperatures)
    TemperatureMode(form, part, period);
  else
    ShareMode(form, part, period, range);
}

// Index decides only the caption; the recalculation finds the kind from the Typ options, so the
// option must be set before this runs.
void ClimateData_Sveby_typ_Click(FormAccess& form, int Index) {
  if (Index == 0)
    form.SetCaption("Label30", popt().Language().Strings(kSvebyHeatingToText));
  else if (Index == 1)
    form.SetCaption("Label30", popt().Language().Strings(kSvebyCoolingToText));
  else if (Index == 2)
    form.SetCaption("Label30", "Värmning och kylning till");
  ClimateData_Sveby_UppT_Change(form);
}

// Stores the base and both limits before calculating, so they are kept even when there is no
// result to show.
void ClimateData_Sveby_UppT_Change(FormAccess& form) {
  const double base = Num(form, "UppT");
  const double upper = Num(form, "UppTs1");
  const double lower = Num(form, "UppTs2");
  Slot(kStatBaseSlot) = static_cast<Single>(base);
  Slot(kStatUpperSlot) = static_cast<Single>(upper);
  Slot(kStatLowerSlot) = static_cast<Single>(lower);
  DegreeKind kind = DegreeKind::None;
  for (int i = 0; i < 3; ++i)
    if (SvebySelected(form, "Typ", i)) {
      // The option index is cast directly, so the order of the Typ options has to match the values
      // of DegreeKind. With no option selected the kind is None and the stored one is left
      // unchanged.
      kind = static_cast<DegreeKind>(i);
      Slot(kStatDegreeKindSlot) = static_cast<Single>(i);
      break;
    }
  const auto r = TestYearDegreeHours(climateTables().Kv_TempHours, base, upper, lower, kind);
  const auto show = [&](const char* name, int index, const std::string& text) {
    form.SetCaption(ControlId(name, index), text);
  };
  // Dashes replace the earlier figures in all six cells, so old results don't stand beside new
  // limits.
  if (!r) {
    for (const char* name : {"GrTd", "GrTn", "GrTs"})
      for (int i = 0; i < 2; ++i) show(name, i, "-");
    return;
  }
  show("GrTd", 0, Format(r->day, "0"));
  show("GrTn", 0, Format(r->night, "0"));
  // Day and night are added before rounding, so the total may differ by one from the sum of the
  // two figures shown. Index 1 below holds the same values as degree days, divided by 24.
  show("GrTs", 0, Format(r->day + r->night, "0"));
  show("GrTd", 1, Format(r->day / 24.0f, "0"));
  show("GrTn", 1, Format(r->night / 24.0f, "0"));
  show("GrTs", 1, Format((r->day + r->night) / 24.0f, "0"));
}

}  // namespace qn7
