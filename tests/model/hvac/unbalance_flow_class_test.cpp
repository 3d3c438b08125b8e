// Heat recovery at unbalanced flows: the counterflow relation at balanced, unbalanced and extreme
// ratios, the NTU search's convergence and limits, the two calculators' recalculation on a
// map-backed form (closed-form NTU against the search) and the copy the second dialog starts from.
#include "model/hvac/unbalance_flow_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/form_access.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class UnbalanceFlowTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    qn7::Language& l = popt().Language();
    l.SetStrings(7588, "Tilluft");
    l.SetStrings(7589, "Frånluft");
    l.SetStrings(7590, "Verkningsgrad = ");
    l.SetStrings(7591, "avser");
    l.SetStrings(7592, "vid flödet");
  }

  // The controls the calculators read and write, as designed.
  static void AddControls(MapFormAccess& f) {
    f.Add("SF", "TextBox").text = "5";
    f.Add("EF", "TextBox").text = "5";
    f.Add("Eff", "TextBox").text = "80";
    auto& list = f.Add("SelSortMinFlow", "ComboBox");
    list.items = {"l/s m²", "m³/h"};
    list.listIndex = 0;
    f.Add("Label2", "Label").caption = "l/s m²";
    f.Add("Label3", "Label");
    f.Add("reslab", "Label");
    f.Add("Flowselect_Option", "OptionButton", 0).value = -1;
    f.Add("Flowselect_Option", "OptionButton", 1);
    f.Add("MaxHighing", "TextBox").text = "20";
  }

  ScopedLocaleSigns point_{defaultLocaleSigns()};
  MapFormAccess closed_{kUnbalFlowsName};
  MapFormAccess searched_{kUnbalFlows2Name};
};

TEST_F(UnbalanceFlowTest, CounterflowRelationAtBalancedUnbalancedAndExtremeRatios) {
  const UnbalanceFlow_Class u;
  struct Case {
    Single high, low, ntu, expected, tolerance;
    const char* why;
  };
  const Case cases[] = {
      // Balanced: NTU / (1 + NTU) = 4 / 5; at exactly 1 the relation is 0 / 0, so its limit.
      {1.0f, 1.0f, 4.0f, 0.8f, 1e-6f, "ratio 1"},
      {5.0f, 5.0f, 9.0f, 0.9f, 1e-6f, "ratio 1, NTU 9"},
      {1.0001f, 1.0f, 4.0f, 0.79997f, 2e-5f, "just off balance"},
      // t = e^4 = 54.598: (1 - 54.598) / (1 - 2 x 54.598) = 53.598 / 108.196.
      {2.0f, 1.0f, 4.0f, 0.49538f, 1e-4f, "ratio 2"},
      // t = e^0.8 = 2.225541: 1.225541 / 3.451082.
      {2.0f, 1.0f, 0.8f, 0.355118f, 1e-5f, "ratio 2, NTU 0.8"},
      // Classic effectiveness of the smaller stream, C = 2/3, NTU_min = R x NTU = 3:
      // e = (1 - e^-1) / (1 - 2/3 e^-1) = 0.632121 / 0.754747 = 0.837524; referred to the larger
      // stream C x e = 0.558349 (what the larger stream gains the smaller one gives up).
      {3.0f, 2.0f, 2.0f, 0.558349f, 1e-5f, "ratio 1.5"},
      // The larger flow below the smaller: R = 0.5, t = e^-2: 0.864665 / 0.932332.
      {1.0f, 2.0f, 4.0f, 0.927421f, 1e-5f, "inverted"},
      // Far past the exponential's range only the limit 1 / R is left: 1 / 20, on either side of
      // x = (1 - R) NTU = -50 alike (1 / 13.4, 1 / 13.6), not 0.8 / R past it.
      {20.0f, 1.0f, 4.0f, 0.05f, 1e-6f, "x = -76"},
      {13.4f, 1.0f, 4.0f, 0.0746269f, 1e-6f, "x = -49.6"},
      {13.6f, 1.0f, 4.0f, 0.0735294f, 1e-6f, "x = -50.4"},
      // No smaller flow.
      {2.0f, 0.0f, 4.0f, 0.0f, 0.0f, "low 0"},
      {2.0f, -1.0f, 4.0f, 0.0f, 0.0f, "low negative"},
      {2.0f, 1e-10f, 4.0f, 0.0f, 0.0f, "low 1e-10"},
  };
  for (const Case& c : cases) EXPECT_NEAR(u.Fahlen(c.high, c.low, c.ntu), c.expected, c.tolerance) << c.why;
}

TEST_F(UnbalanceFlowTest, NtuSearchConvergesOnEveryTargetAndKeepsItsLimits) {
  const UnbalanceFlow_Class u;
  // Balanced, efficiency e = NTU / (1 + NTU), so NTU = e / (1 - e). Within 0.001 of e means within
  // 0.001 (1 + NTU)^2 of NTU. 0.189, 0.66 and 0.797 are targets a step of half the current NTU
  // never settles on (it ends at NTU 0.301, 1.806 and 3.612).
  for (const Single target : {0.189f, 0.3f, 0.66f, 0.75f, 0.797f, 0.8f, 0.9f, 0.95f, 0.99f}) {
    const Single ntu = u.Calc_NTU(target);
    const double closed = target / (1.0 - target);
    EXPECT_NEAR(u.Fahlen(1.0001f, 1.0f, ntu), target, 0.001f) << target;
    EXPECT_NEAR(ntu, closed, 0.0011 * (1 + closed) * (1 + closed)) << target;
  }
  // At or below Fahlen(1.0001, 1, 1) = 0.49999 no unit step is taken; near enough it is 1.
  EXPECT_EQ(u.Calc_NTU(0.4999f), 1.0f);
  // Beyond what NTU 101 gives (101 / 102 = 0.9902) the coarse stage ends at 101.
  EXPECT_EQ(u.Calc_NTU(0.995f), 101.0f);
  EXPECT_EQ(u.Calc_NTU(1.5f), 101.0f);
  // Nothing at or below 0 is reachable: the search ends next to NTU 0.
  for (const Single target : {0.0f, -0.5f}) {
    const Single ntu = u.Calc_NTU(target);
    EXPECT_GE(ntu, 0.0f) << target;
    EXPECT_LT(ntu, 0.002f) << target;
  }
}

TEST_F(UnbalanceFlowTest, SearchedCalculatorResultsAndTheStreamTheyName) {
  AddControls(searched_);
  UnbalanceFlow_Class u;
  struct Case {
    const char *sf, *ef, *eff;
    Single newQ, tolerance;
    const char *reslab, *label3;
  };
  const Case cases[] = {
      // Equal flows keep the balanced efficiency.
      {"5", "5", "80", 80.0f, 1e-4f, "Verkningsgrad = 80.0% avser Tilluft", "% vid flödet 5 l/s m²"},
      // NTU 4: Fahlen(2, 1, 4) = 0.4954, either way round.
      {"2", "1", "80", 49.54f, 0.02f, "Verkningsgrad = 49.5% avser Tilluft", "% vid flödet 2 l/s m²"},
      {"1", "2", "80", 49.54f, 0.02f, "Verkningsgrad = 49.5% avser Frånluft", "% vid flödet 1 l/s m²"},
      // NTU 0.66 / 0.34 = 1.941, t = e^1.941 = 6.966: 5.966 / 12.932 = 46.13 % (45.5 % with the
      // search that stops at NTU 1.806).
      {"2", "1", "66", 46.13f, 0.05f, "Verkningsgrad = 46.1% avser Tilluft", "% vid flödet 2 l/s m²"},
      // A flow beyond the float range stays at its end and leaves about 1 / R = 0 %.
      {"1e39", "1", "80", 0.0f, 1e-4f, "Verkningsgrad = 0.0% avser Tilluft", "% vid flödet 3.402823E+38 l/s m²"},
      // No exhaust flow.
      {"5", "0", "80", 0.0f, 0.0f, "Verkningsgrad = 0.0% avser Tilluft", "% vid flödet 5 l/s m²"},
  };
  for (const Case& c : cases) {
    searched_.SetText("SF", c.sf);
    searched_.SetText("EF", c.ef);
    searched_.SetText("Eff", c.eff);
    UnbalFlows2_Recalc(u, searched_);
    EXPECT_NEAR(u.NewQ, c.newQ, c.tolerance) << c.sf << " " << c.ef << " " << c.eff;
    EXPECT_EQ(searched_.Caption("reslab"), c.reslab) << c.sf << " " << c.ef;
    EXPECT_EQ(searched_.Caption("Label3"), c.label3) << c.sf << " " << c.ef;
  }

  // The dimensioning choice names another flow but leaves the result.
  searched_.SetText("SF", "2");
  searched_.SetText("EF", "1");
  searched_.SetText("Eff", "80");
  searched_.SetText("MaxHighing", "35");
  UnbalFlows2_Recalc(u, searched_);
  const Single supplyDimensioned = u.NewQ;
  searched_.SetValue(ControlId("Flowselect_Option", 0), 0);
  searched_.SetValue(ControlId("Flowselect_Option", 1), -1);
  UnbalFlows2_Recalc(u, searched_);
  EXPECT_EQ(u.NewQ, supplyDimensioned);
  EXPECT_EQ(u.DimFlowType, 1);
  EXPECT_EQ(u.DimFlow, 1.0f);
  EXPECT_EQ(u.Efficency_Max_Increasment, 35.0f);
  EXPECT_EQ(searched_.Caption("Label3"), "% vid flödet 1 l/s m²");
  // Neither option set: the choice stays.
  searched_.SetValue(ControlId("Flowselect_Option", 1), 0);
  u.ReadForm(searched_);
  EXPECT_EQ(u.DimFlowType, 1);

  // Another dialog's form leaves the dimensioning and the increase alone.
  AddControls(closed_);
  closed_.SetText("SF", "7");
  closed_.SetText("MaxHighing", "50");
  closed_.SetListIndex("SelSortMinFlow", 1);
  u.ReadForm(closed_);
  EXPECT_EQ(u.SupplyAirFlow, 7.0f);
  EXPECT_EQ(u.Flowsort, 1);
  EXPECT_EQ(u.DimFlowType, 1);
  EXPECT_EQ(u.DimFlow, 1.0f);
  EXPECT_EQ(u.Efficency_Max_Increasment, 35.0f);
}

TEST_F(UnbalanceFlowTest, ClosedFormCalculatorShowsANumberForEveryInput) {
  AddControls(closed_);
  struct Case {
    const char *sf, *ef, *eff, *reslab, *label3;
  };
  const Case cases[] = {
      {"5", "5", "80", "Verkningsgrad = 80.0% avser Tilluft", "% vid flödet 5 l/s m²"},
      // C = 0.5, NTU = 0.8 / 0.2 = 4, Y = e^4: (1 - Y) / (1 - 2 Y) = 49.5 %.
      {"2", "1", "80", "Verkningsgrad = 49.5% avser Tilluft", "% vid flödet 2 l/s m²"},
      {"1", "2", "80", "Verkningsgrad = 49.5% avser Frånluft", "% vid flödet 2 l/s m²"},
      // Ratio 0.005: at or below 0.01 nothing is recovered.
      {"100", "0.5", "80", "Verkningsgrad = 0.0% avser Tilluft", "% vid flödet 100 l/s m²"},
      // The larger signed flow is 5, the smaller -10: their sizes 5 and 10 count as balanced; the
      // named stream goes by size.
      {"-10", "5", "80", "Verkningsgrad = 80.0% avser Tilluft", "% vid flödet -10 l/s m²"},
      {"0", "0", "80", "Verkningsgrad = 80.0% avser Tilluft", "% vid flödet 0 l/s m²"},
      // 99.9 % and above take NTU 999: e^(999 x 1) is far past the exponential's range; the value
      // is its limit C = 50 %, all the larger stream can take from the smaller one.
      {"2", "1", "99.9", "Verkningsgrad = 50.0% avser Tilluft", "% vid flödet 2 l/s m²"},
      {"2", "1", "150", "Verkningsgrad = 50.0% avser Tilluft", "% vid flödet 2 l/s m²"},
      // 95 %: NTU 19, ratio 0.02: 19 x 49 = 931 overflows the exponential; the limit C is 2 %.
      {"50", "1", "95", "Verkningsgrad = 2.0% avser Tilluft", "% vid flödet 50 l/s m²"},
      // A flow beyond the float range: balanced against its own size.
      {"1e39", "-1e39", "80", "Verkningsgrad = 80.0% avser Tilluft", "% vid flödet 1e39 l/s m²"},
      // No efficiency, a negative one: still figures.
      {"2", "1", "0", "Verkningsgrad = 0.0% avser Tilluft", "% vid flödet 2 l/s m²"},
      {"abc", "1", "80", "Verkningsgrad = 0.0% avser Frånluft", "% vid flödet 1 l/s m²"},
  };
  for (const Case& c : cases) {
    closed_.SetText("SF", c.sf);
    closed_.SetText("EF", c.ef);
    closed_.SetText("Eff", c.eff);
    UnbalFlows_Eff_Change(closed_);
    EXPECT_EQ(closed_.Caption("reslab"), c.reslab) << c.sf << " " << c.ef << " " << c.eff;
    EXPECT_EQ(closed_.Caption("Label3"), c.label3) << c.sf << " " << c.ef << " " << c.eff;
  }
  // A negative efficiency gives a finite figure (NTU between -1 and 0).
  closed_.SetText("Eff", "-50");
  UnbalFlows_Eff_Change(closed_);
  EXPECT_EQ(closed_.Caption("reslab").rfind("Verkningsgrad = ", 0), 0u);
  EXPECT_EQ(closed_.Caption("reslab").find("nan"), std::string::npos);
  EXPECT_EQ(closed_.Caption("reslab").find("inf"), std::string::npos);
}

TEST_F(UnbalanceFlowTest, TheCopyTakesTheInputsNotTheResults) {
  UnbalanceFlow_Class u;
  u.Version_UnBAL = 7.0f;
  u.DimFlow = 2.5f;
  u.DimFlowType = 1;
  u.SupplyAirFlow = 3.0f;
  u.ExaustAirFlow = 1.5f;
  u.Flowsort = 4;
  u.Efficency = 0.5f;
  u.Efficency_Max = 2.0f;
  u.Efficency_Max_Increasment = 10.0f;
  u.NewQ = 12;
  u.Ntu = 3;
  u.Efficency_Temp = 0.25f;
  UnbalanceFlow_Class fresh;
  fresh.CopyOf(u);
  EXPECT_EQ(fresh.Version_UnBAL, 7.0f);
  EXPECT_EQ(fresh.DimFlow, 2.5f);
  EXPECT_EQ(fresh.DimFlowType, 1);
  EXPECT_EQ(fresh.SupplyAirFlow, 3.0f);
  EXPECT_EQ(fresh.ExaustAirFlow, 1.5f);
  EXPECT_EQ(fresh.Flowsort, 4);
  EXPECT_EQ(fresh.Efficency, 0.5f);
  EXPECT_EQ(fresh.Efficency_Max, 2.0f);
  EXPECT_EQ(fresh.Efficency_Max_Increasment, 10.0f);
  EXPECT_EQ(fresh.NewQ, 0.0f);
  EXPECT_EQ(fresh.Ntu, 0.0f);
  EXPECT_EQ(fresh.Efficency_Temp, 0.0f);
  // The program's instance starts with the defaults.
  EXPECT_EQ(UnbalanceFlowData().SupplyAirFlow, 5.0f);
  EXPECT_EQ(UnbalanceFlowData().Efficency, 0.8f);
  EXPECT_EQ(UnbalanceFlowData().Efficency_Max_Increasment, 20.0f);
}

}  // namespace
}  // namespace qn7
