// Which bar a new result goes into: the automatic bar, the bar chosen before, or the bar picked
// on the bar-choice panel while the program waits; and the series list's handlers.
#include "results/window/bar_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "model/results/result_bar_store.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "results/window/result_window_fake.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Single kRunHeat = 4321.0f;  // the latest run's maximum heating power: slot 1 of a stored bar

class BarChoiceTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    resetStorageState();
    runTables().Ps_RunSummary(1, 2) = kRunHeat;
    for (Integer i = 1; i <= 12; ++i) ResultBars().SetStaplename(i, "Simulering " + std::to_string(i));
  }
  void TearDown() override {
    resetStorageState();
    test::StateTest::TearDown();
  }
  static void Offer(Integer bars, Integer autoStore, Long mode) {
    ProgramSettings& s = popt();
    s.StaplesPropNrOfCol = bars;
    s.StaplesPropAutoStore = autoStore;
    s.StaplesPropAutoStoreInCol = 1;
    s.Precentation_Mode_G = mode;
  }
  // The bars 0..12 that hold the latest run.
  static std::vector<int> StoredBars() {
    std::vector<int> out;
    for (Integer bar = 0; bar <= 12; ++bar)
      if (CSng(ResultBars().GetStoredData(bar, 1)) == kRunHeat) out.push_back(bar);
    return out;
  }
  // The panel's answer at the first turn of the message loop; counts the turns.
  void AnswerWith(const std::function<void()>& click) {
    window_.OnEvents([this, click] {
      ++turns_;
      if (turns_ == 1) click();
    });
  }

  test::FakeResultWindow window_;
  ScriptedMessageBoxes boxes_;
  int turns_ = 0;
};

TEST_F(BarChoiceTest, OneBarStoresEveryRunIntoBarOneWithoutAPanel) {
  Offer(1, 0, 1);
  popt().StaplesPropAutoStoreInCol = 5;
  AnswerWith([] { FAIL() << "no panel with one bar"; });
  Staples_NewData(*window_.res);
  EXPECT_EQ(popt().StaplesPropAutoStore, 1);
  EXPECT_EQ(popt().StaplesPropAutoStoreInCol, 1);
  EXPECT_EQ(StoredBars(), std::vector<int>{1});
  EXPECT_EQ(BarChoice().Witch_do, 0);
  // A waiting run with one bar goes to the same bar 1 (never bar 0).
  ResultBars().SetStoredData(1, 1, 0.0f);
  BarChoice().Witch_do = 1;
  select_staple(*window_.res);
  EXPECT_EQ(StoredBars(), std::vector<int>{1});
  EXPECT_EQ(turns_, 0);
}

TEST_F(BarChoiceTest, AutomaticStoreAndTheSupplyView) {
  Offer(4, 1, 1);
  popt().StaplesPropAutoStoreInCol = 3;
  window_.chart->ClearLog();
  Staples_NewData(*window_.res);
  EXPECT_EQ(StoredBars(), std::vector<int>{3});
  EXPECT_EQ(BarChoice().Witch_do, 0);
  EXPECT_FALSE(window_.chart->Log().empty());  // the bars drawn again with the new run
  window_.chart->ClearLog();
  // The energy-supply view stores nothing here; without automatic storage the run waits.
  ResultBars().SetStoredData(3, 1, 0.0f);
  Offer(4, 1, 6);
  Staples_NewData(*window_.res);
  EXPECT_TRUE(StoredBars().empty());
  EXPECT_TRUE(window_.chart->Log().empty());
  EXPECT_EQ(BarChoice().Witch_do, 0);
  Offer(4, 1, 2);  // the power view draws the power bars
  Staples_NewData(*window_.res);
  EXPECT_EQ(StoredBars(), std::vector<int>{1});
  EXPECT_FALSE(window_.chart->Log().empty());
  ResultBars().SetStoredData(1, 1, 0.0f);
  Offer(4, 0, 2);
  Staples_NewData(*window_.res);
  EXPECT_TRUE(StoredBars().empty());
  EXPECT_EQ(BarChoice().Witch_do, 1);
}

TEST_F(BarChoiceTest, ThePanelOffersTheBarsAndStoresThePickedOne) {
  Offer(3, 0, 1);
  ResultBars().SetStaplename(2, "Alt B");
  Staples_NewData(*window_.res);
  AnswerWith([this] {
    MapFormAccess& res = *window_.res;
    EXPECT_TRUE(res.Visible("witchsaple"));
    EXPECT_EQ(window_.res->LookOf("witchsaple").frontCount, 1);
    EXPECT_EQ(res.Caption(ControlId("StapleName", 1)), "Alt B");
    for (int i = 0; i <= 17; ++i) EXPECT_EQ(res.Visible(ControlId("StapleName", i)), i < 3) << i;
    for (const char* menu : test::FakeResultWindow::kMainMenus) EXPECT_FALSE(window_.main->Enabled(menu)) << menu;
    EXPECT_FALSE(res.Enabled("SERIE"));
    EXPECT_FALSE(res.Enabled("ViewSystemSelect"));
    EXPECT_FALSE(res.Enabled(ControlId("HelpE", 15)));
    EXPECT_FALSE(res.Enabled(ControlId("Help_N", 1)));
    StapleName_Click(*window_.res, 1);
  });
  select_staple(*window_.res);
  EXPECT_EQ(turns_, 1);
  EXPECT_EQ(StoredBars(), std::vector<int>{2});
  EXPECT_EQ(storageState().Ps_LastStapleCol, 2);
  EXPECT_EQ(popt().StaplesPropAutoStoreInCol, 2);
  EXPECT_EQ(popt().StaplesPropAutoStore, 0);
  EXPECT_EQ(BarChoice().Witch_do, 0);
  MapFormAccess& res = *window_.res;
  for (const char* name : {"witchsaple", "ViewEnergy", "ViewPower", "ViewEnergyFr", "ViewPowerFr"})
    EXPECT_FALSE(res.Visible(name)) << name;
  for (const char* menu : test::FakeResultWindow::kMainMenus) EXPECT_TRUE(window_.main->Enabled(menu)) << menu;
  EXPECT_TRUE(res.Enabled("SERIE"));
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(BarChoiceTest, TheBarChosenBeforeServesTheDurationAndSupplyViewsUntilAProjectOpens) {
  for (Long mode : {3, 6}) {
    SCOPED_TRACE(mode);
    ResultBars().SetStoredData(2, 1, 0.0f);
    Offer(3, 0, mode);
    storageState().Ps_LastStapleCol = 2;
    BarChoice().Witch_do = 1;
    AnswerWith([] { FAIL() << "no panel for a bar chosen before"; });
    select_staple(*window_.res);
    EXPECT_EQ(StoredBars(), std::vector<int>{2});
    EXPECT_EQ(BarChoice().Witch_do, 1);  // stored again by every later call until a panel answers
  }
  // The bar-chart views ask each time.
  ResultBars().SetStoredData(2, 1, 0.0f);
  Offer(3, 0, 1);
  AnswerWith([this] { StapleName_Click(*window_.res, 2); });
  select_staple(*window_.res);
  EXPECT_EQ(StoredBars(), std::vector<int>{3});
  // After another project is opened the duration view asks again.
  ResultBars().SetStoredData(3, 1, 0.0f);
  storageState().Ps_LastStapleCol = -1;
  Offer(3, 0, 3);
  BarChoice().Witch_do = 1;
  turns_ = 0;
  AnswerWith([this] { StapleName_Click(*window_.res, 0); });
  select_staple(*window_.res);
  EXPECT_EQ(turns_, 1);
  EXPECT_EQ(StoredBars(), std::vector<int>{1});
}

TEST_F(BarChoiceTest, NothingHappensWhileAnAutomaticCalculationOrAStudyRuns) {
  Integer AppState::*flags[] = {&AppState::AutoCalcActive, &AppState::UnitStudyActive, &AppState::ParamStudyActive};
  for (auto flag : flags) {
    Offer(1, 0, 1);
    appState().*flag = 1;
    BarChoice().Witch_do = 1;
    AnswerWith([] { FAIL() << "no panel"; });
    select_staple(*window_.res);
    EXPECT_TRUE(StoredBars().empty());
    EXPECT_EQ(BarChoice().Witch_do, 1);
    appState().*flag = 0;
  }
}

// OK without a pick stores nothing, even when a bar was picked for an earlier run.
TEST_F(BarChoiceTest, OkWithoutAPickStoresNothing) {
  Offer(3, 0, 1);
  BarChoice().Witch_do = 1;
  AnswerWith([this] { StapleName_Click(*window_.res, 1); });
  select_staple(*window_.res);
  ASSERT_EQ(StoredBars(), std::vector<int>{2});
  ResultBars().SetStoredData(2, 1, 0.0f);
  BarChoice().Witch_do = 1;
  turns_ = 0;
  AnswerWith([this] { witchsaple_ok_Click(*window_.res); });
  select_staple(*window_.res);
  EXPECT_TRUE(StoredBars().empty());
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Cant access graph nr#:0"});
  EXPECT_EQ(BarChoice().Witch_do, 0);
  EXPECT_EQ(storageState().Ps_LastStapleCol, 2);
}

// A request while the panel waits (an input window's OK, a refresh) is refused: one wait, one store.
TEST_F(BarChoiceTest, ASecondRequestWhileThePanelWaitsIsRefused) {
  Offer(3, 0, 1);
  BarChoice().Witch_do = 1;
  window_.OnEvents([this] {
    ++turns_;
    if (turns_ == 1) {
      select_staple();       // as an input window calls it
      EXPECT_EQ(turns_, 1);  // returned at once, without a wait of its own
      EXPECT_EQ(BarChoice().WaitingForStaple, 1);
    } else {
      StapleName_Click(*window_.res, 2);
    }
  });
  select_staple(*window_.res);
  EXPECT_EQ(turns_, 2);
  EXPECT_EQ(StoredBars(), std::vector<int>{3});
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(BarChoiceTest, TheAlwaysBoxMakesTheBarAutomatic) {
  struct Case {
    const char* name;
    std::function<void()> click;
    int bar;
  };
  const Case cases[] = {{"bar button", [this] { StapleName_Click(*window_.res, 2); }, 3},
                        {"OK alone", [this] { witchsaple_ok_Click(*window_.res); }, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Integer bar = 0; bar <= 12; ++bar) ResultBars().SetStoredData(bar, 1, 0.0f);
    Offer(3, 0, 1);
    window_.res->SetValue("AutoGraphSelect", 1);
    BarChoice().Witch_do = 1;
    turns_ = 0;
    AnswerWith(c.click);
    select_staple(*window_.res);
    EXPECT_EQ(StoredBars(), std::vector<int>{c.bar});
    EXPECT_EQ(popt().StaplesPropAutoStore, 1);
    EXPECT_EQ(popt().StaplesPropAutoStoreInCol, c.bar);
  }
  // From then on every run goes there without asking.
  for (Integer bar = 0; bar <= 12; ++bar) ResultBars().SetStoredData(bar, 1, 0.0f);
  Staples_NewData(*window_.res);
  EXPECT_EQ(StoredBars(), std::vector<int>{1});
  EXPECT_EQ(BarChoice().Witch_do, 0);
}

TEST_F(BarChoiceTest, TheSeriesListOutsideTheBarViewsOnlyReports) {
  Offer(3, 0, 3);
  SERIE_Click(*window_.res);
  EXPECT_EQ(boxes_.Prompts(),
            std::vector<std::string>{"Cant create table of index equal to popt.Precentation_Mode_G = 3"});
}

TEST_F(BarChoiceTest, ARightClickOnTheSeriesListOpensTheNamingPanel) {
  Offer(5, 0, 1);
  MapFormAccess& res = *window_.res;
  for (Integer i = 1; i <= 5; ++i) res.AddItem("SERIE", CStr(ResultBars().GetStaplename(i)));
  res.SetListIndex("SERIE", 3);
  res.AddItem("EditName_List", "från förra gången");
  SERIE_MouseUp(*window_.res, 1, 0, 10, 10);
  EXPECT_FALSE(res.Visible("EditNameBase"));
  SERIE_MouseUp(*window_.res, 2, 0, 10, 10);
  EXPECT_TRUE(res.Visible("EditNameBase"));
  ASSERT_EQ(res.ListCount("EditName_List"), 5);
  EXPECT_EQ(res.List("EditName_List", 0), "Simulering 1");
  EXPECT_EQ(res.List("EditName_List", 4), "Simulering 5");
  EXPECT_EQ(res.ListIndex("EditName_List"), 3);
}

}  // namespace
}  // namespace qn7
