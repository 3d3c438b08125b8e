#pragma once
// The watched folder of the automatic calculation: one tick takes the first project file of the
// input folder (by name, without regard to case), has it calculated, logs one line and moves the
// file into the output folder's day folder "OUTQN7_yyyymmdd" under the name "yyyymmddhhnnss_" and
// its own name. A file is taken once: a failed calculation or move is logged and the file is
// never taken again. Ticks never overlap.
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "runtime/date.h"

namespace qn7 {

class WatchedFolder {
 public:
  // The calculation of one file: the text the log gives as its result ("Passed" when it ran).
  using Calculate = std::function<std::string(const std::filesystem::path& file)>;

  struct Tick {
    bool took = false;              // a file was found and handled
    std::string logLine;            // the log's line for it
    std::filesystem::path movedTo;  // empty when the move failed
  };

  // One look into `in`; `now` is the tick's clock reading.
  Tick RunTick(const std::filesystem::path& in, const std::filesystem::path& out, Date now, const Calculate& calculate);
  bool Busy() const { return busy_; }

 private:
  bool busy_ = false;
  std::set<std::string> given_up_;  // files that could not be moved away
};

// The seven-digit user number of the log lines.
inline constexpr const char* kWatchedFolderUser = "0000001";

}  // namespace qn7
