// The window "Controlled area" on a map-backed form whose events run the window's handlers as the
// toolkit fires them: the period columns following column 0 or the column typed in, Copy / Set /
// Zero, the options' hidden boxes, the load keeping columns of their own, Draw, and OK with its
// run, its change mark and its refusal of a box without a number.
#include "dialogs/hvac/controlled_area_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/envelope/external_building_part.h"
#include "model/input/pv_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ZoneDialogTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    climateTables().SOLBELASTNING = false;
    for (const char* row : {"Area", "Uval", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"})
      for (int i = 0; i <= 6; ++i) form_.Add(row, "TextBox", i);
    for (const char* row : kControlledAreaPeriodRows)
      for (int p = 0; p <= 3; ++p) form_.Add(row, "TextBox", p);
    for (int p = 0; p <= 3; ++p) form_.Add("Visil", "CheckBox", p);
    form_.Add("BuildingtempLoc", "CheckBox");
    form_.Add("FlowTempLoc", "CheckBox");
    form_.Add("Label9", "Label");
    for (const char* box : {"HeatingDay", "Heatingnight", "Coolingday", "Coolingnight"}) form_.Add(box, "TextBox");
    form_.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      if (event == "Click" && name == "Visil") ControlledArea_Visil_Click(form_, static_cast<Integer>(index));
      if (event == "Click" && (name == "BuildingtempLoc" || name == "FlowTempLoc")) ControlledArea_Form_Activate(form_);
      if (event == "Change" && index >= 0 && index <= 3)
        for (const char* row : kControlledAreaPeriodRows)
          if (name == row) ControlledArea_Period_Change(form_, row, static_cast<Integer>(index));
    });
    runDriverHook() = [this](const Variant&, const Variant&, bool show, Primärenergi*&, Integer aggregate, Integer last) {
      ++runs_;
      runOperation_ = appState().CurrentOperation;
      EXPECT_TRUE(show);
      EXPECT_EQ(aggregate, 1);
      EXPECT_EQ(last, 0);
    };
    popt().Language().SetStrings(kControlledAreaNoNumberText, "no number");
    Pv().Pv_ChangeTime = 0;
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  // The window opened and activated, as a user first sees it.
  void Open() {
    ControlledArea_Form_Load(form_, dialog_);
    ControlledArea_Form_Activate(form_);
  }
  std::string Box(const char* row, int i) const { return form_.Text(ControlId(row, i)); }
  void Type(const char* row, int i, const std::string& text) { form_.SetText(ControlId(row, i), text); }
  void Tick(int column, double value) { form_.SetValue(ControlId("Visil", column), value); }

  // A point as decimal sign and a blank between thousands, so that "0,5" is no number as it stands.
  ScopedLocaleSigns signs_{[] {
    LocaleSigns signs = defaultLocaleSigns();
    signs.thousands = " ";
    return signs;
  }()};
  ScriptedMessageBoxes boxes_;
  MapFormAccess form_{kControlledAreaName};
  ControlledAreaDialog dialog_;
  RecordingCanvas canvas_{7000, 7000};
  int runs_ = 0;
  std::string runOperation_;
};

TEST_F(ZoneDialogTest, ClearColumnsFollowTheColumnTypedInUntilTheNextActivation) {
  Open();
  for (int c = 1; c <= 3; ++c) Tick(c, 0);
  Type("LowTemp", 0, "18");
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(Box("LowTemp", c), "18") << c;

  // Column 2 of its own: typing in column 0 leaves it; typing in it leads the clear ones.
  Tick(2, 1);
  EXPECT_TRUE(form_.Enabled(ControlId("MaxTemp", 2)));
  Type("LowTemp", 2, "16");
  Type("LowTemp", 0, "17");
  EXPECT_EQ(Box("LowTemp", 1), "17");
  EXPECT_EQ(Box("LowTemp", 2), "16");
  EXPECT_EQ(Box("LowTemp", 3), "17");
  Type("LowTemp", 2, "25");
  EXPECT_EQ(Box("LowTemp", 1), "25");
  EXPECT_EQ(Box("LowTemp", 3), "25");
  EXPECT_EQ(Box("LowTemp", 0), "17");
  ControlledArea_Form_Activate(form_);
  EXPECT_EQ(Box("LowTemp", 1), "17");
  EXPECT_EQ(Box("LowTemp", 3), "17");
  EXPECT_EQ(Box("LowTemp", 2), "25");

  // Clearing column 3's box after it had values of its own: all nine rows take column 0's.
  Tick(3, 1);
  for (const char* row : kControlledAreaPeriodRows) Type(row, 3, "7");
  Tick(3, 0);
  for (const char* row : kControlledAreaPeriodRows) {
    EXPECT_EQ(Box(row, 3), Box(row, 0)) << row;
    EXPECT_FALSE(form_.Enabled(ControlId(row, 3))) << row;
  }
}

TEST_F(ZoneDialogTest, TheLoadKeepsColumnsOfTheirOwnAndOkStoresThemUnchanged) {
  // The new area: night columns 1 and 3 differ from the day (lowest 10 and highest 40 against 5
  // and 30), the summer day equals the winter day.
  Open();
  EXPECT_EQ(form_.Value(ControlId("Visil", 0)), 1);
  EXPECT_EQ(form_.Value(ControlId("Visil", 1)), 1);
  EXPECT_EQ(form_.Value(ControlId("Visil", 2)), 0);
  EXPECT_EQ(form_.Value(ControlId("Visil", 3)), 1);
  EXPECT_FALSE(form_.Enabled(ControlId("LowTemp", 2)));
  EXPECT_EQ(Box("LowTemp", 1), "10");
  EXPECT_EQ(Box("MaxTemp", 3), "40");
  EXPECT_EQ(dialog_.CopiedColumn, -1);

  ASSERT_TRUE(ControlledArea_Ok_Click(form_, dialog_));
  const ExternalBuildingPart& a = ControlledArea();
  EXPECT_EQ(a.LowTemp(1), 10.0f);
  EXPECT_EQ(a.LowTemp(3), 10.0f);
  EXPECT_EQ(a.MaxTemp(1), 40.0f);
  EXPECT_EQ(a.LowTemp(2), 5.0f);
  EXPECT_EQ(runs_, 1);
  EXPECT_EQ(runOperation_, "Byggnadsyta");
  // Nothing changed: the project is not marked.
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(ZoneDialogTest, CopySetAndZeroWorkOnTheEnvelopeColumns) {
  Open();
  // Set before any Copy: the message, nothing changes.
  const std::string west = Box("Uval", 3);
  ControlledArea_Set_Click(form_, dialog_, 3);
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "Kopiera en kolumn först");  // in the language in use
  EXPECT_EQ(Box("Uval", 3), west);

  Type("Area", 1, "12");
  Type("Uval", 1, "0.3");
  Type("GlasPart", 1, "0.4");
  Type("ShadeWarm", 1, "0.6");
  Type("ShadeCold", 1, "0.7");
  Type("Temp", 1, "15");
  Type("Temp", 3, "3");
  ControlledArea_Copy_Click(dialog_, 1);
  ControlledArea_Set_Click(form_, dialog_, 3);
  ControlledArea_Set_Click(form_, dialog_, 4);
  for (int c : {3, 4}) {
    EXPECT_EQ(Box("Area", c), "12") << c;
    EXPECT_EQ(Box("Uval", c), "0.3") << c;
    EXPECT_EQ(Box("GlasPart", c), "0.4") << c;
    EXPECT_EQ(Box("ShadeWarm", c), "0.6") << c;
    EXPECT_EQ(Box("ShadeCold", c), "0.7") << c;
  }
  EXPECT_EQ(Box("Temp", 3), "3");
  EXPECT_EQ(Box("Temp", 4), "0");
  EXPECT_EQ(dialog_.CopiedColumn, 1);

  Type("Temp", 5, "9");
  ControlledArea_Zero_Click(form_, 5);
  EXPECT_EQ(Box("Area", 5), "0");
  EXPECT_EQ(Box("Uval", 5), "0");
  EXPECT_EQ(Box("GlasPart", 5), "0");
  EXPECT_EQ(Box("ShadeWarm", 5), "1");
  EXPECT_EQ(Box("ShadeCold", 5), "1");
  EXPECT_EQ(Box("Temp", 5), "9");
  EXPECT_EQ(boxes_.Records().size(), 1u);
}

TEST_F(ZoneDialogTest, TheOptionsHideTheBoxesTheyMakeUnused) {
  Open();
  // The new area uses the building's temperature, not the return air; the row's caption stays
  // beside the sides' temperatures.
  EXPECT_TRUE(form_.Visible("Label9"));
  EXPECT_FALSE(form_.Visible(ControlId("Temp", 5)));
  EXPECT_FALSE(form_.Visible(ControlId("Temp", 6)));
  EXPECT_TRUE(form_.Visible(ControlId("Temp", 4)));
  for (int p = 0; p <= 3; ++p) EXPECT_TRUE(form_.Visible(ControlId("FlowTemp", p))) << p;

  form_.SetValue("FlowTempLoc", 1);
  for (int p = 0; p <= 3; ++p) EXPECT_FALSE(form_.Visible(ControlId("FlowTemp", p))) << p;
  form_.SetValue("BuildingtempLoc", 0);
  EXPECT_TRUE(form_.Visible("Label9"));
  EXPECT_TRUE(form_.Visible(ControlId("Temp", 5)));
  EXPECT_TRUE(form_.Visible(ControlId("Temp", 6)));
}

TEST_F(ZoneDialogTest, OkStoresTheTypedValuesMarksTheProjectAndRunsOnce) {
  Open();
  Type("Area", 0, "14");
  Type("LowTemp", 1, "12");
  form_.SetValue("FlowTempLoc", 1);
  ASSERT_TRUE(ControlledArea_Ok_Click(form_, dialog_));
  const ExternalBuildingPart& a = ControlledArea();
  EXPECT_EQ(a.Area(0), 14.0f);
  EXPECT_EQ(a.LowTemp(1), 12.0f);
  EXPECT_EQ(a.FlowTempLogic, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(runs_, 1);
}

TEST_F(ZoneDialogTest, ABoxWithoutANumberStoresNothingAndSaysSo) {
  Open();
  const ExternalBuildingPart before = ControlledArea();
  struct Case {
    const char* row;
    int index;
    const char* text;
  };
  // Empty, a word, a number followed by a word; and one good box beside them that must not
  // reach the area either.
  for (const Case& c : {Case{"Area", 2, ""}, Case{"Uval", 0, "abc"}, Case{"MaxTemp", 3, "30x"}}) {
    boxes_.Clear();
    Type("Area", 0, "99");
    Type(c.row, c.index, c.text);
    EXPECT_FALSE(ControlledArea_Ok_Click(form_, dialog_)) << c.row;
    EXPECT_FALSE(ControlledArea_DrawEffekts_Click(form_, canvas_)) << c.row;
    ASSERT_EQ(boxes_.Records().size(), 2u) << c.row;
    EXPECT_EQ(boxes_.Records()[0].prompt, "no number");
    EXPECT_EQ(form_.BackColor(ControlId(c.row, c.index)), kNumberBoxRed) << c.row;
    EXPECT_NE(form_.BackColor(ControlId("Area", 0)), kNumberBoxRed) << c.row;
    EXPECT_TRUE(SameControlledAreaInput(ControlledArea(), before)) << c.row;
    EXPECT_EQ(ControlledArea().Area(0), 0.0f) << c.row;
    EXPECT_EQ(runs_, 0) << c.row;
    EXPECT_EQ(Pv().Pv_ChangeTime, 0) << c.row;
    EXPECT_TRUE(canvas_.Ops().empty()) << c.row;
    Type(c.row, c.index, "1");
  }
  // The other decimal sign is still a number: the area's reading offers to correct it.
  boxes_.QueueAnswer(vbYes);
  Type("Uval", 0, "0,5");
  ASSERT_TRUE(ControlledArea_Ok_Click(form_, dialog_));
  EXPECT_EQ(ControlledArea().Uval(0), 0.5f);
  EXPECT_EQ(Box("Uval", 0), "0.5");
}

TEST_F(ZoneDialogTest, DrawFillsTheEnergiesAndLeavesTheValuesInTheArea) {
  Open();
  // One wall of 1 W/K: by night (10..40 degC) at 0 degC outdoors it heats 10 W for 50 000 h,
  // 0.50 MWh; by day (5..30) at 40 degC it cools 10 W for 120 000 h, 1.20 MWh.
  for (int i = 0; i <= 6; ++i) Type("GlasPart", i, "0");
  Type("Area", 0, "1");
  for (int p = 0; p <= 3; ++p) {
    Type("Internalload", p, "0");
    Type("InternalloadE", p, "0");
  }
  form_.SetValue("BuildingtempLoc", 0);
  RunTables& run = runTables();
  run.Kv_LowestClass.at(0) = 3;
  run.Kv_HighestClass.at(0) = 3;
  run.Kv_DayPartTemp.at(2, 3) = 0;
  run.Kv_DayPartTemp.at(1, 3) = 40;
  run.Kv_EffectiveHours.at(2, 3) = 50000;
  run.Kv_EffectiveHours.at(1, 3) = 120000;
  ASSERT_TRUE(ControlledArea_DrawEffekts_Click(form_, canvas_));
  EXPECT_EQ(form_.Text("Heatingnight"), "0.50");
  EXPECT_EQ(form_.Text("Coolingnight"), "0.00");
  EXPECT_EQ(form_.Text("HeatingDay"), "0.00");
  EXPECT_EQ(form_.Text("Coolingday"), "1.20");
  EXPECT_FALSE(canvas_.Ops().empty());
  // No Cancel takes them back: the area has them, not yet stored in the project file.
  EXPECT_EQ(ControlledArea().Area(0), 1.0f);
  EXPECT_EQ(ControlledArea().BuildingTempLogic, 0);
  EXPECT_EQ(runs_, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  // OK afterwards marks the project: the area differs from what the window found.
  ASSERT_TRUE(ControlledArea_Ok_Click(form_, dialog_));
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
}

TEST_F(ZoneDialogTest, OkWritesIntoTheAreaOfTheProjectOpenAtThatMoment) {
  Open();
  Type("Area", 0, "21");
  // A new project while the window is open: its area is another object.
  resetControlledArea();
  ASSERT_TRUE(ControlledArea_Ok_Click(form_, dialog_));
  EXPECT_EQ(ControlledArea().Area(0), 21.0f);
  EXPECT_EQ(runs_, 1);
}

}  // namespace
}  // namespace qn7
