/*
 * Each tick lists the input folder, picks one project file, runs the caller's calculation on it
 * and moves the file into a day folder, reporting through the returned Tick. The move comes after
 * the calculation whether that succeeded or threw a standard exception, so a failed file leaves
 * the input folder too. Two members carry state between ticks: the busy flag, held for the length
 * of a tick, and the set of paths whose move failed, which later ticks skip.
 */
#include "economy/batch/watched_folder.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "runtime/convert.h"
#include "runtime/format.h"

namespace qn7 {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string WatchedLower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A free name in `folder` for `name`: the name itself, else "_2", "_3"... before its extension.
std::filesystem::path WatchedFreeName(const std::filesystem::path& folder, const std::string& name) {
  std::error_code ec;
  std::filesystem::path target = folder / name;
  const std::filesystem::path stem = std::filesystem::path(name).stem();
  const std::filesystem::path ext = std::filesystem::path(name).extension();
  // With x.qn7 and x_2.qn7 present, the result is x_3.qn7. An error from exists also ends the
  // loop, and the current candidate is returned.
  for (int k = 2; std::filesystem::exists(target, ec); ++k)
    target = folder / (stem.string() + "_" + std::to_string(k) + ext.string());
  return target;
}

bool WatchedMove(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (!ec) return true;
  // Across file systems: copied whole first, then the original removed.
  ec.clear();
  if (!std::filesystem::copy_file(from, to, ec) || ec) {
    // Removes what a broken copy may have left, so that no partial file stands under the target
    // name.
    std::filesystem::remove(to, ec);
    return false;
  }
  std::filesystem::remove(from, ec);
  return !ec;
}

class WatchedBusy {
 public:
  explicit WatchedBusy(bool& flag) : flag_(flag) { flag_ = true; }
  // Clearing in the destructor covers each early return of the tick and also an exception the tick
  // doesn't catch.
  ~WatchedBusy() { flag_ = false; }
  WatchedBusy(const WatchedBusy&) = delete;
  WatchedBusy& operator=(const WatchedBusy&) = delete;

 private:
  bool& flag_;
};

}  // namespace

WatchedFolder::Tick WatchedFolder::RunTick(const std::filesystem::path& in, const std::filesystem::path& out, Date now,
                                          const Calculate& calculate) {
  Tick tick;
  // A call made while a calculation is still running, for instance from inside it, gets an empty
  // Tick with took false.
  if (busy_) return tick;
  const WatchedBusy busy(busy_);
  std::error_code ec;
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(in, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (WatchedLower(it->path().extension().string()) != ".qn7") continue;
    // The key must be built as at the insert below, folder joined with name, or a given-up file
    // would be picked again.
    if (given_up_.count((in / name).string()) != 0) continue;
    names.push_back(name);
  }
  if (names.empty()) return tick;
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return WatchedLower(a) < WatchedLower(b); });
  const std::string N = names.front();
  const std::filesystem::path file = in / N;
  tick.took = true;

  const std::string K = Format(now, "yyyymmddhhnnss");
  const std::filesystem::path D = out / ("OUTQN7_" + Format(now, "yyyymmdd"));
  std::string result;
  try {
    result = calculate ? calculate(file) : std::string("No calculation");
  } catch (const std::exception& e) {
    result = "Failed: ";
    result += e.what();
  }
  std::string& line = tick.logLine;
  line = "Calcylation User=";
  line += kWatchedFolderUser;
  line += " Time ";
  line += CStr(now);
  line += " File:";
  line += N;
  line += " Result:";
  line += result;

  std::filesystem::create_directories(D, ec);
  const std::filesystem::path target = WatchedFreeName(D, K + "_" + N);
  // The error code of create_directories isn't tested; this check of the folder itself decides.
  if (!std::filesystem::is_directory(D, ec) || !WatchedMove(file, target)) {
    given_up_.insert(file.string());
    tick.logLine += " (not moved to " + D.string() + ")";
    return tick;
  }
  tick.movedTo = target;
  return tick;
}

}  // namespace qn7
