#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/air_flow_units.h"
#include "dialogs/hvac/v_cav_activate.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_host.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "dialogs/hvac/v_cav_needed_flow.h"
#include "dialogs/hvac/v_cav_temp_flow.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The opener's upper day temperature above 100: no upper limit, so the design flow is the
// user day's stored maximum flow.
class VCavFlowsHost : public VCavHost {
 public:
  VCavFlowsHost() { opener.Add("tvarde", "TextBox", 1).text = "999"; }
  bool DaySplitOn() const override { return true; }
  bool CoolingRequirementOn() const override { return true; }
  Single LowestDayTemperature() const override { return 20.0f; }
  FormAccess* DesignFlowForm() override { return &opener; }
  void MarkEdited() override {}
  void SetOpenerEnabled(bool) override {}
  MapFormAccess opener{"KlimateControl"};
};

// The window's catalogued controls in a map, the unit lists filled with the unit labels, on
// user day 2 of a 200 m2, 600 m3 building.
class VCavFlows : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Fresh();
  }
  void Fresh() {
    ResetAllState();
    // The program's state is made on first use; the user day is set in it afterwards.
    ClimateWork();
    CavCopies();
    popt().Language();
    runTables().USERDAY_I = 2;
    Bv().Bv_Totalyta = 200.0f;
    Bv().Bv_VOLYM = 600.0f;
    form_ = std::make_unique<MapFormAccess>(kCavFormName);
    for (const VCavControl& c : CavControls()) {
      MapFormAccess::Control& made = form_->Add(c.name, c.kind, c.index);
      made.caption = c.caption;
      made.visible = CavShownAtDesign(c);
      if (std::string(c.kind) == "ComboBox")
        for (Integer u = 0; u <= 11; ++u) made.items.push_back(AirFlowUnitLabel(u));
    }
    state_ = VCavFormState{};
    handlers_ = VCavHandlers{};
    links_ = VCavTempFlowLinks{};
  }
  ClimateControlWorkSet& w() { return ClimateWork(); }
  std::string Caption(const char* name, int index = -1) const { return form_->Caption(ControlId(name, index)); }
  std::string Text(const char* name, int index = -1) const { return form_->Text(ControlId(name, index)); }
  bool Shown(const char* name, int index = -1) const { return form_->Visible(ControlId(name, index)); }
  bool Enabled(const char* name, int index = -1) const { return form_->Enabled(ControlId(name, index)); }
  double Value(const char* name, int index = -1) const { return form_->Value(ControlId(name, index)); }
  // The flow boxes' handlers as the window installs them, on user and code changes alike.
  void ConvertOnChange() {
    form_->SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      if (event == "Change") CavHygienicFlowChange(*form_, state_, name, index);
    });
  }
  void InstallTempFlowHandlers() {
    handlers_.outdtcaf_Click = [this] { CavOutdoorFlowClick(*form_, handlers_, links_); };
    handlers_.indtcaf_Click = [this] { CavIndoorFlowClick(*form_, handlers_, links_); };
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes_;
  std::unique_ptr<MapFormAccess> form_;
  VCavFlowsHost host_;
  VCavFormState state_;
  VCavHandlers handlers_;
  VCavTempFlowLinks links_;
};

// Systems with supply air need their design flow, here the stored maximum flow 1.5 l/(s m2);
// the exhaust-air system the larger hygienic flow; natural draught nothing.
TEST_F(VCavFlows, TheNeededFlowByKindAndUnit) {
  struct Row {
    Integer kind;
    int unit;
    const char* internal;
    const char* shown;
  };
  const Row rows[] = {
      {1, 0, "1,5", "1,5"},
      {2, 3, "1,5", "300"},   // 1.5 x 200 m2 = 300 l/s
      {3, 7, "1,5", "1080"},  // 3.6 x 200 x 1.5 = 1080 m3/h
      {1, 8, "1,5", "1,8"},   // 1080 m3/h / 600 m3 = 1.8 air changes
      {2, 9, "1,5", "100"},   // the needed flow is its own 100 %
      {4, 0, "0,35", "0,9"},  // day 0.354 to two digits; the internal unit shows the full-flow box
      {4, 3, "0,35", "70,8"}, // 0.354 x 200 = 70.8 l/s
      {4, 9, "0,35", "0"},    // no reference flow for the exhaust-air system
      {5, 7, "0", "0"},
  };
  for (const Row& r : rows) {
    Fresh();
    SCOPED_TRACE("kind " + std::to_string(r.kind) + " unit " + std::to_string(r.unit));
    w().Bvt_Systemval.at(2) = r.kind;
    Bv().Bv_Systemval.at(2) = r.kind;
    Bv().Bv_SupplyAirFlow_Max.at(2) = 1.5f;
    w().Bvt_HygienFlow.at(2, 1) = 0.354f;
    w().Bvt_HygienFlow.at(2, 2) = 0.2f;
    form_->SetText("invalueMaxFlow", "0,9");
    form_->SetListIndex("CalcSort", r.unit);
    CavCopies().Bv_FlowUnitSort.at(2, 0) = 11;
    CavCalcSortClick(*form_, host_);
    EXPECT_EQ(Caption("Flödes_Visning", 0), r.internal);
    EXPECT_EQ(Caption("Flödes_Visning", 1), r.shown);
    EXPECT_EQ(Caption("selflowfrcap", 1), std::string(r.shown) + " " + AirFlowUnitLabel(r.unit));
    // Natural draught keeps no unit choice.
    EXPECT_EQ(CavCopies().Bv_FlowUnitSort.at(2, 0), r.kind == 5 ? 11 : r.unit);
  }
  // No system: nothing changes.
  Fresh();
  form_->SetCaption(ControlId("Flödes_Visning", 1), "old");
  form_->SetListIndex("CalcSort", 3);
  CavCalcSortClick(*form_, host_);
  EXPECT_EQ(Caption("Flödes_Visning", 1), "old");
  EXPECT_EQ(CavCopies().Bv_FlowUnitSort.at(2, 0), 0);
}

// The caption follows element 1 only, also with no unit chosen.
TEST_F(VCavFlows, TheCaptionRepeatsTheShownFlowWithItsUnit) {
  form_->SetCaption(ControlId("selflowfrcap", 1), "before");
  form_->SetCaption(ControlId("Flödes_Visning", 1), "12,5");
  CavNeededFlowChange(*form_, 0);
  EXPECT_EQ(Caption("selflowfrcap", 1), "before");
  CavNeededFlowChange(*form_, 1);
  EXPECT_EQ(Caption("selflowfrcap", 1), "12,5 ");
  form_->SetListIndex("CalcSort", 3);
  CavNeededFlowChange(*form_, 1);
  EXPECT_EQ(Caption("selflowfrcap", 1), "12,5 l/s");
}

// Ticking and unticking shows and hides the whole row; the temperature's text stays.
TEST_F(VCavFlows, FreeCoolingShowsItsRowAndKeepsTheTemperature) {
  form_->SetText("CTTD", "17");
  for (int tick : {1, 0, 1, 0}) {
    form_->SetValue("FreeCooling", tick);
    CavFreeCoolingClick(*form_);
    for (const ControlId id : {ControlId("CTTD"), ControlId("ankl", 1), ControlId("hlp", 20), ControlId("FreeCoolingLabel")})
      EXPECT_EQ(form_->Visible(id), tick == 1) << DescribeControl(id) << " tick " << tick;
    EXPECT_EQ(Text("CTTD"), "17");
  }
}

TEST_F(VCavFlows, ThePointerOverTheFormHidesTheDiagramAndTheHighlight) {
  form_->SetVisible("pic", true);
  form_->SetBackColor("EditSh", 0x0000FFFF);
  CavFormMouseMove(*form_);
  EXPECT_FALSE(Shown("pic"));
  EXPECT_EQ(form_->BackColor("EditSh"), 0x00FFFFFF);
  EXPECT_EQ(form_->BackColor("DelSh"), 0x00FFFFFF);
}

// A typed flow reaches its internal box only while its own box is edited; unit 0 copies the
// text as it stands, other units convert from their slot's unit.
TEST_F(VCavFlows, TypedHygienicFlowsConvertOnlyWhileEdited) {
  ConvertOnChange();
  CavCopies().Bv_FlowUnitSort.at(2, 3) = 3;  // day, main panel: l/s
  CavCopies().Bv_FlowUnitSort.at(2, 4) = 0;  // night, main panel
  CavCopies().Bv_FlowUnitSort.at(2, 5) = 7;  // day, support: m3/h
  CavCopies().Bv_FlowUnitSort.at(2, 6) = 2;  // night, support: m3/h m2
  for (const char* box : {"invalueHygDay", "invalueHygNight"})
    for (int i = 0; i <= 1; ++i) form_->SetText(ControlId(box, i), "old");
  state_.EditingField = "MinFlowExc";
  form_->SetText(ControlId("HygDayExc", 0), "100");
  EXPECT_EQ(Text("invalueHygDay", 0), "old");
  state_.EditingField = "HygDayExc";
  form_->SetText(ControlId("HygDayExc", 0), "100");  // the same text fires nothing
  form_->SetText(ControlId("HygDayExc", 0), "70");
  EXPECT_EQ(Text("invalueHygDay", 0), "0,35");  // 70 l/s / 200 m2
  form_->SetText(ControlId("HygDayExc", 1), "720");
  EXPECT_EQ(Text("invalueHygDay", 1), "1");  // 720 m3/h = 200 l/s over 200 m2
  EXPECT_EQ(Text("invalueHygNight", 0), "old");
  state_.EditingField = "HygNightExc";
  form_->SetText(ControlId("HygNightExc", 0), "0,3 ca");
  EXPECT_EQ(Text("invalueHygNight", 0), "0,3 ca");
  form_->SetText(ControlId("HygNightExc", 1), "1,8");
  EXPECT_EQ(Text("invalueHygNight", 1), "0,5");  // 1.8 m3/h m2 / 3.6
}

TEST_F(VCavFlows, TheSupportVentilationFrameFollowsItsCheckBoxAndKeepsItsValues) {
  form_->SetText(ControlId("HygDayExc", 1), "3");
  for (int tick : {1, 0}) {
    form_->SetValue("HygienExist", tick);
    CavHygienExistClick(*form_);
    for (const ControlId id : {ControlId("STVENT"), ControlId("Explain", 14), ControlId("Explain", 15), ControlId("Explain", 16)})
      EXPECT_EQ(form_->Visible(id), tick == 1) << DescribeControl(id);
    // The check box itself stays within reach.
    EXPECT_TRUE(Shown("HygienExist"));
  }
  EXPECT_EQ(Text("HygDayExc", 1), "3");
}

// The main panel's internal day and night flows against the value, compared as they stand.
TEST_F(VCavFlows, TheLargestHygienicFlowAsTextWithTwoDecimals) {
  struct Row {
    const char* day;
    const char* night;
    Single value;
    const char* expected;
  };
  for (const Row& r : {Row{"0,35", "0,2", 0.1f, ",35"}, Row{"0,35", "0,9", 0.1f, ",90"}, Row{"0,35", "0,2", 2.345f, "2,35"},
                       Row{"", "", 0.0f, ",00"}, Row{"12", "3", 0.5f, "12,00"}}) {
    form_->SetText(ControlId("invalueHygDay", 0), r.day);
    form_->SetText(ControlId("invalueHygNight", 0), r.night);
    EXPECT_EQ(CavMaxHygienicFlowText(*form_, r.value), r.expected) << r.day << " " << r.night << " " << r.value;
  }
}

// Ticking an option clears and locks what it excludes, each cleared box running its own handler;
// water-borne cooling keeps its night-only low flow and names the low flow; the exhaust-air
// system calls its hygienic flows maximum flows.
TEST_F(VCavFlows, TheOutdoorOptionExcludesTheOtherFlowControls) {
  for (Integer kind : {1, 3, 4}) {
    Fresh();
    SCOPED_TRACE("kind " + std::to_string(kind));
    InstallTempFlowHandlers();
    std::vector<int> demandClicks;
    int ffnattClicks = 0;
    handlers_.DiffrentInAirTemp_Click = [&](int i) { demandClicks.push_back(i); };
    links_.FFnatt_Click = [&] { ++ffnattClicks; };
    w().Bvt_Systemval.at(2) = kind;
    for (const char* box : {"indtcaf", "TwoFS", "FFnatt"}) form_->SetValue(box, 1);
    form_->SetValue(ControlId("DiffrentInAirTemp", 1), 1);
    form_->SetVisible("indtcafSET", true);
    form_->SetValue("outdtcaf", 1);
    handlers_.outdtcaf_Click();
    EXPECT_TRUE(Shown("outdtcafSET"));
    // indtcaf's own handler ran on its clearing: its set button went.
    EXPECT_FALSE(Shown("indtcafSET"));
    for (const char* box : {"indtcaf", "TwoFS"}) {
      EXPECT_EQ(Value(box), 0) << box;
      EXPECT_FALSE(Enabled(box)) << box;
    }
    for (int i = 0; i <= 1; ++i) {
      EXPECT_EQ(Value("DiffrentInAirTemp", i), 0);
      EXPECT_FALSE(Enabled("DiffrentInAirTemp", i));
    }
    EXPECT_EQ(demandClicks, std::vector<int>{1});
    EXPECT_EQ(Value("FFnatt"), kind == 3 ? 1 : 0);
    EXPECT_EQ(Enabled("FFnatt"), kind == 3);
    EXPECT_EQ(ffnattClicks, kind == 3 ? 0 : 1);
    EXPECT_EQ(Caption("lowflowtext"), kind == 3 ? "High level flow" : "Flöde på lågfart");
    EXPECT_TRUE(Shown("Explain", 6));
    EXPECT_FALSE(Shown("Explain", 8));
    EXPECT_TRUE(Shown("hlp", 42));
    EXPECT_EQ(Caption("Hygtext", 0),
              kind == 4 ? popt().Language().Strings(9546) : std::string("HygienVentilation Dagtid"));

    // Off again: everything unlocked, the warning rows gone, the break point with the two-speed fan.
    form_->SetValue("TwoFS", 1);
    form_->SetValue("outdtcaf", 0);
    handlers_.outdtcaf_Click();
    EXPECT_FALSE(Shown("outdtcafSET"));
    for (const ControlId id : {ControlId("Explain", 6), ControlId("FelM", 0), ControlId("hlp", 42)})
      EXPECT_FALSE(form_->Visible(id)) << DescribeControl(id);
    EXPECT_TRUE(Shown("Explain", 8));
    for (const ControlId id : {ControlId("outdtcaf"), ControlId("indtcaf"), ControlId("DiffrentInAirTemp", 0),
                               ControlId("DiffrentInAirTemp", 1), ControlId("TwoFS"), ControlId("FFnatt")})
      EXPECT_TRUE(form_->Enabled(id)) << DescribeControl(id);
    if (kind == 4) {
      EXPECT_EQ(Caption("Hygtext", 1), popt().Language().Strings(9549));
    }
  }
}

// The indoor option excludes the same for every kind, the night-only low flow included, and
// leaves the captions alone; with it on, the outdoor option stays locked.
TEST_F(VCavFlows, TheIndoorOptionExcludesTheOutdoorOneForEveryKind) {
  InstallTempFlowHandlers();
  w().Bvt_Systemval.at(2) = 3;
  form_->SetValue("outdtcaf", 1);
  form_->SetValue("FFnatt", 1);
  form_->SetValue("indtcaf", 1);
  handlers_.indtcaf_Click();
  EXPECT_TRUE(Shown("indtcafSET"));
  EXPECT_EQ(Value("outdtcaf"), 0);
  EXPECT_FALSE(Enabled("outdtcaf"));
  EXPECT_EQ(Value("FFnatt"), 0);
  EXPECT_EQ(Caption("lowflowtext"), "Flöde på lågfart");
  // outdtcaf's handler, run on its clearing, showed the warning of the option still on.
  EXPECT_TRUE(Shown("FelM", 0));
  EXPECT_TRUE(Shown("Explain", 6));
}

// C and D always show low before high; the pair's order keeps "Högre flöde vintertid".
TEST_F(VCavFlows, TheOutdoorPanelShowsTheBandAndTheWinterMirror) {
  struct Row {
    Single entry4, entry5;
    const char* c;
    const char* d;
    int mirrored;
  };
  for (const Row& r : {Row{15.0f, 5.0f, "5", "15", 1}, Row{5.0f, 15.0f, "5", "15", 0}, Row{8.0f, 8.0f, "8", "8", 0}}) {
    state_.SpecialVal.at(2, 4) = r.entry4;
    state_.SpecialVal.at(2, 5) = r.entry5;
    form_->SetValue("MoreFlowWinter", 1 - r.mirrored);
    form_->SetVisible("MoreFlowWinter", false);
    CavOutdoorFlowPanel(*form_, state_);
    EXPECT_EQ(Text("SpecialInairValue", 0), r.c);
    EXPECT_EQ(Text("SpecialInairValue", 1), r.d);
    EXPECT_EQ(Value("MoreFlowWinter"), r.mirrored);
    EXPECT_TRUE(Shown("MoreFlowWinter"));
  }
  EXPECT_EQ(state_.SpecialMode, 1);
  EXPECT_EQ(state_.SpecialIndex, 4);
  EXPECT_TRUE(Shown("SpecialInairPanel"));
  EXPECT_FALSE(Shown("TempRef_Check"));
  EXPECT_EQ(Caption("InfoText"), popt().Language().Strings(9553));
  EXPECT_NE(Caption("Label11").find("\r\n"), std::string::npos);
  // Mirrored 15, 5 shown as C 5, D 15; unticked it is stored C before D.
  state_.SpecialVal.at(2, 4) = 15.0f;
  state_.SpecialVal.at(2, 5) = 5.0f;
  CavOutdoorFlowPanel(*form_, state_);
  form_->SetValue("MoreFlowWinter", 0);
  CavMoreFlowWinterClick(*form_, state_);
  EXPECT_EQ(state_.SpecialVal.at(2, 4), 5.0f);
  EXPECT_EQ(state_.SpecialVal.at(2, 5), 15.0f);
  form_->SetValue("MoreFlowWinter", 1);
  CavMoreFlowWinterClick(*form_, state_);
  EXPECT_EQ(state_.SpecialVal.at(2, 4), 15.0f);
  EXPECT_EQ(state_.SpecialVal.at(2, 5), 5.0f);
}

// A and B show the dialog's flows with their units and cannot be edited; for the exhaust-air
// system A is the day hygienic flow.
TEST_F(VCavFlows, ThePanelShowsTheFlowsItRunsBetween) {
  form_->SetText("MaxFlowExc", "400");
  form_->SetListIndex("SelSortMaxFlow", 3);
  form_->SetText("MinFlowExc", "1,2");
  form_->SetListIndex("SelSortMinFlow", 2);
  form_->SetText(ControlId("HygDayExc", 0), "0,35");
  form_->SetListIndex(ControlId("SelSortHygDay", 0), 0);
  for (Integer kind : {1, 4}) {
    w().Bvt_Systemval.at(2) = kind;
    CavOutdoorFlowPanel(*form_, state_);
    EXPECT_EQ(Text("SpecialInairValue", 3), kind == 4 ? "0,35 " + AirFlowUnitLabel(0) : "400 " + AirFlowUnitLabel(3));
    EXPECT_EQ(Text("SpecialInairValue", 2), "1,2 " + AirFlowUnitLabel(2));
    EXPECT_FALSE(Enabled("SpecialInairValue", 3));
    EXPECT_FALSE(Enabled("SpecialInairValue", 2));
  }
  // The indoor panel never takes the hygienic flow.
  CavIndoorFlowPanel(*form_, state_);
  EXPECT_EQ(Text("SpecialInairValue", 3), "400 " + AirFlowUnitLabel(3));
  EXPECT_EQ(Caption("SpecialInairLabel", 1), "Airflow []");
}

// The indoor band has no winter mirror: the panel hides and clears "Högre flöde vintertid"
// whatever the outdoor panel left, and shows entries 8 and 9 in the order typed.
TEST_F(VCavFlows, TheIndoorPanelKeepsItsOrderAndHasNoWinterMirror) {
  state_.SpecialVal.at(2, 4) = 15.0f;
  state_.SpecialVal.at(2, 5) = 5.0f;
  state_.SpecialVal.at(2, 8) = 24.0f;
  state_.SpecialVal.at(2, 9) = 21.0f;
  CavOutdoorFlowPanel(*form_, state_);
  ASSERT_EQ(Value("MoreFlowWinter"), 1);
  CavIndoorFlowPanel(*form_, state_);
  EXPECT_FALSE(Shown("MoreFlowWinter"));
  EXPECT_EQ(Value("MoreFlowWinter"), 0);
  EXPECT_EQ(Text("SpecialInairValue", 0), "24");
  EXPECT_EQ(Text("SpecialInairValue", 1), "21");
  EXPECT_EQ(state_.SpecialMode, 2);
  EXPECT_EQ(state_.SpecialIndex, 8);
  EXPECT_EQ(Caption("Xax"), "");
  // The outdoor pair is as it was.
  EXPECT_EQ(state_.SpecialVal.at(2, 4), 15.0f);
  EXPECT_EQ(state_.SpecialVal.at(2, 5), 5.0f);
}

// 360 m3/h per m2 is 100 l/(s m2); only the right button tells it.
TEST_F(VCavFlows, TheRightButtonOnTheFullFlowTellsItInTheInternalUnit) {
  popt().Language().SetStrings(9558, "Fullflödet= i detta fallet =");
  CavCopies().Bv_FlowUnitSort.at(2, 1) = 2;
  form_->SetText("MaxFlowExc", "360");
  CavMaxFlowExcMouseDown(*form_, state_, 1);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  CavMaxFlowExcMouseDown(*form_, state_, 2);
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records().back().prompt, "Fullflödet= i detta fallet = 100,00 l/s.m2");
}

// Axes and guides always; the function rises to the full flow, or falls with more flow in winter.
TEST_F(VCavFlows, TheCurveLinesShowTheNormalOrTheMirroredFunction) {
  for (bool mirrored : {false, true}) {
    RecordingCanvas canvas(9600, 4320);
    DrawCavCurveLines(canvas, mirrored);
    std::vector<LineOp> lines;
    for (const CanvasOp& op : canvas.Ops())
      if (const auto* line = std::get_if<LineOp>(&op)) lines.push_back(*line);
    ASSERT_EQ(lines.size(), 8u);
    // The ramp from C (x 3600) to D (x 6600): up the screen (y 2400 to 1200) normally.
    bool rampFound = false;
    for (const LineOp& l : lines)
      if (l.from.x == 3600 && l.to.x == 6600) {
        rampFound = true;
        EXPECT_EQ(l.from.y, mirrored ? 1200 : 2400);
        EXPECT_EQ(l.to.y, mirrored ? 2400 : 1200);
      }
    EXPECT_TRUE(rampFound);
  }
}

// The percentage base of natural draught is the larger hygienic flow while there is support
// ventilation, a stored true of -1 as much as 1; for CAV the largest of the hygienic flows and
// the full flow, to two decimals.
TEST_F(VCavFlows, TheActivationTakesThePercentageBaseFromTheHygienicFlows) {
  struct Row {
    Integer kind, hygExist;
    const char* full;
    Single expected;
  };
  for (const Row& r : {Row{5, -1, "0", 0.5f}, Row{5, 1, "0", 0.5f}, Row{5, 0, "0", 0.0f}, Row{1, 0, "0,8", 0.8f},
                       Row{1, 0, "0,123", 0.5f}}) {
    Fresh();
    w().Bvt_Systemval.at(2) = r.kind;
    w().Bvt_HygExist.at(2) = r.hygExist;
    w().Bvt_HygienFlow.at(2, 1) = 0.3f;
    w().Bvt_HygienFlow.at(2, 2) = 0.5f;
    form_->SetText("invalueMaxFlow", r.full);
    ActivateCav(*form_, state_, handlers_);
    EXPECT_FLOAT_EQ(state_.PercentBaseFlow, r.expected) << r.kind << " " << r.hygExist << " " << r.full;
  }
}

}  // namespace
}  // namespace qn7
