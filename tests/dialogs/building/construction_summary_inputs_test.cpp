// The construction summary's own input rules: the summary line of conductance and heaviness, the
// orientation as shown and as typed, the heaviness options, room height and volume, the storey
// totals and the default windows and roof.
#include "dialogs/building/construction_summary_inputs.h"

#include <gtest/gtest.h>

#include <string>

#include "model/envelope/construction_work_set.h"
#include "model/run/run_tables.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

bool SummaryTextEndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Roof 100 m² (U 0.2, heaviness 0.02) with 10 m² of roof windows (U 1.5); the south wall 50 m²
// (U 0.5, heaviness 0.03) with 10 m² of windows (U 1.2) and a 2 m² door (U 1.0); no other walls.
void SummarySmallEnvelope(ConstructionWorkSet& w) {
  w.Bvtt_Roof[0] = 100.0f;
  w.Bvtt_Roof[1] = 0.02f;
  w.Bvtt_Roof[2] = 0.2f;
  w.Bvtt_Roof[3] = 10.0f;
  w.Bvtt_Roof[6] = 1.5f;
  w.Bvtt_Wall(0, 0) = 50.0f;
  w.Bvtt_Wall(0, 1) = 0.03f;
  w.Bvtt_Wall(0, 2) = 0.5f;
  w.Bvtt_Window(0, 0) = 10.0f;
  w.Bvtt_Window(0, 2) = 1.2f;
  w.Bvtt_PortArea[0] = 2.0f;
  w.Bvtt_PortUVal[0] = 1.0f;
}

TEST(ConstructionSummaryConductanceText, CutsToThreeSignificantDigitsWithItsUnit) {
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  const struct {
    Single total;
    const char* text;
  } cases[] = {
      {999.9f, "999 W/°C"},      // cut, not rounded to 1000
      {1999.0f, "1.99 kW/°C"},   // 1.999 kW cut at the third digit
      {1000.0f, "1 kW/°C"},      // the unit changes at 1000
      {123456.0f, "123 kW/°C"},  // 123.456 kW
      {0.5f, "0.5 W/°C"},        // 0.5 / 0.001 is below 500 in binary: must still give 0.5
      {66.0f, "66 W/°C"},
      // 53.1 is 53.0999985 as a Single: its tenfold as a Single is 531 exactly, so the tenth stays.
      {53.1f, "53.1 W/°C"},
      {0.57f, "0.57 W/°C"},
      // 1150 W is 1.15 kW; 1.15 x 100 = 115 as a Single (114.99999999 as a Double).
      {1150.0f, "1.15 kW/°C"},
      {100.2f, "100 W/°C"},
      {0.0f, "0 W/°C"},
      {-3.0f, "0 W/°C"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConductanceText(c.total), c.text) << c.total;
}

TEST(ConstructionSummaryConductanceText, UsesTheSystemsDecimalSign) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  EXPECT_EQ(ConductanceText(1999.0f), "1,99 kW/°C");
}

class ConstructionSummaryLine : public test::StateTest {};

TEST_F(ConstructionSummaryLine, WritesThePreviewAndItsCaptionsFromThePendingSet) {
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  SummarySmallEnvelope(Work());
  const SummaryLineCaptions c = RefreshSummaryLine();
  // Opaque: roof (100 - 10) x 0.2 = 18, wall (50 - 10 - 2) x 0.5 = 19: 37.
  EXPECT_FLOAT_EQ(runTables().Lv_EnvelopeUA[6], 37.0f);
  // Glazed: roof windows 1.5 x 10 = 15, door 1.0 x 2 = 2, windows 1.2 x 10 = 12: 29.
  EXPECT_FLOAT_EQ(runTables().Lv_EnvelopeUA[8], 29.0f);
  // (0.02 x 100 + (50 - 10) x 0.03) / (100 + 40) = 3.2 / 140; the door stays in the wall.
  EXPECT_NEAR(runTables().Rv_TotalTyngd, 3.2 / 140.0, 1e-6);
  EXPECT_TRUE(SummaryTextEndsWith(c.uaText, "66 W/°C")) << c.uaText;           // 37 + 29
  EXPECT_TRUE(SummaryTextEndsWith(c.heavinessText, " 0.022")) << c.heavinessText;  // 0.02285 cut to 0.022
  // The heaviness is a figure like the others: the system's decimal sign.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  EXPECT_TRUE(SummaryTextEndsWith(RefreshSummaryLine().heavinessText, " 0,022"));
}

TEST_F(ConstructionSummaryLine, AnEnvelopeWithoutAreaShowsZeroHeaviness) {
  runTables().Rv_TotalTyngd = 0.5f;
  const SummaryLineCaptions c = RefreshSummaryLine();
  EXPECT_EQ(runTables().Rv_TotalTyngd, 0.0f);
  EXPECT_TRUE(SummaryTextEndsWith(c.uaText, "0 W/°C")) << c.uaText;
  EXPECT_TRUE(SummaryTextEndsWith(c.heavinessText, " 0")) << c.heavinessText;
}

TEST_F(ConstructionSummaryLine, TheRecomputeKeepsTheRoofWindowsInTheRoof) {
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  SummarySmallEnvelope(Work());
  const EnvelopeRecompute r = EnvelopeRecomputeOf(Work());
  // Roof 0.2 x 100 = 20, wall 19, door 2, windows 12: 53.
  EXPECT_FLOAT_EQ(r.ua, 53.0f);
  ASSERT_TRUE(r.meanHeaviness.has_value());
  EXPECT_NEAR(*r.meanHeaviness, 3.2 / 140.0, 1e-6);
  EXPECT_TRUE(SummaryTextEndsWith(RecomputeUaCaption(53.12391f), "53.123 W/°C"));
  // 100.2 as a Single is 100.1999969: the thousandfold as a Single is 100200, so no digit is lost.
  EXPECT_TRUE(SummaryTextEndsWith(RecomputeUaCaption(100.2f), "100.2 W/°C"));
  EXPECT_TRUE(SummaryTextEndsWith(RecomputeUaCaption(0.57f), "0.57 W/°C"));
  EXPECT_FALSE(EnvelopeRecomputeOf(ConstructionWorkSet{}).meanHeaviness.has_value());
}

TEST(ConstructionSummaryOrientation, TheStoredAngleAsTheBoxShowsIt) {
  EXPECT_FLOAT_EQ(ShownOrientation(350.0f), -10.0f);
  EXPECT_FLOAT_EQ(ShownOrientation(315.0f), -45.0f);
  EXPECT_FLOAT_EQ(ShownOrientation(314.9f), 314.9f);
  EXPECT_FLOAT_EQ(ShownOrientation(0.0f), 0.0f);
}

TEST(ConstructionSummaryOrientation, TypedAnglesAreTurnedIntoPlusMinus45OrRefused) {
  using Outcome = OrientationCheck::Outcome;
  const struct {
    double typed;
    Single shown;
  } accepted[] = {{30, 30}, {330, -30}, {360, 0}, {0, 0}, {45, 45}, {315, -45}, {-30, -30}, {725, 5}};
  for (const auto& c : accepted) {
    Integer rejected = 0;
    const OrientationCheck r = CheckOrientation(c.typed, rejected);
    EXPECT_EQ(r.outcome, Outcome::Accepted) << c.typed;
    EXPECT_FLOAT_EQ(r.angle, c.shown) << c.typed;
  }
  // 46 is refused once, then replaced by 0; a valid angle clears the memory of the refusal.
  Integer rejected = 0;
  EXPECT_EQ(CheckOrientation(46, rejected).outcome, Outcome::Refused);
  EXPECT_EQ(rejected, 1);
  EXPECT_EQ(CheckOrientation(46, rejected).outcome, Outcome::Zeroed);
  EXPECT_EQ(CheckOrientation(10, rejected).outcome, Outcome::Accepted);
  EXPECT_EQ(rejected, 0);
  EXPECT_EQ(CheckOrientation(300, rejected).outcome, Outcome::Refused);
}

TEST(ConstructionSummaryHeaviness, TheOptionFollowsTheCapacityLimits) {
  EXPECT_EQ(HeavinessOptionOf(1250000.0), 1);  // medium up to and including 1 250 000
  EXPECT_EQ(HeavinessOptionOf(1250001.0), 0);  // heavy above
  EXPECT_EQ(HeavinessOptionOf(300000.0), 1);
  EXPECT_EQ(HeavinessOptionOf(299999.0), 2);   // light below 300 000
  EXPECT_STREQ(HeavinessPresetText(0), "2000000");
  EXPECT_STREQ(HeavinessPresetText(1), "500000");
  EXPECT_STREQ(HeavinessPresetText(2), "100000");
}

TEST(ConstructionSummaryHeaviness, OwnValueInHours) {
  EXPECT_EQ(OwnHeavinessHoursShown(12, 500000.0f), 12);
  EXPECT_EQ(OwnHeavinessHoursShown(0, 500000.0f), 14);  // Int(13.89 + 0.99)
  EXPECT_EQ(OwnHeavinessHours(12.0), std::optional<Integer>(12));
  EXPECT_EQ(OwnHeavinessHours(2.5), std::optional<Integer>(2));  // halves to even
  EXPECT_EQ(OwnHeavinessHours(32767.0), std::optional<Integer>(32767));
  EXPECT_EQ(OwnHeavinessHours(-32768.0), std::optional<Integer>(-32768));
  EXPECT_FALSE(OwnHeavinessHours(32768.0).has_value());
  EXPECT_FALSE(OwnHeavinessHours(-32769.0).has_value());
  EXPECT_FALSE(OwnHeavinessHours(1e12).has_value());
}

TEST(ConstructionSummaryAreas, RoomHeightVolumeAndStoreys) {
  EXPECT_DOUBLE_EQ(*RoomHeightOf(260, 100), 2.6);
  EXPECT_DOUBLE_EQ(*RoomHeightOf(100, 3), 33.333);  // 33.3333 rounded to a millimetre
  EXPECT_FALSE(RoomHeightOf(250, 0).has_value());
  EXPECT_DOUBLE_EQ(VolumeOf(100, 2.5), 250);
  EXPECT_DOUBLE_EQ(VolumeOf(100, 2.555), 255);  // 255.5 cut down
  EXPECT_DOUBLE_EQ(VolumeOf(120.5, 2.5), 301);  // 301.25
  EXPECT_DOUBLE_EQ(VolumeOf(120, 0), 0);
  EXPECT_DOUBLE_EQ(StoreyTotalArea(3, 200.0f), 600);
  EXPECT_DOUBLE_EQ(StoreyTotalArea(4 + 1, 200.0f), 1000);
}

TEST(ConstructionSummaryDefaults, WindowsAndRoofOfANewProject) {
  ConstructionWorkSet w;
  SummarySmallEnvelope(w);
  FillDefaultWindows(w);
  const Integer modes[4] = {2, 1, 1, 1};
  const Single areas[4] = {40.3f, 5.04f, 5.04f, 40.3f};
  for (int d = 0; d <= 3; ++d) {
    EXPECT_EQ(w.Bltt_Window[d], modes[d]);
    EXPECT_FLOAT_EQ(w.Bvtt_Window(d, 0), areas[d]);
    EXPECT_FLOAT_EQ(w.Bvtt_Window(d, 1), 0.67f);
    EXPECT_FLOAT_EQ(w.Bvtt_Window(d, 2), 2.0f);
    EXPECT_FLOAT_EQ(w.Bvtt_Window(d, 3), 100.0f);
  }
  FillDefaultRoof(w);
  EXPECT_FLOAT_EQ(w.Bvtt_Roof[0], 237.0f);
  EXPECT_FLOAT_EQ(w.Bvtt_Roof[1], 0.02f);
  EXPECT_FLOAT_EQ(w.Bvtt_Roof[2], 0.15f);
  EXPECT_FLOAT_EQ(w.Bvtt_Roof[3], 0.0f);
  EXPECT_FLOAT_EQ(w.Bvtt_Roof[6], 1.5f);  // the roof windows' U-value is no default
  EXPECT_FLOAT_EQ(w.Bvtt_Wall(0, 0), 50.0f);
}

}  // namespace
}  // namespace qn7
