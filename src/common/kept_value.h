#pragma once
// A value put back as it was when the scope ends, however the scope ends: a selector the next
// action reads (the user day in use, the day part a diagram draws) that an action sets for its own
// pages or views.

namespace qn7 {

template <class T>
class KeptValue {
 public:
  explicit KeptValue(T& value) : value_(value), kept_(value) {}
  ~KeptValue() { value_ = kept_; }
  KeptValue(const KeptValue&) = delete;
  KeptValue& operator=(const KeptValue&) = delete;

 private:
  T& value_;
  const T kept_;
};

}  // namespace qn7
