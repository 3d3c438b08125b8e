#include "model/envelope/storey_section_picture.h"

namespace qn7 {

void DrawBuildingPicture(Canvas&, StoreySectionBoxes&, bool) {}

}  // namespace qn7
