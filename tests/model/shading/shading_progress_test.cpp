// The progress display of the horizon windows, and the stop button seen by the calculation.
#include <gtest/gtest.h>

#include <vector>

#include "app/program.h"
#include "runtime/locale_signs.h"
#include "horizon_window_fixture.h"
#include "model/shading/shading_factor.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::TestHorizonWindow;

class ShadingProgressTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }

  ShadingFactor h;
  TestHorizonWindow w{kShowShadinCalculationForm};
};

TEST_F(ShadingProgressTest, StepCountSetsTheBarsScale) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  w.form.SetVisible("Actvate", false);
  h.SetAct(w.window, 0);
  EXPECT_TRUE(w.form.Visible("Actvate"));
  EXPECT_EQ(w.progress.LastValue(), 0);
  EXPECT_EQ(w.progress.Maximum(), HorizonWindow::kBarScale);
  // No step count: a value fills the bar.
  h.SetAct(w.window, 5);
  EXPECT_EQ(w.form.Caption("ActV"), "5,000");
  EXPECT_EQ(w.progress.LastValue(), 1000);

  h.SetAct(w.window, -13);
  h.SetAct(w.window, 3);
  EXPECT_EQ(w.form.Caption("ActV"), "3,000");
  EXPECT_EQ(w.progress.LastValue(), 231);
  // Not limited: beyond the count the bar grows past its base.
  h.SetAct(w.window, 255.9f);
  EXPECT_EQ(w.progress.LastValue(), 19685);

  // 256 hides the panel and changes neither the text nor the bar.
  const std::size_t values = w.progress.Values().size();
  h.SetAct(w.window, 256);
  EXPECT_FALSE(w.form.Visible("Actvate"));
  EXPECT_EQ(w.form.Caption("ActV"), "255,900");
  EXPECT_EQ(w.progress.Values().size(), values);
  // Every call lets pending events run once.
  EXPECT_EQ(w.window.eventPasses, 6);
}

TEST_F(ShadingProgressTest, CountBeyondTheIntegerRangeOverflows) {
  EXPECT_EQ(ErrorNumberOf([&] { h.SetAct(w.window, -40000); }), 6);
  EXPECT_EQ(ErrorNumberOf([&] { h.SetAct(w.window, -32767.4f); }), 0);
}

TEST_F(ShadingProgressTest, CalculationReportsEachDayAndHidesThePanelAtTheEnd) {
  h.reset();
  h.Draw(w.window, 0, 59.3f);
  const std::vector<int>& values = w.progress.Values();
  // -100 (0), 1, 2, 3, 4, the 183 days, 5; then 256 hides the panel without a value.
  ASSERT_EQ(values.size(), 5u + 183u + 1u);
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(values[1], 10);
  EXPECT_EQ(values[4], 40);
  EXPECT_EQ(values[5], 3);     // day 1: 0.274 of 100
  EXPECT_EQ(values[187], 1000);  // day 365
  EXPECT_EQ(values.back(), 50);
  EXPECT_FALSE(w.form.Visible("Actvate"));
  EXPECT_EQ(w.form.Caption("ActV"), "5.000");
  // The stop button is asked once a day.
  EXPECT_EQ(w.progress.StopChecks(), 183);
}

TEST_F(ShadingProgressTest, StopButtonEndsTheDayLoopAndTheFactorsComeFromTheDaysSummed) {
  h.reset();
  h.Part(0)->TopAngleLow = h.Part(0)->TopAngleHigh = 20;
  // Stop once half the year is reported.
  w.progress.StopAtValue(500);
  h.Draw(w.window, 0, 59.3f);
  EXPECT_EQ(w.window.RunV, 1);
  const std::vector<int>& values = w.progress.Values();
  EXPECT_EQ(values.back(), 50);  // the value reported once the factors are derived
  EXPECT_EQ(values[values.size() - 2], 501);  // the last day summed: day 183
  EXPECT_GT(h.GetTotalCounter(1, 0, 1), 0);  // midsummer was reached
  EXPECT_LT(h.ShadingFactors(1, 0, 0), 1);
  EXPECT_FALSE(w.form.Visible("Actvate"));
}

}  // namespace
}  // namespace qn7
