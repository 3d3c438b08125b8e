#include "results/figures/detailed_day.h"

#include <algorithm>
#include <cmath>

#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr int kDetailedRows = DetailedDayTable::kLastRow - DetailedDayTable::kFirstRow + 1;
constexpr int kDetailedColumns = DetailedDayTable::kLastColumn + 1;

// Fills by series 1..15; 16..29 repeat them without black, hatched.
constexpr Long DetailedDayRgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr Long kDetailedDayStapleFills[15] = {DetailedDayRgb(255, 0, 0),     DetailedDayRgb(0, 0, 255),     DetailedDayRgb(0, 255, 0),   DetailedDayRgb(255, 255, 0),
                                   DetailedDayRgb(128, 64, 64),   DetailedDayRgb(192, 192, 192), DetailedDayRgb(0, 0, 0),     DetailedDayRgb(255, 192, 192),
                                   DetailedDayRgb(0, 255, 255),   DetailedDayRgb(192, 255, 192), DetailedDayRgb(255, 0, 255), DetailedDayRgb(128, 0, 0),
                                   DetailedDayRgb(0, 0, 128),     DetailedDayRgb(0, 128, 0),     DetailedDayRgb(255, 255, 255)};

std::string DetailedDayRowLabel(Single value) { return Format(value, "0.0") + " C"; }

}  // namespace

DetailedDayTable::DetailedDayTable() : data_(static_cast<std::size_t>(3 * kDetailedRows * kDetailedColumns), 0.0f) {}

std::size_t DetailedDayTable::Cell(int p, int x, int y) {
  if (p < 0 || p > 2 || x < kFirstRow || x > kLastRow || y < 0 || y > kLastColumn) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(p + 3 * ((x - kFirstRow) + kDetailedRows * y));
}

void DetailedDayTable::SetDataMatrix(int p, int x, int y, Single value) { data_[Cell(p, x, y)] = value; }
Single DetailedDayTable::DataMatrix(int p, int x, int y) const { return data_[Cell(p, x, y)]; }

void DetailedDayTable::SetHeadermatrix(int p, int y, const std::string& text) {
  Cell(p, 0, y);
  headers_[static_cast<std::size_t>(p)][static_cast<std::size_t>(y)] = text;
}
const std::string& DetailedDayTable::Headermatrix(int p, int y) const {
  Cell(p, 0, y);
  return headers_[static_cast<std::size_t>(p)][static_cast<std::size_t>(y)];
}

DetailedDayChart BuildDetailedDayChart(const DetailedDayTable& t, DetailedDayPeriod period) {
  DetailedDayChart chart;
  const int n = t.YStop / 2;
  const int m = n + 1;
  if (n < 1 || period == DetailedDayPeriod::None) return chart;
  chart.corner = t.Headermatrix(0, 0);
  const int labelColumn = period == DetailedDayPeriod::Night ? m + 1 : 1;
  std::vector<int> rows;
  for (int x = t.XStart; x <= t.XStop; ++x) {
    const int r = x - t.XStart + 1;
    if (r > t.XStop - t.XStart) break;  // the chart shows XStop - XStart rows
    rows.push_back(r);
    chart.rowLabels.push_back(DetailedDayRowLabel(t.DataMatrix(0, r, labelColumn)));
  }
  auto series = [&](const std::string& name, auto value) {
    chart.seriesNames.push_back(name);
    std::vector<Single>& v = chart.values.emplace_back();
    for (int r : rows) v.push_back(value(r));
  };
  switch (period) {
    case DetailedDayPeriod::DayAndNight:
      for (int k = 1; k <= t.YStop - 1; ++k) {
        const int y = k <= n ? k + 1 : k + 2;
        series(t.Headermatrix(0, y) + (k <= n ? " dag" : " natt"), [&](int r) { return t.DataMatrix(0, r, y); });
      }
      break;
    case DetailedDayPeriod::Day:
      for (int u = 1; u <= n; ++u) series(t.Headermatrix(0, u + 1), [&](int r) { return t.DataMatrix(0, r, u + 1); });
      break;
    case DetailedDayPeriod::Night:
      for (int u = 1; u <= n; ++u)
        series(t.Headermatrix(0, m + 1 + u), [&](int r) { return t.DataMatrix(0, r, m + 1 + u); });
      break;
    case DetailedDayPeriod::Sum:
      for (int u = 1; u <= n; ++u)
        series(t.Headermatrix(0, u + 1), [&](int r) { return t.DataMatrix(0, r, m + u + 1) + t.DataMatrix(0, r, u + 1); });
      break;
    case DetailedDayPeriod::None: break;
  }
  return chart;
}

DetailedDayStaple DesignStaple(int k) {
  if (k >= 1 && k <= 15) return {kDetailedDayStapleFills[k - 1], false};
  if (k >= 16 && k <= 21) return {kDetailedDayStapleFills[k - 16], true};
  if (k >= 22 && k <= 29) return {kDetailedDayStapleFills[k - 15], true};
  return {0, true};
}

DetailedDaySideTable FillDetailedDaySideTable(const std::string& text1) {
  DetailedDaySideTable s;
  const double typed = std::clamp(CDbl(NumValue(text1)), -50.0, 50.0);
  appState().BalanceViewSettings.at(3) = static_cast<Single>(typed);

  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const Single dayTemp = MyClimate().OutdoorTempDay(1, 1, rt.Kv_HeavinessRow);
  const int c0 = CInt(2.0 * dayTemp);

  s.HeadLine = CaptionByLanguage("Effekter för dagnr = ", "Powers for day number = ") + text1 +
               CaptionByLanguage(" i W/m²", " in W/m²");
  s.cells[1][0] = CaptionByLanguage("Dag", "Day");
  s.cells[2][0] = CaptionByLanguage("Natt", "Night");
  s.cells[0][0] = CaptionByLanguage("Totalt", "Total");
  // Whole-day hours as day plus night, without touching the run's table.
  auto hours = [&](int p, int c) {
    return p == 0 ? rt.Kv_UserDayHours.at(1, c) + rt.Kv_UserDayHours.at(2, c) : rt.Kv_UserDayHours.at(p, c);
  };
  for (int f = 1; f <= 18; ++f) {
    for (int p = 0; p <= 2; ++p) {
      double sum = 0;
      int classes = 0;
      for (int c = kClassMin; c <= kClassMax; ++c) {
        if (hours(p, c) <= 0) continue;
        sum += bt.Lv_ClassBalance.at(p, f, c);
        ++classes;
      }
      s.cells[static_cast<std::size_t>(p)][static_cast<std::size_t>(f)] = Format(classes > 0 ? sum / classes : 0.0, "0.00");
    }
  }
  for (int p = 0; p <= 2; ++p) s.cells[static_cast<std::size_t>(p)][19] = Format(0.0, "0.00");
  s.cells[1][20] = CaptionByLanguage("Frekvens i timmar", "Frequency in hours");
  const bool inRange = c0 >= kClassMin && c0 <= kClassMax;
  const double day = inRange ? rt.Kv_EffectiveHours.at(1, c0) : 0.0;
  const double night = inRange ? rt.Kv_EffectiveHours.at(2, c0) : 0.0;
  s.cells[1][21] = Format(day, "0.00");
  s.cells[2][21] = Format(night, "0.00");
  s.cells[0][21] = Format(day + night, "0.00");
  return s;
}

void ShowDetailedDaySideTable(FormAccess& form) {
  const DetailedDaySideTable s = FillDetailedDaySideTable(form.Text("Text1"));
  form.SetCaption("HeadLine", s.HeadLine);
  static constexpr const char* kColumns[3] = {"DataT", "DataT1", "DataT2"};
  for (int p = 0; p <= 2; ++p)
    for (int i = 0; i <= 21; ++i) {
      const ControlId label(kColumns[p], i);
      if (form.HasControl(label) && !(i == 20 && s.cells[static_cast<std::size_t>(p)][20].empty()))
        form.SetCaption(label, s.cells[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)]);
    }
}

void DrawEnergyBalance(FormAccess& form, const DetailedDayTable& table, DetailedDayPeriod period) {
  const DetailedDayChart chart = BuildDetailedDayChart(table, period);
  if (!chart.seriesNames.empty()) {
    ChartControl& c = ChartOf(form, "EnergyBalanceChart");
    const int rows = static_cast<int>(chart.rowLabels.size());
    const int series = static_cast<int>(chart.seriesNames.size());
    ChartGrid grid(rows + 1, series + 1);
    grid.At(0, 0) = Variant(chart.corner);
    for (int r = 0; r < rows; ++r) grid.At(r + 1, 0) = Variant(chart.rowLabels[static_cast<std::size_t>(r)]);
    for (int k = 0; k < series; ++k) {
      grid.At(0, k + 1) = Variant(chart.seriesNames[static_cast<std::size_t>(k)]);
      for (int r = 0; r < rows; ++r)
        grid.At(r + 1, k + 1) = Variant(chart.values[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)]);
    }
    c.SetChartType(chart_type::Bar2d);
    c.SetChartData(grid);
    c.SetColumnCount(series);
    c.SetRowCount(rows);
    for (int k = 1; k <= series; ++k) {
      const DetailedDayStaple staple = DesignStaple(k);
      SeriesLook look;
      look.brushStyle = staple.hatched ? brush_style::Pattern : brush_style::Solid;
      look.brushPattern = k >= 30 ? brush_pattern::Solid : brush_pattern::Down;
      look.patternColour = 0;
      look.fillColour = staple.fill;
      look.edgeColour = 0;
      c.SetLook(k, look);
    }
    c.SetAxisTitle(ChartAxis::Y, "[-]");
    c.SetShowLegend(true);
    c.SetStacking(false);
    ValueScale scale = c.Scale(ChartAxis::Y);
    scale.automatic = true;
    c.SetScale(ChartAxis::Y, scale);
    c.SetMajorGridStyle(ChartAxis::X, pen_style::Null);
  }
  const bool showTable = form.Value("ViewTable") != 0;
  if (showTable) ShowDetailedDaySideTable(form);
  form.SetVisible("TableBack", showTable);
  form.SetVisible("EnergyBalanceChart", true);
}

}  // namespace qn7
