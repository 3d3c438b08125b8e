#pragma once
// The Edit menu's copy, cut, paste and delete on the control that has the keyboard focus:
// pictures of picture boxes and charts, and the selected text of text boxes, through the
// program's clipboard.
#include <cstdint>
#include <string>

#include "runtime/types.h"

class QWidget;

namespace qn7::gui {

inline constexpr Integer kEditCopy = 1;
inline constexpr Integer kEditCut = 2;
inline constexpr Integer kEditPaste = 3;
inline constexpr Integer kEditDelete = 4;

// Works on the application's focus widget. Nothing happens while the current window is the
// start-up window (its name is language text 1179). The text and window handle are not used.
void EditActiveControl(const std::string& text, std::intptr_t windowHandle, Integer command);

// The same command on a given control. A picture box: copy and cut put its picture on the
// clipboard (the picture stays), paste replaces its picture by the clipboard's, delete does
// nothing. A chart: copy and cut let it copy itself (its EditCopy method, else its picture).
// A text box: copy puts the selection on the clipboard, cut also removes it, paste replaces it
// by the clipboard's text, delete removes it. A list box or label has no selection: the failure
// is shown (language texts 1189, 1190). Any other control: nothing.
void EditControl(QWidget* control, Integer command);

}  // namespace qn7::gui
