#pragma once
// The form-translation tool (Formhandler) that a right click on a window's background opens:
// one link for every window that offers it, empty until that tool is in the program.
#include <functional>

class QWidget;

namespace qn7::gui {

std::function<void(QWidget* window)>& FormhandlerLink();

}  // namespace qn7::gui
