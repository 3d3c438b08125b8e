/*
 * Sets up, copies and resets the calculator's wall, whose parts and layers are indexed from 0. The
 * wall belongs to the current project, so UValue() and resetUValue() act on whichever project is
 * current when they are called.
 */
#include "model/envelope/u_value_class.h"

#include <memory>

#include "model/envelope/material_library.h"
#include "model/project.h"

namespace qn7 {

UValue_Class::UValue_Class() {
  NrOfPart = 1;
  PartName(0) = "FasadDel 1";
  NrOfLayer(0) = 4;
  for (int j = 0; j < 4; ++j) SetStdWall(0, j);
}

void UValue_Class::SetStdWall(int i, int j) {
  std::string& name = LayerName(i, j);  // checks both indexes before anything changes
  // The index goes in as it is, so the four default layers are "Skickt 0" to "Skickt 3".
  name = "Skickt " + std::to_string(j);
  LayerPattern(i, j) = 3;
  LayerBaseColor(i, j) = 65535;
  LayerFrontColor(i, j) = 0;
  LayerThickness(i, j) = 100;
  LayerLambda(i, j) = 1;
  LayerStdNr(i, j) = kNoLibraryMaterial;
}

void UValue_Class::CopyOf(const UValue_Class& source) {
  if (&source == this) return;
  // The counts are taken over before the entries because the loops run on this object's own
  // counts.
  NrOfPart = source.NrOfPart;
  for (int i = 0; i < NrOfPart; ++i) {
    PartName(i) = source.PartName(i);
    NrOfLayer(i) = source.NrOfLayer(i);
    for (int j = 0; j < NrOfLayer(i); ++j) {
      LayerName(i, j) = source.LayerName(i, j);
      LayerStdNr(i, j) = source.LayerStdNr(i, j);
      LayerPattern(i, j) = source.LayerPattern(i, j);
      LayerBaseColor(i, j) = source.LayerBaseColor(i, j);
      LayerFrontColor(i, j) = source.LayerFrontColor(i, j);
      LayerThickness(i, j) = source.LayerThickness(i, j);
      LayerLambda(i, j) = source.LayerLambda(i, j);
    }
  }
}

UValue_Class& UValue() { return CurrentProject().uValue.get(); }

void resetUValue() { CurrentProject().uValue.reset(); }

}  // namespace qn7
