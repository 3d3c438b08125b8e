#pragma once
// Deep copies of objects held by shared reference that keep the original's structure: an object
// that two slots of the original hold is one object in the copy, and a reference back to an
// object of the original can be turned into the same reference inside the copy.
#include <memory>
#include <unordered_map>

namespace qn7 {

class SharedCopies {
 public:
  // The copy of `original` (nullptr for nullptr), made once with `make(const T&)` and handed out
  // again for every later slot that holds the same object.
  template <class T, class Make>
  std::shared_ptr<T> Of(const std::shared_ptr<T>& original, Make&& make) {
    if (!original) return nullptr;
    if (auto found = Find(original.get())) return found;
    // `make` may copy children first, so the copy is only recorded once it is whole.
    std::shared_ptr<T> copy = make(*original);
    made_[original.get()] = copy;
    return copy;
  }
  // The same with T's copy constructor.
  template <class T>
  std::shared_ptr<T> Of(const std::shared_ptr<T>& original) {
    return Of(original, [](const T& o) { return std::make_shared<T>(o); });
  }
  // Records that `copy` is the copy of `original` (a holder made before its children).
  template <class T>
  void Note(const T* original, const std::shared_ptr<T>& copy) {
    made_[original] = copy;
  }
  // The copy made of `original`; nullptr when it was not copied here.
  template <class T>
  std::shared_ptr<T> Find(const T* original) const {
    const auto it = made_.find(original);
    return it == made_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }

 private:
  std::unordered_map<const void*, std::shared_ptr<void>> made_;
};

}  // namespace qn7
