/*
 * Charts and tabulates the run's component balance against outdoor temperature, one half-degree
 * class at a time. SetDataForTemp is the common source of component values: it takes a power from
 * the class table and converts it to the chosen unit for bars and table cells alike.
 * BuildTempBalanceView has to run before BuildTempBalanceTable, which takes the storage and the
 * component sum from the view, and both need the same unit for their figures to agree. The
 * worksheet is written from the finished table's texts, without going back to the run.
 */
#include "results/balance/temperature_balance.h"

#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "results/balance/balance_components.h"
#include "results/balance/balance_tables.h"
#include "storage/project_sheet_head.h"
#include "results/output/bar_charts.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// The position is the series, the value its balance number. Numbers 1..17 occur once each, so a
// loop over series 1..20 filtered by IsComponent adds up each component exactly once; 20, 21 and
// 22 are charted but stay out of the sums.
constexpr Integer kCurveBalanceNumber[21] = {999, 20, 21, 7, 6, 5, 4, 3, 2, 1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22};

constexpr Long kImbalanceColour = 16761087;

// Also turns away the 999 and 9999 that GetIndexOfCurve gives for a series without a balance
// number.
bool IsComponent(Integer b) { return b >= 1 && b <= 17; }

Single Limited(Single v, Single limit) { return v > limit ? limit : (v < -limit ? -limit : v); }

// The temperature of a class with its unit, by the language's decimal sign.
std::string ClassLabel(Integer k) { return WithDecimalSign(CStr(static_cast<Single>(k / 2.0F))) + " °C"; }

}  // namespace

Integer GetIndexOfCurve(Integer series) {
  if (series >= 0 && series <= 20) return kCurveBalanceNumber[series];
  return 9999;
}

// With 10 W/m², 200 hours and 150 m² the four units give 10 W/m², 2000 Wh/m², 1.5 kW and 300 kWh.
// For the whole day the power comes from part 0 of the class table, while the hours are added from
// parts 1 and 2.
Single SetDataForTemp(Integer b, Integer k, Integer p, Integer u) {
  const Single power = balanceTables().Lv_ClassBalance.at(p, b, k);
  const auto& hoursTable = runTables().Kv_EffectiveHours;
  // Narrower than DayClass, which still accepts class 101.
  if (k < -100 || k > 100) Raise(Err::SubscriptOutOfRange);
  const Single hours = p == 0 ? hoursTable.at(1, k) + hoursTable.at(2, k) : hoursTable.at(p, k);
  const Single area = Bv().Bv_Totalyta;
  switch (u) {
    case 0:
      return power;
    case 1:
      return power * hours;
    case 2:
      return power * area / 1000.0F;
    default:
      return power * hours * area / 1000.0F;
  }
}

// Labels 22, 23 and 24 take their texts by series: 2, 1 and 20. In kCurveBalanceNumber these are
// balance numbers 21, 20 and 22, the same ones BuildTempBalanceTable puts in cells 22, 23 and 24,
// so the two must change together.
std::string_view TempTableRowText(int n) {
  switch (n) {
    case 18: return kStorageText;
    case 19: return kImbalanceText;
    case 22: return BalanceComponentText(2);
    case 23: return BalanceComponentText(1);
    case 24: return BalanceComponentText(20);
    default: return BalanceNumberText(n);
  }
}

Integer TemperatureClass(Single t) { return CInt(static_cast<double>(static_cast<Single>(2.0F * t))); }

bool BuildTempBalanceView(Single from, Single to, Integer dayPart, Integer unit, TempBalanceView& view) {
  // Limited before rounding, so the class stays within -50..50: a range of -3.2 to 1 °C gives
  // classes -6 to 2 and 9 rows, while 30 to 40 °C shrinks to the single class 50.
  const Integer lo = CInt(static_cast<double>(Limited(static_cast<Single>(2.0F * from), kTempChartClassLimit)));
  const Integer hi = CInt(static_cast<double>(Limited(static_cast<Single>(2.0F * to), kTempChartClassLimit)));
  const int rows = hi - lo + 1;
  // A start class above the end class ends here, before anything in `view` is written.
  if (rows <= 0) return false;
  view.lowClass = lo;
  view.highClass = hi;
  const BalanceTables& tables = balanceTables();
  // Cleared first, because only classes in use are filled below and the others must read as zero.
  for (auto& part : view.storage) part.fill(0.0F);
  for (Integer p = 0; p <= 2; ++p) {
    // Covers the used classes for all parts of day, not just the range drawn, so the table can ask
    // for a temperature outside the chart.
    for (Integer k = tables.Kv_LowestUsedClass.at(0); k <= tables.Kv_HighestUsedClass.at(0); ++k) {
      if (k < -100 || k > 100) continue;
      Single sum = 0;
      for (Integer s = 1; s <= 20; ++s) {
        const Integer b = GetIndexOfCurve(s);
        if (IsComponent(b)) sum += SetDataForTemp(b, k, p, unit);
      }
      // Shifted by 100 to make an index: class -100 is at 0 and class 100 at 200.
      view.storage[static_cast<std::size_t>(p)][static_cast<std::size_t>(k + 100)] = -sum;
    }
  }
  view.grid.Resize(rows + 1, kTempSeries + 1);
  for (int r = 1; r <= rows; ++r) {
    const Integer k = static_cast<Integer>(lo + r - 1);
    view.grid.At(r, 0) = Variant(ClassLabel(k));
    Single sum = 0;
    for (Integer s = 1; s <= kTempSeries; ++s) {
      const Integer b = GetIndexOfCurve(s);
      // Series 21 and 22 give 9999 and are skipped; storage has to wait until the row's sum is
      // complete.
      if (b > 22) continue;
      const Single v = SetDataForTemp(b, k, dayPart, unit);
      view.grid.At(r, s) = Variant(v);
      if (IsComponent(b)) sum += v;
    }
    view.grid.At(r, kTempStorageSeries) = Variant(static_cast<Single>(-sum));
    view.grid.At(r, kTempImbalanceSeries) = Variant(Single{0});
    // Overwritten on each row, so the value of the highest class remains.
    view.componentSum = sum;
  }
  view.grid.At(0, 0) = Variant(std::string("+"));
  for (int s = 1; s <= kBalanceComponents; ++s) view.grid.At(0, s) = Variant(ShownBalanceText(BalanceComponentText(s)));
  view.grid.At(0, kTempImbalanceSeries) = Variant(ShownBalanceText(kImbalanceText));
  return true;
}

std::string TempUnitTitle(Integer unit) {
  switch (unit) {
    case 0: return CaptionByLanguage("Effekt [W/m²]", "Power [W/m²]");
    case 1: return CaptionByLanguage("Energi [Wh/m²]", "Energy [Wh/m²]");
    case 2: return CaptionByLanguage("Effekt [kW]", "Power [kW]");
    case 3: return CaptionByLanguage("Energi [kWh]", "Energy [kWh]");
    default: return "undef";
  }
}

void DrawTempBalanceChart(ChartControl& chart, const ChartGrid& grid, Integer unit) {
  chart.SetAxisTitle(ChartAxis::Y, TempUnitTitle(unit));
  SetUpStackedBars(chart, grid, false);
  DesignBalanceSeries(chart, grid);
  // The component designs end at column 21, so the imbalance in column 22 gets its look
  // separately.
  DesignStaple(chart, kTempImbalanceSeries, brush_style::Pattern, 14, kImbalanceColour, 0);
}

TempBalanceTable BuildTempBalanceTable(Single temperature, Integer unit, const TempBalanceView& view) {
  TempBalanceTable t;
  // The limit keeps the class within -100..100, as SetDataForTemp demands and the index in Storage
  // requires: 21.3 °C gives 42.6 and class 43.
  t.temperature = Limited(temperature, 50.0F);
  const Integer n = TemperatureClass(t.temperature);
  t.outdoorClass = n;
  const RunTables& run = runTables();
  const Integer u = run.USERDAY_I >= 1 && run.USERDAY_I <= 2 ? run.USERDAY_I : Integer{1};
  t.temperatures[0] = Format(run.Lv_ClassIndoorTemp.at(u, 1, n), "0.0");
  t.temperatures[1] = Format(run.Lv_ClassIndoorTemp.at(u, 2, n), "0.0");
  t.temperatures[2] = Format(run.Kv_DayPartTemp.at(1, n), "0.0");
  t.temperatures[3] = Format(run.Kv_DayPartTemp.at(2, n), "0.0");
  const std::string at = Format(t.temperature, "0.0");
  const bool power = unit == 0 || unit == 2;
  const std::string what = power ? CaptionByLanguage("Effekter vid fiktiv utetemperatur = ", "Power at fictive outdoor temperature = ")
                                 : CaptionByLanguage("Energier vid fiktiv utetemperatur = ", "Energy at fictive outdoor temperature = ");
  const char* units[4] = {"W/m²", "Wh/m²", "kW", "kWh"};
  // Units outside 0..2 are named kWh, in step with the default branch of SetDataForTemp.
  t.headline = what + at + " °C " + CaptionByLanguage("i", "in") + " " + units[unit >= 0 && unit <= 2 ? unit : 3];
  t.cells[1][0] = ShownBalanceText("Dag");
  t.cells[2][0] = ShownBalanceText("Natt");
  t.cells[0][0] = ShownBalanceText("Totalt");
  for (Integer p = 0; p <= 2; ++p) {
    auto& column = t.cells[static_cast<std::size_t>(p)];
    for (Integer c = 1; c <= 17; ++c) column[static_cast<std::size_t>(c)] = Format(SetDataForTemp(c, n, p, unit), "0.00");
    // Storage follows the part of day and the class, but the component sum is one figure repeated
    // in all three columns. Both are in the unit the view was built with.
    column[18] = Format(view.Storage(p, n), "0.00");
    column[19] = Format(view.componentSum, "0.00");
    column[22] = Format(SetDataForTemp(21, n, p, unit), "0.00");
    column[23] = Format(SetDataForTemp(20, n, p, unit), "0.00");
    column[24] = Format(SetDataForTemp(22, n, p, unit), "0.00");
  }
  const auto& hours = run.Kv_EffectiveHours;
  t.cells[0][21] = Format(static_cast<Single>(hours.at(2, n) + hours.at(1, n)), "0.00");
  t.cells[1][21] = Format(hours.at(1, n), "0.00");
  t.cells[2][21] = Format(hours.at(2, n), "0.00");
  return t;
}

void WriteTempBalanceSheet(Worksheet& sheet, const TempBalanceTable& table) {
  // The rows on screen; 0 the empty row.
  constexpr int kRows[22] = {1, 2, 3, 4, 5, 6, 7, 22, 23, 0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24, 18};
  // The project and its edit stamp head the sheet, as on the program's other result workbooks.
  WriteProjectSheetHead(sheet, 1);
  constexpr Long kHeadRows = 1;
  // Rows are counted from the headline and moved down past the project head, so row 1 here is
  // sheet row 2. An empty text leaves its cell unwritten.
  auto put = [&sheet](Long row, Long column, const std::string& text) {
    if (!text.empty()) sheet.SetFormula(kHeadRows + row, column, NumberOrText(text));
  };
  put(1, 1, table.headline);
  put(1, 2, ShownBalanceText("Dag"));
  put(1, 3, ShownBalanceText("Natt"));
  put(1, 4, CaptionByLanguage("Dygn", "24 hours"));
  for (int i = 0; i < 22; ++i) {
    const int n = kRows[i];
    // The skipped entry still uses up a row: i = 9 leaves row 11 blank and i = 10 continues with
    // element 8 in row 12.
    if (n == 0) continue;
    const Long row = i + 2;
    put(row, 1, ShownBalanceText(TempTableRowText(n)));
    put(row, 2, table.cells[1][static_cast<std::size_t>(n)]);
    put(row, 3, table.cells[2][static_cast<std::size_t>(n)]);
    put(row, 4, table.cells[0][static_cast<std::size_t>(n)]);
  }
}

}  // namespace qn7
