#pragma once
// The wall of panes behind the window "Bestäm U-värde": the resulting U-value of panes with their
// own areas and U-values (the area-weighted mean), and beside it a layered wall section drawn as
// vertical bands of hatched, coloured segments, one of which the mouse marks. The two halves do
// not share data. Nothing here reaches the building or the project.
#include <optional>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

// One segment of a layer: its box in drawing units (x 0..100 across the wall, y 0..100 from the
// top), its hatch pattern (a fill_style number) and its fill colour.
struct MSkikt {
  Single Xmin = 0.0f;
  Single Xmax = 0.0f;
  Single Ymin = 0.0f;
  Single Ymax = 0.0f;
  Integer Style = 0;
  Long color = 0;
};

inline constexpr Integer kPaneWallPanes = 200;
inline constexpr Integer kPaneWallLayers = 100;
inline constexpr Integer kPaneWallSegments = 100;
// Layers 1..6 take the hatches 2..7 and layers 7..13 the patterns 1..7; there is no pattern for a
// fourteenth layer.
inline constexpr Integer kPaneWallHatchedLayers = 13;

// The window's own texts of the two limits.
inline constexpr Integer kPaneWallPaneLimitText = 9280;
inline constexpr Integer kPaneWallLayerLimitText = 9281;

class PaneWall {
 public:
  PaneWall();

  Integer PaneCount = 1;

  // Panes 1..200; error 9 outside.
  std::string& PaneName(Integer pane);
  Single& PaneArea(Integer pane);
  Single& PaneUValue(Integer pane);

  // ΣUA / ΣA over the panes, ΣA starting at 1e-16 so that a wall without area gives 0, the
  // products and their sum held in single precision.
  double Calc() const;
  // The mean with two decimals and the user's decimal sign.
  std::string ResultText() const;

  // One pane more; false, changing nothing, when the wall has all 200.
  bool AddPane();

  // The layers for the typed count n: layer i spans x from 100(i - 1)/n to 100 i/n; every layer is
  // one segment but the second, which is three. False, changing nothing, above 13 layers.
  bool LayerSetUp(double n);
  double Layers() const { return layers_; }
  Integer SegmentCount(Integer layer) const;
  const MSkikt& Cell(Integer layer, Integer segment) const;

  // The colour of a segment by its number.
  static Long GB(Integer segment);

  // Every segment of the layer count as a black-outlined box in its pattern and colour, on a
  // scale from -10 to 110 across and 0 to 100 down.
  void Draw(Canvas& canvas) const;

  struct CellRef {
    Integer layer = 0;
    Integer segment = 0;
    bool operator==(const CellRef&) const = default;
  };
  // The first segment (by layer, then segment) whose box holds (x, y), borders included.
  std::optional<CellRef> CellAt(double x, double y) const;
  // The drawing again with a circle in the segment's pattern and colour at its centre, touching
  // its narrower sides.
  void Mark(Canvas& canvas, CellRef cell) const;

 private:
  MSkikt& CellSlot(Integer layer, Integer segment);
  Integer WholeLayers() const;

  std::vector<std::string> names_;
  std::vector<Single> areas_;
  std::vector<Single> uvalues_;
  std::vector<Integer> segments_;
  std::vector<MSkikt> cells_;
  double layers_ = 0;
};

// The swatch of the marked segment: a black-outlined box over the whole canvas in its pattern
// and colour.
void DrawPaneSwatch(Canvas& canvas, const MSkikt& cell);

}  // namespace qn7
