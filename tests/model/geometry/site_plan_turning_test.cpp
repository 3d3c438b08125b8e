// Turning every body of the drawing about the centre of the box of all plan points.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "site_plan_edit_support.h"

namespace qn7::test {
namespace site_plan_turning_test {

// Bodies at (40, 30) and (60, 30), 10 m square, and a 4 m square at (50, 30): the plan points
// span x 35..65 and y 25..35, so the bodies turn about (50, 30), and the third lies on it.
class TurningAll : public SitePlanEditTest {
 protected:
  void SetUp() override {
    SitePlanEditTest::SetUp();
    Place();
  }
  // The three bodies on a fresh plan and document.
  static void Place() {
    ResetGraphMenu();
    ResetProjectArchFile();
    AddBody(40, 30, 10, 10);
    AddBody(60, 30, 10, 10);
    AddBody(50, 30, 4, 4);
    Build();
  }
  static void ExpectCentre(int n, Single x, Single y, const std::string& what) {
    EXPECT_NEAR(Body(n).Xo, x, 1e-3) << what << ", body " << n;
    EXPECT_NEAR(Body(n).Yo, y, 1e-3) << what << ", body " << n;
  }
  struct Stored {
    Single xo, yo, angle;
  };
  static Stored Of(int n) { return {Body(n).Xo, Body(n).Yo, Body(n).Angle}; }
};

TEST_F(TurningAll, NinetyDegreesEachWayAboutThePlansCentre) {
  // "<" turns counter-clockwise: (-10, 0) from the centre goes to (0, -10), (10, 0) to (0, 10);
  // the angle, counted the other way, falls by 90. ">" the mirror of it.
  struct Case {
    Integer button;
    Single y1, y2, angle;
  };
  const Case cases[] = {{0, 20, 40, -90}, {1, 40, 20, 90}};
  for (const Case& c : cases) {
    Place();
    const std::string what = c.button == 0 ? "<" : ">";
    EXPECT_TRUE(Turnx_Click(plan(), lot, c.button, "90"));
    ExpectCentre(1, 50, c.y1, what);
    ExpectCentre(2, 50, c.y2, what);
    ExpectCentre(3, 50, 30, what);  // on the centre: only its angle changes
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Body(n).Angle, c.angle) << what << ", body " << n;
    EXPECT_EQ(Body(1).XL, 10);
    // The plan follows the bodies.
    EXPECT_NEAR(plan().Punkt(Body(1).CenterPunkt).Y, c.y1, 1e-3) << what;
  }
}

TEST_F(TurningAll, TheCentreUsedIsMarkedWithACross) {
  ASSERT_TRUE(Turnx_Click(plan(), lot, 0, "90"));
  const auto& ops = lot.Ops();
  ASSERT_GE(ops.size(), 2u);
  const auto* across = std::get_if<LineOp>(&ops[ops.size() - 2]);
  const auto* down = std::get_if<LineOp>(&ops[ops.size() - 1]);
  ASSERT_TRUE(across && down);
  // The box before the turn: x 35..65 at y 30, y 25..35 at x 50.
  EXPECT_EQ(across->from, (CanvasPoint{lot.ToTwipsX(35), lot.ToTwipsY(30)}));
  EXPECT_EQ(across->to, (CanvasPoint{lot.ToTwipsX(65), lot.ToTwipsY(30)}));
  EXPECT_EQ(down->from, (CanvasPoint{lot.ToTwipsX(50), lot.ToTwipsY(25)}));
  EXPECT_EQ(down->to, (CanvasPoint{lot.ToTwipsX(50), lot.ToTwipsY(35)}));
  EXPECT_EQ(across->pen.colour, lot.ForeColor());
}

TEST_F(TurningAll, AnglesAreNotBroughtIntoAnyRange) {
  Body(1).Angle = 350;
  Body(2).Angle = 10;
  ASSERT_TRUE(Turnx_Click(plan(), lot, 0, "20"));
  EXPECT_EQ(Body(1).Angle, 330);
  EXPECT_EQ(Body(2).Angle, -10);
}

TEST_F(TurningAll, TypedAnglesReadAsTypedNumbers) {
  struct Case {
    const char* text;
    Single angle;  // of every body after "<"
  };
  const Case cases[] = {{"12,5", -12.5f}, {"+45", -45}, {" 7.5", -7.5f}, {"5\xB0", -5}, {"-360", 360}};
  for (const Case& c : cases) {
    Place();
    EXPECT_TRUE(Turnx_Click(plan(), lot, 0, c.text)) << c.text;
    EXPECT_EQ(Body(3).Angle, c.angle) << c.text;
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(TurningAll, AnAngleThatIsNoTurnChangesNothing) {
  const Stored before[3] = {Of(1), Of(2), Of(3)};
  const Integer points = plan().PunktNr;
  const std::string refused = popt().Language().Strings(9880);
  const char* texts[] = {"", "abc", "-", ",", "361", "400", "-360.5", "1e9"};
  int shown = 0;
  for (const char* t : texts) {
    for (Integer button = 0; button <= 1; ++button) {
      EXPECT_FALSE(Turnx_Click(plan(), lot, button, t)) << t;
      ++shown;
      EXPECT_EQ(boxes.MsgBoxCount(), static_cast<std::size_t>(shown)) << t;
      EXPECT_EQ(boxes.Records().back().prompt, refused) << t;
    }
  }
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(Of(n).xo, before[n - 1].xo);
    EXPECT_EQ(Of(n).yo, before[n - 1].yo);
    EXPECT_EQ(Of(n).angle, before[n - 1].angle);
  }
  EXPECT_EQ(plan().PunktNr, points);
}

TEST_F(SitePlanEditTest, WithoutPlanPointsTheCentreIsTheOrigin) {
  // Not built: the box keeps its start values (-10000 .. 10000), centre (0, 0).
  AddBody(10, 0, 4, 4);
  ASSERT_EQ(plan().PunktNr, 0);
  ASSERT_TRUE(Turnx_Click(plan(), lot, 0, "90"));
  EXPECT_NEAR(Body(1).Xo, 0, 1e-3);
  EXPECT_NEAR(Body(1).Yo, 10, 1e-3);
}

TEST_F(SitePlanEditTest, NoBodiesNothingTurned) {
  EXPECT_FALSE(Turnx_Click(plan(), lot, 0, "90"));
}

TEST_F(SitePlanEditTest, ACentreNearTheHorizontalIsPlacedOnIt) {
  // (10, 0.05) from the centre: r = sqrt(100.0025) = 10.000125 and cos = 0.9999875, beyond
  // 0.9999, so its direction counts as 0: a turn by 0 puts it at (10.000125, 0).
  CubeClass& b = AddBody(60, 30.05f, 4, 4);
  Turn_MyCube(plan(), 1, 50, 30, 0);
  EXPECT_NEAR(b.Xo, 60.000125, 2e-5);
  EXPECT_NEAR(b.Yo, 30, 1e-5);
  EXPECT_EQ(b.Angle, 0);
}

TEST(TurningAngles, ArcCosAndRadOf) {
  EXPECT_EQ(ArcCos(1), 0);
  EXPECT_EQ(ArcCos(-1), 3.1416);
  EXPECT_NEAR(ArcCos(0), 1.5707963267949, 1e-12);  // the exact quarter turn
  EXPECT_NEAR(ArcCos(0.5), 1.0471975511966, 1e-12);
  EXPECT_EQ(ArcCos(0.99995), 0);
  EXPECT_DOUBLE_EQ(RadOf(180), 3.1416);
  EXPECT_NEAR(RadOf(90), 1.5708, 1e-12);
}

}  // namespace site_plan_turning_test
}  // namespace qn7::test
