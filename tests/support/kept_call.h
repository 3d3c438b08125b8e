#pragma once
// A call kept for later, for the tables that hold hundreds of lambdas: std::function makes each
// lambda instantiate some ten functions of its own in the unoptimised test code (4 ms of compile
// time a lambda), this two. Moved, never copied; calling an empty one is a fault of the test.
#include <cstddef>
#include <type_traits>
#include <utility>

namespace qn7::test {

template <class Signature>
class KeptCall;

template <class R, class... A>
class KeptCall<R(A...)> {
 public:
  KeptCall() = default;
  KeptCall(std::nullptr_t) {}
  template <class F, class Held = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<Held, KeptCall> && std::is_invocable_r_v<R, const Held&, A...>>>
  KeptCall(F&& f) : held_(new Held(std::forward<F>(f))), call_(&Call<Held>), drop_(&Drop<Held>) {}
  KeptCall(KeptCall&& other) noexcept
      : held_(std::exchange(other.held_, nullptr)), call_(other.call_), drop_(other.drop_) {}
  KeptCall& operator=(KeptCall&& other) noexcept {
    KeptCall(std::move(other)).Swap(*this);
    return *this;
  }
  ~KeptCall() {
    if (held_ != nullptr) drop_(held_);
  }

  explicit operator bool() const { return held_ != nullptr; }
  R operator()(A... a) const { return call_(held_, std::forward<A>(a)...); }

 private:
  template <class F>
  static R Call(const void* f, A... a) {
    return (*static_cast<const F*>(f))(std::forward<A>(a)...);
  }
  template <class F>
  static void Drop(void* f) {
    delete static_cast<F*>(f);
  }
  void Swap(KeptCall& other) noexcept {
    std::swap(held_, other.held_);
    std::swap(call_, other.call_);
    std::swap(drop_, other.drop_);
  }

  void* held_ = nullptr;
  R (*call_)(const void*, A...) = nullptr;
  void (*drop_)(void*) = nullptr;
};

}  // namespace qn7::test
