/*
 * Shows climate statistics in three views that share one set of controls. Loading computes the
 * hour sums into the state, fills the two reference lists and then enters the file view; the mode
 * handler switches panels from there. The file view and the design view write the same captions
 * for position, altitude and temperatures, so each must refill or clear what the other left.
 * Degree hours are computed apart from this, from the hour table and the typed limits, whenever a
 * limit, the kind or the view changes.
 */
#include "dialogs/climate/climate_data_dialog.h"

#include <algorithm>

#include "model/climate/climate_class.h"
#include "model/climate/climate_lib_class.h"
#include "model/run/climate_tables.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "model/climate/climate_loader.h"

namespace qn7 {

namespace {

constexpr Integer kNoWmoText = 538;
constexpr Integer kNoPeriodText = 539;
constexpr Integer kWmoCaptionText = 500;
constexpr Integer kWmoToolTipText = 514;
constexpr Integer kDesignViewCaptionText = 535;
constexpr Integer kFileViewCaptionText = 536;
constexpr Integer kEnergyViewCaptionText = 537;
constexpr Integer kHeatingToText = 478;
constexpr Integer kHeatingBelowText = 477;
constexpr Integer kCoolingToText = 541;
constexpr Integer kCoolingAboveText = 542;
constexpr Integer kFirstHelpText = 531;
// Compared with MenyLanguageNr: under this language Relbox2, MydataBox and RefBox stay hidden in
// every view.
constexpr int kEstonian = 2;

std::string T(Integer n) { return popt().Language().Strings(n); }

// An option that the form lacks counts as not selected; the existence test must come first so that
// its value is never asked for.
bool Selected(FormAccess& form, const char* name, int index) {
  return form.HasControl(ControlId(name, index)) && form.Value(ControlId(name, index)) != 0;
}

// Controls the form lacks are skipped, which lets the shared procedures run on a window with fewer
// of them.
void ShowAll(FormAccess& form, std::initializer_list<ControlId> ids, bool visible) {
  for (const ControlId& id : ids)
    if (form.HasControl(id)) form.SetVisible(id, visible);
}

// No value gives an empty caption, so that it can't be taken for a real 0.0.
std::string OptionalText(const std::optional<double>& value) { return value ? Format(*value, "0.0") : std::string(); }

}  // namespace

ClassHourSums CurrentClimateHourSums() { return ComputeClassHourSums(climateTables().Kv_TempHours); }

// IsNumeric is tested first so that CDbl is not applied to text. For example -999 gives the
// language text, while 21.37 gives 21.4.
std::string SättVärde(const Variant& Value) {
  if (IsNumeric(Value) && CDbl(Value) == -999.0) return T(kMissingReferenceText);
  return Format(Value, "0.0");
}

std::string ClimateDataHelpText() {
  const std::string gap = "\n\n";
  return T(kFirstHelpText) + gap + T(kFirstHelpText + 1) + gap + T(kFirstHelpText + 2) + gap + T(kFirstHelpText + 3);
}

void FillClimateReferenceLists(FormAccess& form) {
  ClimateLibClass& library = popt().Climate();
  // Record 0 of the ASHRAE library is its file's heading line; the stations follow it.
  form.Clear("SelectOrt");
  // AshraeNr includes the heading record, hence the strict bound: 3 gives stations 1 and 2 in rows
  // 0 and 1. EnergyNr below has no such extra record, so its loop includes the upper bound.
  for (int r = 1; r < library.AshraeNr; ++r) form.AddItem("SelectOrt", library.Ashrae(r).Name);
  if (library.AshraeNr <= 1) {
    form.SetVisible(ControlId("Mode", 0), false);
  } else {
    // The row has to be selected before the handler runs, because the handler takes its record
    // number from the list. With no row selected, index -1 would lead it to record 0, the heading.
    form.SetListIndex("SelectOrt", 0);
    ClimateData_SelectOrt_Click(form);
    form.SetToolTipText("WMO", T(kWmoToolTipText));
  }
  form.Clear("EnergyList");
  for (int e = 1; e <= library.EnergyNr; ++e) form.AddItem("EnergyList", library.Energy(e).Name);
  if (library.EnergyNr > 0) {
    form.SetListIndex("EnergyList", 0);
    ClimateData_EnergyList_Click(form);
  }
}

void ShowClimateFileData(FormAccess& form, const ClimateDataState& state) {
  ClimateClass& climate = MyClimate();
  const TemperatureRows& rows = climateTables().Kv_TempRows;
  form.SetCaption("Longitud", CStr(climate.Longitude));
  form.SetCaption("WMOL", T(kWmoCaptionText));
  form.SetCaption("WMO", climate.WMO >= 1 ? CStr(climate.WMO) : T(kNoWmoText));
  form.SetCaption("Latitud", CStr(climate.Latitude));
  // An altitude of -1 means none is given. The caption then keeps its old text, which is why it is
  // hidden together with its label.
  const bool altitude = climate.Altitude != -1.0f;
  if (altitude) form.SetCaption("Altitud", CStr(climate.Altitude));
  form.SetVisible("Altitud", altitude);
  form.SetVisible("Label18", altitude);
  form.SetCaption("Beskriv", climate.Description);
  form.SetCaption("Dates", ClimateYearsText(climate.Years, climate.DescriptionSmall, T(kNoPeriodText)));

  // The design view hides these, so they have to be shown again here.
  ShowAll(form, {"MinTemperaturl", "MinTemperaturls", ControlId("TemperaturTimma", 0)}, true);
  form.SetCaption(ControlId("TemperaturTimma", 0), CStr(std::min(rows.at(0, 2), rows.at(0, 3))));
  // Without any hours there is no mean and no share to look up: the rows stay empty.
  const bool hours = state.sums.TotalHours != 0;
  // A default-constructed result carries no values, which OptionalText turns into empty captions.
  const ExceededTemperatures exceeded = hours ? ComputeExceededTemperatures(state.sums) : ExceededTemperatures{};
  // The label indexes are positions in the window, not a running order. They match those in
  // ClimateData_SelectOrt_Click, so both views write a given statistic to the same cell.
  form.SetCaption(ControlId("TemperaturTimma", 1), OptionalText(exceeded.cold04));
  form.SetCaption(ControlId("TemperaturTimma", 2), OptionalText(exceeded.cold1));
  form.SetCaption(ControlId("TemperaturTimma", 3), hours ? Format(state.sums.MeanTemp, "0.0") : std::string());
  form.SetCaption(ControlId("TemperaturTimma", 9), OptionalText(exceeded.warm04));
  form.SetCaption(ControlId("TemperaturTimma", 7), OptionalText(exceeded.warm1));
  form.SetCaption(ControlId("TemperaturTimma", 5), OptionalText(exceeded.warm2));
  ShowAll(form, {"MaxTemperaturl", "MaxTemperaturls", ControlId("TemperaturTimma", 10)}, true);
  form.SetCaption(ControlId("TemperaturTimma", 10), CStr(std::max(rows.at(0, 0), rows.at(0, 1))));
}

void ClimateData_EnergyList_Click(FormAccess& form) {
  const int e = form.ListIndex("EnergyList") + 1;
  ClimateRefEnergyClass& record = popt().Climate().Energy(e);
  // Pairs of label index and record column; the column is the label plus 2, and labels 3 and 4 are
  // left alone.
  constexpr std::pair<int, int> kCells[] = {{0, 2}, {1, 3}, {2, 4}, {5, 7}, {6, 8}};
  for (auto [label, value] : kCells) form.SetCaption(ControlId("EData", label), SättVärde(record.Data(value)));
}

void ClimateData_SelectOrt_Click(FormAccess& form) {
  // Row 0 is record 1, since the heading record was left out of the list.
  const int r = form.ListIndex("SelectOrt") + 1;
  ClimateRefAshraeClass& record = popt().Climate().Ashrae(r);
  const Variant wmo = record.Data(2);
  // Text, zero and negative numbers all give the "no number" text; only a positive number is
  // shown.
  form.SetCaption("WMO", IsNumeric(wmo) && CDbl(wmo) > 0 ? CStr(wmo) : T(kNoWmoText));
  form.SetCaption("Latitud", CStr(record.Data(3)));
  form.SetCaption("Longitud", CStr(record.Data(4)));
  const Variant elevation = record.Data(5);
  // Only a numeric -1 hides the altitude; an elevation that is not a number is shown as it stands.
  const bool altitude = !(IsNumeric(elevation) && CDbl(elevation) == -1.0);
  if (altitude) form.SetCaption("Altitud", CStr(elevation));
  form.SetVisible("Altitud", altitude);
  form.SetVisible("Label18", altitude);
  const Variant period = record.Data(7);
  const double p = IsNumeric(period) ? CDbl(period) : 0.0;
  // The period packs two two-digit numbers into one. For 8610, a is Fix(86.1) = 86 and b is 8610 -
  // 8600 = 10, shown as "86 - 10"; a period that is not numeric counts as 0 and shows "00 - 00".
  const double a = Fix(p / 100.0);
  const double b = p - 100.0 * a;
  form.SetCaption("Dates", Format(a, "00") + " - " + Format(b, "00"));
  // The lowest and highest temperatures belong to the file view. They are hidden and also emptied,
  // so that no figure from the climate file stays beside a reference station.
  ShowAll(form, {"MinTemperaturl", "MinTemperaturls", ControlId("TemperaturTimma", 0)}, false);
  form.SetCaption(ControlId("TemperaturTimma", 0), "");
  constexpr std::pair<int, int> kRows[] = {{1, 8}, {2, 9}, {9, 25}, {7, 27}, {5, 29}};
  for (auto [label, value] : kRows) form.SetCaption(ControlId("TemperaturTimma", label), CStr(record.Data(value)));
  ShowAll(form, {"MaxTemperaturl", "MaxTemperaturls", ControlId("TemperaturTimma", 10)}, false);
  form.SetCaption(ControlId("TemperaturTimma", 10), "");
  form.SetCaption("Beskriv", "");
}

void ClimateData_Form_Load(FormAccess& form, ClimateDataState& state) {
  // Must come before the mode call below, which reads the sums to show the mean and the exceeded
  // temperatures.
  state.sums = CurrentClimateHourSums();
  FillClimateReferenceLists(form);
  // The mode handler builds the window title from this caption, so it is set first. The mode call
  // comes last because filling the lists has already written station data into the shared
  // captions.
  form.SetCaption("OrtNamn", ShownClimateName(MyClimate().Name));
  ClimateData_Mode_Click(form, state, 1);
}

// Mode 4 takes the same branch as mode 1, so each activation returns the window to the file view,
// whichever view was showing before.
void ClimateData_Form_Activate(FormAccess& form, const ClimateDataState& state) {
  const bool panels = popt().MenyLanguageNr != kEstonian;
  ShowAll(form, {"Relbox2", "MydataBox", "RefBox"}, panels);
  ClimateData_Mode_Click(form, state, 4);
}

// Modes pair up as 1 and 4 for the climate file, 2 and 3 for energy, 0 and 5 for design; another
// index changes nothing. The energy view only switches panels, since its figures are filled when a
// list row is chosen.
void ClimateData_Mode_Click(FormAccess& form, const ClimateDataState& state, int Index) {
  const bool panels = popt().MenyLanguageNr != kEstonian;
  const std::initializer_list<ControlId> meanRow = {"Label4", ControlId("TemperaturTimma", 3), ControlId("sortl", 7),
                                                    "Line21", "Line6", "Line19"};
  switch (Index) {
    case 1:
    case 4:
      form.SetCaption("", T(kFileViewCaptionText) + form.Caption("OrtNamn") + ")");
      ShowAll(form, {"Energidata", "RefBox", "Relbox2"}, false);
      form.SetVisible("MydataBox", panels);
      form.SetVisible("Measd", false);
      ShowAll(form, meanRow, true);
      form.SetVisible("GradDag", true);
      ClimateData_UppT_Change(form);
      ShowAll(form, {"Dates", "Label19"}, false);
      ShowClimateFileData(form, state);
      break;
    case 2:
    case 3:
      form.SetCaption("", T(kEnergyViewCaptionText));
      form.SetVisible("Energidata", true);
      form.SetVisible("RefBox", false);
      form.SetVisible("Relbox2", panels);
      form.SetVisible("MydataBox", false);
      form.SetVisible("Measd", false);
      break;
    case 0:
    case 5:
      form.SetCaption("", T(kDesignViewCaptionText));
      form.SetVisible("Energidata", false);
      form.SetVisible("RefBox", panels);
      ShowAll(form, {"Relbox2", "MydataBox"}, false);
      form.SetVisible("Measd", true);
      ShowAll(form, meanRow, false);
      form.SetVisible("GradDag", false);
      ShowAll(form, {"Dates", "Label19"}, true);
      // Refills the shared captions from the selected station, because the file view may have
      // overwritten them.
      ClimateData_SelectOrt_Click(form);
      break;
    default:
      break;
  }
}

// Index picks only the captions. The calculation reads the Typ options themselves, so the clicked
// option must already be set when this runs.
void ClimateData_typ_Click(FormAccess& form, int Index) {
  if (Index == 0) {
    form.SetCaption("Label30", T(kHeatingToText));
    form.SetCaption("Label32", T(kHeatingBelowText));
  } else if (Index == 1) {
    form.SetCaption("Label30", T(kCoolingToText));
    form.SetCaption("Label32", T(kCoolingAboveText));
  }
  ClimateData_UppT_Change(form);
}

void ClimateData_UppT_Change(FormAccess& form) {
  const Single limit = static_cast<Single>(CDbl(NumValue(form.Text("UppTs"))));
  const Single base = static_cast<Single>(CDbl(NumValue(form.Text("UppT"))));
  const DegreeKind kind = Selected(form, "Typ", 0)   ? DegreeKind::Heating
                          : Selected(form, "Typ", 1) ? DegreeKind::Cooling
                                                     : DegreeKind::None;
  const auto result = ClimateFileDegreeHours(climateTables().Kv_TempHours, base, limit, kind);
  // Without a result the six cells keep their earlier figures.
  if (!result) return;
  const Single d = result->day;
  const Single n = result->night;
  form.SetCaption(ControlId("GrTd", 0), Format(d, "0"));
  form.SetCaption(ControlId("GrTn", 0), Format(n, "0"));
  // The sum is rounded on its own, so it can differ from the rounded parts: 10.4 and 10.4 show as
  // 10 and 10, but their sum as 21.
  form.SetCaption(ControlId("GrTs", 0), Format(d + n, "0"));
  form.SetCaption(ControlId("GrTd", 1), Format(d / 24.0f, "0"));
  form.SetCaption(ControlId("GrTn", 1), Format(n / 24.0f, "0"));
  form.SetCaption(ControlId("GrTs", 1), Format((d + n) / 24.0f, "0"));
}

void ClimateData_hlp_Click(FormAccess& form) {
  form.SetCaption("infotext", ClimateDataHelpText());
  form.SetVisible("Info", true);
}

}  // namespace qn7
