/*
 * Drives the report variable editor without a window: tests call its click and change handlers,
 * then read its view, its selection fields and the report definition it writes to. A variable is
 * made by opening the panel with Add, choosing type, subtype and entry, setting options and
 * pressing Ok, which checks the name before it stores. Edit takes the same path from a stored
 * variable. The editor and the tests share one definition, so rows written straight into it appear
 * in the list after ViewAllVariables.
 */
#include "dialogs/printing/report_variables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/results/report_free_texts.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_value_memory.h"
#include "results/data_container.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ReportVariablesTest : public test::StateTest {
 protected:
  void SetUp() override {
    // The language has to be loaded before ShowVariableTypes, which fills the type list with texts
    // in the current language. A failed assertion here keeps the test body from running, so no
    // test meets a null editor.
    test::StateTest::SetUp();
    // The generator's texts in Swedish, as the checks below spell them.
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    def = std::make_unique<ReportDefinition>();
    memory = std::make_unique<ReportValueMemory>();
    catalogue = std::make_unique<DataContainer>();
    texts = std::make_unique<ReportFreeTexts>();
    // The editor works on the fixture's own objects, so a test may change the definition after
    // this point and the editor sees it. The catalogue is reached through a callback.
    editor = std::make_unique<ReportVariableEditor>(
        *def, *memory, [this]() -> DataContainer& { return *catalogue; }, *texts);
    editor->ShowVariableTypes();
  }
  // Finds a row by its shown text, so the tests depend on the loaded language and not on the row
  // order. The result is -1 when the text is missing; check it before using it as an index.
  static int RowOf(const std::vector<std::string>& list, const std::string& text) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == text) return static_cast<int>(i);
    return -1;
  }
  // "Indata" / "Design" / "Wall Facade Area" chosen on the selection panel opened by "Add".
  void ChooseWallFacadeArea() {
    // With automatic naming on, the click on the entry below also fills in the name.
    editor->AutoSetMallName_Click(true);
    editor->VariableListAdd_Click();
    editor->VariableTypeList_Click(0);
    editor->VariableSub1TypeList_Click(1);
    const int row = RowOf(editor->view().VariableListIn, "Fasadens väggarea");
    // A failure here leaves this helper but not the calling test, which then goes on with no entry
    // chosen.
    ASSERT_GE(row, 0);
    editor->VariableListIn_Click(row);
  }
  // Writes to the definition past the editor: no name check, no formatted value and no refresh of
  // the list. The tables count from 1, hence the increment before the first use.
  void AddVariable(const std::string& name, Integer number, const std::string& extra) {
    const Integer i = ++def->TemplateVariableNr;
    def->TemplateVariableName(i) = name;
    def->NrVariable(i) = number;
    def->NameVariable(i) = "N" + name;
    def->CodeVariable(i) = "111011";
    def->TemplateVariableExtra(i) = extra;
  }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  // Answers must be queued before the click that asks, since the question is put and answered
  // inside that call.
  ScriptedMessageBoxes boxes;
  std::unique_ptr<ReportDefinition> def;
  std::unique_ptr<ReportValueMemory> memory;
  std::unique_ptr<DataContainer> catalogue;
  std::unique_ptr<ReportFreeTexts> texts;
  // Declared last and so destroyed first, while the objects it was built on still exist.
  std::unique_ptr<ReportVariableEditor> editor;
};

TEST_F(ReportVariablesTest, AFacadeEntryIsChosenNamedAutomaticallyAndStored) {
  // Takes just the first five types, so later ones may be added freely; the list must hold at
  // least five.
  const std::vector<std::string> first(editor->view().VariableTypeList.begin(),
                                       editor->view().VariableTypeList.begin() + 5);
  EXPECT_EQ(first, (std::vector<std::string>{"Indata", "Resultat", "Ekonomi", "Funktioner", "Data för flera staplar"}));
  ChooseWallFacadeArea();
  EXPECT_FALSE(editor->view().MainControlsEnabled);
  EXPECT_TRUE(editor->view().VariableSelectPanelVisible);
  EXPECT_EQ(editor->view().VariableSub1TypeList,
            (std::vector<std::string>{"Information", "Utformning", "Klimathållning", "Internvärme", "Extradata"}));
  // The catalogue number of the entry, not its row in the list.
  EXPECT_EQ(editor->selection().SelVariableNr, 12);
  EXPECT_TRUE(editor->view().DirectionVisible);
  EXPECT_TRUE(editor->view().VariableOkEnabled);
  // Facade 0 is south; "East" and "Create a name" in each style, as the names are built.
  EXPECT_EQ(editor->view().MyVariableName, "QN7_IDWall Facade Area_South");
  editor->DirectionOption_Click(1);
  editor->AutoName_Click();
  EXPECT_EQ(editor->view().MyVariableName, "QN7_IDWall Facade Area_East");
  // Style 2 spells out the type and subtype in the name where style 0 has the short "ID". Both use
  // the catalogue's English names although the lists show Swedish.
  editor->NameType_Click(2);
  editor->AutoName_Click();
  EXPECT_EQ(editor->view().MyVariableName, "QN7_Indata_Design_Wall Facade Area_East");
  // Back to the short style, because the name stored below and the later clash depend on it.
  editor->NameType_Click(0);
  editor->AutoName_Click();

  ASSERT_TRUE(editor->VariableOk_Click());
  ASSERT_EQ(def->TemplateVariableNr, 1);
  EXPECT_EQ(def->TemplateVariableName(1), "QN7_IDWall Facade Area_East");
  EXPECT_EQ(def->NrVariable(1), 12);
  EXPECT_EQ(def->NameVariable(1), "Wall Facade Area");
  EXPECT_EQ(def->CodeVariable(1).substr(0, 2), "11");  // east, total value (a facade entry has no per m2)
  // Storing also formats the value by the finished code and keeps it under the variable's number,
  // here 1.
  EXPECT_EQ(memory->ValueMemory(1, 0), catalogue->FormatedValueStatus(12, def->CodeVariable(1)));
  EXPECT_FALSE(editor->view().VariableSelectPanelVisible);
  EXPECT_TRUE(editor->view().MainControlsEnabled);
  ASSERT_EQ(editor->view().VariableList.size(), 1u);
  // Searching backwards from position 0 is a test for a prefix, so whatever follows the entry's
  // shown name in the row is left open.
  EXPECT_EQ(editor->view().VariableList[0].rfind("QN7_IDWall Facade Area_East - Fasadens väggarea ", 0), 0u);

  // The same name again is refused; nothing is stored and the panel stays.
  ChooseWallFacadeArea();
  // A newly chosen facade entry starts at south, so without this click the name would end in
  // "_South" and not clash.
  editor->DirectionOption_Click(1);
  editor->AutoName_Click();
  EXPECT_FALSE(editor->VariableOk_Click());
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Namnet finns redan: QN7_IDWall Facade Area_East"}));
  EXPECT_EQ(def->TemplateVariableNr, 1);
  EXPECT_TRUE(editor->view().VariableSelectPanelVisible);
  EXPECT_FALSE(editor->view().VariableOkEnabled);
  // Closes the panel left open by the refusal, so that the edit below starts from the list.
  editor->VariableCancel_Click();

  // Edited without a new name it is stored even though the check finds the name; then renamed.
  editor->VariableList_Click(0);
  editor->VariabelEdit_Click();
  // Edit mode is -1, not 1, so compare with that value or with zero.
  EXPECT_EQ(editor->VariableEditMode(), -1);
  EXPECT_EQ(editor->view().MyVariableName, "QN7_IDWall Facade Area_East");
  // Read back from the first digit of the stored code, "11...": for a facade entry that digit
  // holds the facade, and 1 is east.
  EXPECT_EQ(editor->selection().SelTimePart, 1);
  EXPECT_TRUE(editor->VariableOk_Click());
  editor->VariableList_Click(0);
  editor->VariabelEdit_Click();
  editor->MyVariableName_Change("Vagg");
  EXPECT_TRUE(editor->VariableOk_Click());
  EXPECT_EQ(def->TemplateVariableNr, 1);
  EXPECT_EQ(def->TemplateVariableName(1), "Vagg");
  // Still the one refusal from above: neither storing under the same name nor renaming asked
  // anything.
  EXPECT_EQ(boxes.Prompts().size(), 1u);
}

TEST_F(ReportVariablesTest, DeletingMovesOnlyTheFourTablesAndEquationRowsAreLeftAlone) {
  AddVariable("A", 12, "xa");
  AddVariable("B", 13, "xb");
  AddVariable("C", 14, "xc");
  // Equations are listed after the variables, so with three variables they take rows 3 and 4. Rows
  // count from 0 and variables from 1: row 1 is variable 2, "B".
  def->EquationNr = 2;
  def->Equation(1, 1) = "E1";
  def->Equation(1, 2) = "E2";
  editor->ViewAllVariables();
  ASSERT_EQ(editor->view().VariableList.size(), 5u);
  EXPECT_EQ(editor->view().VariableList[3], "E1");
  EXPECT_EQ(editor->view().VariableList[4], "E2");

  // An equation row: the status box, Edit and Delete change no variable.
  editor->VariableList_Click(3);
  editor->statusr_Change("999999");
  editor->VariabelEdit_Click();
  editor->VariableListdel_Click();
  EXPECT_FALSE(editor->view().VariableSelectPanelVisible);
  EXPECT_EQ(def->TemplateVariableNr, 3);
  // The status text typed while an equation row was selected must not have reached a variable's
  // code.
  for (Integer v = 1; v <= 3; ++v) EXPECT_EQ(def->CodeVariable(v), "111011");
  EXPECT_TRUE(boxes.Records().empty());

  editor->VariableList_Click(1);
  editor->statusr_Change("211021");
  EXPECT_EQ(def->CodeVariable(2), "211021");
  boxes.QueueAnswer(vbNo);
  editor->VariableListdel_Click();
  EXPECT_EQ(def->TemplateVariableNr, 3);
  boxes.QueueAnswer(vbYes);
  editor->VariableListdel_Click();
  // Both deletions asked, the one answered No as well, so the record to check is the second.
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].prompt, "Vill du ta bort variabeln B?");
  EXPECT_EQ(boxes.Records()[1].title, "Ta bort");
  ASSERT_EQ(def->TemplateVariableNr, 2);
  EXPECT_EQ(def->TemplateVariableName(2), "C");
  EXPECT_EQ(def->NrVariable(2), 14);
  EXPECT_EQ(def->NameVariable(2), "NC");
  // The extra text belongs to the position and does not move up: C now stands at 2, where "xb"
  // was, and "xc" remains at 3.
  EXPECT_EQ(def->TemplateVariableExtra(2), "xb");
  EXPECT_EQ(def->TemplateVariableExtra(3), "xc");
  // Two variables and two equations remain of the five rows.
  EXPECT_EQ(editor->view().VariableList.size(), 4u);

  // Nothing selected after the delete.
  editor->VariableListdel_Click();
  EXPECT_EQ(boxes.Records().back().prompt, "Välj först en variabel.");
  EXPECT_EQ(def->TemplateVariableNr, 2);
}

TEST_F(ReportVariablesTest, RenamingAVariableABarLevelNamesAsksAndNoKeepsBoth) {
  ChooseWallFacadeArea();
  editor->MyVariableName_Change("A");
  ASSERT_TRUE(editor->VariableOk_Click());
  def->GraphNr = 1;
  // With two bars and one level, the last index below, 2, can be no other than the bar.
  def->NrOfStapesv(1) = 2;
  def->NrOfLevelsv(1) = 1;
  def->LevelsRefVariable(1, 1, 2) = "A";
  // No has to come first: it leaves the name "A" in both places, so the second round starts from
  // the same data. After Yes there would be no "A" left to rename.
  for (const int answer : {vbNo, vbYes}) {
    editor->VariableList_Click(0);
    editor->VariabelEdit_Click();
    editor->MyVariableName_Change("B");
    boxes.QueueAnswer(answer);
    // No makes Ok fail as a name clash does: nothing is stored and the panel stays open for
    // another name. Yes changes the variable and the bar level's reference together, so the
    // reference never points to a name that is gone.
    EXPECT_EQ(editor->VariableOk_Click(), answer == vbYes);
    const char* expected = answer == vbYes ? "B" : "A";
    EXPECT_EQ(def->TemplateVariableName(1), expected);
    EXPECT_EQ(def->LevelsRefVariable(1, 1, 2), expected);
    EXPECT_EQ(editor->view().VariableSelectPanelVisible, answer == vbNo);
    EXPECT_EQ(boxes.Records().back().title, "Fråga");
  }
}

TEST_F(ReportVariablesTest, TheThousandthVariableIsRefusedWithAMessage) {
  // Setting the counter alone is enough, since the limit is checked at Add, before the panel opens
  // and before a name or entry is asked for.
  def->TemplateVariableNr = ReportVariableEditor::kLastVariable;
  editor->VariableListAdd_Click();
  EXPECT_FALSE(editor->view().VariableSelectPanelVisible);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{popt().Language().Strings(9774)}));
}

// An empty name gets no check of its own. It passes while no stored variable is nameless, and the
// second one is refused as an ordinary duplicate.
TEST_F(ReportVariablesTest, AnEmptyNamePassesOnceAndAGroupListsItsEntriesInNumberOrder) {
  editor->VariableListAdd_Click();
  editor->VariableTypeList_Click(4);  // "Multi Staplesdata"
  editor->VariableSub1TypeList_Click(0);  // "Staple nr 1"
  std::vector<Integer> numbers;
  // Builds the expected list from the catalogue itself. List rows count from 0 and the catalogue's
  // groups from 1, so type row 4 and subtype row 0 are looked up as 5 and 1.
  for (Integer i = 1; i <= DataContainer::kLastVariable; ++i)
    if (catalogue->DefType(i, 1) == 5 && catalogue->DefType(i, 2) == 1) numbers.push_back(i);
  ASSERT_FALSE(numbers.empty());
  ASSERT_EQ(editor->view().VariableListIn.size(), numbers.size());
  for (std::size_t r = 0; r < numbers.size(); ++r) EXPECT_EQ(editor->MyNrVariable(static_cast<int>(r)), numbers[r]);
  // Listing a group is not a choice: Ok stays disabled until an entry is clicked.
  EXPECT_FALSE(editor->view().VariableOkEnabled);

  // Automatic naming is off so that the empty name is the test's own input.
  editor->AutoSetMallName_Click(false);
  editor->VariableListIn_Click(0);
  editor->MyVariableName_Change("");
  EXPECT_TRUE(editor->VariableOk_Click());
  EXPECT_EQ(def->TemplateVariableName(1), "");
  editor->VariableListAdd_Click();
  editor->VariableListIn_Click(0);
  editor->MyVariableName_Change("");
  EXPECT_FALSE(editor->VariableOk_Click());
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Namnet finns redan: "}));
  EXPECT_EQ(def->TemplateVariableNr, 1);
}

TEST_F(ReportVariablesTest, ActivationResetsTheWorkingValuesAndLeavesTheOptionsSet) {
  ChooseWallFacadeArea();
  editor->PowerType_Click(1);
  editor->SortO_Click(3);
  editor->NrOfDigChoise_Click(7);
  editor->DirectionOption_Click(2);
  // Activation resets the fields but not the option groups, so the two can disagree afterwards:
  // DirectionOption is still 2 while SelTimePart is back at 0.
  editor->Form_Activate();
  EXPECT_EQ(editor->selection().SelVariableNr, 1);
  EXPECT_EQ(editor->selection().SelTimePart, 0);
  EXPECT_EQ(editor->selection().SelSortIndex, 0);
  EXPECT_EQ(editor->selection().SelSortText, "");
  EXPECT_EQ(editor->selection().NrOfDigRow, 1);
  EXPECT_EQ(editor->selection().SelPE, 1);  // not one of the working values
  // The choices run from "0" to "25" with both ends included, which makes 26.
  ASSERT_EQ(editor->view().NrOfDigChoise.size(), 26u);
  EXPECT_EQ(editor->view().NrOfDigChoise.front(), "0");
  EXPECT_EQ(editor->view().NrOfDigChoise.back(), "25");
  EXPECT_EQ(editor->options().PowerType, 1);
  EXPECT_EQ(editor->options().SortO, 3);
  EXPECT_EQ(editor->options().DirectionOption, 2);
}

TEST_F(ReportVariablesTest, SetNameAutomaticFollowsEveryOptionButEditKeepsTheStoredName) {
  ChooseWallFacadeArea();
  // Each facade click renames, without "Create a name".
  const std::vector<std::pair<Integer, std::string>> facades = {
      {2, "QN7_IDWall Facade Area_West"}, {5, "QN7_IDWall Facade Area_Average"}, {3, "QN7_IDWall Facade Area_North"}};
  for (const auto& [option, name] : facades) {
    editor->DirectionOption_Click(option);
    EXPECT_EQ(editor->view().MyVariableName, name);
  }
  ASSERT_TRUE(editor->VariableOk_Click());
  // A name the automatic naming would not build, so an edit that named the variable anew would
  // show at once.
  def->TemplateVariableName(1) = "QN7_Own";
  editor->ViewAllVariables();
  editor->VariableList_Click(0);
  editor->VariabelEdit_Click();
  EXPECT_EQ(editor->view().MyVariableName, "QN7_Own");
  EXPECT_EQ(editor->options().DirectionOption, 3);
}

TEST_F(ReportVariablesTest, ReleasingTheMouseOverTheEntryListReadsTheFieldsBackFromTheOptionGroups) {
  // Choosing a facade entry sets its facade group to south and the basis to total, but not the
  // fields behind them; the release takes what the groups show: the facade shown, the unit
  // panel's basis pair (the mirror of the basis group), the quantity only among power and energy.
  struct Case {
    const char* what;
    Integer timeop, basis, quantity;
    bool facade;
    // Expected after the click on the entry but before the mouse is released; the three fields
    // below hold for after the release.
    Integer timeAfterClick, perSqMAfterClick;
    Integer time, perSqM, pe;
    const char* name;
  };
  // In the second case the facade click leaves time part 2 and basis 1. The release then reads 0
  // for south and 0 from the unit panel, where per m2 was chosen. The third entry has no facade,
  // so its time part 3 stays and the quantity 2 is read.
  const std::vector<Case> cases = {
      {"facade after west-time and total", 2, 1, 1, true, 2, 1, 0, 1, 1, "QN7_IDWall Facade Area_South"},
      {"facade after west-time and per m2", 2, 0, 0, true, 2, 1, 0, 0, 0, "QN7_IDWall Facade Area_South"},
      {"time entry with flow", 3, 1, 2, false, 3, 1, 3, 1, 2, nullptr},
  };
  for (const Case& c : cases) {
    editor->AutoSetMallName_Click(true);
    editor->VariableListAdd_Click();
    editor->VariableTypeList_Click(1);  // "Results"
    editor->VariableSub1TypeList_Click(0);
    const int heat = RowOf(editor->view().VariableListIn, "Total värme");
    ASSERT_GE(heat, 0);
    editor->VariableListIn_Click(heat);
    // These are set on a results entry first, so that the fields hold values the facade entry's
    // groups do not show.
    editor->Timeop_Click(c.timeop);
    editor->Squar_Click(c.basis);
    editor->PowerType_Click(c.quantity);
    if (c.facade) {
      editor->VariableTypeList_Click(0);
      editor->VariableSub1TypeList_Click(1);
      const int row = RowOf(editor->view().VariableListIn, "Fasadens väggarea");
      ASSERT_GE(row, 0);
      editor->VariableListIn_Click(row);
    } else {
      // The same group is still listed, so the row found above is still valid.
      editor->VariableListIn_Click(heat);
    }
    EXPECT_EQ(editor->selection().SelTimePart, c.timeAfterClick) << c.what;
    EXPECT_EQ(editor->selection().SelPerSqM, c.perSqMAfterClick) << c.what;
    editor->VariableListIn_MouseUp();
    EXPECT_EQ(editor->selection().SelTimePart, c.time) << c.what;
    EXPECT_EQ(editor->selection().SelPerSqM, c.perSqM) << c.what;
    EXPECT_EQ(editor->selection().SelPE, c.pe) << c.what;
    if (c.name != nullptr) {
      EXPECT_EQ(editor->view().MyVariableName, c.name) << c.what;
    }
    // Closes the panel without storing, so each case starts with an empty definition.
    editor->VariableCancel_Click();
  }
}

TEST_F(ReportVariablesTest, EditChoosesTheVariablesOwnEntryWhenItsGroupWasNotListedSinceTheStart) {
  // The start lists "Indata"; the variable is "Total Heat" of "Results", never listed yet.
  AddVariable("QN7_Heat", 1004, "");
  // Replaces the made-up name from AddVariable with the entry's real one. The code below differs
  // from the helper's too, as an edited variable would have it.
  def->NameVariable(1) = "Total Heat";
  def->CodeVariable(1) = "311020";
  editor->ViewAllVariables();
  editor->VariableList_Click(0);
  editor->VariabelEdit_Click();
  EXPECT_EQ(editor->selection().SelVariableNr, 1004);
  // Has to stop the test when no row is selected: a negative index turned into size_t would read
  // far outside the list.
  ASSERT_GE(editor->view().VariableListInIndex, 0);
  EXPECT_EQ(editor->view().VariableListIn[static_cast<std::size_t>(editor->view().VariableListInIndex)], "Total värme");
  // Ok stores the number of the selected entry, so an edit that had picked a row from the wrong
  // group would show up here as a changed number.
  ASSERT_TRUE(editor->VariableOk_Click());
  EXPECT_EQ(def->NrVariable(1), 1004);
  EXPECT_EQ(def->NameVariable(1), "Total Heat");
}

// The selection panel's headings name the group chosen in the language in use, by its shown name
// within the sentence: the English names no group by the catalogue's Swedish "Indata".
TEST_F(ReportVariablesTest, TheSelectionHeadingsNameTheGroupInTheLanguageInUse) {
  struct Case {
    const char* language;
    int group;
    int heading;
    const char* text;
  };
  // The name is fitted into the sentence: "Resultat" stands alone in the type list but turns to
  // "resultat" after "Välj från". The heading to read depends on the group, 3 for results and 1
  // for the other two.
  const Case cases[] = {
      {"svenska", 1, 3, "Välj från resultat"},
      {"svenska", 0, 1, "Typ av indata"},
      {"svenska", 4, 1, "Typ av data för flera staplar"},
      {"english", 1, 3, "Select from results"},
      {"english", 0, 1, "Type of input data"},
      {"english", 4, 1, "Type of multi-bar data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.text);
    popt().Language().LanguageName = c.language;
    // The list has to be filled again after the change of language and before the click.
    editor->ShowVariableTypes();
    editor->VariableTypeList_Click(c.group);
    EXPECT_EQ(editor->view().VariableDescription[static_cast<std::size_t>(c.heading)], c.text);
  }
}

}  // namespace
}  // namespace qn7
