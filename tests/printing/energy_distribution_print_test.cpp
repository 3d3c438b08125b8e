// The energy distribution page: the simple view's seven rows at 9..12 and 14..16 cm with the pie
// below the bar chart; the detailed view's rows, headings, boxes and separators where the panel
// places them, east and west names beside their own figures; the waste water never printed; one
// or three value columns.
#include "printing/energy_distribution_print.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "platform/printer.h"

namespace qn7 {
namespace {

// An inch is 1440 twips and 2.54 cm, so a centimetre is about 566.93 twips. Recorded operations
// are in twips; dividing by this gives the centimetres the expectations are written in.
constexpr double kDistributionTwipsPerCm = 1440 / 2.54;

// A text found on the page, its position already divided down to centimetres.
struct DistributionPrinted {
  std::string text;
  double x = 0;
  double y = 0;
};

// Each label and figure carries its own index in its text, so the recorded page tells which entry
// was put where. A test sets the view's flags on in, calls Print(), then checks the returned texts
// and the page that Print() stores.
class EnergyDistributionPage : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int r = 0; r < kDistributionLabels; ++r) {
      const auto i = static_cast<std::size_t>(r);
      in.name[i] = "N" + std::to_string(r);
      in.day[i] = "D" + std::to_string(r);
      in.night[i] = "M" + std::to_string(r);
      in.total[i] = "T" + std::to_string(r);
    }
    in.headers = {"Dag", "Natt", "Totalt"};
    in.groups = {"G0", "G1", "G2", "G3"};
    // The colour identifies the legend entry: box 4 is 0x14 and box 13 is 0x1D.
    for (int b = 0; b < kDistributionLegendBoxes; ++b) in.boxes[static_cast<std::size_t>(b)] = {0x10 + b, fill_style::Solid};
    // The charts differ in size, so a picture's width tells them apart: 2000 twips for the bars,
    // 1000 for the pie.
    RecordingCanvas bars(2000, 1500);
    bars.Line(0, 0, 2000, 1500);
    in.chart = bars.Snapshot();
    RecordingCanvas pie(1000, 1000);
    pie.Line(0, 0, 1000, 1000);
    in.chart2 = pie.Snapshot();
  }
  // Prints the page and returns its texts (cm) and its pictures and boxes.
  std::vector<DistributionPrinted> Print() {
    RecordingPrinter printer;
    printer.SetScaleMode(scale_mode::Centimetres);
    PrintEnergyDistributionPage(printer, in);
    printer.EndDoc();
    // The printer is local to this call, so the page is copied into the fixture before the printer
    // goes. at(0) throws when nothing was printed, which fails the test.
    page = printer.Documents().at(0).pages.at(0);
    std::vector<DistributionPrinted> texts;
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back({t->text, t->at.x / kDistributionTwipsPerCm, t->at.y / kDistributionTwipsPerCm});
    return texts;
  }
  // Compares whole texts, so N1 does not match N10, and gives the first hit or null. The result
  // points into texts and is valid only while that vector lives.
  static const DistributionPrinted* Find(const std::vector<DistributionPrinted>& texts, const std::string& text) {
    for (const DistributionPrinted& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  EnergyDistributionPrintInput in;
  CanvasPage page;
};

TEST_F(EnergyDistributionPage, TheSimpleViewPrintsSevenRowsWithAGapAndBothCharts) {
  // Gives three value columns: day at 8 cm, night at 9.5 and total at 11.
  in.dayParts = true;
  const std::vector<DistributionPrinted> texts = Print();
  // Row r stands at 9 + r cm up to row 3 and at 10 + r from row 4, which leaves the gap at 13 cm.
  const struct {
    int row;
    double y;
  } rows[] = {{0, 9}, {1, 10}, {2, 11}, {3, 12}, {4, 14}, {5, 15}, {6, 16}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    const std::string n = std::to_string(r.row);
    for (const auto& [prefix, x] : {std::pair{"N", 3.0}, {"D", 8.0}, {"M", 9.5}, {"T", 11.0}}) {
      const DistributionPrinted* p = Find(texts, prefix + n);
      ASSERT_TRUE(p) << prefix << n;
      EXPECT_NEAR(p->x, x, 1e-6);
      EXPECT_NEAR(p->y, r.y, 1e-6);
    }
  }
  EXPECT_NEAR(Find(texts, "Natt")->x, 9.5, 1e-6);
  EXPECT_NEAR(Find(texts, "Totalt")->y, 8, 1e-6);
  EXPECT_FALSE(Find(texts, "N29")) << "waste water";
  EXPECT_FALSE(Find(texts, "N7")) << "the detailed rows";
  std::vector<const PictureOp*> pictures;
  std::vector<const RectOp*> boxes;
  for (const CanvasOp& op : page.ops) {
    if (const auto* p = std::get_if<PictureOp>(&op)) pictures.push_back(p);
    if (const auto* b = std::get_if<RectOp>(&op)) boxes.push_back(b);
  }
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_NEAR(pictures[0]->at.x / kDistributionTwipsPerCm, 12, 1e-6);
  EXPECT_NEAR(pictures[0]->at.y / kDistributionTwipsPerCm, 9, 1e-6);
  EXPECT_NEAR(pictures[0]->widthTwips, 2000, 1e-6) << "the picture's own size";
  EXPECT_NEAR(pictures[1]->at.y / kDistributionTwipsPerCm, 13, 1e-6);
  // Each row's box twice: filled in its colour, then outlined in black.
  ASSERT_EQ(boxes.size(), 14u);
  // With two boxes a row, index 8 is the fill of row 4 and index 9 its outline. The fill starts at
  // the row's own 14 cm and is half a centimetre high.
  EXPECT_EQ(boxes[8]->brush.colour, 0x14);
  EXPECT_NEAR(boxes[8]->rect.top / kDistributionTwipsPerCm, 14, 1e-6);
  EXPECT_NEAR(boxes[8]->rect.bottom / kDistributionTwipsPerCm, 14.5, 1e-6);
  EXPECT_NEAR(boxes[8]->rect.right / kDistributionTwipsPerCm, 2.5, 1e-6);
  EXPECT_EQ(boxes[9]->pen.colour, 0);
}

TEST_F(EnergyDistributionPage, TheDetailedViewPlacesThePanelOnThePage) {
  // dayParts keeps its default here, so one value column is expected although SetUp filled the day
  // and night figures too.
  in.detailed = true;
  const std::vector<DistributionPrinted> texts = Print();
  // (t - 5760) / 600 + 18 by hand for the panel's tops.
  const struct {
    std::string name;   // the name label printed there
    std::string value;  // the figure beside it
    double y;
  } rows[] = {{"N14", "T14", 9.1},  {"N16", "T15", 9.6},  {"N15", "T16", 10.1}, {"N17", "T17", 10.6},
              {"N13", "T13", 11.1}, {"N20", "T19", 12.5}, {"N19", "T20", 13.0}, {"N26", "T25", 15.4},
              {"N25", "T26", 15.9}, {"N23", "T23", 16.9}, {"N11", "T11", 17.5}, {"N22", "T22", 18.4},
              {"N28", "T28", 18.9}, {"N10", "T10", 19.4}, {"N9", "T9", 20.2},   {"N8", "T8", 21.0},
              {"N7", "T7", 21.8}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const DistributionPrinted* n = Find(texts, r.name);
    const DistributionPrinted* v = Find(texts, r.value);
    ASSERT_TRUE(n && v);
    EXPECT_NEAR(n->y, r.y, 1e-5);
    EXPECT_NEAR(v->y, r.y, 1e-5);
    EXPECT_NEAR(n->x, 3, 1e-6);
    EXPECT_NEAR(v->x, 10, 1e-6) << "one column: the totals at 10 cm";
  }
  EXPECT_FALSE(Find(texts, "D14")) << "no day column";
  EXPECT_FALSE(Find(texts, "Dag"));
  EXPECT_NEAR(Find(texts, "Totalt")->x, 10, 1e-6);
  for (const auto& [g, y] : {std::pair{"G0", 8.7}, {"G1", 11.6}, {"G2", 14.5}, {"G3", 18.0}}) EXPECT_NEAR(Find(texts, g)->y, y, 1e-5);
  EXPECT_FALSE(Find(texts, "N30"));
  EXPECT_FALSE(Find(texts, "T30"));

  std::size_t pictures = 0;
  std::vector<const RectOp*> boxes;
  std::vector<const LineOp*> lines;
  for (const CanvasOp& op : page.ops) {
    if (std::holds_alternative<PictureOp>(op)) ++pictures;
    if (const auto* b = std::get_if<RectOp>(&op)) boxes.push_back(b);
    if (const auto* l = std::get_if<LineOp>(&op)) lines.push_back(l);
  }
  // SetUp supplies chart2 for this view as well, so a single picture shows that the view leaves it
  // out.
  EXPECT_EQ(pictures, 1u) << "the pie is not printed";
  ASSERT_EQ(boxes.size(), 16u);
  // A span covers all the rows of its group: 8.8 to 11.425 holds the rows from 9.1 to 11.1. A box
  // for a single row starts 0.1 cm above its name and is 0.525 high, as 17.4 to 17.925 for N11.
  const struct {
    Long colour;
    double y1, y2;
  } spans[] = {{0x10 + 13, 8.8, 11.425}, {0x10 + 12, 11.6, 14.325}, {0x10 + 14, 14.5, 17.225}, {0x10 + 11, 17.4, 17.925},
               {0x10 + 10, 18.1, 19.825}, {0x10 + 9, 20.1, 20.625},  {0x10 + 8, 20.9, 21.425},  {0x10 + 7, 21.7, 22.225}};
  for (std::size_t b = 0; b < 8; ++b) {
    EXPECT_EQ(boxes[2 * b]->brush.colour, spans[b].colour);
    EXPECT_NEAR(boxes[2 * b]->rect.top / kDistributionTwipsPerCm, spans[b].y1, 1e-5);
    EXPECT_NEAR(boxes[2 * b]->rect.bottom / kDistributionTwipsPerCm, spans[b].y2, 1e-5);
  }
  ASSERT_EQ(lines.size(), 8u);
  // In printing order, not down the page: the line at 19.3 comes before the one at 17.4.
  const double lineY[5] = {11.0, 13.9, 16.8, 19.3, 17.4};
  for (std::size_t l = 0; l < 5; ++l) {
    EXPECT_NEAR(lines[l]->from.y / kDistributionTwipsPerCm, lineY[l], 1e-5);
    EXPECT_NEAR(lines[l]->from.x / kDistributionTwipsPerCm, 2.5, 1e-6);
    EXPECT_NEAR(lines[l]->to.x / kDistributionTwipsPerCm, 12, 1e-6);
  }
  // The last three lines are short links between boxes. They end 0.025 cm inside the box below:
  // 20.125 against a top of 20.1, and 21.725 against 21.7.
  EXPECT_NEAR(lines[5]->from.y / kDistributionTwipsPerCm, 20.0, 1e-5);
  EXPECT_NEAR(lines[5]->to.y / kDistributionTwipsPerCm, 20.125, 1e-5);
  EXPECT_NEAR(lines[7]->to.y / kDistributionTwipsPerCm, 21.725, 1e-5);
}

}  // namespace
}  // namespace qn7
