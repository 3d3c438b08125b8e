/*
 * Carries the handlers of the own-climate window, which turn typed values into hours per
 * temperature class and can make them the program's climate. Loading copies the program's tables
 * and the kept monthly values into the window's generator; edits in the monthly and yearly panels
 * regenerate there and redraw the pictures. The mean shift and the monthly panel's commit write
 * the shared climate tables and then run the calculation through CommitRun. Two markers in the
 * state, MonthInputReady and InputMarker, keep texts written by the code from being handled as
 * user input.
 */
#include "dialogs/climate/own_climate_dialog.h"

#include <algorithm>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/climate/own_climate_curves.h"
#include "dialogs/climate/own_climate_shift.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_lib_class.h"
#include "model/run/climate_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kOwnDesignCaptionText = 535;
constexpr Integer kOwnFileCaptionText = 536;
constexpr Integer kOwnEnergyCaptionText = 537;
constexpr Integer kWmoTipText = 514;
constexpr Long kButtonFace = static_cast<Long>(0x8000000F);
// The bytes run blue, green, red from the high end, so 0xFF is red and 0xFFFF00 is cyan.
constexpr Long kRed = 0xFF;
constexpr Long kCyan = 0xFFFF00;
constexpr Long kLightGrey = 0xE0E0E0;

std::string OwnText(Integer n) { return popt().Language().Strings(n); }
double OwnNum(FormAccess& form, const ControlId& id) { return CDbl(NumValue(form.Text(id))); }
bool OwnSelected(FormAccess& form, const char* name, int index) {
  return form.HasControl(ControlId(name, index)) && form.Value(ControlId(name, index)) != 0;
}

// Names without a control are skipped, so one list can serve windows that lack some of the
// controls.
void OwnShow(FormAccess& form, std::initializer_list<ControlId> ids, bool visible) {
  for (const ControlId& id : ids)
    if (form.HasControl(id)) form.SetVisible(id, visible);
}

// The four monthly boxes of a row by column.
constexpr const char* kMonthColumns[4] = {"MonthData", "BiPart1", "BiPart2", "BiPart3"};
constexpr const char* kMonthUnits[4] = {"MonthDataSort", "BiPart1Sort", "BiPart2Sort", "BiPart3Sort"};

void ShowColumn(FormAccess& form, int column, bool visible) {
  form.SetVisible(ControlId("Head1", column), visible);
  for (int m = 1; m <= 12; ++m) {
    form.SetVisible(ControlId(kMonthColumns[column], m), visible);
    form.SetVisible(ControlId(kMonthUnits[column], m), visible);
  }
}

// Callers must have written the climate tables before this, since the run works on them. The inner
// block ends the busy pointer's life before the window is unloaded, and the unloading comes last
// because the handlers still use the window until then.
void CommitRun(const char* operation, OwnClimateLinks& links) {
  {
    BusyPointer busy;
    MarkProjectChanged();
    if (links.UnloadConstructionWindow) links.UnloadConstructionWindow();
    appState().CurrentOperation = operation;
    D____M_A_I_N(Variant(Integer{1}), Variant(Integer{1}), true, MyPrimEnergy(), 1, 0);
  }
  if (links.UnloadWindow) links.UnloadWindow();
}

// Shared opening of the monthly and the yearly panel: fills the 48 monthly boxes from the
// generator, restores the method and shows empty duration axes. Nothing is generated until an
// input changes.
void OpenInputPanel(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links, const char* panel) {
  // Must be 0 while the boxes are filled. ClimateData2_DOO reads all boxes back into the
  // generator, so a change handled halfway would overwrite values that have not been shown yet
  // with old box texts.
  state.MonthInputReady = 0;
  ClimateData2_HideAll(form, state);
  for (int m = 1; m <= 12; ++m)
    for (int column = 0; column < 4; ++column)
      form.SetText(ControlId(kMonthColumns[column], m), CStr(state.generator.MonthValue(column, m)));
  const Integer own = appState().Kv_EgetKlimat;
  // Monthly climates are numbered 10 + option, so 12 selects Mode1(2). Numbers below 10 are not
  // monthly climates and fall back to option 1, a mean for day and night with one shared
  // variation.
  const int method = own >= 10 ? own - 10 : 1;
  if (form.HasControl(ControlId("Mode1", method))) form.SetValue(ControlId("Mode1", method), -1);
  // Called directly so that headings and columns fit the method even when setting the option
  // raises no click or the option is missing.
  ClimateData2_Mode1_Click(form, method);
  form.SetVisible(panel, true);
  form.SetVisible("Kurva", true);
  if (links.Kurva) Kurva_Axlar(*links.Kurva, -60.0, 40.0);
  state.MonthInputReady = 1;
}

// The yearly panel passes false for monthPicture: its input belongs to no month, so the month
// picture and the marked month label stay as they are.
void DrawPictures(FormAccess& form, const OwnClimateState& state, OwnClimateLinks& links, bool monthPicture) {
  if (monthPicture) {
    const int shown = state.generator.ShownMonth();
    for (int m = 1; m <= 12; ++m)
      form.SetBackColor(ControlId("MonthDataLabel", m), m == shown ? kOwnClimateShownMonthColour : kButtonFace);
    if (links.VarakKurvs) DrawOwnClimateMonthPicture(*links.VarakKurvs, state.generator);
  }
  if (links.Kurva) DrawOwnClimateDurationCurves(*links.Kurva, state.generator);
}

// The program's climate tables take the window's generated hours and rows.
void TakeGeneratedClimate(const OwnClimateGenerator& generator) {
  ClimateTables& t = climateTables();
  CopyClimateParts(generator.Hours(), t.Kv_TempHours);
  t.Kv_TempRows = generator.Rows();
}

}  // namespace

// The option index is cast straight to MonthMethod, so the enumerators must keep the values 0 .. 3
// in the order of the Mode1 options. With several selected the lowest index wins.
MonthMethod SelectedMonthMethod(FormAccess& form) {
  for (int i = 0; i <= 3; ++i)
    if (OwnSelected(form, "Mode1", i)) return static_cast<MonthMethod>(i);
  return MonthMethod::None;
}

// The order matters: the kept monthly values must be in the generator before
// ClimateData2_MNUMonth_Click copies them to the boxes, and the caption OrtNamn must be set before
// ClimateData2_Mode_Click builds the window caption from it.
void ClimateData2_Form_Load(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links) {
  ClimateClass& climate = MyClimate();
  form.SetCaption("", "Klimatfil " + climate.Name);
  const auto& kept = appState().Kv_EgetKlimatManad;
  for (int m = 1; m <= 12; ++m)
    for (int column = 0; column < 4; ++column) state.generator.MonthValue(column, m) = kept.at(m, column);
  state.view.sums = CurrentClimateHourSums();
  state.generator.StartFrom(climateTables().Kv_TempHours, climateTables().Kv_TempRows);
  FillClimateReferenceLists(form);
  ClimateLibClass& library = popt().Climate();
  if (library.AshraeNr > 1) {
    form.SetCaption("WMOL", CStr(library.Ashrae(0).Data(2)));
    form.SetToolTipText("WMO", OwnText(kWmoTipText));
  }
  form.SetCaption("OrtNamn", climate.Name);
  const Integer own = appState().Kv_EgetKlimat;
  // These are the numbers ClimateData2_MontInputGenerate_Click gives, so a climate made from
  // monthly values reopens in its own panel. Other climates open in the file view.
  if (own >= 10 && own <= 13)
    ClimateData2_MNUMonth_Click(form, state, links);
  else
    ClimateData2_Mode_Click(form, state, 1);
}

// Resetting the marker also stops ClimateData2_SData_Change from reacting until a yearly box gets
// the focus again.
void ClimateData2_HideAll(FormAccess& form, OwnClimateState& state) {
  state.InputMarker = "Notset!";
  OwnShow(form, {"DregreeHourHeat", "DregreeHourCool", "Create", "MontInput", "SimpleData", "Kurva"}, false);
}

// The indices come in pairs that share a view: 1 and 4 the climate file, 2 and 3 the energy view,
// 0 and 5 the design data. Other indices change nothing.
void ClimateData2_Mode_Click(FormAccess& form, OwnClimateState& state, int Index) {
  const std::initializer_list<ControlId> meanRow = {"Label4", ControlId("TemperaturTimma", 3), ControlId("sortl", 7),
                                                    "Line21", "Line6", "Line19"};
  switch (Index) {
    case 1:
    case 4:
      // Only the closing parenthesis is added here, so the language text has to bring the opening
      // one.
      form.SetCaption("", OwnText(kOwnFileCaptionText) + form.Caption("OrtNamn") + ")");
      OwnShow(form, {"RefBox", "Relbox2"}, false);
      form.SetVisible("MydataBox", true);
      OwnShow(form, meanRow, true);
      OwnShow(form, {"Dates", "Label19"}, false);
      ShowClimateFileData(form, state.view);
      break;
    case 2:
    case 3:
      form.SetCaption("", OwnText(kOwnEnergyCaptionText));
      form.SetVisible("RefBox", false);
      form.SetVisible("Relbox2", true);
      form.SetVisible("MydataBox", false);
      ShowClimateFileData(form, state.view);
      break;
    case 0:
    case 5:
      form.SetCaption("", OwnText(kOwnDesignCaptionText));
      form.SetVisible("RefBox", true);
      OwnShow(form, {"Relbox2", "MydataBox"}, false);
      OwnShow(form, meanRow, false);
      OwnShow(form, {"Dates", "Label19"}, true);
      ClimateData_SelectOrt_Click(form);
      break;
    default:
      break;
  }
}

void ClimateData2_hlp_Click(FormAccess& form) { form.SetVisible("Info", true); }

void ClimateData2_MNUDegreeHour_Click(FormAccess& form, OwnClimateState& state) {
  ClimateData2_HideAll(form, state);
  form.SetVisible("DregreeHourHeat", true);
  form.SetVisible("DregreeHourCool", true);
}

void ClimateData2_MNUInfo_Click(FormAccess& form, OwnClimateState& state) {
  ClimateData2_HideAll(form, state);
  form.SetVisible("Info", true);
}

void ClimateData2_MNUCreate_Click(FormAccess& form, OwnClimateState& state) {
  ClimateData2_HideAll(form, state);
  // The difference in force, so that the button without an edit keeps the climate as it is.
  form.SetText("AverageTempDiff", Format(climateTables().Kv_SolarTempShift.at(0), "0.0"));
  form.SetVisible("Create", true);
}

void ClimateData2_AverageTemp_Change(FormAccess& form, const OwnClimateState& state) {
  if (state.NewMeanEdited != 1) return;
  form.SetText("AverageTempDiff", Format(OwnNum(form, "AverageTemp") - MyClimate().AverageTemperature, "0.0"));
}

void ClimateData2_AverageTempDiff_Change(FormAccess& form, const OwnClimateState& state) {
  if (state.NewMeanEdited != 0) return;
  form.SetText("AverageTemp", Format(OwnNum(form, "AverageTempDiff") + MyClimate().AverageTemperature, "0.0"));
}

// The difference counts from the climate file and not from the climate in force, since the hours
// and rows are built from the file copies. Committing 2 twice therefore shifts by 2, not by 4.
bool ClimateData2_CreateOK_Click(FormAccess& form, OwnClimateState& /*state*/, OwnClimateLinks& links) {
  const Single d = static_cast<Single>(OwnNum(form, "AverageTempDiff"));
  ClimateTables& t = climateTables();
  // No difference means going back to the file: hours and rows are restored and the own-climate
  // number is cleared.
  if (d == 0.0f) {
    t.Kv_SolarTempShift.at(0) = 0.0f;
    CopyClimateParts(t.Kv_TempHoursFile, t.Kv_TempHours);
    t.Kv_TempRows = t.Kv_TempRowsFile;
    appState().Kv_EgetKlimat = 0;
  } else {
    // The shift works on a copy, so the shared tables are still untouched when the outcome is a
    // refusal.
    ClimateHoursByClass shifted = t.Kv_TempHours;
    const MeanShiftOutcome outcome = ShiftClimateHours(t.Kv_TempHoursFile, MyClimate().AverageTemperature, d, shifted);
    // A refused difference changes nothing: the climate, its shift and its site number stay.
    if (outcome == MeanShiftOutcome::TooHigh) {
      MsgBox("För högt medelvärde!");
      return false;
    }
    if (outcome == MeanShiftOutcome::TooLow) {
      MsgBox("För lågt medelvärde!");
      return false;
    }
    t.Kv_SolarTempShift.at(0) = d;
    MyClimate().SiteNr = -99;
    CopyClimateParts(shifted, t.Kv_TempHours);
    // The four temperatures of each row move by the same difference as the hours, to keep both
    // tables in step.
    for (int row = 0; row < TemperatureRows::kRows; ++row)
      for (int v = 0; v <= 3; ++v) t.Kv_TempRows.at(row, v) = t.Kv_TempRowsFile.at(row, v) + d;
    // 1 marks a shifted climate. It lies below 10, so the next opening shows the file view and not
    // the monthly panel.
    appState().Kv_EgetKlimat = 1;
  }
  CommitRun("Klimatdata 2", links);
  return true;
}

void ClimateData2_MNUMonth_Click(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links) {
  OpenInputPanel(form, state, links, "MontInput");
}

void ClimateData2_MNUSimmple_Click(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links) {
  OpenInputPanel(form, state, links, "SimpleData");
}

// Fits the monthly table to a method. The columns mean day and night for 0, day, night and shared
// variation for 1, day mean, day variation, night mean and night variation for 2, and day max, day
// min, night max and night min for 3. OwnClimateGenerator::SetMonth reads them in the same layout,
// so the two must change together.
void ClimateData2_Mode1_Click(FormAccess& form, int Index) {
  // The layout of methods 0 and 1 is set first in every case. Methods 2 and 3 then override it, so
  // switching back from them leaves no headings or colours behind.
  form.SetCaption(ControlId("Head2", 0), CaptionByLanguage("--------     Medelvärde     --------", "--------     Mean value     --------"));
  form.SetVisible(ControlId("Head2", 1), false);
  form.SetCaption(ControlId("Head1", 0), CaptionByLanguage("Dag", "Day"));
  form.SetCaption(ControlId("Head1", 1), CaptionByLanguage("Natt", "Night"));
  for (int i = 1; i <= 3; ++i) form.SetVisible(ControlId("asDay", i), false);
  const std::pair<Long, bool> shapes[4] = {{kRed, true}, {kCyan, true}, {kLightGrey, true}, {kRed, false}};
  for (int i = 0; i < 4; ++i) {
    form.SetBackColor(ControlId("Shape2", i), shapes[i].first);
    form.SetVisible(ControlId("Shape2", i), shapes[i].second);
  }
  switch (Index) {
    case 0:
      // Hidden columns keep their texts and are still read into the generator; the method decides
      // which of them count.
      ShowColumn(form, 2, false);
      ShowColumn(form, 3, false);
      break;
    case 1:
      form.SetCaption(ControlId("Head1", 2), CaptionByLanguage("Varians", "Variance"));
      ShowColumn(form, 2, true);
      ShowColumn(form, 3, false);
      break;
    case 2:
    case 3: {
      const bool maxMin = Index == 3;
      form.SetCaption(ControlId("Head1", 2), maxMin ? "Max" : CaptionByLanguage("Medelvärde", "Mean value"));
      ShowColumn(form, 2, true);
      form.SetCaption(ControlId("Head1", 3), maxMin ? "Min" : CaptionByLanguage("Varians", "Variance"));
      ShowColumn(form, 3, true);
      const Long colours[4] = {kRed, kRed, kCyan, kCyan};
      for (int i = 0; i < 4; ++i) {
        form.SetBackColor(ControlId("Shape2", i), colours[i]);
        form.SetVisible(ControlId("Shape2", i), true);
      }
      form.SetCaption(ControlId("Head2", 0), CaptionByLanguage("--------      Dag      --------", "--------      Day      --------"));
      form.SetCaption(ControlId("Head2", 1), CaptionByLanguage("--------     Natt      --------", "--------     Night     --------"));
      form.SetVisible(ControlId("Head2", 1), true);
      form.SetCaption(ControlId("Head1", 0), maxMin ? "Max" : CaptionByLanguage("Medelvärde", "Mean value"));
      form.SetCaption(ControlId("Head1", 1), maxMin ? "Min" : CaptionByLanguage("Varians", "Variance"));
      form.SetCaption(ControlId("asDay", 0), CaptionByLanguage("som max", "as max"));
      form.SetCaption(ControlId("asDay", 1), CaptionByLanguage("som max", "as max"));
      form.SetVisible(ControlId("asDay", 1), true);
      form.SetVisible(ControlId("asDay", 2), true);
      break;
    }
    default:
      break;
  }
}

// Copies box texts within each month: 0 takes column 0 to 1, 1 takes column 2 to 3, and 2 takes
// the day pair 0 and 1 to the night pair 2 and 3. No generation is started here.
void ClimateData2_asDay_Click(FormAccess& form, int Index) {
  const auto copy = [&](int from, int to) {
    for (int m = 1; m <= 12; ++m)
      form.SetText(ControlId(kMonthColumns[to], m), form.Text(ControlId(kMonthColumns[from], m)));
  };
  if (Index == 0) {
    copy(0, 1);
  } else if (Index == 1) {
    copy(2, 3);
  } else if (Index == 2) {
    copy(0, 2);
    copy(1, 3);
  }
}

void ClimateData2_MonthBox_Change(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links, int month) {
  if (state.MonthInputReady == 1) ClimateData2_DOO(form, state, links, month);
}

void ClimateData2_GrOption_Click(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links) {
  ClimateData2_DOO(form, state, links, state.generator.ShownMonth());
}

// A change in one box reads all 48 and regenerates all twelve months, because the hours are totals
// over the year. The argument month only chooses which month is marked and drawn; 0 shows none.
void ClimateData2_DOO(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links, int month) {
  for (int m = 1; m <= 12; ++m)
    for (int column = 0; column < 4; ++column)
      state.generator.MonthValue(column, m) = static_cast<Single>(OwnNum(form, ControlId(kMonthColumns[column], m)));
  state.generator.GenerateMonths(month, SelectedMonthMethod(form));
  DrawPictures(form, state, links, true);
}

// Generates the year from ten boxes: day and night mean in 0 and 1, variations in 2 and 3, minima
// in 4 and 5, maxima in 6 and 7, hours in 8 and 9. The pair that was not typed is worked out and
// written back to its boxes.
bool ClimateData2_DOOSimple(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links) {
  const std::string kept = state.InputMarker;
  // While the marker differs from "SData", the box texts written below are ignored by
  // ClimateData2_SData_Change; otherwise each of them would start this function again.
  state.InputMarker = "0";
  struct Restore {
    OwnClimateState& s;
    std::string marker;
    // Runs on every way out, the refusal and an exception included, so the next keystroke in the
    // focused box is handled again.
    ~Restore() { s.InputMarker = marker; }
  } restore{state, kept};

  double box[10];
  for (int i = 0; i < 10; ++i) box[i] = OwnNum(form, ControlId("SData", i));
  // Tested before any value or box is written, so a refusal leaves the earlier climate of the
  // window in place.
  if (box[8] > kOwnClimateMostHours || box[9] > kOwnClimateMostHours) {
    MsgBox(OwnText(kOwnClimateTooManyHoursText), vbOKOnly + vbExclamation);
    return false;
  }
  for (int i = 0; i < 8; ++i) state.generator.MonthValue(0, i + 1) = static_cast<Single>(box[i]);
  // Max and min lead only when option 1 is selected and option 0 is not; every other combination
  // uses mean and variation.
  const bool maxMin = OwnSelected(form, "ModeOption", 1) && !OwnSelected(form, "ModeOption", 0);
  double dayMean, dayVariation, nightMean, nightVariation;
  if (!maxMin) {
    dayMean = box[0];
    dayVariation = box[2];
    nightMean = box[1];
    nightVariation = box[3];
    // A mean of 5 and a variation of 3 show 2 and 8. Taking min and max keeps the smaller value in
    // the minimum box even for a negative variation.
    form.SetText(ControlId("SData", 4), Format(std::min(dayMean - dayVariation, dayMean + dayVariation), "0.00"));
    form.SetText(ControlId("SData", 6), Format(std::max(dayMean - dayVariation, dayMean + dayVariation), "0.00"));
    form.SetText(ControlId("SData", 5),
                 Format(std::min(nightMean - nightVariation, nightMean + nightVariation), "0.00"));
    form.SetText(ControlId("SData", 7),
                 Format(std::max(nightMean - nightVariation, nightMean + nightVariation), "0.00"));
  } else {
    // The reverse of the branch above: max 8 and min 2 give mean 5 and variation 3. The boxes get
    // rounded texts, but the generation below uses the unrounded values.
    dayMean = (box[6] + box[4]) / 2.0;
    dayVariation = (box[6] - box[4]) / 2.0;
    nightMean = (box[7] + box[5]) / 2.0;
    nightVariation = (box[7] - box[5]) / 2.0;
    form.SetText(ControlId("SData", 0), Format(dayMean, "0.0"));
    form.SetText(ControlId("SData", 2), Format(dayVariation, "0.00"));
    form.SetText(ControlId("SData", 1), Format(nightMean, "0.0"));
    form.SetText(ControlId("SData", 3), Format(nightVariation, "0.0"));
  }
  state.generator.GenerateYear(dayMean, dayVariation, box[8], nightMean, nightVariation, box[9]);
  DrawPictures(form, state, links, false);
  return true;
}

void ClimateData2_SData_GotFocus(OwnClimateState& state) { state.InputMarker = "SData"; }

void ClimateData2_SData_Change(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links, int Index) {
  if (state.InputMarker != "SData") return;
  // The option has to follow the edited box before ClimateData2_DOOSimple reads it. The hour boxes
  // 8 and 9 leave the choice as it is.
  if (Index >= 0 && Index <= 3)
    form.SetValue(ControlId("ModeOption", 0), -1);
  else if (Index >= 4 && Index <= 7)
    form.SetValue(ControlId("ModeOption", 1), -1);
  ClimateData2_DOOSimple(form, state, links);
}

// The full-year hours follow the 10 day hours and 14 night hours per day of the monthly method:
// 365 * 10 = 3650 and 365 * 14 = 5110, together 8760.
void ClimateData2_SetYear_Click(FormAccess& form, int Index) {
  if (Index == 0)
    form.SetText(ControlId("SData", 8), "3650");
  else if (Index == 1)
    form.SetText(ControlId("SData", 9), "5110");
}

// The three values per month are day, night and shared variation, the layout of method 1. The
// fourth column and the selected method are not touched.
void ClimateData2_Standard_Click(FormAccess& form) {
  constexpr const char* kStandard[12][3] = {{"-10", "-14", "4"}, {"-5", "-8", "4"}, {"1", "0", "4"},
                                            {"3", "2", "4"},     {"5", "-10", "4"}, {"12", "10", "4"},
                                            {"18", "17", "8"},   {"5", "1", "4"},   {"2", "0", "4"},
                                            {"0", "-1", "4"},    {"-2", "-3", "4"}, {"-5", "-6", "4"}};
  for (int m = 1; m <= 12; ++m)
    for (int column = 0; column < 3; ++column) form.SetText(ControlId(kMonthColumns[column], m), kStandard[m - 1][column]);
}

void ClimateData2_MontInputGenerate_Click(FormAccess& form, OwnClimateState& state, OwnClimateLinks& links) {
  // Regenerates from the boxes, so what is committed matches the texts on show whatever was
  // generated before. Month 0 clears the month marking.
  ClimateData2_DOO(form, state, links, 0);
  const MonthMethod method = SelectedMonthMethod(form);
  if (method != MonthMethod::None) {
    // Option 2 gives the climate number 12, the name ending in (3) and the site number -912.
    // Form_Load and OpenInputPanel turn the climate number back into the option by subtracting 10.
    const int option = static_cast<int>(method);
    appState().Kv_EgetKlimat = static_cast<Integer>(10 + option);
    MyClimate().Name = "Eget klimat månadsvärden(" + std::to_string(option + 1) + ")";
    MyClimate().SiteNr = -910 - option;
  }
  // Kept with the program's state so that the next opening can refill the boxes, since the values
  // can't be read back from the hours.
  auto& kept = appState().Kv_EgetKlimatManad;
  for (int m = 1; m <= 12; ++m)
    for (int column = 0; column < 4; ++column) kept.at(m, column) = state.generator.MonthValue(column, m);
  TakeGeneratedClimate(state.generator);
  CommitRun("Klimatdata 21", links);
}

}  // namespace qn7
