#pragma once
// The wait of the start-up windows: the start-up shows a window without blocking and lets the
// events run until the window (or the main window's close, through DialogAnswered) has answered.
#include <functional>

namespace qn7::gui {

// Runs the events until `answered` holds; it is asked whenever the events run out, so any
// handler that changes the answer ends the wait. False when the application is quitting.
bool WaitForStartAnswer(const std::function<bool()>& answered);

}  // namespace qn7::gui
