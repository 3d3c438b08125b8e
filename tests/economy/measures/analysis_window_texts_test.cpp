// What the measures window shows of its analysis without a widget: list lines with their groups,
// the time estimate of a run, and a finished package cut again by
// new profitability limits.
#include "economy/measures/analysis_window_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/measures/analysis_results.h"
#include "model/economy/total_analys_class.h"
#include "runtime/locale_signs.h"

namespace qn7 {
namespace {

using namespace analysis;

TEST(MeasuresWindowTexts, AListLineNamesTheMeasureAndEachOfItsGroupsInKindOrder) {
  TotalAnalysClass a;
  a.Gruppnamn(1, 2) = "Tak och vind";
  a.Gruppnamn(2, 3) = "Fönsterbyte";
  a.Gruppnamn(3, 1) = "Värmekälla";
  a.AntalÅtgärder = 3;
  a.Åtgärd(1).Namn = "Tilläggsisolering";
  a.Åtgärd(2).Namn = "Treglas";
  a.Åtgärd(2).KombinationsIndex = 3;
  TotalAnalysÅtgärdClass& all = a.Åtgärd(3);
  all.Namn = "Allt";
  all.SkallGrupp = 2;
  all.KombinationsIndex = 3;
  all.EjKombinationsIndex = 1;
  EXPECT_EQ(MeasureListEntry(a, 1), "1 - Tilläggsisolering");
  EXPECT_EQ(MeasureListEntry(a, 2), "2 - Treglas Tillhör Kombinationsgrupp 3 (Fönsterbyte)");
  EXPECT_EQ(MeasureListEntry(a, 3),
            "3 - Allt Tillhör Skallgrupp 2 (Tak och vind) Tillhör Kombinationsgrupp 3 (Fönsterbyte)"
            " Tillhör EjKombinationsgrupp 1 (Värmekälla)");
}

TEST(MeasuresWindowTexts, TheEstimateTakesOnePointThirtyFiveSecondsASimulation) {
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  struct Case {
    double n;
    bool stepping;
    Integer simulations;
    const char* text;
  };
  const Case cases[] = {
      // 10 × 1.35 = 13.5 s.
      {10, true, 10, "Beräknad tid för analys är 13 sekunder"},
      // 135 s: Int(22.5) / 10 = 2.2 min.
      {100, true, 100, "Beräknad tid för analys är 2,2 minuter"},
      // 1 + ... + 10 = 55; 74.25 s: Int(12.375) / 10 = 1.2 min.
      {10, false, 55, "Beräknad tid för analys (55 st) är 1,2 minuter"},
      {0, true, 0, "Beräknad tid för analys är 0 sekunder"},
      // 45 × 1.35 = 60.75 s: exactly 1.0 min stays in seconds; 50 gives 67.5 s, 1.1 min.
      {45, true, 45, "Beräknad tid för analys är 60 sekunder"},
      {50, true, 50, "Beräknad tid för analys är 1,1 minuter"},
      // 300 · 301 / 2 = 45150 simulations: the stored count stops at the 16-bit limit.
      {300, false, 32767, "Beräknad tid för analys (45150 st) är 1015,8 minuter"},
  };
  for (const Case& c : cases) {
    const AnalyseTimeEstimate e = EstimateAnalyseTime(c.n, c.stepping);
    EXPECT_EQ(e.text, c.text) << c.n;
    EXPECT_EQ(e.simulations, c.simulations) << c.n;
  }
}

// Steps 1..3 ordinary with own rates 10, 5, 8 % and package rates 9, 7, 7 %; step 4 a heat
// measure at 12 % and 8 %.
void FourSteps(TotalAnalysClass& a) {
  a.AntalImplementeringar = 4;
  a.AntalÅtgärderValda = 4;
  const Single own[] = {10, 5, 8, 12};
  const Single package[] = {9, 7, 7, 8};
  for (int i = 1; i <= 4; ++i) {
    a.CalcPart(i) = i == 4 ? 2 : 1;
    a.ValdÅtgärd(i) = static_cast<Integer>(10 + i);
    IntRänta(a, i) = own[i - 1];
    IntRäntaTot(a, i) = package[i - 1];
    EnergiBesparing(a, 2, i) = 100.0f * i;
  }
}

TEST(MeasuresWindowTexts, AReassessmentCutsThePackageAtTheFirstStepBelowALimit) {
  struct Case {
    const char* name;
    Single own, package, ownHeat, packageHeat;
    Integer heatLast;
    Integer count;
  };
  const Case cases[] = {
      // The 5 % step falls below 6 %: it and the 8 % after it go.
      {"own limit", 6, 0, 0, 0, 0, 1},
      // A rate equal to its limit is kept.
      {"own limit met exactly", 5, 0, 0, 0, 0, 3},
      {"package limit", 0, 7.5f, 0, 0, 0, 1},
      // Heat measures count only when they come last.
      {"heat not last", 0, 0, 0, 0, 0, 3},
      {"heat last", 0, 0, 0, 0, 1, 4},
      {"heat below its own limit", 0, 0, 12.5f, 0, 1, 3},
  };
  for (const Case& c : cases) {
    TotalAnalysClass a;
    FourSteps(a);
    a.LägstaLönsamhetInd = c.own;
    a.LägstaLönsamhet = c.package;
    a.LägstaLönsamhetIndVärme = c.ownHeat;
    a.LägstaLönsamhetVärme = c.packageHeat;
    a.TaVärmeSist = c.heatLast;
    EXPECT_EQ(ReassessPackage(a), c.count) << c.name;
    EXPECT_EQ(a.AntalImplementeringar, c.count) << c.name;
    EXPECT_EQ(a.AntalÅtgärderValda, c.count) << c.name;
  }
}

TEST(MeasuresWindowTexts, AHeatStepMovedUpTakesItsMeasureAndItsResultsAlong) {
  TotalAnalysClass a;
  FourSteps(a);
  a.AntalÅtgärder = 2;
  a.Åtgärd(1).Namn = "Första";
  a.Åtgärd(2).Namn = "Andra";
  a.LägstaLönsamhetInd = 6;
  a.TaVärmeSist = 1;
  // Step 1 stays, the heat step comes up to position 2.
  ASSERT_EQ(ReassessPackage(a), 2);
  EXPECT_EQ(a.ValdÅtgärd(2), 14);
  EXPECT_EQ(a.CalcPart(2), 2);
  EXPECT_EQ(IntRänta(a, 2), 12.0f);
  EXPECT_EQ(IntRäntaTot(a, 2), 8.0f);
  EXPECT_EQ(EnergiBesparing(a, 2, 2), 400.0f);
  // The measures themselves keep their places.
  EXPECT_EQ(a.Åtgärd(1).Namn, "Första");
  EXPECT_EQ(a.Åtgärd(2).Namn, "Andra");
}

}  // namespace
}  // namespace qn7
