#pragma once
// Runs an event handler of a window and shows the text of any error it lets out, so that the
// window goes on (the handler's own messages are its own business).
#include <exception>

#include "gui/platform/safe_application.h"

namespace qn7::gui {

template <class F>
void RunReported(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace qn7::gui
