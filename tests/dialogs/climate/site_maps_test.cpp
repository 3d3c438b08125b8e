/*
 * Checks reading of the map outline file and the drawing of a site map from it. The reader is
 * tried on small files written to a scratch folder and on the shipped outlines. The drawing goes
 * to a recording canvas, so the tests can pick out operations by index and compare their positions
 * in twips with the degrees they came from.
 */
#include "dialogs/climate/site_maps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <variant>

#include "support/scratch_folder.h"

namespace qn7 {
namespace {

TEST(SiteMaps, OutlineFileIsReadWholeOrNotAtAll) {
  test::ScratchFolder folder;
  const auto good = folder / "good.txt";
  const auto bad = folder / "bad.txt";
  // A header gives the kind and the number of points that follow, each as longitude then latitude;
  // the # line yields no outline.
  std::ofstream(good) << "# notice\nC 2\n11.5 58.0\n12.0 58.5\nB 3\n20 65\n21 66\n22 67\n";
  // The header promises three points but only two follow, so the read must fail.
  std::ofstream(bad) << "C 3\n11.5 58.0\n12.0 58.5\n";
  std::vector<MapOutline> outlines;
  ASSERT_TRUE(ReadMapOutlines(good.string(), outlines));
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_EQ(outlines[0].kind, 'C');
  EXPECT_EQ(outlines[0].points[1], (CanvasPoint{12.0, 58.5}));
  EXPECT_EQ(outlines[1].kind, 'B');
  EXPECT_EQ(outlines[1].points.size(), 3u);
  EXPECT_FALSE(ReadMapOutlines(bad.string(), outlines));
  EXPECT_EQ(outlines.size(), 2u);  // kept as it was
  EXPECT_FALSE(ReadMapOutlines((folder / "none.txt").string(), outlines));
}

TEST(SiteMaps, TheShippedOutlinesCoverTheMaps) {
  std::vector<MapOutline> outlines;
  ASSERT_TRUE(ReadMapOutlines(std::string(QN7_SOURCE_DIR) + "/data/Climate/site_map_outlines.txt", outlines));
  // Coast, lakes and borders all present, and some coast inside each map's extent.
  int kinds[3] = {}, inSweden = 0, inEstonia = 0;
  for (const MapOutline& o : outlines) {
    ++kinds[o.kind == 'C' ? 0 : o.kind == 'L' ? 1 : 2];
    for (const CanvasPoint& p : o.points) {
      // The comparison adds 0 or 1 per point. The two boxes overlap: a coast point at 22 E, 58 N
      // counts in both.
      inSweden += o.kind == 'C' && p.x > 11 && p.x < 24 && p.y > 55 && p.y < 66;
      inEstonia += o.kind == 'C' && p.x > 21 && p.x < 28.5 && p.y > 57.5 && p.y < 59.75;
    }
  }
  for (int k : kinds) EXPECT_GT(k, 0);
  EXPECT_GT(inSweden, 500);
  EXPECT_GT(inEstonia, 50);
}

TEST(SiteMaps, DotsOverOutlinesAndTheMarkerLast) {
  ClimateFileList list;
  list.LastRow = 7;
  // East longitudes are negative in the list, while the map's x grows eastward, so -18.07 is drawn
  // at 18.07.
  list.Rows[3] = {"x", "", "", 59.35f, -18.07f, 6.6f, "Stockholm version 2000", "", 3};
  list.Rows[6] = {"a", "", "", 57.7f, -12.0f, 8, "A", "", 57000};
  list.Rows[7] = {"b", "", "", 65.6f, -22.1f, 2, "B", "", 57001};
  const std::vector<MapOutline> outlines = {{'C', {{10, 57}, {11, 58}}}, {'B', {{12, 60}, {13, 61}}}};
  RecordingCanvas map(4365, 6855);
  DrawSiteMap(map, SiteMapKind::SwedenShown, outlines, list, false, 7);
  EXPECT_EQ(map.ScaleLeft(), 8.15);
  EXPECT_EQ(map.ScaleTop(), 69.2);
  const auto& ops = map.Ops();
  ASSERT_EQ(ops.size(), 2u + 3 * 2);  // two outlines; two dots and the marker, each filled then outlined
  EXPECT_TRUE(std::holds_alternative<PolylineOp>(ops[0]));
  // Twips per degree across: 4365 / (26 - 8.15) = 244.5; row 6 at 12.0 E: (12.0 - 8.15) x 244.5.
  const double perDegree = 4365 / (26 - 8.15);
  const auto& dot = std::get<EllipseOp>(ops[2]);
  EXPECT_NEAR(dot.centre.x, (12.0 - 8.15) * perDegree, 1e-6);
  EXPECT_NEAR(dot.centre.y, (69.2 - 57.7f) * 6855 / (69.2 - 54.3), 1e-3);
  EXPECT_NEAR(dot.radiusX, 0.2 * perDegree, 1e-6);
  EXPECT_EQ(dot.brush.colour, 0x0000FF);
  EXPECT_EQ(std::get<EllipseOp>(ops[3]).pen.colour, 0x000000);
  // Operations 0 and 1 are the outlines, 2 to 5 the dots of rows 6 and 7, so 6 is the marker's
  // fill, centred on row 7.
  const auto& marker = std::get<EllipseOp>(ops[6]);
  EXPECT_NEAR(marker.centre.x, (22.1 - 8.15) * perDegree, 1e-3);
  EXPECT_NEAR(marker.radiusX, 0.5 * perDegree, 1e-6);
  EXPECT_EQ(marker.brush.colour, 0x00FFFF);
  // The old sites listed instead: rows 0..5 (those not found lie at 0, 0), no marker; the
  // list's scale.
  DrawSiteMap(map, SiteMapKind::SwedenListed, {}, list, true, -1);
  EXPECT_EQ(map.ScaleLeft(), 8.65);
  // Twelve, not twenty: the second drawing replaces the first one's eight operations.
  ASSERT_EQ(map.Ops().size(), 6u * 2);
  // Two operations per row put row 3's fill at index 6.
  EXPECT_NEAR(std::get<EllipseOp>(map.Ops()[6]).centre.x, (18.07 - 8.65) * 4365 / (26 - 8.65), 1e-3);
}

}  // namespace
}  // namespace qn7
