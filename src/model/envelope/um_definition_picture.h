#pragma once
// The picture of the simple mean U-value dialog that explains the definition of the mean U-value:
// Um = (sum of Ui·Ai + sum of lk·ψk + sum of χj) / Aom, and what each symbol stands for with its
// unit, in the program's language.
#include <string>
#include <vector>

namespace qn7 {

class Canvas;

// The picture's lines, top to bottom (the first two are headings).
std::vector<std::string> UmDefinitionLines();

// Clears the picture and draws the lines as large as the area allows (at most 12 pt), each line
// wholly inside the area. An empty area stays empty.
void DrawUmDefinition(Canvas& picture);

}  // namespace qn7
