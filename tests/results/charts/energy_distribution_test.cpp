// The energy distribution's figures against a hand-worked year: shares of the total loss that add
// up to 100, the pie's groups and start angle, the day and night parts over the whole day's total,
// the detailed view without the ventilation, a sub-part of the loss paths, and the figures' texts.
#include "results/charts/energy_distribution.h"

#include <gtest/gtest.h>

#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Stores one hand-made year in the shared year result, where BuildEnergyDistribution finds it; the
// tests themselves pass in just options and headers.
class EnergyDistribution : public test::StateTest {
 protected:
  // Walls 3000, windows 1500, doors 500, floor 1000, roof 2000: transmission 8000; leakage 1000,
  // ventilation 800, waste water 200 Wh/m²: 10 000 in all, so a share is the energy / 100.
  void SetUp() override {
    StateTest::SetUp();
    ResultatClass& r = YearResult();
    // Slots 2 to 5 are the walls by direction, 900 + 700 + 600 + 800, and match the 3000 in slot
    // 6. Slot 0, the whole transmission, is entered by hand, so it has to be changed together with
    // the parts.
    const std::pair<int, Single> parts[] = {{6, 3000}, {11, 1500}, {16, 500}, {1, 1000}, {24, 2000}, {0, 8000},
                                            {2, 900},  {3, 700},   {4, 600},  {5, 800}};
    for (const auto& [n, e] : parts) r.Transmission(0, n).SetEne(0, e);
    r.OfriVent(0).SetEne(0, 1000);
    r.Vent(0).SetEne(0, 800);
    r.HeatWaterWaist().SetEne(0, 200);
    r.Transmission(0, 6).SetEne(1, 1000);  // walls by day
    r.Transmission(2, 0).SetEne(0, 400);   // the heat the envelope brought in
  }
  // Day, night, total is also the order of the bar rows, but the labels count differently: 0 is
  // the total, 1 the day and 2 the night.
  const std::array<std::string, 3> headers{"Dag", "Natt", "Totalt"};
};

TEST_F(EnergyDistribution, TheSimpleTableSharesAddUpToAHundred) {
  const EnergyDistributionFigures f = BuildEnergyDistribution({}, headers);
  const auto& total = f.labels[0];
  EXPECT_EQ(total[0], "30.0%");  // walls
  EXPECT_EQ(total[1], "20.0%");  // windows and doors
  EXPECT_EQ(total[2], "10.0%");  // floor
  EXPECT_EQ(total[3], "20.0%");  // roof
  EXPECT_EQ(total[4], "80.0%");  // all transmission
  EXPECT_EQ(total[5], "10.0%");
  EXPECT_EQ(total[6], "8.0%");
  EXPECT_EQ(total[29], "2.0%");
  EXPECT_EQ(total[7], "*") << "a label the table does not use";
  // 80 + 10 + 8 + 2, from the chart's columns and the transmission's share.
  EXPECT_NEAR(f.bars.At(1, 1).ToDouble() + f.bars.At(1, 2).ToDouble() + f.bars.At(1, 3).ToDouble() + 80.0, 100.0, 1e-9);
  // Row 0 and column 0 of the grid hold captions, so 8 columns carry seven components. Without day
  // parts the single row is called "Total", not by the header "Totalt".
  EXPECT_EQ(f.bars.At(1, 0).ToString(), "Total");
  EXPECT_EQ(f.bars.Cols(), 8);
  // The pie: transmission, ventilation, leakage, waste water; turned by 1.8 degrees a per cent of
  // leakage past -180.
  ASSERT_TRUE(f.pieDrawn);
  EXPECT_NEAR(f.pie.At(0, 1).ToDouble(), 80.0, 1e-9);
  EXPECT_NEAR(f.pie.At(0, 2).ToDouble(), 8.0, 1e-9);
  EXPECT_NEAR(f.pie.At(0, 3).ToDouble(), 10.0, 1e-9);
  // One per cent of a pie is 3.6 degrees, so 1.8 turns it by half the leakage slice: 10 per cent
  // gives 18 degrees, and -180 - 18 = -198.
  EXPECT_NEAR(f.pieStartAngle, -198.0, 1e-9);
}

TEST_F(EnergyDistribution, WithoutVentilationThePieAndTheDetailedSharesLeaveItOut) {
  EnergyDistributionOptions o;
  o.ventilation = false;
  const EnergyDistributionFigures pie = BuildEnergyDistribution(o, headers);
  // D = (8000 + 1000) / 100 = 90: transmission 88.9, leakage 11.1, waste water 2.2.
  EXPECT_NEAR(pie.pie.At(0, 1).ToDouble(), 8000.0 / 90, 1e-9);
  // With the ventilation out, leakage and waste water each move up one place, and the fourth cell
  // stays empty rather than zero.
  EXPECT_NEAR(pie.pie.At(0, 2).ToDouble(), 1000.0 / 90, 1e-9);
  EXPECT_NEAR(pie.pie.At(0, 3).ToDouble(), 200.0 / 90, 1e-9);
  EXPECT_TRUE(pie.pie.At(0, 4).IsEmpty());
  EXPECT_NEAR(pie.pieStartAngle, -180 - 1.8 * 1000.0 / 90, 1e-9);
  EXPECT_EQ(pie.labels[0][6], "8.0%") << "the simple table always counts the ventilation";

  o.detailed = true;
  // The ventilation is still switched off, so it stays out of the divisor, yet it keeps a row with
  // its own share. The detailed view numbers its labels differently: 7, unused in the simple
  // table, is the ventilation here.
  const EnergyDistributionFigures detail = BuildEnergyDistribution(o, headers);
  EXPECT_FALSE(detail.pieDrawn);
  EXPECT_EQ(detail.bars.Cols(), 9);
  // D = 90 + 200 / 100 = 92.
  EXPECT_EQ(detail.labels[0][7], "8.7%");   // ventilation 800 / 92
  EXPECT_EQ(detail.labels[0][13], "32.6%");  // walls 3000 / 92
  EXPECT_EQ(detail.labels[0][14], "9.8%");   // south walls 900 / 92
  EXPECT_EQ(detail.labels[0][30], "2.2%");   // waste water
}

TEST_F(EnergyDistribution, DayAndNightShareTheWholeDaysTotalAndASubPartChangesTheLossPaths) {
  EnergyDistributionOptions o;
  o.dayParts = true;
  const EnergyDistributionFigures f = BuildEnergyDistribution(o, headers);
  EXPECT_EQ(f.labels[1][0], "10.0%") << "the day's walls over the whole day's total";
  EXPECT_EQ(f.labels[2][0], "0") << "nothing by night";
  EXPECT_EQ(f.labels[0][0], "30.0%");
  EXPECT_EQ(f.bars.Rows(), 4);
  EXPECT_EQ(f.bars.At(1, 0).ToString(), "Dag");
  EXPECT_EQ(f.bars.At(3, 0).ToString(), "Totalt");

  o = {};
  // Type 2 reads Transmission(2, ...) instead of (0, ...), so the 400 from the set-up takes the
  // place of the 8000 lost.
  o.typeData = 2;
  o.absolute = true;
  const EnergyDistributionFigures gained = BuildEnergyDistribution(o, headers);
  EXPECT_EQ(gained.labels[0][4], "400 *") << "the heat gained through the envelope, Wh/m²";
  EXPECT_EQ(gained.labels[0][29], "200 *") << "the waste water has no sub-parts";
}

TEST_F(EnergyDistribution, FiguresAreWrittenByTheirSize) {
  // Small and negative shares get two decimals, larger ones a single decimal, with the change
  // somewhere between 0.1 and 0.17. Absolute figures are rounded to whole numbers of at least two
  // digits, so 5.4 becomes "05 *". Zero stands bare, without a unit.
  const struct {
    double value;
    bool absolute;
    const char* text;
  } cases[] = {{0, false, "0"},         {0.05, false, "0.05%"}, {0.1, false, "0.10%"},  {0.17, false, "0.2%"},
               {12, false, "12.0%"},    {37.26, false, "37.3%"}, {-2, false, "-2.00%"}, {5.4, true, "05 *"},
               {1234.6, true, "1235 *"}};
  for (const auto& c : cases) EXPECT_EQ(ResV(Variant(c.value), c.absolute), c.text) << c.value;
  EXPECT_EQ(ResV(Variant(), false), "0");
}

TEST_F(EnergyDistribution, WithoutAResultNothingIsDividedAndNothingFails) {
  // Wipes the year that SetUp stored, so the total is 0. The shares must then read "0" and the pie
  // cells stay empty, with no division by zero.
  ResetAllState();
  const EnergyDistributionFigures f = BuildEnergyDistribution({}, headers);
  EXPECT_EQ(f.labels[0][0], "0");
  EXPECT_EQ(f.labels[0][29], "0");
  EXPECT_EQ(f.labels[0][4], "*") << "a row without a chart column";
  EXPECT_TRUE(f.pie.At(0, 1).IsEmpty());
}

TEST_F(EnergyDistribution, TheBarChartStacksTheComponentsInTheirFixedLooks) {
  // The index is the bar column, 1 to 7 in this view; column 0 holds the row captions.
  const std::array<std::string, 9> simpleLabels = {"", "Avloppsförluster", "Ventilation", "Luftläckage", "Transmission tak",
                                                   "Transmission golv", "Transmission fönster/portar", "Transmission väggar", ""};
  EnergyDistributionOptions o;
  o.dayParts = true;
  EnergyDistributionFigures f = BuildEnergyDistribution(o, headers);
  RecordingChart chart;
  // Besides setting up the chart, this writes the labels into row 0 of f.bars, which is why f is
  // not const.
  SetUpDistributionChart(chart, f.bars, simpleLabels, o);
  EXPECT_EQ(chart.RowCount(), 3) << "day, night and total";
  EXPECT_EQ(chart.ColumnCount(), 7);
  EXPECT_TRUE(chart.Stacking());
  EXPECT_FALSE(chart.Scale(ChartAxis::Y).automatic);
  // Shares get a fixed axis to 100 in five steps of 20. Absolute figures have no known top, so
  // further down the axis is automatic.
  EXPECT_EQ(chart.Scale(ChartAxis::Y).maximum, 100);
  EXPECT_EQ(chart.Scale(ChartAxis::Y).majorDivision, 5);
  EXPECT_EQ(f.bars.At(0, 7).ToString(), "Transmission väggar");
  // Red is the lowest byte of a colour, so 0xFF0000 is pure blue.
  EXPECT_EQ(chart.Look(7).fillColour, 0xFF0000) << "walls blue";
  EXPECT_EQ(chart.Look(7).brushPattern, 11);
  EXPECT_EQ(chart.Look(5).fillColour, 255 + 256 * 128) << "the floor orange in the simple view";
  EXPECT_EQ(chart.Look(3).patternColour, 192);
  EXPECT_EQ(chart.Look(3).edgeColour, 0);
  EXPECT_NEAR(chart.Value(3, 7), 30.0, 1e-6);

  o = {};
  o.detailed = true;
  o.absolute = true;
  f = BuildEnergyDistribution(o, headers);
  // The same chart is used again, so the set-up must replace the scale, looks and data of the
  // previous view.
  SetUpDistributionChart(chart, f.bars, simpleLabels, o);
  EXPECT_EQ(chart.RowCount(), 1);
  EXPECT_EQ(chart.ColumnCount(), 8);
  EXPECT_TRUE(chart.Scale(ChartAxis::Y).automatic);
  EXPECT_EQ(chart.Scale(ChartAxis::Y).minimum, 0);
  EXPECT_EQ(chart.Look(8).fillColour, 0xFF0000) << "the walls move to column 8";
  EXPECT_EQ(chart.Look(5).fillColour, 128 + 256 * 64) << "the floor brown beside the orange doors";
  EXPECT_NEAR(chart.Value(1, 8), 3000.0, 1e-6);
}

TEST_F(EnergyDistribution, TheTextCopyIsTheTableAsShownLineByLine) {
  DistributionTableTexts t;
  // Each cell gets a text of its own, so a figure printed beside the wrong name or in the wrong
  // column shows up.
  for (int k = 0; k < kDistributionLabels; ++k) {
    const auto i = static_cast<std::size_t>(k);
    t.name[i] = "n" + std::to_string(k);
    t.day[i] = "d" + std::to_string(k);
    t.night[i] = "e" + std::to_string(k);
    t.total[i] = "t" + std::to_string(k);
  }
  t.groups = {"G0", "G1", "G2", "G3"};
  t.headings = {"Dag", "Natt", "Totalt"};
  EnergyDistributionOptions o;
  // Without day parts there is no heading line and just the total column. Blank lines set rows 4,
  // 5 and 6 apart, and the waste water, label 29, is not copied.
  EXPECT_EQ(DistributionTableText(t, o),
            "n0\tt0\t[%]\r\nn1\tt1\t[%]\r\nn2\tt2\t[%]\r\nn3\tt3\t[%]\r\n"
            "\r\nn4\tt4\t[%]\r\n\r\nn5\tt5\t[%]\r\n\r\nn6\tt6\t[%]\r\n");
  o.dayParts = true;
  o.absolute = true;
  // The heading line starts with a tab because the name column has no heading, and a blank line
  // follows it. Absolute figures change the unit on the rows.
  EXPECT_TRUE(DistributionTableText(t, o).starts_with("\tDag\tNatt\tTotalt\r\n\r\nn0\td0\te0\tt0\t[Wh/m²]\r\n"));
  o = {};
  o.detailed = true;
  const std::string detailed = DistributionTableText(t, o);
  // The walls: south, east (its figures beside the name label 16), west, north, total.
  EXPECT_TRUE(detailed.starts_with("G0\r\nn14\tt14\t[%]\r\nn16\tt15\t[%]\r\nn15\tt16\t[%]\r\nn17\tt17\t[%]\r\n")) << detailed;
  EXPECT_NE(detailed.find("n13\tt13\t[%]\r\nG1\r\n"), std::string::npos);
  // The rows do not follow the label numbers, so the sequence 11, 22, 28, 10 and the closing 9, 8,
  // 7 are spelled out.
  EXPECT_NE(detailed.find("n11\tt11\t[%]\r\nG3\r\nn22\tt22\t[%]\r\nn28\tt28\t[%]\r\nn10\tt10\t[%]\r\n"), std::string::npos);
  EXPECT_TRUE(detailed.ends_with("n9\tt9\t[%]\r\nn8\tt8\t[%]\r\nn7\tt7\t[%]\r\n"));
  EXPECT_EQ(detailed.find("t30"), std::string::npos) << "no waste water";
}

}  // namespace
}  // namespace qn7
