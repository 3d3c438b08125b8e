// The approval dialog's rules on a map-backed form: which record member each item shows, how a
// box becomes revised and back, what OK copies into the revised record with its flags, and that
// Cancel (and any other close) leaves the record and the program-wide flags as they were.
#include "dialogs/building/accknow_values.h"

#include <gtest/gtest.h>

#include <set>
#include <variant>
#include <string>

#include "common/app_state.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bl_input.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace accknow_values_test {

// Members named directly, so that the table checks the item mapping against the record's
// fields rather than against itself.
TEST(AccknowItems, EachItemShowsItsOwnMemberOfTheRecord) {
  GraphResultClass r;
  struct Case {
    Integer item;
    Single* member;
  };
  const Case cases[] = {
      {0, &r.Fasade(1).WallArea},        // row 0, south
      {1, &r.Fasade(2).WallArea},        // row 0, east
      {3, &r.Fasade(4).WallArea},        // row 0, north
      {4, &r.Fasade(1).WallHeavy},       // 4·1 + 1 − 1
      {10, &r.Fasade(3).WallUval},       // 4·2 + 3 − 1
      {14, &r.Fasade(3).WindowArea},     // 4·3 + 3 − 1
      {16, &r.Fasade(1).WindowProp},
      {23, &r.Fasade(4).WindowSolarfactor},
      {25, &r.Fasade(2).WindowIndCur},
      {30, &r.Fasade(3).WindowShade},
      {35, &r.Fasade(4).WindowUval},     // 4·8 + 4 − 1
      {36, &r.RoofArea},
      {40, &r.RoofWindowProp},
      {42, &r.RoofWindowIndCur},
      {43, &r.RoofWindowShade},
      {44, &r.RoofWindowUval},
      {45, &r.FloorArea},
      {46, &r.UserArea},
      {47, &r.Volume},
      {48, &r.IndoorHeavy},
      {49, &r.WallLeakage1},
      {50, &r.WallLeakage2},
      {51, &r.NrFloor},
      {52, &r.BaseUval},
      {53, &r.BaseTemp},
      {100, &r.WindowOutshadeP(0, 0)},   // row 0: direct, warm
      {104, &r.WindowOutshadeP(4, 0)},
      {106, &r.WindowOutshadeP(1, 1)},   // row 1: diffuse, warm
      {112, &r.WindowOutshadeP(2, 4)},   // row 2: warm break temperature
      {118, &r.WindowOutshadeP(3, 5)},   // row 3: cold break temperature
      {120, &r.WindowOutshadeP(0, 2)},   // row 4: direct, cold
      {129, &r.WindowOutshadeP(4, 3)},   // row 5: diffuse, cold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    *c.member = 7.25f;
    EXPECT_EQ(AccknowValue(r, c.item), 7.25f);
    AccknowValue(r, c.item) = 1.5f;
    EXPECT_EQ(*c.member, 1.5f);
  }
  for (const Integer none : {-1, 54, 99, 130, 200}) EXPECT_EQ(test::ErrorNumberOf([&] { AccknowValue(r, none); }), 9) << none;
}

TEST(AccknowItems, NoTwoItemsShareAValueAndTheWalkCoversEveryItemOnce) {
  GraphResultClass r;
  const auto& items = AccknowItems();
  EXPECT_EQ(std::set<Integer>(items.begin(), items.end()).size(), 84u);  // 36 + 18 + 30
  for (const Integer item : items) AccknowValue(r, item) = static_cast<Single>(item);
  for (const Integer item : items) EXPECT_EQ(AccknowValue(r, item), static_cast<Single>(item)) << item;
  // The walk: south's rows first, then east's, then the single items, then per surface.
  EXPECT_EQ(items[0], 0);
  EXPECT_EQ(items[1], 4);
  EXPECT_EQ(items[9], 1);
  EXPECT_EQ(items[36], 36);
  EXPECT_EQ(items[54], 100);
  EXPECT_EQ(items[55], 105);
  EXPECT_EQ(items[60], 101);
}

class AccknowDialogTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    for (const Integer item : AccknowItems()) {
      form.Add("Data", "Label", item);
      form.Add("DataOut", "TextBox", item);
      form.Add("DataCC", "CheckBox", item);
    }
    form.Add("Intervalllist", "ListBox");
    form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      if (name == "DataOut" && event == "Change") dialog.DataOut_Change(form, static_cast<Integer>(index));
      if (name == "Intervalllist" && event == "Click") dialog.Intervalllist_Click(form, snitt, side, Graph_Menu());
    });
    // Computed values item + 0.5: each shows as its own short text ("47.5").
    for (const Integer item : AccknowItems()) AccknowValue(calc, item) = static_cast<Single>(item) + 0.5f;
    dialog.Calc = &calc;
    dialog.Reviderat = &rev;
    Graph_Menu().StatusFlag = 0;
  }

  std::string Box(Integer item) const { return form.Text(AccknowDataOut(item)); }
  Long Colour(Integer item) const { return form.BackColor(AccknowDataOut(item)); }
  double Tick(Integer item) const { return form.Value(AccknowDataCC(item)); }
  void Type(Integer item, const std::string& text) { form.SetText(AccknowDataOut(item), text); }
  // The user clears the tick with the mouse.
  void ClearTickByMouse(Integer item) {
    form.SetValue(AccknowDataCC(item), 0);
    dialog.DataCC_MouseUp(form, item);
  }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  MapFormAccess form{kAccknowFormName};
  RecordingCanvas snitt{4000, 4000};
  RecordingCanvas side{4000, 4000};
  RecordingCanvas wievAda{4000, 4000};
  GraphResultClass calc;
  GraphResultClass rev;
  AccknowDialog dialog;
};

TEST_F(AccknowDialogTest, ANewRevisedRecordShowsEveryComputedValueUnticked) {
  AccknowValue(rev, 47) = 999.0f;  // not revised: the computed value is shown all the same
  dialog.Form_Load(form);
  for (const Integer item : AccknowItems()) {
    SCOPED_TRACE(item);
    const std::string computed = std::to_string(item) + ".5";
    EXPECT_EQ(form.Caption(AccknowData(item)), computed);
    EXPECT_EQ(Box(item), computed);
    EXPECT_EQ(Colour(item), kAccknowComputedColour);
    EXPECT_EQ(Tick(item), 0);
  }
  // OK copies every computed value with flag 0.
  dialog.Acnolige_Click(form);
  for (const Integer item : AccknowItems()) {
    EXPECT_EQ(AccknowValue(rev, item), static_cast<Single>(item) + 0.5f) << item;
    EXPECT_EQ(rev.RevideratData(item), 0) << item;
  }
  EXPECT_EQ(Graph_Menu().StatusFlag, 1);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(Bl().BL_ArchFileUsed, 1);
}

TEST_F(AccknowDialogTest, ARevisedItemShowsItsStoredValueYellowAndTickedEvenWhenEqualToTheComputed) {
  AccknowValue(rev, 47) = 1500.0f;
  rev.RevideratData(47) = 1;
  AccknowValue(rev, 113) = 113.5f;  // equal to the computed text
  rev.RevideratData(113) = 1;
  dialog.Form_Load(form);
  EXPECT_EQ(Box(47), "1500");
  EXPECT_EQ(Colour(47), kAccknowRevisedColour);
  EXPECT_EQ(Tick(47), 1);
  EXPECT_EQ(Box(113), "113.5");
  EXPECT_EQ(Colour(113), kAccknowRevisedColour);
  EXPECT_EQ(Tick(113), 1);
  EXPECT_EQ(Colour(46), kAccknowComputedColour);
}

// What the user does to one item, and what OK stores for it.
struct AccknowRevision {
  const char* what;
  Integer item;
  const char* typed;  // nullptr: nothing typed
  bool tickOnly;      // ticked without typing
  bool untickByKeyboard;
  Single stored;
  Integer flag;
};

TEST_F(AccknowDialogTest, TypedValuesReachTheRevisedRecordWithTheirFlagsAndTheRestFollowsTheComputation) {
  const AccknowRevision revisions[] = {
      {"facade heaviness east", 5, "0.03", false, false, 0.03f, 1},
      {"roof U-value with a decimal comma", 38, "0,25", false, false, 0.25f, 1},
      {"volume", 47, "1500", false, false, 1500.0f, 1},
      {"warm break temperature west", AccknowShadeItem(2, 3), "14", false, false, 14.0f, 1},
      {"cold period diffuse horizontal", AccknowShadeItem(5, 0), "0.6", false, false, 0.6f, 1},
      // No number: read as 0, still revised.
      {"storeys as text", 51, "tre", false, false, 0.0f, 1},
      {"empty box", 52, "", false, false, 0.0f, 1},
      // Ticked without typing: the computed value 53.5, now revised.
      {"tick only", 53, nullptr, true, false, 53.5f, 1},
      // Typed, then the tick cleared with the keyboard: the box keeps the text, OK reads the label.
      {"typed then unticked by keyboard", 49, "2", false, true, 49.5f, 0},
  };
  dialog.Form_Load(form);
  for (const AccknowRevision& r : revisions) {
    if (r.typed != nullptr) Type(r.item, r.typed);
    if (r.tickOnly) form.SetValue(AccknowDataCC(r.item), 1);
    if (r.untickByKeyboard) form.SetValue(AccknowDataCC(r.item), 0);
  }
  EXPECT_EQ(Box(49), "2");
  dialog.Acnolige_Click(form);
  std::set<Integer> revised;
  for (const AccknowRevision& r : revisions) {
    SCOPED_TRACE(r.what);
    EXPECT_FLOAT_EQ(AccknowValue(rev, r.item), r.stored);
    EXPECT_EQ(rev.RevideratData(r.item), r.flag);
    revised.insert(r.item);
  }
  for (const Integer item : AccknowItems()) {
    if (revised.count(item) != 0) continue;
    EXPECT_EQ(AccknowValue(rev, item), static_cast<Single>(item) + 0.5f) << item;
    EXPECT_EQ(rev.RevideratData(item), 0) << item;
  }
  EXPECT_EQ(Graph_Menu().StatusFlag, 1);

  // The editor recomputes: the revised items keep their typed values, the others follow.
  for (const Integer item : AccknowItems()) AccknowValue(calc, item) = static_cast<Single>(item) + 0.25f;
  Graph_Menu().StatusFlag = 0;
  MapFormAccess again{kAccknowFormName};
  for (const Integer item : AccknowItems()) {
    again.Add("Data", "Label", item);
    again.Add("DataOut", "TextBox", item);
    again.Add("DataCC", "CheckBox", item);
  }
  AccknowDialog next;
  next.Calc = &calc;
  next.Reviderat = &rev;
  next.Form_Load(again);
  EXPECT_EQ(again.Text(AccknowDataOut(47)), "1500");
  EXPECT_EQ(again.Value(AccknowDataCC(47)), 1);
  EXPECT_EQ(again.Text(AccknowDataOut(46)), "46.25");
  next.Acnolige_Click(again);
  EXPECT_EQ(AccknowValue(rev, 47), 1500.0f);
  EXPECT_EQ(AccknowValue(rev, 53), 53.5f);  // ticked last time: kept
  EXPECT_EQ(AccknowValue(rev, 46), 46.25f);
  EXPECT_EQ(AccknowValue(rev, 49), 49.25f);  // not revised last time: follows
}

TEST_F(AccknowDialogTest, WithADecimalCommaTheComputedTextReadsBackAsTheComputedValue) {
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  dialog.Form_Load(form);
  EXPECT_EQ(form.Caption(AccknowData(47)), "47,5");
  Type(38, "0.25");
  dialog.Acnolige_Click(form);
  EXPECT_EQ(AccknowValue(rev, 47), 47.5f);  // "47,5" read back
  EXPECT_EQ(rev.RevideratData(47), 0);
  EXPECT_EQ(AccknowValue(rev, 38), 0.25f);
  EXPECT_EQ(rev.RevideratData(38), 1);
}

TEST_F(AccknowDialogTest, CancelLeavesTheRevisedRecordAndTheProgramWideFlagsAsTheyWere) {
  AccknowValue(rev, 47) = 1500.0f;
  rev.RevideratData(47) = 1;
  GraphResultClass before = rev;
  dialog.Form_Load(form);
  Type(47, "1700");
  Type(0, "80");
  Type(AccknowShadeItem(0, 1), "0.4");
  dialog.Cancel_Click();
  EXPECT_EQ(Graph_Menu().StatusFlag, 2);
  for (Integer i = 0; i <= 200; ++i) EXPECT_EQ(rev.RevideratData(i), before.RevideratData(i)) << i;
  for (const Integer item : AccknowItems()) EXPECT_EQ(AccknowValue(rev, item), AccknowValue(before, item)) << item;
  EXPECT_EQ(appState().Ps_StoreResultPending, 0);
  EXPECT_EQ(Bl().BL_ArchFileUsed, 0);
}

TEST_F(AccknowDialogTest, AValueBeyondTheSingleRangeStopsOkBeforeAnythingIsStored) {
  dialog.Form_Load(form);
  Type(0, "80");
  Type(AccknowShadeItem(5, 4), "1e39");  // beyond 3.4e38, the last item OK reads
  GraphResultClass before = rev;
  EXPECT_EQ(test::ErrorNumberOf([&] { dialog.Acnolige_Click(form); }), 6);
  EXPECT_EQ(AccknowValue(rev, 0), AccknowValue(before, 0));
  EXPECT_EQ(rev.RevideratData(0), 0);
  EXPECT_EQ(Graph_Menu().StatusFlag, 0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 0);
  EXPECT_EQ(Bl().BL_ArchFileUsed, 0);
}

TEST_F(AccknowDialogTest, OnlyADifferentTextOrAMouseReleaseOnAClearedTickChangesAnItemsState) {
  dialog.Form_Load(form);
  // The computed text typed again: nothing changes.
  Type(10, "10.5");
  EXPECT_EQ(Tick(10), 0);
  EXPECT_EQ(Colour(10), kAccknowComputedColour);
  // A different text: yellow and ticked; back to the computed text: stays so.
  Type(10, "0.3");
  EXPECT_EQ(Tick(10), 1);
  EXPECT_EQ(Colour(10), kAccknowRevisedColour);
  Type(10, "10.5");
  EXPECT_EQ(Tick(10), 1);
  EXPECT_EQ(Colour(10), kAccknowRevisedColour);
  // A release on a ticked box keeps text and colour.
  Type(10, "0.3");
  dialog.DataCC_MouseUp(form, 10);
  EXPECT_EQ(Box(10), "0.3");
  // Clearing the tick by mouse puts the computed value back on white.
  ClearTickByMouse(10);
  EXPECT_EQ(Box(10), "10.5");
  EXPECT_EQ(Colour(10), kAccknowComputedColour);
  EXPECT_EQ(Tick(10), 0);
}

TEST_F(AccknowDialogTest, RefreshDiscardsTypingAndTicksSinceTheLoad) {
  rev.RevideratData(47) = 1;
  AccknowValue(rev, 47) = 1500.0f;
  dialog.Form_Load(form);
  Type(0, "80");
  Type(47, "1700");
  ClearTickByMouse(47);
  form.SetValue(AccknowDataCC(52), 1);
  dialog.Refersh_Click(form);
  EXPECT_EQ(Box(0), "0.5");
  EXPECT_EQ(Tick(0), 0);
  EXPECT_EQ(Box(47), "1500");
  EXPECT_EQ(Tick(47), 1);
  EXPECT_EQ(Tick(52), 0);
}

TEST_F(AccknowDialogTest, TheAcknowledgementReadsTheTickedBoxOrTheComputedLabelAndStoresTheTick) {
  dialog.Form_Load(form);
  Type(45, "210");
  dialog.Acnolige_Click(form);
  EXPECT_EQ(AccknowValue(rev, 45), 210.0f);
  EXPECT_EQ(rev.RevideratData(45), 1);
  EXPECT_EQ(AccknowValue(rev, 46), 46.5f);
  EXPECT_EQ(rev.RevideratData(46), 0);
}

int BlackLines(const RecordingCanvas& c) {
  int n = 0;
  for (const CanvasOp& op : c.Ops())
    if (const auto* line = std::get_if<LineOp>(&op); line != nullptr && line->pen.colour == kColourBlack) ++n;
  return n;
}

TEST_F(AccknowDialogTest, SetDataListsTheIntervalsAndTheTimerChoosesTheLowest) {
  popt().Language().SetStrings(4007, "Från");
  popt().Language().SetStrings(4008, "till");
  ProjectArchFile().Lot_Width = 40;
  ProjectArchFile().Lot_Length = 40;
  PlanModel& plan = Graph_Menu();
  plan.HeigthNr = 2;
  plan.Heigth(1) = 3;
  plan.Heigth(2) = 6;
  // Level 1: one line along y = 5 from x 10 to 30; level 2: none.
  plan.PstrecknrX(1, 1) = 1;
  plan.PstrecknrX(1, 4) = 1;
  plan.PstrecknrX(1, 5) = 1;
  const Single line[4] = {10, 5, 30, 5};
  for (Long j = 1; j <= 4; ++j) plan.PStreckXToWrite()(1, 1, j) = line[j - 1];
  // The overview: extents 0, 0, 30, 10 and one line.
  const Single extent[4] = {0, 0, 30, 10};
  for (Long j = 1; j <= 4; ++j) plan.StreckX(0, j) = extent[j - 1];
  plan.StreckX(1, 3) = 30;
  plan.lStreckNr = 1;

  dialog.Form_Load(form);
  dialog.SetData(form, wievAda, plan);
  ASSERT_EQ(form.ListCount("Intervalllist"), 2);
  EXPECT_EQ(form.List("Intervalllist", 0), "Från 3 till 6 m");
  EXPECT_EQ(form.List("Intervalllist", 1), "Från 0 till 3 m");
  EXPECT_EQ(BlackLines(wievAda), 1);
  // The copies are the dialog's own: a later change of the editor's tables is not drawn.
  plan.PstrecknrX(1, 1) = 0;
  EXPECT_TRUE(snitt.Ops().empty());
  dialog.MyTimer_Timer(form);
  EXPECT_EQ(form.ListIndex("Intervalllist"), 1);
  // Level 1 in black over its own grey reference: (10, 5)-(30, 5) at 100 twips a metre.
  EXPECT_EQ(BlackLines(snitt), 1);
  EXPECT_EQ(BlackLines(side), 1);  // the ground line; the level is drawn as boxes

  // No levels: an empty list, nothing chosen, nothing drawn.
  plan.HeigthNr = 0;
  RecordingCanvas top(4000, 4000), elevation(4000, 4000);
  AccknowDialog none;
  none.Calc = &calc;
  none.Reviderat = &rev;
  MapFormAccess empty{kAccknowFormName};
  empty.Add("Intervalllist", "ListBox");
  none.SetData(empty, wievAda, plan);
  none.MyTimer_Timer(empty);
  none.Intervalllist_Click(empty, top, elevation, plan);
  EXPECT_EQ(empty.ListCount("Intervalllist"), 0);
  EXPECT_EQ(empty.ListIndex("Intervalllist"), -1);
  EXPECT_TRUE(top.Ops().empty());
  EXPECT_TRUE(elevation.Ops().empty());
}

}  // namespace accknow_values_test
}  // namespace qn7
