/*
 * Checks where the print panel is placed, which output buttons are enabled, and what reaches the
 * printer for the result table and the bar chart. Click handlers are called directly; the linked
 * printouts write to a shared log, and the tests compare that log with the recorded pages, the
 * message boxes and the panel's visibility. The output links are program-wide state, so the
 * fixture replaces them in SetUp and puts them back in TearDown. BarChartPrinting builds on
 * ResultPrinting and adds the charts, the option buttons and a clipboard.
 */
#include "results/output/result_printing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "platform/canvas.h"
#include "platform/chart_control.h"
#include "platform/clipboard.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "model/results/result_bar_store.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The second case gives 200 - 1200 + 300 = -700: a negative top is kept as it is, not clamped to
// the window.
TEST(ViewPrintPlacement, TheBottomEdgesLineUpEvenAboveTheWindowTop) {
  struct Case {
    Single boxTop, boxHeight, panelHeight, top;
  };
  // top = box top - panel height + box height
  for (const Case& c : {Case{5000, 300, 1200, 4100}, Case{200, 300, 1200, -700}, Case{0, 0, 0, 0}}) {
    const PanelPlacement p = ViewPrintPlacement(480, c.boxTop, c.boxHeight, c.panelHeight);
    EXPECT_EQ(p.left, 480);
    EXPECT_EQ(p.top, c.top);
  }
}

TEST(ViewPrintPanel, OpensInFrontOverItsBoxFromTheBoxAndFromItsLabel) {
  MapFormLayout res("Res", 12000, 9000);
  res.Add("PrintCopy", "PictureBox");
  res.Add("PrintCopyLabel", "Label");
  res.Add("ViewPrint", "PictureBox").visible = false;
  res.LookOf("PrintCopy") = {.left = 9000, .top = 300, .width = 1500, .height = 400};
  res.LookOf("ViewPrint").height = 1800;
  PrintCopy_MouseMove(res, 0, 0, 10, 10);
  // 300 - 1800 + 400: above the window's top.
  EXPECT_EQ(res.LookOf("ViewPrint").left, 9000);
  EXPECT_EQ(res.LookOf("ViewPrint").top, -1100);
  EXPECT_TRUE(res.Visible("ViewPrint"));
  EXPECT_EQ(res.LookOf("ViewPrint").frontCount, 1);
  res.SetVisible("ViewPrint", false);
  // Moving the box shows that the placement is worked out anew on each opening: 7000 - 1800 + 400
  // = 5600.
  res.LookOf("PrintCopy").top = 7000;
  PrintCopyLabel_MouseMove(res, 1, 0, 0, 0);
  EXPECT_EQ(res.LookOf("ViewPrint").top, 5600);
  EXPECT_TRUE(res.Visible("ViewPrint"));
}

// Runs the print commands against a form held in memory and a recording printer, with the order of
// events kept in log.
class ResultPrinting : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The program's start may have linked the printouts already; each test links what it needs.
    savedLinks = resultOutputLinks();
    // Emptying the links makes each printout count as unlinked until a test links it, whatever ran
    // earlier in the process.
    resultOutputLinks() = ResultOutputLinks{};
    res = &forms.Open("Res");
    for (const char* name : {"Print", "printmu2"}) res->Add(name, "CommandButton");
    for (int i = 0; i <= 6; ++i) res->Add("Knappar", "CommandButton", i);
    res->Add("vsk", "PictureBox").visible = false;
    popt().Language().SetStrings(9780, "Inte tillgänglig än");
    popt().StaplesPropPSort = 3;
    popt().StaplesPropESort = 5;
    // The entry tells whether vsk was visible at the moment the events ran, which can't be seen
    // after the click because the panel is hidden again by then.
    mainWindowServices().DoEvents = [this] { log.push_back(res->Visible("vsk") ? "drawn with vsk" : "drawn"); };
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
  }
  void TearDown() override {
    resultOutputLinks() = savedLinks;
    // The handler captures this fixture, so it has to be removed before the fixture is destroyed.
    mainWindowServices().DoEvents = nullptr;
    SetCurrentPrinter(nullptr);
    StateTest::TearDown();
  }
  // Links the printer preparation and the table printout, which is enough for Print but not for
  // printmu2.
  void LinkPrintouts() {
    ResultOutputLinks& links = resultOutputLinks();
    links.PreparePrinter = [this](Integer, Long, Integer, Long) { log.push_back("prepare"); };
    links.PrintResultatTabAll = [this](Integer table, Long p, Long e) {
      log.push_back("table " + std::to_string(table) + " " + std::to_string(p) + " " + std::to_string(e));
      CurrentPrinter().Print("rad");
      // The throw comes after the text has gone to the printer, so a failing run already has
      // output under way when the error arrives.
      if (fail) throw RuntimeError(482, "Printer error");
    };
  }
  // The reference cast throws if the current printer is of another type, so a test that swaps the
  // printer must install another RecordingPrinter.
  const RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }

  ResultOutputLinks savedLinks;
  MapForms forms;
  // Declared after forms and therefore destroyed before it, so the scope ends while the forms
  // still exist.
  ScopedForms scope{forms};
  MapFormAccess* res = nullptr;
  ScriptedMessageBoxes boxes;
  std::vector<std::string> log;
  bool fail = false;
};

TEST_F(ResultPrinting, UnlinkedPrintoutsLeaveTheirButtonsDisabledWithTheNotYetText) {
  UpdateOutputCommandAvailability(*res);
  for (const ControlId id : {ControlId("Print"), ControlId("printmu2"), ControlId("Knappar", 0), ControlId("Knappar", 5),
                             ControlId("Knappar", 6)}) {
    EXPECT_FALSE(res->Enabled(id)) << DescribeControl(id);
    EXPECT_EQ(res->ToolTipText(id), "Inte tillgänglig än") << DescribeControl(id);
  }
  // Linking one output enables its own button, index 3, while index 2 stays disabled.
  resultOutputLinks().ShowAbout = [] {};
  UpdateOutputCommandAvailability(*res);
  EXPECT_TRUE(res->Enabled(ControlId("Knappar", 3)));
  EXPECT_FALSE(res->Enabled(ControlId("Knappar", 2)));
  LinkPrintouts();
  // The second update must also clear the tooltip left by the first, or an enabled Print button
  // would still say it is not available.
  UpdateOutputCommandAvailability(*res);
  EXPECT_TRUE(res->Enabled("Print"));
  EXPECT_EQ(res->ToolTipText("Print"), "");
  EXPECT_FALSE(res->Enabled("printmu2"));
}

TEST_F(ResultPrinting, TheResultTablePrintsInTheChosenUnitsUnderThePrintingPanel) {
  LinkPrintouts();
  Print_Click();
  // The exact list fixes the order: prepare the printer, let the visible panel be drawn, then
  // print. In the last entry 0 is the table, and 3 and 5 are the power and energy unit choices
  // from SetUp.
  EXPECT_EQ(log, (std::vector<std::string>{"prepare", "drawn with vsk", "table 0 3 5"}));
  EXPECT_EQ(Printer().Documents().size(), 1u);
  EXPECT_FALSE(res->Visible("vsk"));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// The table printout prints a word and then throws. The unfinished document must be dropped rather
// than sent, and the panel must be hidden on the error path too.
TEST_F(ResultPrinting, AFailedPrintoutIsReportedSendsNothingAndHidesThePanel) {
  LinkPrintouts();
  fail = true;
  Print_Click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_TRUE(Printer().Documents().empty());
  EXPECT_FALSE(res->Visible("vsk"));
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

class BarChartPrinting : public ResultPrinting {
 protected:
  void SetUp() override {
    // The base SetUp has to come first: it empties the links that are filled below and opens the
    // form that the controls are added to.
    ResultPrinting::SetUp();
    res->Add("Selection", "OptionButton", 0);
    res->Add("Selection", "OptionButton", 1);
    res->AddChart("DrawSkChart");
    res->AddChart("MyCopyChart");
    popt().Language().SetStrings(7083, "Energistaplar");
    popt().Language().SetStrings(7084, "Effektstaplar");
    ResultOutputLinks& links = resultOutputLinks();
    links.PreparePrinter = [this](Integer, Long, Integer, Long) {
      log.push_back("prepare");
      // With the scale in centimetres, the chart's position is given in that unit, while the
      // recorder reports it in twips.
      CurrentPrinter().SetScaleMode(scale_mode::Centimetres);
    };
    links.PrintBlankett = [this](const std::string& title, Integer kind, const std::string& subtitle, Integer style) {
      log.push_back("frame " + title + " " + std::to_string(kind) + " [" + subtitle + "] " + std::to_string(style));
    };
  }
  // Finds the first picture of the one printed document. It gives null when there is no document,
  // more than one, or no picture in it.
  const PictureOp* PrintedPicture() {
    if (Printer().Documents().size() != 1) return nullptr;
    for (const CanvasPage& page : Printer().Documents()[0].pages)
      for (const CanvasOp& op : page.ops)
        if (const auto* picture = std::get_if<PictureOp>(&op)) return picture;
    return nullptr;
  }
  MemoryClipboard board;
  ScopedClipboard boardScope{board};
};

TEST_F(BarChartPrinting, TheChosenChartIsPrintedOnOneFramedPageAtTwoAndNineCentimetres) {
  struct Case {
    bool energy;
    const char* frame;
  };
  for (const Case& c : {Case{true, "frame Energistaplar 1 [] 0"}, Case{false, "frame Effektstaplar 1 [] 0"}}) {
    SCOPED_TRACE(c.frame);
    // Each case gets a new printer, since PrintedPicture gives null as soon as a second document
    // has been recorded.
    SetCurrentPrinter(std::make_unique<RecordingPrinter>());
    log.clear();
    // Button 1 chooses the energy chart and button 0 the power chart, and the frame's title must
    // follow that choice.
    res->SetValue(ControlId("Selection", c.energy ? 1 : 0), -1);
    board.SetText("före");
    printmu2_Click();
    EXPECT_EQ(log, (std::vector<std::string>{"prepare", c.frame}));
    const PictureOp* picture = PrintedPicture();
    ASSERT_NE(picture, nullptr);
    // 2 cm and 9 cm in twips: 2 / 2.54 * 1440 and 9 / 2.54 * 1440.
    EXPECT_NEAR(picture->at.x, 1133.86, 0.01);
    EXPECT_NEAR(picture->at.y, 5102.36, 0.01);
    EXPECT_NEAR(picture->widthTwips, 9600, 0.01);
    // The height may differ by 15 twips, about a quarter of a millimetre.
    EXPECT_NEAR(picture->heightTwips, 7600, 15);
    // The printed chart's picture replaced the clipboard's text.
    EXPECT_FALSE(board.HasText());
    EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  }
}

TEST_F(BarChartPrinting, TheOptionButtonsDrawPowerOrEnergyBarsInTheCopyPanelsChart) {
  RecordingChart& chart = *static_cast<RecordingChart*>(res->Chart("MyCopyChart"));
  popt().StaplesPropPSort = 0;  // W/m²
  popt().StaplesPropESort = 1;  // kWh/m²
  ResultBars().SetStaplename(1, "Före");
  ResultBars().SetStoredData(1, 6, 1.0f);
  ResultBars().SetStoredData(1, 1, 25.0f);      // heat power, W/m²
  ResultBars().SetStoredData(1, 7, 100000.0f);  // heat energy, Wh/m²: 100 kWh/m²
  // Looks through every series of the first row, so the test does not depend on which series
  // carries the heat. Exact comparison works because 25 and 100 have exact binary values.
  auto holds = [&chart](double value) {
    for (int series = 1; series <= chart.ColumnCount(); ++series)
      if (chart.Value(1, series) == value) return true;
    return false;
  };
  Selection_Click(0);
  EXPECT_TRUE(holds(25.0));
  EXPECT_FALSE(holds(100.0));
  // The second click must replace the power bars, so 25 has to be gone as well as 100 being
  // present.
  Selection_Click(1);
  EXPECT_TRUE(holds(100.0));
  EXPECT_FALSE(holds(25.0));
}

}  // namespace
}  // namespace qn7
