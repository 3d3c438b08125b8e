/*
 * Steps one correction of the building over a range and collects yearly energies per step. A list
 * of values goes to the sweep, which copies the current project once per value, changes the copy
 * while its context is current, runs a round of copies together and reads each result back in
 * order. The copy loop takes its change and its reading as functions, so other studies can use it
 * too. Rows keep the positions of their values, and the export relies on that to pair them.
 */
#include "economy/batch/study_sweep.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "economy/measures/case_copies.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "runtime/convert.h"
#include "runtime/decimal_digits.h"
#include "runtime/runtime_error.h"
#include "storage/project_sheet_head.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"
#include "runtime/variant.h"

namespace qn7 {

namespace {

// The eleven facade values of one direction.
struct StudyFacade {
  std::array<Single, 4> wall{};
  std::array<Single, 4> window{};
  Single portArea = 0;
  Single portU = 0;
  Integer portFlag = 0;
};

// Together with PutStudyFacade this must cover the same fields: one left out of either would stay
// behind when the facades turn.
StudyFacade TakeStudyFacade(const BvInput& bv, int d) {
  StudyFacade f;
  for (int i = 0; i <= 3; ++i) {
    f.wall[static_cast<std::size_t>(i)] = bv.Bv_Wall.at(d, i);
    f.window[static_cast<std::size_t>(i)] = bv.Bv_Window.at(d, i);
  }
  f.portArea = bv.Bv_PortArea.at(d);
  f.portU = bv.Bv_PortUVal.at(d);
  f.portFlag = bv.Bv_PortFlag.at(d);
  return f;
}

void PutStudyFacade(BvInput& bv, int d, const StudyFacade& f) {
  for (int i = 0; i <= 3; ++i) {
    bv.Bv_Wall.at(d, i) = f.wall[static_cast<std::size_t>(i)];
    bv.Bv_Window.at(d, i) = f.window[static_cast<std::size_t>(i)];
  }
  bv.Bv_PortArea.at(d) = f.portArea;
  bv.Bv_PortUVal.at(d) = f.portU;
  bv.Bv_PortFlag.at(d) = f.portFlag;
}

constexpr const char* kStudyRunText = "Parametric studie 1";

}  // namespace

std::vector<Single> StudyStepValues(Single min, Single max, Single step) {
  std::vector<Single> values;
  // Both tests are written negated so that a NaN, which fails each comparison, also gives the
  // empty list.
  if (!(step > 0.0f) || !(min <= max)) return values;
  // The steps are counted, not summed: a sum of 0.1s drifts past 1.5 and would lose the last
  // value. Half a millionth of a step forgives the rounding of the typed decimals.
  const double steps = std::floor((static_cast<double>(max) - min) / step + 0.5e-6);
  // A step too small to count would make a sweep without end.
  if (!(steps < 1e6)) return {min};
  values.reserve(static_cast<std::size_t>(steps) + 1);
  // Each value is formed from its index in double and narrowed once, so rounding does not build
  // up. For 0.5 to 1.5 by 0.1 the division gives about 9.99999985, the allowance lifts it past 10,
  // and i runs from 0 to 10.
  for (double i = 0; i <= steps; ++i) values.push_back(static_cast<Single>(min + i * static_cast<double>(step)));
  return values;
}

int StudyRowCount(const std::vector<Single>& values) { return std::max<int>(1, static_cast<int>(values.size())); }

std::string StudyRowLabel(Single value) { return " " + CStr(value) + " "; }

// The order of the names must match the order in which StudyResults returns its energies, since
// header k stands for result k. Choice 0 takes the first list, any other choice the second.
std::array<std::string, 5> StudyHeaders(Integer diagramChoice) {
  // The energies by the names the result windows give them: the legend showed the record's code
  // names.
  static constexpr std::array<const char*, 5> kCoils = {"HeatBatt", "HeatRad", "CoolTotal", "CoolBatt", "ElTotal"};
  static constexpr std::array<const char*, 5> kTotals = {"TotalHeat", "CoolTotal", "ElTotal", "AuxPart", "LightPart"};
  const auto& parts = diagramChoice == 0 ? kCoils : kTotals;
  std::array<std::string, 5> headers;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    // The part's code name stays as the header if the text table has no entry for it.
    headers[k] = parts[k];
    for (const ResultPartTexts& t : kResultPartTexts)
      if (std::string_view(t.part) == parts[k]) headers[k] = popt().Language().Strings(t.namn);
  }
  return headers;
}

// Brings the angle into 0 to below 360, then takes out the nearest quarter turn. 100 gives 1 turn
// and 10 degrees, 60 gives 1 turn and -30, and exactly 45 stays at no turn. Above 315 no turn is
// taken either, so 350 stays 350 and -30 becomes 330.
StudyAngle StudyAngleStep(Single degrees) {
  Single a = degrees;
  while (a < 0.0f) a += 360.0f;
  while (a >= 360.0f) a -= 360.0f;
  Integer q = 0;
  if (a > 45.0f && a <= 135.0f)
    q = 1;
  else if (a > 135.0f && a <= 225.0f)
    q = 2;
  else if (a > 225.0f && a <= 315.0f)
    q = 3;
  return {q, CSng(static_cast<double>(a) - 90.0 * q)};
}

void TurnFacades(BvInput& bv, Integer n) {
  // New direction d takes the values of direction from[n][d].
  static constexpr int from[4][4] = {{0, 1, 2, 3}, {1, 3, 0, 2}, {3, 2, 1, 0}, {2, 0, 3, 1}};
  // Zero turns leave the facades alone, and the test also keeps n inside the table.
  if (n < 1 || n > 3) return;
  // All four directions are read before one is written. With n = 1 direction 2 takes the values of
  // direction 0, which by then has already been overwritten. The rows of the table agree with each
  // other: row 1 applied twice gives row 2, three times row 3.
  std::array<StudyFacade, 4> old;
  for (int d = 0; d <= 3; ++d) old[static_cast<std::size_t>(d)] = TakeStudyFacade(bv, d);
  for (int d = 0; d <= 3; ++d) PutStudyFacade(bv, d, old[static_cast<std::size_t>(from[n][d])]);
}

// Changes whatever context is current, so the caller must have made the copy current first.
// Factors are set, not multiplied onto an earlier one, whereas facade turns add up if applied
// twice to the same copy.
void ApplyStudyStep(StudyParameter parameter, Single value) {
  AppState& app = appState();
  switch (parameter) {
    case StudyParameter::UValue:
      // The clamp keeps the factor above zero: a typed 0 becomes 0.00001.
      app.ParamStudyUFactor = std::clamp(value, 0.00001f, 100000.0f);
      break;
    case StudyParameter::Angle: {
      // A copy starts from the project's own facades, so its turns are counted from none.
      const StudyAngle a = StudyAngleStep(value);
      if (a.quarterTurns != 0) TurnFacades(Bv(), a.quarterTurns);
      // The remaining angle replaces the project's own rotation; it is not added to it.
      Omgivning().ByggnadsVinkel = a.angle;
      break;
    }
    case StudyParameter::Solar:
      app.ParamStudySolarFactor = value;
      break;
    case StudyParameter::InternalHeat:
      app.ParamStudyInternalHeatFactor = value;
      break;
    case StudyParameter::Flow:
      app.ParamStudyFlowFactor = value;
      Bl().Bl_UserFlowSel.at(runTables().USERDAY_I) = 1;
      break;
  }
  // Set for each parameter, the angle included, although that one works through the inputs and not
  // through a factor.
  app.ParamStudyActive = 1;
  app.CurrentOperation = kStudyRunText;
}

std::vector<double> StudyResults(Integer diagramChoice) {
  ResultatClass& r = YearResult();
  // The energies are per m² of floor (Wh/m²); the building's heat in kWh is what it produces.
  const double produced = r.TotalHeat().Ene(0) * Bv().Bv_Totalyta / 1000.0;
  if (diagramChoice == 0)
    return {r.HeatBatt().Ene(0), r.HeatRad().Ene(0), r.CoolTotal().Ene(0), r.CoolBatt().Ene(0), r.ElTotal().Ene(0),
            produced};
  return {r.TotalHeat().Ene(0), r.CoolTotal().Ene(0), r.ElTotal().Ene(0), r.AuxPart().Ene(0), r.LightPart().Ene(0),
          produced};
}

// Works in rounds, so no more copies exist at once than run together. Eleven values on 4 threads
// go as 4, 4 and 3, and `finished` gets 4, 8 and then 11 rows. Changing and reading happen on the
// calling thread; only the runs are handed to the side runner.
std::vector<StudyRow> RunStudyCopies(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& apply,
                                     const std::function<std::vector<double>()>& read, const std::atomic<bool>* stop,
                                     const std::function<void(const std::vector<StudyRow>&)>& finished) {
  std::vector<StudyRow> rows;
  rows.reserve(count);
  const unsigned round = threads != 0 ? threads : UsableCores();
  std::size_t next = 0;
  while (next < count) {
    // The stop is looked at between rounds only, so a round once begun is also read and reported.
    if (stop != nullptr && stop->load()) break;
    const std::size_t end = std::min(count, next + round);
    std::vector<std::unique_ptr<SideRunCopy>> copies;
    // Plain pointers for the runner; `copies` owns the objects and outlives the run.
    std::vector<SideRunCopy*> running;
    for (std::size_t i = next; i < end; ++i) {
      copies.push_back(CopyCurrentCase());
      // The scope ends with each pass, so that the next CopyCurrentCase starts from the open
      // project and not from the copy just changed.
      const ContextScope scope(copies.back()->Context());
      apply(i);
      running.push_back(copies.back().get());
    }
    sideRunner().Run(running, threads);
    for (const auto& copy : copies) {
      // Shown before the check, so that the messages of a failed run are seen as well.
      ShowCaseMessages(*copy);
      if (!CaseRanCleanly(*copy)) {
        // The empty row holds the place of the failed run; without it the later results would
        // slide onto the wrong values.
        rows.emplace_back();
        continue;
      }
      const ContextScope scope(copy->Context());
      rows.emplace_back(read());
    }
    next = end;
    if (finished) finished(rows);
  }
  return rows;
}

std::vector<StudyRow> RunStudySweep(const StudySweep& sweep, const std::atomic<bool>* stop,
                                    const std::function<void(const std::vector<StudyRow>&)>& finished) {
  return RunStudyCopies(
      sweep.values.size(), sweep.threads, [&](std::size_t i) { ApplyStudyStep(sweep.parameter, sweep.values[i]); },
      [&] { return StudyResults(sweep.diagramChoice); }, stop, finished);
}

// A factor of 1 leaves its quantity unchanged. Inputs that a step alters, such as turned facades,
// the rotation and the user flow choice, are not restored here; the sweep makes those changes on
// copies.
void ResetStudyCorrections() {
  AppState& app = appState();
  app.ParamStudyUFactor = 1.0f;
  app.ParamStudySolarFactor = 1.0f;
  app.ParamStudyInternalHeatFactor = 1.0f;
  app.ParamStudyFlowFactor = 1.0f;
  app.ParamStudyActive = 0;
  app.UnitStudyActive = 0;
}

std::string StudySheetName() { return IsEnglishLanguage() ? "Sheet1" : "Blad1"; }

void WriteStudyExport(Workbook& workbook, const std::string& parameterName, const std::string& unit,
                      const std::vector<Single>& values, const std::vector<StudyRow>& rows, std::size_t producedColumn,
                      const std::vector<std::string>& seriesNames) {
  MemoryWorksheet& sheet = workbook.SheetCount() > 0 ? workbook.Sheet(1) : workbook.AddSheet(StudySheetName());
  // The project the study varies heads the sheet, as on the program's other workbooks.
  WriteProjectSheetHead(sheet, 1);
  // The project head takes row 1, so the parameter's values land on row 2, the produced energy on
  // row 3 and the first series on row 4.
  constexpr Long kHeadRows = 1;
  sheet.SetFormula(kHeadRows + 1, 1, Variant(parameterName));
  sheet.SetFormula(kHeadRows + 1, 2, Variant(unit));
  sheet.SetFormula(kHeadRows + 2, 1, Variant(CaptionByLanguage("Producerad energi", "Produced energy")));
  sheet.SetFormula(kHeadRows + 2, 2, Variant(CaptionByLanguage("[kWh/år]", "[kWh/year]")));
  sheet.SetBold(CellRange{kHeadRows + 1, 1, kHeadRows + 1, 1}, true);
  sheet.SetBold(CellRange{kHeadRows + 2, 1, kHeadRows + 2, 1}, true);
  for (std::size_t n = 0; n < values.size(); ++n) {
    // Value 0 goes to column 4 (D); column C stays free between the units and the figures.
    const Long column = static_cast<Long>(n + 4);
    // The value as typed: 0.8, not the 0.800000011920929 a Single widens to.
    sheet.SetFormula(kHeadRows + 1, column, Variant(SingleAsDecimal(values[n])));
    // After a stopped sweep `rows` is shorter than `values`, and a failed run has an empty row; in
    // both cases the value is written and its result cell left blank.
    if (n < rows.size() && rows[n] && producedColumn < rows[n]->size()) {
      sheet.SetFormula(kHeadRows + 2, column, Variant((*rows[n])[producedColumn]));
      sheet.SetNumberFormat(CellRange{kHeadRows + 2, column, kHeadRows + 2, column}, "0");
    }
  }
  // The energies the chart shows, one row each under the produced energy, as the chart has them.
  for (std::size_t k = 0; k < seriesNames.size(); ++k) {
    const Long row = kHeadRows + static_cast<Long>(k + 3);
    sheet.SetFormula(row, 1, Variant(seriesNames[k]));
    sheet.SetFormula(row, 2, Variant(popt().Language().Strings(kStudySeriesUnitText)));
    for (std::size_t n = 0; n < values.size(); ++n) {
      // The series index is also the column in the result row. The produced energy is passed over
      // because it already has its own row above.
      if (n < rows.size() && rows[n] && k < rows[n]->size() && k != producedColumn)
        sheet.SetFormula(row, static_cast<Long>(n + 4), Variant((*rows[n])[k]));
    }
  }
  sheet.SetColumnWidth(1, 1, 15.0);
}

void OpenStudyExport(const std::string& parameterName, const std::string& unit, const std::vector<Single>& values,
                     const std::vector<StudyRow>& rows, std::size_t producedColumn,
                     const std::vector<std::string>& seriesNames) {
  constexpr Integer kExportFailedText = 9541;
  constexpr Integer kExportTitleText = 3524;
  Workbook book;
  book.AddSheet(StudySheetName());
  WriteStudyExport(book, parameterName, unit, values, rows, producedColumn, seriesNames);
  try {
    // The path is remembered only when opening succeeds; after a RuntimeError the earlier one
    // stays and the user gets the message.
    appState().Ps_ExcelApplication =
        OpenWorkbookForUser(book, CaptionByLanguage("Parameterstudie", "Parametric study"))
            .string();
  } catch (const RuntimeError& e) {
    MsgBox(popt().Language().Strings(kExportFailedText) + e.what(), vbExclamation,
           popt().Language().Strings(kExportTitleText));
  }
}

}  // namespace qn7
