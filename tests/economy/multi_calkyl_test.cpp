/*
 * Tests a cost comparison of alternatives held in entries 0 to 4, which the window shows as
 * columns A to E. Inputs are set on a MultiCalkyl, Calc turns them into yearly costs, present
 * values and differences from the reference, and SetForm or DrawChart then writes the results to a
 * recorded window or chart. The first tests check Calc against sums done by hand, the later ones
 * read back captions, positions and chart cells. Texts and central prices come from the shared
 * program settings, so a test sets them before the step that reads them.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/multi_calkyl.h"
#include "platform/chart_control.h"
#include "platform/form_layout.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Holds the language texts and number signs that the tests below rely on. Text 3663 becomes the
// description of a new comparison and text 7122 marks the reference column, as in "B (Ref)".
class MultiCalkylTest : public test::StateTest {
 protected:
  // The texts are in place before a test body constructs its MultiCalkyl; one constructed earlier
  // could not pick up "Simulering" as its description. They are set after the base class's own
  // set-up, so nothing done there can overwrite them.
  void SetUp() override {
    StateTest::SetUp();
    popt().Language().SetStrings(3663, "Simulering");
    popt().Language().SetStrings(7122, "Ref");
  }
  // Lives as long as the fixture, so the numbers formatted in a test use these signs rather than
  // the machine's. The expected captions, such as "206732.51", depend on it.
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(MultiCalkylTest, ANewComparisonAndItsFirstCalculation) {
  MultiCalkyl m;
  EXPECT_EQ(m.NrCol, 2);
  EXPECT_EQ(m.ShowGraph, 1);
  EXPECT_EQ(m.Reference, 0);
  EXPECT_EQ(m.FetchOption, 1);
  EXPECT_EQ(m.Descript(4), "Simulering");
  m.Calc(0);
  for (int i = 0; i < 5; ++i) {
    // 1 MWh at 1 kr/kWh; 1000 (1 - 1.05^-5) / 0.05 = 1000 x 4.3294767 = 4329.4767; with the
    // investment of 1 kr 4330.4767: kept to the öre, not cut to whole kronor.
    EXPECT_EQ(m.kostnadh(i), 1000.0f);
    EXPECT_NEAR(m.nuvärdeh(i), 4329.4767, 0.0005);
    EXPECT_NEAR(m.nuvärdeTotal(i), 4330.4767, 0.0005);
    EXPECT_EQ(m.diffNuvärdeTotal(i), 0.0f);
    EXPECT_EQ(m.återbetalningstid(i), 0.0f);
  }
  // Entry 5 exists and is never computed.
  EXPECT_EQ(m.kostnadh(5), 0.0f);
  EXPECT_EQ(m.nuvärdeh(5), 0.0f);
}

// Each year's cost is the year before times q = (1 + change/100) / (1 + rate/100), which sums to
// cost x q (1 - q^n) / (1 - q) over n years. For a change of -2 % and a rate of 5 %, q = 0.98 /
// 1.05 = 0.933333, q / (1 - q) = 14 and 1 - q^3 = 0.186963, giving 2617.48. At q = 1 that form
// divides zero by zero, so the result has to be cost x n; the first three rows cover this.
TEST_F(MultiCalkylTest, PresentValuesOfTheRowsAgainstHandCalculations) {
  struct Case {
    const char* what;
    Single rate, change, period;
    double expected;
  };
  // To the öre: a yearly cost of 1000 kr.
  const Case table[] = {
      {"q = 1.03 / 1.03 = 1 over 5 years", 3, 3, 5, 5000},
      {"q = 1 over one year", 3, 3, 1, 1000},
      {"q = 1 over half a year: 1000 / 2", 3, 3, 0.5f, 500},
      {"one year with q = 1.05: 1000 / 1.05 = 952.381", 5, 0, 1, 952.381},
      {"half a year: 1000 (1 - 1.05^-0.5) / 0.05 = 1000 x (1 - 0.9759001) / 0.05 = 481.998", 5, 0, 0.5f, 481.998},
      {"no period", 5, 0, 0, 0},
      {"1000 / 1.05 + 1000 / 1.05^2 = 952.381 + 907.029 = 1859.410", 5, 0, 2, 1859.410},
      {"a falling price: 1000 (0.98/1.05 + (0.98/1.05)^2 + (0.98/1.05)^3) = 1000 x (0.933333 + 0.871111 + "
       "0.813037) = 2617.481",
       5, -2, 3, 2617.481},
  };
  for (const Case& c : table) {
    MultiCalkyl m;
    // With the options off, the case's values stay in entry 0 and the other alternatives keep
    // their defaults.
    m.EqualRänta = m.EqualPeriod = m.EqualRealPriceAlternation = m.EqualEnergyprice = 0;
    m.Kalkylränta(0) = c.rate;
    m.Kalkylperiod(0) = c.period;
    m.EnergiprisökningH(0) = c.change;
    m.Calc(0);
    // The tolerance leaves room for the table's figures, which are rounded to three decimals.
    EXPECT_NEAR(m.nuvärdeh(0), c.expected, 0.0015) << c.what;
  }
}

// The yearly cost has several sources, one per entry here: a cost typed directly, an energy that
// is itself the cost, a price per unit of the energy, and the ordinary price per kWh. Whatever the
// source, the cost is then discounted alike, as the present value of the typed 777 kr shows.
TEST_F(MultiCalkylTest, TheHeatPriceAndTypedCosts) {
  MultiCalkyl m;
  // Otherwise Calc would give each alternative the energy prices of entry 0, and the 99 set for
  // entry 2 would be gone before it could compete with the 850.
  m.EqualEnergyprice = 0;
  m.energivh(0) = kCostTypedDirectly;
  m.kostnadh(0) = 777.0f;            // typed, kept
  m.EnergyCostHPrim(1) = -1.0f;      // the energy is the cost
  m.energivh(1) = 12345.0f;
  m.EnergyCostHPrim(2) = 850.0f;     // per unit of the energy
  m.energivh(2) = 100.0f;
  m.EnergyCostH(2) = 99.0f;
  m.energivE(3) = kCostTypedDirectly;
  m.kostnadE(3) = 250.0f;
  m.energivE(4) = 2.0f;              // 2 MWh at 1 kr/kWh
  m.Calc(0);
  EXPECT_EQ(m.kostnadh(0), 777.0f);
  EXPECT_NEAR(m.nuvärdeh(0), 3364.0034, 0.0005);  // 777 x 4.3294767 = 3364.0034
  EXPECT_EQ(m.kostnadh(1), 12345.0f);
  // 100 x 850 = 85000. The ordinary price of 99 set beside it plays no part while EnergyCostHPrim
  // holds a price.
  EXPECT_EQ(m.kostnadh(2), 85000.0f);
  EXPECT_EQ(m.kostnadE(3), 250.0f);
  EXPECT_EQ(m.kostnadE(4), 2000.0f);
  EXPECT_EQ(m.driftkostnadTotal(4), 3000.0f);  // + the heat of 1000
}

// Differences are the alternative minus the reference, and payback is the extra investment divided
// by the yearly saving. The heat cost of 1000 kr is the same in all the alternatives and cancels
// out. A negative payback means that the dearer alternative also costs more to run.
TEST_F(MultiCalkylTest, DifferencesAndPaybackAgainstTheReference) {
  MultiCalkyl m;
  m.Reference = 0;
  m.kostnadt(0) = 2500.0f;
  m.InvestCost(1) = 10001.0f;  // 10000 more than A
  m.kostnadt(1) = 0.0f;        // 2500 kr a year less: 10000 / 2500 = 4 years
  m.InvestCost(2) = 10001.0f;
  m.kostnadt(2) = 5000.0f;     // 2500 kr a year more: -4 years
  m.Calc(0);
  EXPECT_EQ(m.diffInvest(1), 10000.0f);
  EXPECT_EQ(m.diffDrift(1), -2500.0f);
  EXPECT_EQ(m.återbetalningstid(1), 4.0f);
  EXPECT_EQ(m.återbetalningstid(2), -4.0f);
  EXPECT_EQ(m.återbetalningstid(0), 0.0f);  // the reference itself
  EXPECT_EQ(m.diffNuvärdeTotal(0), 0.0f);
  // Equal running costs: no payback.
  EXPECT_EQ(m.återbetalningstid(3), 0.0f);
}

// Calc spreads the values of entry 0 for each option that is on, while the SetSame methods spread
// those of the entry named in the call.
TEST_F(MultiCalkylTest, EqualValuesAndTheCopyOperations) {
  MultiCalkyl m;
  m.Kalkylperiod(0) = 8.0f;
  m.Kalkylperiod(3) = 2.0f;
  m.EnergyCostE(0) = 1.5f;
  m.EnergyCostHPrim(0) = 300.0f;
  m.EqualRänta = 0;
  m.Kalkylränta(4) = 7.0f;
  m.Calc(0);
  EXPECT_EQ(m.Kalkylperiod(3), 8.0f);
  EXPECT_EQ(m.EnergyCostE(2), 1.5f);
  EXPECT_EQ(m.EnergyCostHPrim(2), 0.0f);  // not an energy price to copy
  EXPECT_EQ(m.Kalkylränta(4), 7.0f);      // its option is off
  m.Kalkylperiod(2) = 12.0f;
  m.SetSameEqualPeriod(2);
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(m.Kalkylperiod(i), 12.0f);
  m.Kalkylränta(2) = 9.0f;
  m.SetSameEqualRänta(2);
  // The copy is made although EqualRänta is still 0: the option governs what Calc does, not a
  // direct call.
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(m.Kalkylränta(i), 9.0f);
  m.EnergiprisökningF(1) = 2.0f;
  m.SetSameEqualRealPriceAlternation(1);
  EXPECT_EQ(m.EnergiprisökningF(4), 2.0f);
  EXPECT_EQ(m.EnergiprisökningF(5), 0.0f);  // entry 5 is no alternative

  MultiCalkyl copy;
  copy.SetEqual(m);
  EXPECT_FALSE(copy.IndataEnabled);
  EXPECT_EQ(copy.Kalkylperiod(4), 12.0f);
  // Until Calc has run, the total is the starting value of 1, although the source already had its
  // results.
  EXPECT_EQ(copy.nuvärdeTotal(0), 1.0f);  // the results come with its own Calc
}

// Errors carry Visual Basic's numbers: 9 for an index out of range, 11 for a division by zero.
// Entries run from 0 to 5, so 6 and -1 both fall outside.
TEST_F(MultiCalkylTest, FaultsAreReportedToTheCaller) {
  MultiCalkyl m;
  EXPECT_EQ(test::ErrorNumberOf([&] { m.energivh(6); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { m.SetSameEqualPeriod(-1); }), 9);
  // Needed for the fault to occur: with the option on, Calc would replace the -100 with the price
  // change of entry 0.
  m.EqualRealPriceAlternation = 0;
  // A fall of 100 % gives q = 0 / 1.05 = 0, which stops Calc at entry 2. Entries 0 and 1 are
  // finished by then.
  m.EnergiprisökningH(2) = -100.0f;
  m.InvestCost(1) = 50.0f;
  m.InvestCost(3) = 70.0f;
  EXPECT_EQ(test::ErrorNumberOf([&] { m.Calc(0); }), 11);
  // The alternatives before the fault have their results, the others keep theirs.
  EXPECT_NEAR(m.nuvärdeTotal(1), 4329.4767 + 50.0, 0.0005);
  // A computed total would have been 4329.48 + 70. The starting value of 1 shows that entry 3 was
  // not reached.
  EXPECT_EQ(m.nuvärdeTotal(3), 1.0f);
}

TEST_F(MultiCalkylTest, TheCentralPricesGoToEveryAlternative) {
  ProgramSettings& s = popt();
  s.EnergyCostHeat = 0.9f, s.EnergyCostElectr = 1.4f, s.EnergyCostCool = 0.3f;
  MultiCalkyl m;
  m.EnergyCostHPrim(2) = 40.0f;
  TakeCentralEnergyPrices(m);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(m.EnergyCostH(i), 0.9f);
    EXPECT_EQ(m.EnergyCostE(i), 1.4f);
    EXPECT_EQ(m.EnergyCostC(i), 0.3f);
  }
  // Taking the central prices directly leaves this price alone, unlike SetForm with CostSame on,
  // which clears it in a later test.
  EXPECT_EQ(m.EnergyCostHPrim(2), 40.0f);
  EXPECT_EQ(m.EnergyCostH(5), 0.0f);
}

TEST_F(MultiCalkylTest, TheProgramKeepsOneComparison) {
  ProgramMultiCalkyl().Kalkylperiod(0) = 30.0f;
  EXPECT_EQ(ProgramMultiCalkyl().Kalkylperiod(0), 30.0f);
}

// ---- the window's filling and the chart ----

// The comparison window's controls as the comparison writes them.
void AddComparisonWindow(MapFormLayout& w) {
  // Control names and indexes must match those SetForm uses. The left edges and widths given to
  // Descript matter too, since the unit labels are placed from the right edge of the last visible
  // column.
  for (int i = 0; i < 5; ++i) {
    for (const char* box : {"Descript", "energivh", "EnergyCostH", "EnergiprisökningH", "kostnadh", "energivE",
                            "EnergyCostE", "EnergiprisökningE", "kostnadE", "energivC", "EnergyCostC",
                            "EnergiprisökningC", "kostnadC", "EnergiprisökningF", "kostnadt", "Kalkylränta",
                            "Kalkylperiod", "InvestCost"})
      w.Add(box, "TextBox", i);
    for (const char* label : {"summakostnad", "nuvärde", "NuvärdeTotalt", "RefkostnadDrift", "RefkostnadNuDrift",
                              "RefkostnadInvest", "Refkostnad", "PayOff", "Destcsk"})
      w.Add(label, "Label", i);
    for (const char* button : {"SetData", "SetReference", "BackH", "BackE", "BackC"}) w.Add(button, "CommandButton", i);
    w.LookOf(ControlId("Descript", i)).left = 2100 + 1785 * i;
    w.LookOf(ControlId("Descript", i)).width = 1725;
  }
  for (int k = 0; k <= 2; ++k) w.Add("sortl", "Label", k), w.Add("costsortl", "Label", k);
  for (int k = 0; k <= 3; ++k) w.Add("Label3", "Label", k), w.Add("DiagraphOption", "OptionButton", k);
  for (int k = 0; k <= 4; ++k) w.Add("kostnadssortl", "Label", k);
  for (int k = 7; k <= 10; ++k) w.Add("refkl", "Label", k);
  // This caption reaches the chart as the name of the investment series.
  w.Add("Label", "Label", 4).caption = "Investering";
  w.Add("Help", "CommandButton", 0);
  for (const char* label : {"Kalkylräntasl", "Kalkylperiodsl", "nuvl", "nuvtotl", "årl", "Kalkylperiodl", "KalkylräntaL",
                            "EnergiprisökningCL", "EnergiprisökningEL", "EnergiprisökningFL", "EnergiprisökningHL",
                            "EnergyCostCL", "EnergyCostEL", "EnergyCostHL"})
    w.Add(label, "Label");
  for (const char* shape : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape13"}) w.Add(shape, "Shape");
  w.Add("LoadSaveDir", "TextBox");
  w.Add("LoadSaveFileName", "TextBox");
  w.Add("NrOfSim", "ComboBox").items = {"1", "2", "3", "4", "5"};
  w.Add("EqualEnergyprice", "CheckBox");
  w.Add("HideCompare", "PictureBox");
  w.Add("CopyChartFrame", "PictureBox");
  w.LookOf(ControlId("CopyChartFrame")).height = 500;
  w.AddChart("mschart");
}

TEST_F(MultiCalkylTest, TheWindowShowsPresentValuesToTheOere) {
  MapFormLayout w("MultiCalcyl", 10000, 10680);
  AddComparisonWindow(w);
  MultiCalkyl m;
  m.ShowGraph = 0;
  // 47.75 MWh at 1 kr/kWh: 47750 kr a year; over 5 years at 5 % 47750 x 4.3294767 = 206732.51,
  // with the investment of 1 kr 206733.51; B's 1 MWh 4329.48, B - A = -202403.03.
  m.energivh(0) = 47.75f;
  m.Calc(0);
  m.SetForm(w);
  // The amount is large enough to reveal a loss of precision. A Single of this size moves in steps
  // of 1/64, so 206732.511 would become 206732.515625 and be shown as 206732.52.
  EXPECT_EQ(w.Caption(ControlId("nuvärde", 0)), "206732.51");
  EXPECT_EQ(w.Caption(ControlId("NuvärdeTotalt", 0)), "206733.51");
  EXPECT_EQ(w.Caption(ControlId("nuvärde", 1)), "4329.48");
  EXPECT_EQ(w.Caption(ControlId("RefkostnadNuDrift", 1)), "-202403.03");
}

TEST_F(MultiCalkylTest, TheWindowShowsTheColumnsTheReferenceAndTheTypedCosts) {
  MapFormLayout w("MultiCalcyl", 10000, 10680);
  AddComparisonWindow(w);
  MultiCalkyl m;
  m.NrCol = 3;
  m.Reference = 1;
  m.ShowGraph = 0;
  m.EqualRealPriceAlternation = 1;
  m.energivE(2) = kCostTypedDirectly;
  m.kostnadE(2) = 450.0f;
  m.EnergiprisökningH(0) = 2.5f;
  m.Calc(0);
  // Coloured beforehand so that the later check for white proves that SetForm resets it.
  w.SetBackColor(ControlId("kostnadh", 0), 0x00C0FFC0);  // a pending entry
  ComparisonWindowFields fields;
  m.SetForm(w, &fields);
  EXPECT_FALSE(fields.IndataEnabled);
  // The list counts from 0, so three columns are item 2.
  EXPECT_EQ(w.ListIndex("NrOfSim"), 2);
  EXPECT_EQ(w.BackColor(ControlId("kostnadh", 0)), 0x00FFFFFF);
  EXPECT_EQ(w.Caption(ControlId("SetReference", 1)), "B (Ref)");
  EXPECT_EQ(w.Caption(ControlId("SetReference", 0)), "A");
  EXPECT_EQ(w.Caption(ControlId("Destcsk", 0)), "A - B");
  EXPECT_EQ(w.Caption(ControlId("Destcsk", 1)), "Ref");
  // The reference has no payback against itself, so its field is hidden.
  EXPECT_FALSE(w.Visible(ControlId("PayOff", 1)));
  EXPECT_TRUE(w.Visible(ControlId("PayOff", 2)));
  // Columns D and E are hidden, C shows its typed electricity cost with the "back" button.
  EXPECT_FALSE(w.Visible(ControlId("Descript", 3)));
  EXPECT_FALSE(w.Visible(ControlId("energivh", 4)));
  EXPECT_FALSE(w.Visible(ControlId("energivE", 2)));
  EXPECT_TRUE(w.Visible(ControlId("BackE", 2)));
  EXPECT_EQ(w.Text(ControlId("kostnadE", 2)), "450");
  // 1000 kr of heat and 450 of electricity a year; C - B = 450.
  EXPECT_EQ(w.Caption(ControlId("summakostnad", 2)), "1450.00");
  EXPECT_EQ(w.Caption(ControlId("RefkostnadDrift", 2)), "450.00");
  // Equal price changes: only column A shows them, at 1400, and every column has A's; the caption
  // keeps the other captions' margin of 60.
  EXPECT_FALSE(w.Visible(ControlId("EnergiprisökningH", 1)));
  EXPECT_EQ(w.LookOf(ControlId("EnergiprisökningH", 0)).left, 1400);
  EXPECT_EQ(w.LookOf(ControlId("EnergiprisökningHL")).left, 60);
  EXPECT_EQ(m.EnergiprisökningH(2), 2.5f);
  // The units after the last column shown: C ends at 2100 + 2 x 1785 + 1725 = 7395.
  EXPECT_EQ(w.LookOf(ControlId("sortl", 1)).left, 7395);
  // The button stands 100 to the right of the unit labels: 7395 + 100.
  EXPECT_EQ(w.LookOf(ControlId("Help", 0)).left, 7495);
  // No chart: 3 x 1800 + 3045 + 200 wide.
  EXPECT_FALSE(w.Visible("mschart"));
  EXPECT_EQ(w.LookOf(ControlId("")).width, 8645);
  EXPECT_FALSE(w.Visible("HideCompare"));
}

TEST_F(MultiCalkylTest, OneColumnCentralPricesAndTheChart) {
  popt().Language().SetStrings(3660, "Totalt nuvärde");
  popt().Language().SetStrings(5621, "Nuvärde drift");
  MapFormLayout w("MultiCalcyl", 10000, 10680);
  AddComparisonWindow(w);
  ProgramSettings& s = popt();
  // With this on, SetForm replaces the comparison's own prices, here the 5.0 typed for heat, and
  // locks the price box.
  s.CostSame = 1;
  s.EnergyCostHeat = 0.7f, s.EnergyCostElectr = 1.2f, s.EnergyCostCool = 0.4f;
  MultiCalkyl m;
  m.NrCol = 1;
  m.EnergyCostH(0) = 5.0f;
  m.EnergyCostHPrim(0) = 30.0f;
  m.Calc(0);
  m.SetForm(w);
  // The central prices are the comparison's own now.
  EXPECT_EQ(m.EnergyCostH(0), 0.7f);
  EXPECT_EQ(m.EnergyCostHPrim(0), 0.0f);
  EXPECT_EQ(m.EnergyCostE(0), 1.2f);
  EXPECT_FALSE(w.Enabled(ControlId("EnergyCostH", 0)));
  EXPECT_EQ(w.Value("EqualEnergyprice"), 1);
  EXPECT_TRUE(w.Visible("HideCompare"));
  // 1800 + 3045 + 200, then the chart's 4000; 8895 high.
  EXPECT_EQ(w.LookOf(ControlId("")).width, 5045 + 4000);
  EXPECT_EQ(w.LookOf(ControlId("")).height, 8895);
  EXPECT_EQ(w.LookOf(ControlId("mschart")).left, 5045);
  // One bar, named by the chart's text, of the total present value and the investment.
  const auto& chart = dynamic_cast<RecordingChart&>(*w.Chart("mschart"));
  // Row 0 holds the series names and column 0 the bar names, so one bar with two series makes 2
  // rows by 3 columns.
  const ChartGrid grid = chart.ChartData();
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.At(1, 0).ToString(), "Totalt nuvärde");
  EXPECT_EQ(grid.At(0, 1).ToString(), "Nuvärde drift");
  EXPECT_EQ(grid.At(0, 2).ToString(), "Investering");
  EXPECT_TRUE(chart.Stacking());
  EXPECT_TRUE(chart.ShowLegend());
  EXPECT_EQ(chart.ChartType(), chart_type::Bar2d);
  // Light red and light yellow, black edges.
  EXPECT_EQ(chart.Look(1).fillColour, 255 + 256 * 128 + 65536 * 128);
  // A colour is red + 256 x green + 65536 x blue, here 255, 255 and 192.
  EXPECT_EQ(chart.Look(2).fillColour, 255 + 256 * 255 + 65536 * 192);
  EXPECT_EQ(chart.Look(2).edgeColour, 0);
}

// This kind of chart splits the yearly cost by source: five series and the column of names make 6
// columns. A description that reads as a number gets a leading space, while "Ny" goes in
// unchanged.
TEST_F(MultiCalkylTest, TheChartsRowsByKindAndANumberAsDescription) {
  popt().Language().SetStrings(722, "Värme");
  MultiCalkyl m;
  m.ShowGraph = 3;
  m.Descript(0) = "2020";
  m.Descript(1) = "Ny";
  m.kostnadt(1) = 300.0f;
  m.Calc(0);
  RecordingChart chart;
  m.DrawChart(chart, "Investering");
  const ChartGrid grid = chart.ChartData();
  EXPECT_EQ(grid.Cols(), 6);
  EXPECT_EQ(grid.At(1, 0).ToString(), " 2020");
  EXPECT_EQ(grid.At(2, 0).ToString(), "Ny");
  EXPECT_EQ(grid.At(0, 1).ToString(), "Värme");
  EXPECT_EQ(chart.Value(1, 1), 1000.0);  // the yearly heating cost
  EXPECT_EQ(chart.Value(2, 4), 300.0);   // the maintenance
  EXPECT_EQ(chart.Value(2, 5), 1.0);     // the investment
  EXPECT_EQ(chart.Look(4).fillColour, 224 + 256 * 224 + 65536 * 224);
}

}  // namespace
}  // namespace qn7
