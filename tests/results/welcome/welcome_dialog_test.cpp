// The welcome dialog's choices and layout on a map-backed dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "platform/form_layout.h"
#include "results/welcome/welcome_dialog.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7::welcome {
namespace {

class WelcomeDialogTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language();
    dialog.Add("FR", "PictureBox");
    dialog.SetWidth("FR", 8000);
    dialog.SetHeight("FR", 5600);
    dialog.SetVisible("FR", false);
    dialog.Add("BKPIC", "PictureBox");
    for (int i = 0; i <= 1; ++i) dialog.Add("SelectFrame1", "PictureBox", i);
    for (int i = 0; i <= 3; ++i) dialog.Add("SelectFrame2", "PictureBox", i);
    for (int i = 0; i <= 4; ++i) dialog.Add("HelpC", "CommandButton", i);
    dialog.Add("Precentation_Mode_Select", "CheckBox");
    WelcomeLinks& links = welcomeLinks();
    links.LOCKME = [this] { calls.push_back("LOCKME"); };
    links.UNLOCKME = [this] { calls.push_back("UNLOCKME"); };
    links.ResActivate = [this] { calls.push_back("ResActivate"); };
    links.Unload = [this] { calls.push_back("Unload"); };
    links.RunMenuCommand = [this](const std::string& item) { calls.push_back(item); };
    appState().MainClientWidth = 30000;
    appState().MainClientHeight = 12000;
  }
  void TearDown() override {
    welcomeLinks() = {};
    StateTest::TearDown();
  }
  std::vector<int> Markers(const char* name, int last) const {
    std::vector<int> shown;
    for (int i = 0; i <= last; ++i)
      if (dialog.Visible(ControlId(name, i))) shown.push_back(i);
    return shown;
  }

  MapFormLayout dialog{"Welcome"};
  std::vector<std::string> calls;
};

TEST(WelcomeLayout, BodyStandsBesideAndBelowTheStartPicture) {
  EXPECT_DOUBLE_EQ(BodyOffset(30000, 8000, 11760), 16880);  // (30000 - 8000 - 11760) / 2 + 11760
  EXPECT_DOUBLE_EQ(BodyOffset(15000, 8000, 11760), 7000);   // no room beside: at the right edge
  EXPECT_DOUBLE_EQ(BodyOffset(6000, 8000, 11760), 0);       // narrower than the body
  EXPECT_DOUBLE_EQ(BodyOffset(19760, 8000, 11760), 11760);  // exactly room: right of the picture
}

TEST_F(WelcomeDialogTest, FirstStartWaitsWithTheStoredChoicesMarked) {
  Form_Load(dialog);
  EXPECT_EQ(calls, (std::vector<std::string>{"LOCKME"}));
  EXPECT_EQ(Welcome().GoOn, 0);
  EXPECT_EQ(appState().RunModeValue, 900);
  EXPECT_EQ(Markers("SelectFrame2", 3), std::vector<int>{1});
  EXPECT_EQ(Markers("SelectFrame1", 1), std::vector<int>{0});
  EXPECT_TRUE(dialog.Visible("FR"));
  EXPECT_DOUBLE_EQ(dialog.Left("FR"), 16880);
  EXPECT_DOUBLE_EQ(dialog.Top("FR"), 6087.5);  // (12000 - 5600 - 5775) / 2 + 5775
  EXPECT_DOUBLE_EQ(dialog.Height("BKPIC"), 10000);
}

TEST_F(WelcomeDialogTest, ChoosingAPresentationStoresBothAnswersAndCloses) {
  Form_Load(dialog);
  IndataMode_Click(dialog, 1);
  EXPECT_EQ(Markers("SelectFrame1", 1), std::vector<int>{1});
  EXPECT_EQ(popt().Indata_Mode, 0);  // nothing stored yet
  dialog.SetValue("Precentation_Mode_Select", 1);
  PrecentationMode_Click(dialog, 0);
  EXPECT_EQ(popt().Precentation_Mode_G, 0);
  EXPECT_EQ(popt().Indata_Mode, 1);
  EXPECT_EQ(popt().Precentation_Mode_Select, 1);
  EXPECT_EQ(Welcome().GoOn, 1);
  EXPECT_EQ(appState().RunModeValue, 1001);
  EXPECT_EQ(calls, (std::vector<std::string>{"LOCKME", "UNLOCKME", "ResActivate", "Unload"}));
}

TEST_F(WelcomeDialogTest, KeptChoiceAppliesWithoutWaiting) {
  popt().Precentation_Mode_Select = 1;
  popt().Precentation_Mode_G = 3;
  popt().Indata_Mode = 1;
  Form_Load(dialog);
  EXPECT_EQ(Welcome().GoOn, 1);
  EXPECT_EQ(popt().Precentation_Mode_G, 3);
  EXPECT_EQ(popt().Indata_Mode, 1);
  EXPECT_EQ(popt().Precentation_Mode_Select, 1);
  EXPECT_FALSE(dialog.Visible("FR"));
  EXPECT_EQ(calls, (std::vector<std::string>{"LOCKME", "UNLOCKME", "ResActivate", "Unload", "UNLOCKME"}));
}

// From the view menu the dialog asks even with the kept choice, and the box shows it ticked: the
// user may choose anew or clear the option.
TEST_F(WelcomeDialogTest, OpenedFromTheMenuAsksEvenWithAKeptChoice) {
  popt().Precentation_Mode_Select = 1;
  popt().Precentation_Mode_G = 3;
  appState().RunModeValue = 899;
  Form_Load(dialog);
  EXPECT_EQ(calls, (std::vector<std::string>{"LOCKME"}));
  EXPECT_EQ(Welcome().GoOn, 0);
  EXPECT_EQ(appState().RunModeValue, 899);
  EXPECT_TRUE(dialog.Visible("FR"));
  EXPECT_EQ(Markers("SelectFrame2", 3), std::vector<int>{3});
  EXPECT_EQ(dialog.Value("Precentation_Mode_Select"), 1);
  dialog.SetValue("Precentation_Mode_Select", 0);
  PrecentationMode_Click(dialog, 1);
  EXPECT_EQ(popt().Precentation_Mode_Select, 0);
  EXPECT_EQ(popt().Precentation_Mode_G, 1);
  EXPECT_EQ(appState().RunModeValue, 1001);
}

TEST_F(WelcomeDialogTest, StoredSupplyViewOpensWithoutAMarker) {
  popt().Precentation_Mode_G = 6;
  Form_Load(dialog);
  EXPECT_TRUE(Markers("SelectFrame2", 3).empty());
  EXPECT_TRUE(dialog.Visible("FR"));
}

TEST_F(WelcomeDialogTest, ShortcutButtonsRunTheMainWindowsCommands) {
  const char* const expected[] = {"MNUEdit_ucalc", "MNUEkonomiF", "MNUEdit_wincalc", "MNUEdit_UcalcBase", "MNUQtvv"};
  for (int i = 0; i <= 4; ++i) {
    calls.clear();
    HelpC_Click(dialog, i);
    EXPECT_EQ(calls, std::vector<std::string>{expected[i]});
    EXPECT_GT(dialog.LookOf(ControlId("HelpC", i)).frontCount, 0);
  }
  EXPECT_EQ(Welcome().GoOn, 0);
}

}  // namespace
}  // namespace qn7::welcome
