// The shading-factor calculation: hand-checked horizons, the extreme days and periods, the stop
// request, the manual mode, and the sums against a plain loop over the sky.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/program.h"
#include "runtime/convert.h"
#include "horizon_window_fixture.h"
#include "model/climate/climate_class.h"
#include "model/shading/shading_factor.h"
#include "model/shading/sun_position.h"

namespace qn7 {
namespace {

using test::TestHorizonWindow;

class ShadingFactorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    h.reset();
  }
  void TearDown() override { ResetAllState(); }

  ShadingFactorData& AddPart(Single low, Single high, Single bottom, Single top, Single opacity) {
    const Integer n = static_cast<Integer>(h.NrOfPart() + 1);
    auto p = ShadingFactorData::New();
    p->nr = n;
    p->AngleLow = low;
    p->AngleHigh = high;
    p->BottomAngleLow = p->BottomAngleHigh = bottom;
    p->TopAngleLow = p->TopAngleHigh = top;
    p->OpacTopAngleLow = p->OpacTopAngleHigh = p->OpacBottomAngleLow = p->OpacBottomAngleHigh = opacity;
    h.SetPart(n, p);
    h.SetNrOfPart(n);
    return *p;
  }

  void Calculate(Single latitude = 59.3f) {
    TestHorizonWindow w(kShowShadinCalculationForm);
    h.Draw(w.window, 0, latitude);
  }

  ShadingFactor h;
};

TEST_F(ShadingFactorsTest, OpenHorizonGivesExactlyOneEverywhere) {
  Calculate();
  for (int t = 1; t <= 2; ++t)
    for (int d = 0; d <= 4; ++d)
      for (int p = 0; p <= 2; ++p) EXPECT_EQ(h.ShadingFactors(t, d, p), 1) << t << d << p;
  // Something was summed, in every period.
  for (int p = 0; p <= 2; ++p) EXPECT_GT(h.GetTotalCounter(2, 0, p), 0) << p;
}

TEST_F(ShadingFactorsTest, UniformOpacityGivesItsShareExactly) {
  // Half of the whole sky hidden everywhere: every sum halves exactly.
  h.Part(0)->TopAngleLow = h.Part(0)->TopAngleHigh = 90;
  for (Single* o : {&h.Part(0)->OpacTopAngleLow, &h.Part(0)->OpacTopAngleHigh, &h.Part(0)->OpacBottomAngleLow,
                    &h.Part(0)->OpacBottomAngleHigh})
    *o = 0.5f;
  Calculate();
  for (int t = 1; t <= 2; ++t)
    for (int d = 0; d <= 4; ++d)
      for (int p = 0; p <= 2; ++p) EXPECT_EQ(h.ShadingFactors(t, d, p), 0.5f) << t << d << p;

  // Fully opaque: nothing comes through.
  h.reset();
  h.Part(0)->TopAngleLow = h.Part(0)->TopAngleHigh = 90;
  Calculate();
  for (int t = 1; t <= 2; ++t)
    for (int d = 0; d <= 4; ++d) EXPECT_EQ(h.ShadingFactors(t, d, 0), 0) << t << d;
}

// A wall up to the zenith over the whole eastern half of the sky (azimuth -180 to -0.5, grid
// columns 0 to 179.5): every morning sun hour is hidden, every afternoon one open.
TEST_F(ShadingFactorsTest, WallOverTheEasternHalfHidesTheMorningSun) {
  AddPart(-180, -0.5f, 0, 90, 1);
  Calculate();
  EXPECT_EQ(h.GetSkyView(178, 45), 0);
  EXPECT_EQ(h.GetSkyView(179, 45), 0.5f);
  EXPECT_EQ(h.GetSkyView(180, 45), 1);

  for (int p = 0; p <= 2; ++p) {
    // East facade: lit only before noon.
    EXPECT_EQ(h.ShadingFactors(1, 2, p), 0) << p;
    // West facade and its sky half: all open.
    EXPECT_EQ(h.ShadingFactors(1, 3, p), 1) << p;
    EXPECT_EQ(h.ShadingFactors(2, 3, p), 1) << p;
  }
  // East sky: of its 61 columns (0, 3, ..., 180) only 180 is open.
  EXPECT_NEAR(h.ShadingFactors(2, 2, 0), 0.8 / 61, 5e-5);  // sums held in single precision
  // Horizontal surface: the afternoon and noon of a sun path symmetric about noon.
  const Single direct = h.ShadingFactors(1, 0, 0);
  EXPECT_GT(direct, 0.5f);
  EXPECT_LT(direct, 0.65f);
  EXPECT_NEAR(h.ShadingFactors(2, 0, 0), 0.2 * direct + 0.8 * 61.0 / 121.0, 1e-4);
  // North facade: morning and evening sun alike.
  EXPECT_NEAR(h.ShadingFactors(1, 4, 1), 0.5, 2e-3);
  // South facade: noon and afternoon.
  EXPECT_GT(h.ShadingFactors(1, 1, 0), 0.5f);
  EXPECT_LT(h.ShadingFactors(1, 1, 0), 0.65f);
}

TEST_F(ShadingFactorsTest, ExtremeDaysAndSunPathsFollowTheLatitude) {
  Calculate(59.3f);
  auto decl = [](Long day) { return static_cast<Single>(SunPosition::Declination(day)); };
  EXPECT_EQ(h.GetDecla(0), decl(172));
  EXPECT_EQ(h.GetDecla(8), decl(355));
  EXPECT_EQ(h.Decl2, decl(355));
  EXPECT_EQ(h.GetDecla(1), decl(CLng(172 + 365 / 16.0)));
  EXPECT_EQ(h.GetDecla(7), decl(CLng(172 + 7 * 365 / 16.0)));  // beyond 365, passed on
  EXPECT_EQ(h.Decl1, decl(365));  // the last day evaluated
  EXPECT_EQ(h.LattitudeDeg, 59.3f);
  EXPECT_EQ(h.Lattitude, static_cast<Single>(59.3f / 180.0 * 3.14));

  // North of the polar circle the noon sun is down on day 1: the lowest day is day 1.
  Calculate(67.85f);
  EXPECT_EQ(h.GetDecla(8), decl(1));
}

TEST_F(ShadingFactorsTest, EachDayGoesToItsPeriod) {
  // Stop after the first day step: at 59.3 degrees day 1 is in the winter period.
  TestHorizonWindow w(kShowShadinCalculationForm);
  int daySteps = 0;
  w.window.onEvents = [&](test::ScriptedHorizonWindow& win) {
    // Five progress steps before the day loop; the loop passes once before each day and once
    // in its progress step.
    if (win.eventPasses > 5 && (win.eventPasses - 6) % 2 == 0 && ++daySteps == 2) win.RunV = 1;
  };
  h.Draw(w.window, 0, 59.3f);
  EXPECT_GT(h.GetTotalCounter(1, 0, 2), 0);
  EXPECT_EQ(h.GetTotalCounter(1, 0, 0), 0);
  EXPECT_EQ(h.GetTotalCounter(1, 0, 1), 0);
  EXPECT_GT(h.GetTotalCounter(2, 4, 2), 0);
  // Periods without sun take the whole year's factor.
  EXPECT_EQ(h.ShadingFactors(1, 0, 1), h.ShadingFactors(1, 0, 0));
}

TEST_F(ShadingFactorsTest, StopBeforeTheFirstDayLeavesEveryFactorOne) {
  AddPart(-90, 90, 0, 30, 1);
  TestHorizonWindow w(kShowShadinCalculationForm);
  w.progress.RequestStop();
  h.Draw(w.window, 0, 59.3f);
  EXPECT_EQ(w.window.RunV, 1);
  for (int t = 1; t <= 2; ++t)
    for (int d = 0; d <= 4; ++d)
      for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(h.ShadingFactors(t, d, p), 1);
        EXPECT_EQ(h.GetTotalCounter(t, d, p), 0);
      }
  EXPECT_EQ(h.Decl1, h.GetDecla(0));  // the highest-sun day
  // The sky grid was built all the same.
  EXPECT_EQ(h.GetSkyView(180, 10), 0);
}

TEST_F(ShadingFactorsTest, ManualModeCalculatesNothing) {
  AddPart(-90, 90, 0, 30, 1);
  h.ShadingFactors(1, 1, 1) = 0.3f;
  TestHorizonWindow w(kHorizontalShadingForm);
  w.form.SetValue("Manual", 1);
  w.form.SetVisible("ManualMode", false);
  h.Draw(w.window, 0, 59.3f);
  EXPECT_TRUE(w.form.Visible("ManualMode"));
  EXPECT_EQ(h.ShadingFactors(1, 1, 1), 0.3f);
  EXPECT_EQ(h.GetSkyView(180, 10), 1);  // the reset grid
  EXPECT_EQ(h.LattitudeDeg, 0);
  EXPECT_TRUE(w.progress.Values().empty());
}

TEST_F(ShadingFactorsTest, OnlyTheDetailedDialogGetsTheDiagram) {
  TestHorizonWindow dialog(kHorizontalShadingForm);
  h.Draw(dialog.window, 0, 59.3f);
  EXPECT_FALSE(dialog.drw->Ops().empty());
  EXPECT_EQ(dialog.form.Text(ControlId("ShFak4", 0)), "1.0000");
  EXPECT_EQ(dialog.window.MousePointer(), 0);

  TestHorizonWindow simple(kHorizontalShadingW1Form);
  h.Draw(simple.window, 0, 59.3f);
  EXPECT_TRUE(simple.drw->Ops().empty());
}

TEST_F(ShadingFactorsTest, MissingPartFailsTheCalculation) {
  // An entry of the list without a part: the calculation is tried twice, then the error reaches
  // the caller.
  h.DLL = false;
  h.SetNrOfPart(2);
  AddPart(0, 10, 0, 10, 1);  // entry 3; entry 1 and 2 stay empty
  TestHorizonWindow w(kShowShadinCalculationForm);
  EXPECT_EQ(test::ErrorNumberOf([&] { h.Draw(w.window, 0, 59.3f); }), 91);
}

TEST_F(ShadingFactorsTest, LatitudeComesFromTheProjectClimate) {
  resetMyClimate();
  MyClimate().Latitude = 63.0f;
  TestHorizonWindow w(kShowShadinCalculationForm);
  h.Draw(w.window, 0);
  EXPECT_EQ(h.LattitudeDeg, 63.0f);
  resetMyClimate();
}

TEST_F(ShadingFactorsTest, FactorsFallBackWhereNothingWasSummed) {
  h.reset();
  TestHorizonWindow w(kShowShadinCalculationForm);
  w.progress.RequestStop();
  h.Draw(w.window, 0, 59.3f);  // all counters 0
  h.SetShadingFactors();
  EXPECT_EQ(h.ShadingFactors(1, 1, 0), 1);
  EXPECT_EQ(h.ShadingFactors(2, 1, 2), 1);

  Single sum = 1.5f;
  HorizonShading::SumIt(sum, 2.25f);
  EXPECT_EQ(sum, 3.75f);
  Single huge = 3e38f;
  EXPECT_EQ(test::ErrorNumberOf([&] { HorizonShading::SumIt(huge, 3e38f); }), 6);
}

// ---- The sums against a plain loop over the directions, azimuths and elevations. -----------

struct PlainSums {
  Single total[3][5][3] = {};
  Single shade[3][5][3] = {};
};

void AddTo(Single& sum, double add) { sum = static_cast<Single>(static_cast<double>(sum) + add); }

PlainSums PlainCalculation(const ShadingFactor& h) {
  PlainSums sums;
  const Single lat = h.Lattitude;
  Long dayHi = 170, dayLo = 365;
  double hi = 0, lo = 10000;
  for (Long day = 1; day <= 365; ++day) {
    const double e = std::max(0.0, static_cast<double>(SunPosition::Altitude(
                                       static_cast<Single>(SunPosition::Declination(day)), lat, 0)));
    if (e > hi) hi = e, dayHi = day;
    if (e < lo) lo = e, dayLo = day;
  }
  struct Range {
    int from, to;
  };
  const Range ranges[5][2] = {{{-180, 180}, {1, 0}}, {{-90, 90}, {1, 0}}, {{-180, 0}, {1, 0}},
                              {{0, 180}, {1, 0}},    {{-180, -90}, {90, 180}}};
  for (int day = 1; day <= 365; day += 2) {
    int p = 0;
    if ((dayLo - 17 <= day && day <= dayLo + 18) || day <= dayLo + 18 - 365) p = 2;
    else if (dayHi - 17 <= day && day <= dayHi + 18) p = 1;
    const Single decl = static_cast<Single>(SunPosition::Declination(day));
    for (int hour = 0; hour <= 24; ++hour) {
      const int hAngle = (hour - 12) * 15;
      const int c = 180 + hAngle;
      const double e = SunPosition::Altitude(decl, lat, static_cast<Single>(hAngle / 180.0 * 3.14));
      const int r = CInt(std::max(0.0, e / 3.14 * 180 + 0.42));
      const double s = std::cos(1.57 - e);
      if (e <= 0) continue;
      AddTo(sums.total[1][0][p], s);
      AddTo(sums.shade[1][0][p], s * h.GetSkyView(c, r));
      for (int d = 0; d < 5; ++d) {
        for (const Range& range : ranges[d]) {
          for (int a = range.from; a <= range.to; a += 3) {
            for (int b = 0; b <= 90; b += 3) {
              const Single w = static_cast<Single>(1 + b / 90.0);
              AddTo(sums.total[2][d][p], w * s);
              AddTo(sums.shade[2][d][p], s * static_cast<Single>(w * h.GetSkyView(180 + a, b)));
            }
          }
        }
      }
    }
  }
  return sums;
}

TEST_F(ShadingFactorsTest, DiffuseSumsEqualThoseOfAPlainLoop) {
  AddPart(-120, -40, 0, 25, 0.7f).TopAngleHigh = 40;
  AddPart(-10, 35.5f, 3, 18, 1).OpacTopAngleHigh = 0.2f;
  AddPart(100, 170, 0, 60, 0.9f);
  AddPart(-179, -150, 10, 80, 0.6f);
  Calculate(57.7f);
  const PlainSums plain = PlainCalculation(h);
  for (int d = 0; d < 5; ++d) {
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(h.GetTotalCounter(2, d, p), plain.total[2][d][p]) << d << p;
      EXPECT_EQ(h.GetShadeCounter(2, d, p), plain.shade[2][d][p]) << d << p;
    }
  }
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(h.GetTotalCounter(1, 0, p), plain.total[1][0][p]) << p;
    EXPECT_EQ(h.GetShadeCounter(1, 0, p), plain.shade[1][0][p]) << p;
  }
  // Something is shaded in between 0 and 1.
  EXPECT_GT(h.ShadingFactors(2, 0, 0), 0.5f);
  EXPECT_LT(h.ShadingFactors(2, 0, 0), 1);
}

}  // namespace
}  // namespace qn7
