// Renaming the stored bars on the naming panel: OK stores the lines and rebuilds the series list,
// Cancel drops the edits.
#include "results/window/bar_naming_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "model/results/result_bar_store.h"
#include "results/window/bar_choice.h"
#include "results/window/result_window_fake.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class BarNamingPanelTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().StaplesPropNrOfCol = 3;
    for (Integer i = 1; i <= 4; ++i) ResultBars().SetStaplename(i, "Simulering " + std::to_string(i));
    res_.AddItem("SERIE", "gammal");
    res_.SetListIndex("SERIE", 0);
    // The box reports focus changes to the handlers, as the window does.
    res_.SetEventHandler([this](const std::string& name, int, const std::string& event) {
      if (name == "EditName_Text" && event == "Change") EditName_Text_Change(res_);
      if (name == "EditName_List" && event == "Click") EditName_List_Click(res_);
    });
    OpenBarNamingPanel(res_);
  }
  // The user clicks line `line` of the list and types `text` into the box.
  void Rename(int line, const std::string& text) {
    res_.SetListIndex("EditName_List", line);
    EditName_Text_GotFocus(res_);
    res_.SetText("EditName_Text", text);
    EditName_Text_LostFocus(res_);
  }

  test::FakeResultWindow window_;
  MapFormAccess& res_ = *window_.res;
};

TEST_F(BarNamingPanelTest, OkStoresTheLinesAndRebuildsTheSeriesList) {
  EXPECT_TRUE(res_.Visible("EditNameBase"));
  Rename(1, "Tilläggsisolering");
  Rename(2, "");
  EXPECT_EQ(res_.List("EditName_List", 1), "Tilläggsisolering");
  EditName_Ok_Click(res_);
  EXPECT_FALSE(res_.Visible("EditNameBase"));
  const ResultBarStore& bars = ResultBars();
  EXPECT_EQ(CStr(bars.GetStaplename(1)), "Simulering 1");
  EXPECT_EQ(CStr(bars.GetStaplename(2)), "Tilläggsisolering");
  EXPECT_EQ(CStr(bars.GetStaplename(3)), "");
  EXPECT_EQ(CStr(bars.GetStaplename(4)), "Simulering 4");
  ASSERT_EQ(res_.ListCount("SERIE"), 3);
  EXPECT_EQ(res_.List("SERIE", 0), "Simulering 1");
  EXPECT_EQ(res_.List("SERIE", 1), "Tilläggsisolering");
  EXPECT_EQ(res_.List("SERIE", 2), "");
}

TEST_F(BarNamingPanelTest, CancelDropsTheEdits) {
  Rename(0, "Annat");
  EditName_Cancel_Click(res_);
  EXPECT_FALSE(res_.Visible("EditNameBase"));
  EXPECT_EQ(CStr(ResultBars().GetStaplename(1)), "Simulering 1");
  EXPECT_EQ(res_.List("SERIE", 0), "gammal");
  OpenBarNamingPanel(res_);
  EXPECT_EQ(res_.List("EditName_List", 0), "Simulering 1");
}

// In English the default names show in English; OK stores them as they were and a typed name as
// typed, so the project holds the same names whichever language renamed its bars.
TEST_F(BarNamingPanelTest, DefaultNamesShowInEnglishAndStoreUnchanged) {
  popt().Language().LanguageName = "english";
  OpenBarNamingPanel(res_);
  EXPECT_EQ(res_.List("EditName_List", 0), "Simulation 1");
  Rename(1, "Added insulation");
  EditName_Ok_Click(res_);
  const ResultBarStore& bars = ResultBars();
  EXPECT_EQ(CStr(bars.GetStaplename(1)), "Simulering 1");
  EXPECT_EQ(CStr(bars.GetStaplename(2)), "Added insulation");
  EXPECT_EQ(CStr(bars.GetStaplename(3)), "Simulering 3");
  EXPECT_EQ(res_.List("SERIE", 0), "Simulation 1");
  EXPECT_EQ(res_.List("SERIE", 1), "Added insulation");
}

// A list click fills the box without echoing back into the list, and names the bar number.
TEST_F(BarNamingPanelTest, AListClickShowsTheBarNumberAndItsName) {
  res_.SetListIndex("EditName_List", 2);
  EXPECT_EQ(res_.Caption("EditName_Desc"), "Ändra namn på stapel nr 3");
  EXPECT_EQ(res_.Text("EditName_Text"), "Simulering 3");
  EXPECT_EQ(BarChoice().NameFocus, "");
  // Typing without the focus (a programmatic change) leaves the list alone.
  res_.SetText("EditName_Text", "x");
  EXPECT_EQ(res_.List("EditName_List", 2), "Simulering 3");
  popt().Language().LanguageName = "English";
  res_.SetListIndex("EditName_List", 1);
  EXPECT_EQ(res_.Caption("EditName_Desc"), " 2");
}

}  // namespace
}  // namespace qn7
