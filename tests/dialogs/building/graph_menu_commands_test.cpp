// The shape editor's commands on a real plan: Calculate through the approval into the input and
// the run (and, when the calculation, the hand-over or the run fails, a message and the input as
// it was), and the body commands new, copy and delete with their renumbering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/building/graph_menu_commands.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/accknow_answer.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Runs the shape editor's commands against the project state, with two hooks standing in for the
// plan calculation and the run. The boolean and reason fields tell the hooks how to end, and the
// counters, the run list and the captured canvas record what was reached. A test sets those
// fields, calls the command, then compares its return value, the records, the scripted message
// boxes and the project's input. The hooks read the fields when they are called, so a change made
// just before a command is enough.
class GraphMenuCommands : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Language& language = popt().Language();
    std::string dir = QN7_DATA_DIR;
    dir += "/Language";
    language.Detached.LanguageDir = dir;
    popt().Adress().Language().Dir = dir;
    std::string file = "svenska.cod";
    // The tests compare names and prompts with the Swedish texts. A failed assertion here ends
    // SetUp, and the test body is then skipped.
    ASSERT_EQ(language.SetLanguage(file), 2);
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      // Recorded before the throw below, so a failing run still counts as started; the last row of
      // the cut-short table expects 1 run.
      runs.push_back(appState().CurrentOperation);
      // The run reads what the hand-over wrote.
      areaSeenByRun = Bv().Bv_Totalyta;
      if (runFails) throw RuntimeError(Err::DivisionByZero);
    };
    planCalculationHook() = [this](PlanModel& plan, const std::function<void(Integer)>& progress,
                                   Canvas* picture) -> Integer {
      ++calculations;
      pictureSeen = picture;
      // The callback may be empty: the cut-short test passes nullptr, and calling an empty
      // std::function would throw.
      if (progress) progress(70);
      // Thrown before any result is set, so a failed calculation leaves the plan's results and
      // outline untouched.
      if (calculationFails) throw RuntimeError(Err::SubscriptOutOfRange);
      plan.Results().WallArea = 200;
      plan.Results().UserArea = 250;
      plan.Results().FloorArea = 100;
      plan.OutlineWidthX = 30;
      plan.OutlineWidthY = 10;
      // 0 lets the command go on to the approval; another value, such as 4050, is the number of
      // the text shown instead.
      return reason;
    };
    ProjectArchFile().CubeNr = 1;
    // Start values that differ from what a hand-over leaves (250, 4 and a time above 0), so a
    // write and a restored input can be told apart.
    Bv().Bv_Totalyta = 123;
    Bl().Bl_Wall.at(0) = 1;
    Pv().Pv_ChangeTime = 0;
  }
  void TearDown() override {
    // The hooks outlive the test and capture this fixture; left in place they would point to a
    // destroyed object.
    runDriverHook() = nullptr;
    planCalculationHook() = nullptr;
    StateTest::TearDown();
  }
  static std::string T(Integer n) { return popt().Language().Strings(n); }
  // The approval dialog's two answers on its window logic: 1 OK, 2 Cancel.
  std::function<void()> Answer(Integer status) {
    // The status is captured by value because the returned function is called after Answer has
    // ended. Counting comes first, so a cancelled approval is counted too.
    return [this, status] {
      ++approvals;
      test::AnswerAccknow(Graph_Menu(), status == 1 ? test::AccknowAnswer::Ok : test::AccknowAnswer::Cancel);
    };
  }
  static QN7ArchFile& doc() { return ProjectArchFile(); }

  ScriptedMessageBoxes boxes;
  std::vector<std::string> runs;
  Single areaSeenByRun = 0;
  int calculations = 0, approvals = 0;
  Canvas* pictureSeen = nullptr;
  bool runFails = false, calculationFails = false;
  Integer reason = 0;
};

TEST_F(GraphMenuCommands, AnAcceptedHandOverWritesTheInputMarksTheProjectAndRuns) {
  std::vector<Integer> steps;
  RecordingCanvas lot(1000, 1000);
  EXPECT_EQ(GraphMenuCalculate(Graph_Menu(), [&](Integer p) { steps.push_back(p); }, Answer(1), &lot), 1);
  EXPECT_EQ(steps, (std::vector<Integer>{70}));
  EXPECT_EQ(pictureSeen, &lot);  // the calculation may show its outline on the site plan
  EXPECT_EQ(approvals, 1);
  EXPECT_EQ(runs, (std::vector<std::string>{"Grafisk meny 1"}));
  // The value as the run saw it: 250 rather than 123 shows that the hand-over comes before the
  // run.
  EXPECT_FLOAT_EQ(areaSeenByRun, 250);
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 250);
  EXPECT_EQ(Bl().Bl_Wall.at(0), 4);
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GraphMenuCommands, NothingIsHandedOverWhenTheWayIsCutShort) {
  struct Case {
    const char* what;
    int bodies;
    Integer reason;
    bool calculationFails, runFails;
    Integer answer;
    int calculations, approvals, runs;
    std::string message;  // the start of the one message shown, or none
  };
  // Each row stops one stage later than the one before or at a different outcome of it, so the
  // three counts show how far the command came. The 9 and 11 are the numbers of the errors the
  // hooks throw, subscript out of range and division by zero.
  const Case cases[] = {
      {"no body", 0, 0, false, false, 1, 0, 0, 0, ""},
      {"the calculation's reason", 1, 4050, false, false, 1, 1, 0, 0, T(4050)},
      {"the calculation fails", 1, 0, true, false, 1, 1, 0, 0, T(kGraphMenuHandoverFailedText) + "\n9 "},
      {"the approval cancelled", 1, 0, false, false, 2, 1, 1, 0, ""},
      {"the run fails", 1, 0, false, true, 1, 1, 1, 1, T(kGraphMenuHandoverFailedText) + "\n11 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    calculations = approvals = 0;
    runs.clear();
    boxes.Clear();
    doc().CubeNr = static_cast<Integer>(c.bodies);
    reason = c.reason;
    calculationFails = c.calculationFails;
    runFails = c.runFails;
    // Set again for each row, so that values left by one row can't hide or cause a failure in the
    // next.
    Bv().Bv_Totalyta = 123;
    Bl().Bl_Wall.at(0) = 1;
    Pv().Pv_ChangeTime = 0;
    EXPECT_EQ(GraphMenuCalculate(Graph_Menu(), nullptr, Answer(c.answer)), 0);
    EXPECT_EQ(calculations, c.calculations);
    EXPECT_EQ(approvals, c.approvals);
    EXPECT_EQ(static_cast<int>(runs.size()), c.runs);
    // The input as it was, even after the run had read the handed-over values.
    EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 123);
    EXPECT_EQ(Bl().Bl_Wall.at(0), 1);
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    const std::vector<std::string> prompts = boxes.Prompts();
    if (c.message.empty()) {
      EXPECT_TRUE(prompts.empty());
    } else {
      ASSERT_EQ(prompts.size(), 1u);
      // Only the start is compared, which leaves the wording after the error number open.
      EXPECT_EQ(prompts[0].substr(0, c.message.size()), c.message);
    }
  }
}

TEST_F(GraphMenuCommands, ANewBodyIsADefaultBodyNamedByItsNumber) {
  doc().CubeNr = 2;
  doc().Cube(1);
  doc().Cube(2);
  Graph_Menu().Set_all_point_and_lines();
  EXPECT_EQ(NewBodyCommand(Graph_Menu()), 3);
  EXPECT_EQ(doc().CubeNr, 3);
  const CubeClass& body = doc().Cube(3);
  EXPECT_EQ(body.MyNr, 3);
  EXPECT_EQ(body.Name, "Byggnadsdel 3");
  // 10 m x 10 m centred at (10, 10), not turned.
  EXPECT_FLOAT_EQ(body.Xo, 10);
  EXPECT_FLOAT_EQ(body.XL, 10);
  EXPECT_FLOAT_EQ(body.Angle, 0);
  EXPECT_GT(body.CenterPunkt, 0);  // its plan points are there
  // SetUp left this at 0, so a value above it comes from the command.
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
}

TEST_F(GraphMenuCommands, ACopyTakesTheBodysSizesAngleLevelsAndFacadeData) {
  doc().CubeNr = 3;
  for (Integer k = 1; k <= 3; ++k) doc().Cube(k).Name = "Del " + std::to_string(k);
  CubeClass& two = doc().Cube(2);
  // Sizes and angle unlike a new body's 10 x 10 m and 0 degrees, so a default body in place of a
  // copy would fail.
  two.XL = 12;
  two.YL = 8;
  two.Angle = 30;
  two.Height = 6;
  // With two arguments the call stores 7 under index 1; with one, as on the copy below, it reads.
  two.FasadDataRef(1, 7);
  Graph_Menu().Set_all_point_and_lines();
  // Copying body 2 of 3 gives 4: the copy goes last, not next to its source.
  EXPECT_EQ(CopyBodyCommand(Graph_Menu(), 2), 4);
  EXPECT_EQ(doc().CubeNr, 4);
  const CubeClass& copy = doc().Cube(4);
  EXPECT_EQ(copy.MyNr, 4);
  EXPECT_EQ(copy.Name, "Kopia av Del 2");
  EXPECT_FLOAT_EQ(copy.XL, 12);
  EXPECT_FLOAT_EQ(copy.YL, 8);
  EXPECT_FLOAT_EQ(copy.Angle, 30);
  EXPECT_FLOAT_EQ(copy.Height, 6);
  EXPECT_EQ(copy.FasadDataRef(1), 7);
  EXPECT_GT(copy.CenterPunkt, 0);
}

TEST_F(GraphMenuCommands, DeletingAsksAndMovesTheLaterBodiesDown) {
  doc().CubeNr = 4;
  for (Integer k = 1; k <= 4; ++k) doc().Cube(k).Name = "Del " + std::to_string(k);
  Graph_Menu().Set_all_point_and_lines();
  // Queued ahead of the call, since the question is asked and answered inside the command.
  boxes.QueueAnswer(vbNo);
  EXPECT_FALSE(DeleteBodyCommand(Graph_Menu(), 2));
  EXPECT_EQ(doc().CubeNr, 4);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, T(4048) + " 2(Del 2" + T(4049));
  EXPECT_EQ(boxes.Records()[0].title, T(4050));

  boxes.QueueAnswer(vbYes);
  EXPECT_TRUE(DeleteBodyCommand(Graph_Menu(), 2));
  EXPECT_EQ(doc().CubeNr, 3);
  // Del 1, 2, 3, 4 without the second becomes Del 1, 3, 4. The name moves with the body while MyNr
  // follows the new place.
  EXPECT_EQ(doc().Cube(2).Name, "Del 3");
  EXPECT_EQ(doc().Cube(2).MyNr, 2);
  EXPECT_EQ(doc().Cube(3).Name, "Del 4");
  EXPECT_EQ(doc().Cube(3).MyNr, 3);
  EXPECT_EQ(doc().CubeAt(4), nullptr);  // the place after the last is empty
  EXPECT_EQ(Graph_Menu().StreckNr, 0);
  // A body added later starts as a new body.
  EXPECT_EQ(NewBodyCommand(Graph_Menu()), 4);
  // Place 4 held Del 4 before the deletion, so the default name shows that nothing of the old body
  // is reused.
  EXPECT_EQ(doc().Cube(4).Name, "Byggnadsdel 4");
  EXPECT_FLOAT_EQ(doc().Cube(4).Xo, 10);
}

}  // namespace
}  // namespace qn7
