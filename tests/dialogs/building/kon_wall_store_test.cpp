// The facade dialog's OK on a small pending set: the refusals that leave the set as it was, the
// change test of every stored value, the question of walls smaller than their windows, the
// summary line and the list of edited parts.
#include "dialogs/building/kon_wall_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class KonWallStore : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Language& texts = popt().Language();
    for (Integer n : {395, 397, 1978, 1979, 1980, 1981, 1982, 1983, 192, 2007, 9962, 9963})
      texts.SetStrings(n, "<" + std::to_string(n) + ">");
    ConstructionWorkSet& w = Work();
    // South and north 100 m² of wall, east and west 50 m², each with 10 m² of window.
    const Single area[4] = {100.0f, 50.0f, 50.0f, 100.0f};
    for (int k = 0; k <= 3; ++k) {
      w.Bvtt_Wall(k, 0) = area[k];
      w.Bvtt_Wall(k, 1) = 0.02f;
      w.Bvtt_Wall(k, 2) = 0.2f;
      w.Bvtt_Wall(k, 3) = 7.0f;
      w.Bvtt_Window(k, 0) = 10.0f;
      w.Bvtt_Window(k, 2) = 1.0f;
    }
    w.Bvtt_Roof[0] = 200.0f;
    w.Bvtt_Roof[1] = 0.02f;
    w.Bvtt_Roof[2] = 0.1f;
    const Integer modes[4] = {4, 4, 4, 9};
    for (int r = 0; r <= 3; ++r) w.Bltt_Wall[r] = modes[r];
    w.Pltt_NoSimp = 1;
    w.Pvtt_SimpVal = 1;
    w.Bvtt_Wallalfa = 0.8f;
    w.Bvtt_Walldeep = 0.1f;
    w.Bvtt_Wallsunheat = 0.5f;
    w.LocalCooldbrige = std::make_shared<UmClass>();
    before_ = w;
    bridges_ = w.LocalCooldbrige.get();
    changeTime_ = Pv().Pv_ChangeTime;
  }

  // The controls as the dialog's load fills them from the pending set.
  static KonWallControls AsLoaded() {
    const ConstructionWorkSet& w = Work();
    KonWallControls c;
    for (int r = 0; r < kKonWallRows; ++r) {
      for (int k = 0; k <= 3; ++k) c.single[r][k] = CStr(w.Bvtt_Wall(k, r));
      c.shownMode[r] = w.Bltt_Wall[r];
    }
    c.wallAlfa = CStr(w.Bvtt_Wallalfa);
    c.wallDeep = CStr(w.Bvtt_Walldeep);
    c.wallSunheat = CStr(w.Bvtt_Wallsunheat);
    c.Nonsimp = w.Pltt_NoSimp;
    c.heavyness = w.Pvtt_SimpVal;
    return c;
  }

  void ExpectPendingSetAsBefore() const {
    const ConstructionWorkSet& w = Work();
    for (int k = 0; k <= 3; ++k)
      for (int r = 0; r <= 3; ++r) EXPECT_EQ(w.Bvtt_Wall(k, r), before_.Bvtt_Wall(k, r)) << k << "," << r;
    for (int r = 0; r <= 3; ++r) EXPECT_EQ(w.Bltt_Wall[r], before_.Bltt_Wall[r]) << r;
    EXPECT_EQ(w.Pltt_NoSimp, before_.Pltt_NoSimp);
    EXPECT_EQ(w.Pvtt_SimpVal, before_.Pvtt_SimpVal);
    EXPECT_EQ(w.Bvtt_Wallalfa, before_.Bvtt_Wallalfa);
    EXPECT_EQ(w.Bvtt_Walldeep, before_.Bvtt_Walldeep);
    EXPECT_EQ(w.Bvtt_Wallsunheat, before_.Bvtt_Wallsunheat);
    EXPECT_EQ(w.LocalCooldbrige.get(), bridges_);
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes_;
  ScopedMessageWindows windows_;
  ConstructionWorkSet before_;
  const UmClass* bridges_ = nullptr;
  double changeTime_ = 0;
};

TEST_F(KonWallStore, RefusalsLeaveThePendingSetAsItWas) {
  struct Case {
    const char* what;
    int row, k;
    const char* text;
    std::string prompt;  // the message box; empty: the window question
    Integer answer;      // of the window question
  };
  const Case cases[] = {
      {"negative east area", 0, 1, "-1", "<1978>\n<1979>", 0},
      {"negative north heaviness", 1, 3, "-0,01", "<1981>\n<1982>", 0},
      // A negative U-value was stored without a word; it is refused as the other negatives.
      {"negative west U-value", 2, 2, "-0.2", "<9962>\n<9963>", 0},
      // Beyond a Single while storing row 2, east (500 + 100 x 2 + 10 x 1 = 710): rows 0 and 1
      // were written before it; now nothing is.
      {"east U-value beyond a Single", 2, 1, "1e39", "Overflow Pr=710", 0},
      {"south wall below its windows, answered no", 0, 0, "9.5", "", kOkAnswerNo},
      {"south wall below its windows, no more checks", 0, 0, "9.5", "", kOkAnswerNoMoreChecks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes_.Clear();
    windows_.Clear();
    appState().Ps_ActiveEnvelopeDialog = 2;
    appState().Ps_InputTouched = false;
    appState().Ps_EditedParts = "Tak";
    Pv().Pl_WallChange = 0;
    KonWallControls controls = AsLoaded();
    // Other edits the refused OK must not store either.
    controls.single[0][3] = "120";
    controls.shownMode[0] = 1;
    controls.Nonsimp = 0;
    controls.heavyness = 2;
    controls.wallAlfa = "0.3";
    controls.localCooldbrige = std::make_shared<UmClass>();
    controls.single[c.row][c.k] = c.text;
    if (c.prompt.empty()) windows_.QueueOkAnswer(c.answer);
    const KonWallOkResult result = Kon_wall_ok_Click(controls);
    EXPECT_EQ(result.outcome, KonWallOk::StayOpen);
    ExpectPendingSetAsBefore();
    EXPECT_NE(Work().LocalCooldbrige, controls.localCooldbrige);
    EXPECT_EQ(appState().Ps_EditedParts, "Tak");
    EXPECT_FALSE(appState().Ps_InputTouched);
    EXPECT_EQ(Pv().Pl_WallChange, 0);
    EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 1);
    if (c.prompt.empty()) {
      EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
      ASSERT_EQ(windows_.Count(ScriptedMessageWindows::Box::Ok_Form), 1u);
      EXPECT_EQ(windows_.Records().back().question.Info, "<1983>");
      EXPECT_EQ(windows_.Records().back().question.Rtext, "<192>");
    } else {
      ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
      EXPECT_EQ(boxes_.Records()[0].prompt, c.prompt);
      EXPECT_EQ(boxes_.Records()[0].title, c.prompt.rfind("Overflow", 0) == 0 ? "<2007>" : "<1980>");
      EXPECT_EQ(windows_.Count(ScriptedMessageWindows::Box::Ok_Form), 0u);
    }
  }
  // The project itself is never touched.
  EXPECT_EQ(Bv().Bv_Wall(0, 0), 0.0f);
}

TEST_F(KonWallStore, EveryStoredValueCountsInTheChangeTest) {
  struct Case {
    const char* what;
    std::function<void(KonWallControls&)> edit;
    bool changed;
  };
  const Case cases[] = {
      {"nothing", [](KonWallControls&) {}, false},
      // 100.001 as a Single lies 0.00099945 from 100: within the limit.
      {"south area by 0.001", [](KonWallControls& c) { c.single[0][0] = "100.001"; }, false},
      {"south area by 0.002", [](KonWallControls& c) { c.single[0][0] = "100.002"; }, true},
      {"north U-value", [](KonWallControls& c) { c.single[2][3] = "0.3"; }, true},
      {"the area row's mode alone", [](KonWallControls& c) { c.shownMode[0] = 2; }, true},
      {"the heaviness class alone", [](KonWallControls& c) { c.heavyness = 0; }, true},
      {"typed factors to class mode alone", [](KonWallControls& c) { c.Nonsimp = 0; }, true},
      {"the carried absorptance", [](KonWallControls& c) { c.wallAlfa = "0.7"; }, true},
      {"no visible panel keeps the mode", [](KonWallControls& c) { c.shownMode[1] = 0; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Work() = before_;
    appState().Ps_InputTouched = false;
    Pv().Pl_WallChange = 0;
    KonWallControls controls = AsLoaded();
    c.edit(controls);
    const KonWallOkResult result = Kon_wall_ok_Click(controls);
    ASSERT_EQ(result.outcome, KonWallOk::Stored);
    EXPECT_EQ(result.changed, c.changed);
    EXPECT_EQ(appState().Ps_InputTouched, c.changed);
    EXPECT_EQ(Pv().Pl_WallChange != 0, c.changed);
  }
  // The last case: row 1 in class mode keeps its stored mode.
  EXPECT_EQ(Work().Bltt_Wall[1], 4);
}

TEST_F(KonWallStore, AStoredOkWritesTheRowsModesAndChoices) {
  Pv().Pl_WallChange = -1;  // as the heaviness class choice of the load leaves it
  KonWallControls c = AsLoaded();
  // Class mode, heavy: the load wrote 0.0075 into all row-1 boxes; no row-1 panel is visible.
  c.Nonsimp = 0;
  c.heavyness = 2;
  c.shownMode[1] = 0;
  for (int k = 0; k <= 3; ++k) c.single[1][k] = "0.0075";
  c.shownMode[2] = 1;
  for (int k = 0; k <= 3; ++k) c.single[2][k] = "0,25";
  // A wall as large as its windows passes without the question; 0 against no window too.
  c.single[0][1] = "10";
  Work().Bvtt_Window(2, 0) = 0.0f;
  c.single[0][2] = "0";
  c.localCooldbrige = std::make_shared<UmClass>();
  const KonWallOkResult result = Kon_wall_ok_Click(c);
  ASSERT_EQ(result.outcome, KonWallOk::Stored);
  EXPECT_EQ(windows_.Count(ScriptedMessageWindows::Box::Ok_Form), 0u);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  const ConstructionWorkSet& w = Work();
  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(w.Bvtt_Wall(k, 1), 0.0075f) << k;
    EXPECT_EQ(w.Bvtt_Wall(k, 2), 0.25f) << k;
    EXPECT_EQ(w.Bvtt_Wall(k, 3), 7.0f) << k;  // the fourth row is not the dialog's
  }
  EXPECT_EQ(w.Bvtt_Wall(1, 0), 10.0f);
  EXPECT_EQ(w.Bvtt_Wall(2, 0), 0.0f);
  EXPECT_EQ(w.Bltt_Wall[0], 4);
  EXPECT_EQ(w.Bltt_Wall[1], 4);
  EXPECT_EQ(w.Bltt_Wall[2], 1);
  EXPECT_EQ(w.Bltt_Wall[3], 9);
  EXPECT_EQ(w.Pltt_NoSimp, 0);
  EXPECT_EQ(w.Pvtt_SimpVal, 2);
  EXPECT_EQ(w.LocalCooldbrige, c.localCooldbrige);
  EXPECT_TRUE(result.changed);
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(appState().Ps_EditedParts, "Fasader");
  // Nothing of the project, no change mark.
  EXPECT_EQ(Bv().Bv_Wall(0, 2), 0.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, changeTime_);
}

TEST_F(KonWallStore, TheWindowQuestionAnsweredYesStores) {
  KonWallControls c = AsLoaded();
  c.single[0][3] = "9";  // north: 9 m² of wall, 10 m² of window
  windows_.QueueOkAnswer(kOkAnswerYes);
  const KonWallOkResult result = Kon_wall_ok_Click(c);
  EXPECT_EQ(result.outcome, KonWallOk::Stored);
  EXPECT_EQ(Work().Bvtt_Wall(3, 0), 9.0f);
}

TEST_F(KonWallStore, TheSummaryLineFollowsTheSummarysFormulas) {
  KonWallControls c = AsLoaded();
  c.shownMode = {1, 1, 1};
  for (int k = 0; k <= 3; ++k) c.single[0][k] = "60";
  const KonWallOkResult result = Kon_wall_ok_Click(c);
  ASSERT_EQ(result.outcome, KonWallOk::Stored);
  // Opaque: roof 200 x 0.1 = 20, walls 4 x (60 - 10) x 0.2 = 40: 60 W/°C. Windows 4 x 10 x 1.0
  // = 40 W/°C. Heaviness: (200 x 0.02 + 200 x 0.02) / (200 + 200) = 0.02.
  EXPECT_FLOAT_EQ(runTables().Lv_EnvelopeUA[6], 60.0f);
  EXPECT_FLOAT_EQ(runTables().Lv_EnvelopeUA[8], 40.0f);
  EXPECT_FLOAT_EQ(runTables().Rv_TotalTyngd, 0.02f);
  EXPECT_EQ(result.uaText, "<395>100 W/°C");
  // 0.02 as a Single is 0.0199999996, but its thousandfold as a Single is 20 exactly: the cut to
  // thousandths keeps 0.02.
  EXPECT_EQ(result.heavinessText, "<397> 0.02");
}

TEST_F(KonWallStore, TheEditedPartsList) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {{"", "Fasader"}, {"Fasader", "Fasader - Fasad"}, {"Fönster", "Fönster - Fasad"}};
  for (const auto& c : cases) {
    appState().Ps_EditedParts = c.before;
    ASSERT_EQ(Kon_wall_ok_Click(AsLoaded()).outcome, KonWallOk::Stored);
    EXPECT_EQ(appState().Ps_EditedParts, c.after);
  }
}

TEST(KonWallHeaviness, ClassFactors) {
  EXPECT_EQ(HeavinessClassFactor(0), 0.05f);
  EXPECT_EQ(HeavinessClassFactor(1), 0.02f);
  EXPECT_EQ(HeavinessClassFactor(2), 0.0075f);
}

}  // namespace
}  // namespace qn7
