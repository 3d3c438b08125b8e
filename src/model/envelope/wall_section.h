#pragma once
// The graphic wall calculator's wall as a section: the part and layer counts of the calculator's
// wall (UValue_Class), the U-value of a single layer, and the drawing of one part, its layers side
// by side as hatched boxes as wide as they are thick, over a band that numbers them in boxes of
// equal width joined to the real layer boundaries by leader lines. The picture's scale runs from
// -0.1 T to 1.1 T across and from 100 at the top to 0 at the bottom, T the part's thickness in
// millimetres; a press in the picture finds its layer in the same scale.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class UValue_Class;

// The wall holds 256 parts and 256 layers a part.
inline constexpr int kWallMaxCount = 256;
inline constexpr int kWallPatternCount = 8;

// The hatch patterns by LayerPattern; the same number is the drawn box's fill style.
const std::array<std::string_view, kWallPatternCount>& WallPatternNames();
// Pattern n's name in the loaded language (the Swedish name while the file lacks it).
std::string WallPatternText(int pattern);

// "FasadDel " and the part's number from 1.
std::string WallPartName(int part);
// "Skikt " (in the loaded language) and the layer's number from 1, a blank and its name.
std::string WallLayerLine(const UValue_Class& wall, int part, int layer);

// U of one layer alone, W/m²K: 1000 lambda / d with d in mm. A zero thickness gives a huge value
// (the divisor is 1e-25), not an error.
double WallLayerUValue(Single thicknessMm, Single lambda);
// "Skiktets U-värde är " (in the loaded language) U "0.000" " W/m²,°C", the system's decimal sign.
std::string WallLayerResultText(Single thicknessMm, Single lambda);

// Whether a typed count fits the wall: 0 to 256 (a part count below 2 means one part).
bool WallCountAllowed(double count);
// The wall's part count: parts from the last in use up to n - 1 are named anew ("FasadDel" and
// their number), their layers kept; n below 2 leaves one part. False, and nothing changed, for
// a count the wall cannot hold.
bool SetWallPartCount(UValue_Class& wall, double count);
// The part's layer count; false, and nothing changed, for a count outside 0 to 256.
bool SetWallLayerCount(UValue_Class& wall, int part, double count);

// Heights of the number band in picture units: k H0 / H for k 15, 10 and 7, at most 100 each,
// H0 the window's inner height when it was loaded and H its height now; the band keeps its size
// on screen when the window grows.
struct WallBands {
  double h15 = 15;
  double h10 = 10;
  double h7 = 7;
};
WallBands WallSectionBands(double heightAtLoad, double height);

// Where the layers of one part lie across the picture: layer i from Left(i) to Left(i) + Width(i),
// its number box from i Step() to (i + 1) Step().
class WallSectionLayout {
 public:
  WallSectionLayout() = default;
  WallSectionLayout(const UValue_Class& wall, int part);

  int Count() const { return count_; }
  double Total() const { return edges_[static_cast<std::size_t>(count_)]; }
  double Left(int layer) const { return edges_[static_cast<std::size_t>(layer)]; }
  double Width(int layer) const { return edges_[static_cast<std::size_t>(layer) + 1] - edges_[static_cast<std::size_t>(layer)]; }
  double Step() const { return count_ > 0 ? Total() / count_ : 0; }
  // A part without layers or without thickness has no scale to be drawn in.
  bool Drawable() const { return count_ > 0 && Total() > 0; }

  // The layer a press at (x, y) opens, -1 for none: on the wall (y from 20 up) the first layer
  // whose span holds x, a boundary belonging to the layer on its left; on the number band (y up
  // to 10) the first number box that holds x; nothing in between.
  int LayerAt(double x, double y) const;
  // Whether x lies less than 10 picture units from a layer's left edge (the pointer changes there).
  bool NearBoundary(double x) const;

 private:
  int count_ = 0;
  std::array<double, kWallMaxCount + 1> edges_{};
};

// Draws part `part` on the picture, set to its scale first: every layer a box from the top down
// to h15, filled with its background colour and hatched by its pattern in its pattern colour,
// with a black border; then the number band in the foreground colour. A part that is not
// drawable leaves the picture cleared.
void DrawWallSection(Canvas& picture, const UValue_Class& wall, int part, const WallBands& bands);

// A layer's look as a sample filling the whole picture (the layer and material panels' preview).
void DrawWallLayerSample(Canvas& picture, Long baseColor, Long frontColor, Integer pattern);

}  // namespace qn7
