/*
 * Turns a layered construction into numbered rectangles, then colours, hatches, hit-tests and
 * paints them. DrawConstruction sets the λ bounds first and then lets LayOutCells walk parts and
 * layers recursively, because each cell is coloured as it is placed and CellColour reads those
 * bounds. The cells and MaxIndex left behind are the shared state: ClearCells, HatchCells, CellAt
 * and Paint go over cells 1 to MaxIndex - 1, so before the first drawing they meet no layer cell.
 */
#include "model/envelope/construction_drawing.h"

#include <cmath>

#include "model/envelope/w_element_construction.h"
#include "model/envelope/w_element_construction_details.h"
#include "model/envelope/w_layer.h"
#include "platform/canvas.h"

namespace qn7 {

namespace {

constexpr Single kConstrDrawLambdaFloor = 0.001f;
// Drops out of the differences taken in CellColour, as long as every logarithm there carries the
// same shift.
constexpr Single kConstrDrawLogShift = 4.0f;

// ln(λ) + 4, and 4 (as for λ = 1) for a λ at or below 0.001, which has no useful logarithm.
Single ConstructionLogLambda(Single lambda) {
  // The negated comparison also sends a NaN here.
  if (!(lambda > kConstrDrawLambdaFloor)) return kConstrDrawLogShift;
  return static_cast<Single>(std::log(lambda)) + kConstrDrawLogShift;
}

}  // namespace

ConstructionDrawing::ConstructionDrawing() {
  ConstructionCell& area = Template[0];
  area.Left = kConstructionAreaLeft;
  area.Top = kConstructionAreaTop;
  area.Width = kConstructionAreaWidth;
  area.Height = kConstructionAreaHeight;
  area.Visible = true;
}

void ConstructionDrawing::DrawConstruction(W_Element_Construction& construction, Integer area) {
  LambdaMin = construction.MinLambda(9999.0f);
  LambdaMax = construction.MaxLambda(0.0f);
  LogMin = LambdaMin <= kConstrDrawLambdaFloor ? kConstrDrawLogShift : static_cast<Single>(std::log(LambdaMin)) + kConstrDrawLogShift;
  LogMax = LambdaMax <= kConstrDrawLambdaFloor ? kConstrDrawLogShift : static_cast<Single>(std::log(LambdaMax)) + kConstrDrawLogShift;
  // Cell 0 is the drawing area itself, so layers are numbered from 1.
  Integer next = 1;
  LayOutCells(construction, area, next);
  MaxIndex = next;
  // Cells left from an earlier, larger drawing stay out of view and out of the pointer's reach.
  for (int k = next; k < kConstructionCellCount; ++k) {
    Template[static_cast<std::size_t>(k)].Visible = false;
    Template[static_cast<std::size_t>(k)].Hatched = false;
  }
  // Runs past the cell count because CellLayer is the longer array; the reset also lets go of
  // layers held since an earlier drawing.
  for (int k = next; k < kConstructionCellLayerCount; ++k) CellLayer[static_cast<std::size_t>(k)].reset();
}

// A template because a construction and a split layer both offer DetailNrOf and Detail(i). `next`
// is shared by the whole recursion, so numbers run on depth first and a split layer's number is
// lower than those of the layers inside it.
template <class Node>
void ConstructionDrawing::LayOutCells(Node& node, Integer box, Integer& next) {
  const Integer n = node.DetailNrOf;
  if (n <= 0) return;
  const ConstructionCell boxCell = Template[static_cast<std::size_t>(box)];
  Single shareSum = 0.0f;
  for (Integer i = 0; i < n; ++i) shareSum += node.Detail(i)->Part;

  Single bandTop = boxCell.Top;
  for (Integer i = 0; i < n; ++i) {
    auto part = node.Detail(i);
    const Integer layers = part->LayerNrOf;
    Single depthSum = 0.0f;
    for (Integer j = 0; j < layers; ++j) depthSum += part->Layer(j)->Depth;

    Single height = boxCell.Height;
    Single top = boxCell.Top;
    // A single part fills the box whatever its share. With shares 30 and 70 in the full area, the
    // first band is 30 * 3495 / 100 = 1048.5 high and the second starts at 960 + 1048.5 = 2008.5.
    if (n != 1) {
      top = bandTop;
      // Shares that sum to nothing give equal bands.
      height = shareSum != 0.0f ? part->Part * boxCell.Height / shareSum : boxCell.Height / static_cast<Single>(n);
    }
    bandTop = top + height;

    Single cellLeft = boxCell.Left;
    for (Integer j = 0; j < layers; ++j) {
      // Leaves only this level; the callers' loops stop at the same test when they come to their
      // next layer.
      if (next >= kConstructionCellCount) return;
      auto layer = part->Layer(j);
      const Integer c = next;
      ConstructionCell& cell = Template[static_cast<std::size_t>(c)];
      cell.Top = top;
      cell.Height = height;
      if (layers == 1) {
        cell.Left = boxCell.Left;
        cell.Width = boxCell.Width;
      } else {
        cell.Left = cellLeft;
        // Thicknesses that sum to nothing give equal widths.
        cell.Width = depthSum != 0.0f ? layer->Depth * boxCell.Width / depthSum
                                      : boxCell.Width / static_cast<Single>(layers);
      }
      cellLeft = cell.Left + cell.Width;
      PaintCell(cell, *layer);
      cell.Visible = true;
      CellLayer[static_cast<std::size_t>(c)] = layer;
      // Advanced before the recursion, or the first inner layer would overwrite this cell.
      next = next + 1;
      if (layer->DetailNrOf > 0) {
        // Hidden only after painting: the split layer keeps its number, its colour and its
        // CellLayer entry, while its rectangle serves as the box for its parts.
        cell.Visible = false;
        LayOutCells(*layer, c, next);
      }
    }
  }
}

Long ConstructionDrawing::CellColour(const W_Layer& layer) const {
  // Comparing the logarithms as well prevents a division by zero: bounds of 0 and 1 differ, yet
  // both give 4.
  const bool insulationView = LambdaMax != LambdaMin && !OwnColours && LogMax != LogMin;
  if (!insulationView) return layer.color;
  const Single v = ConstructionLogLambda(layer.Lambda);
  Single t = (v - LogMin) * 255.0f / (LogMax - LogMin);
  if (t > 255.0f) t = 255.0f;
  if (t < 0.0f) t = 0.0f;
  // The lowest λ gives white and the highest red. With bounds 0.04 and 1, a λ of 0.1 has t =
  // (1.697 - 0.781) * 255 / 3.219, about 72.6, so green and blue become 182.
  const int g = static_cast<int>(std::nearbyint(255.0f - t));
  return MakeColour(255, g, g);
}

void ConstructionDrawing::PaintCell(ConstructionCell& cell, W_Layer& layer) {
  cell.BackColor = CellColour(layer);
  cell.Hatched = false;
  layer.color = cell.BackColor;
}

void ConstructionDrawing::ClearCells() {
  for (Integer k = 1; k < MaxIndex; ++k) Template[static_cast<std::size_t>(k)].Hatched = false;
}

void ConstructionDrawing::HatchCells(Integer selected) {
  for (Integer k = 1; k < MaxIndex; ++k) Template[static_cast<std::size_t>(k)].Hatched = k != selected;
}

Integer ConstructionDrawing::CellAt(double x, double y) const {
  // Counts down so that the later of two touching cells is met first. The fmin and fmax pairs
  // below keep a cell of negative width or height reachable.
  for (Integer k = MaxIndex - 1; k >= 1; --k) {
    const ConstructionCell& c = Template[static_cast<std::size_t>(k)];
    if (!c.Visible) continue;
    const double left = std::fmin(c.Left, c.Left + c.Width);
    const double right = std::fmax(c.Left, c.Left + c.Width);
    const double top = std::fmin(c.Top, c.Top + c.Height);
    const double bottom = std::fmax(c.Top, c.Top + c.Height);
    if (x >= left && x <= right && y >= top && y <= bottom) return k;
  }
  return 0;
}

void ConstructionDrawing::Paint(Canvas& canvas) const {
  auto box = [&canvas](const ConstructionCell& c) {
    canvas.SetFillStyle(fill_style::Solid);
    canvas.SetFillColor(c.BackColor);
    canvas.Line(c.Left, c.Top, c.Left + c.Width, c.Top + c.Height, kColourBlack, LineForm::Box);
  };
  box(Template[0]);
  for (Integer k = 1; k < MaxIndex; ++k) {
    const ConstructionCell& c = Template[static_cast<std::size_t>(k)];
    if (!c.Visible) continue;
    box(c);
    if (!c.Hatched) continue;
    const double w = c.Width;
    const double h = c.Height;
    canvas.SetClip(c.Left, c.Top, c.Left + w, c.Top + h);
    const double last = std::nearbyint(w);
    // Starts a full cell height to the left, so that diagonals entering through the left edge are
    // drawn too; the clip cuts off what lies outside. A cell 1085 wide and 3495 high gets 46
    // pairs, from x = -3495 to 1005.
    for (double x = std::nearbyint(-h); x <= last; x += kConstructionHatchSpacing) {
      canvas.Line(c.Left + x, c.Top, c.Left + x + h, c.Top + h, kColourBlack);
      canvas.Line(c.Left + x, c.Top + h, c.Left + x + h, c.Top, kColourBlack);
    }
    // Must come before the next cell, whose box would otherwise be cut to this one.
    canvas.ClearClip();
  }
  canvas.SetFillStyle(fill_style::Transparent);
}

}  // namespace qn7
