#pragma once
// Printing the regulation sheets: a picture box's texts and lines as it shows them now, placed on
// the page in page centimetres, and the requirement sheets' print command (a job of its own with
// the page frame and the sheet).
#include "platform/form_access.h"

namespace qn7::gui {

// The picture box as text and lines at (x, y) cm: every shown label's text at its place in its
// font and alignment, every framed box's outline; smaller where the printable area would cut
// it off. A windowless sheet prints nothing.
void PrintFormTexts(FormAccess& sheet, const char* picture, double xCm, double yCm);

// Installs the requirement sheets' print command.
void InstallRequirementSheetPrinting();

}  // namespace qn7::gui
