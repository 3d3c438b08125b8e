#pragma once
// The hot-water diagrams as drawn: the primitives of a recording canvas turned back into the
// diagram's own units (outdoor temperature across, the value up), with the detailed dialog's
// controls in a map-backed form.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "model/loads/hot_water_class.h"
#include "model/loads/hot_water_test_support.h"
#include "platform/canvas.h"
#include "platform/form_access.h"

namespace qn7::test {

struct Drawn {
  enum Kind { Line, Box, FilledBox, Circle, Text, Other } kind = Other;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a box from (x1, y1) lower left to (x2, y2) upper right
  Long colour = 0;                        // pen (lines, texts) or fill (filled boxes, circles)
  int width = 0;                          // pixels
  double radius = 0;
  std::string text;
};

inline std::string Show(const Drawn& d) {
  std::ostringstream s;
  static const char* kNames[] = {"line", "box", "filled box", "circle", "text", "other"};
  s << kNames[d.kind] << " (" << d.x1 << ", " << d.y1 << ")-(" << d.x2 << ", " << d.y2 << ") colour " << std::hex
    << d.colour << std::dec << " width " << d.width;
  if (d.kind == Drawn::Text) s << " \"" << d.text << "\"";
  return s.str();
}

// The canvas's primitives in its current user scale.
inline std::vector<Drawn> Decode(const RecordingCanvas& c) {
  std::vector<Drawn> out;
  const double tpp = c.TwipsPerPixelX();
  for (const CanvasOp& op : c.Ops()) {
    Drawn d;
    if (const auto* line = std::get_if<LineOp>(&op)) {
      d.kind = Drawn::Line;
      d.x1 = c.FromTwipsX(line->from.x);
      d.y1 = c.FromTwipsY(line->from.y);
      d.x2 = c.FromTwipsX(line->to.x);
      d.y2 = c.FromTwipsY(line->to.y);
      d.colour = line->pen.colour;
      d.width = static_cast<int>(std::lround(line->pen.widthTwips / tpp));
    } else if (const auto* rect = std::get_if<RectOp>(&op)) {
      d.kind = rect->brush.style == fill_style::Solid ? Drawn::FilledBox : Drawn::Box;
      d.x1 = c.FromTwipsX(rect->rect.left);
      d.x2 = c.FromTwipsX(rect->rect.right);
      d.y1 = c.FromTwipsY(rect->rect.bottom);
      d.y2 = c.FromTwipsY(rect->rect.top);
      d.colour = d.kind == Drawn::FilledBox ? rect->brush.colour : rect->pen.colour;
      d.width = static_cast<int>(std::lround(rect->pen.widthTwips / tpp));
    } else if (const auto* e = std::get_if<EllipseOp>(&op)) {
      d.kind = Drawn::Circle;
      d.x1 = d.x2 = c.FromTwipsX(e->centre.x);
      d.y1 = d.y2 = c.FromTwipsY(e->centre.y);
      d.radius = c.FromTwipsX(e->centre.x + e->radiusX) - d.x1;
      d.colour = e->brush.style == fill_style::Solid ? e->brush.colour : -1;
    } else if (const auto* t = std::get_if<TextOp>(&op)) {
      d.kind = Drawn::Text;
      d.x1 = d.x2 = c.FromTwipsX(t->at.x);
      d.y1 = d.y2 = c.FromTwipsY(t->at.y);
      d.colour = t->colour;
      d.text = t->text;
    }
    out.push_back(d);
  }
  return out;
}

inline std::vector<Drawn> Only(const std::vector<Drawn>& all, Drawn::Kind kind, Long colour, int width = -1) {
  std::vector<Drawn> out;
  for (const Drawn& d : all)
    if (d.kind == kind && d.colour == colour && (width < 0 || d.width == width)) out.push_back(d);
  return out;
}

inline std::vector<std::string> Texts(const std::vector<Drawn>& all) {
  std::vector<std::string> out;
  for (const Drawn& d : all)
    if (d.kind == Drawn::Text) out.push_back(d.text);
  return out;
}

// Lines as the diagram means them: (x1, y1)-(x2, y2) in its units.
struct Seg {
  double x1, y1, x2, y2;
};

inline void ExpectLines(const std::vector<Drawn>& drawn, const std::vector<Seg>& expected, double eps = 1e-6) {
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i) + ": " + Show(drawn[i]));
    EXPECT_NEAR(drawn[i].x1, expected[i].x1, eps);
    EXPECT_NEAR(drawn[i].y1, expected[i].y1, eps);
    EXPECT_NEAR(drawn[i].x2, expected[i].x2, eps);
    EXPECT_NEAR(drawn[i].y2, expected[i].y2, eps);
  }
}

// The detailed hot-water dialog's controls that the diagrams use, and its three pictures.
class HotWaterDiagramTest : public HotWaterTest {
 protected:
  HotWaterDiagramTest() : form_("HotWater_II_Form") {
    form_.Add("UA_OfAcumulatorToHeatedSpace", "CheckBox");
    form_.Add("Additional_Loss_from_ack", "Label", 0).caption = "old 0";
    form_.Add("Additional_Loss_from_ack", "Label", 1).caption = "old 1";
    form_.Add("Lossisgraph", "PictureBox");
    form_.Add("Watertempgraph", "PictureBox");
    form_.Add("Distrub_graph", "PictureBox");
  }

  HotWaterDialog Dialog() { return HotWaterDialog{form_, &waterTemp_, &losses_, &distribution_}; }

  MapFormAccess form_;
  RecordingCanvas waterTemp_{6000, 4000};
  RecordingCanvas losses_{6000, 4000};
  RecordingCanvas distribution_{6000, 4000};
};

}  // namespace qn7::test
