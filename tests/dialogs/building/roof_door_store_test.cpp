// The roof and doors dialogs' OKs on the pending set: the refusals that leave it as it was, the
// change test that lets every stored roof value reach the project, the heaviness options, the
// doors' one value for all facades, and the list of edited parts.
#include "dialogs/building/roof_door_store.h"

#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class RoofDoorStore : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    for (Integer n : {424, 425, 426, 427, 436, 437, 9840}) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
    ConstructionWorkSet& w = Work();
    // The default roof: 237 m², medium, U 0.15, 12 m² of roof windows.
    const float roof[9] = {237.0f, 0.02f, 0.15f, 12.0f, 80.0f, 0.6f, 1.2f, 0.0f, 0.5f};
    for (int i = 0; i <= 8; ++i) w.Bvtt_Roof[i] = roof[i];
    w.Bvtt_Roofalfa = 0.9f;
    w.Bvtt_Roofdeep = 0.3f;
    w.Bvtt_Roofsunheat = 0.04f;
    for (int i = 0; i <= 3; ++i) {
      w.Bvtt_PortArea[i] = 2.0f + static_cast<float>(i);
      w.Bvtt_PortUVal[i] = 1.5f;
    }
    w.Bvtt_PortFlag[0] = 0;
    w.Bvtt_PortFlag[1] = 1;
    before_ = w;
  }
  // Every roof and door value of the pending set as the set-up left it.
  void ExpectPendingSetUnchanged() const {
    const ConstructionWorkSet& w = Work();
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(w.Bvtt_Roof[i], before_.Bvtt_Roof[i]) << i;
    EXPECT_EQ(w.Bvtt_Roofalfa, before_.Bvtt_Roofalfa);
    EXPECT_EQ(w.Bvtt_Roofdeep, before_.Bvtt_Roofdeep);
    EXPECT_EQ(w.Bvtt_Roofsunheat, before_.Bvtt_Roofsunheat);
    for (int i = 0; i <= 3; ++i) {
      EXPECT_EQ(w.Bvtt_PortArea[i], before_.Bvtt_PortArea[i]) << i;
      EXPECT_EQ(w.Bvtt_PortUVal[i], before_.Bvtt_PortUVal[i]) << i;
      EXPECT_EQ(w.Bvtt_PortFlag[i], before_.Bvtt_PortFlag[i]) << i;
    }
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes_;
  ConstructionWorkSet before_;
};

TEST(RoofHeavinessOption, SplitsAtTheMidpointsOfThePresets) {
  const struct {
    Single factor;
    Integer option;
  } cases[] = {
      {0.05f, 0}, {0.0351f, 0}, {0.035f, 1},  // (0.05 + 0.02) / 2 = 0.035 itself is medium
      {0.02f, 1}, {0.01375f, 1},              // (0.02 + 0.0075) / 2 = 0.01375 itself is medium
      {0.0137f, 2}, {0.0075f, 2}, {0.0f, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(RoofHeavinessOption(c.factor), c.option) << c.factor;
}

TEST_F(RoofDoorStore, ARoofRefusalNamesItsStageAndWritesNothing) {
  const struct {
    const char* what;
    int box;  // 0..6 rvarde, 7 intshade, 8 the hidden absorptance
    const char* text;
    std::string prompt;
    std::string title;
    int icon;
  } cases[] = {
      {"empty roof area", 0, "", "<436>\n<424>Type mismatch", "<425>", vbInformation},
      {"heaviness no number", 1, "tung", "<426>\n<424>Type mismatch", "<425>", vbInformation},
      {"U-value no number", 2, "0,1x", "<427>\n<424>Type mismatch", "<425>", vbInformation},
      // The roof area, heaviness and U-value before it stay unwritten too.
      {"empty roof-window area", 3, "", "<427>\n<424>Type mismatch", "<425>", vbInformation},
      {"empty curtain factor", 7, "", "<427>\n<424>Type mismatch", "<425>", vbInformation},
      // A number beyond a Single reads as a Double and fails only when stored.
      {"roof area beyond a Single", 0, "1e39", "<427>\n<424>Overflow", "<425>", vbInformation},
      {"absorptance beyond a Single", 8, "1e39", "OverflowPr=", "<437>", vbExclamation},
  };
  for (const auto& c : cases) {
    RoofDialogTexts t = RoofDialogTextsOf(Work());
    t.rvarde[0] = "300";  // a change before the failing box
    t.skugg_af = 1;
    if (c.box <= 6) t.rvarde[static_cast<std::size_t>(c.box)] = c.text;
    if (c.box == 7) t.intshade = c.text;
    if (c.box == 8) t.Bvtt_Roofalfa = c.text;
    appState().Ps_InputTouched = false;
    appState().Ps_EditedParts = "Fasader";
    boxes_.Clear();
    const RoofOkResult r = Kon_roof_ok_Click(t, true);
    EXPECT_FALSE(r.stored) << c.what;
    ExpectPendingSetUnchanged();
    EXPECT_FALSE(appState().Ps_InputTouched) << c.what;
    EXPECT_EQ(appState().Ps_EditedParts, "Fasader") << c.what;
    ASSERT_EQ(boxes_.Records().size(), 1u) << c.what;
    EXPECT_EQ(boxes_.Records()[0].prompt, c.prompt) << c.what;
    EXPECT_EQ(boxes_.Records()[0].title, c.title) << c.what;
    EXPECT_EQ(MsgBoxIcon(boxes_.Records()[0].buttons), c.icon) << c.what;
  }
}

TEST_F(RoofDoorStore, EveryStoredRoofValueCountsAsAChange) {
  const struct {
    const char* what;
    int box;  // 0..6 rvarde, 7 skugg_af, 8 intshade, 9 nothing
    const char* text;
    bool boxLeft;
    bool changed;
  } cases[] = {
      {"roof area", 0, "240", false, true},
      {"heaviness preset light", 1, "0.05", false, true},
      {"roof-window area", 3, "15", false, true},
      {"glass share", 4, "70", false, true},
      {"solar factor", 5, "0.4", false, true},
      {"roof-window U-value", 6, "1", false, true},
      {"external shading ticked alone", 7, "", false, true},
      {"curtain factor", 8, "0.3", false, true},
      // 237.0005 - 237 = 0.0005, below the 0.001 of a change.
      {"roof area within the limit", 0, "237.0005", false, false},
      {"the stored heaviness again", 1, "0.02", false, false},
      {"nothing typed", 9, "", false, false},
      {"a box left without a change", 9, "", true, true},
  };
  for (const auto& c : cases) {
    Work() = before_;
    RoofDialogTexts t = RoofDialogTextsOf(Work());
    if (c.box <= 6) t.rvarde[static_cast<std::size_t>(c.box)] = c.text;
    if (c.box == 7) t.skugg_af = 1;
    if (c.box == 8) t.intshade = c.text;
    appState().Ps_InputTouched = false;
    appState().Ps_EditedParts.clear();
    const RoofOkResult r = Kon_roof_ok_Click(t, c.boxLeft);
    EXPECT_TRUE(r.stored) << c.what;
    EXPECT_EQ(r.roofChanged, c.changed) << c.what;
    EXPECT_EQ(appState().Ps_InputTouched, c.changed) << c.what;
    EXPECT_EQ(appState().Ps_EditedParts, "Tak") << c.what;
  }
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(RoofDoorStore, TheRoofOkStoresAllNineValuesAndPassesTheOthersThrough) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  RoofDialogTexts t = RoofDialogTextsOf(Work());
  EXPECT_EQ(t.rvarde[1], "0,02");
  EXPECT_EQ(t.intshade, "0,5");
  t.rvarde = {"250,5", "0,0075", "0,12", "20", "75", "0,45", "0,9"};
  t.skugg_af = 1;
  t.intshade = "0,35";
  ASSERT_TRUE(Kon_roof_ok_Click(t, false).stored);
  const float expected[9] = {250.5f, 0.0075f, 0.12f, 20.0f, 75.0f, 0.45f, 0.9f, 1.0f, 0.35f};
  for (int i = 0; i <= 8; ++i) EXPECT_FLOAT_EQ(Work().Bvtt_Roof[i], expected[i]) << i;
  EXPECT_FLOAT_EQ(Work().Bvtt_Roofalfa, 0.9f);
  EXPECT_FLOAT_EQ(Work().Bvtt_Roofdeep, 0.3f);
  EXPECT_FLOAT_EQ(Work().Bvtt_Roofsunheat, 0.04f);
  // A second OK while the summary stays open adds to the list.
  ASSERT_TRUE(Kon_roof_ok_Click(t, false).stored);
  EXPECT_EQ(appState().Ps_EditedParts, "Tak - Tak");
}

TEST_F(RoofDoorStore, DoorsPerFacadeOrOneValueForAll) {
  DoorDialogTexts t = DoorDialogTextsOf(Work());
  EXPECT_EQ(t.equal[0], 0);
  EXPECT_EQ(t.equal[1], 1);
  // Per facade, typed loosely: empty is 0, a comma is a decimal sign, a word is 0.
  t.Area = {"4", "", "2,5", "ingen"};
  // One U-value for all: box 0 goes for all four, whatever the hidden boxes hold.
  t.Uval = {"1.1", "9", "9", "9"};
  appState().Ps_InputTouched = false;
  appState().Ps_EditedParts = "Tak";
  ASSERT_TRUE(Kon_Port_ok_Click(t));
  const float areas[4] = {4.0f, 0.0f, 2.5f, 0.0f};
  for (int i = 0; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(Work().Bvtt_PortArea[i], areas[i]) << i;
    EXPECT_FLOAT_EQ(Work().Bvtt_PortUVal[i], 1.1f) << i;
  }
  EXPECT_EQ(Work().Bvtt_PortFlag[0], 0);
  EXPECT_EQ(Work().Bvtt_PortFlag[1], 1);
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(appState().Ps_EditedParts, "Tak - Port");

  // One area for all and per-facade U-values; an OK without a change still counts as an edit.
  t = DoorDialogTextsOf(Work());
  t.equal = {1, 0};
  t.Area = {"3", "7", "7", "7"};
  t.Uval = {"1", "2", "3", "4"};
  appState().Ps_InputTouched = false;
  appState().Ps_EditedParts.clear();
  ASSERT_TRUE(Kon_Port_ok_Click(t));
  for (int i = 0; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(Work().Bvtt_PortArea[i], 3.0f) << i;
    EXPECT_FLOAT_EQ(Work().Bvtt_PortUVal[i], static_cast<float>(i + 1)) << i;
  }
  EXPECT_EQ(Work().Bvtt_PortFlag[0], 1);
  EXPECT_EQ(Work().Bvtt_PortFlag[1], 0);
  EXPECT_EQ(appState().Ps_EditedParts, "Portar");
  ASSERT_TRUE(Kon_Port_ok_Click(DoorDialogTextsOf(Work())));
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(appState().Ps_EditedParts, "Portar - Port");
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(RoofDoorStore, ADoorNumberBeyondASingleIsRefusedAndNothingWritten) {
  const struct {
    const char* what;
    bool area;
    std::size_t box;
  } cases[] = {{"last area", true, 3}, {"third U-value", false, 2}};
  for (const auto& c : cases) {
    DoorDialogTexts t = DoorDialogTextsOf(Work());
    t.equal = {0, 0};
    t.Area[0] = "10";  // a change before the failing box
    (c.area ? t.Area : t.Uval)[c.box] = "1e39";
    appState().Ps_InputTouched = false;
    appState().Ps_EditedParts.clear();
    boxes_.Clear();
    EXPECT_FALSE(Kon_Port_ok_Click(t)) << c.what;
    ExpectPendingSetUnchanged();
    EXPECT_FALSE(appState().Ps_InputTouched) << c.what;
    EXPECT_TRUE(appState().Ps_EditedParts.empty()) << c.what;
    ASSERT_EQ(boxes_.Records().size(), 1u) << c.what;
    EXPECT_EQ(boxes_.Records()[0].prompt, "<9840>") << c.what;
  }
}

}  // namespace
}  // namespace qn7
