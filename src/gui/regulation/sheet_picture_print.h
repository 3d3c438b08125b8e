#pragma once
// Printing the regulation sheets' pictures: a picture box as it shows now, placed on the page in
// page centimetres through the program's picture printing, and the requirement sheets' print
// command (a job of its own with the page frame and the sheet's picture).
#include "platform/form_access.h"

namespace qn7::gui {

// The picture box at (x, y) cm at its size on the screen, or smaller where the printable area
// would cut it off. A windowless sheet prints nothing.
void PrintFormPicture(FormAccess& sheet, const char* picture, double xCm, double yCm);

// The picture box as text and lines at (x, y) cm: every shown label's text at its place in its
// font and alignment, every framed box's outline; smaller where the printable area would cut
// it off. A windowless sheet prints nothing.
void PrintFormTexts(FormAccess& sheet, const char* picture, double xCm, double yCm);

// Installs the requirement sheets' print command.
void InstallRequirementSheetPrinting();

}  // namespace qn7::gui
