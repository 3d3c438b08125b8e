// The result tables of a measures analysis: the rounding of the figures, the rows of the steps,
// the groups, the measures left out and the summary, on hand-made results and after a real run
// whose savings follow from the physics.
#include "dialogs/economy/total_analys_result.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "calc/steady_climate_fixture.h"
#include "dialogs/economy/total_analys_session.h"
#include "economy/measures/analysis_results.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "printing/draw_o.h"
#include "platform/progress.h"
#include "settings/settings_startup.h"
#include "support/state_fixture.h"
#include "support/two_roof_measures.h"

namespace qn7 {
namespace {

using namespace analysis;
using Tables = TotalAnalysResultTables;

TEST(ResultRounding, FollowsTheClassesOfTheFigure) {
  struct Case {
    Single v;
    const char* text;
  };
  // Rounded to the nearest in the figure's class, halves away from zero (cut down, 13 251 read
  // 13 200): -1234,5 is -123,45 tens, -1230; 100,5 is 101; 55,55 in single precision times 10 is
  // 555,5 exactly, 55,6; 61,38 gives 61,4, 133,983 gives 134, 13 251 is 132,51 hundreds, 13 300.
  const Case cases[] = {
      {123456.0f, "123000"}, {-1234.5f, "-1230"},  {55.55f, "55.6"},      {10.0f, "10.00"}, {0.004f, "0"},
      {100000.0f, "100000"}, {100000.5f, "100000"}, {100.0f, "100.0"},    {-0.005f, "0"},   {0.0f, "0"},
      {1000.0f, "1000"},     {1000.5f, "1000"},     {10000.0f, "10000"},  {10001.0f, "10000"},
      {100.5f, "101"},       {-10.5f, "-10.5"},     {0.01f, "0.01"},      {-55.55f, "-55.6"},
      {61.38f, "61.4"},      {133.983f, "134"},     {13251.0f, "13300"},  {99.996f, "100.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetRough(c.v), c.text) << c.v;
}

class ResultTables : public test::StateTest {
 protected:
  // Four measures: 1 and 3 in must-group 2, 4 in non-combination group 1 with measure 2; steps
  // take measure 1 (with its group) and measure 2.
  void FourMeasures(TotalAnalysClass& a) {
    const char* names[] = {"Tak", "Fönster", "Vind", "Treglas"};
    for (int m = 1; m <= 4; ++m) a.Åtgärd(m).Namn = names[m - 1];
    a.AntalÅtgärder = 4;
    a.Gruppnamn(1, 2) = "Klimatskal";
    a.Åtgärd(1).SkallGrupp = 2;
    a.Åtgärd(3).SkallGrupp = 2;
    a.Åtgärd(2).EjKombinationsIndex = 1;
    a.Åtgärd(4).EjKombinationsIndex = 1;
    a.AntalImplementeringar = 2;
    a.ValdÅtgärd(1) = 1;
    a.ValdÅtgärd(2) = 2;
    a.TotalAnalysOrdning(4) = 3;
    a.AntalSimulations = 14;
    // Base 50 000 kWh of heat, 20 000 of el; the steps save 10 000 and 5 000 of heat.
    EnergiResult(a, 2, 0) = 50000.0f;
    EnergiResult(a, 1, 0) = 20000.0f;
    EnergiResult(a, 0, 0) = 70000.0f;
    EnergiResult(a, 2, 1) = 40000.0f;
    EnergiResult(a, 2, 2) = 35000.0f;
    EnergiResult(a, 0, 2) = 55000.0f;
    EnergiBesparing(a, 2, 1) = 10000.0f;
    DriftKostnad(a, 0, 0) = 45000.0f;
    DriftKostnad(a, 0, 2) = 37500.0f;
    Besparing(a, 0, 1) = 5000.0f;
    BesparingTot(a, 0, 1) = 5000.0f;
    Besparing(a, 0, 2) = 2500.0f;
    BesparingTot(a, 0, 2) = 7500.0f;
    IntRänta(a, 1) = 12.345f;
    IntRäntaTot(a, 1) = 12.345f;
    IntRäntaTot(a, 2) = 9.87f;
    a.TotalInvestering = 60000.0f;
  }
};

TEST_F(ResultTables, StepRowsListTheGroupAndTheSummaryNamesTheIncludedMeasures) {
  TotalAnalysClass a;
  FourMeasures(a);
  Tables t;
  t.Build(a, Tables::Variant::Window);
  EXPECT_EQ(a.AntalSimulationPoints, 2);
  EXPECT_EQ(t.CountLine, "14 - 4");
  EXPECT_EQ(t.Cell(0, 0), "Utan åtgärder");
  EXPECT_EQ(t.Cell(4, 0), "50000");  // above 10 000: whole hundreds
  EXPECT_EQ(t.Cell(10, 0), "45.0");  // 45 000 kr = 45 kkr, above 10: one decimal
  EXPECT_EQ(t.Cell(0, 1), "SkallÅtgärd nr 2 Klimatskal här ingår åtgärder ( 1 3 )");
  EXPECT_EQ(t.Cell(5, 1), "10000");
  // The step's saving, the saving so far and the step: 5 000 kr of 5 000 at step 1.
  EXPECT_EQ(t.Cell(11, 1), "5.00 (5.00:1)");
  EXPECT_EQ(t.Cell(11, 2), "2.50 (7.50:2)");
  EXPECT_EQ(t.Cell(12, 1), "12.35");
  EXPECT_EQ(t.Cell(13, 1), "12.3");
  EXPECT_EQ(t.Cell(0, 2), "Åtgärd nr 2 Fönster");
  EXPECT_EQ(t.Cell(0, 3), std::string(35, '*'));
  EXPECT_EQ(t.Cell(13, 3), "*******");
  EXPECT_EQ(t.MainLast, 4);
  EXPECT_EQ(t.Cell(0, 4), "Med alla åtgärder (1,2 och 3)");
  // 50 000 - 35 000 of heat and 70 000 - 55 000 in all; 60 000 kr invested.
  EXPECT_EQ(t.Cell(5, 4), "15000");
  EXPECT_EQ(t.Cell(9, 4), "15000");
  EXPECT_EQ(t.Cell(1, 4), "60.0");
  // The package saves its steps' 5 000 + 2 500 kr a year, not the last step's 2 500.
  EXPECT_EQ(t.Cell(11, 4), "7.50");
  EXPECT_EQ(t.Cell(13, 4), "9.87");
  // Measure 4 was placed but its group partner 2 was taken.
  ASSERT_EQ(t.SecondCount, 1);
  EXPECT_EQ(t.Cell(14, 0), "Åtgärd nr 4 Treglas kan inte kombineras med åtgärd 2");
  EXPECT_EQ(t.ListRows(14, 0), std::vector<std::string>{t.Cell(14, 0)});
  // Lists 1..13 show 12 rows from their top, empty past the end.
  const std::vector<std::string> heat = t.ListRows(5, 3);
  ASSERT_EQ(heat.size(), 12u);
  EXPECT_EQ(heat[1], "15000");
  EXPECT_EQ(heat[2], "");
  EXPECT_EQ(t.ListRows(15, 0).size(), 3u);
}

// A step that costs nothing holds the marker 99999 as its rates, the package of such steps 9999:
// its cells say so in words, as one that never repays does.
TEST_F(ResultTables, AFreeStepsRatesAreWordsNotTheMarker) {
  popt().Language().SetStrings(8960, "ingen investering");
  popt().Language().SetStrings(9387, "Betalar sig aldrig");
  TotalAnalysClass a;
  FourMeasures(a);
  IntRänta(a, 1) = 99999.0f;
  IntRäntaTot(a, 1) = 99999.0f;
  IntRänta(a, 2) = -100.0f;
  IntRäntaTot(a, 2) = 9999.0f;
  Tables t;
  t.Build(a, Tables::Variant::Window);
  EXPECT_EQ(t.Cell(12, 1), "ingen investering");
  EXPECT_EQ(t.Cell(13, 1), "ingen investering");
  EXPECT_EQ(t.Cell(12, 2), "Betalar sig aldrig");
  EXPECT_EQ(t.Cell(13, 2), "ingen investering");
  EXPECT_EQ(t.Cell(13, 4), "ingen investering");  // the package with every measure
}

TEST_F(ResultTables, LeftOutMeasuresGiveTheirReason) {
  struct Case {
    const char* what;
    Integer order;        // TotalAnalysOrdning of measure 2
    Integer notCombined;  // its non-combination group
    Integer chosenGroup;  // that group of the chosen measure 1
    const char* text;
  };
  const Case cases[] = {
      {"not placed", 0, 1, 1, "Åtgärd nr 2 Fönster ger för låg besparing!"},
      {"placed, no group", 2, 0, 0, "Åtgärd nr 2 Fönster"},
      {"placed, partner chosen", 2, 1, 1, "Åtgärd nr 2 Fönster kan inte kombineras med åtgärd 1"},
      {"placed, no partner chosen", 2, 1, 3, "Åtgärd nr 2 Fönster kan inte kombineras med åtgärd "},
  };
  for (const Case& c : cases) {
    TotalAnalysClass a;
    a.Åtgärd(1).Namn = "Tak";
    a.Åtgärd(2).Namn = "Fönster";
    a.AntalÅtgärder = 2;
    a.AntalImplementeringar = 1;
    a.ValdÅtgärd(1) = 1;
    a.Åtgärd(1).EjKombinationsIndex = c.chosenGroup;
    a.Åtgärd(2).EjKombinationsIndex = c.notCombined;
    a.TotalAnalysOrdning(2) = c.order;
    // Measure 2 as it was last tried: 100 + 2000 kWh saved for 4500 kr. Entry 2 holds another
    // case's figures, which its row must not show.
    TotalAnalysClass::Trial& tried = a.Försök(2);
    tried.tried = true;
    tried.energySaving = {2100.0f, 100.0f, 2000.0f, 0.0f};
    tried.cost = 4500.0f;
    EnergiBesparing(a, 1, 2) = 444.0f;
    EnergiBesparing(a, 2, 2) = 555.0f;
    Tables t;
    t.Build(a, Tables::Variant::Window);
    ASSERT_EQ(t.SecondCount, 1) << c.what;
    EXPECT_EQ(t.Cell(14, 0), c.text) << c.what;
    // 100 + 2000 kWh saved by measure 2 itself, on the 4.5 kkr it was tried at; one step: no
    // summary.
    EXPECT_EQ(t.Cell(19, 0), "2100") << c.what;
    EXPECT_EQ(t.Cell(15, 0), "4.50") << c.what;
    EXPECT_EQ(t.MainLast, 1) << c.what;
    // Never tried, it has no figures but its own cost.
    a.Försök(2) = {};
    a.Åtgärd(2).kostnad = 3000.0f;
    a.Åtgärd(2).KostnadSort = 0;  // kr
    Tables untried;
    untried.Build(a, Tables::Variant::Window);
    EXPECT_EQ(untried.Cell(19, 0), "-") << c.what;
    EXPECT_EQ(untried.Cell(21, 0), "-") << c.what;
    EXPECT_EQ(untried.Cell(15, 0), "3.00") << c.what;
  }
}

// A combination left out is tried as one: one row under its group's name with what the group
// saved, not a row of the same figures for each member; a measure after it keeps its own row.
TEST_F(ResultTables, ACombinationLeftOutIsOneRowUnderItsGroupsName) {
  TotalAnalysClass a;
  const char* names[] = {"", "Tak", "Fönster A", "Fönster B", "Dörr"};
  for (int m = 1; m <= 4; ++m) a.Åtgärd(m).Namn = names[m];
  a.AntalÅtgärder = 4;
  a.Combine = 1;
  a.Åtgärd(2).KombinationsIndex = a.Åtgärd(3).KombinationsIndex = 3;
  a.Gruppnamn(2, 3) = "Fönsterpaket";
  a.AntalImplementeringar = 1;
  a.ValdÅtgärd(1) = 1;
  for (const int m : {2, 3}) a.Försök(m) = {true, {900.0f, 400.0f, 500.0f, 0.0f}, 300.0f, -1.0f, 20000.0f};
  Tables t;
  t.Build(a, Tables::Variant::Window);
  ASSERT_EQ(t.SecondCount, 2);
  EXPECT_EQ(t.Cell(14, 0), "Åtgärd nr 2 Fönsterpaket ger för låg besparing!");
  EXPECT_EQ(t.Cell(19, 0), "900");   // 400 + 500 kWh, the group's
  EXPECT_EQ(t.Cell(15, 0), "20.0");  // 20 000 kr
  EXPECT_EQ(t.Cell(14, 1), "Åtgärd nr 4 Dörr ger för låg besparing!");
}

TEST_F(ResultTables, TheSummaryNamesOneIncludedMeasureWithoutASeparator) {
  TotalAnalysClass a;
  for (int m = 1; m <= 3; ++m) a.Åtgärd(m).Namn = "M";
  a.AntalÅtgärder = 3;
  a.AntalImplementeringar = 2;
  a.ValdÅtgärd(1) = 3;
  Tables t;
  t.Build(a, Tables::Variant::Window);
  EXPECT_EQ(a.AntalSimulationPoints, 1);
  EXPECT_EQ(t.Cell(0, 3), "Med åtgärd3");
  EXPECT_EQ(t.SecondCount, 2);
}

TEST_F(ResultTables, TheSecondTableThatRunsOverStopsWithTheSubscriptMessage) {
  TotalAnalysClass a;
  a.AntalÅtgärder = 255;
  a.Åtgärd(255).Namn = "M";
  // 255 measures left out fit; a main table past row 255 does not.
  Tables fits;
  EXPECT_TRUE(fits.BuildShowingErrors(a, Tables::Variant::Window));
  EXPECT_EQ(fits.SecondCount, 255);
  a.AntalImplementeringar = 300;
  for (int k = 1; k <= 300; ++k) a.ValdÅtgärd(k) = 1;
  ScriptedMessageBoxes boxes;
  Tables over;
  EXPECT_FALSE(over.BuildShowingErrors(a, Tables::Variant::Window));
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("Subscript"), std::string::npos) << boxes.Prompts()[0];
}

TEST_F(ResultTables, ThePageMarksGroupsWithFootnotesAndPlacesItsLists) {
  struct Case {
    const char* what;
    int groups;          // must-groups taken, one per step
    bool leaveOneOut;    // a measure left out: the second table shown
    std::size_t list0;   // footnote lines in list 0
    std::size_t list1;
    double width0;
    double top;
  };
  const Case cases[] = {
      {"no second table, 12 footnotes fit list 0", 12, false, 12, 0, 16575, 9480},
      {"no second table, the 13th goes to list 1", 13, false, 12, 1, 8055, 9480},
      {"second table, the 4th footnote goes to list 1", 4, true, 3, 1, 8055, 11040},
      {"second table, three footnotes", 3, true, 3, 0, 16575, 11040},
  };
  for (const Case& c : cases) {
    TotalAnalysClass a;
    a.AntalÅtgärder = static_cast<Integer>(c.groups + (c.leaveOneOut ? 1 : 0));
    for (int m = 1; m <= a.AntalÅtgärder; ++m) a.Åtgärd(m).Namn = "M" + std::to_string(m);
    for (int g = 1; g <= c.groups; ++g) {
      a.Åtgärd(g).SkallGrupp = static_cast<Integer>(g);
      a.Gruppnamn(1, g) = "G" + std::to_string(g);
      a.ValdÅtgärd(g) = static_cast<Integer>(g);
    }
    a.AntalImplementeringar = static_cast<Integer>(c.groups);
    Tables t;
    t.Build(a, Tables::Variant::Page);
    EXPECT_EQ(t.Comments[0].size(), c.list0) << c.what;
    EXPECT_EQ(t.Comments[1].size(), c.list1) << c.what;
    EXPECT_EQ(t.Page.comment0Width, c.width0) << c.what;
    EXPECT_EQ(t.Page.commentTop, c.top) << c.what;
    EXPECT_EQ(t.Page.secondTable, c.leaveOneOut) << c.what;
    EXPECT_EQ(t.Cell(0, 1), "SkallÅtgärd nr 1 G1 **") << c.what;
    EXPECT_EQ(t.Comments[0][0], "** här ingår åtgärder ( 1 )") << c.what;
    // The page leaves AntalSimulationPoints alone.
    EXPECT_EQ(a.AntalSimulationPoints, 0) << c.what;
  }
}

// The measures' own running costs are part of every step's saving and of the package's: the
// energy costs fall by 45 000 - 35 500 = 9 500 kr a year, but the two steps' savings, each net of
// its measure's 1 000 kr a year of upkeep, are 5 000 + 2 500 = 7 500 kr, the saving beside the
// package's rate on screen and on the page.
TEST_F(ResultTables, ThePackageLineSavesWhatItsStepsSaveWithTheirRunningCosts) {
  TotalAnalysClass a;
  FourMeasures(a);
  DriftKostnad(a, 0, 2) = 35500.0f;
  for (const Tables::Variant variant : {Tables::Variant::Window, Tables::Variant::Page}) {
    Tables t;
    t.Build(a, variant);
    EXPECT_EQ(t.Cell(11, 4), "7.50");
    EXPECT_EQ(t.Cell(10, 4), "35.50");
    EXPECT_EQ(t.Cell(13, 4), "9.87");
  }
}

TEST_F(ResultTables, ThePageShowsTheStepSavingAloneAndTheSummaryAsThePackagesSaving) {
  TotalAnalysClass a;
  FourMeasures(a);
  Tables t;
  t.Build(a, Tables::Variant::Page);
  EXPECT_EQ(t.Cell(11, 1), "5.00");
  // 5 000 + 2 500 kr = 7.5 kkr (the running costs falling from 45 000 to 37 500 kr alike); the
  // package's rate as on screen.
  EXPECT_EQ(t.Cell(11, 4), "7.50");
  EXPECT_EQ(t.Cell(13, 4), "9.87");
}

// The charts through the diagram surface bound to a picture box of 17115 x 7155 twips: the
// before-and-after bars stand where the axis puts them, and the picture is the one the box
// itself gets from the same chart.
class ResultCharts : public test::StateTest {};

TEST_F(ResultCharts, TheBarOfTheCaseWithoutMeasuresReachesItsEnergyOnTheAxis) {
  struct Case {
    const char* what;
    bool energy;
    Single total;      // the base case's total (kWh or kr)
    double topTwips;   // its bar's top, from the box's top
  };
  // The axis of 50 000 tops at 100 000 (50 000 is not below half of 10^5); the frame runs from
  // 1.1 x 100 000 at the top to -0.2 x 100 000 at the bottom: the top lies 60 000 / 130 000 of
  // 7155 twips down = 3302.3. An axis of 30 000 tops at 50 000: 25 000 / 65 000 x 7155 = 2751.9.
  const Case cases[] = {{"energy 50 000 kWh", true, 50000.0f, 3302.3}, {"cost 30 000 kr", false, 30000.0f, 2751.9}};
  for (const Case& c : cases) {
    TotalAnalysClass a;
    a.AntalImplementeringar = 0;
    const auto kind = c.energy ? TotalAnalysClass::EnergiResult : TotalAnalysClass::DriftKostnad;
    a.Carrier(kind, 0, 0) = c.total;
    a.Carrier(kind, 1, 0) = c.total / 2;
    a.Carrier(kind, 2, 0) = c.total / 2;
    RecordingCanvas box(17115, 7155), direct(17115, 7155);
    DrawO surface;
    surface.DrawArea = &box;
    surface.Draw = 1;
    DrawOChartSurface drawn(surface);
    CanvasChartSurface onDirect(direct);
    if (c.energy) {
      DrawEnergyBeforeAfter(drawn, a, true, 1.0f);
      DrawEnergyBeforeAfter(onDirect, a, true, 1.0f);
    } else {
      DrawCostBeforeAfter(drawn, a, true, 1.0f);
      DrawCostBeforeAfter(onDirect, a, true, 1.0f);
    }
    const RectOp* bar = nullptr;
    for (const CanvasOp& op : box.Ops()) {
      const RectOp* r = std::get_if<RectOp>(&op);
      if (r != nullptr && r->brush.colour == analysis_chart_colour::Silver && r->brush.style == fill_style::Solid) {
        bar = r;
        break;
      }
    }
    ASSERT_NE(bar, nullptr) << c.what;
    EXPECT_NEAR(std::min(bar->rect.top, bar->rect.bottom), c.topTwips, 0.5) << c.what;
    // The bar stands on 0: 110 000 / 130 000 (or 55 000 / 65 000) of the box down.
    EXPECT_NEAR(std::max(bar->rect.top, bar->rect.bottom), 7155.0 * 11 / 13, 0.5) << c.what;
    EXPECT_TRUE(box.Ops() == direct.Ops()) << c.what << ": the surface draws another picture than the box";
  }
}

// A real analysis of the office type building on a steady climate: every hour at 0 degC, the
// rooms at 21 degC, no gains and no air system, so the heat is the conductance times 21 K
// times 8760 h.
class ResultTablesAfterARun : public test::SteadyClimateCases {
 protected:
  // The roof of the steady case with the two roof measures as the project's analysis, each with
  // `upkeep` kr a year of running cost; the roof's U A.
  double TwoRoofMeasuresOnTheRoof(Single upkeep) {
    Prepare(test::SteadyCase{"Roof", 0.0f, 21.0f, 0.0f, 0, 0.0f, 0.0f, 1.0f});
    settingsStartupState().Ps_TempFolder = folder_.path().string();
    TotalAnalysClass project;
    test::TwoRoofMeasures(project);
    for (int m = 1; m <= 2; ++m) {
      project.Åtgärd(m).DriftKostnad = upkeep;
      project.Åtgärd(m).DriftKostnadSort = 0;
    }
    ProjectTotalAnalys().CopyOf(project);
    return static_cast<double>(Bv().Bv_Roof[2]) * Bv().Bv_Roof[0];
  }
  // The session's run of the project's analysis, which takes both measures.
  static void RunBothSteps(TotalAnalysSession& s) {
    s.Load();
    NullProgress progress;
    ASSERT_EQ(s.Run(false, true, false, progress), TotalAnalysSession::RunEnd::Done);
    ASSERT_EQ(s.Work().AntalImplementeringar, 2);
  }
};

// The internal rate r at which a yearly saving S over n years pays an investment I, by halving.
double InternalRate(double I, double S, double n) {
  double low = -0.99, high = 10.0;
  for (int k = 0; k < 200; ++k) {
    const double r = (low + high) / 2;
    const double worth = std::fabs(r) < 1e-9 ? S * n : S * (1 - std::pow(1 + r, -n)) / r;
    (worth > I ? low : high) = r;
  }
  return 100 * (low + high) / 2;
}

double Number(const std::string& text) { return std::stod(text); }

TEST_F(ResultTablesAfterARun, RowsFollowTheRoofsConductance) {
  ScriptedMessageBoxes boxes;
  const double UA = TwoRoofMeasuresOnTheRoof(0.0f);
  ASSERT_GT(UA, 0.0);
  TotalAnalysSession s;
  ASSERT_NO_FATAL_FAILURE(RunBothSteps(s));
  TotalAnalysClass& w = s.Work();
  Tables t;
  t.Build(w, Tables::Variant::Window);
  const double halfRoof = 0.5 * UA * 21.0 * 8760.0 / 1000.0;  // kWh a year
  EXPECT_EQ(t.Cell(0, 1), "Åtgärd nr 1 Tak billig");
  EXPECT_EQ(t.Cell(0, 2), "Åtgärd nr 2 Tak dyr");
  EXPECT_NEAR(Number(t.Cell(5, 1)), halfRoof, 0.01 * halfRoof + 10);
  EXPECT_NEAR(Number(t.Cell(5, 2)), halfRoof / 2, 0.01 * halfRoof / 2 + 10);
  EXPECT_NEAR(Number(t.Cell(4, 0)) - Number(t.Cell(4, 1)), halfRoof, 0.01 * halfRoof + 20);
  EXPECT_EQ(t.Cell(1, 1), "1.00");
  EXPECT_EQ(t.Cell(1, 2), "3.00");
  // The first step's own rate: 1000 kr paid by half the roof's heat at 0.5 kr/kWh over 10 years.
  EXPECT_NEAR(Number(t.Cell(12, 1)), InternalRate(1000, 0.5 * halfRoof, 10), 0.2);
  EXPECT_NEAR(Number(t.Cell(12, 2)), InternalRate(3000, 0.25 * halfRoof, 10), 0.2);
  // Summary: both measures, 4000 kr, three quarters of the roof's heat saved.
  EXPECT_EQ(t.Cell(0, 4), "Med alla åtgärder (1 och 2)");
  EXPECT_EQ(t.Cell(1, 4), "4.00");
  EXPECT_NEAR(Number(t.Cell(5, 4)), 1.5 * halfRoof, 0.01 * 1.5 * halfRoof + 10);
  EXPECT_EQ(t.SecondCount, 0);
}

// With 100 kr a year of upkeep on each roof measure the package saves the heat of three quarters
// of the roof at 0.5 kr/kWh less 200 kr a year: the window's saving so far at the last step and
// the package line alike, on screen and on the page.
TEST_F(ResultTablesAfterARun, ThePackageLineTakesTheMeasuresRunningCostsOff) {
  ScriptedMessageBoxes boxes;
  const double UA = TwoRoofMeasuresOnTheRoof(100.0f);
  TotalAnalysSession s;
  ASSERT_NO_FATAL_FAILURE(RunBothSteps(s));
  TotalAnalysClass& w = s.Work();
  const double halfRoof = 0.5 * UA * 21.0 * 8760.0 / 1000.0;  // kWh a year
  const double package = 0.5 * 1.5 * halfRoof - 200.0;        // kr a year
  for (const Tables::Variant variant : {Tables::Variant::Window, Tables::Variant::Page}) {
    Tables t;
    t.Build(w, variant);
    EXPECT_NEAR(Number(t.Cell(11, 4)), package / 1000.0, 0.01 * package / 1000.0 + 0.01);
    if (variant == Tables::Variant::Window) {
      // "step (so far:2)": the so-far figure is the package's.
      const std::string last = t.Cell(11, 2);
      const std::size_t open = last.find('(');
      ASSERT_NE(open, std::string::npos) << last;
      EXPECT_EQ(last.substr(open + 1, last.find(':') - open - 1), t.Cell(11, 4)) << last;
    }
  }
}

}  // namespace
}  // namespace qn7
