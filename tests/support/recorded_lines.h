#pragma once
// A recorded drawing read back in the drawing's own user units: its lines with colour and
// width, its texts with their places, its filled white discs and its outline circles.
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"

namespace qn7::test {

struct RecordedLine {
  double x1, y1, x2, y2;
  Long colour;
  double widthTwips;
};

struct RecordedLines {
  std::vector<RecordedLine> lines;
  std::vector<std::string> texts;
  std::vector<CanvasPoint> textAt;  // user units
  int whiteDiscs = 0;
  std::vector<Long> outlines;

  explicit RecordedLines(const RecordingCanvas& c) {
    for (const CanvasOp& op : c.Ops()) {
      if (const auto* l = std::get_if<LineOp>(&op)) {
        lines.push_back({c.FromTwipsX(l->from.x), c.FromTwipsY(l->from.y), c.FromTwipsX(l->to.x), c.FromTwipsY(l->to.y),
                         l->pen.colour, l->pen.widthTwips});
      } else if (const auto* t = std::get_if<TextOp>(&op)) {
        texts.push_back(t->text);
        textAt.push_back({c.FromTwipsX(t->at.x), c.FromTwipsY(t->at.y)});
      } else if (const auto* e = std::get_if<EllipseOp>(&op)) {
        if (e->brush.style == fill_style::Solid && e->brush.colour == kColourWhite) {
          ++whiteDiscs;
        } else {
          outlines.push_back(e->pen.colour);
        }
      }
    }
  }
  // Lines from the origin into the plot (break-even lines), of one colour.
  std::vector<RecordedLine> FromOrigin(Long colour) const {
    std::vector<RecordedLine> out;
    for (const RecordedLine& l : lines) {
      if (l.colour == colour && std::fabs(l.x1) < 1e-6 && std::fabs(l.y1) < 1e-6 && l.x2 > 1e-6 && l.y2 > 1e-6)
        out.push_back(l);
    }
    return out;
  }
  int Count(Long colour) const {
    int n = 0;
    for (const RecordedLine& l : lines) n += l.colour == colour;
    return n;
  }
  bool HasText(const std::string& t) const {
    for (const std::string& s : texts) {
      if (s == t) return true;
    }
    return false;
  }
};

}  // namespace qn7::test
