// The energy supply result sheet as the program holds it, a window never shown: the result
// window's print button lays it out and prints its picture box with the window's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "app/result_output_link_install.h"
#include "dialogs/supply/res_print.h"
#include "gui/dialogs/supply/res_print_form.h"
#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_events.h"
#include "results/window/result_window_links.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

class ResPrintFormWindow : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    res::AddResultWindowControls(result);
    for (int i = 0; i <= 8; ++i) result.SetVisible(ControlId("DescriptLab1", i), i < 3);
    result.SetCaption(ControlId("DescriptLab1", 0), "Panna");
    result.SetCaption(ControlId("DescriptLab1", 5), "Gömd");
    result.SetCaption(ControlId("ValueR2", 1), "4711");
    ResultOutputLinks& links = resultOutputLinks();
    links.PreparePrinter = [](Integer, Long, Integer, Long) { CurrentPrinter().SetScaleMode(scale_mode::Centimetres); };
    links.PrintBlankett = [](const std::string&, Integer, const std::string&, Integer) {};
  }
  void TearDown() override {
    resultOutputLinks() = {};
    InstallResultOutputLinks();  // the wiring of the start
    resultWindowLinks() = {};
    StateTest::TearDown();
  }
  MapFormLayout result{"Res"};
};

TEST_F(ResPrintFormWindow, ThePrintButtonPrintsTheProgramsSheetLaidOutForTheShownRows) {
  InstallResPrintFormLink();
  res::DispatchResEvent(result, {"Print_heatusage_Command", kNoIndex, res::ResEventKind::Click});

  const auto& documents = dynamic_cast<RecordingPrinter&>(CurrentPrinter()).Documents();
  ASSERT_EQ(documents.size(), 1u);
  const PictureOp* printed = nullptr;
  for (const CanvasOp& op : documents[0].pages.at(0).ops)
    if (const auto* p = std::get_if<PictureOp>(&op)) printed = p;
  ASSERT_TRUE(printed != nullptr && printed->picture && printed->picture->drawing);

  std::vector<std::string> texts;
  const TextOp* moved = nullptr;
  int yellow = 0;
  for (const CanvasOp& op : printed->picture->drawing->ops) {
    if (const auto* t = std::get_if<TextOp>(&op)) {
      texts.push_back(t->text);
      if (t->text == "4711") moved = t;
    }
    if (const auto* r = std::get_if<RectOp>(&op); r != nullptr && r->brush.colour == 0x80FFFF) ++yellow;
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Panna"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Gömd"), texts.end());
  EXPECT_EQ(yellow, 3);
  // Block 2 moved up to 2235 (three rows: 600 + 720 + 915); its row 1 one line lower.
  ASSERT_NE(moved, nullptr);
  EXPECT_NEAR(moved->at.y, 2235 + 240, 15);

  // The sheet keeps its design places where the layout does not move them.
  QtFormAccess& sheet = ResPrintSheet().form();
  EXPECT_NEAR(sheet.Left(ControlId("ValueT1", 0)), 4060, 15);
  EXPECT_FALSE(sheet.Visible(ControlId("ValueT1", 3)));
  EXPECT_EQ(sheet.Caption(ControlId("ValueR2", 1)), "4711");
}

}  // namespace
}  // namespace qn7::gui
