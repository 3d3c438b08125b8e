// The solar-protection records of the construction working set: the standard solutions with
// their values (and their refusal before a run has set the climate's 20 %/80 % points), the
// dialog's OK, table and Cancel, and the two graphs' geometry in user coordinates.
#include "dialogs/climate/solar_protection.h"

#include <gtest/gtest.h>

#include <array>
#include <variant>
#include <vector>

#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Exercises the shading records at two levels: the functions that write presets straight into the
// working set, and SolarProtectionForm, which is opened on the working slot, edited, and then
// stored or cancelled. The tests set up slots and flags first, because Open reads them, and
// afterwards compare whole records so that an unintended write to another slot or field shows up.
// The graph tests read recorded lines and labels back in user coordinates.
class SolarProtection : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // Every slot at the new-project record: start 10, stop 15, direct 1 / 0, diffuse 1 / 1.
    for (int s = -1; s <= 4; ++s) Put(s, {1, 1, 10, 15, 0, 1});
  }
  static void Put(int slot, const SolarShadeRecord& r) {
    // The position in the record is the place number: direct cold, diffuse cold, start, stop,
    // direct warm, diffuse warm. {1, 1, 10, 15, 0, 1} therefore means direct 1 falling to 0 and
    // diffuse staying at 1.
    for (int p = 0; p < 6; ++p) WorkShadePlace(slot, p) = r[static_cast<size_t>(p)];
  }
  static void SetClimatePoints(Single at20, Single at80) {
    runTables().Kv_Temp20Percent[1] = at20;
    runTables().Kv_Temp80Percent[1] = at80;
  }
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(SolarProtection, StandardSolutionsWriteTheirPresets) {
  SetClimatePoints(-2.5f, 12.5f);
  struct Case {
    int code, facade;
    SolarShadeRecord record;  // direct cold, diffuse cold, start, stop, direct warm, diffuse warm
  };
  // Codes 1 to 3 take start and stop from the climate points, here -2.5 and 12.5, while codes 0
  // and 4 bring fixed temperatures. From code 2 on, the warm factors also depend on the facade.
  const Case cases[] = {
      {0, 3, {1, 1, 0, 10, 1, 1}},
      {1, 4, {0.5f, 0.5f, -2.5f, 12.5f, 0.5f, 0.5f}},
      {2, 1, {1, 0.69f, -2.5f, 12.5f, 0.61f, 0.61f}},
      {2, 3, {1, 0.69f, -2.5f, 12.5f, 0.32f, 0.55f}},
      {3, 2, {1, 0.77f, -2.5f, 12.5f, 0.51f, 0.67f}},
      {3, 4, {1, 0.77f, -2.5f, 12.5f, 0.79f, 0.77f}},
      {4, 1, {1, 1, 15, 17, 0.39f, 0.46f}},
      {4, 2, {1, 1, 15, 17, 0.88f, 0.56f}},
      {4, 3, {1, 1, 15, 17, 0.89f, 0.56f}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(ApplySolarShadeStandard(c.code, c.facade));
    // Facades are reused without a reset in between, so a place that a preset failed to write
    // would still hold the previous solution's value.
    EXPECT_EQ(WorkShadeRecord(c.facade), c.record) << c.code << " " << c.facade;
  }
  const SolarShadeRecord before = WorkShadeRecord(2);
  EXPECT_TRUE(ApplySolarShadeStandard(5, 2));  // "Egna" keeps the facade's values
  EXPECT_EQ(WorkShadeRecord(2), before);
}

TEST_F(SolarProtection, ClimateSolutionsAreRefusedBeforeARunHasSetThePoints) {
  // With -999 in both points codes 1 to 3 have no temperatures to use and must leave the record as
  // it was.
  SetClimatePoints(-999.0f, -999.0f);
  const SolarShadeRecord before = WorkShadeRecord(1);
  for (int code = 1; code <= 3; ++code) {
    EXPECT_FALSE(ApplySolarShadeStandard(code, 1)) << code;
    EXPECT_EQ(WorkShadeRecord(1), before) << code;
  }
  SolarProtectionForm form;
  // The shared flag is set before Open so that the form starts ticked; an accepted choice would
  // clear the tick.
  Work().Bvtt_ShadeSame = 1;
  Bv().Bv_ShadeSlotWork = 1;
  form.Open();
  EXPECT_FALSE(form.ApplyStandard(2, 1));
  EXPECT_TRUE(form.same);  // a refused choice changes nothing of the form either
  EXPECT_EQ(form.valueRowFacade, 0);
  EXPECT_TRUE(ApplySolarShadeStandard(4, 1));  // the fixed presets need no climate
}

TEST_F(SolarProtection, ConstructionModeWritesOnlyWhatWasTyped) {
  // Slot -1 is a record apart from facade slots 0 to 4. Its stop is 25 here, so the typed start of
  // 20 stays below it and 30 later goes above.
  Put(-1, {1, 1, 10, 25, 0, 1});
  Bv().Bv_ShadeSlotWork = -1;
  SolarProtectionForm form;
  form.Open();
  EXPECT_FALSE(form.OkStore());  // OK without edits
  EXPECT_FALSE(appState().Ps_InputTouched);
  // A change is taken only when focusCode names the field being edited: 5 is the start
  // temperature, and factor i has code i + 1.
  form.focusCode = 5;
  form.TempLowChanged("20");
  EXPECT_FALSE(form.StartAboveStop());
  EXPECT_TRUE(form.OkStore());
  EXPECT_EQ(WorkShadeRecord(-1), (SolarShadeRecord{1, 1, 20, 25, 0, 1}));
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(WorkShadeRecord(1), (SolarShadeRecord{1, 1, 10, 15, 0, 1}));  // the facades untouched
  form.TempLowChanged("30");
  EXPECT_TRUE(form.StartAboveStop());
}

TEST_F(SolarProtection, SameParametersWriteTheAdvancedValuesIntoAllFiveSlots) {
  Work().Bvtt_ShadeSame = 1;
  Bv().Bv_ShadeSlotWork = 1;
  SolarProtectionForm form;
  form.Open();
  EXPECT_EQ(form.facadeTicked, (std::array<bool, 5>{true, true, true, true, true}));
  form.focusCode = 2;
  // A decimal comma is read here and a point in other tests, under the same locale signs.
  EXPECT_TRUE(form.SolvChanged(1, "0,4"));
  EXPECT_TRUE(form.OkStore());
  // One typed factor, the direct warm one, reaches all five slots; the other places keep their
  // values.
  for (int s = 0; s <= 4; ++s) EXPECT_EQ(WorkShadeRecord(s), (SolarShadeRecord{1, 1, 10, 15, 0.4f, 1})) << s;
  // Unticked with no facade box ticked: only the standard codes are stored.
  form.same = false;
  form.SameClick();
  form.standardChoice[3] = 4;
  form.solv[1] = 0.9f;
  // False means that no record was written, although the standard code and the cleared tick are
  // stored. The 0.9 stays in the form and slot 2 keeps 0.4.
  EXPECT_FALSE(form.OkStore());
  EXPECT_EQ(Work().Bvtt_ShadeStandard.at(3), 4.0f);
  EXPECT_EQ(Work().Bvtt_ShadeSame, 0);
  EXPECT_FLOAT_EQ(WorkShadePlace(2, kShadeDirWarm), 0.4f);
}

TEST_F(SolarProtection, CancelPutsBackAChosenSolutionAndTheValueRowEdits) {
  Work().Bvtt_ShadeSame = 1;
  Work().Bvtt_ShadeStandard.at(2) = 0;
  Bv().Bv_ShadeSlotWork = 1;
  SolarProtectionForm form;
  form.Open();
  // An accepted choice writes to the working set at once, unticks the shared flag, moves the
  // working slot to that facade and loads its factors into the form.
  ASSERT_TRUE(form.ApplyStandard(4, 2));
  EXPECT_FALSE(form.same);
  EXPECT_EQ(Bv().Bv_ShadeSlotWork, 2);
  EXPECT_EQ(WorkShadeRecord(2), (SolarShadeRecord{1, 1, 15, 17, 0.88f, 0.56f}));
  EXPECT_FLOAT_EQ(form.solv[1], 0.88f);
  ASSERT_TRUE(form.ApplyStandard(4, 3));
  // The six texts come in record order. Once a value differs from the preset the choice becomes 5,
  // the user's own values.
  form.ValueRowChanged({"1", "1", "15", "17", "0.3", "0.56"});
  EXPECT_FLOAT_EQ(WorkShadePlace(3, kShadeDirWarm), 0.3f);
  EXPECT_EQ(form.standardChoice[3], 5);
  // Both choices and the row edit are undone, not just the latest, along with the slot, the flag
  // and the codes.
  form.Cancel();
  for (int s = 0; s <= 4; ++s) EXPECT_EQ(WorkShadeRecord(s), (SolarShadeRecord{1, 1, 10, 15, 0, 1})) << s;
  EXPECT_EQ(Bv().Bv_ShadeSlotWork, 1);
  EXPECT_EQ(Work().Bvtt_ShadeSame, 1);
  EXPECT_EQ(Work().Bvtt_ShadeStandard.at(2), 0.0f);
}

TEST_F(SolarProtection, UnreasonableFactorsAreListedOrRefused) {
  Bv().Bv_ShadeSlotWork = 2;
  SolarProtectionForm form;
  form.Open();
  form.focusCode = 2;
  // Without rim a factor outside 0 to 1 is accepted and only listed, under its index: P1 is
  // solv[1].
  EXPECT_TRUE(form.SolvChanged(1, "1.4"));
  form.focusCode = 4;
  EXPECT_TRUE(form.SolvChanged(3, "-0.2"));
  const std::string d = CStr(1.5).substr(1, 1);
  EXPECT_EQ(form.UnreasonableFactorList(), "P1=1" + d + "4, P3=-0" + d + "2");
  // With rim set the same 1.4 is refused and the factor keeps its old value.
  form.rim = true;
  form.focusCode = 1;
  EXPECT_FALSE(form.SolvChanged(0, "1.4"));
  EXPECT_FLOAT_EQ(form.solv[0], 1.0f);
  form.focusCode = 0;
  EXPECT_TRUE(form.SolvChanged(0, "0.1"));  // a field without the focus changes nothing
  EXPECT_FLOAT_EQ(form.solv[0], 1.0f);
}

TEST_F(SolarProtection, TableStoresOnlyAfterAnEditAndPastesZerosBeforeACopy) {
  Bv().Bv_ShadeSlotWork = 0;
  SolarProtectionForm form;
  form.Open();
  std::array<std::array<std::string, 6>, 5> cells;
  for (auto& row : cells) row = {"1", "1", "10", "15", "0", "1"};
  EXPECT_FALSE(form.TableOk(cells));
  // No row has been read yet, so the paste shows empty texts and stores zeros in the slot.
  const auto& shown = form.SetRow(3);
  EXPECT_EQ(shown[kShadeStart], "");
  EXPECT_EQ(WorkShadeRecord(3), (SolarShadeRecord{0, 0, 0, 0, 0, 0}));
  // ReadRow fills the copy that the next SetRow pastes into facade 4.
  form.ReadRow({"0.5", "0.6", "-5", "15", "0.7", "0.8"});
  form.SetRow(4);
  EXPECT_EQ(WorkShadeRecord(4), (SolarShadeRecord{0.5f, 0.6f, -5, 15, 0.7f, 0.8f}));
  form.CellChanged(2, kShadeStop, "22");
  EXPECT_EQ(Bv().Bv_ShadeSlotWork, 2);
  cells[1] = {"0.2", "0.3", "1", "2", "0.4", "0.5"};
  // Set on purpose, to show that storing separate rows clears the flag.
  Work().Bvtt_ShadeSame = 1;
  EXPECT_TRUE(form.TableOk(cells));
  EXPECT_EQ(Work().Bvtt_ShadeSame, 0);
  EXPECT_EQ(WorkShadeRecord(1), (SolarShadeRecord{0.2f, 0.3f, 1, 2, 0.4f, 0.5f}));
  EXPECT_FLOAT_EQ(WorkShadePlace(2, kShadeStop), 15.0f);  // the cells, as shown, are what is stored
}

// The line segments of one colour, in user coordinates.
std::vector<std::array<double, 4>> Segments(const RecordingCanvas& c, Long colour) {
  // Drawing order is kept, because the tests take index 1 as the middle one of a curve's three
  // segments.
  std::vector<std::array<double, 4>> out;
  for (const CanvasOp& op : c.Ops())
    if (const auto* l = std::get_if<LineOp>(&op); l != nullptr && l->pen.colour == colour)
      out.push_back({c.FromTwipsX(l->from.x), c.FromTwipsY(l->from.y), c.FromTwipsX(l->to.x), c.FromTwipsY(l->to.y)});
  return out;
}

void ExpectSegment(const std::array<double, 4>& s, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(s[0], x1, 1e-3);
  EXPECT_NEAR(s[1], y1, 1e-3);
  EXPECT_NEAR(s[2], x2, 1e-3);
  EXPECT_NEAR(s[3], y2, 1e-3);
}

TEST_F(SolarProtection, SchematicGraphStepAndRamp) {
  RecordingCanvas pic(10000, 14000);
  // Start = stop = 5, direct 1 / 0.4, diffuse 1 / 0.8: steps at x 0.01 (red) and x 0 (blue, 0.01 up).
  SolarShadeSimpleGraph g = DrawSolarShadeSimpleGraph(pic, 5, 5, {1, 0.4f, 1, 0.8f});
  EXPECT_TRUE(g.stepCase);
  EXPECT_EQ(g.label5Text, 0);
  EXPECT_EQ(g.label1Text, 0);
  auto red = Segments(pic, MakeColour(255, 0, 0));
  ASSERT_EQ(red.size(), 3u);
  ExpectSegment(red[1], 0.01, 1, 0.01, 0.4);
  auto blue = Segments(pic, MakeColour(0, 0, 255));
  ASSERT_EQ(blue.size(), 3u);
  // Blue is lifted by 0.01, so 1 and 0.8 appear at 1.01 and 0.81.
  ExpectSegment(blue[1], 0, 1.01, 0, 0.81);
  // Start 20 above stop 10: fields red, caption 1141, the ramp still from -30 to 30.
  pic.Cls();
  g = DrawSolarShadeSimpleGraph(pic, 20, 10, {1, 0.5f, 1, 1});
  EXPECT_FALSE(g.stepCase);
  EXPECT_TRUE(g.temperaturesRed);
  EXPECT_EQ(g.label1Text, 1141);
  EXPECT_EQ(g.label5Text, 1143);
  red = Segments(pic, MakeColour(255, 0, 0));
  // Three again rather than six, since Cls dropped the lines of the first drawing.
  ASSERT_EQ(red.size(), 3u);
  ExpectSegment(red[1], -30, 1, 30, 0.5);
}

TEST_F(SolarProtection, CurveGraphMarksTheSelectedRow) {
  Put(2, {1, 1, -5, 15, 0.5f, 0.6f});
  RecordingCanvas graph(10000, 16000);
  const auto pointers = DrawSolarShadeCurves(graph, 2);
  EXPECT_DOUBLE_EQ(pointers[0], 0.45);  // (-5 + 50) / 100
  // The scale runs from -50 to 50 degrees, so 15 gives (15 + 50) / 100.
  EXPECT_DOUBLE_EQ(pointers[1], 0.65);
  std::vector<std::array<double, 2>> labels;
  for (const CanvasOp& op : graph.Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) labels.push_back({graph.FromTwipsX(t->at.x), graph.FromTwipsY(t->at.y)});
  ASSERT_EQ(labels.size(), 2u);
  // The start label sits 3 units left of its temperature, -5 - 3 = -8, while the stop label stands
  // at 15 itself.
  EXPECT_NEAR(labels[0][0], -8, 1e-3);
  EXPECT_NEAR(labels[1][0], 15, 1e-3);
  const auto red = Segments(graph, MakeColour(255, 0, 0));
  ASSERT_EQ(red.size(), 3u);  // only the selected row in full red
  ExpectSegment(red[1], -5, 1, 15, 0.5);
  // The selected row is counted here too, so it is drawn in pale red as well as in full red.
  EXPECT_EQ(Segments(graph, MakeColour(255, 192, 192)).size(), 15u);  // five rows of three
}

}  // namespace
}  // namespace qn7
