#pragma once
// The cross-section of a layered construction as the layered-construction editor shows it: one
// drawing area divided into cells, one cell per layer. The parallel parts of a construction (or
// of a split layer) are horizontal bands whose heights follow their shares; the layers of a part
// lie side by side with widths following their thicknesses; a split layer's own cell is hidden
// and its parts fill its rectangle, to any depth. All positions are twips in the coordinates of
// the frame that holds the drawing.
#include <array>
#include <memory>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class W_Element_Construction;
class W_Layer;

// The drawing area, cell 0, in the frame.
inline constexpr Single kConstructionAreaLeft = 720.0f;
inline constexpr Single kConstructionAreaTop = 960.0f;
inline constexpr Single kConstructionAreaWidth = 3255.0f;
inline constexpr Single kConstructionAreaHeight = 3495.0f;
// Cells 1 .. 100 are the layer cells; a construction that needs more shows its first 100.
inline constexpr int kConstructionCellCount = 101;
inline constexpr int kConstructionCellLayerCount = 256;
inline constexpr double kConstructionHatchSpacing = 100.0;

struct ConstructionCell {
  Single Left = 0.0f;
  Single Top = 0.0f;
  Single Width = 0.0f;
  Single Height = 0.0f;
  Long BackColor = 0xFFFFFF;
  bool Visible = false;
  bool Hatched = false;  // its cross-hatch is drawn
};

class ConstructionDrawing {
 public:
  ConstructionDrawing();

  std::array<ConstructionCell, kConstructionCellCount> Template{};
  std::array<std::shared_ptr<W_Layer>, kConstructionCellLayerCount> CellLayer{};
  // One more than the last cell of the drawing.
  Integer MaxIndex = 1;
  // "Visa mallfärg" selected: the layers' own colours; otherwise the insulation view.
  bool OwnColours = true;
  Single LambdaMin = 0.0f;
  Single LambdaMax = 0.0f;
  Single LogMin = 0.0f;
  Single LogMax = 0.0f;

  // Lays the construction out in the area cell and paints every cell; the colour each cell shows
  // becomes its layer's colour. Cells the drawing does not use are hidden and hold no layer.
  void DrawConstruction(W_Element_Construction& construction, Integer area = 0);
  // Erases the hatching of every cell of the drawing.
  void ClearCells();
  // Hatches every cell of the drawing but `selected` (0 hatches them all).
  void HatchCells(Integer selected);

  // The colour a cell of layer `layer` shows under the current view and λ bounds.
  Long CellColour(const W_Layer& layer) const;

  // The visible cell of the drawing under the frame point (x, y); 0 when none. Where cells touch,
  // the later one wins.
  Integer CellAt(double x, double y) const;

  // Paints the area cell and the visible cells in the canvas's current scale, which the caller
  // sets to the frame's twips: back colours, outlines and hatching. A hatched cell of width W and
  // height H gets black line pairs (x, 0)-(x + H, H) and (x, H)-(x + H, 0) in its own coordinates
  // for x = -H, -H + 100, ... while x <= W, clipped to the cell.
  void Paint(Canvas& canvas) const;

 private:
  template <class Node>
  void LayOutCells(Node& node, Integer box, Integer& next);
  void PaintCell(ConstructionCell& cell, W_Layer& layer);
};

}  // namespace qn7
