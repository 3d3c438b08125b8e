// The horizon dialogs' support: the part list, the table of typed-in factors, the preparation of
// the grid, and the object's number reader.
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "horizon_window_fixture.h"
#include "model/shading/shading_factor.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::TestHorizonWindow;

// Language texts and settings are shared program state, so it is reset both before and after each
// test.
class HorizonFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    // Set after the state reset and before h.reset(), so the text is in place when the horizon
    // object is set up.
    popt().Language().SetStrings(7594, "Skuggande del");
    h.reset();
  }
  void TearDown() override { ResetAllState(); }

  // Appends a part after part 0, which h has from the start. The part is stored before the count
  // is raised, so the count does not cover an empty entry. The returned reference relies on h
  // holding the part.
  ShadingFactorData& AddPart(Single low, Single high) {
    const Integer n = static_cast<Integer>(h.NrOfPart() + 1);
    auto p = ShadingFactorData::New();
    p->nr = n;
    p->Name = "Del" + std::to_string(n);
    p->AngleLow = low;
    p->AngleHigh = high;
    h.SetPart(n, p);
    h.SetNrOfPart(n);
    return *p;
  }

  ShadingFactor h;
  TestHorizonWindow w;
};

TEST_F(HorizonFormTest, PartListHasOneLinePerPart) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  // This line must be gone afterwards: a count of 1 shows that the list is cleared before it is
  // filled.
  w.form.AddItem("PointList", "old line");
  h.WriteParts(w.form, "PointList");
  ASSERT_EQ(w.form.ListCount("PointList"), 1);
  // A line is the name, the low angle and the high angle, so the "- 0" belongs to the name of part
  // 0.
  EXPECT_EQ(w.form.List("PointList", 0), "Skuggande del - 0 -180 grader till 180 grader ");

  AddPart(-30.5f, 12.25f);
  h.WriteParts(w.form, "PointList");
  ASSERT_EQ(w.form.ListCount("PointList"), 2);
  EXPECT_EQ(w.form.List("PointList", 1), "Del1 -30,5 grader till 12,25 grader ");

  h.SetNrOfPart(3);  // entries 2 and 3 hold no part
  EXPECT_EQ(ErrorNumberOf([&] { h.WriteParts(w.form, "PointList"); }), 91);
}

TEST_F(HorizonFormTest, FactorTableRoundTripsAtFourDecimals) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  for (int t = 0; t <= 2; ++t)
    for (int d = 0; d <= 5; ++d)
      for (int p = 0; p <= 2; ++p) h.ShadingFactors(t, d, p) = 0.123456f * (1 + t + d + p);
  // The table has no boxes for type 0, direction 5 or period 0, so SetFactor must leave these
  // three values at full precision.
  const Single untouched[] = {h.ShadingFactors(0, 1, 1), h.ShadingFactors(1, 5, 2), h.ShadingFactors(2, 3, 0)};

  h.WriteParts(w.form, "PointList");
  // ShFak1 and ShFak3 hold type 2, ShFak2 and ShFak4 type 1; the first two boxes are period 2, the
  // last two period 1. The index is the direction.
  EXPECT_EQ(w.form.Text(ControlId("ShFak1", 2)), "0,8642");  // (2, 2, 2): 0.123456 * 7
  EXPECT_EQ(w.form.Text(ControlId("ShFak4", 0)), "0,3704");  // (1, 0, 1): 0.123456 * 3
  h.SetFactor(w.form);
  // Reading back stores the rounded text: 0.123456 * 5 = 0.61728 becomes 0.6173. Values above 1,
  // such as 1.1111, are accepted.
  const Single read[5] = {0.6173f, 0.7407f, 0.8642f, 0.9876f, 1.1111f};
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(h.ShadingFactors(2, i, 2), read[i]) << i;
  EXPECT_EQ(h.ShadingFactors(1, 3, 1), 0.7407f);
  EXPECT_EQ(h.ShadingFactors(0, 1, 1), untouched[0]);
  EXPECT_EQ(h.ShadingFactors(1, 5, 2), untouched[1]);
  EXPECT_EQ(h.ShadingFactors(2, 3, 0), untouched[2]);

  // An empty box and a number written with the other decimal sign store 0.
  w.form.SetText(ControlId("ShFak2", 1), "");
  // Both factors held other values before (0.6173 and 0.9876), so the zeros show that unreadable
  // text overwrites.
  w.form.SetText(ControlId("ShFak3", 4), "0.5");
  h.SetFactor(w.form);
  EXPECT_EQ(h.ShadingFactors(1, 1, 2), 0);
  EXPECT_EQ(h.ShadingFactors(2, 4, 1), 0);
}

TEST_F(HorizonFormTest, ZeroRebuildsTheGridUnlessTheFactorsAreTypedIn) {
  AddPart(-10, 10).TopAngleLow = 30;
  h.Part(1)->TopAngleHigh = 30;
  h.Part(1)->OpacTopAngleLow = h.Part(1)->OpacTopAngleHigh = 1;
  h.Part(1)->OpacBottomAngleLow = h.Part(1)->OpacBottomAngleHigh = 1;
  TestHorizonWindow calc(kShowShadinCalculationForm);
  // Runs the calculation in a window of its own to fill the counters; the check for a positive
  // value gives the later comparison with 0 its meaning.
  h.Draw(calc.window, 0, 59.3f);
  const Single counter = h.GetTotalCounter(1, 0, 0);
  ASSERT_GT(counter, 0);

  // Typed in by hand: nothing changes but the panel of the typed-in factors.
  w.form.SetValue("Manual", 1);
  w.window.RunV = 1;
  SkyViewTable& grid = h.SkyView();
  // A marked cell: it survives in manual mode and is replaced by 1 when the grid is rebuilt.
  grid.at(0, 0) = 0.25f;
  h.Zero_(w.window, 0);
  EXPECT_EQ(w.window.RunV, 0);
  EXPECT_TRUE(w.form.Visible("ManualMode"));
  EXPECT_EQ(h.GetSkyView(0, 0), 0.25f);
  EXPECT_EQ(h.GetTotalCounter(1, 0, 0), counter);

  // Calculated: the grid from the parts, the counters cleared, the progress at 3 of 13.
  w.form.SetValue("Manual", 0);
  h.Zero_(w.window, 0);
  EXPECT_FALSE(w.form.Visible("ManualMode"));
  EXPECT_EQ(h.GetSkyView(0, 0), 1);
  // Column 180 is azimuth 0, inside the part's -10 to 10, and row 29 ends at its top angle of 30,
  // so the opaque part hides the cell. Column 0 is azimuth -180, outside it.
  EXPECT_EQ(h.GetSkyView(180, 29), 0);
  EXPECT_EQ(h.GetTotalCounter(1, 0, 0), 0);
  EXPECT_TRUE(w.form.Visible("Actvate"));
  EXPECT_EQ(w.form.Caption("ActV"), "3.000");
  // 3 / 13 = 0.2308, or 231 in thousandths.
  EXPECT_EQ(w.progress.LastValue(), 231);  // 3 / 13 of the bar
}

TEST_F(HorizonFormTest, ZeroOnThePrintPageTouchesNoPanel) {
  TestHorizonWindow page(kHorizontalShadingPrintForm, {.progressPanel = false, .manualMode = false,
                                                       .factorTable = false, .pictures = true,
                                                       .partEditor = false});
  page.window.RunV = 1;
  SkyViewTable& grid = h.SkyView();
  grid.at(5, 5) = 0;
  h.Zero_(page.window, 0);
  // In the dialog Zero_ sets RunV to 0; on the print page it stays, though the grid is rebuilt all
  // the same.
  EXPECT_EQ(page.window.RunV, 1);
  EXPECT_EQ(h.GetSkyView(5, 5), 1);
  EXPECT_TRUE(page.progress.Values().empty());

  page.form.SetValue("Manual", 1);
  // ErrorNumberOf gives 0 when nothing is thrown.
  EXPECT_EQ(ErrorNumberOf([&] { h.Zero_(page.window, 0); }), 0);  // no ManualMode to show
}

TEST(HorizonForm, NumValueReadsOnlyNumbersOfTheSystemFormat) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  // The type tells the cases apart: unreadable text gives an Integer 0, a number that was read
  // gives a Double. With the Swedish signs "0.5" counts as unreadable.
  const Variant empty = HorizonShading::NumValue("");
  EXPECT_EQ(empty.Type(), VbVarType::Integer);
  EXPECT_EQ(empty.GetInteger(), 0);
  EXPECT_EQ(HorizonShading::NumValue("abc").Type(), VbVarType::Integer);
  EXPECT_EQ(HorizonShading::NumValue("0.5").GetInteger(), 0);
  const Variant half = HorizonShading::NumValue("0,5");
  EXPECT_EQ(half.Type(), VbVarType::Double);
  EXPECT_EQ(half.GetDouble(), 0.5);
}

}  // namespace
}  // namespace qn7
