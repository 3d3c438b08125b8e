#pragma once
// A callable handed to a function that calls it before it returns and keeps nothing of it (the
// windows' guards that report a handler's error, for one): a pointer to the caller's callable
// and one small function to call it. std::function would copy the callable and instantiate some
// ten functions of its own for each lambda, hundreds of them in the windows' code.
#include <memory>
#include <type_traits>
#include <utility>

namespace qn7 {

template <class Signature>
class FunctionRef;

template <class R, class... A>
class FunctionRef<R(A...)> {
 public:
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef> &&
                                              std::is_invocable_r_v<R, F&, A...>>>
  FunctionRef(F&& f) noexcept  // NOLINT: takes any callable, as std::function does
      : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_(&Call<std::remove_reference_t<F>>) {}

  R operator()(A... a) const { return call_(callable_, std::forward<A>(a)...); }

 private:
  template <class F>
  static R Call(void* f, A... a) {
    return (*static_cast<F*>(f))(std::forward<A>(a)...);
  }

  void* callable_;
  R (*call_)(void*, A...);
};

}  // namespace qn7
