#pragma once
// Ownership of the settings object's sub-objects. The holder never needs their full types: the
// deleter travels with the pointer, so program_settings.h stays free of their headers.
#include <memory>
#include <utility>

namespace qn7 {

template <class T>
struct PartDeleter {
  void (*destroy)(T*) = nullptr;
  void operator()(T* p) const {
    if (destroy) destroy(p);
  }
};

template <class T>
using PartPtr = std::unique_ptr<T, PartDeleter<T>>;

// Creates a sub-object; only where T is a complete type.
template <class T, class... Args>
PartPtr<T> MakePart(Args&&... args) {
  return PartPtr<T>(new T(std::forward<Args>(args)...), PartDeleter<T>{[](T* p) { delete p; }});
}

}  // namespace qn7
