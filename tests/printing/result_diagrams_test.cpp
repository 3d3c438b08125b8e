/*
 * Tests the redraw of the two result panes together with the automatic scale and the class
 * difference term it sits beside. The fixture replaces the drawing routines with hooks that write
 * their name and arguments to one shared list, so the order of axes and curves can be compared as
 * text. Powers and class ranges are put straight into the balance tables, from which the scale is
 * worked out. A test that needs to see the state in the middle of a redraw swaps in its own curve
 * hook, because panes and pointer are restored by the end.
 */
#include "printing/result_diagrams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/project_fixture.h"
#include "calc/class_preparation.h"
#include "calc/diagram_pane.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/runtime_error.h"
#include "model/run/run_tables.h"
#include "settings/printer_prop.h"

namespace qn7 {
namespace {

class ResultDiagrams : public test::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    DiagramRoutineHooks& h = diagramRoutineHooks();
    // These expectations run at every call, so the three colour arguments are checked for both
    // panes and in each test that draws these axes.
    h.Axlar = [this](Integer& pane, Long second, Long axis, Long grid) {
      calls.push_back("Axlar " + std::to_string(pane));
      EXPECT_EQ(second, 0xFFFFFF);
      EXPECT_EQ(axis, 0);
      EXPECT_EQ(grid, 0xE0E0E0);
    };
    h.AxlarSjälvdrag = [this](Integer& pane, Long, Long, Long) { calls.push_back("AxlarSjälvdrag " + std::to_string(pane)); };
    h.Draw_Klimat_FTemp = [this](Long v, Integer f) { calls.push_back(Call("Draw_Klimat_FTemp", v, f)); };
    h.DrawBuilding = [this](Long v, Integer f) { calls.push_back(Call("DrawBuilding", v, f)); };
    h.Draw_Build_Temp = [this](Long v, Integer f) { calls.push_back(Call("Draw_Build_Temp", v, f)); };
    h.Draw_Klimat_FTemp_Short = [this](const Variant& t, Integer f) { calls.push_back(Call("Draw_Klimat_FTemp_Short", t, f)); };
    h.DrawBuildingTemperatur = [this](const Variant& t, Integer f) { calls.push_back(Call("DrawBuildingTemperatur", t, f)); };
    h.DrawBuildingTemperaturSjälvdrag = [this](const Variant& t, Integer f) {
      calls.push_back(Call("DrawBuildingTemperaturSjälvdrag", t, f));
    };
    // Both panes share one recording canvas, whatever index is asked for.
    diagramPaneSurfaces().ResultPane = [this](Integer) -> Canvas* { return &pane_; };
    BalanceTables& t = balanceTables();
    // Classes -10 to 10 are in use for each day part. A power set outside this range would not
    // take part in the scale.
    for (int dp = 0; dp <= 2; ++dp) {
      t.Kv_LowestUsedClass[dp] = -10;
      t.Kv_HighestUsedClass[dp] = 10;
    }
  }

  static std::string Call(const char* name, Long v, Integer f) {
    return std::string(name) + "(" + std::to_string(v) + "," + std::to_string(f) + ")";
  }
  // Overload for the routines that take a Variant: it also checks that the redraw passes an empty
  // one.
  static std::string Call(const char* name, const Variant& t, Integer f) {
    EXPECT_TRUE(IsEmpty(t));
    return std::string(name) + "(empty," + std::to_string(f) + ")";
  }

  // The power drawn at one class of a day part for the user day: gains minus the deduction.
  static void SetPower(int u, int dayPart, int c, Single gains, Single deduction = 0) {
    balanceTables().Lv_PowerSet.at(u, 0, dayPart, c) = gains;
    balanceTables().ClassPowerDeduction.at(u, dayPart, c) = deduction;
  }

  // The pane surface holds a pointer to this fixture, so it is cleared here before the fixture
  // goes away.
  void TearDown() override {
    diagramPaneSurfaces() = DiagramPaneSurfaces{};
    ProjectFixture::TearDown();
  }

  std::vector<std::string> calls;
  RecordingCanvas pane_{12000, 9000};
};

// ---- Automatic scale -----------------------------------------------------------------------------

TEST_F(ResultDiagrams, TheScaleIsTheSmallestStepAboveTheLargestPower) {
  // A power equal to a step moves on to the next one: 60 gives 100 while 59.9 gives 60. Zero and
  // negative powers end at the lowest step, 1, and 25000 stays at the highest, 20000.
  const std::vector<std::pair<Single, Integer>> cases = {
      {10000.0f, 20000}, {9999.5f, 10000}, {60.0f, 100}, {59.9f, 60}, {0.5f, 1}, {-3.0f, 1}, {1.0f, 2}, {25000.0f, 20000}};
  for (const auto& [m, scale] : cases) {
    // The reset clears the power of the case before, and the class ranges with it, so the loop
    // below must set them again each time.
    resetBalanceTables();
    SetPower(1, 1, 10, m);  // the start value: the highest class of day part 1
    for (int dp = 1; dp <= 2; ++dp) {
      // With class 10 as the only one in use, no other class can hide the value under test.
      balanceTables().Kv_LowestUsedClass[dp] = 10;
      balanceTables().Kv_HighestUsedClass[dp] = 10;
    }
    SetAutoDiagramScale();
    EXPECT_EQ(appState().DiagramScale, scale) << m;
  }
}

TEST_F(ResultDiagrams, TheScaleTakesBothDayPartsOfTheShownUserDayLessTheDeduction) {
  runTables().USERDAY_I = 2;
  SetPower(2, 1, 10, 5.0f);
  SetPower(2, 1, -4, 900.0f, 850.0f);  // 50 after the deduction
  SetPower(2, 2, 3, 1500.0f, 100.0f);  // 1400 in day part 2
  SetPower(1, 1, 0, 9000.0f);          // the other user day does not count
  SetAutoDiagramScale();
  EXPECT_EQ(appState().DiagramScale, 2000);

  // Same cell as before, now 1500 - 1480 = 20. Day part 1 has 900 - 850 = 50 at class -4, and the
  // first step above 50 is 60.
  SetPower(2, 2, 3, 1500.0f, 1480.0f);  // 20 left: the day part 1 value 50 rules
  SetAutoDiagramScale();
  EXPECT_EQ(appState().DiagramScale, 60);
}

TEST_F(ResultDiagrams, ADayPartWhoseRangeIsEmptyLeavesTheStartValue) {
  SetPower(1, 1, 10, 30.0f);
  SetPower(1, 2, 0, 5000.0f);
  // Lowest above highest means no class of day part 2 is looked at. The 5000 is ignored and the 30
  // from day part 1 gives 40.
  balanceTables().Kv_LowestUsedClass[2] = 5;
  balanceTables().Kv_HighestUsedClass[2] = 4;
  SetAutoDiagramScale();
  EXPECT_EQ(appState().DiagramScale, 40);
}

TEST_F(ResultDiagrams, AManualScaleIsLeftAlone) {
  popt().ManuelScale = 1;
  // 123 is not a step of the automatic scale, so it can only survive if the function leaves the
  // field untouched.
  appState().DiagramScale = 123;
  SetPower(1, 1, 10, 5000.0f);
  SetAutoDiagramScale();
  EXPECT_EQ(appState().DiagramScale, 123);
}

// ---- Balance term --------------------------------------------------------------------------------

TEST_F(ResultDiagrams, ClassDifferenceTermAtTheEndsOfTheClassRange) {
  RunTables& rt = runTables();
  for (int u = 1; u <= 2; ++u) {
    for (int c : {-100, 100}) {
      // Day part 1 is 23 degrees for user day 1 and 24 for user day 2. Less the 18 of day part 2,
      // that gives the differences 5 and 6 used below.
      rt.Lv_ClassIndoorTemp.at(u, 1, c) = 22.0f + static_cast<Single>(u);
      rt.Lv_ClassIndoorTemp.at(u, 2, c) = 18.0f;
    }
  }
  balanceTables().Lv_ClassLossFactor.at(0, -100) = 1.2f;
  balanceTables().Lv_ClassLossFactor.at(0, 100) = 2.4f;
  balanceTables().Lv_ClassLossFactor.at(1, 100) = 99.0f;  // the night factor is not used

  rt.USERDAY_I = 1;
  // The factor is widened from Single as the table holds it, since 1.2f is not exactly 1.2 as a
  // double.
  EXPECT_DOUBLE_EQ(ClassDifferenceTerm(-100), 5.0 * static_cast<double>(1.2f) / 2.4);
  EXPECT_DOUBLE_EQ(ClassDifferenceTerm(100), 5.0 * static_cast<double>(2.4f) / 2.4);
  rt.USERDAY_I = 2;
  EXPECT_DOUBLE_EQ(ClassDifferenceTerm(100), 6.0 * static_cast<double>(2.4f) / 2.4);
  // Classes run from -100 to 100; one step outside must raise error 9 instead of reading a
  // neighbouring cell.
  for (int c : {-101, 101}) {
    try {
      ClassDifferenceTerm(c);
      ADD_FAILURE() << c;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
  }
}

// ---- Redraw --------------------------------------------------------------------------------------

TEST_F(ResultDiagrams, EachDiagramKindDrawsItsAxesAndCurvesInBothPanes) {
  struct Case {
    Integer type;
    std::string axes;
    std::string curve;
  };
  const std::vector<Case> cases = {
      {0, "Axlar", "Draw_Klimat_FTemp(0,-1)"},
      {1, "Axlar", "DrawBuilding(0,0)"},
      {4, "Axlar", "Draw_Klimat_FTemp_Short(empty,-1)"},
      {-1, "Axlar", "Draw_Build_Temp(0,0)"},
      {-2, "Axlar", "DrawBuildingTemperatur(empty,0)"},
      {-3, "AxlarSjälvdrag", "DrawBuildingTemperaturSjälvdrag(empty,0)"},
      {2, "", ""},
      {3, "", ""},
  };
  for (const Case& c : cases) {
    // Both lists grow with every redraw, so they start empty for each kind.
    calls.clear();
    log.clear();
    appState().DiagramType = c.type;
    DrawResultDiagrams();
    std::vector<std::string> expected;
    // Each pane gets its axes before its curve, and pane 1 is finished before pane 2 starts. Kinds
    // 2 and 3 draw nothing, yet both panes are still prepared; the preparation counts them from 0,
    // the axes from 1.
    if (!c.axes.empty()) expected = {c.axes + " 1", c.curve, c.axes + " 2", c.curve};
    EXPECT_EQ(calls, expected) << c.type;
    EXPECT_EQ(log, (std::vector<std::string>{"pane 0", "pane 1"})) << c.type;
    // The panes are shown again and the pointer is back, also when nothing was drawn.
    EXPECT_TRUE(res->Visible({"Varak", 1}));
    EXPECT_TRUE(res->Visible({"Varak", 2}));
    EXPECT_EQ(pointers.back(), kPointerDefault);
  }
}

TEST_F(ResultDiagrams, TheRedrawDrawsOnScreenForTheShownUserDayWithThePanesHidden) {
  // The print flags and the user day start out different from what the redraw must set, so the
  // checks in the hook fail if it leaves them alone.
  popt().prints().ActivePrint = 1;
  popt().VarakPropType = 1;
  appState().Ps_DiagramUserDay = 2;
  appState().DiagramType = 1;
  SetPower(2, 1, 10, 300.0f);
  diagramRoutineHooks().DrawBuilding = [this](Long, Integer) {
    EXPECT_FALSE(res->Visible({"Varak", 1}));
    EXPECT_FALSE(res->Visible({"Varak", 2}));
    EXPECT_EQ(popt().prints().ActivePrint, 0);
    EXPECT_EQ(popt().VarakPropType, 0);
    EXPECT_EQ(runTables().USERDAY_I, 2);
    calls.push_back("pane " + std::to_string(appState().Pv_DayPart) + " scale " +
                    std::to_string(appState().DiagramScale));
  };
  DrawResultDiagrams();
  // The scale 400 comes from the 300 stored for user day 2, so the user day has to be set before
  // the scale is worked out. The day part follows the pane number.
  EXPECT_EQ(calls, (std::vector<std::string>{"Axlar 1", "pane 1 scale 400", "Axlar 2", "pane 2 scale 400"}));
  EXPECT_EQ(pointers.front(), kPointerHourglass);
}

TEST_F(ResultDiagrams, ProgressMarkTellsTheStageAndNeverOverflows) {
  appState().DiagramType = 1;
  appState().ProgressMark = 15;
  int markAtCurve = 0;
  diagramRoutineHooks().DrawBuilding = [&](Long, Integer) {
    // Only the first curve is kept; the second pane calls this hook again with a higher mark.
    if (markAtCurve == 0) markAtCurve = appState().ProgressMark;
  };
  DrawResultDiagrams();
  EXPECT_EQ(markAtCurve, 15 + 6 * 100);
  // The mark rises by 100 at each of 11 stages and keeps its last two digits: 15 becomes 1115.
  EXPECT_EQ(appState().ProgressMark, 15 + 11 * 100);

  // 32000 + 1100 = 33100 does not fit a 16-bit Integer, so the mark stops at 32767 and the redraw
  // goes on.
  appState().ProgressMark = 32000;
  EXPECT_NO_THROW(DrawResultDiagrams());
  EXPECT_EQ(appState().ProgressMark, 32767);
}

TEST_F(ResultDiagrams, AFailingDrawingRoutineReachesTheCaller) {
  appState().DiagramType = 0;
  diagramRoutineHooks().Draw_Klimat_FTemp = [](Long, Integer) { throw RuntimeError(Err::Overflow); };
  EXPECT_THROW(DrawResultDiagrams(), RuntimeError);
}

// A run with no result window to draw on (the window layer provides no panes, nor a pane
// preparation of its own) redraws nothing and shows no message.
TEST_F(ResultDiagrams, WithoutResultPanesNothingIsDrawnAndNobodyIsTold) {
  diagramPaneSurfaces().ResultPane = nullptr;
  prepareDiagramPaneHook() = nullptr;
  appState().DiagramType = 1;
  // In place before the redraw, so that a message would be counted.
  ScriptedMessageBoxes boxes;
  DrawResultDiagrams();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(ResultDiagrams, TheRecentFilesMenuIsRebuilt) {
  grunden->Add("LineBeforLast", "Menu").visible = false;
  grunden->Add("LineBeforLastdesc", "Menu").visible = false;
  // One remembered file for 15 menu entries: the first is shown with its name and folder, the
  // second stays hidden, and the full path is kept in the memory area.
  for (int i = 1; i <= 15; ++i) grunden->Add("MNUFile_last", "Menu", i);
  popt().SetMemory("/projekt/Villa.qn7");
  DrawResultDiagrams();
  EXPECT_TRUE(grunden->Visible("LineBeforLast"));
  EXPECT_EQ(grunden->Caption({"MNUFile_last", 1}), "Villa (/projekt)");
  EXPECT_FALSE(grunden->Visible({"MNUFile_last", 2}));
  EXPECT_EQ(mainWindowServices().FileMemmoryAreas(1, 1), "/projekt/Villa.qn7");
}

}  // namespace
}  // namespace qn7
