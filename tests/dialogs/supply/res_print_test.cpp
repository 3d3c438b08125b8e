// The energy supply result sheet: its layout for the rows the result window shows, the texts it
// takes from the window, its printed page on the recording printer, and the result window's print
// button that reaches it.
#include "dialogs/supply/res_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_events.h"
#include "results/window/result_window_lifecycle.h"
#include "results/window/result_window_links.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Two forms in memory stand for the program: `res` is the result window the texts come from,
// `sheet` the print form they go to. Tests set up `res`, then call the sheet directly or send the
// window a click. The link tables are shared by the whole program, so they are cleared both before
// and after each test.
class ResPrintSheet : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The button's state follows the links: start without any, whatever ran before.
    resultOutputLinks() = {};
    resultWindowLinks() = {};
    // The expected captions and messages below are Swedish. A failed ASSERT leaves SetUp at once,
    // so the controls after it would not be added.
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    AddResPrintFormControls(sheet);
    // The window's controls are added before ShowRows, which sets the visibility of its label
    // rows.
    res::AddResultWindowControls(res);
    ShowRows(3);
    forms.Open("Grunden").Add("MNUSpecEnergy", "Menu");
  }
  void TearDown() override {
    // The lambdas from InstallPrinting hold this fixture's `this`. Left in the global tables they
    // would point to a destroyed object once the test is over.
    resultOutputLinks() = {};
    resultWindowLinks() = {};
    StateTest::TearDown();
  }
  // The result window shows its first `n` unit rows.
  void ShowRows(int n) {
    // Goes over all nine labels, so a smaller `n` also hides what a larger one showed: ShowRows(3)
    // after ShowRows(6) hides indexes 3, 4 and 5.
    for (int i = 0; i <= 8; ++i) res.SetVisible(ControlId("DescriptLab1", i), i < n);
  }
  // Sets both link tables. The heading is recorded in `titles` instead of being drawn, as title,
  // page and subtitle with bars between; an empty subtitle leaves a bar at the end.
  void InstallPrinting() {
    ResultOutputLinks& links = resultOutputLinks();
    links.PreparePrinter = [](Integer, Long, Integer, Long) { CurrentPrinter().SetScaleMode(scale_mode::Centimetres); };
    links.PrintBlankett = [this](const std::string& title, Integer page, const std::string& sub, Integer) {
      titles.push_back(title + "|" + std::to_string(page) + "|" + sub);
    };
    resultWindowLinks().PrintHeatUsage = [this](FormAccess& window) { PrintHeatUsageSheet(sheet, window); };
  }
  double Top(const ControlId& id) const { return sheet.Top(id); }
  bool Shown(const ControlId& id) const { return sheet.Visible(id); }
  // The cast to a reference throws std::bad_cast if the current printer is not the recording one.
  const std::vector<CanvasDocument>& Documents() const {
    return dynamic_cast<RecordingPrinter&>(CurrentPrinter()).Documents();
  }

  MapFormLayout sheet{kResPrintFormName};
  MapFormLayout res{"Res"};
  MapForms forms;
  // Built on `forms`, so it must stand after it: members are made in this order and destroyed in
  // reverse.
  ScopedForms scope{forms};
  ScriptedMessageBoxes boxes;
  std::vector<std::string> titles;
};

TEST_F(ResPrintSheet, ThreeUnitsMoveTheBlocksUpAndHideTheRowsBelow) {
  ResPrint_Form form(sheet);
  form.SetData(res);
  // h = (2 + 1) x 240 = 720; blocks at 600, 600 + 720 + 915 = 2235, 2235 + 720 + 915 = 3870.
  EXPECT_EQ(form.LastRow, 2);
  EXPECT_EQ(form.BlockTop, (std::array<Long, 3>{600, 2235, 3870}));
  EXPECT_EQ(Top(ControlId("DescriptLab2", 0)), 2235);
  // Rows are 240 apart and indexed from 0, so the third unit stands at 3870 + 480 = 4350.
  EXPECT_EQ(Top(ControlId("ValueT3", 2)), 3870 + 2 * 240);
  EXPECT_EQ(sheet.Left(ControlId("ValueT3", 2)), 4060);
  // ShowRows touches the first block's labels in the window, yet all three blocks of the sheet
  // must follow that count.
  for (int block = 1; block <= 3; ++block) {
    const std::string n = std::to_string(block);
    for (int i = 0; i <= 8; ++i)
      for (const std::string& name : {"DescriptLab" + n, "ValueR" + n, "ValueV" + n, "ValueT" + n, "ValueSum" + n})
        EXPECT_EQ(Shown(ControlId(name, i)), i <= 2) << name << i;
  }
  // Titles 600 above their first rows, headings one line above them, over the coloured columns.
  EXPECT_EQ(Top(ControlId("HeadLable", 0)), 0);
  EXPECT_EQ(Top(ControlId("HeadLable", 1)), 2235 - 600);
  EXPECT_EQ(Top(ControlId("HeadLable", 2)), 3870 - 600);
  EXPECT_EQ(Top(ControlId("PartLab", 0)), 360);
  EXPECT_EQ(Top(ControlId("PartLab", 7)), 2235 - 240);  // block 2's radiators, its first column
  EXPECT_EQ(sheet.Left(ControlId("PartLab", 7)), 2040);
  EXPECT_EQ(Top(ControlId("Rshape", 1)), 2235 - 240);
  // One heading line, three rows and the sum row: from 1995 the shape reaches 1995 + 1200 = 3195,
  // the lower edge of the sum row at 2235 + 720.
  EXPECT_EQ(sheet.Height(ControlId("Rshape", 1)), 240 + 720 + 240);
  // The sums print as the row after the last unit.
  EXPECT_EQ(Top("ValueSum1s"), 600 + 720);
  EXPECT_EQ(Top("DescriptLab3Sum"), 3870 + 720);
  EXPECT_TRUE(Shown("ValueR2s"));
}

TEST_F(ResPrintSheet, WithoutVisibleRowsTwoRowsShowAndRowEightNeverCounts) {
  ShowRows(0);
  // If row 8 counted, LastRow would be 8 instead of the minimum 1.
  res.SetVisible(ControlId("DescriptLab1", 8), true);
  ResPrint_Form form(sheet);
  form.SetData(res);
  EXPECT_EQ(form.LastRow, 1);
  EXPECT_TRUE(Shown(ControlId("ValueR1", 1)));
  EXPECT_FALSE(Shown(ControlId("ValueR1", 2)));
  EXPECT_FALSE(Shown(ControlId("DescriptLab1", 8)));

  // Rows a longer sheet showed are hidden again.
  ShowRows(6);
  // The same form is filled again on purpose: rows shown by one SetData must be hidden by a later,
  // shorter one.
  form.SetData(res);
  EXPECT_TRUE(Shown(ControlId("ValueV2", 5)));
  ShowRows(3);
  form.SetData(res);
  EXPECT_FALSE(Shown(ControlId("ValueV2", 5)));
}

// The pointers lead into `page`, in drawing order, so the page must outlive the result.
std::vector<const TextOp*> ResPrintTextsOf(const CanvasPage& page) {
  std::vector<const TextOp*> out;
  for (const CanvasOp& op : page.ops)
    if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t);
  return out;
}

// Takes the first exact match; nullptr means the text was not drawn.
const TextOp* ResPrintFindText(const std::vector<const TextOp*>& texts, const std::string& text) {
  const auto it = std::find_if(texts.begin(), texts.end(), [&](const TextOp* t) { return t->text == text; });
  return it == texts.end() ? nullptr : *it;
}

TEST_F(ResPrintSheet, ThePrintButtonPrintsTheSheetWithTheWindowsTextsAndSums) {
  InstallPrinting();
  res.SetCaption(ControlId("DescriptLab1", 0), "Panna");
  res.SetCaption(ControlId("ValueR1", 0), "12.5");
  res.SetCaption(ControlId("DescriptLab2", 2), "Solceller");
  res.SetCaption(ControlId("DescriptLab1", 5), "Gömd");
  // No value adds up to 999, so finding it in print shows that the sum is copied from the window
  // and not calculated again.
  res.SetCaption("ValueSum3s", "999");
  // The click runs through the window's event dispatch and the PrintHeatUsage link to
  // PrintHeatUsageSheet.
  res::DispatchResEvent(res, {"Print_heatusage_Command", kNoIndex, res::ResEventKind::Click});

  EXPECT_EQ(sheet.Caption(ControlId("ValueR1", 0)), "12.5");
  EXPECT_EQ(titles, (std::vector<std::string>{"Energitillförsel|1|"}));
  ASSERT_EQ(Documents().size(), 1u);
  ASSERT_EQ(Documents()[0].pages.size(), 1u);
  const CanvasPage& page = Documents()[0].pages[0];
  const PictureOp* printed = nullptr;
  for (const CanvasOp& op : page.ops)
    if (const auto* p = std::get_if<PictureOp>(&op)) printed = p;
  ASSERT_NE(printed, nullptr);
  // 1.6 cm from the left, 0 + 2 cm from the top: 907.09 and 1133.86 twips.
  EXPECT_NEAR(printed->at.x, 907.09, 0.01);
  EXPECT_NEAR(printed->at.y, 1133.86, 0.01);

  ASSERT_TRUE(printed->picture && printed->picture->drawing);
  // The sheet is printed as one picture with its own drawing inside. Positions in it are the
  // form's, which is why the value is expected at 600 without the page margin.
  const CanvasPage& drawn = *printed->picture->drawing;
  const std::vector<const TextOp*> texts = ResPrintTextsOf(drawn);
  for (const char* text : {"Panna", "Solceller", "999", "SUMMA", "Köpt bränsle för värmeproduktion"})
    EXPECT_NE(ResPrintFindText(texts, text), nullptr) << text;
  EXPECT_EQ(ResPrintFindText(texts, "Gömd"), nullptr);  // row 5 is not shown
  // A value stands centred in its column (2040 .. 3040) on its row (600).
  const TextOp* value = ResPrintFindText(texts, "12.5");
  ASSERT_NE(value, nullptr);
  EXPECT_GT(value->at.x, 2040);
  EXPECT_EQ(value->at.y, 600);
  // Each block's four coloured columns.
  int yellow = 0;
  // Counts a single fill colour, which is expected once in each of the three blocks.
  for (const CanvasOp& op : drawn.ops)
    if (const auto* r = std::get_if<RectOp>(&op); r != nullptr && r->brush.colour == 0x80FFFF) ++yellow;
  EXPECT_EQ(yellow, 3);
}

TEST_F(ResPrintSheet, TheButtonWaitsForTheSheetAndThePrintingServices) {
  res::Form_Load(res);
  EXPECT_FALSE(res.Enabled("Print_heatusage_Command"));
  EXPECT_EQ(res.ToolTipText("Print_heatusage_Command"), "Inte tillgängligt ännu");
  res::DispatchResEvent(res, {"Print_heatusage_Command", kNoIndex, res::ResEventKind::Click});
  EXPECT_TRUE(Documents().empty());

  // The sheet alone is not enough.
  resultWindowLinks().PrintHeatUsage = [this](FormAccess& window) { PrintHeatUsageSheet(sheet, window); };
  // Form_Load sets the button from the links present at that moment, so each stage loads a new
  // window that carries nothing over.
  MapFormLayout second("Res");
  res::AddResultWindowControls(second);
  res::Form_Load(second);
  EXPECT_FALSE(second.Enabled("Print_heatusage_Command"));

  InstallPrinting();
  MapFormLayout third("Res");
  res::AddResultWindowControls(third);
  res::Form_Load(third);
  EXPECT_TRUE(third.Enabled("Print_heatusage_Command"));
  EXPECT_EQ(third.ToolTipText("Print_heatusage_Command"), "");
}

TEST_F(ResPrintSheet, AFailedPrintoutIsAbandonedAndReported) {
  InstallPrinting();
  // Must come after InstallPrinting, which would otherwise put the recording version back.
  resultOutputLinks().PrintBlankett = [](const std::string&, Integer, const std::string&, Integer) {
    throw std::runtime_error("skrivaren svarar inte");
  };
  // The exception has to be caught inside this call: the message box gets its text after the fixed
  // prefix, and the begun document does not appear among the printed ones.
  PrintHeatUsageSheet(sheet, res);
  EXPECT_TRUE(Documents().empty());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Utskriften kunde inte göras: skrivaren svarar inte");
}

}  // namespace
}  // namespace qn7
