#pragma once
// Work on a copy of the open project that takes its place only when the work succeeds: a
// reader or a default procedure that fails part-way leaves the open project whole.
#include <functional>

namespace qn7 {

// Runs `body` with a copy of the open project and its run state as the current ones. When body
// returns true the copies replace the open project and run state; otherwise they are dropped.
// Returns body's result.
bool OnProjectCopy(const std::function<bool()>& body);

}  // namespace qn7
