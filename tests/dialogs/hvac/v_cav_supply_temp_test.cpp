#include "dialogs/hvac/v_cav_supply_temp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/app_state.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {
namespace v_cav_supply_temp {

// The names of the elements a picture shows, in a fixed order: "Lin0 Lin2 ... T_n3".
std::string ShownElements(const CavSupplyAirPicture& p) {
  std::string shown;
  const auto add = [&](const char* name, const auto& elements) {
    for (std::size_t i = 0; i < elements.size(); ++i)
      if (elements[i]) shown += (shown.empty() ? "" : " ") + std::string(name) + std::to_string(i);
  };
  add("Lin", p.Lin);
  add("Lm", p.Lm);
  add("Vv", p.Vv);
  add("T_g", p.T_g);
  add("T_n", p.T_n);
  return shown;
}

CavSupplyAirInputs Rows(const char* s1, const char* b2, const char* s3, const char* b4, bool cooling) {
  CavSupplyAirInputs in;
  in.text[1] = s1, in.text[2] = b2, in.text[3] = s3, in.text[4] = b4;
  in.coolingOrControl = cooling;
  return in;
}

TEST(VCavSupplyAirPicture, EachCurveShowsItsElementsAndValues) {
  struct Case {
    const char* what;
    CavSupplyAirInputs in;
    const char* shown;
  };
  const Case cases[] = {
      {"constant with a rise beyond the break point", Rows("18", "0", "-999", "20", false),
       "Lin6 Lin7 Vv0 Vv1 Vv2 Vv3 T_g1 T_n3"},
      {"the same temperature on both sides", Rows("18", "-5", "18", "15", true), "Lin2 Lin7 T_n3"},
      {"warmer in cold weather, a falling ramp", Rows("16", "-5", "20", "15", true),
       "Lin0 Lin2 Lin3 Lin5 Lin6 T_g0 T_g1 T_n0 T_n2"},
      {"warmer in cold weather, one break point: a step down", Rows("16", "10", "20", "10", true),
       "Lin0 Lin2 Lm0 Lm2 Lm3 Lm4 T_g2 T_n0 T_n2"},
      {"colder in cold weather, a rising ramp", Rows("20", "-5", "16", "15", true),
       "Lin1 Lin2 Lin4 Lin5 Lin6 T_g0 T_g1 T_n1 T_n2"},
      {"colder in cold weather, one break point: a step up", Rows("20", "10", "16", "10", true),
       "Lin1 Lin2 Lm1 Lm2 Lm3 Lm5 T_g2 T_n1 T_n2"},
      // Read as the boxes are: a comma is a decimal sign, an empty box 0.
      {"decimal comma, empty break points", Rows("16,5", "", "20", "", true), "Lin0 Lin2 Lm0 Lm2 Lm3 Lm4 T_g2 T_n0 T_n2"},
  };
  for (const Case& c : cases) {
    const auto picture = CavSupplyAirPictureFor(1, c.in);
    ASSERT_TRUE(picture) << c.what;
    EXPECT_EQ(ShownElements(*picture), c.shown) << c.what;
  }
}

TEST(VCavSupplyAirPicture, LabelsCarryTheBoxTextsWithTheirUnit) {
  // Constant supply air without cooling: the break point is labelled with the supply temperature.
  auto p = CavSupplyAirPictureFor(3, Rows("18", "0", "-999", "20", false));
  ASSERT_TRUE(p);
  EXPECT_EQ(*p->T_gCaption[1], "18 [°C]");
  EXPECT_EQ(*p->T_nCaption[3], "18 [°C]");
  // With cooling on, the outdoor limit instead.
  p = CavSupplyAirPictureFor(0, Rows("18", "0", "-999", "20", true));
  EXPECT_EQ(*p->T_gCaption[1], "20 [°C]");
  // A ramp: the cold-side break point, the warm one and both levels.
  p = CavSupplyAirPictureFor(2, Rows("16", "-5", "20", "15", true));
  EXPECT_EQ(*p->T_gCaption[0], "-5 [°C]");
  EXPECT_EQ(*p->T_gCaption[1], "15 [°C]");
  EXPECT_EQ(*p->T_nCaption[0], "20 [°C]");
  EXPECT_EQ(*p->T_nCaption[2], "16 [°C]");
  EXPECT_FALSE(p->T_nCaption[1]);
}

TEST(VCavSupplyAirPicture, DemandControlledShowsHighestAndLowest) {
  CavSupplyAirInputs in;
  in.demandControlled = true;
  in.text[0] = "22", in.text[6] = "16", in.text[7] = "0";
  auto p = CavSupplyAirPictureFor(1, in);
  EXPECT_EQ(ShownElements(*p), "Lin0 Lin2 Lin3 T_n0 T_n2");
  EXPECT_EQ(*p->T_nCaption[0], "22");
  EXPECT_EQ(*p->T_nCaption[2], "16");
  // Highest = lowest + 0.005 is flat: only the highest shows.
  in.text[0] = "18.005", in.text[6] = "18";
  p = CavSupplyAirPictureFor(1, in);
  EXPECT_EQ(ShownElements(*p), "Lin2 Lin7 T_n2");
  EXPECT_EQ(*p->T_nCaption[2], "18.005");
  // A value in box 7 adds the second, black curve.
  in.text[7] = "1";
  EXPECT_EQ(ShownElements(*CavSupplyAirPictureFor(1, in)), "Lin2 Lin7 Lin10 Lin11 T_n2");
  in.text[0] = "22";
  EXPECT_EQ(ShownElements(*CavSupplyAirPictureFor(1, in)), "Lin0 Lin2 Lin3 Lin8 Lin9 Lin10 T_n0 T_n2");
}

TEST(VCavSupplyAirPicture, ExhaustAirAndNaturalDraughtHaveNoDiagram) {
  EXPECT_FALSE(CavSupplyAirPictureFor(4, Rows("18", "0", "-999", "20", false)));
  EXPECT_FALSE(CavSupplyAirPictureFor(5, Rows("16", "-5", "20", "15", true)));
}

TEST(VCavSupplyAirPicture, OnlyTheShownSegmentsAreDrawnInPlace) {
  const auto p = CavSupplyAirPictureFor(1, Rows("16", "-5", "20", "15", true));
  RecordingCanvas canvas(kCavPicWidth, kCavPicHeight, 15);
  DrawCavSupplyAirSegments(canvas, *p);
  std::vector<LineOp> lines;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* line = std::get_if<LineOp>(&op)) lines.push_back(*line);
  // Lin0, Lin2, Lin3, Lin5, Lin6.
  ASSERT_EQ(lines.size(), 5u);
  // The falling ramp Lin3, red and three pixels (45 twips) wide.
  EXPECT_DOUBLE_EQ(lines[2].from.x, 1755);
  EXPECT_DOUBLE_EQ(lines[2].from.y, 420);
  EXPECT_DOUBLE_EQ(lines[2].to.x, 3330);
  EXPECT_DOUBLE_EQ(lines[2].to.y, 720);
  EXPECT_EQ(lines[2].pen.colour, 0x0000FF);
  EXPECT_DOUBLE_EQ(lines[2].pen.widthTwips, 45);
  // The break-point marker Lin5, black and one pixel wide.
  EXPECT_EQ(lines[3].pen.colour, 0x000000);
  EXPECT_DOUBLE_EQ(lines[3].pen.widthTwips, 15);
}

TEST(VCavSupplyAirPicture, CoolingPowerFollowsTheTemperatureDrop) {
  struct Case {
    Single outdoor, indoor, supply, efficiency;
    bool recovery;
    Single flow, watts;
  };
  const Case cases[] = {
      // 1215.6 x 1.3 x (30 - 16) x 1 / 1000 = 1215.6 x 18.2 / 1000
      {30, 26, 16, 50, false, 1.0f, 22.12392f},
      // recovered 50 % of (30 - 26) = 2: 1215.6 x 1.3 x 12 / 1000
      {30, 26, 16, 50, true, 1.0f, 18.96336f},
      // no upper indoor limit (999): the recovered part is negative and counts as 0
      {30, 999, 16, 50, true, 1.0f, 22.12392f},
      // supply air warmer than the outdoor air: no drop
      {30, 26, 32, 0, false, 1.0f, 0.0f},
      // 2.5 l/s: 22.12392 x 2.5
      {30, 26, 16, 0, false, 2.5f, 55.3098f},
      // no flow, no power
      {30, 26, 16, 0, false, 0.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CavNeededCoolingPower(c.outdoor, c.indoor, c.supply, c.efficiency, c.recovery, c.flow), c.watts, 1e-3)
        << c.supply << " " << c.recovery << " " << c.indoor;
}

// The window's controls as the catalogue designs them, in a map-backed form.
class VCavSupplyTemp : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    form_ = std::make_unique<MapFormLayout>(kCavFormName, kCavWidth, kCavHeight);
    for (const VCavControl& c : CavControls()) {
      MapFormAccess::Control& made = form_->Add(c.name, c.kind, c.index);
      made.caption = c.caption;
      made.visible = CavShownAtDesign(c);
    }
    Language& texts = popt().Language();
    const std::pair<Integer, const char*> fixed[] = {
        {542, "Högre än"}, {477, "Lägre än"}, {2591, "Tilluft"}, {3271, "Konstant "}, {3272, " grader"},
        {3273, "Året runt "}, {9521, "temperatur"}, {9522, "Inkommande temperatur"}, {9523, "Uteluft temperatur"},
        {9524, "Intag"}, {9525, "a"}, {9526, "b"}, {9527, "c"}, {9528, "d"}};
    for (const auto& [n, text] : fixed) texts.SetStrings(n, text);
    runTables().USERDAY_I = 1;
    Rows("18", "-5", "20", "15");
  }
  void Rows(const char* s1, const char* b2, const char* s3, const char* b4) {
    const char* texts[4] = {s1, b2, s3, b4};
    for (int i = 0; i < 4; ++i) form_->SetText(ControlId("invalue", i + 1), texts[i]);
  }
  std::string Text(const char* name, int index = -1) const { return form_->Text(ControlId(name, index)); }
  std::string Caption(const char* name, int index = -1) const { return form_->Caption(ControlId(name, index)); }
  bool Shown(const char* name, int index = -1) const { return form_->Visible(ControlId(name, index)); }
  void Tick(const char* name, int value, int index = -1) { form_->SetValue(ControlId(name, index), value); }

  std::unique_ptr<MapFormLayout> form_;
  VCavFormState state_;
  VCavHandlers handlers_;
};

// "Behovstyrd temperatur" hides the break points behind " -99" and gives them back as they were
// when the pointer went down on it.
TEST_F(VCavSupplyTemp, DemandControlGivesBackTheBreakPoints) {
  state_.OldTxt.at(1) = "1", state_.OldTxt.at(3) = "2";  // as loaded
  CavDiffrentInAirTempMouseDown(*form_, state_, 0);
  Tick("DiffrentInAirTemp", 1, 0);
  CavDiffrentInAirTempClick(*form_, state_, 0);
  EXPECT_EQ(Text("invalue", 2), " -99");
  EXPECT_EQ(Text("invalue", 4), " -99");
  EXPECT_TRUE(Shown("DiffrentInAirTempFr"));
  EXPECT_EQ(state_.OldTxt.at(0), "18");
  EXPECT_EQ(state_.OldTxt.at(2), "20");
  // Pressed while ticked, the pointer keeps nothing.
  CavDiffrentInAirTempMouseDown(*form_, state_, 0);
  Tick("DiffrentInAirTemp", 0, 0);
  CavDiffrentInAirTempClick(*form_, state_, 0);
  EXPECT_EQ(Text("invalue", 2), "-5");
  EXPECT_EQ(Text("invalue", 4), "15");
  EXPECT_FALSE(Shown("DiffrentInAirTempFr"));
}

// "Kyl ej tilluft" leaves the rows as they stand, typed break points and " -99" alike.
TEST_F(VCavSupplyTemp, NoCoolingOfTheSupplyAirLeavesTheBreakPoints) {
  state_.OldTxt.at(1) = "1", state_.OldTxt.at(3) = "2";
  Tick("DiffrentInAirTemp", 1, 1);
  CavDiffrentInAirTempClick(*form_, state_, 1);
  EXPECT_EQ(Text("invalue", 2), "-5");
  EXPECT_EQ(Text("invalue", 4), "15");
  Tick("DiffrentInAirTemp", 1, 0);
  CavDiffrentInAirTempClick(*form_, state_, 0);
  state_.OldTxt.at(0) = "x";
  Tick("DiffrentInAirTemp", 0, 1);
  CavDiffrentInAirTempClick(*form_, state_, 1);
  EXPECT_EQ(Text("invalue", 2), " -99");
  EXPECT_EQ(state_.OldTxt.at(0), "x");
  EXPECT_TRUE(Shown("DiffrentInAirTempFr"));
}

// Switching cooling off keeps one constant supply temperature; on again brings the upper outdoor
// limit back, 25 when the kept one lies outside -100..100.
TEST_F(VCavSupplyTemp, SwitchingOffAndOnRestoresTheRows) {
  Single& saved = appState().SavedUpperOutTemp;
  EXPECT_EQ(saved, 0.0f);
  Tick("AC", 0);
  Tick("STemp", 0);
  form_->SetText(ControlId("invalue", 4), "200");
  CavSupplyTempControlClick(*form_, 1, saved);
  EXPECT_EQ(Text("invalue", 3), "-999");
  EXPECT_EQ(saved, 200.0f);
  const std::pair<const char*, int> rowControls[] = {{"invalue", 2}, {"invalue", 3}, {"invalue", 4}, {"airtemptext", 1}};
  for (const auto& [name, index] : rowControls) EXPECT_FALSE(Shown(name, index)) << name << index;
  EXPECT_TRUE(Shown("NoVp"));
  EXPECT_FALSE(Shown("kylfaktor"));
  EXPECT_EQ(Caption("airtemptext", 3), "Konstant 18 grader");
  EXPECT_EQ(Caption("airtemptext", 0), "Året runt 18°C");
  Tick("STemp", 1);
  CavSupplyTempControlClick(*form_, 1, saved);
  EXPECT_EQ(Text("invalue", 4), "25");
  EXPECT_EQ(Text("invalue", 3), "18");
  EXPECT_TRUE(Shown("invalue", 2));
  EXPECT_FALSE(Shown("NoVp"));
  EXPECT_EQ(Caption("airtemptext", 0), "Högre än");
  EXPECT_EQ(Caption("airtemptext", 1), "Lägre än");
  EXPECT_EQ(Caption("airtemptext", 3), "Tilluft");
  // Nothing kept since the start: the starting 0 comes back.
  saved = 0.0f;
  form_->SetText(ControlId("invalue", 3), "-999");
  CavSupplyTempControlClick(*form_, 1, saved);
  EXPECT_EQ(Text("invalue", 4), "0");
  // A number in the lower row stays as it is.
  Rows("18", "-5", "21", "15");
  CavSupplyTempControlClick(*form_, 1, saved);
  EXPECT_EQ(Text("invalue", 3), "21");
  EXPECT_EQ(Text("invalue", 4), "15");
}

TEST_F(VCavSupplyTemp, ACoolingFactorOfOneMeansDistrictCooling) {
  Single saved = 0.0f;
  Tick("AC", 1);
  const std::pair<const char*, bool> cases[] = {{"1", true}, {"1.0", true}, {"1,0", true}, {"2,5", false}, {"0", false}};
  for (const auto& [factor, district] : cases) {
    form_->SetText("kylfaktor", factor);
    CavSupplyTempControlClick(*form_, 1, saved);
    EXPECT_EQ(form_->Value(ControlId("kylmaskin", 1)) != 0, district) << factor;
    EXPECT_EQ(form_->Value(ControlId("kylmaskin", 0)) != 0, !district) << factor;
    EXPECT_EQ(Shown("kylfaktor"), !district) << factor;
    EXPECT_EQ(Shown("arssort"), !district) << factor;
  }
}

TEST_F(VCavSupplyTemp, TheKindDecidesTheNeededFlowAndFreeCoolingLabels) {
  Single saved = 0.0f;
  Tick("AC", 1);
  form_->SetText("kylfaktor", "3");
  for (const char* name : {"FreeCoolingLabel", "CTTD"}) form_->SetVisible(name, false);
  form_->SetVisible(ControlId("selflowfrcap", 1), false);
  CavSupplyTempControlClick(*form_, 3, saved);
  EXPECT_TRUE(Shown("FreeCoolingLabel"));
  EXPECT_TRUE(Shown("CTTD"));
  EXPECT_FALSE(Shown("selflowfrcap", 1));
  CavSupplyTempControlClick(*form_, 2, saved);
  EXPECT_TRUE(Shown("selflowfrcap", 1));
}

// Leaving an outdoor limit keeps the lower one at most the upper one.
TEST_F(VCavSupplyTemp, TheOutdoorLimitsKeepTheirOrder) {
  Rows("18", "10", "20", "5");
  state_.FocusedValueIndex = 2;
  CavInvalueLostFocus(*form_, state_, 2);
  EXPECT_EQ(Text("invalue", 4), "10");
  EXPECT_EQ(state_.FocusedValueIndex, 0);
  Rows("18", "10", "20", "5");
  CavInvalueLostFocus(*form_, state_, 4);
  EXPECT_EQ(Text("invalue", 2), "5");
  Rows("18", "0", "20", "5");
  CavInvalueLostFocus(*form_, state_, 2);
  EXPECT_EQ(Text("invalue", 4), "5");
}

TEST_F(VCavSupplyTemp, EditingABoxMirrorsAndRecomputesOnlyWhenFocused) {
  int curves = 0, flows = 0;
  handlers_.rita_inair = [&] { ++curves; };
  handlers_.FanPic_Click = [&] { ++flows; };
  Tick("Auto_flow", 1);
  Tick("AC", 0);
  Tick("STemp", 0);
  form_->SetText(ControlId("invalue", 3), "-999");
  form_->SetText("invalueMaxFlow", "2,4");
  form_->SetText("maxcoolmp", "77");
  // Code changing a box without the focus only mirrors it.
  state_.FocusedValueIndex = 4;
  form_->SetText(ControlId("invalue", 1), "17");
  CavInvalueChange(*form_, nullptr, state_, handlers_, 1);
  EXPECT_EQ(Text("invalue", 6), "17");
  EXPECT_EQ(Text("invalueMaxFlow"), "2,4");
  EXPECT_EQ(curves + flows, 0);
  form_->SetText(ControlId("invalue", 6), "16");
  CavInvalueChange(*form_, nullptr, state_, handlers_, 6);
  EXPECT_EQ(Text("invalue", 1), "16");
  // Typed in the focused box, without cooling: flow 1 and the constant-temperature captions.
  CavInvalueGotFocus(*form_, state_, 1);
  CavInvalueChange(*form_, nullptr, state_, handlers_, 1);
  EXPECT_EQ(Text("invalueMaxFlow"), "1");
  EXPECT_EQ(Caption("Flödes_Visning", 0), "1");
  EXPECT_EQ(Caption("Flödes_Visning", 1), "1");
  EXPECT_EQ(Text("maxcoolmp"), "77");
  EXPECT_EQ(Caption("airtemptext", 3), "Konstant 16 grader");
  EXPECT_EQ(curves, 1);
  EXPECT_EQ(flows, 1);
  // Water-borne cooling keeps its full flow.
  ClimateWork().Bvt_Systemval.at(1) = 3;
  form_->SetText("invalueMaxFlow", "2,4");
  CavInvalueGotFocus(*form_, state_, 5);
  CavInvalueChange(*form_, nullptr, state_, handlers_, 5);
  EXPECT_EQ(Text("invalueMaxFlow"), "2,4");
  EXPECT_EQ(curves, 1);
  EXPECT_EQ(flows, 2);
}

TEST_F(VCavSupplyTemp, WithoutAutomaticFlowTheCoolingPowerIsZero) {
  Tick("Auto_flow", 0);
  Tick("AC", 1);
  form_->SetText("maxcoolmp", "77");
  CavInvalueGotFocus(*form_, state_, 1);
  CavInvalueChange(*form_, nullptr, state_, handlers_, 1);
  EXPECT_EQ(Text("maxcoolmp"), "0");
  // Entering box 7 ends the automatic flow.
  Tick("Auto_flow", 1);
  CavInvalueGotFocus(*form_, state_, 7);
  EXPECT_EQ(form_->Value("Auto_flow"), 0);
  EXPECT_EQ(state_.FocusedValueIndex, 7);
}

TEST_F(VCavSupplyTemp, TheInletAirPanelOpensOnItsFourValues) {
  Tick("SpecialInair", 1);
  CavSpecialInairClick(*form_);
  EXPECT_TRUE(Shown("SpecialInairSet"));
  const Single values[4] = {18, 12, -10, 15};
  for (int i = 0; i < 4; ++i) state_.SpecialVal.at(1, i) = values[i];
  state_.SpecialVal.at(1, 4) = 99;
  state_.SpecialInairRef = 1;
  state_.SpecialMode = 2, state_.SpecialIndex = 8;
  CavSpecialInairSetClick(*form_, state_);
  EXPECT_TRUE(Shown("SpecialInairPanel"));
  EXPECT_EQ(state_.SpecialMode, 0);
  EXPECT_EQ(state_.SpecialIndex, 0);
  EXPECT_EQ(form_->Value("TempRef_Check"), 1);
  EXPECT_TRUE(Shown("TempRef_Check"));
  const char* shown[4] = {"18", "12", "-10", "15"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Text("SpecialInairValue", i), shown[i]) << i;
  EXPECT_EQ(Caption("Label11"), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(Caption("InfoText"), "Inkommande temperatur");
  EXPECT_EQ(Caption("Xax"), "temperatur");
  EXPECT_EQ(Caption("SpecialInairLabel", 0), "Uteluft temperatur");
  // Filling the boxes stored nothing back.
  EXPECT_EQ(state_.SpecialVal.at(1, 4), 99.0f);
  Tick("TempRef_Check", 0);
  CavTempRefCheckClick(*form_, state_);
  EXPECT_EQ(state_.SpecialInairRef, 0);
  CavSpecialInairOKClick(*form_);
  EXPECT_FALSE(Shown("SpecialInairPanel"));
  EXPECT_EQ(state_.SpecialVal.at(1, 0), 18.0f);
  Tick("SpecialInair", 0);
  CavSpecialInairClick(*form_);
  EXPECT_FALSE(Shown("SpecialInairSet"));
}

// A typed value goes to its slot of the day shown; "Högre flöde vintertid" swaps only boxes 0
// and 1; in mode 3 the fourth box is the heat-recovery efficiency and the rest store nothing.
TEST_F(VCavSupplyTemp, ATypedPanelValueGoesToItsSlot) {
  struct Case {
    Integer mode, offset;
    bool winter;
    int box;
    const char* typed;
    int slot;  // -1: nothing stored
    Single stored;
  };
  const Case cases[] = {
      {0, 0, false, 0, "21", 0, 21}, {0, 0, false, 3, "7,5", 3, 7.5f}, {1, 4, false, 1, "12", 5, 12},
      {1, 4, true, 0, "5", 5, 5},    {1, 4, true, 1, "15", 4, 15},     {1, 4, true, 2, "3", 6, 3},
      {1, 4, true, 3, "9", 7, 9},    {2, 8, false, 0, "", 8, 0},       {3, 0, false, 0, "21", -1, 0},
      {3, 0, false, 2, "21", -1, 0},
  };
  for (const Case& c : cases) {
    state_.SpecialVal = {};
    for (int k = 0; k <= 12; ++k) state_.SpecialVal.at(1, k) = -1.0f;
    state_.SpecialMode = c.mode, state_.SpecialIndex = c.offset;
    Tick("MoreFlowWinter", c.winter ? 1 : 0);
    form_->SetText(ControlId("SpecialInairValue", c.box), c.typed);
    CavSpecialInairValueGotFocus(state_);
    CavSpecialInairValueChange(*form_, state_, c.box);
    CavSpecialInairValueLostFocus(state_);
    for (int k = 0; k <= 12; ++k)
      EXPECT_EQ(state_.SpecialVal.at(1, k), k == c.slot ? c.stored : -1.0f) << "mode " << c.mode << " box " << c.box << " slot " << k;
  }
  // Filled by code (no box has the focus), a box stores nothing.
  state_.SpecialMode = 0, state_.SpecialIndex = 0;
  form_->SetText(ControlId("SpecialInairValue", 0), "30");
  CavSpecialInairValueChange(*form_, state_, 0);
  EXPECT_EQ(state_.SpecialVal.at(1, 0), -1.0f);
  // Mode 3: the fourth box mirrors the efficiency.
  state_.SpecialMode = 3;
  form_->SetText(ControlId("SpecialInairValue", 3), "65");
  CavSpecialInairValueGotFocus(state_);
  CavSpecialInairValueChange(*form_, state_, 3);
  EXPECT_EQ(Text("invalue", 5), "65");
}

}  // namespace v_cav_supply_temp
}  // namespace
}  // namespace qn7
