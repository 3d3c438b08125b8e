#pragma once
// Arrays with the classic index ranges (for example -100..100, or (0..2, 0..12)).
//
// BoundedArray<T>: dynamic, 1 to 3 dimensions, every access checked (error 9). Storage is one
// contiguous block in the classic element order, the first index running fastest, so a whole
// array can be written to or read from a file in the order the classic runtime used, and
// ReDimPreserve of the last dimension keeps the elements in place. Access never allocates.
//
// FixedArray<T, Lo, Hi> / FixedArray2<...>: fixed bounds in a std::array for hot tables;
// operator[] / operator() are checked only in debug builds, at() always.
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

// The owner of an array's block. std::unique_ptr<T[]> would do, but whether it is of standard
// layout is the library's choice (with libstdc++ under clang it is not), and the project input,
// which holds these arrays, takes its first member's address for its own.
template <typename T>
class ArrayBlock {
 public:
  ArrayBlock() = default;
  explicit ArrayBlock(T* block) noexcept : block_(block) {}
  ArrayBlock(const ArrayBlock&) = delete;
  ArrayBlock& operator=(const ArrayBlock&) = delete;
  ArrayBlock(ArrayBlock&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  ArrayBlock& operator=(ArrayBlock&& other) noexcept {
    reset(std::exchange(other.block_, nullptr));
    return *this;
  }
  ~ArrayBlock() { delete[] block_; }

  void reset(T* block = nullptr) noexcept { delete[] std::exchange(block_, block); }
  T* get() const noexcept { return block_; }
  T& operator[](std::size_t n) const noexcept { return block_[n]; }

 private:
  T* block_ = nullptr;
};

template <typename T>
class BoundedArray {
 public:
  static constexpr int kMaxRank = 3;

  // Not dimensioned yet (a dynamic array before its first ReDim).
  BoundedArray() = default;
  BoundedArray(Long lo, Long hi) { ReDim(lo, hi); }
  BoundedArray(Long lo1, Long hi1, Long lo2, Long hi2) { ReDim(lo1, hi1, lo2, hi2); }
  BoundedArray(Long lo1, Long hi1, Long lo2, Long hi2, Long lo3, Long hi3) { ReDim(lo1, hi1, lo2, hi2, lo3, hi3); }

  BoundedArray(const BoundedArray& other) { CopyFrom(other); }
  BoundedArray& operator=(const BoundedArray& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }
  BoundedArray(BoundedArray&& other) noexcept { Swap(other); }
  BoundedArray& operator=(BoundedArray&& other) noexcept {
    if (this != &other) {
      BoundedArray tmp(std::move(other));
      Swap(tmp);
    }
    return *this;
  }
  ~BoundedArray() = default;

  // ReDim: new bounds, every element reset to its default value. Error 9 when hi < lo.
  void ReDim(Long lo, Long hi) {
    const Dim d[1] = {MakeDim(lo, hi)};
    Allocate(d, 1);
  }
  void ReDim(Long lo1, Long hi1, Long lo2, Long hi2) {
    const Dim d[2] = {MakeDim(lo1, hi1), MakeDim(lo2, hi2)};
    Allocate(d, 2);
  }
  void ReDim(Long lo1, Long hi1, Long lo2, Long hi2, Long lo3, Long hi3) {
    const Dim d[3] = {MakeDim(lo1, hi1), MakeDim(lo2, hi2), MakeDim(lo3, hi3)};
    Allocate(d, 3);
  }

  // ReDim Preserve: as classic, only the upper bound of the last dimension may change (other
  // changes raise 9); elements inside both old and new bounds keep their values. On an array
  // not yet dimensioned it is a plain ReDim.
  void ReDimPreserve(Long lo, Long hi) {
    const Dim d[1] = {MakeDim(lo, hi)};
    Preserve(d, 1);
  }
  void ReDimPreserve(Long lo1, Long hi1, Long lo2, Long hi2) {
    const Dim d[2] = {MakeDim(lo1, hi1), MakeDim(lo2, hi2)};
    Preserve(d, 2);
  }
  void ReDimPreserve(Long lo1, Long hi1, Long lo2, Long hi2, Long lo3, Long hi3) {
    const Dim d[3] = {MakeDim(lo1, hi1), MakeDim(lo2, hi2), MakeDim(lo3, hi3)};
    Preserve(d, 3);
  }

  // Back to not dimensioned.
  void Erase() {
    data_.reset();
    size_ = 0;
    rank_ = 0;
  }

  bool IsAllocated() const { return rank_ > 0; }
  int Rank() const { return rank_; }
  // Error 9 when not dimensioned or the dimension does not exist.
  Long LBound(int dimension = 1) const { return DimOf(dimension).lo; }
  Long UBound(int dimension = 1) const { return DimOf(dimension).lo + DimOf(dimension).count - 1; }

  QN7_HOT T& operator()(Long i) { return data_[Index1(i)]; }
  QN7_HOT const T& operator()(Long i) const { return data_[Index1(i)]; }
  QN7_HOT T& operator()(Long i, Long j) { return data_[Index2(i, j)]; }
  QN7_HOT const T& operator()(Long i, Long j) const { return data_[Index2(i, j)]; }
  QN7_HOT T& operator()(Long i, Long j, Long k) { return data_[Index3(i, j, k)]; }
  QN7_HOT const T& operator()(Long i, Long j, Long k) const { return data_[Index3(i, j, k)]; }
  QN7_HOT T& operator[](Long i) { return data_[Index1(i)]; }
  QN7_HOT const T& operator[](Long i) const { return data_[Index1(i)]; }

  // Element count and the storage (first index fastest).
  std::size_t size() const { return size_; }
  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  T* begin() { return data_.get(); }
  T* end() { return data_.get() + size_; }
  const T* begin() const { return data_.get(); }
  const T* end() const { return data_.get() + size_; }

  void Fill(const T& value) {
    for (std::size_t n = 0; n < size_; ++n) data_[n] = value;
  }

 private:
  struct Dim {
    Long lo = 0;
    Long count = 0;
  };

  static Dim MakeDim(Long lo, Long hi) {
    if (hi < lo) Raise(Err::SubscriptOutOfRange);
    return Dim{lo, static_cast<Long>(static_cast<long long>(hi) - lo + 1)};
  }

  const Dim& DimOf(int dimension) const {
    if (dimension < 1 || dimension > rank_) Raise(Err::SubscriptOutOfRange);
    return dims_[static_cast<std::size_t>(dimension - 1)];
  }

  QN7_HOT static std::size_t Offset(const Dim& d, Long i) {
    const long long o = static_cast<long long>(i) - d.lo;
    if (o < 0 || o >= d.count) Raise(Err::SubscriptOutOfRange);
    return static_cast<std::size_t>(o);
  }

  QN7_HOT std::size_t Index1(Long i) const {
    if (rank_ != 1) Raise(Err::SubscriptOutOfRange);
    return Offset(dims_[0], i);
  }
  QN7_HOT std::size_t Index2(Long i, Long j) const {
    if (rank_ != 2) Raise(Err::SubscriptOutOfRange);
    return Offset(dims_[0], i) + Offset(dims_[1], j) * static_cast<std::size_t>(dims_[0].count);
  }
  QN7_HOT std::size_t Index3(Long i, Long j, Long k) const {
    if (rank_ != 3) Raise(Err::SubscriptOutOfRange);
    const std::size_t n1 = static_cast<std::size_t>(dims_[0].count);
    const std::size_t n2 = static_cast<std::size_t>(dims_[1].count);
    return Offset(dims_[0], i) + Offset(dims_[1], j) * n1 + Offset(dims_[2], k) * n1 * n2;
  }

  static std::size_t Total(const Dim* d, int rank) {
    std::size_t n = 1;
    for (int r = 0; r < rank; ++r) n *= static_cast<std::size_t>(d[r].count);
    return n;
  }

  void Allocate(const Dim* d, int rank) {
    const std::size_t n = Total(d, rank);
    data_.reset(new T[n]());
    size_ = n;
    rank_ = rank;
    for (int r = 0; r < rank; ++r) dims_[static_cast<std::size_t>(r)] = d[r];
  }

  void Preserve(const Dim* d, int rank) {
    if (rank_ == 0) {
      Allocate(d, rank);
      return;
    }
    if (rank != rank_) Raise(Err::SubscriptOutOfRange);
    for (int r = 0; r < rank - 1; ++r)
      if (d[r].lo != dims_[static_cast<std::size_t>(r)].lo || d[r].count != dims_[static_cast<std::size_t>(r)].count)
        Raise(Err::SubscriptOutOfRange);
    if (d[rank - 1].lo != dims_[static_cast<std::size_t>(rank - 1)].lo) Raise(Err::SubscriptOutOfRange);
    // First index fastest: the kept elements are a prefix of the block.
    const std::size_t n = Total(d, rank);
    ArrayBlock<T> fresh(new T[n]());
    const std::size_t keep = n < size_ ? n : size_;
    for (std::size_t k = 0; k < keep; ++k) fresh[k] = std::move(data_[k]);
    data_ = std::move(fresh);
    size_ = n;
    dims_[static_cast<std::size_t>(rank - 1)] = d[rank - 1];
  }

  void CopyFrom(const BoundedArray& other) {
    ArrayBlock<T> fresh;
    if (other.size_ > 0) {
      fresh.reset(new T[other.size_]);
      for (std::size_t k = 0; k < other.size_; ++k) fresh[k] = other.data_[k];
    }
    data_ = std::move(fresh);
    size_ = other.size_;
    rank_ = other.rank_;
    dims_ = other.dims_;
  }

  void Swap(BoundedArray& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(rank_, other.rank_);
    std::swap(dims_, other.dims_);
  }

  ArrayBlock<T> data_;
  std::size_t size_ = 0;
  int rank_ = 0;
  std::array<Dim, kMaxRank> dims_{};
};

template <typename T>
Long LBound(const BoundedArray<T>& a, int dimension = 1) {
  return a.LBound(dimension);
}
template <typename T>
Long UBound(const BoundedArray<T>& a, int dimension = 1) {
  return a.UBound(dimension);
}

namespace detail {
[[noreturn]] inline void RaiseSubscript() { Raise(Err::SubscriptOutOfRange); }
}  // namespace detail

template <typename T, Long Lo, Long Hi>
class FixedArray {
  static_assert(Hi >= Lo, "upper bound below lower bound");

 public:
  static constexpr Long kLower = Lo;
  static constexpr Long kUpper = Hi;
  static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

  QN7_HOT T& operator[](Long i) {
#ifndef NDEBUG
    Check(i);
#endif
    return data_[static_cast<std::size_t>(i - Lo)];
  }
  QN7_HOT const T& operator[](Long i) const {
#ifndef NDEBUG
    Check(i);
#endif
    return data_[static_cast<std::size_t>(i - Lo)];
  }
  QN7_HOT T& at(Long i) {
    Check(i);
    return data_[static_cast<std::size_t>(i - Lo)];
  }
  QN7_HOT const T& at(Long i) const {
    Check(i);
    return data_[static_cast<std::size_t>(i - Lo)];
  }

  static constexpr Long LBound() { return Lo; }
  static constexpr Long UBound() { return Hi; }
  static constexpr std::size_t size() { return kSize; }
  T* data() { return data_.data(); }
  const T* data() const { return data_.data(); }
  auto begin() { return data_.begin(); }
  auto end() { return data_.end(); }
  auto begin() const { return data_.begin(); }
  auto end() const { return data_.end(); }
  void Fill(const T& value) { data_.fill(value); }

 private:
  QN7_HOT static void Check(Long i) {
    if (i < Lo || i > Hi) detail::RaiseSubscript();
  }
  std::array<T, kSize> data_{};
};

// Two dimensions, first index fastest.
template <typename T, Long Lo1, Long Hi1, Long Lo2, Long Hi2>
class FixedArray2 {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2, "upper bound below lower bound");

 public:
  static constexpr std::size_t kCount1 = static_cast<std::size_t>(Hi1 - Lo1 + 1);
  static constexpr std::size_t kCount2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);

  QN7_HOT T& operator()(Long i, Long j) {
#ifndef NDEBUG
    Check(i, j);
#endif
    return data_[Index(i, j)];
  }
  QN7_HOT const T& operator()(Long i, Long j) const {
#ifndef NDEBUG
    Check(i, j);
#endif
    return data_[Index(i, j)];
  }
  QN7_HOT T& at(Long i, Long j) {
    Check(i, j);
    return data_[Index(i, j)];
  }
  QN7_HOT const T& at(Long i, Long j) const {
    Check(i, j);
    return data_[Index(i, j)];
  }

  static constexpr Long LBound(int dimension = 1) { return dimension == 1 ? Lo1 : Lo2; }
  static constexpr Long UBound(int dimension = 1) { return dimension == 1 ? Hi1 : Hi2; }
  static constexpr std::size_t size() { return kCount1 * kCount2; }
  T* data() { return data_.data(); }
  const T* data() const { return data_.data(); }
  void Fill(const T& value) { data_.fill(value); }

 private:
  QN7_HOT static std::size_t Index(Long i, Long j) {
    return static_cast<std::size_t>(i - Lo1) + static_cast<std::size_t>(j - Lo2) * kCount1;
  }
  QN7_HOT static void Check(Long i, Long j) {
    if (i < Lo1 || i > Hi1 || j < Lo2 || j > Hi2) detail::RaiseSubscript();
  }
  std::array<T, kCount1 * kCount2> data_{};
};

}  // namespace qn7
