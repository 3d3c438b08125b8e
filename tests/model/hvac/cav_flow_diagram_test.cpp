// The constant-air-volume dialog's flow sketch: which segments each case draws, at which levels
// and in which colour, worked from the day's time axis (08:00 = 80, 18:00 = 180) and the levels
// 100 x flow / reference.
#include "model/hvac/cav_flow_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/canvas.h"

namespace qn7 {
namespace {

// x1, y1, x2, y2 in the picture's scale (rounded to thousandths), colour.
using CavSeg = std::tuple<double, double, double, double, Long>;

double CavRound(double v) { return std::round(v * 1000.0) / 1000.0; }

class CavFlowDiagram : public ::testing::Test {
 protected:
  // The flow lines (two pixels wide) drawn.
  std::set<CavSeg> Flows() const {
    std::set<CavSeg> out;
    for (const CanvasOp& op : picture.Ops())
      if (const auto* line = std::get_if<LineOp>(&op); line && line->pen.widthTwips > 20)
        out.insert({CavRound(picture.FromTwipsX(line->from.x)), CavRound(picture.FromTwipsY(line->from.y)),
                    CavRound(picture.FromTwipsX(line->to.x)), CavRound(picture.FromTwipsY(line->to.y)),
                    line->pen.colour});
    return out;
  }
  std::vector<Long> Boxes() const {
    std::vector<Long> out;
    for (const CanvasOp& op : picture.Ops())
      if (const auto* box = std::get_if<RectOp>(&op)) out.push_back(box->brush.colour);
    return out;
  }
  long BandCount() const {
    const std::vector<Long> boxes = Boxes();
    return std::count(boxes.begin(), boxes.end(), kCavFlowBand);
  }
  double HighestFlow() const {
    double y = -1e9;
    for (const CavSeg& s : Flows()) y = std::max({y, std::get<1>(s), std::get<3>(s)});
    return y;
  }
  // Level a at night, b by day.
  static std::set<CavSeg> Profile(double a, double b, Long colour) {
    return {{0, a, 80, a, colour}, {80, a, 80, b, colour}, {80, b, 180, b, colour}, {180, b, 180, a, colour},
            {180, a, 240, a, colour}};
  }

  RecordingCanvas picture{3690, 2250};
};

CavFlowDiagramInputs Cav(double full, double low, double hygNight, double base) {
  CavFlowDiagramInputs in;
  in.kind = 1;
  in.full = full;
  in.low = low;
  in.hygNight = hygNight;
  in.percentBase = base;
  return in;
}

TEST_F(CavFlowDiagram, WithoutAReferenceFlowThePictureKeepsWhatItShowed) {
  DrawCavFlowDiagram(picture, Cav(1000, 400, 100, 1000));
  const std::size_t drawn = picture.Ops().size();
  ASSERT_GT(drawn, 0u);
  DrawCavFlowDiagram(picture, Cav(1000, 400, 100, 0));
  EXPECT_EQ(picture.Ops().size(), drawn);
}

TEST_F(CavFlowDiagram, KindsWithoutAFlowPictureShowOnlyTheBackgroundAndTheAxes) {
  for (Integer kind : {0, 4, 5}) {
    CavFlowDiagramInputs in = Cav(1000, 400, 100, 1000);
    in.kind = kind;
    DrawCavFlowDiagram(picture, in);
    EXPECT_TRUE(Flows().empty()) << kind;
    EXPECT_EQ(Boxes(), (std::vector<Long>{kCavFlowNightGrey, kCavFlowDayGrey, kCavFlowNightGrey})) << kind;
    // The two axes, one pixel wide, at y = -1 and x = -1.
    int axes = 0;
    for (const CanvasOp& op : picture.Ops())
      if (const auto* line = std::get_if<LineOp>(&op); line && line->pen.widthTwips < 20 && line->pen.colour == 0) ++axes;
    EXPECT_EQ(axes, 2) << kind;
  }
}

// The low-speed box holds l/(s m2) in every unit: 400 of 1000 is 40 % of the full flow, never 400
// (off the picture) and never nothing.
TEST_F(CavFlowDiagram, TheLowSpeedFlowIsAShareOfTheFullFlow) {
  CavFlowDiagramInputs in = Cav(1000, 400, 100, 1000);
  in.night = 1;
  in.twoSpeed = 1;
  in.minAtNight = 1;
  DrawCavFlowDiagram(picture, in);
  EXPECT_EQ(Flows(), Profile(40, 100, kColourBlack));
  EXPECT_LE(HighestFlow(), 100);

  // Without "Endast minflöde nattid": the full flow red over the whole day, the low flow blue.
  in.minAtNight = 0;
  DrawCavFlowDiagram(picture, in);
  EXPECT_EQ(Flows(), (std::set<CavSeg>{{0, 100, 240, 100, kCavFlowRed}, {0, 40, 240, 40, kCavFlowBlue}}));
}

TEST_F(CavFlowDiagram, ConstantVolumeCases) {
  struct Case {
    const char* what;
    CavFlowDiagramInputs in;
    std::set<CavSeg> flows;
  };
  CavFlowDiagramInputs nightOnly = Cav(2, 0, 1, 2);
  nightOnly.night = 1;
  CavFlowDiagramInputs cooling = Cav(2, 0, 0.5, 2);  // n = 100 x 0.5 / 2 = 25
  cooling.nightCool = 1;
  const Case cases[] = {
      // N = 4 above M = 3: night at 100, the day at 100 x 2 / 4 = 50; no day line at 100.
      {"night hygienic flow largest", Cav(2, 0, 4, 3),
       {{0, 100, 80, 100, 0}, {180, 100, 240, 100, 0}, {80, 100, 80, 50, 0}, {80, 50, 180, 50, 0},
        {180, 100, 180, 50, 0}}},
      {"night operation", nightOnly, {{0, 100, 80, 100, 0}, {180, 100, 240, 100, 0}, {80, 100, 180, 100, 0}}},
      // No night operation: 100 x 0.5 / 2 = 25 at night.
      {"hygienic flow at night", Cav(2, 0, 0.5, 2),
       {{80, 100, 80, 25, 0}, {180, 100, 180, 25, 0}, {0, 25, 80, 25, 0}, {180, 25, 240, 25, 0},
        {80, 100, 180, 100, 0}}},
      {"active night cooling", cooling,
       {{80, 100, 80, 25, kCavFlowBlue}, {180, 100, 180, 25, kCavFlowBlue}, {0, 100, 80, 100, kCavFlowRed},
        {180, 100, 240, 100, kCavFlowRed}, {0, 25, 80, 25, kCavFlowBlue}, {180, 25, 240, 25, kCavFlowBlue},
        {80, 100, 180, 100, 0}}},
      // Full flow 0: every level of a share is 0, the full-flow segment stays at 100.
      {"no full flow", Cav(0, 0, 0.5, 1),
       {{80, 100, 80, 0, 0}, {180, 100, 180, 0, 0}, {0, 0, 80, 0, 0}, {180, 0, 240, 0, 0}, {80, 100, 180, 100, 0}}},
  };
  for (const Case& c : cases) {
    DrawCavFlowDiagram(picture, c.in);
    EXPECT_EQ(Flows(), c.flows) << c.what;
  }
}

TEST_F(CavFlowDiagram, VariableVolumeCases) {
  const auto vav = [](double full, double day, double night, Integer nightOn) {
    CavFlowDiagramInputs in;
    in.kind = 2;
    in.full = full;
    in.hygDay = day;
    in.hygNight = night;
    in.night = nightOn;
    in.percentBase = 1;
    return in;
  };
  // D = F fails the strict test: the last row, d = 100, n = 100 x 1 / 2 = 50, without night.
  DrawCavFlowDiagram(picture, vav(2, 2, 1, 0));
  EXPECT_EQ(Flows(), (std::set<CavSeg>{{0, 50, 80, 50, 0},
                                       {80, 100, 80, 100, kCavFlowBlue},
                                       {80, 100, 80, 50, 0},
                                       {80, 100, 180, 100, kCavFlowBlue},
                                       {80, 100, 180, 100, 0},
                                       {180, 100, 180, 100, kCavFlowBlue},
                                       {180, 100, 180, 50, 0},
                                       {180, 50, 240, 50, 0}}));
  EXPECT_EQ(BandCount(), 1);

  // D 4 and N 2 above F 1, D largest: n = 100 x 2 / 4 = 50 at night, the day at 100, blue.
  DrawCavFlowDiagram(picture, vav(1, 4, 2, 1));
  EXPECT_EQ(Flows(), Profile(50, 100, kCavFlowBlue));
  // D 2 and N 4 above F 1: the night at 100, the day at 100 x 2 / 4 = 50.
  DrawCavFlowDiagram(picture, vav(1, 2, 4, 1));
  EXPECT_EQ(Flows(), Profile(100, 50, kCavFlowBlue));

  // Only D = 4 above F = 1, night on (exactly 1): f = 25, n = 100 x 0.5 / 4 = 12.5, two night bands.
  DrawCavFlowDiagram(picture, vav(1, 4, 0.5, 1));
  EXPECT_EQ(BandCount(), 2);
  EXPECT_TRUE(Flows().count({0, 25, 80, 25, 0}));
  EXPECT_TRUE(Flows().count({0, 12.5, 80, 12.5, kCavFlowBlue}));
  // A night value of 2 (grey) is not night operation here: no bands, no night line at f.
  DrawCavFlowDiagram(picture, vav(1, 4, 0.5, 2));
  EXPECT_EQ(BandCount(), 0);
  EXPECT_FALSE(Flows().count({0, 25, 80, 25, 0}));
}

TEST_F(CavFlowDiagram, WaterBorneCoolingShowsTheHygienicFlows) {
  CavFlowDiagramInputs in;
  in.kind = 3;
  in.percentBase = 1;
  // Equal flows, 0 and 0 too: one black line at 100 over the whole day.
  for (double q : {0.0, 0.7}) {
    in.hygDay = in.hygNight = q;
    DrawCavFlowDiagram(picture, in);
    EXPECT_EQ(Flows(), (std::set<CavSeg>{{0, 100, 240, 100, 0}})) << q;
  }
  // Day 2, night 1: the day at 100, the night at 50.
  in.hygDay = 2;
  in.hygNight = 1;
  DrawCavFlowDiagram(picture, in);
  EXPECT_EQ(Flows(), Profile(50, 100, kColourBlack));
  // A negative flow beside 0 leaves no larger flow to divide by: both levels 0, no error.
  in.hygDay = 0;
  in.hygNight = -5;
  DrawCavFlowDiagram(picture, in);
  EXPECT_EQ(Flows(), Profile(0, 0, kColourBlack));
}

}  // namespace
}  // namespace qn7
