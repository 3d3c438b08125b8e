/*
 * Computes an area-weighted mean U-value over the panes in use, and builds, draws and hit-tests a
 * section of hatched layers. For the section, LayerSetUp fills the cells, Draw and CellAt read
 * them in the same order of layer and segment, and Mark redraws the section before adding a circle
 * to the cell that CellAt found. Numbers of panes, layers and segments start at 1 and are checked
 * and turned into vector positions by the slot helpers.
 */
#include "model/envelope/pane_wall.h"

#include <algorithm>
#include <cmath>

#include "common/value_functions.h"
#include "platform/canvas.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

std::size_t PaneSlot(Integer pane) {
  if (pane < 1 || pane > kPaneWallPanes) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(pane - 1);
}

std::size_t LayerSlot(Integer layer) {
  if (layer < 1 || layer > kPaneWallLayers) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(layer - 1);
}

// Cells lie layer by layer with room for 100 segments each: layer 2, segment 3 is cell 1 * 100 + 2
// = 102.
std::size_t CellIndex(Integer layer, Integer segment) {
  if (segment < 1 || segment > kPaneWallSegments) Raise(Err::SubscriptOutOfRange);
  return LayerSlot(layer) * kPaneWallSegments + static_cast<std::size_t>(segment - 1);
}

}  // namespace

// The vectors get their full size here and no method resizes them, so AddPane, which only raises
// the count, leaves references handed out by PaneName, PaneArea and PaneUValue valid.
PaneWall::PaneWall()
    : names_(kPaneWallPanes),
      areas_(kPaneWallPanes, 0.0f),
      uvalues_(kPaneWallPanes, 0.0f),
      segments_(kPaneWallLayers, 0),
      cells_(static_cast<std::size_t>(kPaneWallLayers) * kPaneWallSegments) {}

std::string& PaneWall::PaneName(Integer pane) { return names_[PaneSlot(pane)]; }
Single& PaneWall::PaneArea(Integer pane) { return areas_[PaneSlot(pane)]; }
Single& PaneWall::PaneUValue(Integer pane) { return uvalues_[PaneSlot(pane)]; }

// Areas 2 and 1 with U-values 1 and 4 give 6 / 3 = 2. PaneCount is a public field: a value above
// 200 raises error 9 at pane 201, and a value below 1 gives 0.
double PaneWall::Calc() const {
  double sumA = 1e-16;
  Single sumUA = 0.0f;
  for (Integer i = 1; i <= PaneCount; ++i) {
    const std::size_t p = PaneSlot(i);
    sumA += areas_[p];
    sumUA = static_cast<Single>(sumUA + static_cast<Single>(uvalues_[p] * areas_[p]));
  }
  return sumUA / sumA;
}

std::string PaneWall::ResultText() const { return Format(Calc(), "0.00"); }

bool PaneWall::AddPane() {
  if (PaneCount >= kPaneWallPanes) return false;
  ++PaneCount;
  return true;
}

Integer PaneWall::WholeLayers() const {
  // Written as a negation so that NaN also gives no layers. A count of 2.5 gives 2 whole layers.
  if (!(layers_ >= 1)) return 0;
  return static_cast<Integer>(std::min(std::floor(layers_), static_cast<double>(kPaneWallHatchedLayers)));
}

bool PaneWall::LayerSetUp(double n) {
  // Tested before anything is stored, so a refused count leaves the old section intact. 13.5 is
  // accepted and gives 13 layers; a count below 1 is accepted too and draws nothing.
  if (std::isnan(n) || n >= kPaneWallHatchedLayers + 1) return false;
  layers_ = n;
  const Integer whole = WholeLayers();
  for (Integer i = 1; i <= whole; ++i) segments_[LayerSlot(i)] = 1;
  // The second layer is always split in three, even when it is not drawn.
  segments_[LayerSlot(2)] = 3;
  for (Integer i = 1; i <= whole; ++i) {
    const Integer count = segments_[LayerSlot(i)];
    for (Integer j = 1; j <= count; ++j) {
      MSkikt& c = CellSlot(i, j);
      c.Style = static_cast<Integer>(i <= 6 ? i + 1 : i - 6);
      c.Ymin = static_cast<Single>(100.0 * (j - 1) / count);
      c.Ymax = static_cast<Single>(100.0 * j / count);
      c.color = GB(j);
      // The width comes from the typed n, not from the whole layers: n = 2.5 puts layer 1 at 0..40
      // and layer 2 at 40..80, and the rest up to 100 stays blank.
      c.Xmin = static_cast<Single>(100.0 * (i - 1) / n);
      c.Xmax = static_cast<Single>(100.0 * i / n);
    }
  }
  return true;
}

Integer PaneWall::SegmentCount(Integer layer) const { return segments_[LayerSlot(layer)]; }

const MSkikt& PaneWall::Cell(Integer layer, Integer segment) const { return cells_[CellIndex(layer, segment)]; }

MSkikt& PaneWall::CellSlot(Integer layer, Integer segment) { return cells_[CellIndex(layer, segment)]; }

// Segments 1 and 5 and numbers outside the list are black. LayerSetUp asks for 1..3 only, so the
// second layer is black, blue and red from the top.
Long PaneWall::GB(Integer segment) {
  switch (segment) {
    case 2: return MakeColour(0, 0, 255);
    case 3: return MakeColour(255, 0, 0);
    case 4: return MakeColour(0, 255, 0);
    case 6: return MakeColour(255, 255, 0);
    case 7: return MakeColour(255, 0, 255);
    case 8: return MakeColour(128, 64, 64);
    case 9: return MakeColour(192, 192, 192);
    default: return kColourBlack;
  }
}

void PaneWall::Draw(Canvas& canvas) const {
  canvas.Scale(-10, 0, 110, 100);
  canvas.Cls();
  const Integer whole = WholeLayers();
  for (Integer i = 1; i <= whole; ++i) {
    for (Integer j = 1; j <= SegmentCount(i); ++j) {
      const MSkikt& c = Cell(i, j);
      canvas.SetFillStyle(c.Style);
      canvas.SetFillColor(c.color);
      canvas.Line(c.Xmin, c.Ymin, c.Xmax, c.Ymax, kColourBlack, LineForm::Box);
    }
  }
  // The canvas keeps this fill colour after the drawing, so Mark has to set the cell's own pattern
  // and colour again before its circle.
  canvas.SetFillColor(MakeColour(255, 0, 0));
}

std::optional<PaneWall::CellRef> PaneWall::CellAt(double x, double y) const {
  const Integer whole = WholeLayers();
  for (Integer i = 1; i <= whole; ++i) {
    for (Integer j = 1; j <= SegmentCount(i); ++j) {
      const MSkikt& c = Cell(i, j);
      // Neighbouring boxes share a border, and the earlier one wins: with two layers x = 50
      // belongs to layer 1. The margins beside the wall belong to no cell.
      if (c.Xmin <= x && x <= c.Xmax && c.Ymin <= y && y <= c.Ymax) return CellRef{i, j};
    }
  }
  return std::nullopt;
}

void PaneWall::Mark(Canvas& canvas, CellRef cell) const {
  // Draw clears the canvas first, which removes the circle of an earlier mark.
  Draw(canvas);
  const MSkikt& c = Cell(cell.layer, cell.segment);
  canvas.SetFillStyle(c.Style);
  canvas.SetFillColor(c.color);
  const double x = (static_cast<double>(c.Xmin) + c.Xmax) / 2;
  const double y = (static_cast<double>(c.Ymin) + c.Ymax) / 2;
  // Half the shorter side: the second of two layers has segments 50 wide and 33.3 high, so the
  // radius is about 16.7.
  const Single radius = MinSingle(c.Xmax - c.Xmin, c.Ymax - c.Ymin) / 2;
  canvas.Circle(x, y, radius);
}

void DrawPaneSwatch(Canvas& canvas, const MSkikt& cell) {
  canvas.Scale();
  canvas.Cls();
  canvas.SetFillStyle(cell.Style);
  canvas.SetFillColor(cell.color);
  // One pixel is taken off each way so that the right and bottom edges of the outline fall inside
  // the canvas.
  canvas.Line(0, 0, canvas.WidthTwips() - canvas.TwipsPerPixelX(), canvas.HeightTwips() - canvas.TwipsPerPixelY(),
              kColourBlack, LineForm::Box);
}

}  // namespace qn7
