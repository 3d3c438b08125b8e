// The constant-air-volume dialog's smaller handlers and flow-unit lists on a map-backed form
// laid out from the control catalogue: help texts by button and kind, cooling source, two-speed
// fan, outdoor-temperature steps, unit conversions with their slots and field guard, the
// break-point kinds, the frame click, the fan schedule's removal and the example diagrams.
#include "dialogs/hvac/v_cav_small.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_flow_units.h"
#include "dialogs/hvac/v_cav_layout.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_text_numbers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class VCavSmall : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    form_ = std::make_unique<MapFormLayout>(kCavFormName, kCavWidth, kCavHeight);
    for (const VCavControl& c : CavControls()) {
      MapFormAccess::Control& made = form_->Add(c.name, c.kind, c.index);
      made.caption = c.caption;
      made.visible = CavShownAtDesign(c);
    }
    // What the window adds to the catalogue, where the catalogue lacks it.
    const auto addMissing = [this](const char* name, const char* kind, int index) {
      if (!form_->HasControl(ControlId(name, index))) form_->Add(name, kind, index);
    };
    addMissing("arssort", "Label", -1);
    addMissing("hlp", "CommandButton", 19);
    addMissing("hlp", "CommandButton", 42);
    addMissing("FelM", "PictureBox", 0);
    for (const char* list : {"SelSortMaxFlow", "SelSortMinFlow"}) FillUnits(ControlId(list));
    for (int i = 0; i < 2; ++i) FillUnits(ControlId("SelSortHygDay", i)), FillUnits(ControlId("SelSortHygNight", i));
    runTables().USERDAY_I = 1;
    Bv().Bv_Totalyta = 600.0f;
    Bv().Bv_VOLYM = 1620.0f;
    handlers_.FanPic_Click = [this] { ++redraws_; };
  }
  void FillUnits(const ControlId& list) {
    for (int u = 0; u <= 11; ++u) form_->AddItem(list, "u" + std::to_string(u));
  }
  std::string Text(const char* name, int index = -1) const { return form_->Text(ControlId(name, index)); }
  bool Shown(const char* name, int index = -1) const { return form_->Visible(ControlId(name, index)); }
  bool Enabled(const char* name, int index = -1) const { return form_->Enabled(ControlId(name, index)); }
  Integer Slot(int k) const { return CavCopies().Bv_FlowUnitSort.at(1, k); }

  ScopedLocaleSigns swedish_{swedishLocaleSigns()};
  std::unique_ptr<MapFormLayout> form_;
  VCavFormState state_;
  VCavHandlers handlers_;
  int redraws_ = 0;
};

// Each button's text by the kind of the user day: the language numbers stand in for the texts.
TEST_F(VCavSmall, HelpButtonsGiveTheirTextsByKind) {
  Language& texts = popt().Language();
  for (Integer n : {302, 387, 1523, 3287, 3294, 3295, 3296, 3297, 3298, 3299, 3303, 3304, 3305, 3306, 3307, 3308, 3309,
                    3310, 5537, 5565, 5566, 5567, 5568, 5569, 5570, 5575, 5576})
    texts.SetStrings(n, "<" + std::to_string(n) + ">");
  const std::string inTwoLines = "Denna blir avakiverad då schema är vald!";
  struct Row {
    int index;
    Integer kind;
    std::string text;
  };
  const Row rows[] = {
      {0, 1, "När denna box är icheckad används bara uteluft utan kyla"},
      {1, 1, "<3287>"},
      {8, 1, "<3294>"},
      {9, 2, "<3295>"},
      {9, 1, "<3296>"},
      {10, 2, "<3295>"},
      {10, 3, "<3296>"},
      {11, 3, "<3297>"},
      {11, 2, "<3298>"},
      {12, 1, "<3299>"},
      {16, 1, "<3303>"},
      {17, 1, "<3304>\r\n" + inTwoLines},
      {17, 2, "<3305>"},
      {18, 1, "<3306>"},
      {19, 1, "<3307>"},
      {20, 1, "<1523>\n<3310>"},
      {21, 1, "<3309>"},
      {22, 3, "<1523>\n<3310>"},
      {32, 1, "<5565><5575><5566>"},
      {33, 1, "<5565><5576><5566>"},
      {34, 1, "<5567>"},
      {35, 1, "Det går att ställa avancerad data för värmeåtervinningen."},
      {36, 1, "<387>"},
      {37, 1, "<5537>"},
      {38, 1, "<5568>"},
      {39, 1, "<5569>Behovstyrd temperatur<5570>"},
      {40, 3, "<5569>Behovstyrd temperatur<5570>"},
      {2000, 1, "<3308>"},
      {23, 1, "<302>"},
      {30, 1, "<302>"},
      {43, 1, "<302>"},
  };
  for (const Row& row : rows) {
    const CavHelp help = CavHelpFor(row.index, row.kind, "Behovstyrd temperatur");
    EXPECT_FALSE(help.examples) << row.index;
    EXPECT_EQ(help.text, row.text) << row.index << " kind " << row.kind;
    EXPECT_EQ(help.title.empty(), row.index != 35) << row.index;
  }
  EXPECT_EQ(CavHelpFor(35, 1, "").title, "Verkningsgrad värmeåtervinnare");
  // The air-flow diagram's button opens the examples instead of a text.
  const CavHelp examples = CavHelpFor(29, 1, "");
  EXPECT_TRUE(examples.examples);
  EXPECT_TRUE(examples.text.empty());
}

// The numbers the help buttons, the cooling source and the break-point kinds use are shipped in
// both languages.
TEST_F(VCavSmall, TheTextsAreShippedInBothLanguages) {
  const Integer used[] = {302,  387,  1523, 2618, 3136, 3260, 3261, 3287, 3288, 3289, 3290, 3291, 3292, 3293,
                          3294, 3295, 3296, 3297, 3298, 3299, 3301, 3302, 3303, 3304, 3305, 3306, 3307, 3309,
                          3310, 3332, 5537, 5565, 5566, 5567, 5568, 5569, 5570, 5575, 5576, 9616, 9617, 9618,
                          9619, 9620, 9621, 9622, 9623, 9624, 9625, 9626, 9627, 9628, 9629, 9630};
  const std::set<int> swedish = test::ShippedTextNumbers("svenska.cod");
  const std::set<int> english = test::ShippedTextNumbers("english.cod");
  for (Integer n : used) {
    EXPECT_TRUE(swedish.count(n)) << n;
    EXPECT_TRUE(english.count(n)) << n;
  }
}

TEST_F(VCavSmall, DistrictCoolingHasTheFactorOneAndTheMachineStartsAgainFromTwoAndAHalf) {
  form_->SetText("kylfaktor", "3,2");
  form_->SetValue(ControlId("kylmaskin", 1), 1);
  CavCoolingSourceClick(*form_);
  EXPECT_EQ(Text("kylfaktor"), "1");
  for (const ControlId id : {ControlId("kylfaktor"), ControlId("Kylfaktorlabel"), ControlId("arssort"), ControlId("hlp", 19)})
    EXPECT_FALSE(form_->Visible(id)) << id.name;
  // Back to the machine: 2.5, not the factor typed before.
  form_->SetValue(ControlId("kylmaskin", 1), 0);
  form_->SetValue(ControlId("kylmaskin", 0), 1);
  CavCoolingSourceClick(*form_);
  EXPECT_EQ(Text("kylfaktor"), "2,5");
  for (const ControlId id : {ControlId("kylfaktor"), ControlId("Kylfaktorlabel"), ControlId("arssort"), ControlId("hlp", 19)})
    EXPECT_TRUE(form_->Visible(id)) << id.name;
}

TEST_F(VCavSmall, TheTwoSpeedFanLocksOrFreesTheTemperatureControlledFlows) {
  int outdoorRuns = 0, indoorRuns = 0;
  handlers_.outdtcaf_Click = [&] { ++outdoorRuns; };
  handlers_.indtcaf_Click = [&] { ++indoorRuns; };
  // On, with night operation: both options cleared and locked (only the ticked one's handler
  // runs), the night-only option offered.
  form_->SetValue("TwoFS", 1);
  form_->SetValue("outdtcaf", 1);
  form_->SetValue(ControlId("nightfan", 0), 1);
  form_->SetVisible("FFnatt", false);
  form_->SetVisible(ControlId("hlp", 21), false);
  form_->SetEnabled("FFnatt", false);
  CavTwoSpeedFanMouseUp(*form_, state_, handlers_);
  EXPECT_EQ(form_->Value("outdtcaf"), 0.0);
  EXPECT_EQ(form_->Value("indtcaf"), 0.0);
  EXPECT_FALSE(Enabled("outdtcaf"));
  EXPECT_FALSE(Enabled("indtcaf"));
  EXPECT_EQ(outdoorRuns, 1);
  EXPECT_EQ(indoorRuns, 0);
  EXPECT_TRUE(Shown("FFnatt"));
  EXPECT_TRUE(Shown("hlp", 21));
  EXPECT_TRUE(Enabled("FFnatt"));
  EXPECT_TRUE(Shown("Explain", 6));
  EXPECT_TRUE(Shown("Explain", 8));
  EXPECT_EQ(redraws_, 1);
  // Off: unlocked but left unticked; the night-only option locked but still shown.
  form_->SetValue("TwoFS", 0);
  CavTwoSpeedFanMouseUp(*form_, state_, handlers_);
  EXPECT_TRUE(Enabled("outdtcaf"));
  EXPECT_TRUE(Enabled("indtcaf"));
  EXPECT_EQ(form_->Value("outdtcaf"), 0.0);
  EXPECT_FALSE(Enabled("FFnatt"));
  EXPECT_TRUE(Shown("FFnatt"));
  EXPECT_FALSE(Shown("hlp", 21));
  EXPECT_FALSE(Shown("Explain", 6));
  EXPECT_FALSE(Shown("Explain", 8));
  EXPECT_FALSE(Shown("FelM", 0));
  EXPECT_EQ(state_.UnitSortShown.at(4), 1);

  // Off with one or both temperature-controlled options ticked.
  struct Case {
    bool outdoor, indoor, unlocked;
  };
  for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{true, true, false}}) {
    form_->SetValue("outdtcaf", c.outdoor ? 1 : 0);
    form_->SetValue("indtcaf", c.indoor ? 1 : 0);
    CavTwoSpeedFanMouseUp(*form_, state_, handlers_);
    for (const ControlId id : {ControlId("TwoFS"), ControlId("DiffrentInAirTemp", 0), ControlId("DiffrentInAirTemp", 1)})
      EXPECT_EQ(form_->Enabled(id), c.unlocked) << id.name << c.outdoor << c.indoor;
    EXPECT_TRUE(Shown("Explain", 6));
    EXPECT_TRUE(Shown("FelM", 0));
    EXPECT_TRUE(Shown("hlp", 42));
  }
  // On without night operation and with the night-only option ticked: it stays hidden, and the
  // break-point row goes.
  form_->SetValue("TwoFS", 1);
  form_->SetValue(ControlId("nightfan", 0), 0);
  form_->SetValue("FFnatt", 1);
  form_->SetVisible("FFnatt", false);
  CavTwoSpeedFanMouseUp(*form_, state_, handlers_);
  EXPECT_FALSE(Shown("FFnatt"));
  EXPECT_FALSE(Shown("Explain", 8));
}

TEST_F(VCavSmall, TheOutdoorTemperatureStepsByHalfADegree) {
  struct Row {
    const char* text;
    int index;
    const char* expected;
  };
  // An empty or unreadable text reads as 0.
  const Row rows[] = {{"", 0, "-0,5"}, {"", 1, "0,5"}, {"12,3", 1, "12,8"}, {"-3", 0, "-3,5"}, {"x", 1, "0,5"},
                      {"7.5", 0, "7,0"}};
  for (const Row& row : rows) {
    const auto next = CavOutdoorTemperatureStep(row.text, row.index);
    ASSERT_TRUE(next.has_value()) << row.text;
    EXPECT_EQ(*next, row.expected) << row.text << " " << row.index;
  }
  EXPECT_FALSE(CavOutdoorTemperatureStep("5", 2).has_value());
}

// 0.5 l/(s m2) over 600 m2 floor and 1620 m3 in each unit the lists offer.
TEST_F(VCavSmall, AUnitChoiceShowsTheInternalFlowInThatUnitAndIsKeptForTheDay) {
  struct Row {
    int sort;
    Single volume, percentBase;
    const char* shown;
  };
  const Row rows[] = {
      {0, 1620.0f, 1.0f, "0,50"},     // the internal text character for character
      {2, 1620.0f, 1.0f, "1,8"},      // 3.6 * 0.5
      {3, 1620.0f, 1.0f, "300"},      // 600 * 0.5 l/s
      {7, 1620.0f, 1.0f, "1080"},     // 3.6 * 600 * 0.5 m3/h
      {8, 1620.0f, 1.0f, "0,66667"},  // 1080 / 1620 air changes
      {8, 0.0f, 1.0f, "0"},           // no volume
      {9, 1620.0f, 2.0f, "25"},       // 100 * 0.5 / 2 %
      {9, 1620.0f, 0.0f, "0"},        // no reference flow
  };
  for (const Row& row : rows) {
    Bv().Bv_VOLYM = row.volume;
    state_.PercentBaseFlow = row.percentBase;
    form_->SetText("invalueMaxFlow", "0,50");
    form_->SetListIndex("SelSortMaxFlow", row.sort);
    CavMaxFlowUnitChange(*form_, state_, handlers_, nullptr);
    EXPECT_EQ(Text("MaxFlowExc"), row.shown) << row.sort;
    EXPECT_EQ(Slot(1), row.sort);
    form_->SetText("invalueMinFlow", "0,50");
    form_->SetListIndex("SelSortMinFlow", row.sort);
    CavMinFlowUnitChange(*form_, state_, handlers_);
    EXPECT_EQ(Text("MinFlowExc"), row.shown) << row.sort;
    EXPECT_EQ(Slot(2), row.sort);
  }
  EXPECT_EQ(redraws_, 16);
  EXPECT_EQ(Slot(3), 0);
}

// The program's own full flow at the supply-air temperature goes into the internal box first.
TEST_F(VCavSmall, TheAutomaticFullFlowIsShownInTheChosenUnit) {
  form_->SetValue("Auto_flow", 1);
  form_->SetText(ControlId("invalue", 1), "15");
  form_->SetText("invalueMaxFlow", "9");
  form_->SetListIndex("SelSortMaxFlow", 3);
  Single askedAt = 0.0f;
  CavMaxFlowUnitChange(*form_, state_, handlers_, [&](Single t) {
    askedAt = t;
    return 1.25f;
  });
  EXPECT_EQ(askedAt, 15.0f);
  EXPECT_EQ(Text("invalueMaxFlow"), "1,25");
  EXPECT_EQ(Text("MaxFlowExc"), "750");  // 600 m2 * 1.25 l/s m2
  // Without the automatic flow installed the internal box keeps its text.
  form_->SetText("invalueMaxFlow", "2");
  CavMaxFlowUnitChange(*form_, state_, handlers_, nullptr);
  EXPECT_EQ(Text("MaxFlowExc"), "1200");
}

TEST_F(VCavSmall, AHygienicUnitGoesToBothItsSlotsOnlyWhileItsListIsEdited) {
  form_->SetText(ControlId("invalueHygDay", 0), "0,5");
  form_->SetText(ControlId("invalueHygDay", 1), "0,5");
  form_->SetText(ControlId("HygDayExc", 0), "0,5");
  // While the dialog fills itself another field is named: nothing is stored.
  state_.EditingField = "HygDayExc";
  form_->SetListIndex(ControlId("SelSortHygDay", 1), 3);
  CavHygienicUnitChange(*form_, state_, true, 1);
  EXPECT_EQ(Slot(3), 0);
  EXPECT_EQ(Slot(5), 0);
  EXPECT_EQ(Text("HygDayExc", 1), "");
  // Picked: both day slots, the place picked converted, the other place as it was.
  CavFlowUnitClick(state_, "SelSortHygDay");
  CavHygienicUnitChange(*form_, state_, true, 1);
  EXPECT_EQ(Slot(3), 3);
  EXPECT_EQ(Slot(5), 3);
  EXPECT_EQ(Text("HygDayExc", 1), "300");
  EXPECT_EQ(Text("HygDayExc", 0), "0,5");
  // The night list is guarded by its own name, and fills slots 4 and 6.
  form_->SetText(ControlId("invalueHygNight", 0), "0,25");
  form_->SetListIndex(ControlId("SelSortHygNight", 0), 2);
  CavHygienicUnitChange(*form_, state_, false, 0);
  EXPECT_EQ(Slot(4), 0);
  CavFlowUnitClick(state_, "SelSortHygNight");
  CavHygienicUnitChange(*form_, state_, false, 0);
  EXPECT_EQ(Slot(4), 2);
  EXPECT_EQ(Slot(6), 2);
  EXPECT_EQ(Text("HygNightExc", 0), "0,9");  // 3.6 * 0.25
  EXPECT_EQ(redraws_, 0);
}

TEST_F(VCavSmall, SwitchingTheBreakPointKindPutsThatKindsDefault) {
  const ControlId list("SelSort", 8);
  for (int k = 0; k <= 1; ++k) form_->AddItem(list, CavBreakPointKindText(k));
  form_->SetText(ControlId("invalue", 8), "12");
  struct Step {
    int chosen;
    const char* value;
  };
  // From 1 to 0 and back; a repeat, no entry and the first choice from a remembered 3 change nothing.
  state_.UnitSortShown.at(5) = 1;
  const Step steps[] = {{0, "66,65"}, {1, "17"}, {1, "17"}, {-1, "17"}};
  for (const Step& step : steps) {
    form_->SetListIndex(list, step.chosen);
    CavBreakPointKindChange(*form_, state_, handlers_);
    EXPECT_EQ(Text("invalue", 8), step.value) << step.chosen;
    EXPECT_EQ(state_.UnitSortShown.at(5), step.chosen);
  }
  state_.UnitSortShown.at(5) = 3;
  form_->SetText(ControlId("invalue", 8), "12");
  form_->SetListIndex(list, 0);
  CavBreakPointKindChange(*form_, state_, handlers_);
  EXPECT_EQ(Text("invalue", 8), "12");
  EXPECT_EQ(redraws_, 5);
}

TEST_F(VCavSmall, AFrameClickCopiesTheNightHygienicFlowOnlyForConstantVolume) {
  form_->SetText(ControlId("invalueHygNight", 0), "0,7");
  for (Integer kind : {0, 2, 3, 4, 5}) {
    form_->SetText(ControlId("invalueHygDay", 0), "0,3");
    CavExplainClick(*form_, kind);
    EXPECT_EQ(Text("invalueHygDay", 0), "0,3") << kind;
  }
  CavExplainClick(*form_, 1);
  EXPECT_EQ(Text("invalueHygDay", 0), "0,7");
}

TEST_F(VCavSmall, RemovingTheFanScheduleLeavesTheWorkingSetsGroup) {
  ClimateWork().GSt = std::make_unique<ShemaGrupp>();
  ClimateWork().GSt->Tilldela_PShema(1, 0, 1, 1, Shema());
  CavCopies().ProjectShemas = std::make_unique<ShemaGrupp>();
  ClimateWork().GSt->tilldela_NyShemagrupp(*CavCopies().ProjectShemas);
  CavRemoveFanSchedule(1);
  EXPECT_LT(CavCopies().ProjectShemas->ExistShema(1, 0, 1, 1), 1);
  EXPECT_EQ(ClimateWork().GSt->ExistShema(1, 0, 1, 1), 1);
}

TEST_F(VCavSmall, ThePointerMarksTheScheduleButtonUnderIt) {
  CavScheduleHover(*form_, "EditSh");
  EXPECT_EQ(form_->BackColor("EditSh"), kCavHoverColour);
  EXPECT_EQ(form_->BackColor("DelSh"), kCavPlainColour);
  CavScheduleHover(*form_, "DelSh");
  EXPECT_EQ(form_->BackColor("EditSh"), kCavPlainColour);
  EXPECT_EQ(form_->BackColor("DelSh"), kCavHoverColour);
  CavScheduleHover(*form_, "Shedule");
  EXPECT_EQ(form_->BackColor("DelSh"), kCavPlainColour);
}

TEST_F(VCavSmall, SpecialAirChangeDetailsShowTheWorkingValues) {
  for (int i = 1; i <= 6; ++i) ClimateWork().Bvt_Details(1, 6, i) = 0.5f * static_cast<Single>(i);
  CavShowAirChangeDetails(*form_, 1);
  EXPECT_TRUE(Shown("Details6"));
  EXPECT_EQ(Text("Bvt_DetailsT", 0), "0,5");
  EXPECT_EQ(Text("Bvt_DetailsT", 5), "3");
}

// Each example shows the pattern its text describes (shares of the full flow; day 7..18).
TEST_F(VCavSmall, TheExampleDiagramsShowTheirFlowPatterns) {
  const auto flow = [](int example, double hour) { return CavExampleFlow(example, hour); };
  // 0: varies with the cooling need from the low (blue) line at 3 o'clock to the full (red) at 15.
  EXPECT_DOUBLE_EQ(flow(0, 3.0), 0.3);
  EXPECT_DOUBLE_EQ(flow(0, 15.0), 1.0);
  // 1: the same by day, the hygienic flow by night; 2: a higher floor by day.
  EXPECT_DOUBLE_EQ(flow(1, 15.0), 1.0);
  EXPECT_DOUBLE_EQ(flow(1, 3.0), 0.2);
  EXPECT_DOUBLE_EQ(flow(1, 22.0), 0.2);
  EXPECT_DOUBLE_EQ(flow(2, 7.0), 0.5);
  EXPECT_DOUBLE_EQ(flow(2, 3.0), 0.2);
  // 3: full flow all day; 4: full by day, hygienic by night.
  for (double hour : {0.0, 7.0, 12.0, 18.0, 23.5}) EXPECT_DOUBLE_EQ(flow(3, hour), 1.0);
  EXPECT_DOUBLE_EQ(flow(4, 12.0), 1.0);
  EXPECT_DOUBLE_EQ(flow(4, 18.0), 0.2);
  // 5: two flows, each found both by day and by night.
  bool fullDay = false, lowDay = false, fullNight = false, lowNight = false;
  for (int k = 0; k < 96; ++k) {
    const double hour = k / 4.0, q = flow(5, hour);
    EXPECT_TRUE(q == 1.0 || q == 0.5) << hour;
    const bool day = hour >= 7.0 && hour < 18.0;
    (q == 1.0 ? (day ? fullDay : fullNight) : (day ? lowDay : lowNight)) = true;
  }
  EXPECT_TRUE(fullDay && lowDay && fullNight && lowNight);
  // Each picture draws its curve and the red full-flow line.
  for (int example = 0; example < kCavFlowExamples; ++example) {
    RecordingCanvas canvas(2400, 1200);
    DrawCavFlowExample(canvas, example);
    EXPECT_GT(canvas.Ops().size(), 3u) << example;
  }
}

}  // namespace
}  // namespace qn7
