// The report generator window's diagram list and graph overlay: adding, editing and deleting an
// entry, the chart options window opened on a chosen chart file with the report's values, the
// test chart, screenshots in Swedish and English.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "dialogs/printing/report_generate.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/common/graph_option.h"
#include "gui/opened_windows.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/printing/report_generate.h"
#include "gui/printing/report_graphs.h"
#include "gui/report_window_fixture.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"
#include "printing/report/report_value_memory.h"
#include "results/charts/graph.h"
#include "results/charts/legends.h"
#include "settings/adress.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "support/file_bytes.h"
#include "support/report_chart_file.h"
#include "support/scratch_folder.h"

namespace qn7::gui {
namespace {

class GuiReportGraphs : public test::ReportWindowTest {
 protected:
  void SetUp() override {
    ReportWindowTest::SetUp();
    // One series, the report variable "HEAT", over the reference project.
    ASSERT_TRUE(test::WriteOneSeriesChart(reports / "Energi.QN7ReportDiagram", "HEAT", {0}));
    test::WriteFile(reports / "Tom.QN7Report", "!\r\nNrReffile!0\r\nSaveReport!0\r\n");
  }
  static ReportGenerate* Open() { return OpenReportWindow(); }
  // Adds an entry named `name` on the chart file, through the window's controls.
  static void AddGraph(ReportGraphs* g, const QString& name) {
    g->DiagramListAdd->click();
    ClickRow(g->Graphlist, 0);
    Type(g->MyName, name);
    g->GraphOk->click();
  }
};

TEST_F(GuiReportGraphs, AnEntryIsAddedEditedAndDeletedOnTheWindow) {
  ReportGenerate* w = Open();
  ASSERT_NE(w, nullptr);
  ReportGraphs* g = ReportGraphsOf(w);
  ASSERT_NE(g, nullptr);
  ClickRow(w->InstrucFileList, 0);
  w->Edit->click();
  g->DiagramListAdd->click();
  ASSERT_TRUE(g->GraphSelectPanel->isVisible());
  EXPECT_TRUE(w->Hide_all->isVisible());
  EXPECT_EQ(Items(g->Graphlist), QStringList{"Energi.QN7ReportDiagram"});
  EXPECT_FALSE(g->GraphOk->isEnabled());
  ClickRow(g->Graphlist, 0);
  EXPECT_TRUE(g->GraphOk->isEnabled());
  Type(g->MyName, "[Energidiagram]");
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ReportGenerate_graph_sv.png")));
  g->GraphOk->click();
  EXPECT_FALSE(g->GraphSelectPanel->isVisible());
  EXPECT_FALSE(w->Hide_all->isVisible());
  EXPECT_EQ(Items(g->DiagramList), QStringList{"[Energidiagram] - Energi.QN7ReportDiagram"});
  EXPECT_EQ(w->session().def().GraphNr, 1);
  EXPECT_EQ(w->session().def().LevelsRefVariable(1, 5, 5), "1");

  // The same name again: refused, the overlay stays, nothing stored.
  g->DiagramListAdd->click();
  ClickRow(g->Graphlist, 0);
  Type(g->MyName, "[Energidiagram]");
  g->GraphOk->click();
  EXPECT_EQ(boxes.Prompts().back(), "Namnet finns redan: [Energidiagram]");
  EXPECT_TRUE(g->GraphSelectPanel->isVisible());
  EXPECT_EQ(w->session().def().GraphNr, 1);
  g->GraphCancel->click();
  EXPECT_FALSE(g->GraphSelectPanel->isVisible());

  // Edit: the entry's chart comes selected; a new name is stored.
  ClickRow(g->DiagramList, 0);
  EXPECT_TRUE(g->DiagramListDel->isEnabled());
  g->GraphEdit->click();
  ASSERT_TRUE(g->GraphSelectPanel->isVisible());
  EXPECT_EQ(g->Graphlist->currentRow(), 0);
  EXPECT_EQ(g->MyName->text(), "[Energidiagram]");
  EXPECT_FALSE(g->DiagramList->isEnabled());
  Type(g->MyName, "[Diagram]");
  g->GraphOk->click();
  EXPECT_EQ(Items(g->DiagramList), QStringList{"[Diagram] - Energi.QN7ReportDiagram"});
  EXPECT_TRUE(g->DiagramList->isEnabled());

  ClickRow(g->DiagramList, 0);
  boxes.QueueAnswer(vbYes);
  g->DiagramListDel->click();
  EXPECT_TRUE(Items(g->DiagramList).isEmpty());
  EXPECT_FALSE(g->DiagramListDel->isEnabled());
  EXPECT_EQ(w->session().def().GraphNr, 0);
  // Nothing of this touches the open project.
  EXPECT_FALSE(appState().Pl_InputChanged);
}

TEST_F(GuiReportGraphs, OptionsOpensTheChartWithTheReportsValuesAndTestChartDrawsIt) {
  ReportGenerate* w = Open();
  ASSERT_NE(w, nullptr);
  ReportGraphs* g = ReportGraphsOf(w);
  ASSERT_NE(g, nullptr);
  ReportDefinition& def = w->session().def();
  def.TemplateVariableNr = 1;
  def.TemplateVariableName(1) = "HEAT";
  def.NameVariable(1) = "Total heat";
  w->session().memory().ValueMemory(1, 0) = "123,5";
  w->session().memory().ValueMemory(1, -1) = "99";
  g->DiagramListAdd->click();
  // No chart file chosen: Options opens nothing.
  EXPECT_EQ(g->GraphOptions_Click(), nullptr);
  ClickRow(g->Graphlist, 0);
  GraphOption* options = g->GraphOptions_Click();
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(Settled(options)->isVisible());
  const Graph& chart = options->Core().GraphDefinition();
  EXPECT_EQ(chart.VariablelistData(1), "HEAT");
  EXPECT_EQ(chart.GetVariableValue(1, 0), "123,5");
  EXPECT_EQ(chart.GetVariableValue(1, 1), "99");
  EXPECT_EQ(chart.FilelistData(0), "Referensfil");
  // The chart shows the reference's figure: 123.5 read from the finished text.
  EXPECT_DOUBLE_EQ(options->mschart->ChartData().At(1, 1).ToDouble(), 123.5);
  options->close();
  g->GraphCancel->click();

  // The window's own chart: drawn and copied on TestChart.
  MemoryClipboard clip;
  const ScopedClipboard scope(clip);
  w->MNUSimulationFiles->trigger();
  ASSERT_TRUE(g->mschart->isVisible());
  EXPECT_TRUE(w->TestChart->isEnabled());
  w->TestChart->click();
  EXPECT_TRUE(clip.GetImage().has_value());
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(GuiReportGraphs, TheGraphOverlayInEnglish) {
  LoadLanguage("english");
  ReportGenerate* w = Open();
  ASSERT_NE(w, nullptr);
  ReportGraphs* g = ReportGraphsOf(w);
  ASSERT_NE(g, nullptr);
  w->InstrucFileNew->click();
  EXPECT_EQ(g->DiagramListl->text(), "Diagram List");
  g->DiagramListAdd->click();
  ASSERT_TRUE(g->GraphSelectPanel->isVisible());
  EXPECT_EQ(g->Label6->text(), "Select one of this graphs");
  EXPECT_EQ(g->MyName->text(), "Set your own name");
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ReportGenerate_graph_en.png")));
  g->GraphCancel->click();
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ReportGenerate_diagrams_en.png")));
  // Edit with no entry chosen says so.
  g->GraphEdit->click();
  EXPECT_EQ(boxes.Prompts().back(), "Select a graph first.");
}

}  // namespace
}  // namespace qn7::gui
