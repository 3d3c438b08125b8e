// Editing one measure of an analysis: a new measure starts from the editor's defaults and is
// appended only by OK; closing without OK leaves the analysis, its measures, classes and group
// tables as they were; number boxes refuse what they cannot take and keep the value.
#include "economy/editor/measure_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "model/economy/total_analys_class.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

class MeasureEditorTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  TotalAnalysClass a;
  ScriptedMessageBoxes shown;

  void SetUp() override {
    ASSERT_TRUE(program.loaded());
    a.SetCatalogueAndDefaults();
    a.SetStandard();
    ASSERT_GE(a.AntalÅtgärder, 2);
    a.Åtgärd(2).Namn = "Tak";
    a.Åtgärd(2).kostnad = 500.0f;
    a.Åtgärd(2).Andel = 0.5f;
  }
};

TEST_F(MeasureEditorTest, AddingEditsANewMeasureThatOnlyOkAppends) {
  const Integer n = a.AntalÅtgärder;
  {
    MeasureEditor editor(a, n + 1);
    EXPECT_TRUE(editor.IsNew());
    EXPECT_EQ(editor.Working().kostnad, 100.0f);
    EXPECT_EQ(editor.Working().Andel, 1.0f);
    EXPECT_EQ(editor.Working().Färg, 255L * 65536L);  // blue
    EXPECT_EQ(editor.TypeIndex(), 0);
    EXPECT_EQ(a.AntalÅtgärder, n);  // opening counts nothing
  }
  EXPECT_EQ(a.AntalÅtgärder, n);  // closed without OK
  MeasureEditor editor(a, n + 1);
  editor.SetName("Fönster");
  ASSERT_TRUE(editor.SetCost("250,5"));
  ASSERT_TRUE(editor.Ok());
  EXPECT_EQ(a.AntalÅtgärder, n + 1);
  EXPECT_EQ(a.Åtgärd(n + 1).Namn, "Fönster");
  EXPECT_FLOAT_EQ(a.Åtgärd(n + 1).kostnad, 250.5f);
  EXPECT_EQ(a.Åtgärd(n + 1).typ, 1);
  EXPECT_TRUE(shown.Records().empty());
}

TEST_F(MeasureEditorTest, ClosingWithoutOkLeavesTheAnalysisAsItWas) {
  a.AntalBrukstider = 0;  // the editor offers one class of 30 years, added only by OK
  {
    MeasureEditor editor(a, 2);
    ASSERT_EQ(editor.Lives(), std::vector<std::string>{"30"});
    editor.SetName("Annat");
    ASSERT_TRUE(editor.SetCost("1"));
    ASSERT_TRUE(editor.SetShare("0,25"));
    for (int t = 1; t <= 3; ++t) editor.GroupName(t, 3) = "Ändrad";
  }
  EXPECT_EQ(a.Åtgärd(2).Namn, "Tak");
  EXPECT_EQ(a.Åtgärd(2).kostnad, 500.0f);
  EXPECT_EQ(a.Åtgärd(2).Andel, 0.5f);
  EXPECT_EQ(a.AntalBrukstider, 0);
  for (int t = 1; t <= 3; ++t) EXPECT_NE(a.Gruppnamn(t, 3), "Ändrad") << t;

  MeasureEditor editor(a, 2);
  ASSERT_TRUE(editor.Ok());
  EXPECT_EQ(a.AntalBrukstider, 1);
  EXPECT_EQ(a.BrukstidsTid(1), 30.0f);
  EXPECT_EQ(a.BrukstidsFärg(1), 255);
}

// OK stores the group tables of all three group types, the never-together groups included.
TEST_F(MeasureEditorTest, OkStoresTheGroupsOfEveryType) {
  MeasureEditor editor(a, 2);
  for (int t = 1; t <= 3; ++t) {
    editor.GroupName(t, 5) = "Grupp " + std::to_string(t);
    editor.GroupCost(t, 5) = static_cast<Single>(10 * t);
    editor.GroupCostKind(t, 5) = t;
  }
  ASSERT_TRUE(editor.Ok());
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(a.Gruppnamn(t, 5), "Grupp " + std::to_string(t));
    EXPECT_EQ(a.GruppKostnad(t, 5), static_cast<Single>(10 * t));
    EXPECT_EQ(a.GruppKostnadsSort(t, 5), t);
  }
}

TEST_F(MeasureEditorTest, NumberBoxesRefuseWhatTheyCannotTakeAndKeepTheValue) {
  struct Row {
    const char* box;
    const char* text;
    Integer message;
  };
  const Row rows[] = {{"cost", "12a", 9001}, {"cost", "", 9001}, {"running", "1,2,3", 9001},
                      {"share", "abc", 9001}, {"share", "1,5", 9002}, {"share", "-0,1", 9002}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.box) + " " + r.text);
    shown.Clear();
    MeasureEditor editor(a, 2);
    const std::string box = r.box;
    const bool taken = box == "cost"    ? editor.SetCost(r.text)
                       : box == "share" ? editor.SetShare(r.text)
                                        : editor.SetRunningCost(r.text);
    EXPECT_FALSE(taken);
    ASSERT_EQ(shown.Prompts().size(), 1u);
    EXPECT_EQ(shown.Prompts()[0].rfind(popt().Language().Strings(r.message), 0), 0u) << shown.Prompts()[0];
    EXPECT_EQ(editor.Working().kostnad, 500.0f);
    EXPECT_EQ(editor.Working().Andel, 0.5f);
    EXPECT_EQ(editor.Working().DriftKostnad, a.Åtgärd(2).DriftKostnad);
  }
}

TEST_F(MeasureEditorTest, AStoredTypeZeroOpensAsTheFirstTypeAndAClassColourStaysTheMeasures) {
  a.Åtgärd(2).typ = 0;
  a.Åtgärd(2).Färg = 123;
  a.AnvändBrukstidsfärg = 1;
  MeasureEditor editor(a, 2);
  EXPECT_EQ(editor.TypeIndex(), 0);
  EXPECT_FALSE(editor.ColourShown());
  editor.SetColour(456);
  ASSERT_TRUE(editor.Ok());
  EXPECT_EQ(a.Åtgärd(2).typ, 1);
  EXPECT_EQ(a.Åtgärd(2).Färg, 123);
}

TEST_F(MeasureEditorTest, AMeasureBeyondTheAnalysisRoomIsRefused) {
  for (Integer m = a.AntalÅtgärder + 1; m <= MeasureEditor::kMostMeasures; ++m) a.Åtgärd(m);
  ASSERT_EQ(a.AntalÅtgärder, MeasureEditor::kMostMeasures);
  MeasureEditor editor(a, MeasureEditor::kMostMeasures + 1);
  EXPECT_FALSE(editor.Ok());
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(shown.Prompts()[0], popt().Language().Strings(9003));
  EXPECT_EQ(a.AntalÅtgärder, MeasureEditor::kMostMeasures);
  EXPECT_FALSE(a.HasÅtgärd(MeasureEditor::kMostMeasures + 1));
}

}  // namespace
}  // namespace qn7
