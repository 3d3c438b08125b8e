#include "printing/diagram_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "common/app_state.h"
#include "printing/diagrams/diagram_surfaces.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

// The marks and texts of one drawing, in the diagram's own scale (x 0..100, y 0..100).
struct Drawn {
  std::vector<LineOp> lines;
  std::vector<std::string> texts;
};

// Drawn on the result window's pane as the program draws it, with y passed through (diagram
// type 4) and x at 100 + 6x, so that the marks read back in the diagram's own values.
class DiagramScale : public test::DiagramSurfaces {
 protected:
  void SetUp() override {
    DiagramSurfaces::SetUp();
    popt().Language().SetStrings(1757, "[Timmar]");
    Use(DiagramSurface::ResultPane);
    appState().DiagramType = 4;
  }
  Drawn Draw(double layout, double kind) {
    const std::size_t from = pane1.Ops().size();
    DrawDiagramScale(layout, kind, 0x0000FF);
    Drawn d;
    for (std::size_t i = from; i < pane1.Ops().size(); ++i) {
      const CanvasOp& op = pane1.Ops()[i];
      if (const auto* line = std::get_if<LineOp>(&op)) {
        LineOp l = *line;
        l.from = {(pane1.FromTwipsX(l.from.x) - 100) / 6, pane1.FromTwipsY(l.from.y)};
        l.to = {(pane1.FromTwipsX(l.to.x) - 100) / 6, pane1.FromTwipsY(l.to.y)};
        d.lines.push_back(l);
      } else if (const auto* text = std::get_if<TextOp>(&op)) {
        d.texts.push_back(text->text);
      }
    }
    return d;
  }
};

TEST_F(DiagramScale, TheYearHasAMarkEveryHundredHoursAndFiguresEveryThousand) {
  const Drawn d = Draw(1, 31);
  // 88 short marks (0..87), 18 medium (0, 5, ..., 85), 9 long (0, 10, ..., 80).
  int shortMarks = 0, mediumMarks = 0, longMarks = 0;
  double lastX = 0;
  for (const LineOp& l : d.lines) {
    EXPECT_EQ(l.pen.colour, 0x0000FF);
    EXPECT_NEAR(l.from.y, 10.0, 1e-6);
    const double end = l.to.y;
    if (std::abs(end - 9.75) < 1e-6) ++shortMarks, lastX = l.from.x;
    if (std::abs(end - 9.5) < 1e-6) ++mediumMarks;
    if (std::abs(end - 9.25) < 1e-6) ++longMarks;
  }
  EXPECT_EQ(shortMarks, 88);
  EXPECT_EQ(mediumMarks, 18);
  EXPECT_EQ(longMarks, 9);
  EXPECT_NEAR(lastX, 87 * 10 / 8.76, 1e-6);  // 99.3
  const std::vector<std::string> expected = {"[Timmar]", "0", "1000", "2000", "3000", "4000",
                                             "5000",     "6000", "7000", "8000"};
  EXPECT_EQ(d.texts, expected);
}

TEST_F(DiagramScale, TheSecondHalfOfAPeriodCountsItsMarksFromTheFirstShown) {
  const Drawn d = Draw(1, 12);
  // Mark 18 at x = 0, the first medium mark is mark 20 at x = 2 x 20 / 3.65, carrying 2000.
  ASSERT_FALSE(d.lines.empty());
  EXPECT_NEAR(d.lines[0].from.x, 0.0, 1e-9);
  std::vector<double> medium;
  for (const LineOp& l : d.lines)
    if (std::abs(l.to.y - 9.5) < 1e-6) medium.push_back(l.from.x);
  ASSERT_EQ(medium.size(), 4u);  // 20, 25, 30, 35
  EXPECT_NEAR(medium[0], 2 * 20 / 3.65, 1e-6);
  EXPECT_EQ(d.texts, (std::vector<std::string>{"[Timmar]", "2000", "3000"}));
}

// Every period's marks stand on the axis, 0..100 across, and no figure passes the period's hours:
// 10 h (day) or 14 h (night) a day over 365 days, 5/7 of them or 2/7, or 24 h over the year.
TEST_F(DiagramScale, EveryMarkOfEveryPeriodStandsOnTheAxisWithinThePeriodsHours) {
  const std::pair<int, double> periods[] = {{11, 3650}, {21, 5110}, {31, 8760}, {41, 14 * 365.0 * 2 / 7},
                                            {51, 10 * 365.0 * 2 / 7}, {61, 10 * 365.0 * 5 / 7}};
  for (const auto& [whole, hours] : periods) {
    for (const int kind : {whole, whole + 1}) {
      SCOPED_TRACE(kind);
      const Drawn d = Draw(1, kind);
      ASSERT_FALSE(d.lines.empty());
      for (const LineOp& l : d.lines) {
        EXPECT_GE(l.from.x, -1e-9);
        EXPECT_LE(l.from.x, 100 + 1e-9);
      }
      for (std::size_t i = 1; i < d.texts.size(); ++i) EXPECT_LE(std::stod(d.texts[i]), hours) << d.texts[i];
    }
  }
}

TEST_F(DiagramScale, PerCentAxesAndUnknownKindsAndTheLayouts) {
  EXPECT_EQ(Draw(1, 2).texts.front(), "[%]");
  EXPECT_EQ(Draw(1, 1).texts.size(), 3u);  // unit, 0 and 1000 (ten marks of ten per cent)
  const Drawn unknown = Draw(1, 7);
  EXPECT_EQ(unknown.lines.size(), 3u);  // mark 0: short, medium and long
  EXPECT_EQ(unknown.texts, (std::vector<std::string>{"[%]", "0"}));
  for (const LineOp& l : unknown.lines) EXPECT_NEAR(l.from.x, 0.0, 1e-9);

  // Layouts 0 and 2 follow the diagram's power scale: S / 80 for the short marks.
  appState().DiagramScale = 8000;
  EXPECT_NEAR(Draw(0, 31).lines[0].to.y, 100.0, 1e-6);
  EXPECT_NEAR(Draw(2, 31).lines[0].to.y, 100.0, 1e-6);
  EXPECT_NEAR(Draw(-1, 31).lines[0].to.y, -0.5, 1e-6);
  // Any other layout draws everything on the line y = 0.
  EXPECT_NEAR(Draw(3, 31).lines[0].to.y, 0.0, 1e-9);
}

}  // namespace
}  // namespace qn7
