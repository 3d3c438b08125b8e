/*
 * Drives ReportEquationEditor through its click and change handlers, then checks the
 * ReportDefinition it edits, the view it presents and the message boxes it raised. Edits go
 * straight into the definition, so the tests read both sides after a handler returns. Before
 * adding equations a test calls EditFunk_Click(-1). List rows count from 0 while equations count
 * from 1, so row k is equation k + 1. Message box answers are queued ahead of the click that needs
 * them.
 */
#include "dialogs/printing/report_equations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/results/report_free_texts.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_definition_file.h"
#include "printing/report/report_value_memory.h"
#include "results/data_container.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Values are shown with the locale's decimal sign: a Swedish one here.
LocaleSigns SwedishSigns() {
  // Starts from the defaults, so signs other than the two set here keep their usual values.
  LocaleSigns signs = defaultLocaleSigns();
  signs.decimal = ",";
  signs.thousands = " ";
  return signs;
}

// Members are destroyed in reverse order of declaration: the editor goes first, while the
// definition and value memory it was given, the scripted boxes and the clipboard still exist. Keep
// the editor last.
class ReportEquationsTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // The generator's texts in English, as the checks below spell them.
    ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
    // The editor is built last because it takes the definition and the value memory by reference.
    // Holding them by pointer lets a test swap in a fresh definition.
    def = std::make_unique<ReportDefinition>();
    memory = std::make_unique<ReportValueMemory>();
    catalogue = std::make_unique<DataContainer>();
    editor = std::make_unique<ReportEquationEditor>(*def, *memory, Catalogue());
  }
  ReportEquationEditor::CatalogueOf Catalogue() {
    // The catalogue is looked up at call time through the fixture, so the function must not
    // outlive it.
    return [this]() -> DataContainer& { return *catalogue; };
  }
  void AddVariable(const std::string& name) {
    // Raising the count first gives the new variable's number, since numbering starts at 1. The
    // editor is bypassed here.
    const Integer i = ++def->TemplateVariableNr;
    def->TemplateVariableName(i) = name;
  }
  // Three equations as "Add" makes them, each given its own formula and unit.
  void ThreeEquations() {
    editor->EditFunk_Click(-1);
    for (int k = 0; k < 3; ++k) editor->AddOperation_Click();
    const char* formulas[] = {"1+1", "2*3", "7/2"};
    const char* units[] = {"a", "b", "c"};
    // The change handlers act on the selected equation, so each row is selected before its texts
    // are set. The results are 2 a, 6 b and 3,5 c.
    for (int k = 0; k < 3; ++k) {
      editor->SelOper_Click(k);
      editor->VaiableDef_Change(formulas[k]);
      editor->sorttext_Change(units[k]);
    }
  }

  ScopedLocaleSigns signs{SwedishSigns()};
  ScriptedMessageBoxes boxes;
  MemoryClipboard board;
  ScopedClipboard boardScope{board};
  test::ScratchFolder folder;
  std::unique_ptr<ReportDefinition> def;
  std::unique_ptr<ReportValueMemory> memory;
  std::unique_ptr<DataContainer> catalogue;
  std::unique_ptr<ReportEquationEditor> editor;
};

TEST_F(ReportEquationsTest, ATypedEquationShowsItsValueAndIsStoredInTheFile) {
  editor->EditFunk_Click(-1);
  EXPECT_TRUE(editor->view().ADDEQUATIONVisible);
  EXPECT_FALSE(editor->view().EditingVisible);
  // The first equation comes from the button offered on an empty list, the next two from the
  // ordinary add button; the default names run on across both.
  editor->ADDEQUATIONb_Click();
  editor->AddOperation_Click();
  editor->AddOperation_Click();
  EXPECT_FALSE(editor->view().ADDEQUATIONVisible);
  ASSERT_EQ(def->EquationNr, 3);
  // The first index of Equation picks the field (1 name, 2 formula, 3 unit), the second the
  // equation number.
  for (Integer e = 1; e <= 3; ++e) {
    EXPECT_EQ(def->Equation(1, e), "NewVar" + std::to_string(e));
    EXPECT_EQ(def->Equation(2, e), "X");
  }
  // An added equation becomes the current one, so typing can follow without a selection.
  EXPECT_EQ(editor->CurrentEquation(), 3);
  EXPECT_EQ(editor->view().SelText, "NewVar3");
  EXPECT_EQ(editor->view().SelOper, (std::vector<std::string>{"NewVar1", "NewVar2", "NewVar3"}));

  // By hand: (2 + 3) * 4 = 20; 7 / 2 = 3.5 with the decimal comma; equation 3 uses equation 1:
  // 20 / 8 = 2.5.
  editor->SelOper_Click(0);
  // Equation 1 must be renamed before equation 3 refers to it as Yta.
  editor->SelText_KeyUp("Yta");
  editor->VaiableDef_Change("(2+3)*4");
  editor->sorttext_Change("m2");
  EXPECT_EQ(editor->view().PrValue, "20 m2");
  editor->SelOper_Click(1);
  editor->VaiableDef_Change("7/2");
  // Without a unit the value is still followed by the separating space.
  EXPECT_EQ(editor->view().PrValue, "3,5 ");
  editor->SelOper_Click(2);
  editor->VaiableDef_Change("Yta/8");
  EXPECT_EQ(editor->view().PrValue, "2,5 ");
  EXPECT_EQ(editor->view().SelOper[0], "Yta");
  // The definition holds the new name and unit before OK is pressed.
  EXPECT_EQ(def->Equation(1, 1), "Yta");
  EXPECT_EQ(def->Equation(3, 1), "m2");
  EXPECT_TRUE(editor->EquationViewOk_Click());
  EXPECT_FALSE(editor->view().EquationViewVisible);

  const std::filesystem::path path = folder / "Ekv.QN7Report";
  ReportFreeTexts texts;
  // An empty string means the write succeeded; otherwise the assertion would show the returned
  // text.
  ASSERT_EQ(WriteReportDefinitionFile(path, *def, texts, "\u00A4"), "");
  // The separator is passed as the character ¤ but stands in the file as the single byte A4, so
  // raw bytes are searched.
  EXPECT_NE(test::ReadFile(path).find("Equation\xA4Yta\xA4(2+3)*4\r\n"), std::string::npos);
  // Reading into a new definition ensures that nothing checked below is left over from the one
  // written.
  auto again = std::make_unique<ReportDefinition>();
  ReportFreeTexts againTexts;
  ASSERT_TRUE(ReadReportDefinitionFile(path, *again, againTexts).ok);
  ASSERT_EQ(again->EquationNr, 3);
  const char* names[] = {"Yta", "NewVar2", "NewVar3"};
  const char* formulas[] = {"(2+3)*4", "7/2", "Yta/8"};
  for (Integer e = 1; e <= 3; ++e) {
    EXPECT_EQ(again->Equation(1, e), names[e - 1]);
    EXPECT_EQ(again->Equation(2, e), formulas[e - 1]);
    EXPECT_EQ(again->Equation(3, e), "");  // the unit lives only in the window
  }
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ReportEquationsTest, DeletingMovesTheFollowingEquationsDownAndNoKeepsThem) {
  ThreeEquations();
  editor->SelOper_Click(1);
  boxes.QueueAnswer(vbNo);
  // After No the same equation stays selected, which is why the second click below asks about
  // equation 2 again.
  editor->DeleteOperation_Click();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Do you want to delete equation no. 2 (NewVar2)?");
  EXPECT_EQ(boxes.Records()[0].title, "Delete");
  EXPECT_EQ(def->EquationNr, 3);
  EXPECT_EQ(def->Equation(2, 2), "2*3");

  boxes.QueueAnswer(vbYes);
  editor->DeleteOperation_Click();
  ASSERT_EQ(def->EquationNr, 2);
  // Name, formula and unit move together from number 3 to number 2. The current number stays 2, so
  // the view now shows the equation that moved in.
  EXPECT_EQ(def->Equation(1, 2), "NewVar3");
  EXPECT_EQ(def->Equation(2, 2), "7/2");
  EXPECT_EQ(def->Equation(3, 2), "c");
  EXPECT_EQ(editor->view().SelOper, (std::vector<std::string>{"NewVar1", "NewVar3"}));
  EXPECT_EQ(editor->view().PrValue, "3,5 c");

  // The last deleted: the new last is shown; the only one deleted: the editing controls go.
  boxes.QueueAnswer(vbYes);
  editor->DeleteOperation_Click();
  EXPECT_EQ(editor->CurrentEquation(), 1);
  EXPECT_EQ(editor->view().VaiableDef, "1+1");
  EXPECT_TRUE(editor->view().EditingVisible);
  boxes.QueueAnswer(vbYes);
  editor->DeleteOperation_Click();
  EXPECT_EQ(def->EquationNr, 0);
  EXPECT_FALSE(editor->view().EditingVisible);
  // Number 0 means that no equation is current.
  EXPECT_EQ(editor->CurrentEquation(), 0);
  // Nothing shown: Delete asks nothing and changes nothing.
  editor->DeleteOperation_Click();
  // Four boxes: one answered No and three answered Yes. The fifth click added none.
  EXPECT_EQ(boxes.Records().size(), 4u);
}

TEST_F(ReportEquationsTest, OkRefusesTheFirstTakenOrBlankNameAndTheEditorStays) {
  struct Case {
    const char* variable;
    std::vector<const char*> names;
    const char* message;
  };
  // Names are checked from equation 1 upwards against the variables and all other equations, later
  // ones included. With A, B, A the message therefore names number 1, not number 3.
  const Case cases[] = {
      {"V1", {"A", "B", "A"}, "The name is in use already: change the name of parameter no. 1 (A)"},
      {"Energi", {"A", "Energi"}, "The name is in use already: change the name of parameter no. 2 (Energi)"},
      {"V1", {"A", "  "}, "The name is empty: change the name of parameter no. 2 (  )"},
      {"V1", {"", "B"}, "The name is empty: change the name of parameter no. 1 ()"},
  };
  for (const Case& c : cases) {
    def = std::make_unique<ReportDefinition>();
    // The editor is rebuilt along with the definition, since it works on the one given at
    // construction.
    editor = std::make_unique<ReportEquationEditor>(*def, *memory, Catalogue());
    boxes.Clear();
    AddVariable(c.variable);
    editor->EditFunk_Click(-1);
    for (std::size_t k = 0; k < c.names.size(); ++k) {
      editor->AddOperation_Click();
      // A bad name is accepted while typing; the single message comes when OK is pressed.
      editor->SelText_KeyUp(c.names[k]);
    }
    EXPECT_FALSE(editor->EquationViewOk_Click()) << c.message;
    ASSERT_EQ(boxes.Records().size(), 1u) << c.message;
    EXPECT_EQ(boxes.Records()[0].prompt, c.message);
    EXPECT_TRUE(editor->view().EquationViewVisible) << c.message;
    EXPECT_EQ(def->EquationNr, static_cast<Integer>(c.names.size())) << c.message;
  }
}

TEST_F(ReportEquationsTest, AParameterReplacesTheSelectionAndStaysOnTheClipboard) {
  AddVariable("V1");
  AddVariable("V2");
  ThreeEquations();
  editor->SelOper_Click(1);
  editor->AddAPar_Click();
  EXPECT_TRUE(editor->view().AddAParViewVisible);
  // Variables come first, then the equations, leaving out NewVar2 because it is the one being
  // edited.
  EXPECT_EQ(editor->view().AddAParList, (std::vector<std::string>{"V1", "V2", "NewVar1", "NewVar3"}));
  EXPECT_FALSE(editor->view().AddAParOkEnabled);
  // Row 2, counted from 0, is NewVar1.
  editor->AddAParList_Click(2);
  EXPECT_TRUE(editor->view().AddAParOkEnabled);
  // "2*3" with the "3" selected becomes "2*NewVar1": 2 * (1 + 1) = 4.
  const ReportFormulaInsert inserted = editor->AddAParOk_Click(2, 1);
  EXPECT_EQ(inserted.text, "2*NewVar1");
  // The selection began at position 2 and NewVar1 has 7 characters, so the caret lands at 2 + 7 =
  // 9, just after the inserted name.
  EXPECT_EQ(inserted.caret, 9);
  EXPECT_EQ(def->Equation(2, 2), "2*NewVar1");
  EXPECT_EQ(editor->view().PrValue, "4 b");
  EXPECT_EQ(board.GetText(), "NewVar1");
  EXPECT_FALSE(editor->view().AddAParViewVisible);
}

TEST_F(ReportEquationsTest, TheThousandthEquationIsRefusedWithAMessage) {
  // Setting the count directly reaches the limit without adding 999 equations.
  def->EquationNr = ReportEquationEditor::kLastEquation;
  editor->EditFunk_Click(-1);
  editor->AddOperation_Click();
  EXPECT_EQ(def->EquationNr, 999);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, popt().Language().Strings(9773));
}

}  // namespace
}  // namespace qn7
