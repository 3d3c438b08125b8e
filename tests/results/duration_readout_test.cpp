#include <gtest/gtest.h>

#include "calc/diagram_pane.h"
#include "common/app_state.h"
#include "common/curve_table.h"
#include "runtime/locale_signs.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "results/output/duration_readout.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace duration_readout_test {
namespace {

class DurationReadoutTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    res_.Add("Varak", "PictureBox", 1);
    res_.Add("Varak", "PictureBox", 2);
    res_.LookOf(ControlId("Varak", 1)) = {.left = 0, .top = 1000, .width = 7000, .height = 3000};
    res_.LookOf(ControlId("Varak", 2)) = {.left = 0, .top = 4500, .width = 7000, .height = 3000};
    res_.Add("DescriptionBox", "PictureBox");
    res_.LookOf("DescriptionBox").width = 2000;
    res_.LookOf("DescriptionBox").height = 1200;
    res_.At("DescriptionBox").visible = false;
    for (int i = 0; i <= 4; ++i) res_.Add("DescriptionBox_text", "Label", i);
    res_.Add("ChartHolder", "PictureBox");
    res_.LookOf("ChartHolder").width = 8000;
    res_.LookOf("ChartHolder").height = 6000;
    popt().Language().SetStrings(1213, "Kurva:");
    popt().Language().SetStrings(1214, "Tid");
    popt().Language().SetStrings(1215, "h");
    popt().Language().SetStrings(3234, "Dag ");

    // Pane kind 1: class c lies at c + 50 % of the axis; at class 0 curve 1 passes height 10,
    // curve 2 has no point, curve 3 passes 14.
    CurveTable& t = Curves();
    t.CurveCount = 3;
    for (int c = -100; c <= 100; ++c) {
      t.CurvePlotY(1, 0, c) = static_cast<Single>(c + 50);
      for (int i = 1; i <= 3; ++i) t.CurvePlotY(1, i, c) = CurveTable::kNoPoint;
    }
    t.CurvePlotY(1, 1, 0) = 10;
    t.CurvePlotY(1, 3, 0) = 14;
    t.CurveValue(1, 1, 0) = 1.234f;
    t.CurveValue(1, 3, 0) = 7.5f;
    t.CurveName[1] = "Ute";
    t.CurveName[3] = "Inne";
    t.CurveUnit[3] = "°C";
    t.CurveColour[3] = 0x0000FF;
    t.CurveColour[26 + 3] = 0xFFFFFF;
  }

  std::string Line(int i) { return res_.Caption(ControlId("DescriptionBox_text", i)); }

  MapFormLayout res_{"Res", 12000, 9000};
  ScopedLocaleSigns signs_{LocaleSigns{}};
};

TEST_F(DurationReadoutTest, ShowsTheNearestCurveAtThePointersClass) {
  appState().DiagramType = 0;
  // x 400: 50 % of the axis, class 0, time 36.5 x 50 = 1825 h. y 305: (500 - 305) / 15 = 13,
  // nearer to curve 3 (14) than to curve 1 (10).
  Varak_MouseMove(res_, 1, 0, 0, 400, 305);
  EXPECT_EQ(appState().PointerPosition.x, 400);
  EXPECT_EQ(Line(0), "Kurva:");
  EXPECT_EQ(Line(1), "Inne");
  EXPECT_EQ(Line(2), "Tid 1825 h");
  EXPECT_EQ(Line(3), "7.50  °C");
  EXPECT_EQ(Line(4), "X=1825.00 - Y=13.00");
  EXPECT_EQ(res_.LookOf(ControlId("DescriptionBox_text", 4)).foreColor, 0x0000FF);
  EXPECT_EQ(res_.BackColor(ControlId("DescriptionBox_text", 4)), 0xFFFFFF);
  // Level with the foot of Varak(1) (1000 + 3000 - 1200), at the right edge (12000 - 2000).
  EXPECT_EQ(res_.LookOf("DescriptionBox").top, 2800);
  EXPECT_EQ(res_.LookOf("DescriptionBox").left, 10000);
  EXPECT_TRUE(res_.Visible("DescriptionBox"));
  EXPECT_EQ(res_.LookOf("DescriptionBox").frontCount, 1);

  // y 320: (500 - 320) / 15 = 12, as near to curve 1 as to curve 3: the lower number wins.
  Varak_MouseMove(res_, 1, 0, 0, 400, 320);
  EXPECT_EQ(Line(1), "Ute");
}

TEST_F(DurationReadoutTest, DiagramTypesPanesAndTheBoxConditions) {
  // Types without a read-out leave the box as it was.
  for (Integer type : {-3, 2, 3}) {
    appState().DiagramType = type;
    Varak_MouseMove(res_, 1, 0, 0, 400, 305);
    EXPECT_EQ(Line(1), "") << type;
  }
  // The power diagram in its own mapping, screen y = 230 + 670 P / S with S 40: y 498 is P 16,
  // nearer curve 3 (14) than curve 1 (10). Above the axis (screen y < 0) lies the room-
  // temperature strip, P = -((t - 15) / 75 + 0.3) S: y -9 is P -14.27, matched against the
  // curves as such (curve 1 at -10 is nearest) and shown as the temperature 15 + 75 (14.27 /
  // 40 - 0.3) = 19.25.
  appState().DiagramType = 1;
  appState().DiagramScale = 40;
  Varak_MouseMove(res_, 1, 0, 0, 400, 498);
  EXPECT_EQ(Line(1), "Inne");
  EXPECT_EQ(Line(4), "X=1825.00 - Y=16.00");
  Curves().CurvePlotY(1, 1, 0) = -10;
  Varak_MouseMove(res_, 1, 0, 0, 400, -9);
  EXPECT_EQ(Line(1), "Ute");
  EXPECT_EQ(Line(4), "X=1825.00 - Y=19.25");
  // The indoor diagram, screen y = 1190 - 30 y: y 770 is 14 degC, curve 3 exactly.
  appState().DiagramType = -2;
  Curves().CurvePlotY(1, 1, 0) = 10;
  Varak_MouseMove(res_, 1, 0, 0, 400, 770);
  EXPECT_EQ(Line(4), "X=1825.00 - Y=14.00");

  // Pane 2 reads kind 2 (empty here: no curve, nothing changes) with its own time scale.
  appState().DiagramType = 0;
  res_.SetCaption(ControlId("DescriptionBox_text", 1), "");
  Varak_MouseMove(res_, 2, 0, 0, 400, 305);
  EXPECT_EQ(Line(1), "");
  for (int c = -100; c <= 100; ++c) {
    Curves().CurvePlotY(2, 0, c) = static_cast<Single>(c + 50);
    for (int i = 1; i <= 3; ++i) Curves().CurvePlotY(2, i, c) = CurveTable::kNoPoint;
  }
  Curves().CurvePlotY(2, 2, 0) = 13;
  Curves().CurveName[2] = "Två";
  Varak_MouseMove(res_, 2, 0, 0, 700, 305);  // 100 %: class 50, where curve 2 has no point
  EXPECT_EQ(Line(1), "");
  Varak_MouseMove(res_, 2, 0, 0, 400, 305);
  EXPECT_EQ(Line(1), "Två");
  EXPECT_EQ(Line(2), "Tid 2600 h");  // 52 x 50
  EXPECT_EQ(res_.LookOf("DescriptionBox").top, 4500 + 3000 - 1200);

  // Filled and placed but hidden: a small diagram area, or the help-box option off.
  const struct {
    double width, height;
    bool option, shown;
  } cases[] = {{5000, 6000, true, false}, {5001, 5001, true, true}, {8000, 5000, true, false},
               {8000, 6000, false, false}};
  for (const auto& c : cases) {
    res_.LookOf("ChartHolder").width = c.width;
    res_.LookOf("ChartHolder").height = c.height;
    appState().HelpBoxSwitches[3] = c.option;
    Varak_MouseMove(res_, 2, 0, 0, 400, 305);
    EXPECT_EQ(res_.Visible("DescriptionBox"), c.shown) << c.width << " " << c.height << " " << c.option;
  }
}

class DurationClickTest : public DurationReadoutTest {
 protected:
  void SetUp() override {
    DurationReadoutTest::SetUp();
    info_.Add("Ftemp", "Label", 0);
    for (int i = 1; i <= 5; ++i) info_.Add("Ftemp", "Label", i);
    durationReadoutLinks().Inoomdiagram = [this] { return &info_; };
    durationReadoutLinks().ShowInoomdiagram = [this] { ++shown_; };
    diagramPaneSurfaces().ResultPane = [this](Integer pane) { return pane == 1 ? &pane1_ : &pane2_; };
    // Day hours in classes -10..-8 (-5 .. -4 °C): 100, 200, 100; night hours 300 in class 0.
    RunTables& run = runTables();
    run.Kv_EffectiveHours.at(1, -10) = 100;
    run.Kv_EffectiveHours.at(1, -9) = 200;
    run.Kv_EffectiveHours.at(1, -8) = 100;
    run.Kv_EffectiveHours.at(2, 0) = 300;
    run.Kv_EffectiveHoursSum[1] = 400;
    run.Kv_EffectiveHoursSum[2] = 300;
    balanceTables().Kv_LowestUsedClass[1] = -10;
    balanceTables().Kv_HighestUsedClass[1] = -8;
    balanceTables().Kv_LowestUsedClass[2] = 0;
    balanceTables().Kv_HighestUsedClass[2] = 0;
    for (int c = -100; c <= 100; ++c) {
      run.Lv_ClassIndoorTemp.at(1, 1, c) = static_cast<Single>(20 + c / 10.0);
      run.Lv_ClassIndoorTemp.at(1, 2, c) = static_cast<Single>(18 + c / 10.0);
    }
    appState().Pl_GraphInfoMenu = true;
  }
  void TearDown() override {
    durationReadoutLinks() = {};
    diagramPaneSurfaces().ResultPane = nullptr;
    DurationReadoutTest::TearDown();
  }
  std::string Ftemp(int i) { return info_.Caption(ControlId("Ftemp", i)); }

  MapFormAccess info_{"Inoomdiagram"};
  RecordingCanvas pane1_{7000, 3000}, pane2_{7000, 3000};
  int shown_ = 0;
};

TEST_F(DurationClickTest, AClickGivesTheTemperaturesAtTheShareOfTheYear) {
  appState().DiagramType = -1;
  Varak_MouseMove(res_, 1, 0, 0, 250, 200);
  // x 250: share (250 - 100) / 600 = 0.25. Day: target 100 h, reached in class -10 with nothing
  // left over: t = (-10 - 1) / 2 + (100 / 100) / 2 = -5.0; indoor at class Int(-10) = 20 - 1.
  // Night: target 75 h, class 0 (300 h): t = -0.5 + (75 / 300) / 2 = -0.375; indoor at class
  // Int(-0.75) = -1: 18 - 0.1.
  Varak_MouseUp(res_, 1, 1, 0, 250, 200);
  EXPECT_EQ(Ftemp(0), "-5.0");
  EXPECT_EQ(Ftemp(2), "19.0");
  EXPECT_EQ(Ftemp(1), "-0.4");
  EXPECT_EQ(Ftemp(3), "17.9");
  EXPECT_EQ(Ftemp(4), "910");   // Int(0.25 x 365) x 10
  EXPECT_EQ(Ftemp(5), "1270");  // Int(0.25 x 511) x 10
  // Diagram type -1: the caption tells the pane's temperature, (500 - 200) / 50 x 3 = 18.
  EXPECT_EQ(info_.Caption(""), "Dag 18.00");
  EXPECT_EQ(shown_, 1);
  // Both panes get the vertical mark at the pointer's x.
  for (const RecordingCanvas* pane : {&pane1_, &pane2_}) {
    ASSERT_FALSE(pane->Ops().empty());
    const auto* line = std::get_if<LineOp>(&pane->Ops().back());
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->from.x, line->to.x);
  }
}

TEST_F(DurationClickTest, TheEndsOfTheAxisAndTheOptionOff) {
  appState().DiagramType = 0;
  // At or left of the axis start: share 0, the class below the lowest in use, no hours.
  Varak_MouseUp(res_, 1, 1, 0, 40, 0);
  EXPECT_EQ(Ftemp(0), "-5.5");
  EXPECT_EQ(Ftemp(1), "-0.5");
  EXPECT_EQ(Ftemp(4), "0");
  EXPECT_EQ(info_.Caption(""), "Inoomdiagram");  // only diagram type -1 captions the window
  // At or right of its end: share 1, the highest class in use, all hours.
  Varak_MouseUp(res_, 2, 1, 0, 760, 0);
  EXPECT_EQ(Ftemp(0), "-4.0");
  EXPECT_EQ(Ftemp(1), "0.0");
  EXPECT_EQ(Ftemp(4), "3650");
  EXPECT_EQ(Ftemp(5), "5110");

  // A part of day without hours reads as its highest class (our choice where nothing is to share).
  runTables().Kv_EffectiveHours.at(2, 0) = 0;
  runTables().Kv_EffectiveHoursSum[2] = 0;
  Varak_MouseUp(res_, 1, 1, 0, 400, 0);
  EXPECT_EQ(Ftemp(1), "0.0");

  appState().Pl_GraphInfoMenu = false;
  const int before = shown_;
  const size_t ops = pane1_.Ops().size();
  Varak_MouseUp(res_, 1, 1, 0, 400, 0);
  EXPECT_EQ(shown_, before);
  EXPECT_EQ(pane1_.Ops().size(), ops);
}

}  // namespace
}  // namespace duration_readout_test
}  // namespace qn7
