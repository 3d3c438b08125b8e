#pragma once
// The naming panel `EditNameBase` of the result window: renames bars 1..n (n the bar count) in a
// list; OK stores the names and rebuilds the series list `SERIE`, Cancel drops the edits.
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// Fills `EditName_List` with the bar names, selects the line selected in `SERIE`, places the
// panel over the window below the button row and shows it.
void OpenBarNamingPanel(FormAccess& Res);

void EditName_List_Click(FormAccess& Res);
void EditName_Text_GotFocus(FormAccess& Res);
void EditName_Text_LostFocus(FormAccess& Res);
void EditName_Text_Change(FormAccess& Res);
void EditName_Ok_Click(FormAccess& Res);
void EditName_Cancel_Click(FormAccess& Res);

}  // namespace qn7
