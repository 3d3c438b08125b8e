#include "printing/diagrams/result_axes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "model/climate/climate_class.h"
#include "model/input/bl_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "printing/diagrams/diagram_surfaces.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"

namespace qn7 {
namespace {

// A frame read back from the result pane in diagram values.
struct Frame {
  struct Line {
    double x1, y1, x2, y2;
    Integer style;
  };
  struct Text {
    std::string text;
    double x, y;  // where the text's top-left corner stands
  };
  std::vector<Line> lines;
  std::vector<Text> texts;

  bool HasLine(double x1, double y1, double x2, double y2) const {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
      return std::abs(l.x1 - x1) < 1e-3 && std::abs(l.y1 - y1) < 1e-3 && std::abs(l.x2 - x2) < 1e-3 && std::abs(l.y2 - y2) < 1e-3;
    });
  }
  int Count(const std::string& text) const {
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const Text& t) { return t.text == text; }));
  }
  int Dotted() const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const Line& l) { return l.style == draw_style::Dot; }));
  }
};

class ResultAxes : public test::DiagramSurfaces {
 protected:
  void SetUp() override {
    DiagramSurfaces::SetUp();
    MyClimate().Name = "Lund";
    auto& l = popt().Language();
    for (Integer n : {544, 989, 1360, 1757, 2675, 2676, 2677, 2678, 2679, 2680, 2681, 2682, 2683, 2684, 2685, 2687})
      l.SetStrings(n, "t" + std::to_string(n));
    l.SetStrings(7578, "Workday");
    l.SetStrings(7579, "Holiday");
    popt().HourScale = false;
    popt().DiagOption_m2(0) = 0;
    Use(DiagramSurface::ResultPane);
  }

  // Draws the frame of the type into pane 1 and reads it back in diagram values.
  Frame Draw(Integer type, Integer pane = 1) {
    appState().DiagramType = type;
    appState().Pv_DayPart = pane;
    DrawResultAxes(pane, kColourWhite, kColourBlack, 0xE0E0E0);
    const double S = appState().DiagramScale;
    auto dx = [](double sx) { return (sx - 100) / 6; };
    auto dy = [&](double sy) {
      if (type == -2) return (500 - sy) / 30 + 23;
      if (type < 1) return (500 - sy) / 15;
      if (type == 4) return sy;
      return (sy - 230) * S / 670;
    };
    Frame f;
    Integer style = draw_style::Solid;
    // The night pane draws on the second picture of the result window.
    const RecordingCanvas& drawn = pane == 2 && CurrentDiagramSurface() == DiagramSurface::ResultPane ? pane2 : pane1;
    for (const CanvasOp& op : drawn.Ops()) {
      if (const auto* l = std::get_if<LineOp>(&op)) {
        style = l->pen.style;
        f.lines.push_back({dx(drawn.FromTwipsX(l->from.x)), dy(drawn.FromTwipsY(l->from.y)), dx(drawn.FromTwipsX(l->to.x)),
                           dy(drawn.FromTwipsY(l->to.y)), style});
      } else if (const auto* t = std::get_if<TextOp>(&op)) {
        f.texts.push_back({t->text, dx(drawn.FromTwipsX(t->at.x)), dy(drawn.FromTwipsY(t->at.y))});
      }
    }
    return f;
  }
  // The x on which a text is centred.
  double CentreX(const Frame::Text& t) const { return t.x + pane1.TextWidth(t.text) / 6 / 2; }
};

// The same frame, stroke for stroke, on the printer, the preview page, the copy picture and the
// result pane; the white grid of a printout comes out black on paper.
TEST_F(ResultAxes, EachLayoutDrawsTheSameFrameOnEverySurface) {
  appState().DiagramPrintPlace = 1;
  for (Integer type : {-2, 0, -1, 1, 4}) {
    std::vector<std::size_t> counts;
    for (DiagramSurface s : test::kAllSurfaces) {
      SCOPED_TRACE(testing::Message() << "type " << type << " surface " << static_cast<int>(s));
      printer->NewPage();
      preview.NewPage();
      copy.Cls();
      pane1.Cls();
      Use(s);
      appState().DiagramType = type;
      appState().DiagramScale = 40;
      Integer pane = 1;
      DrawResultAxes(pane, kColourWhite, kColourBlack, kColourWhite);
      const CanvasPage& drawn = Drawing(s);
      counts.push_back(drawn.ops.size());
      bool white = false;
      for (const CanvasOp& op : drawn.ops)
        if (const auto* l = std::get_if<LineOp>(&op)) white = white || l->pen.colour == kColourWhite;
      EXPECT_EQ(white, !DiagramOnPage(s));
    }
    EXPECT_EQ(std::count(counts.begin(), counts.end(), counts.front()), 4) << "type " << type;
    EXPECT_GT(counts.front(), 50u);
  }
}

TEST_F(ResultAxes, TheTemperatureLayoutsRightSideReachesAboveItsGrid) {
  const Frame f = Draw(-1);
  EXPECT_TRUE(f.HasLine(0, -30, 0, 30));
  EXPECT_TRUE(f.HasLine(100, -30, 100, 45));
  EXPECT_TRUE(f.HasLine(100, 45, 101.5, 45));
  EXPECT_EQ(f.Dotted(), 31);  // every 2 degrees from -30 to 30
  for (const char* label : {"-30", "-20", "-10", "0", "10", "30"}) EXPECT_EQ(f.Count(label), 2) << label;
  // 20 and 40 are also per-cent labels; 40 stands on the right side alone.
  EXPECT_EQ(f.Count("20"), 3);
  EXPECT_EQ(f.Count("40"), 2);
  EXPECT_EQ(f.Count("t2677"), 1);
  EXPECT_EQ(f.Count("t2684Lund"), 1);
}

TEST_F(ResultAxes, ThePowerLayoutTakesFortyForAZeroScaleAndPlacesTheRoomTemperatureStrip) {
  appState().DiagramScale = 0;
  const Frame f = Draw(1);
  EXPECT_EQ(appState().DiagramScale, 40);
  EXPECT_EQ(f.Dotted(), 26 + 3);  // every 2 W/m² from -10 to 40, then 20, 25, 30 degrees
  for (const char* label : {"-10", "0", "10"}) EXPECT_EQ(f.Count(label), 2) << label;
  // Value labels on both sides, strip labels on both sides, per-cent labels below the axis.
  EXPECT_EQ(f.Count("20"), 2 + 2 + 1);
  EXPECT_EQ(f.Count("25"), 2);
  EXPECT_EQ(f.Count("30"), 2 + 2);
  EXPECT_EQ(f.Count("40"), 2 + 1);
  for (double t : {20.0, 25.0, 30.0}) {
    const double y = -((t - 15) / 75 + 0.3) * 40;  // -14.67, -17.33, -20
    EXPECT_TRUE(f.HasLine(0, y, -2, y)) << t;
    EXPECT_TRUE(f.HasLine(100, y, 102, y)) << t;
  }
  EXPECT_TRUE(f.HasLine(0, -10, 0, 40));
}

TEST_F(ResultAxes, AnAxisStartSpreadsTheRestOfTheDurationOverTheWholeWidth) {
  appState().DiagramScale = 40;
  appState().Pv_PowerAxisStart = 50;
  const Frame f = Draw(1);
  const double shortEnd = -40.0 / 80, middleEnd = -40.0 / 60, longEnd = -40.0 / 40;
  // 51..99 per cent over 0..100: 70 % at x = 40 is a middle mark, 60 % and 80 % long ones.
  EXPECT_TRUE(f.HasLine(2, 0, 2, shortEnd));
  EXPECT_TRUE(f.HasLine(40, 0, 40, middleEnd));
  EXPECT_FALSE(f.HasLine(40, 0, 40, longEnd));
  EXPECT_TRUE(f.HasLine(20, 0, 20, longEnd));
  EXPECT_TRUE(f.HasLine(60, 0, 60, longEnd));
  int percentLabels = 0;
  for (const Frame::Text& t : f.texts) {
    if (std::abs(t.y - (-40.0 / 12)) > 1e-6) continue;
    ++percentLabels;
    if (t.text == "60") {
      EXPECT_NEAR(CentreX(t), 20, 1e-6);
    } else {
      EXPECT_EQ(t.text, "80");
      EXPECT_NEAR(CentreX(t), 60, 1e-6);
    }
  }
  EXPECT_EQ(percentLabels, 2);
}

TEST_F(ResultAxes, TheFlowScaleIsOneTwoOrFiveTimesAPowerOfTenAboveTheLargestFlow) {
  struct Case {
    double m, top, step;
  };
  const Case cases[] = {{0, 1, 0.1},      {150, 200, 100},   {450, 500, 100}, {700, 1000, 100},
                        {0.04, 0.05, 0.01}, {12, 20, 10},    {1500, 2000, 1000}, {3, 5, 1}};
  for (const Case& c : cases) {
    const FlowScaleChoice s = ChooseFlowScale(c.m);
    EXPECT_NEAR(s.top, c.top, 1e-9 * c.top) << c.m;
    EXPECT_NEAR(s.step, c.step, 1e-9 * c.top) << c.m;
  }
  // The layout takes the largest flow of both day parts over the pane's class range.
  BalanceTables& t = balanceTables();
  t.Kv_LowestUsedClass[1] = -4;
  t.Kv_HighestUsedClass[1] = 4;
  t.Lv_SupplyAirFlow.at(1, 2, 3) = 12;
  t.Lv_SupplyAirFlow.at(1, 1, 9) = 99;  // outside the range
  const Frame f = Draw(4);
  EXPECT_FLOAT_EQ(flowDiagramScale().FlowDiagramScale, 20);
  EXPECT_FLOAT_EQ(flowDiagramScale().FlowDiagramFactor, 50);
  const std::string d = currentLocaleSigns().decimal;
  for (const std::string v : {"0", "10", "20"}) EXPECT_EQ(f.Count(v + d + "0"), 1) << v;
  EXPECT_TRUE(f.HasLine(0, 500, 100, 500));
  EXPECT_EQ(f.Count("100%"), 1);
}

TEST_F(ResultAxes, APaneTheWindowLacksEndsTheFrameWithAMessage) {
  ScriptedMessageBoxes boxes;
  const Frame f = Draw(-2, 0);
  EXPECT_TRUE(f.lines.empty());
  EXPECT_TRUE(f.texts.empty());
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Modul:GLOBAL:Axlar");
  EXPECT_NE(boxes.Records()[0].prompt.find("  Pv_DayPart = 0\nt2687"), std::string::npos);
}

TEST_F(ResultAxes, TheHourScaleReplacesThePercentMarks) {
  popt().HourScale = true;
  const Frame hours = Draw(-2);
  EXPECT_EQ(hours.Count("t1757"), 1);
  EXPECT_EQ(hours.Count("t2677"), 0);
  EXPECT_EQ(hours.Count("80"), 0);
  pane1.Cls();
  popt().HourScale = false;
  const Frame percent = Draw(-2);
  EXPECT_EQ(percent.Count("t1757"), 0);
  EXPECT_EQ(percent.Count("t2677"), 1);
  EXPECT_EQ(percent.Count("80"), 1);
  EXPECT_TRUE(percent.HasLine(95, 10, 95, 9.5));
  // Only the warmer half: 50..100 per cent over the width, 60 % at x = 20.
  pane1.Cls();
  popt().DiagOption_m2(0) = 1;
  const Frame warm = Draw(-2);
  EXPECT_TRUE(warm.HasLine(20, 10, 20, 9.5));
  EXPECT_TRUE(warm.HasLine(98, 10, 98, 9.5));
  EXPECT_EQ(warm.Count("50"), 1);
  EXPECT_EQ(warm.Count("100"), 1);
}

// The indoor temperatures' hour axis spans the hours of the day part of the user day shown: 10 h a
// day (day) or 14 h (night) over 365 days, or over the 5/7 of workdays or 2/7 of holidays; with
// only the warmer half shown it starts half-way. Its heading is the indoor temperatures' own.
TEST_F(ResultAxes, TheIndoorHourAxisSpansTheHoursOfTheUserDayShown) {
  popt().HourScale = true;
  popt().Language().SetStrings(2769, "t2769");
  struct Case {
    bool two;
    Integer userDay, pane;
    double hours;  // by hand
  };
  const Case cases[] = {
      {false, 1, 1, 10 * 365.0},            // 3650
      {false, 1, 2, 14 * 365.0},            // 5110
      {true, 1, 1, 10 * 365.0 * 5 / 7},     // 2607
      {true, 1, 2, 14 * 365.0 * 5 / 7},     // 3650
      {true, 2, 1, 10 * 365.0 * 2 / 7},     // 1043
      {true, 2, 2, 14 * 365.0 * 2 / 7},     // 1460
  };
  for (const Case& c : cases) {
    for (const int warm : {0, 1}) {
      SCOPED_TRACE(std::to_string(c.hours) + (warm ? " warmer half" : ""));
      runTables().Bl_TwoUserDays = c.two;
      runTables().USERDAY_I = c.userDay;
      popt().DiagOption_m2(0) = warm;
      pane1.Cls();
      pane2.Cls();
      const Frame f = Draw(-2, c.pane);
      // The hour figures stand under the axis (y 10); the figures of the temperatures beside it.
      std::vector<double> figures;
      for (const Frame::Text& t : f.texts)
        if (t.y < 9.9 && !t.text.empty() && t.text.find_first_not_of("0123456789") == std::string::npos)
          figures.push_back(std::stod(t.text));
      ASSERT_FALSE(figures.empty());
      const auto [low, high] = std::minmax_element(figures.begin(), figures.end());
      EXPECT_LE(*high, c.hours);
      EXPECT_GT(*high, c.hours - 1000);
      if (warm != 0) {
        EXPECT_GE(*low, c.hours / 2 - 100);
      } else {
        EXPECT_EQ(*low, 0);
      }
      EXPECT_EQ(f.Count("t2769"), 1);
      EXPECT_EQ(f.Count("t1360"), 0);
    }
  }
  runTables().Bl_TwoUserDays = false;
  runTables().USERDAY_I = 1;
  popt().DiagOption_m2(0) = 0;
}

TEST_F(ResultAxes, PaneTitlesNameTheUserDayWhenTwoAreCalculated) {
  runTables().Bl_TwoUserDays = true;
  runTables().USERDAY_I = 2;
  Bl().HVACDAY = 0;
  Bl().Bl_TwoZone = 0;
  appState().DiagramScale = 40;
  const Frame power = Draw(1);
  EXPECT_EQ(power.Count("Holiday t2675Lund"), 1);
  EXPECT_EQ(power.Count("t2675Lund"), 0);
  pane1.Cls();
  // A third reason for two user days: the flow view shows both titles.
  const Frame flow = Draw(4);
  EXPECT_EQ(flow.Count("Holiday t2675Lund"), 1);
  EXPECT_EQ(flow.Count("t2675Lund"), 1);
}

}  // namespace
}  // namespace qn7
