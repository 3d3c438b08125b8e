#pragma once
// A start while another copy of the program runs for the same user: the user is told and chooses
// between bringing that copy to the front (this start ends) and going on beside it, where this
// copy leaves the other's running flag and backups alone and offers no resume of its project.
// A first copy answers the later ones.
#include <functional>

namespace qn7 {

enum class SecondStart {
  Alone,       // no other copy: this one answers later starts
  OtherFront,  // the other copy was asked to the front: this start ends
  GoOn,        // the user goes on beside the other copy
};

// Asks the installed RunningCopy under the user's backup area; `toFront` brings this copy's
// window to the front when a later start asks.
SecondStart CheckForRunningCopy(const std::function<void()>& toFront);

}  // namespace qn7
