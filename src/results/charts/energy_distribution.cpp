/*
 * Turns the year's transmission, leakage, ventilation and waste-water energies into figures for a
 * pie, stacked bars and a text table, as percentages of a total or as absolute values.
 * BuildEnergyDistribution reads the results through Source and lets Fill write each bar row
 * together with its label texts. SetUpDistributionChart then adds the headings to such bars and
 * styles them by column, so the column numbers in the row lists must agree with the look tables.
 * DistributionTableText works only on texts handed to it.
 */
#include "results/charts/energy_distribution.h"

#include <cmath>

#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "results/output/bar_charts.h"
#include "runtime/format.h"

namespace qn7 {

namespace {

// A divisor no larger than this counts as no total, and the figures are left empty instead of
// being divided by it.
constexpr double kNoTotal = 1e-20;

// Period p is 0 for the whole, 1 for the day and 2 for the night. Waste is the one energy that
// does not depend on t.
struct Source {
  ResultatClass& r;
  Integer t;
  Single Trans(int n, Integer p) const { return r.Transmission(t, n).Ene(p); }
  Single Leak(Integer p) const { return r.OfriVent(t).Ene(p); }
  Single Vent(Integer p) const { return r.Vent(t).Ene(p); }
  Single Waste(Integer p) const { return r.HeatWaterWaist().Ene(p); }
};

// A figure of the table: its label, its chart column (0 none) and its energy.
struct Row {
  int label;
  int column;
  Single energy;
};

// Labels not named in `rows` keep the "*", among them those of the other view. A row with column 0
// goes to the texts only. Without a total, a charted row gets an empty figure, which ResV shows as
// "0", while a text-only row keeps its "*".
void Fill(EnergyDistributionFigures& f, int r, std::array<std::string, kDistributionLabels>& labels, const std::string& name,
          double divisor, bool absolute, const Row* rows, std::size_t count) {
  labels.fill("*");
  f.bars.At(r, 0) = Variant(name);
  const bool divided = std::abs(divisor) > kNoTotal;
  for (std::size_t i = 0; i < count; ++i) {
    const Row& row = rows[i];
    const Variant figure = divided ? Variant(static_cast<double>(row.energy) / divisor) : Variant();
    if (row.column != 0) {
      f.bars.At(r, row.column) = figure;
      labels[static_cast<std::size_t>(row.label)] = ResV(figure, absolute);
    } else if (divided) {
      labels[static_cast<std::size_t>(row.label)] = ResV(figure, absolute);
    }
  }
}

}  // namespace

std::string ResV(const Variant& value, bool absolute) {
  const double v = value.IsEmpty() ? 0.0 : value.ToDouble();
  if (absolute) return Format(v, "00") + " *";
  if (v == 0.0) return "0";
  // Small shares get a second decimal: 0.04 would otherwise be shown as 0.0. Negative values take
  // the two-decimal form as well.
  if (v > 0.1) return Format(v, "0.0") + "%";
  return Format(v, "0.00") + "%";
}

EnergyDistributionFigures BuildEnergyDistribution(const EnergyDistributionOptions& o, const std::array<std::string, 3>& headers) {
  EnergyDistributionFigures f;
  const Source s{YearResult(), o.typeData};
  const int lastRow = o.dayParts ? 3 : 1;
  if (!o.detailed) {
    f.pieDrawn = true;
    f.pie.Resize(1, 5);
    // A hundredth of the total, so that dividing by it gives percent: with a total of 200, an
    // energy of 60 becomes 60 / 2 = 30. In absolute mode the divisor 1 lets the energies through
    // as they are.
    double d = o.ventilation ? (static_cast<double>(s.Trans(0, 0)) + s.Leak(0) + s.Vent(0) + s.Waste(0)) / 100
                             : (static_cast<double>(s.Trans(0, 0)) + s.Leak(0)) / 100;
    if (o.absolute) d = 1;
    f.pie.At(0, 0) = Variant(std::string(" - "));
    if (std::abs(d) > kNoTotal) {
      f.pie.At(0, 1) = Variant(s.Trans(0, 0) / d);
      if (o.ventilation) {
        f.pie.At(0, 2) = Variant(s.Vent(0) / d);
        f.pie.At(0, 3) = Variant(s.Leak(0) / d);
        f.pie.At(0, 4) = Variant(s.Waste(0) / d);
      } else {
        f.pie.At(0, 2) = Variant(s.Leak(0) / d);
        f.pie.At(0, 3) = Variant(s.Waste(0) / d);
      }
    }
    const Variant& leak = f.pie.At(0, o.ventilation ? 3 : 2);
    // One percent takes 3.6 degrees of the circle, so 1.8 per percent turns the pie by half the
    // leakage slice: a share of 10 gives -180 - 18 = -198.
    f.pieStartAngle = -180 - 1.8 * (leak.IsEmpty() ? 0.0 : leak.ToDouble());
  }
  f.bars.Resize(lastRow + 1, o.detailed ? 9 : 8);
  struct Call {
    int row;
    int column;  // of labels: 0 total, 1 day, 2 night
    Integer period;
    std::string name;
  };
  // Bar row and label column differ: with day parts the total is bar 3, but its texts go to
  // labels[0]. Without them the total is bar 1, and labels[1] and labels[2] are not filled.
  std::array<Call, 3> calls{};
  std::size_t callCount = 0;
  if (o.dayParts) {
    calls[callCount++] = {1, 1, 1, headers[0]};
    calls[callCount++] = {2, 2, 2, headers[1]};
    calls[callCount++] = {3, 0, 0, headers[2]};
  } else {
    calls[callCount++] = {1, 0, 0, "Total"};
  }
  // The divisor is formed from period 0 in each pass, so day and night figures are shares of the
  // whole total, not of their own part.
  for (std::size_t i = 0; i < callCount; ++i) {
    const Call& c = calls[i];
    const Integer p = c.period;
    auto& labels = f.labels[static_cast<std::size_t>(c.column)];
    if (!o.detailed) {
      // The simple table always counts the ventilation.
      double d = (static_cast<double>(s.Trans(0, 0)) + s.Leak(0) + s.Vent(0) + s.Waste(0)) / 100;
      if (o.absolute) d = 1;
      // Transmission 0, which the divisor takes as the whole transmission, has no column, since
      // its parts are already stacked in the bar. Column 6 joins transmissions 11 and 16, which
      // the detailed view draws apart.
      const Row rows[] = {{0, 7, s.Trans(6, p)}, {1, 6, static_cast<Single>(s.Trans(11, p) + s.Trans(16, p))},
                          {2, 5, s.Trans(1, p)}, {3, 4, s.Trans(24, p)}, {4, 0, s.Trans(0, p)},
                          {5, 3, s.Leak(p)},     {6, 2, s.Vent(p)},      {29, 1, s.Waste(p)}};
      Fill(f, c.row, labels, c.name, d, o.absolute, rows, std::size(rows));
    } else {
      double d = (static_cast<double>(s.Trans(0, 0)) + s.Leak(0) + (o.ventilation ? s.Vent(0) : 0.0F)) / 100 + s.Waste(0) / 100.0;
      if (o.absolute) d = 1;
      // These label numbers do not overlap those of the simple list, so both views can use the
      // same label array.
      const Row rows[] = {{13, 8, s.Trans(6, p)},  {14, 0, s.Trans(2, p)},  {15, 0, s.Trans(3, p)},  {16, 0, s.Trans(4, p)},
                          {17, 0, s.Trans(5, p)},  {12, 7, s.Trans(11, p)}, {18, 0, s.Trans(7, p)},  {19, 0, s.Trans(8, p)},
                          {20, 0, s.Trans(9, p)},  {21, 0, s.Trans(10, p)}, {23, 6, s.Trans(16, p)}, {24, 0, s.Trans(12, p)},
                          {25, 0, s.Trans(13, p)}, {26, 0, s.Trans(14, p)}, {27, 0, s.Trans(15, p)}, {11, 5, s.Trans(1, p)},
                          {10, 4, s.Trans(24, p)}, {22, 0, s.Trans(22, p)}, {28, 0, s.Trans(23, p)}, {9, 0, s.Trans(0, p)},
                          {8, 3, s.Leak(p)},       {7, 2, s.Vent(p)},       {30, 1, s.Waste(p)}};
      Fill(f, c.row, labels, c.name, d, o.absolute, rows, std::size(rows));
    }
  }
  return f;
}

namespace {

struct DistributionLook {
  Integer style, pattern;
  Long fill, patternColour;
};
// Red is the lowest byte: Rgb(255, 128, 0) is 255 + 256 * 128 = 33023. A part above 255 would
// spill into the next colour.
constexpr Long Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
// By column, simple view 1..7 and detailed view 1..8.
constexpr DistributionLook kSimpleLooks[8] = {
    {},
    {1, 11, Rgb(128, 255, 255), 0}, {1, 13, Rgb(255, 0, 0), 0},   {2, 14, Rgb(255, 192, 192), Rgb(192, 0, 0)},
    {1, 13, Rgb(0, 255, 0), 0},     {1, 12, Rgb(255, 128, 0), 0}, {2, 15, Rgb(255, 255, 0), 0},
    {2, 11, Rgb(0, 0, 255), 0},
};
// Columns 1 to 4 look as in the simple view, and simple columns 6 and 7 reappear as 7 and 8,
// because transmission 16 has column 6 to itself here. A changed look has to be carried over to
// the other table at its shifted position.
constexpr DistributionLook kDetailedLooks[9] = {
    {},
    {1, 11, Rgb(128, 255, 255), 0}, {1, 13, Rgb(255, 0, 0), 0},   {2, 14, Rgb(255, 192, 192), Rgb(192, 0, 0)},
    {1, 13, Rgb(0, 255, 0), 0},     {1, 12, Rgb(128, 64, 0), 0},  {2, 12, Rgb(255, 128, 0), 0},
    {2, 15, Rgb(255, 255, 0), 0},   {2, 11, Rgb(0, 0, 255), 0},
};

}  // namespace

void SetUpDistributionChart(ChartControl& chart, ChartGrid& bars, const std::array<std::string, 9>& labels,
                            const EnergyDistributionOptions& options) {
  const int columns = options.detailed ? 8 : 7;
  // Row 0 of the caller's grid is changed here, and the headings must be in place before the grid
  // is handed to the chart.
  bars.At(0, 0) = Variant(std::string("+"));
  for (int c = 1; c <= columns; ++c) bars.At(0, c) = Variant(labels[static_cast<std::size_t>(c)]);
  chart.SetChartData(bars);
  chart.SetChartType(chart_type::Bar2d);
  chart.SetShowLegend(false);
  chart.SetStacking(true);
  ValueScale scale = chart.Scale(ChartAxis::Y);
  // Percentages get a fixed axis from 0 to 100; absolute energies have no upper end known
  // beforehand, so only their minimum is set.
  scale.automatic = options.absolute;
  if (!options.absolute) {
    scale.maximum = 100;
    scale.majorDivision = 5;
    scale.minorDivision = 2;
  }
  scale.minimum = 0;
  chart.SetScale(ChartAxis::Y, scale);
  for (int c = columns; c >= 1; --c) {
    // The look tables hold the fill before the pattern colour, while setpattern takes them the
    // other way round.
    const DistributionLook& l = options.detailed ? kDetailedLooks[c] : kSimpleLooks[c];
    // The outline is black whatever the pattern's colour.
    setpattern(chart, static_cast<Integer>(c), l.style, l.pattern, l.patternColour, l.fill);
  }
}

std::string DistributionTableText(const DistributionTableTexts& t, const EnergyDistributionOptions& o) {
  const std::string unit = o.absolute ? "[Wh/m²]" : "[%]";
  const std::string crlf = "\r\n";
  // The east and west figures of the detailed table stand beside each other's name labels.
  auto nameOf = [](int k) {
    switch (k) {
      case 15: return 16;
      case 16: return 15;
      case 19: return 20;
      case 20: return 19;
      case 25: return 26;
      case 26: return 25;
      default: return k;
    }
  };
  // Tab-separated, with five fields when day parts are shown and three otherwise; the headings
  // begin with a tab to leave the name column empty.
  auto line = [&](int k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string& name = t.name[static_cast<std::size_t>(nameOf(k))];
    if (o.dayParts) return name + "\t" + t.day[i] + "\t" + t.night[i] + "\t" + t.total[i] + "\t" + unit + crlf;
    return name + "\t" + t.total[i] + "\t" + unit + crlf;
  };
  std::string text;
  if (o.dayParts) text += "\t" + t.headings[0] + "\t" + t.headings[1] + "\t" + t.headings[2] + crlf;
  if (!o.detailed) {
    if (o.dayParts) text += crlf;
    for (int k : {0, 1, 2, 3}) text += line(k);
    for (int k : {4, 5, 6}) text += crlf + line(k);
    return text;
  }
  // The first three groups each list four text-only figures and close with the charted one: 13, 12
  // and 23. The -1 entries pad the shorter last group and are skipped.
  const int groups[4][5] = {{14, 15, 16, 17, 13}, {18, 19, 20, 21, 12}, {24, 25, 26, 27, 23}, {22, 28, 10, -1, -1}};
  for (int g = 0; g < 4; ++g) {
    if (g == 3) text += line(11);
    text += t.groups[static_cast<std::size_t>(g)] + crlf;
    for (int k : groups[g])
      if (k >= 0) text += line(k);
  }
  for (int k : {9, 8, 7}) text += line(k);
  return text;
}

}  // namespace qn7
