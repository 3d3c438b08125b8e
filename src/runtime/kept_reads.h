#pragma once
// The last few results of a read that every start of the program makes again on the same bytes
// (a year's hours, a statistics file, a language file): each kept with what the read depended
// on, shared by the side runs' threads. An entry is never changed once kept; a read that fails is
// never kept (its caller keeps only what it finished). Of the entries found again the fewest
// times the oldest is dropped first: a stock opened at random reads each site's year once and its
// reference station's again and again, and the new years would otherwise push the stations' out.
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
    for (std::size_t k = 0; k < kept_.size(); ++k)
      if (matches(*kept_[k])) {
        std::shared_ptr<const Entry> entry = kept_[k];
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(k));
        const std::size_t found = finds_[k] + 1;
        finds_.erase(finds_.begin() + static_cast<std::ptrdiff_t>(k));
        kept_.push_back(entry);
        finds_.push_back(found);
        return entry;
      }
    return nullptr;
  }
  void Keep(std::shared_ptr<const Entry> entry) {
    const std::lock_guard<std::mutex> lock(guard_);
    if (kept_.size() >= kMost) {
      std::size_t drop = 0;
      for (std::size_t k = 1; k < finds_.size(); ++k)
        if (finds_[k] < finds_[drop]) drop = k;
      kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(drop));
      finds_.erase(finds_.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    kept_.push_back(std::move(entry));
    finds_.push_back(0);
  }

 private:
  mutable std::mutex guard_;
  // The least recently found first, and how often each was found since it was kept.
  std::vector<std::shared_ptr<const Entry>> kept_;
  std::vector<std::size_t> finds_;
};

}  // namespace qn7
