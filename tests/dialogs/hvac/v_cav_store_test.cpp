#include "dialogs/hvac/v_cav_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "dialogs/hvac/v_cav_fields.h"
#include "dialogs/hvac/v_cav_flow_limits.h"
#include "dialogs/hvac/v_cav_host.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class VCavStoreHost : public VCavHost {
 public:
  int edited = 0;
  bool DaySplitOn() const override { return true; }
  bool CoolingRequirementOn() const override { return true; }
  Single LowestDayTemperature() const override { return 20.0f; }
  FormAccess* DesignFlowForm() override { return nullptr; }
  void MarkEdited() override { ++edited; }
  void SetOpenerEnabled(bool) override {}
};

// Sentinels the store must leave where a system kind does not write.
constexpr Single kVCavStoreUntouched = 77.0f;

class VCavStore : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    for (const auto& [n, text] : {std::pair<Integer, const char*>{3314, "t3314"}, {3315, "t3315"}, {3316, "t3316"},
                                  {3317, "t3317"}, {3318, "t3318"}, {3319, "t3319"}, {3323, "t3323 ("}, {3325, "t3325"},
                                  {3326, "t3326"}, {3327, "t3327"}, {3331, "t3331 "}, {5571, "q("}, {5572, ")"},
                                  {5573, "keep?"}, {5574, "check"}, {388, "leak"}, {3321, "out"}, {3322, "swap"}})
      popt().Language().SetStrings(n, text);
  }
  // Every catalogued control shown, the unit lists filled; the flows typed in the internal unit.
  void Fresh(Integer kind, Integer ud) {
    ResetAllState();
    SetUp();
    runTables().USERDAY_I = ud;
    host_ = VCavStoreHost{};
    form_ = std::make_unique<MapFormAccess>(kCavFormName);
    for (const VCavControl& c : CavControls()) {
      MapFormAccess::Control& made = form_->Add(c.name, c.kind, c.index);
      if (std::string(c.kind) == "ComboBox") {
        for (int i = 0; i <= 11; ++i) made.items.push_back(std::to_string(i));
        made.listIndex = 0;
      }
    }
    const std::pair<const char*, int> flows[] = {{"MaxFlowExc", -1}, {"MinFlowExc", -1}, {"HygDayExc", 0},
                                                 {"HygNightExc", 0}, {"HygDayExc", 1}, {"HygNightExc", 1}};
    const char* typed[] = {"4", "1", "3", "2", "6", "5"};
    for (int i = 0; i < 6; ++i) Type(flows[i].first, flows[i].second, typed[i]);
    const char* internal[] = {"invalueMaxFlow", "invalueMinFlow"};
    Type(internal[0], -1, "4");
    Type(internal[1], -1, "1");
    Type("invalue", 1, "14");
    Type("invalue", 2, "-20");
    Type("invalue", 3, "18");
    Type("invalue", 4, "10");
    Type("invalue", 5, "60");
    Type("invalue", 8, "120");
    Type("leaking", -1, "0,1");
    Type("leakfakt", -1, "0,2");
    for (const char* tick : {"TwoFS", "outdtcaf", "HygienExist"}) form_->SetValue(tick, 1);
    ClimateControlWorkSet& w = ClimateWork();
    w.Bvt_Systemval.at(ud) = kind;
    for (Integer d = 1; d <= 2; ++d) {
      w.Bvt_SupplyAirFlow_Max.at(d) = w.Bvt_MinFlow.at(d, 0) = w.Bvt_DFlowBreak.at(d, 1) = kVCavStoreUntouched;
      w.Blt_TwoFlow.at(d) = w.Bvt_HygExist.at(d) = 7;
      w.Bvt_SupplyAirTemp_low.at(d) = kVCavStoreUntouched;
      for (int k = 0; k <= 12; ++k) CavCopies().Bv_FlowValueText.at(d, k) = "c" + std::to_string(k);
    }
  }
  void Type(const char* name, int index, const char* text) { form_->SetText(ControlId(name, index), text); }
  bool Store() { return StoreCav(*form_, host_, state_); }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes_;
  std::unique_ptr<MapFormAccess> form_;
  VCavStoreHost host_;
  VCavFormState state_;
};

// Which flows each system kind writes, for both user days; the other day keeps its values.
TEST_F(VCavStore, EachKindWritesItsFlows) {
  constexpr Single u = kVCavStoreUntouched;
  struct Row {
    Integer kind;
    Single full, hygDay, hygNight, minFlow, breakPoint;
    Integer twoFlow, hygExist;
    const char *dayText, *lowText;
  };
  const Row rows[] = {
      // 0, 2: no branch of their own; the day hygienic row shown is stored, min flow and break point not.
      {0, 4, 3, 2, u, u, 7, 7, "3", "c2"},
      // 1: two speeds: the low speed 1, the break point 120 limited to 100; the day row reset to "0".
      {1, 4, 0, 2, 1, 100, 1, 7, "0", "1"},
      {2, 4, 3, 2, u, u, 7, 7, "3", "c2"},
      // 3 with outdoor control: as 1, but the day row keeps its typed text; the full flow becomes
      // the larger hygienic flow max(3, 2) = 3.
      {3, 3, 3, 2, 1, 100, 1, 7, "3", "1"},
      // 4 with outdoor control: one speed, the break point never read.
      {4, 4, 3, 2, 1, u, 0, 7, "3", "1"},
      // 5: the support ventilation 6 and 5; the low-speed text from the copy of kind 5.
      {5, 4, 6, 5, u, u, 7, 1, "3", "c5"},
  };
  for (const Row& r : rows) {
    for (Integer ud = 1; ud <= 2; ++ud) {
      Fresh(r.kind, ud);
      ASSERT_TRUE(Store()) << r.kind;
      const ClimateControlWorkSet& w = ClimateWork();
      const std::string at = "kind " + std::to_string(r.kind) + " day " + std::to_string(ud);
      EXPECT_FLOAT_EQ(w.Bvt_SupplyAirFlow_Max.at(ud), r.full) << at;
      EXPECT_FLOAT_EQ(w.Bvt_HygienFlow.at(ud, 1), r.hygDay) << at;
      EXPECT_FLOAT_EQ(w.Bvt_HygienFlow.at(ud, 2), r.hygNight) << at;
      EXPECT_FLOAT_EQ(w.Bvt_MinFlow.at(ud, 0), r.minFlow) << at;
      EXPECT_FLOAT_EQ(w.Bvt_DFlowBreak.at(ud, 1), r.breakPoint) << at;
      EXPECT_EQ(w.Blt_TwoFlow.at(ud), r.twoFlow) << at;
      EXPECT_EQ(w.Bvt_HygExist.at(ud), r.hygExist) << at;
      EXPECT_EQ(w.Bvt_FlowExcData.at(ud, 3), r.dayText) << at;
      EXPECT_EQ(w.Bvt_FlowExcData.at(ud, 2), r.lowText) << at;
      EXPECT_EQ(w.Bvt_FlowExcData.at(ud, 1), "4") << at;
      EXPECT_FLOAT_EQ(w.Bvt_SupplyAirTemp_low.at(ud), 14.0f) << at;
      EXPECT_FLOAT_EQ(w.Bvt_Verkningsgrad.at(ud), 60.0f) << at;
      EXPECT_FLOAT_EQ(w.Bvt_ForcedNightCool_OFF.at(ud), 17.0f) << at;
      const Integer other = 3 - ud;
      EXPECT_FLOAT_EQ(w.Bvt_SupplyAirFlow_Max.at(other), u) << at;
      EXPECT_FLOAT_EQ(w.Bvt_SupplyAirTemp_low.at(other), u) << at;
      EXPECT_EQ(host_.edited, 1) << at;
      EXPECT_EQ(boxes_.MsgBoxCount(), 0u) << at;
    }
  }
}

// Natural draught without support ventilation: zero flows and "0" texts, speeds kept.
TEST_F(VCavStore, DraughtWithoutSupportVentilationStoresZeroFlows) {
  Fresh(5, 1);
  form_->SetValue("HygienExist", 0);
  ASSERT_TRUE(Store());
  const ClimateControlWorkSet& w = ClimateWork();
  EXPECT_EQ(w.Bvt_HygExist.at(1), 0);
  EXPECT_FLOAT_EQ(w.Bvt_HygienFlow.at(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(w.Bvt_HygienFlow.at(1, 2), 0.0f);
  for (int k : {2, 5, 6}) EXPECT_EQ(w.Bvt_FlowExcData.at(1, k), "0") << k;
  EXPECT_EQ(w.Blt_TwoFlow.at(1), 7);
  EXPECT_FLOAT_EQ(w.Bvt_MinFlow.at(1, 0), kVCavStoreUntouched);
}

// A step that fails stores nothing, names the input its marker reached and leaves the dialog open.
TEST_F(VCavStore, AFailingStepLeavesTheWorkingSetWhole) {
  struct Case {
    const char* box;
    int index;
    const char* message;
  };
  // 1e40 is beyond a Single.
  const Case cases[] = {{"invalue", 1, "t3314"}, {"invalue", 2, "t3325"}, {"invalue", 3, "t3316"},
                        {"invalue", 4, "t3326"}, {"invalue", 5, "t3317"}, {"CTTD", -1, "t3318"},
                        {"fantal", -1, "t3318"}, {"invalue", 8, "t3327"}, {"invalueMinFlow", -1, "t3331 0"}};
  for (const Case& c : cases) {
    Fresh(1, 2);
    Type(c.box, c.index, "1e40");
    const std::unique_ptr<ClimateControlWorkSet> before = ClimateWork().Clone();
    // A question about a temperature above the room's is answered by its default, Yes.
    boxes_.Clear();
    EXPECT_FALSE(Store()) << c.box << c.index;
    const ClimateControlWorkSet& w = ClimateWork();
    EXPECT_FLOAT_EQ(w.Bvt_SupplyAirFlow_Max.at(2), kVCavStoreUntouched) << c.box << c.index;
    EXPECT_FLOAT_EQ(w.Bvt_SupplyAirTemp_low.at(2), kVCavStoreUntouched) << c.box << c.index;
    EXPECT_EQ(w.Bvt_FlowExcData.at(2, 1), before->Bvt_FlowExcData.at(2, 1)) << c.box << c.index;
    EXPECT_EQ(w.Bvt_SpecialInairI.at(2, 2), before->Bvt_SpecialInairI.at(2, 2)) << c.box << c.index;
    EXPECT_EQ(host_.edited, 0) << c.box << c.index;
    ASSERT_FALSE(boxes_.Records().empty()) << c.box << c.index;
    const auto& last = boxes_.Records().back();
    EXPECT_EQ(last.prompt, c.message) << c.box << c.index;
    EXPECT_EQ(last.title, "t3315") << c.box << c.index;
  }
}

TEST_F(VCavStore, MarkersPickTheirMessages) {
  const std::pair<int, const char*> rows[] = {{1, "t3314"}, {2, "t3325"}, {3, "t3316"}, {4, "t3326"},
                                              {5, "t3317"}, {6, "t3318"}, {7, "t3319"}, {8, "t3327"},
                                              {-99, "t3331 -99"}, {-80, "t3331 -80"}, {0, "t3331 0"}};
  for (const auto& [marker, text] : rows) EXPECT_EQ(CavStoreFailureText(marker), text) << marker;
}

// The questions: one about the supply temperatures, the outdoor limits, the leakage.
TEST_F(VCavStore, QuestionsKeepOrReplaceTheValue) {
  // Lowest day temperature 20: the low 24 is asked about; No puts 20 there; the high 26 is
  // neither asked about nor changed.
  Fresh(1, 1);
  Type("invalue", 1, "24");
  Type("invalue", 3, "26");
  boxes_.QueueAnswers({vbNo});
  ASSERT_TRUE(Store());
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records().at(0).prompt, "q(20)\r\nkeep?");
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_SupplyAirTemp_low.at(1), 20.0f);
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_SupplyAirTemp_high.at(1), 26.0f);

  // Outdoor limit of the high temperature -10 below the low one's 5: No takes 5.
  Fresh(1, 1);
  Type("invalue", 2, "5");
  Type("invalue", 4, "-10");
  boxes_.QueueAnswers({vbNo});
  ASSERT_TRUE(Store());
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_UteTempMax_inblås.at(1), 5.0f);

  // Leakage 0.5 at equal temperatures above 0.3 at 20 degrees colder: No stores 0.5 twice, Yes keeps both.
  for (const auto& [answer, colder] : {std::pair<int, Single>{vbNo, 0.5f}, {vbYes, 0.3f}}) {
    Fresh(1, 1);
    Type("leaking", -1, "0,5");
    Type("leakfakt", -1, "0,3");
    boxes_.Clear();
    boxes_.QueueAnswers({answer});
    ASSERT_TRUE(Store());
    EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
    EXPECT_FLOAT_EQ(ClimateWork().Bvt_Leaking, 0.5f);
    EXPECT_FLOAT_EQ(ClimateWork().Bvt_Leaking2, colder) << answer;
  }
}

// A break-point unit beyond the two the row knows is reported and the break point kept.
TEST_F(VCavStore, AnUnknownBreakPointUnitIsReported) {
  Fresh(1, 1);
  form_->SetListIndex(ControlId("SelSort", 8), 2);
  ASSERT_TRUE(Store());
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records().at(0).title, "Module:V_CAV-OK");
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_DFlowBreak.at(1, 1), kVCavStoreUntouched);
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_MinFlow.at(1, 0), 1.0f);
}

// A full flow typed in another unit is stored converted; its text and unit as typed.
TEST_F(VCavStore, AFullFlowInAnotherUnitIsStoredConverted) {
  Fresh(1, 1);
  Bv().Bv_Totalyta = 200.0f;
  // Unit 3 is l/s for the whole building: 400 l/s over 200 m2 = 2 l/(s m2).
  form_->SetListIndex("SelSortMaxFlow", 3);
  CavCopies().Bv_FlowUnitSort.at(1, 1) = 3;
  Type("MaxFlowExc", -1, "400");
  ASSERT_TRUE(Store());
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_SupplyAirFlow_Max.at(1), 2.0f);
  EXPECT_EQ(ClimateWork().Bvt_FlowExcData.at(1, 1), "400");
  EXPECT_EQ(ClimateWork().Bvt_FlowExcSort.at(1, 1), 3);
}

// A ticked box keeps a stored true of -1 (the run tests some flags against 1); unticked is 0,
// a fresh tick 1.
TEST_F(VCavStore, AStoredTrueOfMinusOneSurvivesTheOk) {
  struct Row {
    Integer stored;
    int ticked;
    Integer expected;
  };
  for (const Row& r : {Row{-1, 1, -1}, Row{-1, 0, 0}, Row{0, 1, 1}, Row{1, 1, 1}}) {
    Fresh(1, 1);
    ClimateControlWorkSet& w = ClimateWork();
    w.Blt_AC.at(1) = w.Blt_FreeCool.at(1) = w.Bvt_NightOnlyLowFlow.at(1) = w.Bvt_SpecialInairI.at(1, 3) = r.stored;
    for (const char* box : {"AC", "FreeCooling", "FFnatt", "indtcaf"}) form_->SetValue(box, r.ticked);
    ASSERT_TRUE(Store());
    const std::string at = std::to_string(r.stored) + " ticked " + std::to_string(r.ticked);
    EXPECT_EQ(w.Blt_AC.at(1), r.expected) << at;
    EXPECT_EQ(w.Blt_FreeCool.at(1), r.expected) << at;
    EXPECT_EQ(w.Bvt_NightOnlyLowFlow.at(1), r.expected) << at;
    EXPECT_EQ(w.Bvt_SpecialInairI.at(1, 3), r.expected) << at;
  }
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

class VCavFlowLimits : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    runTables().USERDAY_I = 2;
    for (const char* box : {"MaxFlowExc", "MinFlowExc", "invalueMaxFlow", "invalueMinFlow"})
      form_.Add(box, "TextBox").text = "old";
    Bv().Bv_Totalyta = 200.0f;
  }
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  MapFormAccess form_{kCavFormName};
  VCavFormState state_;
};

// Only the box being edited converts; unit 0 passes the text as typed, another unit converts
// the number (unit 3, l/s of the building: 300 / 200 m2 = 1,5; empty = 0).
TEST_F(VCavFlowLimits, OnlyTheEditedBoxConvertsIntoItsInternalBox) {
  struct Row {
    const char* focus;
    const char* box;
    Integer sort;
    const char* typed;
    const char* internal;
    bool updated;
  };
  const Row rows[] = {
      {"MaxFlowExc", "MaxFlowExc", 0, "abc", "abc", true}, {"MaxFlowExc", "MaxFlowExc", 3, "300", "1,5", true},
      {"MaxFlowExc", "MaxFlowExc", 3, "", "0", true},      {"MinFlowExc", "MinFlowExc", 3, "100", "0,5", true},
      {"MinFlowExc", "MaxFlowExc", 3, "300", "old", false}, {"unset 3", "MinFlowExc", 0, "7", "old", false},
  };
  for (const Row& r : rows) {
    const std::string internal = std::string(r.box) == "MaxFlowExc" ? "invalueMaxFlow" : "invalueMinFlow";
    form_.SetText(internal, "old");
    CavCopies().Bv_FlowUnitSort.at(2, std::string(r.box) == "MaxFlowExc" ? 1 : 2) = r.sort;
    CavFlowLimitGotFocus(state_, r.focus);
    form_.SetText(r.box, r.typed);
    EXPECT_EQ(CavFlowLimitChange(form_, state_, r.box), r.updated) << r.focus << " " << r.box << " " << r.typed;
    EXPECT_EQ(form_.Text(internal), r.internal) << r.focus << " " << r.box << " " << r.typed;
  }
}

}  // namespace
}  // namespace qn7
