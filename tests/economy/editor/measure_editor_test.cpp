// Editing one measure of an analysis: a new measure starts from the editor's defaults and is
// appended only by OK; closing without OK leaves the analysis, its measures, classes and group
// tables as they were; number boxes refuse what they cannot take and keep the value.
#include "economy/editor/measure_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/economy_ranges.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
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
  // It is numbered by its place, as its description and the report name it.
  EXPECT_EQ(a.Åtgärd(n + 1).nr, n + 1);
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
  // The message names the box, says why (9370 no number, 9371 empty, 9372 outside) and that nothing changed.
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  struct Row {
    const char* box;
    const char* text;
    const char* name;
    Integer why;
  };
  const Row rows[] = {{"cost", "12a", "Investeringskostnad", 9370},     {"cost", "", "Investeringskostnad", 9371},
                      {"cost", "-5", "Investeringskostnad", 9372},      {"cost", "1e30", "Investeringskostnad", 9372},
                      {"running", "1,2,3", "Underhållskostnader", 9370}, {"running", "1e30", "Underhållskostnader", 9372},
                      {"share", "abc", "Andel av byggnad", 9370},        {"share", "1,5", "Andel av byggnad", 9372},
                      {"share", "-0,1", "Andel av byggnad", 9372},
                      // a measure on none of the building does nothing
                      {"share", "0", "Andel av byggnad", 9372}};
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
    const std::string prompt = shown.Prompts()[0];
    EXPECT_EQ(prompt.rfind(std::string(r.name) + ":\n", 0), 0u) << prompt;
    const std::string why = popt().Language().Strings(r.why);
    EXPECT_NE(prompt.find(why.substr(why.find("%1") + 2)), std::string::npos) << prompt;
    EXPECT_NE(prompt.find(popt().Language().Strings(9377)), std::string::npos) << prompt;
    EXPECT_EQ(editor.Working().kostnad, 500.0f);
    EXPECT_EQ(editor.Working().Andel, 0.5f);
    EXPECT_EQ(editor.Working().DriftKostnad, a.Åtgärd(2).DriftKostnad);
  }
  // A lower running cost is a figure of its own: taken.
  MeasureEditor editor(a, 2);
  ASSERT_TRUE(editor.SetRunningCost("-300"));
  EXPECT_EQ(editor.Working().DriftKostnad, -300.0f);
}

// An emptied price or investment box is called empty, as every other window calls it, not a
// text that is no number: '"" är inget tal' said nothing a user could act on.
TEST_F(MeasureEditorTest, AnEmptyPriceOrInvestmentBoxIsCalledEmptyInBothLanguages) {
  const struct {
    const char* language;
    const char* price;
    const char* investment;
  } languages[] = {
      {"svenska", "Pris:\nRutan är tom.\nTillåtet: från 0 till 10 000.\nInget har ändrats i projektet.",
       "Investeringskostnad:\nRutan är tom."},
      {"english", "Pris:\nThe box is empty.\nAllowed: from 0 to 10 000.\nNothing has been changed in the project.",
       "Investment cost:\nThe box is empty."},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.language);
    ASSERT_EQ(test::LoadSourceTreeLanguage(l.language), 2);
    for (const char* blank : {"", "  "}) {
      const FieldCheck price = CheckEconomyText(EconomyField::EnergyPrice, blank, "Pris");
      EXPECT_FALSE(price.ok);
      EXPECT_EQ(price.message, l.price);
    }
    shown.Clear();
    MeasureEditor editor(a, 2);
    EXPECT_FALSE(editor.SetCost(""));
    ASSERT_EQ(shown.Prompts().size(), 1u);
    EXPECT_EQ(shown.Prompts()[0].rfind(l.investment, 0), 0u) << shown.Prompts()[0];
    EXPECT_EQ(editor.Working().kostnad, 500.0f);
  }
}

// A cost's range is written in the cost kind chosen beside the box, the one the figure is in.
TEST_F(MeasureEditorTest, ACostsRefusalWritesItsRangeInTheChosenCostKind) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  struct Case {
    Integer kind;
    const char* unit;
  };
  for (const Case& c : {Case{0, " kr."}, Case{1, " kkr."}, Case{9, " kr/lägenhet."}}) {
    SCOPED_TRACE(c.unit);
    shown.Clear();
    MeasureEditor editor(a, 2);
    editor.ChooseCostKind(c.kind);
    EXPECT_FALSE(editor.SetCost("-600"));
    ASSERT_EQ(shown.Prompts().size(), 1u);
    EXPECT_NE(shown.Prompts()[0].find(c.unit), std::string::npos) << shown.Prompts()[0];
  }
  // The running cost in its own kind: kkr a year.
  shown.Clear();
  MeasureEditor editor(a, 2);
  editor.ChooseRunningCostKind(1);
  EXPECT_FALSE(editor.SetRunningCost("abc"));
  ASSERT_EQ(shown.Prompts().size(), 1u);
  EXPECT_NE(shown.Prompts()[0].find(" kkr/år."), std::string::npos) << shown.Prompts()[0];
}

// A refused box keeps its text, and OK refuses while it stands: the analysis keeps the measure
// as it was, not the box's earlier figure written as if accepted. The box corrected, OK writes.
TEST_F(MeasureEditorTest, OkWritesNothingWhileACostOrShareBoxHoldsARefusedText) {
  struct Row {
    const char* box;
    const char* refused;
    const char* name;
    const char* corrected;
  };
  const Row rows[] = {{"cost", "1e30", "Investeringskostnad", "700"},
                      {"running", "abc", "Underhållskostnader", "-40"},
                      {"share", "-0,1", "Andel av byggnad", "0,75"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box);
    const std::string box = r.box;
    const TotalAnalysÅtgärdClass& m = a.Åtgärd(2);
    const Single cost = m.kostnad, running = m.DriftKostnad, share = m.Andel;
    a.Åtgärd(2).Namn = "Tak";
    MeasureEditor editor(a, 2);
    const auto set = [&](const char* text) {
      return box == "cost" ? editor.SetCost(text) : box == "share" ? editor.SetShare(text) : editor.SetRunningCost(text);
    };
    editor.SetName("Ändrad");
    EXPECT_FALSE(set(r.refused));
    const std::string kept = box == "cost" ? editor.CostText() : box == "share" ? editor.ShareText() : editor.RunningCostText();
    EXPECT_EQ(kept, r.refused);
    shown.Clear();
    EXPECT_FALSE(editor.Ok());
    ASSERT_EQ(shown.Prompts().size(), 1u);
    EXPECT_EQ(shown.Prompts()[0].rfind(std::string(r.name) + ":\n", 0), 0u) << shown.Prompts()[0];
    EXPECT_EQ(m.Namn, "Tak");
    EXPECT_EQ(m.kostnad, cost);
    EXPECT_EQ(m.DriftKostnad, running);
    EXPECT_EQ(m.Andel, share);
    ASSERT_TRUE(set(r.corrected));
    ASSERT_TRUE(editor.Ok());
    EXPECT_EQ(a.Åtgärd(2).Namn, "Ändrad");
  }
  // 700 kr, −40 kr a year, three quarters of the building: the corrected figures.
  EXPECT_EQ(a.Åtgärd(2).kostnad, 700.0f);
  EXPECT_EQ(a.Åtgärd(2).DriftKostnad, -40.0f);
  EXPECT_EQ(a.Åtgärd(2).Andel, 0.75f);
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

// The cost captions on a floor of 1000 m²: 500 kr/m² is 500 kkr, 20 kr a year per m² is 20 kkr a
// year; amounts that need no area show none.
TEST_F(MeasureEditorTest, CostKindsShowTheCostOnTheAreaTheyReferTo) {
  Bv().Bv_Totalyta = 1000.0f;
  const std::string d = currentLocaleSigns().decimal;
  MeasureEditor editor(a, 2);
  ASSERT_TRUE(editor.SetCost("500"));
  ASSERT_TRUE(editor.SetRunningCost("20"));
  struct Row {
    bool running;
    Integer kind;
    std::string caption;
  };
  const Row rows[] = {{false, 0, ""},
                      {false, 2, ""},
                      {false, 3, "= 500" + d + "0 kkr (1000m²)"},
                      {true, 4, ""},
                      {true, 5, "= 20" + d + "0 kkr/år (1000m²)"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    EXPECT_EQ(r.running ? editor.ChooseRunningCostKind(r.kind) : editor.ChooseCostKind(r.kind), r.caption);
    EXPECT_EQ(r.running ? editor.Working().DriftKostnadSort : editor.Working().KostnadSort, r.kind);
  }
}

TEST_F(MeasureEditorTest, FixedPlacesAndTheMeasuresToFollowCountTheAnalysis) {
  while (a.AntalÅtgärder > 5) a.Deldata(a.AntalÅtgärder);
  ASSERT_EQ(a.AntalÅtgärder, 5);
  MeasureEditor editor(a, 2);
  const std::vector<std::string> places = editor.FixedPlaces();
  ASSERT_EQ(places.size(), 9u);  // none, first, last, places 2..4 from the start and from the end
  EXPECT_EQ(places[3], "Plats 2 från början");
  EXPECT_EQ(places[8], "Plats 4 från slutet");
  const std::vector<std::string> after = editor.GroupList(4);
  ASSERT_EQ(after.size(), 6u);
  EXPECT_EQ(after[0], "Kan alltid utföras");
  EXPECT_EQ(after[2], "Åtgärd nr 2 är genomförd. (Tak)");
  editor.ChooseFixedPlace(8);
  editor.ChooseGroup(3, 2);
  ASSERT_TRUE(editor.Ok());
  EXPECT_EQ(a.Åtgärd(2).prioritet, 8.0f);
  EXPECT_EQ(a.Åtgärd(2).EfterAnnanÅtgärd, 2);
}

// Renaming group 3 of the one-of groups: the list shows it at once, the analysis gets it with OK;
// the panel's captions, and a set-up cost that is no number refused.
TEST_F(MeasureEditorTest, TheGroupPanelChangesTheWorkingGroupsOnly) {
  Bv().Bv_Totalyta = 1000.0f;
  const std::string d = currentLocaleSigns().decimal;
  const std::string before = a.Gruppnamn(1, 3);
  MeasureEditor editor(a, 2);
  editor.ChooseGroup(0, 3);
  MeasureEditor::GroupChange change = editor.OpenGroupChange(0);
  EXPECT_EQ(change.group, 3);
  EXPECT_EQ(change.name, before);
  EXPECT_EQ(change.head, "Grupp av åtgärder som måste utföras!");
  EXPECT_EQ(editor.GroupChangeCaption(0, "2"), "kr");
  EXPECT_EQ(editor.GroupChangeCaption(2, "2"), "Mkr");
  EXPECT_EQ(editor.GroupChangeCaption(3, "2"), "Ställkostnaden för gruppen blir 2" + d + "0 kkr (area=1000m²)");
  change.name = "Nytt namn";
  change.costText = "12x";
  EXPECT_FALSE(editor.StoreGroupChange(change));
  EXPECT_EQ(shown.Prompts().size(), 1u);
  EXPECT_EQ(editor.GroupList(1)[3], before);
  change.costText = "12";
  change.kind = 1;
  ASSERT_TRUE(editor.StoreGroupChange(change));
  EXPECT_EQ(editor.GroupList(1)[3], "Nytt namn");
  EXPECT_EQ(a.Gruppnamn(1, 3), before);
  ASSERT_TRUE(editor.Ok());
  EXPECT_EQ(a.Gruppnamn(1, 3), "Nytt namn");
  EXPECT_EQ(a.GruppKostnad(1, 3), 12.0f);
  EXPECT_EQ(a.GruppKostnadsSort(1, 3), 1);
  EXPECT_EQ(a.Åtgärd(2).SkallGrupp, 3);
}

}  // namespace
}  // namespace qn7
