// The window dialog's OK on a small pending set: the refusals and unanswered questions that leave
// the set as it was, the limits of the questions, the change test of every stored value and what
// a stored OK writes.
#include "dialogs/building/kon_win_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class KonWinStore : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Language& texts = popt().Language();
    for (Integer n : {1978, 1979, 1980, 1981, 1982, 2007, 2048, 2049, 2050, 2051})
      texts.SetStrings(n, "<" + std::to_string(n) + ">");
    ConstructionWorkSet& w = Work();
    // South 20 m² of window, east 10, west 12, north 8; g 0.5, U 1.2, glass share 70 %.
    const Single area[4] = {20.0f, 10.0f, 12.0f, 8.0f};
    for (int k = 0; k <= 3; ++k) {
      w.Bvtt_Window(k, 0) = area[k];
      w.Bvtt_Window(k, 1) = 0.5f;
      w.Bvtt_Window(k, 2) = 1.2f;
      w.Bvtt_Window(k, 3) = 70.0f;
      w.Bltt_Avskuggning[k] = 0;
    }
    w.Bltt_Window[0] = 4;
    w.Bltt_Window[1] = 1;
    w.Bltt_Window[2] = 2;
    w.Lvtt_InternalShade = 0.8f;
    for (int k = 0; k <= 4; ++k) w.Bvtt_ShadeStandard[k] = 0.0f;
    climateTables().Kv_SolarCoefSet = 2;
    before_ = w;
  }

  static KonWinControls AsLoaded() {
    const ConstructionWorkSet& w = Work();
    KonWinControls c;
    for (int r = 0; r < kKonWinRows; ++r)
      for (int k = 0; k <= 3; ++k) c.single[r][k] = CStr(w.Bvtt_Window(k, r));
    for (int r = 0; r < 3; ++r) c.shownMode[r] = w.Bltt_Window[r];
    for (int k = 0; k <= 3; ++k) c.skugg[k] = w.Bltt_Avskuggning[k];
    c.intshade = CStr(w.Lvtt_InternalShade);
    for (int k = 0; k <= 4; ++k) c.shadeStandard[k] = w.Bvtt_ShadeStandard[k];
    return c;
  }

  void ExpectPendingSetAsBefore() const {
    const ConstructionWorkSet& w = Work();
    for (int k = 0; k <= 3; ++k) {
      for (int r = 0; r <= 3; ++r) EXPECT_EQ(w.Bvtt_Window(k, r), before_.Bvtt_Window(k, r)) << k << "," << r;
      EXPECT_EQ(w.Bltt_Avskuggning[k], before_.Bltt_Avskuggning[k]) << k;
    }
    for (int r = 0; r < 3; ++r) EXPECT_EQ(w.Bltt_Window[r], before_.Bltt_Window[r]) << r;
    EXPECT_EQ(w.Lvtt_InternalShade, before_.Lvtt_InternalShade);
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(w.Bvtt_ShadeStandard[k], before_.Bvtt_ShadeStandard[k]) << k;
    EXPECT_EQ(climateTables().Kv_SolarCoefSet, 2);
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes_;
  ScopedMessageWindows windows_;
  ConstructionWorkSet before_;
};

TEST_F(KonWinStore, RefusalsAndUnansweredQuestionsLeaveThePendingSetAsItWas) {
  constexpr Integer none = 99;  // no Ok_Form question is asked
  struct Case {
    const char* what;
    int row, k;
    const char* text;
    std::string okForm;  // the Ok_Form question asked, empty none
    Integer answer;      // its answer
    std::string prompt;  // the message box, empty none
    int boxAnswer;       // its answer (the glass-share question)
  };
  const Case cases[] = {
      {"negative west area", 0, 2, "-1", "", none, "<1978>\n<1979>", 0},
      {"solar factor 1.01 answered no", 1, 0, "1.01", "<2048>", kOkAnswerNo, "", 0},
      // The question box's "no more checks" stops like no.
      {"solar factor 1.01, no more checks", 1, 3, "1,01", "<2048>", kOkAnswerNoMoreChecks, "", 0},
      {"negative solar factor", 1, 1, "-0.1", "", none, "<1981>\n<1982>", 0},
      {"U-value 5.01 answered no", 2, 2, "5.01", "<2049>", kOkAnswerNo, "", 0},
      {"negative U-value", 2, 0, "-1", "", none, "<2050>\n<2051>", 0},
      {"east area beyond a Single", 0, 1, "1e39", "", none, "Overflow", 0},
      // The rows and modes were stored before this question; now nothing is.
      {"glass share 9.9 answered no", 3, 3, "9.9", "", none, kKonWinGlassShareQuestion, vbNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes_.Clear();
    windows_.Clear();
    appState().Ps_InputTouched = false;
    appState().Ps_EditedParts = "Tak";
    Pv().Pl_WindowChange = 0;
    KonWinControls controls = AsLoaded();
    // Other edits the refused OK must not store either.
    controls.single[0][1] = "15";
    controls.shownMode[0] = 1;
    controls.skugg[2] = 1;
    controls.intshade = "0.6";
    controls.refFak = 0;
    controls.shadeStandard[1] = 2.0f;
    controls.single[c.row][c.k] = c.text;
    if (!c.okForm.empty()) windows_.QueueOkAnswer(c.answer);
    if (c.boxAnswer != 0) boxes_.QueueAnswer(c.boxAnswer);
    const KonWinOkResult result = Kon_win_ok_Click(controls);
    EXPECT_EQ(result.outcome, KonWinOk::StayOpen);
    ExpectPendingSetAsBefore();
    EXPECT_EQ(appState().Ps_EditedParts, "Tak");
    EXPECT_FALSE(appState().Ps_InputTouched);
    EXPECT_EQ(Pv().Pl_WindowChange, 0);
    ASSERT_EQ(windows_.Count(ScriptedMessageWindows::Box::Ok_Form), c.okForm.empty() ? 0u : 1u);
    if (!c.okForm.empty()) {
      EXPECT_EQ(windows_.Records().back().question.Info, c.okForm);
    }
    ASSERT_EQ(boxes_.MsgBoxCount(), c.prompt.empty() ? 0u : 1u);
    if (!c.prompt.empty()) {
      EXPECT_EQ(boxes_.Records()[0].prompt, c.prompt);
      const std::string title = c.boxAnswer != 0 ? kKonWinGlassShareTitle
                                : c.prompt == "Overflow" ? "<2007>"
                                                         : "<1980>";
      EXPECT_EQ(boxes_.Records()[0].title, title);
    }
  }
  EXPECT_EQ(Bv().Bv_Window(0, 0), 0.0f);  // the project itself is never touched
}

TEST_F(KonWinStore, QuestionLimitsAndYesAnswers) {
  struct Case {
    const char* what;
    int row;
    const char* text;
    size_t okForms;  // questions asked, each answered yes
    size_t boxes;    // glass-share questions, answered yes
  };
  const Case cases[] = {
      {"solar factor exactly 1", 1, "1", 0, 0},
      {"solar factor 1.01 answered yes", 1, "1.01", 1, 0},
      {"U-value exactly 5", 2, "5", 0, 0},
      {"U-value 5.01 answered yes", 2, "5,01", 1, 0},
      {"glass share exactly 10", 3, "10", 0, 0},
      {"glass share 9.9 answered yes", 3, "9.9", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Work() = before_;
    boxes_.Clear();
    windows_.Clear();
    for (size_t i = 0; i < c.okForms; ++i) windows_.QueueOkAnswer(kOkAnswerYes);
    for (size_t i = 0; i < c.boxes; ++i) boxes_.QueueAnswer(vbYes);
    KonWinControls controls = AsLoaded();
    controls.single[c.row][0] = c.text;
    EXPECT_EQ(Kon_win_ok_Click(controls).outcome, KonWinOk::Stored);
    EXPECT_EQ(windows_.Count(ScriptedMessageWindows::Box::Ok_Form), c.okForms);
    EXPECT_EQ(boxes_.MsgBoxCount(), c.boxes);
  }
}

TEST_F(KonWinStore, EveryStoredValueCountsInTheChangeTest) {
  struct Case {
    const char* what;
    std::function<void(KonWinControls&)> edit;
    bool changed;
  };
  const Case cases[] = {
      {"nothing", [](KonWinControls&) {}, false},
      // 20.0005 lies 0.0005 from 20 (as a Single within 2e-6 of it): below the limit 0.001.
      {"south area by 0.0005", [](KonWinControls& c) { c.single[0][0] = "20.0005"; }, false},
      {"south area by 0.002", [](KonWinControls& c) { c.single[0][0] = "20.002"; }, true},
      {"north glass share", [](KonWinControls& c) { c.single[3][3] = "60"; }, true},
      {"the U-value row's mode alone", [](KonWinControls& c) { c.shownMode[2] = 4; }, true},
      {"east shading alone", [](KonWinControls& c) { c.skugg[1] = 1; }, true},
      // Left out of the change test, an edited curtain factor alone never reached the project.
      {"the curtain factor alone", [](KonWinControls& c) { c.intshade = "0,7"; }, true},
      {"no visible panel keeps the mode", [](KonWinControls& c) { c.shownMode[0] = 0; }, false},
      // The reflection and the kind of solar protection are stored too: alone they must still
      // reach the calculation.
      {"the reflection alone", [](KonWinControls& c) { c.refFak = 0; }, true},
      {"the reflection as it was", [](KonWinControls& c) { c.refFak = 1; }, false},
      {"the west facade's kind of solar protection alone", [](KonWinControls& c) { c.shadeStandard[3] = 1.0f; },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Work() = before_;
    climateTables().Kv_SolarCoefSet = 2;
    appState().Ps_InputTouched = false;
    Pv().Pl_WindowChange = 0;
    KonWinControls controls = AsLoaded();
    c.edit(controls);
    const KonWinOkResult result = Kon_win_ok_Click(controls);
    ASSERT_EQ(result.outcome, KonWinOk::Stored);
    EXPECT_EQ(result.changed, c.changed);
    EXPECT_EQ(appState().Ps_InputTouched, c.changed);
    EXPECT_EQ(Pv().Pl_WindowChange != 0, c.changed);
  }
  EXPECT_EQ(Work().Bltt_Window[0], 4);
  // A box left since the summary's load counts as a change though its value is the same.
  Work() = before_;
  appState().Ps_InputTouched = false;
  Pv().Pl_WindowChange = -1;
  EXPECT_TRUE(Kon_win_ok_Click(AsLoaded()).changed);
  EXPECT_TRUE(appState().Ps_InputTouched);
}

TEST_F(KonWinStore, AStoredOkWritesRowsModesShadingCurtainsAndReflection) {
  KonWinControls c = AsLoaded();
  c.single[0] = {"21", "11", "13", "9"};
  c.single[1] = {"0.4", "0.4", "0.4", "0.4"};
  c.single[2] = {"1", "1,1", "1", "1,1"};
  c.single[3] = {"65", "65", "65", "65"};
  c.shownMode = {4, 1, 2};
  c.skugg = {1, 0, 0, 1};
  c.intshade = "";  // read as the other boxes: empty is 0
  c.refFak = 2;
  c.shadeStandard = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f};
  appState().Ps_EditedParts = "Fasader";
  ASSERT_EQ(Kon_win_ok_Click(c).outcome, KonWinOk::Stored);
  const ConstructionWorkSet& w = Work();
  EXPECT_EQ(w.Bvtt_Window(0, 0), 21.0f);
  EXPECT_EQ(w.Bvtt_Window(3, 0), 9.0f);
  EXPECT_EQ(w.Bvtt_Window(1, 2), 1.1f);
  EXPECT_EQ(w.Bvtt_Window(2, 3), 65.0f);
  EXPECT_EQ(w.Bltt_Window[0], 4);
  EXPECT_EQ(w.Bltt_Window[1], 1);
  EXPECT_EQ(w.Bltt_Window[2], 2);
  EXPECT_EQ(w.Bltt_Avskuggning[0], 1);
  EXPECT_EQ(w.Bltt_Avskuggning[1], 0);
  EXPECT_EQ(w.Bltt_Avskuggning[3], 1);
  EXPECT_EQ(w.Lvtt_InternalShade, 0.0f);
  EXPECT_EQ(w.Bvtt_ShadeStandard[4], 4.0f);
  EXPECT_EQ(climateTables().Kv_SolarCoefSet, 3);  // the third option is reflection case 3
  EXPECT_EQ(appState().Ps_EditedParts, "Fasader - Fönst");
  // With no reflection option selected the reflection keeps its value; the first edit names the part.
  Work() = before_;
  appState().Ps_EditedParts.clear();
  KonWinControls unchanged = AsLoaded();
  ASSERT_EQ(Kon_win_ok_Click(unchanged).outcome, KonWinOk::Stored);
  EXPECT_EQ(climateTables().Kv_SolarCoefSet, 3);
  EXPECT_EQ(appState().Ps_EditedParts, "Fönster");
}

}  // namespace
}  // namespace qn7
