// The value grid of the older internal-loads dialog User, the room types' shares, persons given
// as a number and the local-cooling panel: the input rules of the boxes, the two coincidence
// options with their questions, the share in percent and m² with its bar and warning colours,
// the conversion of the persons row, and the cooling requirement's power kept until OK.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/loads/user_dialog.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/loads/shema_grupp.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"
#include "user_dialog_fixture.h"

namespace qn7 {
namespace {

using test::UserDialogRig;

class UserGridTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    Bv().Bv_Totalyta = 200;
    Bv().Bv_A_Sam = 1;
    Bv().Bv_Ene_Eff = 0;
    LvInput& lv = Lv();
    lv.Ll_Max_rumstyper = 1;
    lv.Lv_diff_area[1] = 100;
    lv.Lv_PersonVärmeValue = 100;
    for (int I = 1; I <= 3; ++I)
      for (int u = 1; u <= 2; ++u)
        for (int j = 1; j <= 3; ++j)
          for (int c = 1; c <= 2; ++c)
            for (int d = 1; d <= 2; ++d) {
              lv.Lv_Load.at(u, j, c, d, I) = 5;
              lv.Lv_SamEne.at(u, j, c, d, I) = 1;
              lv.Lv_SamEff.at(u, j, c, d, I) = 1;
            }
  }
  void Open() {
    rig = std::make_unique<UserDialogRig>();
    rig->Open();
  }
  // Two room types of 100 m² each.
  static void TwoHalves() {
    Lv().Ll_Max_rumstyper = 2;
    Lv().Lv_diff_area[1] = 50;
    Lv().Lv_diff_area[2] = 50;
  }
  void ClickWithFocus(const std::string& box, int value) {
    rig->dialog.OnEvent(box, kNoIndex, "GotFocus");
    rig->form.SetValue(box, value);
  }
  std::size_t OkQuestions() const { return windows.Count(ScriptedMessageWindows::Box::Ok_Form); }
  static std::string Text(Integer n) { return popt().Language().Strings(n); }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScopedMessageWindows windows;
  std::unique_ptr<UserDialogRig> rig;
};

TEST_F(UserGridTest, OpeningWithoutCoincidenceShowsEveryFactorAsOne) {
  Bv().Bv_A_Sam = 0;
  Lv().Ll_Max_rumstyper = 0;
  Lv().Lv_SamEne.at(1, 1, 1, 1, 1) = 0.4f;
  Open();
  for (int g = 0; g <= 2; ++g)
    for (int k = 0; k <= 3; ++k) {
      EXPECT_EQ(rig->Text(ControlId(kUserEnergyRows[g], k)), "1");
      EXPECT_EQ(rig->Text(ControlId(kUserPowerRows[g], k)), "1");
      EXPECT_FALSE(rig->form.Visible(ControlId(kUserEnergyRows[g], k)));
    }
  EXPECT_EQ(rig->host.sizes["Shape2(0)"].second, 30);
  EXPECT_EQ(rig->form.Value("A_Sam"), 0);
  // No room types stored: one, on the single-room panel.
  EXPECT_EQ(rig->dialog.Get_Llt_Max_rumstyper(), 1);
  EXPECT_TRUE(rig->form.Visible("simple"));
  EXPECT_EQ(rig->form.Min("VScroll1"), 1);
}

TEST_F(UserGridTest, SummerBoxesCarryTheWinterOnesUntilTheLoadVaries) {
  Open();
  rig->form.SetText(ControlId("bvarde", 0), "7");
  rig->form.SetText(ControlId("bvarde", 3), "2");
  EXPECT_EQ(rig->Text(ControlId("bvarde", 2)), "7");
  EXPECT_EQ(rig->Text(ControlId("bvarde", 1)), "5");
  rig->Tick(ControlId("vbel", 0), 1);
  rig->form.SetText(ControlId("bvarde", 0), "9");
  EXPECT_EQ(rig->Text(ControlId("bvarde", 2)), "7");
  EXPECT_EQ(rig->host.sizes["Shape2(0)"].first, 325);
  EXPECT_EQ(rig->host.lefts["wa(0)"], 464);
  EXPECT_TRUE(rig->form.Visible(ControlId("tex", 2)));
  EXPECT_TRUE(rig->form.Visible(ControlId("bvarde", 3)));
  EXPECT_TRUE(appState().Ps_InputTouched);
  // A box left is written back as its number.
  rig->Type(ControlId("bsvarde", 1), "0,50");
  EXPECT_EQ(rig->Text(ControlId("bsvarde", 1)), "0.5");
}

TEST_F(UserGridTest, EnergyEqualsPowerCopiesTheEnergyFactorIntoThePowerRow) {
  Bv().Bv_Ene_Eff = 1;
  Open();
  EXPECT_EQ(OkQuestions(), 0u);
  EXPECT_FALSE(rig->form.Visible(ControlId("psevarde", 1)));
  EXPECT_EQ(rig->form.Caption(ControlId("sam", 2)), Text(user_text::kEnergyRowsAlone));
  rig->form.SetText(ControlId("psvarde", 1), "0.5");
  EXPECT_EQ(rig->Text(ControlId("psevarde", 1)), "0.5");
  EXPECT_EQ(rig->Text(ControlId("psevarde", 3)), "0.5");
  EXPECT_EQ(rig->Text(ControlId("psvarde", 3)), "0.5");
}

TEST_F(UserGridTest, TickingEnergyEqualsPowerAsksOnlyWhenAFactorDiffers) {
  TwoHalves();
  Lv().Lv_SamEff.at(1, 2, 2, 1, 2) = 0.7f;  // persons, summer night, room type 2 only
  Open();
  windows.QueueOkAnswer(kOkAnswerNo);
  rig->form.SetValue("Ene_Eff", 1);
  ASSERT_EQ(OkQuestions(), 1u);
  EXPECT_EQ(windows.Records().back().question.Info, Text(user_text::kPowerEqualsEnergy));
  EXPECT_FLOAT_EQ(rig->dialog.Lvt_SamEff.at(1, 2, 2, 1, 2), 0.7f);
  EXPECT_TRUE(rig->form.Visible(ControlId("psevarde", 0)));
  rig->form.SetValue("Ene_Eff", 0);
  rig->form.SetValue("Ene_Eff", 1);  // yes by default
  EXPECT_FLOAT_EQ(rig->dialog.Lvt_SamEff.at(1, 2, 2, 1, 2), 1.0f);
  EXPECT_FALSE(rig->form.Visible(ControlId("psevarde", 0)));
  EXPECT_EQ(rig->host.sizes["Shape2(1)"].second, 50);
}

TEST_F(UserGridTest, ClearingCoincidenceResetsTheFactorsAfterAskingWhenOneIsNotOne) {
  Open();
  ClickWithFocus("A_Sam", 0);  // all factors 1: no question
  EXPECT_EQ(OkQuestions(), 0u);
  EXPECT_FALSE(rig->form.Visible(ControlId("bsvarde", 0)));
  EXPECT_EQ(rig->host.sizes["Shape2(2)"].second, 30);

  TwoHalves();
  Lv().Lv_SamEne.at(1, 3, 2, 1, 2) = 0.6f;  // machines, summer night, room type 2
  Open();
  windows.QueueOkAnswer(kOkAnswerNo);
  ClickWithFocus("A_Sam", 0);
  EXPECT_EQ(OkQuestions(), 1u);
  EXPECT_EQ(windows.Records().back().question.Info, Text(user_text::kCoincidenceReset));
  EXPECT_EQ(rig->form.Value("A_Sam"), 1);
  EXPECT_FLOAT_EQ(rig->dialog.Lvt_SamEne.at(1, 3, 2, 1, 2), 0.6f);
  ClickWithFocus("A_Sam", 0);  // yes
  EXPECT_EQ(rig->dialog.Lvt_SamEne.at(1, 3, 2, 1, 2), 1);
  EXPECT_EQ(rig->Text(ControlId("msevarde", 3)), "1");
  // Set from code the box does nothing.
  rig->dialog.OnEvent("A_Sam", kNoIndex, "LostFocus");
  rig->form.SetValue("A_Sam", 1);
  EXPECT_FALSE(rig->form.Visible(ControlId("bsvarde", 0)));
}

TEST_F(UserGridTest, TheWinterScheduleOfMachinesShowsOnlyWhileTheyVary) {
  Open();
  rig->Tick(ControlId("vbel", 2), 1);
  EXPECT_TRUE(rig->form.Visible(ControlId("tid", 5)));
  EXPECT_FALSE(rig->form.Visible(ControlId("Shedule", 5)));
  rig->dialog.ProjectShemas->LShema(1, 3, 2, 1);
  rig->Tick(ControlId("vbel", 2), 0);
  EXPECT_FALSE(rig->form.Visible(ControlId("tid", 5)));
  EXPECT_FALSE(rig->form.Visible(ControlId("textvbel", 6)));
  rig->Tick(ControlId("vbel", 2), 1);
  EXPECT_TRUE(rig->form.Visible(ControlId("Shedule", 5)));
}

// A value box left writes back the number it holds in the program's number form (the test's
// system writes a decimal point: "2,50" is 2.5); a number that form would write with an exponent,
// and a text that is no number, stay as typed: a typed 1e30 is not echoed as "1E+30".
TEST_F(UserGridTest, ALeftValueBoxShowsItsNumberOrWhatWasTyped) {
  Open();
  const struct {
    const char *box, *typed, *shown;
  } cases[] = {{"bvarde", "2,50", "2.5"},   {"bvarde", "2.50", "2.5"},    {"pvarde", "1e30", "1e30"},
               {"mvarde", "1E30", "1E30"},  {"bvarde", "0,0000001", "0,0000001"}, {"pvarde", "", ""},
               {"mvarde", "12", "12"},      {"bvarde", "abc", "abc"},     {"tvarde", "1e30", "1e30"},
               {"tvarde", "21,50", "21.5"}, {"tvarde", "-3e-9", "-3e-9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    const ControlId box(c.box, 0);
    rig->Type(box, c.typed);  // and leaves it
    EXPECT_EQ(rig->Text(box), c.shown);
  }
}

// Percent: the number typed. m² of 200 m²: 40 m² is 20 %. 33.3 % of 100 m² shows 33 m² and is
// 33 % from then on.
TEST_F(UserGridTest, TheShareIsTypedInPercentOrSquareMetres) {
  TwoHalves();
  Open();
  rig->Type("Aktyta", "40");
  EXPECT_FLOAT_EQ(rig->dialog.Lvt_diff_area[1], 40);
  rig->form.SetValue(ControlId("meas", 0), 0);
  rig->form.SetValue(ControlId("meas", 1), -1);
  EXPECT_EQ(rig->Text("Aktyta"), "80");
  EXPECT_EQ(rig->form.Caption("Label3"), Text(user_text::kShareInM2));
  rig->Type("Aktyta", "40");
  EXPECT_FLOAT_EQ(rig->dialog.Lvt_diff_area[1], 20);

  Bv().Bv_Totalyta = 100;
  rig->dialog.Lvt_diff_area[1] = 33.3f;
  rig->form.SetValue(ControlId("meas", 1), 0);
  rig->form.SetValue(ControlId("meas", 0), -1);
  rig->form.SetValue(ControlId("meas", 0), 0);
  rig->form.SetValue(ControlId("meas", 1), -1);
  EXPECT_EQ(rig->Text("Aktyta"), "33");
  EXPECT_FLOAT_EQ(rig->dialog.Lvt_diff_area[1], 33);
}

TEST_F(UserGridTest, SquareMetresWithoutAFloorAreaAreRefused) {
  Bv().Bv_Totalyta = 0;
  Open();
  rig->form.SetValue(ControlId("meas", 0), 0);
  rig->form.SetValue(ControlId("meas", 1), -1);
  EXPECT_EQ(windows.Count(ScriptedMessageWindows::Box::Message_ok), 1u);
  EXPECT_NE(rig->form.Value(ControlId("meas", 0)), 0);
  EXPECT_EQ(rig->form.Value(ControlId("meas", 1)), 0);
  EXPECT_FLOAT_EQ(rig->dialog.Lvt_diff_area[1], 100);
}

// 30 and 90: the first room type's bar is 30 / 120 of 2895 twips, 723.75.
TEST_F(UserGridTest, TheBarShowsTheShareAndAZeroShareTurnsTheGridRed) {
  Lv().Ll_Max_rumstyper = 2;
  Lv().Lv_diff_area[1] = 30;
  Lv().Lv_diff_area[2] = 90;
  Open();
  rig->Type("Aktyta", "30");
  EXPECT_EQ(rig->host.sizes["HAndelvalue"].first, 724);
  rig->Type("Aktyta", "0");
  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(rig->form.BackColor(ControlId("bvarde", k)), user_colour::kRed);
    EXPECT_EQ(rig->form.BackColor(ControlId("psevarde", k)), user_colour::kRed);
  }
  EXPECT_EQ(rig->host.fores["Aktyta"], user_colour::kRed);
  rig->Type("Aktyta", "10");
  EXPECT_EQ(rig->form.BackColor(ControlId("mvarde", 2)), user_colour::kWhite);
  EXPECT_EQ(rig->host.fores["Aktyta"], user_colour::kWindowText);
}

// One room type of 200 m², 5 W/m², 100 W a person: 5 × 200 / 100 = 10 persons.
TEST_F(UserGridTest, PersonsAreConvertedWhenTheBoxIsTickedWithTheMouse) {
  Open();
  rig->Tick(ControlId("vbel", 4), 1);
  EXPECT_EQ(rig->Text(ControlId("pvarde", 0)), "10");
  EXPECT_EQ(rig->Text(ControlId("pvarde", 1)), "10");
  EXPECT_EQ(rig->form.Caption(ControlId("wa", 1)), kUserPersonsUnit);
  EXPECT_EQ(rig->form.BackColor(ControlId("pvarde", 0)), user_colour::kPersons);
  EXPECT_TRUE(rig->form.Visible("LPersonVärmeVal"));
  EXPECT_EQ(rig->dialog.Ll_PersonNumberEdit, 1);
  rig->Tick(ControlId("vbel", 4), 0);
  EXPECT_EQ(rig->Text(ControlId("pvarde", 0)), "5");
  // By the keyboard only the unit and the colours change.
  rig->form.SetValue(ControlId("vbel", 4), 1);
  EXPECT_EQ(rig->Text(ControlId("pvarde", 0)), "5");
  EXPECT_EQ(rig->form.Caption(ControlId("wa", 1)), kUserPersonsUnit);
}

// Room types of 100 and 50 m²: 5 W/m² × 100 / 100 = 5 and 5 × 50 / 100 = 2.5 persons; lighting
// stays 5 W/m².
TEST_F(UserGridTest, WithSeveralRoomTypesEachIsConvertedWithItsOwnArea) {
  Lv().Ll_Max_rumstyper = 2;
  Lv().Lv_diff_area[1] = 50;
  Lv().Lv_diff_area[2] = 25;
  Open();
  rig->Tick(ControlId("vbel", 4), 1);
  EXPECT_EQ(rig->Text(ControlId("pvarde", 0)), "5");
  EXPECT_FLOAT_EQ(rig->dialog.Lv_LoadEdit.at(1, 2, 1, 1, 2), 2.5f);  // 5 × 50 / 100
  EXPECT_FLOAT_EQ(rig->dialog.Lv_LoadEdit.at(1, 1, 1, 1, 2), 5);
  rig->Tick(ControlId("vbel", 4), 0);
  EXPECT_FLOAT_EQ(rig->dialog.Lv_LoadEdit.at(1, 2, 1, 1, 2), 5);
}

TEST_F(UserGridTest, PersonsWithoutAHeatPerPersonAreNotConverted) {
  Lv().Lv_PersonVärmeValue = 0;
  Open();
  rig->Tick(ControlId("vbel", 4), 1);
  EXPECT_EQ(windows.Count(ScriptedMessageWindows::Box::Message_ok), 1u);
  EXPECT_EQ(rig->form.Value(ControlId("vbel", 4)), 0);
  EXPECT_EQ(rig->Text(ControlId("pvarde", 0)), "5");
  EXPECT_EQ(rig->form.Caption(ControlId("wa", 1)), kUserLoadUnit);
}

TEST_F(UserGridTest, TheLocalCoolingPanelStoresOneOrTwoSeasonsOrClears) {
  Open();
  rig->form.SetValue("CoolDisp", 1);
  EXPECT_TRUE(rig->form.Visible("EditCoolDisp"));
  rig->Click("EditCoolDisp");
  EXPECT_TRUE(rig->form.Visible("CoolDishV"));
  EXPECT_EQ(rig->host.lefts["KYvalueL3(0)"], 4320);
  EXPECT_FALSE(rig->form.Visible(ControlId("KYvalueEl", 2)));
  rig->form.SetText(ControlId("KYvalueEl", 0), "3");
  rig->form.SetText(ControlId("KYvalueCool", 1), "6");
  rig->form.SetText(ControlId("KYvalueTime", 0), "8");
  rig->Click("CoolDishVOk");
  EXPECT_FALSE(rig->form.Visible("CoolDishV"));
  UserDialog& d = rig->dialog;
  EXPECT_EQ(d.Ll_LocalCoolEdit[1].LocalCoolOn, 1);
  EXPECT_EQ(d.Lv_LoadEdit.at(1, 0, 1, 2, 1), 3);   // winter day electric = summer day
  EXPECT_EQ(d.Lv_LoadEdit.at(1, -1, 2, 2, 1), 6);  // winter night cooling = summer night
  EXPECT_EQ(d.Lv_LoadEdit.at(1, -2, 1, 2, 1), 8);
  rig->form.SetValue(ControlId("vbel", 3), 1);
  EXPECT_EQ(rig->host.lefts["KYvalueL3(2)"], 6960);
  EXPECT_TRUE(rig->form.Visible(ControlId("KYvalueTime", 3)));
  rig->form.SetValue("CoolDisp", 0);
  rig->Click("CoolDishVOk");
  EXPECT_EQ(d.Ll_LocalCoolEdit[1].LocalCoolVaries, 0);
  for (int k = -2; k <= 0; ++k)
    for (int c = 1; c <= 2; ++c)
      for (int s = 1; s <= 2; ++s) EXPECT_EQ(d.Lv_LoadEdit.at(1, k, c, s, 1), 0);
}

TEST_F(UserGridTest, TheTemperatureRequirementSetsACoolingPowerOnlyThroughOk) {
  Open();
  rig->dialog.OnEvent("coolon", kNoIndex, "MouseDown");
  rig->form.SetValue("coolon", 1);
  EXPECT_EQ(OkQuestions(), 1u);
  EXPECT_EQ(windows.Records().back().question.Info, Text(user_text::kNoCoolingSystem));
  EXPECT_EQ(rig->Text(ControlId("tvarde", 1)), "22");
  EXPECT_EQ(rig->dialog.Bv_KomcoolMaxCopy[1], 100);
  EXPECT_EQ(Bv().Bv_KomcoolMax[1], 0);
  rig->dialog.OnEvent("coolon", kNoIndex, "MouseDown");  // off
  rig->form.SetValue("coolon", 0);
  EXPECT_EQ(rig->Text(ControlId("tvarde", 1)), "999");
  EXPECT_FALSE(rig->form.Visible(ControlId("tvarde", 1)));
  rig->dialog.OnEvent("coolon", kNoIndex, "MouseDown");  // on again: 100 already
  EXPECT_EQ(OkQuestions(), 1u);
  rig->Click("cancel_knapp");
  EXPECT_EQ(Bv().Bv_KomcoolMax[1], 0);
}

TEST_F(UserGridTest, HelpTwentyShowsTheEnergyFactorText) {
  Open();
  rig->Click("hlp", 20);
  rig->Click("hlp", 7);
  rig->Click("hlp", 16);
  ASSERT_EQ(windows.Count(ScriptedMessageWindows::Box::Infobox), 3u);
  const auto& r = windows.Records();
  EXPECT_EQ(r[r.size() - 3].text, Text(3152));
  EXPECT_EQ(r[r.size() - 2].text, Text(3152));
  EXPECT_EQ(r.back().text, kUserPersonVariatedHelp);
}

// The solar load follows the project's switch at every opening (its box is not shown). One window
// of 10 m² per facade, glass 80 %, solar factor 0.5: 4 m² of aperture; curves of 50 W/m² direct
// and 10 W/m² diffuse on the south facade only, every share in the day part. Switched on, every
// class gains (50 + 10) x 4 = 240 W, 240 / 200 m² = 1.2 W/m² by day and 0 at night, in the user
// day shown; switched off, that user day's solar gains are cleared and nothing else.
class UserSolarLoadTest : public UserGridTest {
 protected:
  void SetUp() override {
    UserGridTest::SetUp();
    BvInput& bv = Bv();
    for (int f = 0; f < 4; ++f) {
      bv.Bv_Window.at(f, 0) = 10;
      bv.Bv_Window.at(f, 1) = 0.5f;
      bv.Bv_Window.at(f, 3) = 80;
    }
    for (int kind = 1; kind <= 2; ++kind)
      for (int d = 0; d <= 5; ++d)
        for (int s = 1; s <= 2; ++s) Pv().Pv_SolLastFlyttningFacN.at(kind, d, s) = 1;
    Omgivning().ByggnadsVinkel = 0;
    solarFactorForDirectionHook() = [](Integer d, Integer kind, Single) -> Single {
      return d == 1 ? (kind == 1 ? 50.0f : 10.0f) : 0.0f;
    };
  }
  void TearDown() override {
    solarFactorForDirectionHook() = nullptr;
    UserGridTest::TearDown();
  }
  static Single& Gain(int u, int component, int dayPart, int c) {
    return balanceTables().Lv_PowerSet.at(u, component, dayPart, c);
  }
};

TEST_F(UserSolarLoadTest, TheOpeningComputesOrClearsTheSolarGainsOfTheUserDayShown) {
  for (int c : {-100, 0, 100}) {
    Gain(2, 4, 1, c) = 7;  // the other user day
    Gain(1, 3, 1, c) = 9;  // another gain of this one
  }
  climateTables().SOLBELASTNING = true;
  Open();
  EXPECT_EQ(rig->form.Value("Sollast"), 1);
  EXPECT_EQ(Bl().SOLBELASTNING, -1);
  for (int c : {-100, 0, 100}) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(Gain(1, 4, 1, c), 1.2f, 1e-6f);
    EXPECT_EQ(Gain(1, 4, 2, c), 0);
    EXPECT_EQ(Gain(2, 4, 1, c), 7);
  }

  // Switched off elsewhere: the next opening clears this user day's solar gains only.
  rig->dialog.cancel_knapp_Click();
  climateTables().SOLBELASTNING = false;
  rig->Open();
  EXPECT_EQ(rig->form.Value("Sollast"), 0);
  EXPECT_EQ(Bl().SOLBELASTNING, 0);
  EXPECT_FALSE(climateTables().SOLBELASTNING);
  for (int c : {-100, 0, 100}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Gain(1, 4, 1, c), 0);
    EXPECT_EQ(Gain(1, 3, 1, c), 9);
    EXPECT_EQ(Gain(2, 4, 1, c), 7);
  }
}

// Under the pointer a schedule's remove label turns yellow and its edit label white, and the
// reverse; over the picture both are white. Other slots keep their colours.
TEST_F(UserGridTest, TheScheduleLabelsColourUnderThePointer) {
  Open();
  rig->form.SetBackColor(ControlId("DelSh", 2), 0x123456);
  struct Case {
    const char* over;
    std::int32_t remove, edit;
  };
  const Case cases[] = {{"DelSh", 0x00FFFF, 0xFFFFFF}, {"EditSh", 0xFFFFFF, 0x00FFFF}, {"Shedule", 0xFFFFFF, 0xFFFFFF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.over);
    rig->dialog.OnEvent(c.over, 3, "MouseMove");
    EXPECT_EQ(rig->form.BackColor(ControlId("DelSh", 3)), c.remove);
    EXPECT_EQ(rig->form.BackColor(ControlId("EditSh", 3)), c.edit);
    EXPECT_EQ(rig->form.BackColor(ControlId("DelSh", 2)), 0x123456);
  }
}

}  // namespace
}  // namespace qn7
