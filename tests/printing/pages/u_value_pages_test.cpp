// The mean U-value pages: the table from the building's envelope as stored, crossed out on a
// negative net area; the thermal-bridge page stacking its lists and placing the table by the
// room they leave.
#include "printing/pages/u_value_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/project_input.h"
#include "model/envelope/um_summary_figures.h"
#include "printing/um_print_pages.h"
#include "printing/printout_fixture.h"

namespace qn7 {
namespace {

constexpr double kUvalTestCm = 1440.0 / 2.54;
// The pictures reach from 1.6 cm to 1 mm short of the area's edge at 19.7 cm, where the frame's
// line runs: 18.0 cm over a list of 10620 twips shrinks it by 0.960897.
constexpr double kListShrink = 18.0 * kUvalTestCm / 10620;

class UValuePages : public test::PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    // The stored envelope: a south wall of 100 m² of U 0.2 with 10 m² of windows of U 1.0.
    Bv().Bv_Wall(0, 0) = 100;
    Bv().Bv_Wall(0, 2) = 0.2f;
    Bv().Bv_Window(0, 0) = 10;
    Bv().Bv_Window(0, 2) = 1.0f;
  }
  static void AddPoints(UmClass& set, int n) {
    set.SetPoint_Bridge_Nr(static_cast<Integer>(n));
    for (Integer i = 1; i <= n; ++i) {
      set.SetPoint_Bridge_Name(i, "Punkt " + std::to_string(i));
      set.SetPoint_Bridge_Uvalue(i, 0.5f);
    }
  }
  static void AddLine(UmClass& set) {
    set.SetLength_Bridge_Nr(1);
    set.SetLength_Bridge_Name(1, "Bjälklag");
    set.SetLength_Bridge_Uvalue(1, 0.25f);
    set.SetLength_Bridge_Length(1, 12);
  }
  std::vector<PictureOp> Pictures() const {
    std::vector<PictureOp> out;
    for (const CanvasOp& op : printer_->CurrentPage().ops)
      if (const auto* p = std::get_if<PictureOp>(&op)) out.push_back(*p);
    return out;
  }
  bool OnPage(const std::string& text) const {
    for (const TextOp& t : test::TextsWithPictures(printer_->CurrentPage()))
      if (t.text == text) return true;
    return false;
  }

  PrintUval1Form page;
};

TEST_F(UValuePages, TheTableIsTheStoredEnvelopesAndLeavesThePendingEditsAlone) {
  LoadConstructionWorkSet();
  Work().Bvtt_Window(0, 0) = 25;  // typed in the construction summary, not stored
  UmClass none;
  page.Draw_VISNINGSDATA(none);
  // South: UA = 10 * 1.0 + 90 * 0.2 = 28 W/K, mean U = 28 / 100 = 0.28.
  EXPECT_NEAR(page.Table.at(kSummaryUA, 1), 28.0, 1e-4);
  EXPECT_NEAR(page.Table.at(kSummaryMeanU, 1), 0.28, 1e-6);
  EXPECT_FALSE(page.Table.negativeNetArea);
  EXPECT_EQ(Work().Bvtt_Window(0, 0), 25.0f);

  page.PrintPose(none);
  const std::vector<PictureOp> pictures = Pictures();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_NEAR(pictures[0].at.x, 1.6 * kUvalTestCm, 0.5);
  EXPECT_NEAR(pictures[0].at.y, 5.0 * kUvalTestCm, 0.5);
  EXPECT_TRUE(OnPage("28.00"));
  EXPECT_FALSE(OnPage("Areafel!"));
}

TEST_F(UValuePages, ANegativeNetAreaCrossesTheTableOut) {
  Bv().Bv_Window(0, 0) = 120;  // more window than wall
  UmClass none;
  page.PrintPose(none);
  EXPECT_TRUE(page.Table.negativeNetArea);
  EXPECT_TRUE(OnPage("Areafel!"));
  // Two lines cross the table's figures out: one rising, one falling, each over most of it.
  const std::vector<PictureOp> pictures = Pictures();
  ASSERT_EQ(pictures.size(), 1u);
  int rising = 0, falling = 0;
  for (const CanvasOp& op : pictures[0].picture->drawing->ops) {
    const auto* l = std::get_if<LineOp>(&op);
    if (l == nullptr || l->to.x - l->from.x < 5000) continue;
    rising += l->from.y - l->to.y > 3000 ? 1 : 0;
    falling += l->to.y - l->from.y > 3000 ? 1 : 0;
  }
  EXPECT_EQ(rising, 1);
  EXPECT_EQ(falling, 1);
}

TEST_F(UValuePages, TheThermalBridgePageStacksItsListsAndPlacesTheTableByTheRoomLeft) {
  struct Case {
    const char* what;
    int points;
    bool line;
    std::vector<double> topsCm;  // lists, then the table
  };
  // A list of n groups is (975 + 240 n) twips high, shrunk: 2 points 2.4661 cm, 25 points
  // 11.8220 cm, a line 2.0593 cm; each next list 0.3 cm below.
  const Case cases[] = {
      {"no groups: the table alone at 8 cm", 0, false, {8.0}},
      {"two points and a line: the table at 18 cm", 2, true, {5.0, 7.7661, 18.0}},
      {"25 points end at 16.82 cm: the table at 18", 25, false, {5.0, 18.0}},
      {"25 points and a line end at 19.18 cm: no table", 25, true, {5.0, 17.1220}},
      // 8175 twips shrunk: 13.8559 cm, so the list with its empty band ends at 19.16 cm.
      {"30 points keep a band for the 5 unlisted: no table", 30, false, {5.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer_->KillDoc();
    UmClass set;
    if (c.points > 0) AddPoints(set, c.points);
    if (c.line) AddLine(set);
    page.PrinHole(set);
    const std::vector<PictureOp> pictures = Pictures();
    ASSERT_EQ(pictures.size(), c.topsCm.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      EXPECT_NEAR(pictures[i].at.x, 1.6 * kUvalTestCm, 0.5) << i;
      EXPECT_NEAR(pictures[i].at.y, c.topsCm[i] * kUvalTestCm, 1.0) << i;
    }
  }
  EXPECT_NEAR(kListShrink * (975 + 2 * 240) / kUvalTestCm, 2.4661, 1e-4);
}

TEST_F(UValuePages, AGroupListIsAsHighAsItsGroupsAndListsTheFirst25) {
  const struct {
    int groups;
    double height;  // 975 + 240 n twips
  } cases[] = {{0, 975}, {25, 6975}, {30, 8175}};
  for (const auto& c : cases) {
    UmClass set;
    if (c.groups > 0) AddPoints(set, c.groups);
    const Integer count = BridgeGroupCount(set, BridgeGroupKind::Point);
    EXPECT_DOUBLE_EQ(BridgeGroupTableHeight(count), c.height) << c.groups;
    RecordingCanvas list(kBridgeGroupTableWidth, BridgeGroupTableHeight(count));
    DrawBridgeGroupTable(list, set, BridgeGroupKind::Point, 0, 0);
    bool last = false, beyond = false;
    for (const CanvasOp& op : list.Ops())
      if (const auto* t = std::get_if<TextOp>(&op)) {
        last |= t->text == "Punkt 25";
        beyond |= t->text == "Punkt 26";
      }
    EXPECT_EQ(last, c.groups >= 25) << c.groups;
    EXPECT_FALSE(beyond);
    // The light-grey ground covers the whole picture, the band too; each listed row's name cell
    // (0..3405 twips) stands on white.
    int ground = 0, nameCells = 0;
    for (const CanvasOp& op : list.Ops()) {
      const auto* r = std::get_if<RectOp>(&op);
      if (r == nullptr || r->brush.style == fill_style::Transparent) continue;
      ground += r->brush.colour == 0xF0F0F0 && r->rect.Height() == c.height && r->rect.Width() == 10620 ? 1 : 0;
      nameCells += r->brush.colour == 0xFFFFFF && r->rect.left == 0 && r->rect.Width() == 3405 ? 1 : 0;
    }
    EXPECT_EQ(ground, 1) << c.groups;
    EXPECT_EQ(nameCells, std::min(c.groups, 25)) << c.groups;
  }
}

}  // namespace
}  // namespace qn7
