#include "dialogs/hvac/v_cav_advanced.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/hvac/v_cav_fields.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/project_start_defaults.h"
#include "platform/form_layout.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The panel of the constant-air-volume dialog on a map form laid out from the dialog's catalogue,
// for user day 1 of a chosen kind whose working set holds that kind's start defaults.
class VCavAdvanced : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Fresh(1);
  }
  void Fresh(Integer kind) {
    ResetAllState();
    form_ = std::make_unique<MapFormLayout>(kCavFormName, kCavWidth, kCavHeight);
    state_ = VCavFormState{};
    for (const VCavControl& c : CavControls()) {
      MapFormAccess::Control& made = form_->Add(c.name, c.kind, c.index);
      made.caption = c.caption;
      made.text = c.caption;
      made.visible = CavShownAtDesign(c);
      MapFormLayout::Look& look = form_->LookOf(ControlId(c.name, c.index));
      look.left = c.left;
      look.top = c.top;
    }
    Language& texts = popt().Language();
    for (const auto& [n, text] : {std::pair<Integer, const char*>{5553, "givare"}, {5554, "VVX = "}, {5555, "monterad"},
                                  {kCavNoExchangerText, "utan VVX"}})
      texts.SetStrings(n, text);
    ClimateControlWorkSet& w = ClimateWork();
    w.Bvt_Systemval.at(1) = kind;
    for (int i = 1; i <= 6; ++i)
      for (int j = 0; j <= 6; ++j) w.Bvt_Details(1, i, j) = StartDefaults().Bv_DetailsDefault(kind, i, j);
    w.Bvt_InAirProtected.at(1) = -5.0f;
    Type("invalue", 1, "18");
    Type("invalue", 5, "0");
    Type("fantal", -1, "2");
  }
  void Type(const char* name, int index, const std::string& text) { form_->SetText(ControlId(name, index), text); }
  void TypeShare(int index, const std::string& text) {
    CavLeesGotFocus(state_, index);
    Type("Lees", index, text);
    CavLeesChange(*form_, state_, 1, index);
  }
  void Choose(const char* name, int count, int chosen) {
    for (int i = 0; i < count; ++i) form_->SetValue(ControlId(name, i), i == chosen ? 1 : 0);
  }
  FanSchematic Open() { return CavAdvancedOpen(*form_, state_, 1, [this] { ++chainViews_; }); }
  std::string Text(const char* name, int index = -1) const { return form_->Text(ControlId(name, index)); }
  std::string Caption(const char* name, int index = -1) const { return form_->Caption(ControlId(name, index)); }
  bool Shown(const char* name, int index = -1) const { return form_->Visible(ControlId(name, index)); }
  bool Chosen(const char* name, int index) const { return form_->Value(ControlId(name, index)) != 0; }
  Single D(int i, int j) const { return ClimateWork().Bvt_Details(1, i, j); }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  std::unique_ptr<MapFormLayout> form_;
  VCavFormState state_;
  int chainViews_ = 0;
};

// Opening a CAV system without heat recovery: the defaults' values reach the fields (shares
// 0, 5, 35, 25, 5, 0: remainder 100 − 70 = 30), the exchanger's shares 1 and 4 and both fans'
// before/after options are hidden, the sensor caption carries the supply temperature.
TEST_F(VCavAdvanced, OpeningFillsTheFieldsAndLaysOutByHeatRecovery) {
  EXPECT_FALSE(Shown("AdvancedPic"));
  const FanSchematic s = Open();
  EXPECT_TRUE(Shown("AdvancedPic"));
  EXPECT_EQ(chainViews_, 1);
  EXPECT_EQ(Text("InFan_EngEff"), "90");
  EXPECT_EQ(Text("ExhaustFan_FanEff"), "90");
  EXPECT_TRUE(Chosen("InFan_position", 1));
  EXPECT_TRUE(Chosen("InFan_EngHeat", 0));
  EXPECT_FALSE(Chosen("InFan_EngHeat", 1));
  EXPECT_EQ(Text("Lees", 2), "35");
  EXPECT_EQ(Text("Lees", 3), "25");
  EXPECT_EQ(Text("Lees", 6), "30.0");
  EXPECT_EQ(Text("Lees", 8), "2");
  EXPECT_EQ(Text("LowLimit"), "-5");
  EXPECT_EQ(Caption("DiffTemp", 11), "givare 18°C");
  for (int n : {0, 2, 3, 5}) EXPECT_TRUE(Shown("Lees", n)) << n;
  for (int n : {1, 4}) EXPECT_FALSE(Shown("Lees", n)) << n;
  for (const char* place : {"InFan_position", "ExhaustFan_position"})
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(Shown(place, i)) << place << i;
  EXPECT_EQ(Caption("InAirFanFramel", 4), "utan VVX");
  EXPECT_EQ(form_->LookOf(ControlId("InAirFanFramel", 10)).top, 1080);
  EXPECT_TRUE(Shown("InAirFanFrame", 0));
  EXPECT_TRUE(Shown("LowLimit"));
  EXPECT_FALSE(s.heatRecovery);
  EXPECT_TRUE(s.supplyFan);

  // With an efficiency of 75 % the exchanger appears; the options come back with it.
  Type("invalue", 5, "75");
  EXPECT_TRUE(Open().heatRecovery);
  for (int n : {1, 4}) EXPECT_TRUE(Shown("Lees", n)) << n;
  for (const char* place : {"InFan_position", "ExhaustFan_position"})
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Shown(place, i)) << place << i;
  EXPECT_EQ(Caption("InAirFanFramel", 10), "monterad");
  EXPECT_EQ(form_->LookOf(ControlId("InAirFanFramel", 4)).top, 840);
  EXPECT_EQ(Caption("Tv", 4), "VVX = 75 %");
}

// The worked case: all four efficiencies 90, motors in the duct, both fans after the exchanger,
// SFP 2, shares 10, 20, 10, 10, 20, 10, sensor share 50, supply air 18 °C.
// ηS = ηE = 0.81, λ = 0.19, k = 20 / 1215.6 = 0.016453, kw = 0.81·k = 0.013327.
// Sections: 10·kw = 0.13, 20·kw = 0.27, section 2 with the supply fan's own loss
// (10 + 100·0.19)·kw = 0.39; the fans 100·k·(0.19/0.19)·0.19·0.5 = 0.16; sensor 18 + 50·kw = 18.67.
TEST_F(VCavAdvanced, TypingAShareRecalculatesTheWholeDistribution) {
  Type("invalue", 5, "60");
  Open();
  const char* shares[] = {"10", "20", "10", "10", "20", "10"};
  for (int i = 0; i < 6; ++i) Type("Lees", i, shares[i]);
  Type("Lees", 7, "50");
  Type("Lees", 8, "2");
  TypeShare(2, "10");
  EXPECT_EQ(Text("Lees", 6), "20.0");
  const char* rises[] = {"0.13°C", "0.27°C", "0.39°C", "0.13°C", "0.27°C", "0.13°C", "0.16°C", "0.16°C"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Caption("DiffTemp", i), rises[i]) << i;
  EXPECT_EQ(Caption("DiffTemp", 10), "18.67 °C");
  EXPECT_FALSE(Shown("DiffTemp", 8));
  EXPECT_FALSE(Shown("DiffTemp", 9));
  EXPECT_EQ(form_->LookOf(ControlId("DiffTemp", 6)).left, 5160);
  EXPECT_EQ(form_->LookOf(ControlId("DiffTemp", 7)).left, 2520);

  // The supply motor in a heated space: its heat (1 − 0.9)·2/2 = 0.10 from the dialog's SFP,
  // and the fan keeps only its own loss 1 − 0.9: 100·k·(0.1/0.19)·0.19·0.5 = 0.08.
  Choose("InFan_EngHeat", 3, 1);
  ASSERT_TRUE(CavUpdateFanDetails(*form_, state_, 1, 0));
  EXPECT_TRUE(Shown("DiffTemp", 8));
  EXPECT_EQ(Caption("DiffTemp", 8), "0.10 kW/(m³/s)");
  EXPECT_EQ(Caption("DiffTemp", 6), "0.08°C");
  // A motor of 120 % outside the duct shows the out-of-range picture; in the duct no motor
  // picture at all, the out-of-range one included.
  Type("InFan_EngEff", -1, "120");
  FanSchematic s = *CavUpdateFanDetails(*form_, state_, 1, 0);
  EXPECT_TRUE(s.motor[2]);
  EXPECT_FALSE(s.motor[0]);
  Choose("InFan_EngHeat", 3, 0);
  s = *CavUpdateFanDetails(*form_, state_, 1, 0);
  EXPECT_FALSE(s.motor[0]);
  EXPECT_FALSE(s.motor[2]);
  EXPECT_FALSE(Shown("DiffTemp", 8));

  // The supply fan before the exchanger moves with its label.
  Choose("InFan_position", 2, 0);
  s = *CavUpdateFanDetails(*form_, state_, 1, 0);
  EXPECT_EQ(s.supplyFanX, 2520);
  EXPECT_EQ(form_->LookOf(ControlId("DiffTemp", 6)).left, 2520);
}

// Only the box the user edits recalculates: a change from code, or of a box after it lost the
// focus, leaves the fields alone; index 6 runs only while Lees6 is edited.
TEST_F(VCavAdvanced, TheActiveInputGuard) {
  Open();
  Type("Lees", 0, "50");
  EXPECT_FALSE(CavLeesChange(*form_, state_, 1, 0));
  EXPECT_EQ(Text("Lees", 6), "30.0");
  CavLeesGotFocus(state_, 3);
  EXPECT_EQ(state_.EditingField, "Lees3");
  EXPECT_FALSE(CavUpdateFanDetails(*form_, state_, 1, 6));
  EXPECT_EQ(Text("Lees", 6), "30.0");
  CavLeesLostFocus(state_, 3);
  EXPECT_EQ(state_.EditingField, "unset 3");
  EXPECT_FALSE(CavLeesChange(*form_, state_, 1, 3));
  EXPECT_EQ(Text("Lees", 6), "30.0");
  // Typing in Lees(4) recalculates with the 50 now in box 0: 100 − (50 + 5 + 35 + 25 + 5 + 0).
  CavLeesGotFocus(state_, 4);
  EXPECT_TRUE(CavLeesChange(*form_, state_, 1, 4));
  EXPECT_EQ(Text("Lees", 6), "-20.0");
}

// Typing the surroundings share rescales the six shares ("0.00") and keeps the typed text.
TEST_F(VCavAdvanced, TheSurroundingsShareRescalesTheSections) {
  struct Case {
    Integer kind;
    const char* share;
    const char* surroundings;
    const char* expected[6];
  };
  const Case cases[] = {
      {1, "10", "20", {"13.33", "13.33", "13.33", "13.33", "13.33", "13.33"}},
      {1, "10", "40", {"10.00", "10.00", "10.00", "10.00", "10.00", "10.00"}},
      {2, "0", "70", {"5.00", "5.00", "5.00", "5.00", "5.00", "5.00"}},
      {4, "10", "30", {"10", "10", "10", "70.00", "10", "10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surroundings);
    Fresh(c.kind);
    Open();
    for (int i = 0; i < 6; ++i) Type("Lees", i, c.share);
    TypeShare(6, c.surroundings);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text("Lees", i), c.expected[i]) << i;
    EXPECT_EQ(Text("Lees", 6), c.surroundings);
  }
  // The exhaust-air system the other way: 80 at section 3 leaves 20.0.
  TypeShare(3, "80");
  EXPECT_EQ(Text("Lees", 6), "20.0");
}

// The exhaust fan alone, 80 % and 80 %, motor in the duct, SFP 2: ηE = 0.64, λ = 0.36, and all
// of the fan's loss at the exhaust fan: 100·k·0.36·0.36 = 0.21 with k = 20/1215.6; the supply fan
// 0.00. The exhaust fan stands at its one place.
TEST_F(VCavAdvanced, TheExhaustFanAlone) {
  Fresh(4);
  Open();
  EXPECT_TRUE(Chosen("ExhaustFan_position", 0));
  EXPECT_FALSE(Shown("InAirFanFrame", 0));
  EXPECT_FALSE(Shown("LowLimit"));
  EXPECT_TRUE(Shown("Lees", 3));
  EXPECT_FALSE(Shown("Lees", 0));
  EXPECT_EQ(Text("Lees", 3), "100");
  EXPECT_EQ(Text("Lees", 6), "0.0");
  Type("ExhaustFan_EngEff", -1, "80");
  Type("ExhaustFan_FanEff", -1, "80");
  const FanSchematic s = *CavUpdateFanDetails(*form_, state_, 1, 0);
  EXPECT_EQ(Caption("DiffTemp", 7), "0.21°C");
  EXPECT_EQ(Caption("DiffTemp", 6), "0.00°C");
  EXPECT_EQ(form_->LookOf(ControlId("DiffTemp", 7)).left, 4680);
  EXPECT_EQ(s.exhaustFanX, 4680);
  EXPECT_EQ(s.exhaustDuctLeft, 4440);
  EXPECT_FALSE(s.supplyDuct);
}

// "Sätt standardvärden" and "Sätt värden för system utan förluster" change only the fields.
TEST_F(VCavAdvanced, DefaultsAndTheLosslessSystem) {
  struct Case {
    Integer kind;
    bool lossless;
    const char* efficiency;
    const char* shares[6];
    const char* remainder;
    const char* sensor;
  };
  const Case cases[] = {
      {1, false, "90", {"0", "5", "35", "25", "5", "0"}, "30.0", "givare 18°C"},
      {3, true, "100", {"0", "0", "0", "0", "0", "0"}, "100.0", "inbl.temp=18°C"},
      {4, false, "90", {"0", "0", "0", "100", "0", "0"}, "0.0", "givare 18°C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Fresh(c.kind);
    Open();
    for (const char* box : {"InFan_EngEff", "InFan_FanEff", "ExhaustFan_EngEff", "ExhaustFan_FanEff"}) Type(box, -1, "7");
    for (int i = 0; i < 6; ++i) Type("Lees", i, "9");
    Type("LowLimit", -1, "12");
    ClimateWork().Bvt_Details(1, 3, 1) = 55.0f;
    CavAdvancedDefaults(*form_, state_, 1, c.lossless);
    EXPECT_EQ(Text("LowLimit"), "-99");
    for (const char* box : {"InFan_EngEff", "InFan_FanEff", "ExhaustFan_EngEff", "ExhaustFan_FanEff"})
      EXPECT_EQ(Text(box), c.efficiency) << box;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Text("Lees", i), c.shares[i]) << i;
    EXPECT_EQ(Text("Lees", 6), c.remainder);
    EXPECT_EQ(Caption("DiffTemp", 11), c.sensor);
    EXPECT_TRUE(Shown("DiffTemp", 11));
    EXPECT_EQ(D(3, 1), 55.0f);
    EXPECT_TRUE(Shown("AdvancedPic"));
  }
}

// The panel's OK by kind. The option codes are the run's: motor place 0 is "i kanal" (the run
// heats the air with the whole motor loss), 1 "i uppvärmt utrymme" (the motor's heat to the
// rooms), 2 "i ouppvärmt utrymme"; fan place 1 is after the heat exchanger.
TEST_F(VCavAdvanced, OkStoresTheFieldsByKind) {
  // Two fans: every field as typed; the SFP box goes back to the dialog.
  Type("invalue", 5, "60");
  Open();
  Type("InFan_EngEff", -1, "81");
  Type("InFan_FanEff", -1, "82");
  Type("ExhaustFan_EngEff", -1, "83");
  Type("ExhaustFan_FanEff", -1, "84");
  for (int i = 0; i < 6; ++i) Type("Lees", i, std::to_string(i + 1));
  Type("Lees", 7, "40");
  Type("Lees", 8, "1.5");
  Type("LowLimit", -1, "3");
  Choose("InFan_position", 2, 0);
  Choose("InFan_EngHeat", 3, 1);
  Choose("ExhaustFan_EngHeat", 3, 2);
  CavAdvancedOk(*form_, 1);
  EXPECT_FALSE(Shown("AdvancedPic"));
  EXPECT_EQ(Text("fantal"), "1.5");
  EXPECT_EQ(ClimateWork().Bvt_InAirProtected.at(1), 3.0f);
  const Single shares[] = {D(1, 1), D(1, 2), D(1, 3), D(2, 1), D(2, 2), D(2, 3)};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(shares[i], static_cast<Single>(i + 1)) << i;
  EXPECT_EQ(D(3, 1), 81.0f);
  EXPECT_EQ(D(3, 2), 82.0f);
  EXPECT_EQ(D(4, 1), 83.0f);
  EXPECT_EQ(D(4, 2), 84.0f);
  EXPECT_EQ(D(5, 1), 40.0f);
  EXPECT_EQ(D(3, 3), 0.0f);
  EXPECT_EQ(D(4, 3), 1.0f);
  EXPECT_EQ(D(3, 4), 1.0f);
  EXPECT_EQ(D(4, 4), 2.0f);
  // A group with nothing chosen leaves its entry.
  Choose("ExhaustFan_EngHeat", 3, -1);
  Choose("InFan_EngHeat", 3, 0);
  CavAdvancedOk(*form_, 1);
  EXPECT_EQ(D(4, 4), 2.0f);
  EXPECT_EQ(D(3, 4), 0.0f);

  // The exhaust fan alone: its efficiencies stand for both fans, the low limit is -99 whatever
  // the box shows, the exhaust fan before and the supply fan after, one motor place for both.
  Fresh(4);
  Open();
  Type("ExhaustFan_EngEff", -1, "70");
  Type("ExhaustFan_FanEff", -1, "75");
  Type("InFan_EngEff", -1, "10");
  Type("Lees", 3, "60");
  Type("Lees", 0, "9");
  Type("LowLimit", -1, "8");
  Choose("ExhaustFan_EngHeat", 3, 1);
  CavAdvancedOk(*form_, 1);
  EXPECT_EQ(ClimateWork().Bvt_InAirProtected.at(1), -99.0f);
  EXPECT_EQ(D(4, 1), 70.0f);
  EXPECT_EQ(D(4, 2), 75.0f);
  EXPECT_EQ(D(3, 1), 70.0f);
  EXPECT_EQ(D(3, 2), 75.0f);
  EXPECT_EQ(D(2, 1), 60.0f);
  EXPECT_EQ(D(1, 1), 0.0f);
  EXPECT_EQ(D(4, 3), 0.0f);
  EXPECT_EQ(D(3, 3), 1.0f);
  EXPECT_EQ(D(4, 4), 1.0f);
  EXPECT_EQ(D(3, 4), 1.0f);

  // Natural draught ignores the efficiency boxes: 90 for all four, both after, motors in the duct.
  Fresh(5);
  Open();
  for (const char* box : {"InFan_EngEff", "InFan_FanEff", "ExhaustFan_EngEff", "ExhaustFan_FanEff"}) Type(box, -1, "50");
  Type("Lees", 3, "12");
  CavAdvancedOk(*form_, 1);
  EXPECT_EQ(ClimateWork().Bvt_InAirProtected.at(1), -99.0f);
  for (int fan : {3, 4}) {
    EXPECT_EQ(D(fan, 1), 90.0f);
    EXPECT_EQ(D(fan, 2), 90.0f);
    EXPECT_EQ(D(fan, 3), 1.0f);
    EXPECT_EQ(D(fan, 4), 0.0f);
  }
  EXPECT_EQ(D(2, 1), 12.0f);
}

TEST_F(VCavAdvanced, CancelStoresNothing) {
  Open();
  Type("InFan_EngEff", -1, "10");
  Type("Lees", 8, "9");
  CavAdvancedCancel(*form_);
  EXPECT_FALSE(Shown("AdvancedPic"));
  EXPECT_EQ(D(3, 1), 90.0f);
  EXPECT_EQ(Text("fantal"), "2");
}

}  // namespace
}  // namespace qn7
