// The print page's panel on paper: each shown text at its place on the panel, hidden rows left
// out, the check boxes drawn with their marks.
#include "dialogs/supply/heat_system_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "dialogs/supply/heat_system_print.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/form_access.h"

namespace qn7 {
namespace {

MapFormAccess HspoPage() {
  MapFormAccess page(kHeatSystemPrintForm);
  page.Add("Label1", "Label", 0).caption = "Byggnadsdata";
  for (int r = 0; r < 20; ++r) {
    for (const char* name : {"OutDTemp", "FramTemp", "ReturTemp"}) page.Add(name, "Label", r);
    page.Add("FrLeLabel", "Label", r).caption = "Brytpunkt 1";
  }
  for (int s = 0; s <= 60; ++s) page.Add("Sort", "Label", s).caption = "[°C]";
  for (int b = 0; b < 2; ++b) {
    page.Add("FramLedningsBryt", "Label", b);
    page.Add("ReturShow", "CheckBox", b).caption = "Visa returtemp";
    page.Add("LowConst", "CheckBox", b).caption = "under";
    page.Add("HighConst", "CheckBox", b).caption = "över";
  }
  page.Add("FramWater", "Label");
  return page;
}

const TextOp* HspoFind(const RecordingCanvas& c, const std::string& text, double y) {
  for (const CanvasOp& op : c.Ops())
    if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text == text && t->at.y == y) return t;
  return nullptr;
}

int HspoTextsAt(const RecordingCanvas& c, double y) {
  int n = 0;
  for (const CanvasOp& op : c.Ops())
    if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->at.y == y) ++n;
  return n;
}

TEST(HeatSystemPrintout, TheShownTextsStandAtTheirPlacesOnThePanel) {
  MapFormAccess page = HspoPage();
  // One break point above; below, the ventilation curve's ends and its lower end held constant.
  Primärenergi supply;
  supply.FrRadCurvFrBryt = 1;
  supply.FrVentCurvLowConst = 1;
  supply.FrWaterFram = 55.0f;
  Primärenergi::Curve curve{};
  curve.at(1, 0) = -25, curve.at(2, 0) = 60, curve.at(3, 0) = 50;
  curve.at(1, -1) = 18, curve.at(2, -1) = 22, curve.at(3, -1) = 20;
  curve.at(1, 1) = 0, curve.at(2, 1) = 40, curve.at(3, 1) = 32;
  Systemprint_PrintIt(page, supply, curve);

  RecordingCanvas c(20000, 20000);
  const double left = 500, top = 1000;
  DrawSystemprintPanel(c, page, left, top);
  // The heading, 13.5 points, centred over 720..9735.
  const TextOp* title = HspoFind(c, "Byggnadsdata", top + 240);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font.size, 13.5);
  c.SetFontSize(13.5);
  EXPECT_NEAR(title->at.x + c.TextWidth("Byggnadsdata") / 2, left + 720 + 9015 / 2.0, 0.5);
  c.SetFontSize(8.25);
  // Row 0 (lowest outdoor temperature) at 2160: -25 centred in 1920..2925, 60 in 3360..4365.
  const TextOp* low = HspoFind(c, "-25", top + 2160);
  ASSERT_NE(low, nullptr);
  EXPECT_NEAR(low->at.x + c.TextWidth("-25") / 2, left + 1920 + 502.5, 0.5);
  ASSERT_NE(HspoFind(c, "60", top + 2160), nullptr);
  EXPECT_NEAR(HspoFind(c, "60", top + 2160)->at.x + c.TextWidth("60") / 2, left + 3360 + 502.5, 0.5);
  // Its unit right after the value field: 1920 + 1005 = 2925.
  const TextOp* unit = HspoFind(c, "[°C]", top + 2160);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->at.x, left + 2925);
  // Break point 1 is row 1 at 2880; row 2 (highest) at 5760.
  EXPECT_NE(HspoFind(c, "Brytpunkt 1", top + 2880), nullptr);
  EXPECT_NE(HspoFind(c, "32", top + 2880), nullptr);
  EXPECT_NE(HspoFind(c, "18", top + 5760), nullptr);
  // Rows 3..9 are hidden: nothing at 3240 .. 5400.
  for (int r = 3; r <= 9; ++r) EXPECT_EQ(HspoTextsAt(c, top + 3240 + 360 * (r - 3)), 0) << r;
  // The lower block: the ventilation curve's lowest end at 7680 (-18, 70, 60), highest at 11280.
  EXPECT_NE(HspoFind(c, "70", top + 7680), nullptr);
  EXPECT_NE(HspoFind(c, "20", top + 11280), nullptr);
  EXPECT_EQ(HspoTextsAt(c, top + 8400), 0);  // no break point
  // The counts at 2520 and 8040, the hot-water line at 12360.
  EXPECT_NE(HspoFind(c, "1", top + 2520), nullptr);
  EXPECT_NE(HspoFind(c, "0", top + 8040), nullptr);
  EXPECT_NE(HspoFind(c, "55", top + 12360), nullptr);

  // Six boxes of 180 twips; the ticked "under" below (11580 + 300) crossed by two lines.
  int boxes = 0, crosses = 0;
  for (const CanvasOp& op : c.Ops()) {
    if (const auto* r = std::get_if<RectOp>(&op)) {
      ++boxes;
      EXPECT_NEAR(r->rect.right - r->rect.left, 180, 1);
    }
    if (const auto* l = std::get_if<LineOp>(&op)) {
      ++crosses;
      EXPECT_NEAR(std::min(l->from.y, l->to.y), top + 11880, 1);
    }
  }
  EXPECT_EQ(boxes, 6);
  EXPECT_EQ(crosses, 2);
  EXPECT_NE(HspoFind(c, "Visa returtemp", top + 5940), nullptr);
  EXPECT_NE(HspoFind(c, "under", top + 11880), nullptr);
}

}  // namespace
}  // namespace qn7
