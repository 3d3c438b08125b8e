#pragma once
// The failure road every printout of the print selection shares: a run-time error ends the
// printout with "Error:" and its description under the printout's own title; what was drawn
// stays on the page and the caller goes on with its job.
#include <string>

#include "platform/message_box.h"
#include "runtime/runtime_error.h"

namespace qn7 {

template <class Body>
void RunPrintout(const char* title, Body&& body) {
  try {
    body();
  } catch (const RuntimeError& e) {
    MsgBox("Error:" + e.Description(), vbOKOnly, title);
  }
}

}  // namespace qn7
