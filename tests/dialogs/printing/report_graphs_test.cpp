/*
 * Checks how the values a report has read become charts and bar diagrams, and how the list of a
 * report's graphs is edited. Figures go from ReportValueMemory, indexed by variable row and file
 * column, through SetDataToGraph into the Graph of a host without a window, or through
 * StapleLevelValue and ReportStapleDiagram into bar heights. The list is edited through
 * ReportGraphsSession, which works on the definition passed to it, so the tests read results from
 * both the session's view and the definition. Most tests share a fixture with a fresh definition,
 * memory, chart file and scripted message boxes.
 */
#include "dialogs/printing/report_graphs.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/common/graph_option.h"
#include "dialogs/printing/report_bars.h"
#include "dialogs/printing/report_reading.h"
#include "model/supply/heat_supply.h"
#include "platform/chart_control.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_value_memory.h"
#include "results/charts/file_reader.h"
#include "results/charts/graph.h"
#include "results/charts/legends.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "support/file_bytes.h"
#include "support/report_chart_file.h"
#include "support/scratch_folder.h"
#include "support/started_program.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A chart host without a window: the hand-over is checked on what reaches the chart.
class ReportGraphsHost : public GraphOptionTarget {
 public:
  // The host owns the objects it hands out by reference, so a test can set them before the
  // hand-over and read them afterwards.
  Graph& GraphDefinition() override { return graph; }
  Legends& Legend() override { return legends; }
  FileReader& Reader() override { return reader; }
  ChartControl& Chart() override { return chart; }
  void InitMe() override {}
  Graph graph;
  Legends legends;
  FileReader reader;
  RecordingChart chart;
};

// One series (the report variable "HEAT") over the reference (chart file 0) and the first two simulation
// files (chart files 2 and 3), written as the options window writes it.
void WriteReportGraphsChart(const std::filesystem::path& file) {
  // A failed ASSERT leaves only this helper, not its caller. The test would run on and fail later,
  // when the chart file is opened.
  ASSERT_TRUE(test::WriteOneSeriesChart(file, "HEAT", {0, 2, 3}));
}

// Report figures are texts with a decimal comma, so they go through the program's own number
// reading before they are compared.
double ReportGraphsNumber(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

TEST(ReportGraphs, AChartDrawsTheValuesReadForEveryProject) {
  const std::string hyresfast = std::string(QN7_BUILD_DATA_DIR) + "/Hyresfast.QN7";
  const std::string skola = std::string(QN7_BUILD_DATA_DIR) + "/Skola.QN7";
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  // The open project's figures are those of its last run.
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  auto def = std::make_unique<ReportDefinition>();
  // Entries count from 1. The name "HEAT" must be spelled as in the chart file's series, since
  // that is how the series finds its variable row.
  def->TemplateVariableNr = 1;
  def->TemplateVariableName(1) = "HEAT";
  def->NrVariable(1) = 1004;  // total heat per m²
  def->CodeVariable(1) = "301020";
  def->NrReffile = 2;
  def->RefFiles(1) = hyresfast;
  def->RefFiles(2) = skola;
  auto memory = std::make_unique<ReportValueMemory>();
  // Same order as RefFiles. The reading fills column k from the k-th path here, while the chart
  // labels that column from RefFiles(k), so differing orders would put one project's name on
  // another's figures.
  const std::vector<std::string> files = {hyresfast, skola};
  ReadReportData(*memory, *def, files);
  ASSERT_EQ(memory->NrOfSimFiles, 2);

  const test::ScratchFolder folder;
  WriteReportGraphsChart(folder / "Heat.QN7ReportDiagram");
  ReportGraphsHost host;
  ASSERT_TRUE(SetDataToGraph(*def, *memory, folder.path(), "Heat.QN7ReportDiagram", host, nullptr));
  // Three files are drawn, the chart's 0, 2 and 3. Chart file 1, the economy reference, is in the
  // graph's file list but not picked by the series.
  EXPECT_EQ(host.graph.FileCount, 3);
  host.graph.DrawGraph(host.chart, host.legends);
  // Row k of the chart: file k of the definition; the heights are the memory's figures of the
  // open project, Hyresfast and Skola, and the three projects differ.
  const double kontor = ReportGraphsNumber(memory->ValueMemory(1, 0));
  const double hyres = ReportGraphsNumber(memory->ValueMemory(1, 1));
  const double skolan = ReportGraphsNumber(memory->ValueMemory(1, 2));
  // Guards for the height checks: a figure near zero would mean that no run took place, and equal
  // figures would hide swapped columns.
  EXPECT_GT(kontor, 1.0);
  EXPECT_NE(kontor, hyres);
  EXPECT_NE(hyres, skolan);
  // Chart rows count the drawn files from 1: row 1 is chart file 0 and memory column 0, row 2 is
  // chart file 2 and column 1, row 3 is chart file 3 and column 2.
  EXPECT_DOUBLE_EQ(host.chart.Value(1, 1), kontor);
  EXPECT_DOUBLE_EQ(host.chart.Value(2, 1), hyres);
  EXPECT_DOUBLE_EQ(host.chart.Value(3, 1), skolan);
  EXPECT_EQ(host.graph.FilelistData(2), hyresfast);
  EXPECT_EQ(host.graph.FilelistData(3), skola);
}

// Gives each test an empty definition and memory, plus a one-series chart on "HEAT" in a scratch
// folder. A fatal failure in SetUp keeps the test body from running.
class ReportGraphsTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // The generator's texts in English, as the checks below spell them.
    ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
    def = std::make_unique<ReportDefinition>();
    memory = std::make_unique<ReportValueMemory>();
    WriteReportGraphsChart(folder / "Heat.QN7ReportDiagram");
  }
  // Raises the count first and writes at the new count, so the first variable lands in entry 1.
  // The prefix keeps the catalogue name apart from the template name, which shows which of the two
  // a check received.
  void AddVariable(const std::string& name) {
    const Integer i = ++def->TemplateVariableNr;
    def->TemplateVariableName(i) = name;
    def->NameVariable(i) = "Name " + name;
  }
  // Stores the mark and the chart file under one entry number; the session lists them as "mark -
  // file".
  void AddGraph(const std::string& mark, const std::string& file) {
    const Integer g = ++def->GraphNr;
    def->MallNameGraph(g) = mark;
    def->NameGraph(g) = file;
  }
  test::ScratchFolder folder;
  // As a member it is in place before SetUp and lasts for the whole test, so the recorded prompts
  // add up across a test's cases.
  ScriptedMessageBoxes boxes;
  std::unique_ptr<ReportDefinition> def;
  std::unique_ptr<ReportValueMemory> memory;
};

TEST_F(ReportGraphsTest, EachFileOfTheChartGetsItsOwnColumn) {
  AddVariable("A");
  AddVariable("B");
  // Every cell's text names its own row and column, "v2c-1" for variable 2 in column -1, so a
  // value taken from the wrong place shows where it came from.
  for (Long c = -1; c <= 3; ++c) {
    for (Long v = 1; v <= 2; ++v) memory->ValueMemory(v, c) = "v" + std::to_string(v) + "c" + std::to_string(c);
    for (Long r = -7; r <= -1; ++r) memory->ValueMemory(r, c) = "id" + std::to_string(r) + "c" + std::to_string(c);
  }
  // The definition's own separator does not reach the chart file's reading.
  appState().SplitSign = "!";
  struct Case {
    Integer files;
    bool current;
    std::vector<std::string> names;
  };
  for (const Case& c : {Case{2, true, {"Reference file", "Reference file in Economy", "/s/H.QN7", "/s/S.QN7"}},
                        Case{0, false, {"/r/K.QN7", "Economyref of /r/K.QN7"}}}) {
    // In the second case the two paths below are still set while the count is 0. The count alone
    // decides how many files reach the chart.
    def->NrReffile = c.files;
    def->RefFiles(1) = "/s/H.QN7";
    def->RefFiles(2) = "/s/S.QN7";
    // With the flag set, file 0 is the open project under a fixed label and ReferenceFile is
    // ignored. Without it, file 0 carries the path and file 1 a label built from it.
    def->RefFileCurrent = c.current;
    def->ReferenceFile = "/r/K.QN7";
    ReportGraphsHost host;
    ASSERT_TRUE(SetDataToGraph(*def, *memory, folder.path(), "Heat.QN7ReportDiagram", host, nullptr));
    const Graph& g = host.graph;
    // The maximum is the last index, not the count: four names give 3, two names give 1.
    EXPECT_EQ(g.FilelistDataMax, static_cast<Integer>(c.names.size() - 1));
    for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(g.FilelistData(static_cast<int>(i)), c.names[i]);
    // Chart file 0 the reference, 1 its economy reference, k >= 2 simulation file k - 1.
    const std::vector<std::string> column = {"c0", "c-1", "c1", "c2"};
    for (int f = 0; f < c.files + 2; ++f) {
      EXPECT_EQ(g.GetVariableValue(2, f), "v2" + column[static_cast<std::size_t>(f)]) << f;
      // Negative rows keep their number on the way into the graph; only the file index is
      // translated.
      EXPECT_EQ(g.GetVariableValue(-3, f), "id-3" + column[static_cast<std::size_t>(f)]) << f;
    }
    // One file past the end stays empty although the memory holds text there: with two files,
    // chart file 4 would be column 3, which was filled with "v1c3" above.
    EXPECT_EQ(g.GetVariableValue(1, c.files + 2), "");
    EXPECT_EQ(g.VariablelistData(2), "B");
    EXPECT_EQ(g.NameVariable(2), "Name B");
    EXPECT_EQ(g.FileParameterDataMax, 8);
  }
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ReportGraphsTest, AMissingChartFileOrNoNameHandsNothingOver) {
  AddVariable("A");
  memory->ValueMemory(1, 0) = "5";
  for (const char* name : {"Saknas.QN7ReportDiagram", ""}) {
    ReportGraphsHost host;
    // A marker: a refused hand-over must leave the graph as it was, so 7 has to survive along with
    // the empty variable list.
    host.graph.SerieCount = 7;
    EXPECT_FALSE(SetDataToGraph(*def, *memory, folder.path(), name, host, nullptr)) << name;
    EXPECT_EQ(host.graph.SerieCount, 7);
    EXPECT_EQ(host.graph.GetVariableValue(1, 0), "");
    EXPECT_EQ(host.graph.VariablelistDataMax, 0);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);  // the reader's own message for the missing file
}

TEST_F(ReportGraphsTest, AChartTakesTheFirst99VariablesAfterOneMessage) {
  // Two more than fit. The hand-over still succeeds, and entries 100 and 101 are left out.
  for (int i = 1; i <= 101; ++i) AddVariable("V" + std::to_string(i));
  ReportGraphsHost host;
  ASSERT_TRUE(SetDataToGraph(*def, *memory, folder.path(), "Heat.QN7ReportDiagram", host, nullptr));
  EXPECT_EQ(host.graph.VariablelistData(99), "V99");
  EXPECT_EQ(host.graph.NameVariable(100), "");
  // Comparing the whole list proves a single message, not one for each variable left out.
  ASSERT_EQ(boxes.Prompts(), std::vector<std::string>{popt().Language().Strings(9783)});
}

TEST_F(ReportGraphsTest, DeletingMovesOnlyTheNamesOfTheLaterEntries) {
  struct Case {
    int row;
    std::vector<std::string> left;
  };
  for (const Case& c : {Case{0, {"B - b.d", "C - c.d"}}, Case{1, {"A - a.d", "C - c.d"}}, Case{2, {"A - a.d", "B - b.d"}}}) {
    def = std::make_unique<ReportDefinition>();
    AddGraph("A", "a.d");
    AddGraph("B", "b.d");
    AddGraph("C", "c.d");
    // These texts belong to the entry number, not to the graph's name. After row 0 is deleted, B
    // stands in entry 1 together with "staple 1".
    for (Integer g = 1; g <= 3; ++g) def->StapleRefText(g, 1) = "staple " + std::to_string(g);
    ReportGraphsSession s(*def);
    s.ViewAllGraph();
    s.DiagramList_Click(c.row);
    // The answer must be queued before the click, because the question is asked during it. After
    // No the row is still selected, so the next click needs no new selection.
    boxes.QueueAnswer(vbNo);
    s.DiagramListDel_Click();
    EXPECT_EQ(def->GraphNr, 3);
    boxes.QueueAnswer(vbYes);
    s.DiagramListDel_Click();
    EXPECT_EQ(s.view().DiagramList, c.left) << c.row;
    EXPECT_FALSE(s.view().DiagramListDelEnabled);
    // Runs to 3 although two entries are left: the settings of the vacated last entry stay too.
    for (Integer g = 1; g <= 3; ++g) EXPECT_EQ(def->StapleRefText(g, 1), "staple " + std::to_string(g));
    // Nothing selected any more: a second delete does nothing.
    s.DiagramListDel_Click();
    EXPECT_EQ(def->GraphNr, 2);
  }
  EXPECT_EQ(boxes.Records().back().prompt, "Do you want to delete the graph C - c.d?");
  EXPECT_EQ(boxes.Records().back().title, "Delete");
}

TEST_F(ReportGraphsTest, AddingAndEditingStoreAFreeNameOnly) {
  AddVariable("HEAT");
  AddGraph("G1", "a.QN7ReportDiagram");
  ReportGraphsSession s(*def);
  // The files the panel offers, picked by an index from 0: Graphlist_Click(1) takes b.
  s.SetDiagramFiles({"a.QN7ReportDiagram", "b.QN7ReportDiagram"});
  s.ViewAllGraph();

  // Edit without a selection: a message, nothing opened.
  EXPECT_FALSE(s.GraphEdit_Click());
  EXPECT_EQ(boxes.Prompts().back(), "Select a graph first.");
  EXPECT_FALSE(s.view().GraphSelectPanelVisible);

  ASSERT_TRUE(s.DiagramListAdd_Click());
  // Adding only reserves the next number, GraphNr + 1 = 2. GraphNr itself stays at 1 until OK
  // accepts the name, as the refusals below check.
  EXPECT_EQ(s.PresentGr(), 2);
  EXPECT_FALSE(s.view().GraphOkEnabled);
  s.Graphlist_Click(1);
  EXPECT_TRUE(s.view().GraphOkEnabled);
  // Taken names: a variable's, an entry's, a bar level's ("1" after the panel's defaults of entry 1).
  def->NrOfStapesv(1) = 1;
  def->NrOfLevelsv(1) = 1;
  def->LevelsRefVariable(1, 1, 1) = "1";
  for (const char* taken : {"HEAT", "G1", "1"}) {
    s.MyName_Change(taken);
    EXPECT_FALSE(s.GraphOk_Click()) << taken;
    EXPECT_EQ(boxes.Prompts().back(), std::string("The name is in use already: ") + taken);
    EXPECT_EQ(def->GraphNr, 1);
    // After a refusal the panel stays open with its chart choice kept, so the later "G2" is stored
    // with b without another click in the list.
    EXPECT_TRUE(s.view().GraphSelectPanelVisible);
  }
  // A name holding the field separator: the check's own message only.
  appState().SplitSign = "!";
  // Prompts add up over the test, so the count before the click is needed to show that exactly one
  // was added.
  const std::size_t shown = boxes.MsgBoxCount();
  s.MyName_Change("G!2");
  EXPECT_FALSE(s.GraphOk_Click());
  EXPECT_EQ(boxes.MsgBoxCount(), shown + 1);
  EXPECT_EQ(boxes.Prompts().back().find("in use already"), std::string::npos);
  EXPECT_EQ(def->GraphNr, 1);
  s.MyName_Change("G2");
  ASSERT_TRUE(s.GraphOk_Click());
  EXPECT_EQ(s.view().DiagramList, (std::vector<std::string>{"G1 - a.QN7ReportDiagram", "G2 - b.QN7ReportDiagram"}));
  EXPECT_FALSE(s.view().GraphSelectPanelVisible);

  // Edit: the entry's chart is selected; another chart with the same name stores nothing.
  s.DiagramList_Click(0);
  ASSERT_TRUE(s.GraphEdit_Click());
  EXPECT_FALSE(s.view().MainControlsEnabled);
  // The index follows the order given to SetDiagramFiles, where a comes first.
  EXPECT_EQ(s.view().GraphlistIndex, 0);
  EXPECT_EQ(s.view().MyName, "G1");
  s.Graphlist_Click(1);
  // True means that the panel was closed, not that something was stored: the entry keeps chart a
  // here.
  ASSERT_TRUE(s.GraphOk_Click());
  EXPECT_EQ(def->NameGraph(1), "a.QN7ReportDiagram");
  EXPECT_TRUE(s.view().MainControlsEnabled);
  // A new name takes the chart chosen.
  s.DiagramList_Click(0);
  ASSERT_TRUE(s.GraphEdit_Click());
  s.Graphlist_Click(1);
  s.MyName_Change("Ny");
  ASSERT_TRUE(s.GraphOk_Click());
  EXPECT_EQ(def->MallNameGraph(1), "Ny");
  EXPECT_EQ(def->NameGraph(1), "b.QN7ReportDiagram");
}

TEST_F(ReportGraphsTest, TheThousandthGraphIsRefusedWithAMessage) {
  // Sets the count straight to the last entry, so the refusal is reached without adding the graphs
  // one by one.
  def->GraphNr = ReportDefinition::kLastEntry;
  ReportGraphsSession s(*def);
  EXPECT_FALSE(s.DiagramListAdd_Click());
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{popt().Language().Strings(9782)});
  EXPECT_EQ(def->GraphNr, ReportDefinition::kLastEntry);
  EXPECT_FALSE(s.view().GraphSelectPanelVisible);
}

TEST_F(ReportGraphsTest, ANewEntryGetsBothDefaultSetsAndKeepsTheRestOfAnEarlierEntry) {
  // Entry 2 once held a diagram; the list went down to one entry.
  AddGraph("G1", "a.d");
  // These four settings lie outside what the defaults write: the colour of level 3, a level's own
  // text with its type, and the text of staple 4. They must survive the add.
  def->LevelsRefColor(2, 3, 1) = 65280;
  def->LevelsRefText(2, 1, 1) = "Info";
  def->LevelsRefTextType(2, 1, 1) = 1;
  def->StapleRefText(2, 4) = "Fyra";
  ReportGraphsSession s(*def);
  ASSERT_TRUE(s.DiagramListAdd_Click());
  ASSERT_EQ(s.PresentGr(), 2);
  EXPECT_EQ(def->NrOfStapesv(2), 2);
  EXPECT_EQ(def->NrOfLevelsv(2), 2);
  for (Integer l = 1; l <= 5; ++l)
    for (Integer st = 1; st <= 5; ++st) {
      EXPECT_EQ(def->LevelsRefVariable(2, l, st), "1") << l << st;
      EXPECT_EQ(def->StapleRefNr(2, st), 1);
    }
  // Counts from 0 while the axis settings count from 1, hence k - 1 below. Only the first setting
  // is 100.
  const Integer yax[] = {100, 1, 1, 1, 1};
  for (Integer k = 1; k <= 5; ++k) EXPECT_EQ(def->Yax(2, k), yax[k - 1]);
  // Red sits in the lowest byte and blue in the third: 255 * 65536 = 16711680.
  EXPECT_EQ(def->LevelsRefColor(2, 1, 1), 255);       // pure red
  EXPECT_EQ(def->LevelsRefColor(2, 2, 1), 16711680);  // pure blue
  EXPECT_EQ(def->StapleRefText(2, 1), "Reference");
  EXPECT_EQ(def->StapleRefText(2, 2), "New version");
  EXPECT_EQ(def->LevelsRefColor(2, 3, 1), 65280);
  EXPECT_EQ(def->LevelsRefText(2, 1, 1), "Info");
  EXPECT_EQ(def->LevelsRefTextType(2, 1, 1), 1);
  EXPECT_EQ(def->StapleRefText(2, 4), "Fyra");

  // InitNewGraph alone leaves other figures than the add did for entry 2, which has 1 in both axis
  // settings and "1" in the level. The panel's defaults are therefore applied on top of it.
  InitNewGraph(*def, 3);
  EXPECT_EQ(def->Yax(3, 2), 0);
  EXPECT_EQ(def->Yax(3, 3), 2);
  EXPECT_EQ(def->LevelsRefVariable(3, 2, 5), "");
  // Outside 0..999: error 9, nothing changed.
  for (Integer bad : {-1, 1000}) {
    // Caught by hand because the error number matters as well as the type. ADD_FAILURE is reached
    // only when nothing is thrown.
    try {
      InitNewGraph(*def, bad);
      ADD_FAILURE() << bad;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
    EXPECT_THROW(ApplyGraphPanelDefaults(*def, bad), RuntimeError);
  }
}

TEST_F(ReportGraphsTest, ABarsLevelsStandAsHighAsTheirVariablesInTheStaplesFile) {
  AddVariable("HEAT");
  AddVariable("EL");
  memory->ValueMemory(1, 0) = "120,5";
  memory->ValueMemory(2, 0) = "30";
  memory->ValueMemory(1, 1) = "98,25";
  // A space between thousands and a decimal comma must both be understood: the height is 1250.5,
  // not 1.
  memory->ValueMemory(2, 1) = "1 250,5";
  AddGraph("Bars", "a.d");
  InitNewGraph(*def, 1);
  // A staple's file number is a memory column: staple 1 shows column 0, the reference, and staple
  // 2 column 1, the first simulation file.
  def->StapleRefNr(1, 1) = 0;
  def->StapleRefNr(1, 2) = 1;
  for (Integer s = 1; s <= 2; ++s) {
    // The indices are graph, level, staple. Level 1 of staple 2 is therefore HEAT in column 1,
    // 98.25.
    def->LevelsRefVariable(1, 1, s) = "HEAT";
    def->LevelsRefVariable(1, 2, s) = "EL";
  }
  struct Case {
    Integer l, s;
    double height;
  };
  for (const Case& c : {Case{1, 1, 120.5}, Case{2, 1, 30}, Case{1, 2, 98.25}, Case{2, 2, 1250.5}})
    EXPECT_DOUBLE_EQ(StapleLevelValue(*def, *memory, 1, c.l, c.s), c.height) << c.l << c.s;
  // Stacked: staple 1 is 150.5 high, staple 2 1348.75.
  EXPECT_DOUBLE_EQ(StapleLevelValue(*def, *memory, 1, 1, 1) + StapleLevelValue(*def, *memory, 1, 2, 1), 150.5);
  def->LevelsRefVariable(1, 1, 1) = "heat";  // case counts: no variable
  // A name that matches no variable gives the height 0 and no exception; an unknown file does the
  // same below.
  EXPECT_EQ(StapleLevelValue(*def, *memory, 1, 1, 1), 0.0);
  def->StapleRefNr(1, 2) = 40;  // no such file
  EXPECT_EQ(StapleLevelValue(*def, *memory, 1, 1, 2), 0.0);
}

TEST_F(ReportGraphsTest, ABarDiagramTakesItsLevelsColoursTextsAndAnAxisThatHoldsTheTallestStaple) {
  AddVariable("HEAT");
  AddVariable("EL");
  AddGraph("Bars", "Staple_1");
  InitNewGraph(*def, 1);
  def->NrOfStapesv(1) = 2;
  def->NrOfLevelsv(1) = 2;
  def->StapleRefNr(1, 1) = 0;
  def->StapleRefNr(1, 2) = 1;
  for (Integer s = 1; s <= 2; ++s) {
    def->LevelsRefVariable(1, 1, s) = "HEAT";
    def->LevelsRefVariable(1, 2, s) = "EL";
    def->LevelsRefColor(1, 2, s) = 65280;
  }
  // The text type picks the source: 1 the level's own text, 2 the variable's catalogue name, 0
  // none.
  def->LevelsRefTextType(1, 1, 1) = 1;
  def->LevelsRefText(1, 1, 1) = "Own text";
  def->LevelsRefTextType(1, 2, 2) = 2;  // the catalogue name of EL
  memory->ValueMemory(2, 0) = "30";
  memory->ValueMemory(2, 1) = "10";
  // The two HEAT texts, the axis setting and the axis top expected from them; the EL levels stay
  // at 30 and 10.
  struct Case {
    const char* heat0;
    const char* heat1;
    Integer axis;
    double maxY;
  };
  // Stacks 20,5 + 30 = 50.5 and 98,25 + 10 = 108.25: over 100, so up to 110; stacks of 50 and 60
  // fit and keep the setting; without a setting the tallest, 60, is its own ten.
  for (const Case& c : {Case{"20,5", "98,25", 100, 110}, Case{"20", "50", 100, 100},
                        Case{"20", "50", 0, 60}}) {
    SCOPED_TRACE(c.heat1);
    memory->ValueMemory(1, 0) = c.heat0;
    memory->ValueMemory(1, 1) = c.heat1;
    def->Yax(1, 1) = c.axis;
    const std::optional<StapleDiagram> d = ReportStapleDiagram(*def, *memory, 1);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->NrStaple, 2);
    EXPECT_EQ(d->NrLevel, 2);
    EXPECT_DOUBLE_EQ(d->MaxY, c.maxY);
    EXPECT_DOUBLE_EQ(d->Legent, 1);
    EXPECT_DOUBLE_EQ(d->StapleWidth, 100);
    // The diagram holds single precision, so the expected figure is narrowed in the same way
    // before it is compared.
    EXPECT_FLOAT_EQ(d->RefValue[1][1], static_cast<float>(CDbl(NumValue(std::string_view(c.heat0)))));
    EXPECT_FLOAT_EQ(d->RefValue[2][2], 10.0f);
    EXPECT_EQ(d->RefColor[1][1], 255);
    EXPECT_EQ(d->RefColor[2][2], 65280);
    EXPECT_EQ(d->reftext[1][1], "Own text");
    EXPECT_EQ(d->reftext[2][2], "Name EL");
    EXPECT_EQ(d->reftext[1][2], "");
  }
  // Without texts no legend; without staples nothing to draw.
  def->LevelsRefTextType(1, 1, 1) = 0;
  def->LevelsRefTextType(1, 2, 2) = 0;
  // One level with a text is enough for the legend, so both types must be 0 before it goes away.
  EXPECT_DOUBLE_EQ(ReportStapleDiagram(*def, *memory, 1)->Legent, 0);
  def->NrOfStapesv(1) = 0;
  EXPECT_FALSE(ReportStapleDiagram(*def, *memory, 1).has_value());
}

}  // namespace
}  // namespace qn7
