#pragma once
// The wall of the layer-by-layer U-value calculator: up to 256 wall parts, each with a name and
// up to 256 layers (material number, name, hatch, colours, thickness, conductivity). The program
// keeps one wall between openings of the calculator (UValue()); the calculator edits a working
// copy and commits it with CopyOf.
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class UValue_Class {
 public:
  static constexpr int kMaxIndex = 255;
  // Library number of a layer that is not taken from the material library.
  static constexpr Integer kNoLibraryMaterial = -99;

  // One part "FasadDel 1" with four default layers.
  UValue_Class();

  Integer NrOfPart = 1;

  // Part i and layer j, each 0..255 (error 9 outside, nothing changed).
  std::string& PartName(int i) { return partName_(i); }
  const std::string& PartName(int i) const { return partName_(i); }
  Integer& NrOfLayer(int i) { return nrOfLayer_(i); }
  Integer NrOfLayer(int i) const { return nrOfLayer_(i); }
  Integer& LayerStdNr(int i, int j) { return stdNr_(i, j); }
  Integer LayerStdNr(int i, int j) const { return stdNr_(i, j); }
  std::string& LayerName(int i, int j) { return name_(i, j); }
  const std::string& LayerName(int i, int j) const { return name_(i, j); }
  Integer& LayerPattern(int i, int j) { return pattern_(i, j); }
  Integer LayerPattern(int i, int j) const { return pattern_(i, j); }
  Long& LayerBaseColor(int i, int j) { return baseColor_(i, j); }
  Long LayerBaseColor(int i, int j) const { return baseColor_(i, j); }
  Long& LayerFrontColor(int i, int j) { return frontColor_(i, j); }
  Long LayerFrontColor(int i, int j) const { return frontColor_(i, j); }
  Single& LayerThickness(int i, int j) { return thickness_(i, j); }
  Single LayerThickness(int i, int j) const { return thickness_(i, j); }
  Single& LayerLambda(int i, int j) { return lambda_(i, j); }
  Single LayerLambda(int i, int j) const { return lambda_(i, j); }

  // Layer j of part i: "Skickt j", pattern 3, yellow on black, thickness 100, conductivity 1,
  // no library material.
  void SetStdWall(int i, int j);
  // The parts and layers in use of source; entries beyond its counts keep their values. A count
  // above 256 stops with error 9 at the first entry out of range, the entries before it copied.
  void CopyOf(const UValue_Class& source);

 private:
  BoundedArray<std::string> partName_{0, kMaxIndex};
  BoundedArray<Integer> nrOfLayer_{0, kMaxIndex};
  BoundedArray<Integer> stdNr_{0, kMaxIndex, 0, kMaxIndex};
  BoundedArray<std::string> name_{0, kMaxIndex, 0, kMaxIndex};
  BoundedArray<Integer> pattern_{0, kMaxIndex, 0, kMaxIndex};
  BoundedArray<Long> baseColor_{0, kMaxIndex, 0, kMaxIndex};
  BoundedArray<Long> frontColor_{0, kMaxIndex, 0, kMaxIndex};
  BoundedArray<Single> thickness_{0, kMaxIndex, 0, kMaxIndex};
  BoundedArray<Single> lambda_{0, kMaxIndex, 0, kMaxIndex};
};

// The program's wall of the calculator, made on first use; and a fresh one in its place.
UValue_Class& UValue();
void resetUValue();

}  // namespace qn7
