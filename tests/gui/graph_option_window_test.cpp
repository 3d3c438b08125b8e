// The chart options window on the office's real run, opened as the test window opens it: the
// run's heat figures in the chart, a definition typed and saved then read back by the chart
// reader, a damaged file refused, the clipboard touched only by the copy command, and the
// panel, the text box and the chart's own axis and plot moved and clicked by mouse events.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/common/graph_option.h"
#include "gui/english_printout_check.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "results/charts/graph.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace graph_option_window_test {

class GuiGraphOption : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    popt().Adress().Reports().Dir = folder_.path().string();
  }
  void TearDown() override {
    if (GraphOption* w = GraphOption::Open()) delete w;
    OfficeWindowTest::TearDown();
  }
  // As the test window's entry opens it: Cancel in the file dialog gives a new definition.
  GraphOption* OpenOn(const std::filesystem::path& file) {
    if (file.empty()) {
      dialogs.QueueCancel(ScriptedDialogs::Kind::Open);
    } else {
      dialogs.QueueOpen(file);
    }
    RegisterWindowMenuCommands();
    EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    TestFunctionForm* menu = TestFunctionForm::Loaded();
    if (menu == nullptr) return nullptr;
    QPushButton* entry = menu->Meny[61];
    EXPECT_EQ(entry->text(), Text(9402));
    entry->click();
    QApplication::processEvents();
    return Settled(GraphOption::Open());
  }
  static QAction* Item(GraphOption* w, const char* name) { return w->findChild<QAction*>(QString::fromUtf8(name)); }
  static void Send(QWidget* to, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), to->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
  }

  ScriptedDialogs dialogs;
  ScopedCommonDialogs scopedDialogs{dialogs};
};

TEST_F(GuiGraphOption, TheTestWindowsEntryDrawsTheRunsHeatFiguresWhosePartsAddUpToTheTotal) {
  GraphOption* w = OpenOn({});
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Diagraminställningar"));
  const Graph& g = w->Core().GraphDefinition();
  ASSERT_EQ(g.SerieCount, 4);
  ASSERT_EQ(g.FileCount, 1);
  const ChartGrid shown = w->mschart->ChartData();
  // Row 1 is the run; columns 1..4 radiators, supply air, hot water, total, kWh/m² of one decimal.
  std::array<double, 5> kwh{};
  for (int n = 1; n <= 4; ++n) kwh[static_cast<std::size_t>(n)] = CDbl(shown.At(1, n));
  // The run keeps its year's heat per m² of floor area in Wh: 13 949 Wh/m² is 13.9 kWh/m² cut.
  const double total = YearResult().TotalHeat().Ene(0) / 1000;
  ASSERT_GT(total, 1);
  EXPECT_NEAR(kwh[4], total, 0.1);
  EXPECT_NEAR(kwh[1] + kwh[2] + kwh[3], kwh[4], 0.2);  // heat in = its three uses, each cut to 0.1
  EXPECT_EQ(w->Form().Text("SerieCount"), "4");
  EXPECT_EQ(w->Form().ListCount("VariableList"), 4);
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("GraphOption_sv.png")));
  w->MNUPreView_Click();
  EXPECT_TRUE(w->preview->isVisible());
  EXPECT_TRUE(w->MT[4 + 10 * 1]->isVisible());
  EXPECT_FALSE(w->MT[5]->isVisible());
  EXPECT_FALSE(w->MT[0 + 10 * 2]->isVisible());
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("GraphOption_preview_sv.png")));
  w->PrevCan->click();
  EXPECT_FALSE(w->preview->isVisible());
}

TEST_F(GuiGraphOption, ATypedDefinitionIsSavedAndReadBackAndADamagedFileChangesNothing) {
  GraphOption* w = OpenOn({});
  ASSERT_NE(w, nullptr);
  auto* count = w->findChild<QLineEdit*>("SerieCount");
  w->SSTab->setCurrentIndex(5);
  Type(count, "2");
  EXPECT_EQ(w->Core().GraphDefinition().SerieCount, 2);
  EXPECT_EQ(w->Form().ListCount("SelectedSerie"), 2);
  EXPECT_EQ(w->mschart->ColumnCount(), 2);  // redrawn with two series
  auto* type = w->findChild<QComboBox*>("GraphType");
  ASSERT_NE(type, nullptr);
  w->SSTab->setCurrentIndex(4);
  QFocusEvent focus(QEvent::FocusIn);  // the window takes a list's choice once the list has the focus
  QApplication::sendEvent(type, &focus);
  type->setCurrentIndex(3);  // "2D Line"
  EXPECT_EQ(w->Core().GraphDefinition().GraphType, 3);

  const auto file = folder_ / "Värme.QN7ReportDiagram";
  dialogs.QueueSave(file);
  Item(w, "MNUSaveAs")->trigger();
  FileReader reader;
  Graph back;
  Legends styles;
  ASSERT_TRUE(LoadChartDefinition(file, reader, back, styles));
  EXPECT_EQ(back.SerieCount, 2);
  EXPECT_EQ(back.SerieRefText(2), w->Core().GraphDefinition().VariablelistData(2));

  const auto damaged = folder_ / "trasig.QN7ReportDiagram";
  test::WriteFile(damaged, "SerieCount\xA4" "65\r\n");
  w->Core().FileToLoad = damaged.string();
  boxes.Clear();
  Item(w, "MNULoad")->trigger();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(w->Core().GraphDefinition().SerieCount, 2);
  EXPECT_EQ(count->text(), "2");

  // The saved file opens the window again on its definition.
  delete w;
  GraphOption* again = OpenOn(file);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Core().GraphDefinition().SerieCount, 2);
  EXPECT_EQ(again->findChild<QLineEdit*>("SerieCount")->text(), "2");
  // The chart type chosen before saving, not the type a new chart has.
  EXPECT_EQ(again->Core().GraphDefinition().GraphType, 3);
  EXPECT_EQ(again->findChild<QComboBox*>("GraphType")->currentIndex(), 3);
}

TEST_F(GuiGraphOption, OnlyTheCopyCommandReplacesTheClipboardAndTheScreenChartStaysAsItWas) {
  MemoryClipboard clipboard;
  ScopedClipboard scoped(clipboard);
  clipboard.SetText("kept");
  GraphOption* w = OpenOn({});
  ASSERT_NE(w, nullptr);
  w->SSTab->setCurrentIndex(4);
  auto* stacking = w->findChild<QCheckBox*>("Stacking");
  stacking->setFocus();
  stacking->click();
  EXPECT_EQ(w->Core().GraphDefinition().Stacking, 1);
  w->MNUPreView_Click();
  EXPECT_EQ(clipboard.GetText(), "kept");
  const ChartGrid before = w->mschart->ChartData();
  Item(w, "MNUCopyGraph")->trigger();
  ASSERT_TRUE(clipboard.GetImage().has_value());
  EXPECT_FALSE(clipboard.HasText());
  EXPECT_EQ(w->mschart->ChartData().At(1, 4), before.At(1, 4));
  EXPECT_TRUE(w->OutChart->Stacking());
}

TEST_F(GuiGraphOption, ThePanelTheTextBoxAndTheChartsAxisAndPlotAnswerTheMouse) {
  GraphOption* w = OpenOn({});
  ASSERT_NE(w, nullptr);
  QWidget* area = w->centralWidget();
  const QPoint right(area->width() - w->SSTab->width(), 0);
  const QPoint bottom(0, area->height() - w->SSTab->height());
  // Clicks on a tab's image: top right, bottom left, bottom right, top left, top right.
  const QPoint corners[5] = {right, bottom, right + bottom, QPoint(0, 0), right};
  QLabel* image = w->Miveg1[6];
  for (const QPoint& corner : corners) {
    Send(image, QEvent::MouseButtonPress, QPoint(3, 3));
    Send(image, QEvent::MouseButtonRelease, QPoint(3, 3));
    EXPECT_NEAR(w->SSTab->x(), corner.x(), 1);
    EXPECT_NEAR(w->SSTab->y(), corner.y(), 1);
  }
  // Released away from the image, the panel moves by the distance to the release point.
  const QPoint from = w->SSTab->pos();
  Send(image, QEvent::MouseButtonPress, QPoint(3, 3));
  Send(image, QEvent::MouseButtonRelease, QPoint(-200, 150));
  EXPECT_EQ(w->SSTab->pos(), from + QPoint(-200, 150));

  // The text box follows the pointer only between a press on it and the release.
  QFrame* text = w->AdditionalText;
  const QPoint start = text->pos();
  Send(text, QEvent::MouseMove, QPoint(30, 5));
  EXPECT_EQ(text->pos(), start);
  Send(text, QEvent::MouseButtonPress, QPoint(10, 5));
  Send(text, QEvent::MouseMove, QPoint(30, 5));  // 20 to the right
  Send(text, QEvent::MouseMove, QPoint(23, 5));  // 13 more: the box moved under the pointer
  Send(text, QEvent::MouseButtonRelease, QPoint(10, 5));
  EXPECT_NEAR(text->x(), start.x() + 33, 1);
  Send(text, QEvent::MouseMove, QPoint(60, 5));
  EXPECT_NEAR(text->x(), start.x() + 33, 1);

  // A click left of the plot selects the value axis: the first tab shows which.
  QWidget* viewport = w->mschart->findChild<QChartView*>()->viewport();
  const ChartRect plot = w->mschart->ShownPlotRect();
  w->SSTab->setCurrentIndex(4);
  const QPoint onAxis(LayoutPixels(plot.left) / 2, LayoutPixels((plot.top + plot.bottom) / 2));
  Send(viewport, QEvent::MouseButtonPress, onAxis);
  Send(viewport, QEvent::MouseButtonRelease, onAxis);
  EXPECT_EQ(w->SSTab->currentIndex(), 0);
  EXPECT_EQ(w->findChild<QLineEdit*>("PAXinfo")->text(), "axisID=1 AxisIndex=1");

  // The plot dragged 20 pixels to the right while the chart is in use: the four plot boxes and
  // the definition take its new rectangle.
  ASSERT_TRUE(w->mschart->hasFocus());
  const ChartRect was = w->mschart->ShownPlotRect();
  const QPoint inPlot(LayoutPixels((was.left + was.right) / 2), LayoutPixels(was.top) + 5);
  Send(viewport, QEvent::MouseButtonPress, inPlot);
  Send(viewport, QEvent::MouseButtonRelease, inPlot + QPoint(20, 0));
  const double moved = LayoutTwips(20);
  const Graph& g = w->Core().GraphDefinition();
  EXPECT_NEAR(g.Scale[1], was.left + moved, 0.05);
  EXPECT_NEAR(g.Scale[3], was.right + moved, 0.05);
  EXPECT_NEAR(g.Scale[2], was.top, 0.05);
  EXPECT_NEAR(TextToDouble(w->Form().Text(ControlId("PictureBoxScale", 2))), was.right + moved, 0.05);
}

TEST_F(GuiGraphOption, TheEnglishProgramShowsTheSameWindow) {
  LoadLanguage("english");
  GraphOption* w = OpenOn({});
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("GraphOption_en.png")));
  w->MNUPreView_Click();
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("GraphOption_preview_en.png")));
  EXPECT_EQ(w->findChild<QTabWidget*>("SSTab")->tabText(0), "Primary axis");
}

// The lists the window fills from the definition read in the program's language, position for
// position the same in both: the definition stores the positions, so a definition saved in
// either language is the same file.
TEST_F(GuiGraphOption, EveryListReadsInTheProgramsLanguageAndTheSavedDefinitionIsTheSameInBoth) {
  const char* const lists[] = {"TextOrientCatLabel", "GraphType", "DefStapleInfoChoise",
                               "SerieInfo",          "SelectedSerie", "SelectedFileIndex"};
  std::vector<std::vector<std::string>> entries[2];
  std::string saved[2];
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Svenska");
    LoadLanguage(english ? "english" : "svenska");
    GraphOption* w = OpenOn({});
    ASSERT_NE(w, nullptr);
    const std::filesystem::path lines = folder_ / (english ? "lists_english.txt" : "lists_svenska.txt");
    {
      std::ofstream out(lines);
      int n = 0;
      for (const char* list : lists) {
        std::vector<std::string>& shown = entries[english ? 1 : 0].emplace_back();
        // The series' third label is its variable's name, the catalogue's own.
        const int count = std::string_view(list) == "SerieInfo" ? 2 : w->Form().ListCount(list);
        for (int i = 0; i < count; ++i) {
          shown.push_back(w->Form().List(list, i));
          out << "graph_option:" << ++n << '\t' << shown.back() << '\n';
        }
      }
      for (const char* box : {"PrimAxisLabel", "Text3"}) out << "graph_option:" << ++n << '\t' << w->Form().Text(box) << '\n';
    }
    const std::string checked = test::CheckLanguageLines(lines, english);
    EXPECT_NE(checked.find("exit 0"), std::string::npos) << checked;
    const auto file = folder_ / (english ? "en.QN7ReportDiagram" : "sv.QN7ReportDiagram");
    dialogs.QueueSave(file);
    Item(w, "MNUSaveAs")->trigger();
    const auto& asked = dialogs.Records().back().file;
    EXPECT_EQ(asked.title, english ? "Diagram files for reports" : "Diagramfiler f\u00F6r rapporter");
    EXPECT_NE(asked.filter.find("|*.QN7ReportDiagram|"), std::string::npos) << asked.filter;
    saved[english ? 1 : 0] = test::ReadFile(file);
    delete w;
  }
  EXPECT_FALSE(saved[0].empty());
  EXPECT_EQ(saved[0], saved[1]);
  for (std::size_t l = 0; l < std::size(lists); ++l) {
    SCOPED_TRACE(lists[l]);
    ASSERT_EQ(entries[0][l].size(), entries[1][l].size());
    EXPECT_FALSE(entries[0][l].empty());
    // Only the neutral "2D XY" reads the same in both.
    for (std::size_t i = 0; i < entries[0][l].size(); ++i) {
      if (entries[0][l][i] == entries[1][l][i] && entries[0][l][i] != "2D XY") {
        ADD_FAILURE() << entries[0][l][i] << " in both languages";
      }
    }
  }
}

}  // namespace graph_option_window_test
}  // namespace qn7::gui
