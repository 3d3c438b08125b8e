#pragma once
// An owned part of a holder (project, run, program) that behaves as a value: made on first use,
// copied deeply with the holder, destroyed with it. The holder's header needs only a forward
// declaration of T; T must be complete where get() is called (the accessor's own file), which is
// also where the copy and delete operations are taken from.
//
// A T whose plain copy would share mutable state (children held by shared_ptr) provides
//   std::unique_ptr<T> Clone() const;
// and that is used instead of the copy constructor. SharedPart is the same for objects that must
// be owned by a shared_ptr (their children keep weak references to them, or callers keep a
// document alive while it is replaced): made by T::New() where T has one, copied by T::Clone()
// returning a shared_ptr. A T with neither does not compile.
#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/hot_inline.h"

namespace qn7 {

template <class T, bool kCopied = true>
class OwnedPart {
 public:
  OwnedPart() = default;
  OwnedPart(const OwnedPart& o)
    requires kCopied
      : p_(o.p_ ? o.ops_->clone(o.p_) : nullptr), ops_(o.ops_) {}
  OwnedPart(const OwnedPart& o)
    requires(!kCopied)
  = delete;
  OwnedPart(OwnedPart&& o) noexcept : p_(std::exchange(o.p_, nullptr)), ops_(o.ops_) {}
  OwnedPart& operator=(const OwnedPart& o)
    requires kCopied
  {
    if (this != &o) {
      OwnedPart copy(o);
      swap(copy);
    }
    return *this;
  }
  OwnedPart& operator=(OwnedPart&& o) noexcept {
    OwnedPart moved(std::move(o));
    swap(moved);
    return *this;
  }
  ~OwnedPart() { reset(); }

  // The part, made with T's default constructor on first use.
  T& get() {
    if (!p_) [[unlikely]] {
      p_ = new T();
      ops_ = &kOps;
    }
    return *p_;
  }
  // The part made anew from `args` in place of what it held.
  template <class... A>
  T& emplace(A&&... args) {
    T* made = new T(std::forward<A>(args)...);
    reset();
    p_ = made;
    ops_ = &kOps;
    return *p_;
  }
  bool has() const { return p_ != nullptr; }
  // The part when it has been made, else nullptr: lets a hot accessor avoid the making code.
  QN7_HOT T* made() const { return p_; }

  // Drops the part; the next get() makes a fresh one.
  void reset() {
    if (p_) ops_->destroy(std::exchange(p_, nullptr));
  }
  void swap(OwnedPart& o) noexcept {
    std::swap(p_, o.p_);
    std::swap(ops_, o.ops_);
  }

 private:
  struct Ops {
    T* (*clone)(const T*);
    void (*destroy)(T*);
  };
  static T* CloneOf(const T* p) {
    if constexpr (requires { p->Clone(); }) {
      return p->Clone().release();
    } else {
      static_assert(std::is_copy_constructible_v<T>, "a part needs a copy constructor or Clone()");
      return new T(*p);
    }
  }
  static void Destroy(T* p) { delete p; }
  static constexpr T* (*CloneOp())(const T*) {
    if constexpr (kCopied)
      return &CloneOf;
    else
      return nullptr;
  }
  static constexpr Ops kOps{CloneOp(), &Destroy};

  T* p_ = nullptr;
  const Ops* ops_ = nullptr;
};

// A part of a holder that is never copied (the program-wide holders): its T needs no copy.
template <class T>
using UncopiedPart = OwnedPart<T, false>;

template <class T>
class SharedPart {
 public:
  SharedPart() = default;
  SharedPart(const SharedPart& o) : p_(o.p_ ? o.clone_(*o.p_) : nullptr), clone_(o.clone_) {}
  SharedPart(SharedPart&&) noexcept = default;
  SharedPart& operator=(const SharedPart& o) {
    if (this != &o) {
      SharedPart copy(o);
      std::swap(p_, copy.p_);
      std::swap(clone_, copy.clone_);
    }
    return *this;
  }
  SharedPart& operator=(SharedPart&&) noexcept = default;

  T& get() { return *ptr(); }
  const std::shared_ptr<T>& ptr() {
    if (!p_) [[unlikely]] {
      if constexpr (requires { T::New(); })
        adopt(T::New());
      else
        adopt(std::make_shared<T>());
    }
    return p_;
  }
  bool has() const { return p_ != nullptr; }
  void adopt(std::shared_ptr<T> made) {
    p_ = std::move(made);
    clone_ = &CloneOf;
  }
  void reset() { p_.reset(); }

 private:
  static std::shared_ptr<T> CloneOf(const T& t) {
    if constexpr (requires { t.Clone(); }) {
      return t.Clone();
    } else {
      static_assert(std::is_copy_constructible_v<T>, "a part needs a copy constructor or Clone()");
      return std::make_shared<T>(t);
    }
  }
  std::shared_ptr<T> p_;
  std::shared_ptr<T> (*clone_)(const T&) = nullptr;
};

// A large part that a run never reaches (or reaches only to read, through peek()): a copy of the
// holder shares it, and whoever calls get() while it is shared first takes a copy of its own
// (by T's Clone() where T has one, so that no child is shared either). Every mutable access goes
// through get(), so a shared object is never changed, and a copy of the holder still shares
// nothing mutable. A reference from get() holds until the next copy of the holder is made; a
// writer takes it afresh after that (as accessors of parts are used anyway).
template <class T>
class CopiedOnWritePart {
 public:
  CopiedOnWritePart() = default;
  CopiedOnWritePart(const CopiedOnWritePart&) = default;
  CopiedOnWritePart(CopiedOnWritePart&&) noexcept = default;
  CopiedOnWritePart& operator=(const CopiedOnWritePart&) = default;
  CopiedOnWritePart& operator=(CopiedOnWritePart&&) noexcept = default;

  // The part for reading and writing: made on first use, and made the holder's own first when a
  // copy shares it.
  T& get() {
    if (!p_) [[unlikely]] {
      p_ = std::make_shared<T>();
    } else if (p_.use_count() > 1) {
      p_ = CopyOf(std::as_const(*p_));
    }
    return *p_;
  }
  // The part for reading: made on first use, shared or not.
  const T& read() {
    if (!p_) [[unlikely]]
      p_ = std::make_shared<T>();
    return *p_;
  }
  // The part for reading, shared or not; nullptr before it is made.
  const T* peek() const { return p_.get(); }
  bool has() const { return p_ != nullptr; }
  // Drops the part; the next get() makes a fresh one.
  void reset() { p_.reset(); }
  // Puts `value` in the part's place; a copy that shared the part keeps the one it had.
  void put(T&& value) { p_ = std::make_shared<T>(std::move(value)); }

 private:
  static std::shared_ptr<T> CopyOf(const T& t) {
    if constexpr (requires { t.Clone(); })
      return std::shared_ptr<T>(t.Clone());
    else
      return std::make_shared<T>(t);
  }
  std::shared_ptr<T> p_;
};

// A part that a holder made only to be copied from (a side-run source, app/side_run.h) lends to
// its copies once it is told to: they share it for reading, and a copy that calls get() (or ptr())
// takes a copy of its own first. A holder that never lends (the open project) shares what it holds
// with no one: its copies take copies at once, and a reference from its get() holds for good, as
// the windows that keep one need. T is complete where get() makes the part, which is also where
// the copy operation is taken from. The part is owned by a shared_ptr, so a T whose children keep
// references to their owner, or whose callers keep it alive while it is replaced, can be one.
template <class T>
class LendablePart {
 public:
  LendablePart() = default;
  LendablePart(const LendablePart& o) : clone_(o.clone_) {
    if (!o.p_) return;
    if (o.lends_) {
      p_ = o.p_;
      borrowed_ = true;
    } else {
      p_ = o.clone_(*o.p_);
    }
  }
  LendablePart(LendablePart&& o) noexcept
      : p_(std::move(o.p_)), clone_(o.clone_), lends_(std::exchange(o.lends_, false)),
        borrowed_(std::exchange(o.borrowed_, false)) {}
  LendablePart& operator=(const LendablePart& o) {
    if (this != &o) {
      LendablePart copy(o);
      swap(copy);
    }
    return *this;
  }
  LendablePart& operator=(LendablePart&& o) noexcept {
    LendablePart moved(std::move(o));
    swap(moved);
    return *this;
  }

  // The part for reading and writing: made on first use, and made the holder's own first when it
  // is borrowed (or lent and borrowed still).
  T& get() { return *ptr(); }
  // The same as its owning pointer.
  const std::shared_ptr<T>& ptr() {
    if (!p_) [[unlikely]] {
      p_ = std::make_shared<T>();
      clone_ = &CloneOf;
    } else if (borrowed_ || (lends_ && p_.use_count() > 1)) [[unlikely]] {
      p_ = clone_(std::as_const(*p_));
      borrowed_ = false;
    }
    return p_;
  }
  // The part for reading, borrowed or not, without a copy; nullptr before it is made. Lent parts
  // are read side by side by the cases that borrow them, so what is read through this must not
  // change the part (no record made on a read).
  const T* peek() const { return p_.get(); }
  // Makes `made` the part (the old one lives on while something refers to it): the holder's own.
  void adopt(std::shared_ptr<T> made) {
    p_ = std::move(made);
    clone_ = &CloneOf;
    borrowed_ = false;
  }
  bool has() const { return p_ != nullptr; }
  // The part is shared with the holder it was lent by (or its other borrowers).
  bool borrowed() const { return borrowed_; }
  // Drops the part; the next get() makes a fresh one.
  void reset() {
    p_.reset();
    borrowed_ = false;
  }
  // From now on copies of the holder borrow the part rather than take copies of it. The holder
  // then only lends: while a copy borrows, its own get() takes a copy first.
  void LendToCopies() { lends_ = true; }
  void swap(LendablePart& o) noexcept {
    std::swap(p_, o.p_);
    std::swap(clone_, o.clone_);
    std::swap(lends_, o.lends_);
    std::swap(borrowed_, o.borrowed_);
  }

 private:
  static std::shared_ptr<T> CloneOf(const T& t) {
    if constexpr (requires { t.Clone(); })
      return std::shared_ptr<T>(t.Clone());
    else
      return std::make_shared<T>(t);
  }
  std::shared_ptr<T> p_;
  std::shared_ptr<T> (*clone_)(const T&) = nullptr;
  bool lends_ = false;
  bool borrowed_ = false;
};

// A pointer of a holder that a copy does not take over: the copy's slot starts empty (null).
template <class T>
struct UnsharedSlot {
  UnsharedSlot() = default;
  UnsharedSlot(const UnsharedSlot&) {}
  UnsharedSlot& operator=(const UnsharedSlot& o) {
    if (this != &o) p = nullptr;
    return *this;
  }
  T* p = nullptr;
};

}  // namespace qn7
