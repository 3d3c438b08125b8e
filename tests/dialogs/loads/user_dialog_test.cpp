// The older internal-loads dialog User on the office type building: its opening from the stored
// tables, Cancel, OK's checks (the lighting questions, the shares above 100 %) and store with its
// two runs, and the working day / weekend switching and copying.
#include "dialogs/loads/user_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "user_dialog_fixture.h"

namespace qn7 {
namespace {

using test::UserDialogRig;

// Stored values of the set-up below, by kind 1..3: day and night.
constexpr Single kDay[4] = {0, 10, 5, 8};
constexpr Single kNight[4] = {0, 5, 2, 4};

class UserDialogTest : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer aggregate, Integer last) {
      ++runs;
      runArguments.emplace_back(aggregate, last);
    };
    // One room type of 200 m², the same loads in both seasons and user days, factors 1.
    Bv().Bv_Totalyta = 200;
    Bv().Bv_A_Sam = 1;
    Bv().Bv_Ene_Eff = 0;
    Bv().Bv_PersonVariated = 0;
    Bl().Bl_TwoZone = 0;
    LvInput& lv = Lv();
    lv.Ll_Max_rumstyper = 1;
    lv.Ll_diff_area_m2 = 0;
    lv.Lv_PersonAntal = 0;
    lv.Lv_PersonVärmeValue = 100;
    for (int I = 0; I <= kRoomTypeMax; ++I) {
      lv.Lv_diff_area[I] = I == 1 ? 100 : 0;
      for (int u = 1; u <= 2; ++u)
        for (int j = 1; j <= 3; ++j) {
          lv.LI_Different_in_Year.at(u, j, I) = 0;
          for (int c = 1; c <= 2; ++c)
            for (int d = 1; d <= 2; ++d) {
              lv.Lv_Load.at(u, j, c, d, I) = c == 1 ? kDay[j] : kNight[j];
              lv.Lv_SamEne.at(u, j, c, d, I) = 1;
              lv.Lv_SamEff.at(u, j, c, d, I) = 1;
            }
        }
    }
    Ps().Ps_Typename[1] = "Kontor";
    popt().GS().RemoveShema_All();
    appState().Pl_InputChanged = false;
    appState().Ps_StoreResultPending = 0;
    Pv().Pv_ChangeTime = 1;
    appState().Pv_SavedChangeTime = 1;
    rig = std::make_unique<UserDialogRig>();
  }
  void TearDown() override {
    rig.reset();
    runDriverHook() = nullptr;
    RunDriverFixture::TearDown();
  }

  static bool MarkedChanged() { return Pv().Pv_ChangeTime != 1; }
  static std::string Text(Integer n) { return popt().Language().Strings(n); }
  // Three room types with the shares given; room types 2 and 3 as room type 1.
  static void ThreeRooms(Single a, Single b, Single c) {
    Lv().Ll_Max_rumstyper = 3;
    Lv().Lv_diff_area[1] = a;
    Lv().Lv_diff_area[2] = b;
    Lv().Lv_diff_area[3] = c;
  }
  // The Ok_Form questions asked so far.
  std::vector<std::string> Questions() const {
    std::vector<std::string> q;
    for (const auto& r : windows.Records())
      if (r.box == ScriptedMessageWindows::Box::Ok_Form) q.push_back(r.question.Info);
    return q;
  }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScopedMessageWindows windows;
  std::unique_ptr<UserDialogRig> rig;
  int runs = 0;
  std::vector<std::pair<Integer, Integer>> runArguments;
};

TEST_F(UserDialogTest, OpeningShowsRoomTypeOneOfTheWorkingDayAndCountsNothingAsEdited) {
  Lv().Lv_PersonAntal = 2;
  Bv().Bv_PersonVariated = 2;
  rig->Open();
  // The grid: day in boxes 0 and 2, night in 1 and 3, factors 1.
  for (int g = 0; g <= 2; ++g)
    for (int k = 0; k <= 3; ++k) {
      EXPECT_EQ(rig->Text(ControlId(kUserEnergyRows[g], k)), "1");
      EXPECT_EQ(rig->Text(ControlId(kUserPowerRows[g], k)), "1");
    }
  EXPECT_EQ(rig->Text(ControlId("bvarde", 0)), "10");
  EXPECT_EQ(rig->Text(ControlId("bvarde", 3)), "5");
  EXPECT_EQ(rig->Text(ControlId("mvarde", 1)), "4");
  EXPECT_EQ(rig->Text("typnamn"), "Kontor");
  EXPECT_EQ(rig->Text("Aktyta"), "100");
  EXPECT_EQ(rig->Text("Rumstypsnr"), "1");
  EXPECT_TRUE(rig->form.Visible("simple"));
  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_TRUE(rig->host.locked);
  EXPECT_EQ(rig->dialog.Pl_UserFormOpen, 1);
  // A count above 1 means persons are counted; a temperature flag above 1 means none.
  EXPECT_EQ(Lv().Lv_PersonAntal, 1);
  EXPECT_EQ(Bv().Bv_PersonVariated, 0);
  EXPECT_EQ(rig->form.Value(ControlId("vbel", 4)), 1);
  EXPECT_TRUE(rig->form.Visible("LPersonVärmeVal"));
  // The winter columns of loads that do not vary are hidden.
  EXPECT_FALSE(rig->form.Visible(ControlId("bvarde", 2)));
  EXPECT_FALSE(rig->form.Visible(ControlId("tex", 2)));
  EXPECT_FALSE(appState().Ps_InputTouched);
}

TEST_F(UserDialogTest, CancelAfterEditsLeavesTheProjectAsItWas) {
  Shema* s = popt().GS().LShema(1, 1, 1, 1);
  s->Namn = "Belysning";
  rig->Open();
  rig->Type(ControlId("bvarde", 0), "40");
  rig->Type("typnamn", "Lager");
  rig->Click("Command1");  // two room types
  rig->form.SetValue("TWOZONE", 1);
  rig->dialog.clearall(1);
  rig->Click("cancel_knapp");
  EXPECT_EQ(rig->host.unloads, 1);
  EXPECT_FALSE(rig->host.locked);
  EXPECT_EQ(rig->dialog.Pl_UserFormOpen, 0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Lv().Lv_Load.at(1, 1, 1, 1, 1), 10);
  EXPECT_EQ(Lv().Ll_Max_rumstyper, 1);
  EXPECT_EQ(Lv().Lv_diff_area[1], 100);
  EXPECT_EQ(Ps().Ps_Typename[1], "Kontor");
  EXPECT_EQ(Bl().Bl_TwoZone, 0);
  EXPECT_NE(popt().GS().ExistShema(1, 1, 1, 1), 0);
  EXPECT_EQ(popt().GS().LShema(1, 1, 1, 1)->Namn, "Belysning");
  EXPECT_FALSE(MarkedChanged());
}

// The window shows its user days for itself: the user day in use when it opened (the holiday the
// result diagrams show) is the one in use after it closes, by Cancel after showing the other day
// and by OK.
TEST_F(UserDialogTest, ClosingPutsBackTheUserDayInUse) {
  Bl().Bl_TwoZone = 1;
  for (const char* close : {"cancel_knapp", "OK_knapp"}) {
    SCOPED_TRACE(close);
    runTables().USERDAY_I = 2;
    rig->Open();
    EXPECT_EQ(runTables().USERDAY_I, 1);
    rig->dialog.WorkingDay_Weekend_Click(1);
    rig->dialog.WorkingDay_Weekend_Click(0);
    rig->Click(close);
    EXPECT_EQ(runTables().USERDAY_I, 2);
  }
}

TEST_F(UserDialogTest, OkStoresTheTypedValuesMarksTheProjectAndRunsTwice) {
  rig->Open();
  rig->Type(ControlId("bvarde", 0), "12,5");
  rig->Type(ControlId("psvarde", 1), "0.8");
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  // Without yearly variation the winter takes the summer: 12.5 day, 0.8 night factor.
  for (int u : {1})
    for (int d = 1; d <= 2; ++d) {
      EXPECT_FLOAT_EQ(Lv().Lv_Load.at(u, 1, 1, d, 1), 12.5f);
      EXPECT_FLOAT_EQ(Lv().Lv_SamEne.at(u, 2, 2, d, 1), 0.8f);
      EXPECT_FLOAT_EQ(Lv().Lv_SamEff.at(u, 2, 2, d, 1), 1.0f);
    }
  EXPECT_EQ(Lv().Lv_diff_area[1], 100);
  EXPECT_TRUE(MarkedChanged());
  EXPECT_EQ(appState().CurrentOperation, kUserOperation);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(runArguments[0], std::make_pair(Integer(1), Integer(0)));
  // Closed, loaded again hidden from the tables just stored, closed with the bar stored.
  EXPECT_EQ(rig->host.unloads, 2);
  EXPECT_EQ(rig->host.hiddenLoads, 1);
  EXPECT_EQ(rig->dialog.RunDone, 1);
  EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(1, 1, 1, 1, 1), 12.5f);
  EXPECT_FALSE(rig->host.locked);
}

TEST_F(UserDialogTest, OkRunsTheWholeCalculationTwiceOnTheStoredTables) {
  runDriverHook() = nullptr;
  FansOutsideTheAirStream();
  rig->Open();
  rig->Type(ControlId("bvarde", 0), "12");
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  const std::size_t twoRuns = balanceCalls_.size();
  ASSERT_GT(twoRuns, 0u);
  EXPECT_EQ(Lv().Lv_Load.at(1, 1, 1, 1, 1), 12);
  balanceCalls_.clear();
  Run(0);
  EXPECT_EQ(twoRuns, 2 * balanceCalls_.size());
}

TEST_F(UserDialogTest, OkStoresTheOptionsAndPersonsCountedPerRoomType) {
  Lv().Lv_PersonAntal = 1;
  for (int c = 1; c <= 2; ++c)
    for (int d = 1; d <= 2; ++d) Lv().Lv_Load.at(1, 5, c, d, 1) = 12;  // persons of room type 1
  rig->Open();
  EXPECT_EQ(rig->Text(ControlId("pvarde", 0)), "12");
  rig->Type(ControlId("pvarde", 0), "15");
  rig->Type("LPersonVärmeVal", "90");
  rig->form.SetValue("PersonVariated", 1);
  rig->form.SetValue(ControlId("meas", 0), 0);
  rig->form.SetValue(ControlId("meas", 1), -1);
  rig->dialog.OnEvent("A_Sam", kNoIndex, "GotFocus");
  rig->form.SetValue("A_Sam", 0);  // every factor 1: no question
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  EXPECT_EQ(Lv().Lv_PersonAntal, 1);
  EXPECT_EQ(Lv().Lv_Load.at(1, 5, 1, 1, 1), 15);
  EXPECT_EQ(Lv().Lv_Load.at(1, 5, 1, 2, 1), 15);  // no yearly variation: the winter follows
  EXPECT_EQ(Lv().Lv_Load.at(1, 5, 2, 1, 1), 12);
  EXPECT_EQ(Lv().Lv_PersonVärmeValue, 90);
  EXPECT_EQ(Bv().Bv_PersonVariated, 1);
  EXPECT_EQ(Lv().Ll_diff_area_m2, -1);
  EXPECT_EQ(Bv().Bv_A_Sam, 0);
  EXPECT_EQ(Lv().Lv_diff_area[1], 100);  // one room type: the whole building
}

TEST_F(UserDialogTest, RetypedEqualValuesRunTwiceWithoutMarkingTheProject) {
  rig->Open();
  rig->Type(ControlId("bvarde", 0), "7");
  rig->Type(ControlId("bvarde", 0), "10");
  ASSERT_TRUE(appState().Ps_InputTouched);
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  EXPECT_FALSE(MarkedChanged());
  EXPECT_EQ(runs, 2);
}

TEST_F(UserDialogTest, AScheduleEditedAloneMarksTheProjectChanged) {
  popt().GS().LShema(1, 1, 1, 1)->Namn = "Före";
  rig->Open();
  rig->dialog.OnEvent("NamnSh", 0, "GotFocus");
  rig->form.SetText(ControlId("NamnSh", 0), "Efter");
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  EXPECT_EQ(popt().GS().LShema(1, 1, 1, 1)->Namn, "Efter");
  EXPECT_TRUE(MarkedChanged());
}

TEST_F(UserDialogTest, OkWithNothingEditedStoresNoTableButRuns) {
  rig->Open();
  rig->dialog.Lv_LoadEdit.at(2, 3, 1, 1, 1) = 99;  // the weekend, not on screen, not edited
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  EXPECT_EQ(Lv().Lv_Load.at(2, 3, 1, 1, 1), 8);
  EXPECT_FALSE(MarkedChanged());
  EXPECT_EQ(runs, 2);
}

// Summer 12 W/m² in the day column against a winter value: 3159 when summer is higher, 3161
// when they differ by more than 10 (12 - 1 = 11); 12 - 2 = 10 exactly passes.
TEST_F(UserDialogTest, LightingHigherInSummerAsksBeforeStoring) {
  struct Case {
    const char* winter;
    bool difference;
  };
  for (const Case c : {Case{"8", false}, Case{"1", true}, Case{"2", false}}) {
    SCOPED_TRACE(c.winter);
    windows.Clear();
    rig = std::make_unique<UserDialogRig>();
    rig->Open();
    rig->Tick(ControlId("vbel", 0), 1);
    rig->Type(ControlId("bvarde", 0), "12");
    rig->Type(ControlId("bvarde", 2), c.winter);
    if (c.difference) windows.QueueOkAnswer(kOkAnswerYes);
    windows.QueueOkAnswer(kOkAnswerNo);
    EXPECT_FALSE(rig->dialog.OK_knapp_Click());
    const std::vector<std::string> q = Questions();
    ASSERT_EQ(q.size(), c.difference ? 2u : 1u);
    EXPECT_EQ(q[0], Text(user_text::kLightingSummerDay) + "1!   ");
    if (c.difference) {
      EXPECT_EQ(q[1], Text(user_text::kLightingDifference) + "1!");
    }
    // The no of the last question: nothing stored, the dialog open.
    EXPECT_EQ(Lv().Lv_Load.at(1, 1, 1, 1, 1), 10);
    EXPECT_EQ(Lv().LI_Different_in_Year.at(1, 1, 1), 0);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(rig->host.unloads, 0);
    EXPECT_FALSE(MarkedChanged());
  }
}

TEST_F(UserDialogTest, ANoToALightingQuestionLeavesStoredSchedulesAndFlagsAlone) {
  Shema* winter = popt().GS().LShema(1, 1, 2, 1);
  winter->Namn = "Vinter";
  Lv().LI_Different_in_Year.at(1, 1, 1) = 1;
  Bl().Bl_AC[1] = 1;
  Lv().Lv_PersonVärmeValue = 80;
  rig->Open();
  rig->Type("LPersonVärmeVal", "120");
  rig->dialog.Bl_ACcopy[1] = 0;
  rig->Type(ControlId("bvarde", 0), "30");  // above the winter day: asks
  windows.QueueOkAnswer(kOkAnswerNo);
  ASSERT_FALSE(rig->dialog.OK_knapp_Click());
  EXPECT_EQ(popt().GS().LShema(1, 1, 2, 1)->Namn, "Vinter");
  EXPECT_EQ(Bl().Bl_AC[1], 1);
  EXPECT_EQ(Lv().Lv_PersonVärmeValue, 80);
  EXPECT_EQ(appState().Ps_StoreResultPending, 0);
  // OK again repeats the checks; this time yes to each.
  windows.Clear();
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  EXPECT_FALSE(Questions().empty());
  EXPECT_EQ(Lv().Lv_PersonVärmeValue, 120);
  EXPECT_EQ(Lv().Lv_Load.at(1, 1, 1, 1, 1), 30);
  EXPECT_TRUE(MarkedChanged());
}

// The rows' background shapes take the settings' line colours at the opening and give them back
// at an OK that stores, never at one a check stopped; the lighting row's colour 0 too.
TEST_F(UserDialogTest, TheRowColoursComeFromTheLineColoursAndGoBackOnlyWithAStoringOk) {
  popt().SetLineColor(2, 0, 0x000102);
  popt().SetLineColor(2, 1, 0x112233);
  popt().SetLineColor(2, 2, 0x445566);
  Lv().LI_Different_in_Year.at(1, 1, 1) = 1;
  rig->Open();
  EXPECT_EQ(rig->host.FillColor(ControlId("Shape2", 0)), 0x000102);
  EXPECT_EQ(rig->host.FillColor(ControlId("Shape2", 1)), 0x112233);
  EXPECT_EQ(rig->host.FillColor(ControlId("Shape2", 2)), 0x445566);
  rig->host.SetFillColor(ControlId("Shape2", 2), 0x778899);
  rig->host.SetFillColor(ControlId("Shape2", 0), 0x0000FF);
  rig->Type(ControlId("bvarde", 0), "30");  // above the winter day: asks
  windows.QueueOkAnswer(kOkAnswerNo);
  ASSERT_FALSE(rig->dialog.OK_knapp_Click());
  EXPECT_EQ(popt().LineColor(2, 2), 0x445566);
  EXPECT_EQ(popt().LineColor(2, 0), 0x000102);
  windows.Clear();
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  EXPECT_EQ(popt().LineColor(2, 1), 0x112233);
  EXPECT_EQ(popt().LineColor(2, 2), 0x778899);
  EXPECT_EQ(popt().LineColor(2, 0), 0x0000FF);
}

// 60 + 50 + 30 = 140: e = 40, R = 80, room types 2 and 3 times 1 - 40/80 = 0.5 (25, 15), sum 100.
TEST_F(UserDialogTest, SharesAboveAHundredAreScaledOnTheNoMoreChecksAnswer) {
  struct Case {
    Single a, b, c;
    Integer answer;
    Single expect1, expect2, expect3;
  };
  for (const Case t : {Case{60, 50, 30, kOkAnswerNoMoreChecks, 60, 25, 15},
                       Case{60, 50, 30, kOkAnswerYes, 60, 50, 30},
                       Case{100, 30, 20, kOkAnswerNoMoreChecks, 50, 30, 20},  // 100 - (30 + 20)
                       Case{120, 0, 0, kOkAnswerNoMoreChecks, 100, 0, 0}}) {  // nothing beside room type 1
    SCOPED_TRACE(t.a);
    ThreeRooms(t.a, t.b, t.c);
    windows.Clear();
    rig = std::make_unique<UserDialogRig>();
    rig->Open();
    ASSERT_FALSE(rig->form.Visible("simple"));
    rig->Type(ControlId("mvarde", 1), "4,0");  // an edit, the same value
    windows.QueueOkAnswer(t.answer);
    ASSERT_TRUE(rig->dialog.OK_knapp_Click());
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0].rfind(Text(user_text::kShareSum), 0), 0u);
    EXPECT_FLOAT_EQ(Lv().Lv_diff_area[1], t.expect1);
    EXPECT_FLOAT_EQ(Lv().Lv_diff_area[2], t.expect2);
    EXPECT_FLOAT_EQ(Lv().Lv_diff_area[3], t.expect3);
  }
}

TEST_F(UserDialogTest, ANoToTheShareQuestionStoresNothing) {
  ThreeRooms(60, 50, 30);
  rig->Open();
  rig->Type(ControlId("bvarde", 0), "11");
  windows.QueueOkAnswer(kOkAnswerNo);
  EXPECT_FALSE(rig->dialog.OK_knapp_Click());
  EXPECT_EQ(Lv().Lv_diff_area[2], 50);
  EXPECT_EQ(Lv().Lv_Load.at(1, 1, 1, 1, 1), 10);
  EXPECT_EQ(runs, 0);
}

TEST_F(UserDialogTest, ALoadWithASummerScheduleAndNoVariationIsStoredAsTheScheduleAverages) {
  Shema* s = popt().GS().LShema(1, 3, 1, 1);
  s->New_DayTimeControlPattern("Maskiner");
  s->CalcAver();
  const Single day = s->Avg(1), night = s->Avg(2);
  popt().GS().LShema(1, 3, 2, 1);  // a winter schedule too, dropped without variation
  rig->Open();
  EXPECT_TRUE(rig->form.Visible(ControlId("Shedule", 4)));
  EXPECT_FALSE(rig->form.Visible(ControlId("Shedule", 5)));
  rig->Type(ControlId("bvarde", 1), "6");
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 3, 1, 1, 1), day);
  EXPECT_FLOAT_EQ(Lv().Lv_Load.at(1, 3, 2, 1, 1), night);
  EXPECT_EQ(Lv().Lv_SamEne.at(1, 3, 1, 2, 1), 1);
  EXPECT_EQ(popt().GS().ExistShema(1, 3, 2, 1), 0);
  EXPECT_NE(popt().GS().ExistShema(1, 3, 1, 1), 0);
}

TEST_F(UserDialogTest, ReopeningOnAnotherRoomTypeNeverStoresItsBoxesIntoRoomTypeOne) {
  ThreeRooms(50, 30, 20);
  Lv().Lv_Load.at(1, 3, 1, 1, 3) = 44;
  rig->Open();
  rig->form.SetValue("VScroll1", 3);
  EXPECT_EQ(rig->Text(ControlId("mvarde", 0)), "44");
  rig->Click("cancel_knapp");
  rig->form.At("VScroll1").value = 1;  // the window puts its scroll bar back as designed
  rig->Open();
  EXPECT_EQ(rig->Text(ControlId("mvarde", 0)), "8");
  EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(1, 3, 1, 1, 1), 8);
  EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(1, 3, 1, 1, 3), 44);
}

TEST_F(UserDialogTest, WindowAiringItemsReachTheProjectOnlyAsStored) {
  Lv().Lv_extrem(1, 0, 3) = 40;
  ClimateWork().Lvt_extrem(1, 0, 3) = 0;  // a climate-control dialog's cancelled edit
  rig->Open();
  rig->Type(ControlId("bvarde", 0), "11");
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  EXPECT_EQ(Lv().Lv_extrem(1, 0, 3), 40);
}

TEST_F(UserDialogTest, StoredLocalCoolingSurvivesOkThoughNoFileHoldsItsFlag) {
  for (int c = 1; c <= 2; ++c)
    for (int d = 1; d <= 2; ++d) {
      Lv().Lv_Load.at(1, -1, c, d, 1) = 4;   // cooling power
      Lv().Lv_Load.at(1, -2, c, d, 1) = 6;   // hours
      Lv().Lv_Load.at(1, 0, c, d, 1) = 0;
    }
  rig->Open();
  EXPECT_EQ(rig->form.Value("CoolDisp"), 1);
  EXPECT_EQ(rig->Text(ControlId("KYvalueCool", 3)), "4");
  rig->Type(ControlId("bvarde", 0), "11");
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  EXPECT_EQ(Lv().Lv_Load.at(1, -1, 2, 2, 1), 4);
  EXPECT_EQ(Lv().Lv_Load.at(1, -2, 1, 1, 1), 6);
  EXPECT_EQ(appState().Ll_LocalCool[1].LocalCoolOn, 1);
}

TEST_F(UserDialogTest, ANewRoomTypeStartsEmptyAndARemovedOneKeepsItsValues) {
  rig->Open();
  rig->Click("New_rt", 0);
  EXPECT_EQ(rig->dialog.Get_Llt_Max_rumstyper(), 2);
  EXPECT_EQ(rig->Text("Rumstypsnr"), "2");
  EXPECT_EQ(rig->Text("typnamn"), Text(user_text::kNewRoomTypeName));
  EXPECT_FALSE(rig->form.Visible("simple"));
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(1, j, 2, 2, 2), 0);
    EXPECT_EQ(rig->dialog.Lvt_SamEff.at(1, j, 1, 1, 2), 1);
  }
  EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(1, 1, 1, 1, 1), 10);
  rig->Type(ControlId("bvarde", 0), "6");
  rig->Click("New_rt", 1);
  EXPECT_EQ(rig->Text("Rumstypsnr"), "1");
  EXPECT_TRUE(rig->form.Visible("simple"));
  rig->Click("New_rt", 0);  // it was there before: its values stay
  EXPECT_EQ(rig->Text(ControlId("bvarde", 0)), "6");
}

// Persons at 2 from 00:00 to 13:00, then 0. Day (08-18): 300 of 600 minutes at 2, mean 1, top 2,
// factor 0.5. Night: 480 of 840 minutes at 2, mean 8/7, factor 4/7. Machines at 0 all day: value
// 0 and, with no top, factor 1.
TEST_F(UserDialogTest, RemovingAScheduleLeavesItsTopsAndFactorsInTheBoxes) {
  Shema* persons = popt().GS().LShema(1, 2, 1, 1);
  persons->Namn = "Förmiddag";
  persons->Ntal = 1;
  persons->Mat(0, 0) = 0;
  persons->Mat(0, 1) = 2;
  persons->Mat(1, 0) = 780;
  persons->Mat(1, 1) = 0;
  persons->Mat(2, 0) = 1440;
  persons->Mat(2, 1) = 0;
  Shema* machines = popt().GS().LShema(1, 3, 1, 1);
  machines->Mat(0, 1) = 0;
  machines->Mat(1, 1) = 0;
  rig->Open();
  ASSERT_TRUE(rig->form.Visible(ControlId("Shedule", 2)));
  EXPECT_EQ(rig->Text(ControlId("NamnSh", 2)), "Förmiddag");
  boxes_.QueueAnswer(vbNo);
  rig->Click("DelSh", 2);
  EXPECT_NE(rig->dialog.ProjectShemas->ExistShema(1, 2, 1, 1), 0);
  rig->dialog.DelSh_DoClick(2, true);
  rig->dialog.DelSh_DoClick(4, true);
  EXPECT_EQ(rig->dialog.ProjectShemas->ExistShema(1, 2, 1, 1), 0);
  EXPECT_EQ(rig->dialog.ProjectShemas->ExistShema(1, 3, 1, 1), 0);
  EXPECT_FALSE(rig->form.Visible(ControlId("Shedule", 2)));
  const UserDialog& d = rig->dialog;
  EXPECT_FLOAT_EQ(d.Lv_LoadEdit.at(1, 2, 1, 1, 1), 2);
  EXPECT_FLOAT_EQ(d.Lv_LoadEdit.at(1, 2, 2, 1, 1), 2);
  EXPECT_FLOAT_EQ(d.Lvt_SamEne.at(1, 2, 1, 1, 1), 0.5f);
  EXPECT_NEAR(d.Lvt_SamEne.at(1, 2, 2, 1, 1), 4.0 / 7.0, 1e-6);
  EXPECT_EQ(d.Lv_LoadEdit.at(1, 3, 1, 1, 1), 0);
  EXPECT_EQ(d.Lvt_SamEne.at(1, 3, 1, 1, 1), 1);
}

TEST_F(UserDialogTest, AllSchedulesAreListedOrRemovedTogether) {
  Bl().Bl_TwoZone = 1;
  popt().GS().LShema(1, 3, 2, 1);
  popt().GS().LShema(2, 1, 1, 1);
  rig->Open();
  rig->Click("DelAllSc", 1);
  ASSERT_EQ(rig->form.ListCount("Infolist"), 2);
  EXPECT_EQ(rig->form.List("Infolist", 0), "Rum=1 Årstid=1 Typ=1 Helg/Vardag=2 Index=1");
  EXPECT_EQ(rig->form.List("Infolist", 1), "Rum=1 Årstid=2 Typ=3 Helg/Vardag=1 Index=1");
  boxes_.QueueAnswer(vbYes);
  rig->Click("DelAllSc", 0);
  rig->Click("DelAllSc", 1);
  EXPECT_EQ(rig->form.ListCount("Infolist"), 0);
  EXPECT_NE(popt().GS().ExistShema(1, 3, 2, 1), 0);  // until OK
}

// ---- Day types ----

class UserDayTypesTest : public UserDialogTest {
 protected:
  void SetUp() override {
    UserDialogTest::SetUp();
    Bl().Bl_TwoZone = 1;
    for (int c = 1; c <= 2; ++c)
      for (int d = 1; d <= 2; ++d) Lv().Lv_Load.at(2, 1, c, d, 1) = 3;  // weekend lighting
    rig = std::make_unique<UserDialogRig>();
    rig->Open();
  }
};

TEST_F(UserDayTypesTest, WeekendStoresTheWorkingDayScreenAndShowsUserDayTwo) {
  EXPECT_TRUE(rig->form.Visible(ControlId("WorkingDay_Weekend", 3)));
  EXPECT_EQ(rig->host.fills["ShapeBac"], user_colour::kWorkingDay);
  rig->form.SetText(ControlId("bvarde", 0), "21");
  rig->Click("WorkingDay_Weekend", 1);
  EXPECT_EQ(runTables().USERDAY_I, 2);
  EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(1, 1, 1, 1, 1), 21);
  EXPECT_EQ(rig->Text(ControlId("bvarde", 0)), "3");
  EXPECT_TRUE(rig->host.bold["WorkingDay_Weekend(1)"]);
  EXPECT_FALSE(rig->host.bold["WorkingDay_Weekend(0)"]);
  EXPECT_EQ(rig->host.fills["ShapeBac"], user_colour::kWeekend);
  EXPECT_EQ(rig->form.BackColor("TWOZONE"), user_colour::kWeekend);
  EXPECT_EQ(rig->dialog.ShownUserDay, 2);
}

TEST_F(UserDayTypesTest, CopiesGoBetweenTheWorkingTablesAndTheScreenShowsTheCopy) {
  // ">" copies the stored working day; typing since the last store is no part of it.
  rig->form.SetText(ControlId("bvarde", 0), "21");
  rig->Click("WorkingDay_Weekend", 3);
  EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(2, 1, 1, 1, 1), 10);
  EXPECT_EQ(rig->Text(ControlId("bvarde", 0)), "21");
  // "<" with the working day shown: the screen shows the copy, and the next switch keeps it.
  rig->dialog.Lv_LoadEdit.at(2, 1, 1, 1, 1) = 4;
  rig->Click("WorkingDay_Weekend", 2);
  EXPECT_EQ(rig->Text(ControlId("bvarde", 0)), "4");
  rig->Click("WorkingDay_Weekend", 1);
  EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(1, 1, 1, 1, 1), 4);
}

TEST_F(UserDayTypesTest, SchedulesGoAlongWhereTheDayCopiedFromHasThem) {
  Shema* s = rig->dialog.ProjectShemas->LShema(1, 2, 1, 1);
  s->Namn = "Personer";
  rig->dialog.ProjectShemas->LShema(2, 3, 1, 1)->Namn = "Helg";
  rig->Click("WorkingDay_Weekend", 3);
  ShemaGrupp& g = *rig->dialog.ProjectShemas;
  ASSERT_NE(g.ExistShema(2, 2, 1, 1), 0);
  EXPECT_EQ(g.LShema(2, 2, 1, 1)->Namn, "Personer");
  EXPECT_NE(g.LShema(2, 2, 1, 1), g.LShema(1, 2, 1, 1));
  // The weekend's machines schedule goes, the working day's values come.
  EXPECT_EQ(g.ExistShema(2, 3, 1, 1), 0);
  EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(2, 3, 1, 1, 1), kDay[3]);
  // "<" where only the working day has a lighting schedule: the weekend's values come and no
  // empty schedule is made on either day.
  g.LShema(1, 1, 1, 1);
  rig->dialog.Lv_LoadEdit.at(2, 1, 1, 1, 1) = 3;
  rig->Click("WorkingDay_Weekend", 2);
  EXPECT_EQ(g.ExistShema(1, 1, 1, 1), 0);
  EXPECT_EQ(g.ExistShema(2, 1, 1, 1), 0);
  EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(1, 1, 1, 1, 1), 3);
  EXPECT_EQ(rig->Text(ControlId("bvarde", 0)), "3");
}

TEST_F(UserDayTypesTest, ClearingTheSecondDayStoresTheWeekendScreenThenClearsIt) {
  rig->Click("WorkingDay_Weekend", 1);
  rig->dialog.ProjectShemas->LShema(2, 1, 1, 1);
  rig->form.SetText(ControlId("mvarde", 0), "9");
  rig->form.SetValue("TWOZONE", 0);
  EXPECT_EQ(runTables().USERDAY_I, 1);
  EXPECT_EQ(rig->dialog.ShownUserDay, 0);
  EXPECT_EQ(rig->host.fills["ShapeBac"], user_colour::kOneUserDay);
  EXPECT_FALSE(rig->form.Visible(ControlId("WorkingDay_Weekend", 0)));
  // clearall(2): three kinds, two seasons, day and night of room type 1 at 0, schedules gone.
  for (int j = 1; j <= 3; ++j)
    for (int d = 1; d <= 2; ++d) {
      EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(2, j, 1, d, 1), 0);
      EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(2, j, 2, d, 1), 0);
      EXPECT_EQ(rig->dialog.ProjectShemas->ExistShema(2, j, d, 1), 0);
    }
  EXPECT_EQ(rig->dialog.Lvt_SamEne.at(2, 1, 1, 1, 1), 1);
  EXPECT_TRUE(appState().Ps_InputTouched);
  ASSERT_TRUE(rig->dialog.OK_knapp_Click());
  EXPECT_EQ(Bl().Bl_TwoZone, 0);
  EXPECT_EQ(Lv().Lv_Load.at(2, 1, 1, 1, 1), 0);
  EXPECT_TRUE(MarkedChanged());
}

TEST_F(UserDayTypesTest, TickingTheSecondDayByHandCopiesTheShownRoomType) {
  rig->form.SetValue("TWOZONE", 0);
  rig->dialog.Lv_LoadEdit.at(1, 1, 1, 1, 1) = 17;
  rig->form.SetValue("TWOZONE", 1);
  EXPECT_EQ(rig->dialog.Lv_LoadEdit.at(2, 1, 1, 1, 1), 17);
  EXPECT_EQ(runTables().USERDAY_I, 1);
}

}  // namespace
}  // namespace qn7
