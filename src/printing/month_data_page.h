#pragma once
// The printed monthly page after the page frame: the pictures of the print twin's option groups
// and of its table, each at its own size (567 twips a centimetre), drawn from the twin's controls
// as they stand.
#include "platform/canvas.h"
#include "platform/form_access.h"

namespace qn7 {

// The picture of one of the twin's picture boxes ("ControlPane" or "EnergiInSiff"): its visible
// controls, shapes as filled boxes, labels as text, option and check boxes with their marks.
Picture MonthDataPicture(FormAccess& printForm, const char* pictureBox, double maxWidthTwips = 0);

// Draws both pictures on `page`, which is in centimetres: the option groups at 3.6, 5.0 and the
// table at 1.6, 8.0.
void PrintMonthDataPage(Canvas& page, FormAccess& printForm);

}  // namespace qn7
