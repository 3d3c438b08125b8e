#pragma once
// The last few results of a read that every start of the program makes again on the same bytes
// (a year's hours, a statistics file, a language file): each kept with what the read depended
// on, the oldest dropped first, shared by the side runs' threads. An entry is never changed once
// kept; a read that fails is never kept (its caller keeps only what it finished).
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace qn7 {

template <class Entry, std::size_t kMost = 4>
class KeptReads {
 public:
  // The first kept entry `matches` takes; none when no entry does.
  template <class Matches>
  std::shared_ptr<const Entry> Find(Matches&& matches) const {
    const std::lock_guard<std::mutex> lock(guard_);
    for (const std::shared_ptr<const Entry>& entry : kept_)
      if (matches(*entry)) return entry;
    return nullptr;
  }
  // The same, and the entry found is the last to be dropped: a read every load makes again (a
  // reference station's year) stays kept among reads each made once.
  template <class Matches>
  std::shared_ptr<const Entry> FindRecent(Matches&& matches) {
    const std::lock_guard<std::mutex> lock(guard_);
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (matches(**it)) {
        std::shared_ptr<const Entry> entry = *it;
        kept_.erase(it);
        kept_.push_back(entry);
        return entry;
      }
    return nullptr;
  }
  void Keep(std::shared_ptr<const Entry> entry) {
    const std::lock_guard<std::mutex> lock(guard_);
    if (kept_.size() >= kMost) kept_.erase(kept_.begin());
    kept_.push_back(std::move(entry));
  }

 private:
  mutable std::mutex guard_;
  std::vector<std::shared_ptr<const Entry>> kept_;
};

}  // namespace qn7
