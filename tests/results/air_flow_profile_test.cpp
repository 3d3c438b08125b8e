// The air-flow profile on a recording canvas: the axes chosen from the largest flow and the classes
// in use, the grid, the curves (the weekday day curve lifted by 1.0025) and the legend, worked out
// by hand from small run tables.
#include "results/air_flow_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Long kMinor = 0xE0E0E0;
constexpr Long kMajor = 0xC0C0C0;
constexpr Long kRed = 0x0000FF;
constexpr Long kBlue = 0xFF0000;
constexpr Long kGreen = 0x00FF00;
constexpr Long kYellow = 0x00FFFF;

TEST(AirFlowProfileAxes, TopAndStepFollowTheLargestFlowAndTheRangeTheClassesInUse) {
  struct Case {
    Single largest;
    Integer lo, hi;
    Single top;
    double step;
    Integer x0, x1;
  };
  const Case cases[] = {
      {0.35f, -40, 52, 0.5f, 0.1, -40, 60},   // -20..26 degC on an axis from -20 to 30 degC
      {1.0f, -3, 7, 1.0f, 0.1, -10, 10},      // exactly 1: its own row
      {50.0f, -41, 50, 50.0f, 10, -50, 50},   // exactly 50; a class of 50 ends at 50
      {0.07f, 0, 1, 0.1f, 0.01, 0, 10},
      {3.0f, -1, 0, 5.0f, 1, -10, 0},
      {1500.0f, -100, 100, 10000.0f, 1000, -100, 100},
      {0.005f, 0, 5, 0.005f, 1, 0, 10},       // below every row: left as it is
  };
  for (const Case& c : cases) {
    const AirFlowProfileAxes a = AirFlowProfileAxesFor(c.largest, c.lo, c.hi);
    EXPECT_FLOAT_EQ(a.top, c.top) << c.largest;
    EXPECT_DOUBLE_EQ(a.step, c.step) << c.largest;
    EXPECT_EQ(a.x0, c.x0) << c.lo;
    EXPECT_EQ(a.x1, c.x1) << c.hi;
  }
}

class AirFlowProfile : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    RunTables& rt = runTables();
    // Classes -2..2 (-1 to 1 degC); the day's class means lie 0.1 degC above the class, the
    // night's 0.1 below.
    rt.Kv_LowestClass.at(0) = -2;
    rt.Kv_HighestClass.at(0) = 2;
    for (int c = -2; c <= 2; ++c) {
      rt.Kv_DayPartTemp.at(1, c) = c / 2.0f + 0.1f;
      rt.Kv_DayPartTemp.at(2, c) = c / 2.0f - 0.1f;
    }
    const Single day[] = {0.2f, 0.25f, 0.3f, 0.35f, 0.3f};
    UserDayPartClassTable& flow = balanceTables().Lv_SupplyAirFlow;
    for (int c = -2; c <= 2; ++c) {
      flow.at(1, 1, c) = day[c + 2];
      flow.at(1, 2, c) = 0.1f;
      flow.at(2, 1, c) = 0.8f;  // only drawn with two user days
      flow.at(2, 2, c) = 0.05f;
    }
  }

  struct Seg {
    double x1, y1, x2, y2;
  };
  std::vector<Seg> Lines(Long colour) const {
    std::vector<Seg> out;
    for (const CanvasOp& op : graf.Ops())
      if (const auto* l = std::get_if<LineOp>(&op); l && l->pen.colour == colour)
        out.push_back({graf.FromTwipsX(l->from.x), graf.FromTwipsY(l->from.y), graf.FromTwipsX(l->to.x),
                       graf.FromTwipsY(l->to.y)});
    return out;
  }
  std::vector<Seg> Grid(Long colour, bool horizontal) const {
    std::vector<Seg> out;
    for (const Seg& s : Lines(colour))
      if ((std::abs(s.y1 - s.y2) < 1e-9) == horizontal) out.push_back(s);
    return out;
  }
  struct Label {
    std::string text;
    double x, y;
  };
  std::vector<Label> Texts() const {
    std::vector<Label> out;
    for (const CanvasOp& op : graf.Ops())
      if (const auto* t = std::get_if<TextOp>(&op))
        out.push_back({t->text, graf.FromTwipsX(t->at.x), graf.FromTwipsY(t->at.y)});
    return out;
  }
  std::optional<Label> Find(const std::string& text) const {
    for (const Label& l : Texts())
      if (l.text == text) return l;
    return std::nullopt;
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  RecordingCanvas graf{9000, 5000};
};

TEST_F(AirFlowProfile, OneUserDayDrawsGridTwoCurvesAndOneLegendRow) {
  DrawAirFlowProfile(graf);
  // Largest 0.35: top 0.5, step 0.1; classes -2..2 on the axis -10..10; scale (-17, 0.55)-(14, -0.05).
  EXPECT_DOUBLE_EQ(graf.ScaleLeft(), -17);
  EXPECT_NEAR(graf.ScaleTop(), 0.55, 1e-6);
  EXPECT_NEAR(graf.ScaleWidth(), 31, 1e-9);
  EXPECT_NEAR(graf.ScaleHeight(), -0.6, 1e-6);
  // Horizontal: 0, 0.01 ... 0.5 (51) light, 0 ... 0.5 (6) grey, each from -10 to 10.
  const auto minorH = Grid(kMinor, true);
  ASSERT_EQ(minorH.size(), 51u);
  EXPECT_NEAR(minorH.back().y1, 0.5, 1e-6);
  const auto majorH = Grid(kMajor, true);
  ASSERT_EQ(majorH.size(), 6u);
  EXPECT_DOUBLE_EQ(majorH.front().x1, -10);
  EXPECT_DOUBLE_EQ(majorH.front().x2, 10);
  // Vertical: every 2 classes (1 degC) light, 11; every 10 grey, 3, labelled -5, 0 and 5.
  EXPECT_EQ(Grid(kMinor, false).size(), 11u);
  EXPECT_EQ(Grid(kMajor, false).size(), 3u);
  const std::optional<Label> minus5 = Find("-5");
  ASSERT_TRUE(minus5.has_value());
  // At -10 less half its two characters, 0.05 x 0.5 below the axis.
  EXPECT_NEAR(minus5->x, -11, 1e-6);
  EXPECT_NEAR(minus5->y, -0.025, 1e-6);
  const std::optional<Label> point3 = Find("0,3");
  ASSERT_TRUE(point3.has_value());
  EXPECT_NEAR(point3->x, -15, 1e-6);
  EXPECT_NEAR(point3->y, 0.31, 1e-6);
  ASSERT_TRUE(Find("LuftFlöde [l/s m²]").has_value());
  EXPECT_NEAR(Find("LuftFlöde [l/s m²]")->y, 0.54, 1e-6);
  ASSERT_TRUE(Find("Utetemperatur [°C]").has_value());
  EXPECT_NEAR(Find("Utetemperatur [°C]")->x, -8, 1e-6);
  EXPECT_NEAR(Find("Utetemperatur [°C]")->y, 0.05, 1e-6);

  // Red: classes -1..2, each from xd - 1 to xd = 2 x (c / 2 + 0.1) = c + 0.2, lifted by 1.0025;
  // plus its legend line. Class 1: (0.2, 1.0025 x 0.3)-(1.2, 1.0025 x 0.35).
  const auto red = Lines(kRed);
  ASSERT_EQ(red.size(), 5u);
  EXPECT_NEAR(red[2].x1, 0.2, 1e-5);
  EXPECT_NEAR(red[2].y1, 0.30075, 1e-6);
  EXPECT_NEAR(red[2].x2, 1.2, 1e-5);
  EXPECT_NEAR(red[2].y2, 0.350875, 1e-6);
  // Blue at c - 0.2, not lifted.
  const auto blue = Lines(kBlue);
  ASSERT_EQ(blue.size(), 5u);
  EXPECT_NEAR(blue[0].x1, -2.2, 1e-5);
  EXPECT_NEAR(blue[0].y2, 0.1, 1e-6);
  EXPECT_TRUE(Lines(kGreen).empty());
  EXPECT_TRUE(Lines(kYellow).empty());

  // Legend: xa = -10 + 20 / 3, xb = -10 + 40 / 3; lines at 0.5 + 0.03, texts at 0.5 + 0.04.
  const double xa = -10 + 20.0 / 3;
  const double xb = -10 + 40.0 / 3;
  EXPECT_NEAR(red.back().x1, xa - 5, 1e-5);
  EXPECT_NEAR(red.back().x2, xa - 1, 1e-5);
  EXPECT_NEAR(red.back().y1, 0.53, 1e-6);
  const std::optional<Label> dayText = Find("LuftFlöde dagtid");
  ASSERT_TRUE(dayText.has_value());
  EXPECT_NEAR(dayText->x, xa, 1e-5);
  EXPECT_NEAR(dayText->y, 0.54, 1e-6);
  ASSERT_TRUE(Find("LuftFlöde nattid").has_value());
  EXPECT_NEAR(Find("LuftFlöde nattid")->x, xb, 1e-5);
}

TEST_F(AirFlowProfile, TwoUserDaysDrawFourCurvesAndTwoLegendRows) {
  runTables().Bl_TwoUserDays = true;
  DrawAirFlowProfile(graf);
  // Holiday day flow 0.8 is the largest: top 1, step 0.1.
  EXPECT_NEAR(graf.ScaleTop(), 1.1, 1e-6);
  EXPECT_EQ(Grid(kMajor, true).size(), 11u);
  const auto green = Lines(kGreen);
  ASSERT_EQ(green.size(), 5u);
  EXPECT_NEAR(green[0].y1, 0.8, 1e-6);  // not lifted
  EXPECT_EQ(Lines(kYellow).size(), 5u);
  EXPECT_EQ(Lines(kRed).size(), 5u);
  EXPECT_EQ(Lines(kBlue).size(), 5u);
  // Holiday row lines at 1 + 0.015, texts 1 + 0.025; weekday row 1 + 0.04 and 1 + 0.05.
  EXPECT_NEAR(green.back().y1, 1.015, 1e-6);
  EXPECT_NEAR(Lines(kRed).back().y1, 1.04, 1e-6);
  for (const char* text : {"LuftFlöde dagtid helg", "LuftFlöde nattid helg"}) {
    ASSERT_TRUE(Find(text).has_value()) << text;
    EXPECT_NEAR(Find(text)->y, 1.025, 1e-6) << text;
  }
  for (const char* text : {"LuftFlöde dagtid vardag", "LuftFlöde nattid vardag"}) {
    ASSERT_TRUE(Find(text).has_value()) << text;
    EXPECT_NEAR(Find(text)->y, 1.05, 1e-6) << text;
  }
  EXPECT_FALSE(Find("LuftFlöde dagtid").has_value());
}

TEST_F(AirFlowProfile, TheEnglishProgramLabelsTheAxesAndTheLegendInEnglish) {
  popt().Language().LanguageName = "English";
  runTables().Bl_TwoUserDays = true;
  DrawAirFlowProfile(graf);
  for (const char* text : {"Airflow [l/s m²]", "Outdoor temperature [°C]", "Airflow by day, holidays",
                           "Airflow at night, holidays", "Airflow by day, workdays", "Airflow at night, workdays"})
    EXPECT_TRUE(Find(text).has_value()) << text;
  for (const Label& label : Texts()) EXPECT_EQ(label.text.find("Flöde"), std::string::npos) << label.text;
}

TEST_F(AirFlowProfile, WithoutAnyFlowOnlyTheClearingIsLeft) {
  graf.Line(0, 0, 100, 100);
  balanceTables().Lv_SupplyAirFlow = UserDayPartClassTable{};
  DrawAirFlowProfile(graf);
  EXPECT_TRUE(graf.Ops().empty());
  EXPECT_DOUBLE_EQ(graf.ScaleWidth(), 1);
  EXPECT_DOUBLE_EQ(graf.ScaleHeight(), 1);
}

}  // namespace
}  // namespace qn7
