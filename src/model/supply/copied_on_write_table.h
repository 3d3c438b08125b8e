#pragma once
// A large fixed table of a value object that copies of the object share until one of them
// writes: a price's value grid (40 kB, of which a run reads one cell) or a tariff's extra costs
// are copied with every project copy and written only from the editors and files. The table
// behaves as a FixedTable member: t(i, ...) and t.at(i, ...) on a const table read the shared
// cells, on a non-const one they first make the cells this table's own when another table shares
// them. A reference from a non-const access holds only until the owner is next copied (it is
// taken, used and dropped, as every caller does). Tables that were never written share one set
// of default cells. WorkTable (below) is the other kind a copy need not take: a working table
// its calculation fills before it reads it.
#include <memory>
#include <utility>

#include "runtime/hot_inline.h"

namespace qn7 {

template <class Table>
class CopiedOnWriteTable {
 public:
  CopiedOnWriteTable() : cells_(DefaultCells()) {}
  CopiedOnWriteTable(const CopiedOnWriteTable&) = default;
  CopiedOnWriteTable& operator=(const CopiedOnWriteTable&) = default;
  // A table moved from keeps cells to read (the default ones), as a FixedTable does.
  CopiedOnWriteTable(CopiedOnWriteTable&& o) noexcept : cells_(std::exchange(o.cells_, DefaultCells())) {}
  CopiedOnWriteTable& operator=(CopiedOnWriteTable&& o) noexcept {
    if (this != &o) cells_ = std::exchange(o.cells_, DefaultCells());
    return *this;
  }

  template <class... I>
  QN7_HOT decltype(auto) operator()(I... i) const {
    return std::as_const(*cells_)(i...);
  }
  template <class... I>
  decltype(auto) operator()(I... i) {
    return Own()(i...);
  }
  template <class... I>
  QN7_HOT decltype(auto) at(I... i) const {
    return std::as_const(*cells_).at(i...);
  }
  template <class... I>
  decltype(auto) at(I... i) {
    return Own().at(i...);
  }
  const Table& cells() const { return *cells_; }
  bool operator==(const CopiedOnWriteTable& o) const { return cells_ == o.cells_ || *cells_ == *o.cells_; }

 private:
  // The cells, made this table's own first. A count of one means that no other table holds them
  // any longer; the side runs that shared them (on other threads) are joined before the owner
  // writes again, as with CopiedOnWritePart.
  Table& Own() {
    if (cells_.use_count() > 1) cells_ = std::make_shared<Table>(std::as_const(*cells_));
    return *cells_;
  }
  // Held here for good, so that its count never falls to one and no table writes it.
  static const std::shared_ptr<Table>& DefaultCells() {
    static const std::shared_ptr<Table> cells = std::make_shared<Table>();
    return cells;
  }

  std::shared_ptr<Table> cells_;
};

// A working table of a calculation that fills it before it reads it, every time: a copy of its
// owner does not take its cells (a copied project's next run fills its own), and the cells are
// made, zeroed, at the first write. Until then a reader sees zeros, as in a fresh table. An
// assignment keeps the cells this table has.
template <class Table>
class WorkTable {
 public:
  WorkTable() = default;
  WorkTable(const WorkTable&) {}
  WorkTable& operator=(const WorkTable&) { return *this; }
  WorkTable(WorkTable&&) noexcept = default;
  WorkTable& operator=(WorkTable&&) noexcept = default;

  template <class... I>
  QN7_HOT decltype(auto) operator()(I... i) const {
    return cells()(i...);
  }
  template <class... I>
  QN7_HOT decltype(auto) operator()(I... i) {
    return Made()(i...);
  }
  template <class... I>
  QN7_HOT decltype(auto) at(I... i) const {
    return cells().at(i...);
  }
  template <class... I>
  QN7_HOT decltype(auto) at(I... i) {
    return Made().at(i...);
  }
  template <class V>
  void Fill(const V& value) {
    Made().Fill(value);
  }
  const Table& cells() const { return cells_ ? *cells_ : Zeros(); }

 private:
  QN7_HOT Table& Made() {
    if (!cells_) [[unlikely]]
      cells_ = std::make_unique<Table>();
    return *cells_;
  }
  static const Table& Zeros() {
    static const Table zeros{};
    return zeros;
  }

  std::unique_ptr<Table> cells_;
};

}  // namespace qn7
