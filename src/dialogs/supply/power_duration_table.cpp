/*
 * Turns the power-duration series into a list of rows and puts that list on a printed page, in a
 * workbook or on the clipboard. ListPowerDurationRows must run first, since it fills the
 * PowerDurationRows that the other functions only read. ExportPowerDurationSheet wraps
 * WritePowerDurationSheet with the choice of destination and the error message, while
 * PrintPowerDurationTable places the same rows at fixed centimetre positions. Words and units come
 * ready-made in PowerDurationTableTexts, apart from the design note and a few fixed strings.
 */
#include "dialogs/supply/power_duration_table.h"

#include <exception>
#include <filesystem>
#include <string>

#include "common/app_state.h"
#include "dialogs/supply/power_duration_chart.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "storage/project_sheet_head.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"

#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/spreadsheet.h"
#include "runtime/format.h"
#include "runtime/print_end.h"
#include "runtime/variant.h"

namespace qn7 {
namespace {

// Class numbers start at kDurationClassMin while the arrays start at 0, so the lowest class maps
// to cell 0.
std::size_t DurationTableCell(int outdoorClass) { return static_cast<std::size_t>(outdoorClass - kDurationClassMin); }

// Hours of one class in the chosen period. A month from 1 to 12 takes its share of the year's
// hours, so 200 hours with a share of 0.1 give 20; another yearPeriod means the whole year. A
// dayPeriod outside 0 to 2 is read as 0, which keeps the table index in range.
Single DurationTableHours(int outdoorClass, Integer yearPeriod, Integer dayPeriod) {
  const Integer p = dayPeriod >= 0 && dayPeriod <= 2 ? dayPeriod : 0;
  const Single year = runTables().Kv_EffectiveHours.at(p, outdoorClass);
  if (yearPeriod < 1 || yearPeriod > 12) return year;
  return climateTables().Kv_MonthShare.at(p, yearPeriod, outdoorClass) * year;
}

// The columns' left edges, page cm; the last ends inside the frame at 19.4 cm.
constexpr double kDurationColumns[7] = {3.0, 6.4, 8.7, 11.0, 13.3, 15.6, 19.4};

void DurationTableText(Canvas& g, double x, double y, const std::string& text) {
  g.SetCurrentX(x);
  g.SetCurrentY(y);
  g.Print(text, PrintEnd::SameLine);
}

void DurationTableRow(Canvas& g, double y, const std::array<std::string, 6>& texts) {
  g.SetFontBold(false);
  for (std::size_t i = 0; i < 6; ++i) DurationTableText(g, kDurationColumns[i], y, texts[i]);
}

// A heading wider than its column goes on over a second line, 0.4 cm lower, word by word.
void DurationHeadingRow(Canvas& g, double y, const std::array<std::string, 6>& texts) {
  g.SetFontBold(false);
  for (std::size_t i = 0; i < 6; ++i) {
    // Leaves 0.2 cm free before the next column: the first column has 3.2 cm for its heading, the
    // next four 2.1 cm.
    const double room = kDurationColumns[i + 1] - kDurationColumns[i] - 0.2;
    std::string first = texts[i], second;
    // Moves the last word of the first line to the front of the second until the first fits, which
    // keeps the words in order. A single word stays whole even if it is too wide, and the second
    // line is not measured.
    while (g.TextWidth(first) > room) {
      const std::size_t space = first.rfind(' ');
      if (space == std::string::npos || space == 0) break;
      second = first.substr(space + 1) + (second.empty() ? "" : " " + second);
      first.erase(space);
    }
    DurationTableText(g, kDurationColumns[i], y, first);
    if (!second.empty()) DurationTableText(g, kDurationColumns[i], y + 0.4, second);
  }
}

std::string DurationSelectionLine(const PowerDurationTableTexts& t) {
  return t.yearLabel + " = " + t.yearText + "   " + t.dayLabel + " = " + t.dayText + "   " + t.weekLabel + " = " +
         t.weekText;
}

}  // namespace

void ListPowerDurationRows(PowerDurationSeries& s, PowerDurationCurve& c, const PowerDurationChoice& choice,
                           Integer dayPeriod, int maxRows, PowerDurationRows& out) {
  // Must come before the loop below, which reads ComponentPower. The caller's s and c are changed:
  // totals are summed anew and the ClassPlaced marks are cleared.
  SetPrimP(s, choice);
  for (int t = kDurationClassMin; t <= kDurationClassMax; ++t) {
    const std::size_t cell = DurationTableCell(t);
    Single total = 0;
    for (std::size_t j = 1; j <= 5; ++j) {
      s.StackedPower[j][cell] = s.ComponentPower[j][cell];
      total += s.ComponentPower[j][cell];
    }
    s.TotalPower[cell] = total;
    c.ClassPlaced[cell] = 0;
  }
  out.count = 0;
  Single running = 0;
  // CurvePoints is only read here, so the curve has to be built before the call.
  const int limit = c.CurvePoints < maxRows ? c.CurvePoints : maxRows;
  while (out.count < limit) {
    // Each round searches for the largest total not yet placed. Starting from 0 leaves out classes
    // without power, and the strict comparison lets the lower class win a tie.
    Single best = 0;
    int found = kDurationClassMin - 1;
    for (int t = kDurationClassMin; t <= kDurationClassMax; ++t)
      if (c.ClassPlaced[DurationTableCell(t)] == 0 && s.Total(t) > best) {
        best = s.Total(t);
        found = t;
      }
    if (found < kDurationClassMin) break;
    const std::size_t cell = DurationTableCell(found);
    // Marked before the hours are tested; otherwise a class without hours would be found again in
    // every round and the loop would not end.
    c.ClassPlaced[cell] = 1;
    const Single h = DurationTableHours(found, choice.yearPeriod, dayPeriod);
    // Such a class takes no row and does not count towards the limit.
    if (!(h > 0)) continue;
    // The running sum includes the row's own hours: classes of 10 and 25 hours show 10 and 35.
    running += h;
    PowerDurationRow& row = out.rows[static_cast<std::size_t>(out.count++)];
    row.runningHours = running;
    row.hours = h;
    // Three components are listed, but the total is summed over five and can exceed what the row
    // shows.
    for (std::size_t k = 0; k < 3; ++k) row.components[k] = s.ComponentPower[k + 1][cell];
    row.total = s.TotalPower[cell];
    // Classes are half degrees: class -35 is -17.5 °C.
    row.temperature = found / 2.0;
  }
}

void WritePowerDurationSheet(Worksheet& sheet, const PowerDurationRows& rows, const PowerDurationTableTexts& t) {
  // The project and its edit stamp head the sheet, as on the program's other result workbooks.
  WriteProjectSheetHead(sheet, 1);
  // Row numbers below are the table's own; the head rows are added here, so table row 1 lands on
  // sheet row 2.
  auto put = [&](Long r, Long col, const Variant& v) { sheet.SetFormula(kPowerDurationHeadRows + r, col, v); };
  put(1, 1, Variant(t.typeText));
  put(2, 1, Variant(t.yearLabel));
  put(2, 2, Variant(t.yearText));
  put(2, 3, Variant(t.dayLabel));
  put(2, 4, Variant(t.dayText));
  put(2, 5, Variant(t.weekLabel));
  put(2, 6, Variant(t.weekText));
  put(3, 1, Variant(DurationDesignNote()));
  const std::string head5[7] = {t.timeWord + " " + t.totalWord, t.timeWord, t.componentNames[0], t.componentNames[1],
                                t.componentNames[2], t.totalWord, t.temperatureWord};
  const std::string head6[7] = {t.hourText, t.hourText, t.unitText, t.unitText, t.unitText, t.unitText, "°C"};
  for (Long col = 1; col <= 7; ++col) {
    put(5, col, Variant(head5[col - 1]));
    put(6, col, Variant(head6[col - 1]));
  }
  for (int n = 0; n < rows.count; ++n) {
    const PowerDurationRow& row = rows.rows[static_cast<std::size_t>(n)];
    // The first list row goes to table row 7, right under the names in row 5 and the units in row
    // 6. Values are stored as numbers, not as rounded text as on the printed page.
    const Long r = n + 7;
    put(r, 1, Variant(row.runningHours));
    put(r, 2, Variant(row.hours));
    for (Long k = 0; k < 3; ++k) put(r, 3 + k, Variant(row.components[static_cast<std::size_t>(k)]));
    put(r, 6, Variant(row.total));
    put(r, 7, Variant(row.temperature));
  }
}

void ExportPowerDurationSheet(const PowerDurationRows& rows, const PowerDurationTableTexts& t) {
  constexpr Integer kFailedText = 2915;
  constexpr Integer kTitleText = 2916;
  try {
    Workbook book;
    MemoryWorksheet& sheet = book.AddSheet(CaptionByLanguage("Blad1", "Sheet1"));
    WritePowerDurationSheet(sheet, rows, t);
    if (popt().ExcelExportToClipboard == 1) {
      // The last row must match where the sheet writer ends: ten list rows end at sheet row 17,
      // which is 1 + 10 + 6.
      clipboard().SetText(RangeAsText(sheet, CellRange{1, 1, static_cast<Long>(kPowerDurationHeadRows + rows.count + 6), 7}));
      return;
    }
    const std::filesystem::path file = OpenWorkbookForUser(book, CaptionByLanguage("Varaktighet av effekt", "Duration of power"));
    appState().Ps_ExcelApplication = file.string();
  } catch (const std::exception& e) {
    const auto& texts = popt().Language();
    MsgBox(texts.Strings(kFailedText) + e.what(), vbExclamation, texts.Strings(kTitleText));
  }
}

// Prints every row it is given without changing page, so the caller limits the count through
// maxRows when listing.
void PrintPowerDurationTable(Canvas& g, const PowerDurationRows& rows, const PowerDurationTableTexts& t) {
  g.SetFontBold(true);
  g.SetCurrentX(kDurationColumns[0]);
  g.SetCurrentY(5.0);
  g.Print(t.typeText, PrintEnd::SameLine);
  g.SetFontBold(false);
  g.SetCurrentX(kDurationColumns[0]);
  g.SetCurrentY(5.5);
  g.Print(DurationSelectionLine(t), PrintEnd::SameLine);
  g.SetCurrentX(kDurationColumns[0]);
  g.SetCurrentY(6.0);
  g.Print(DurationDesignNote(), PrintEnd::SameLine);
  DurationHeadingRow(g, 6.5,
                     {t.timeWord + " [" + t.hourText + "]", t.componentNames[0], t.componentNames[1],
                      t.componentNames[2], t.totalWord, t.temperatureWord});
  for (int n = 1; n <= rows.count; ++n) {
    const PowerDurationRow& row = rows.rows[static_cast<std::size_t>(n - 1)];
    // Row 1 stands at 7.4 cm, clear of a second heading line at 6.9 cm. The first column joins two
    // values, as in "35.0 (25.0)" for the running sum and the row's own hours.
    DurationTableRow(g, 7 + 0.4 * n,
                     {Format(row.runningHours, "0.0") + " (" + Format(row.hours, "0.0") + ")",
                      Format(row.components[0], "0.0"), Format(row.components[1], "0.0"),
                      Format(row.components[2], "0.0"), Format(row.total, "0.0"), Format(row.temperature, "0.0")});
  }
}

}  // namespace qn7
