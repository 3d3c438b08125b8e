#pragma once
// The construction summary's small section of the building: ground, basement storeys, storeys
// above ground with window marks, and a pitched or an attic roof.
#include <string>

namespace qn7 {

class Canvas;

// The storey boxes as typed; a count below its lower limit is rewritten there ("1", "0").
struct StoreySectionBoxes {
  std::string floor_ov;  // storeys above ground
  std::string floor_un;  // storeys below ground
};

void DrawBuildingPicture(Canvas& husbild, StoreySectionBoxes& boxes, bool vind);

}  // namespace qn7
