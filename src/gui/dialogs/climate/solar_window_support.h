#pragma once
// What the solar windows share: a handler's work run so that an error is reported to the user
// and the window goes on.
#include <exception>

#include "gui/platform/safe_application.h"

namespace qn7::gui {

template <class F>
void SolarGuarded(F&& work) {
  try {
    work();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace qn7::gui
