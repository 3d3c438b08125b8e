#pragma once
// Heat-supply values per heating zone: up to five named zones, the number of zones in use and a
// table of Singles indexed (I, zone, L), each 0..5. A holder of its own: the heating zones the
// calculation uses belong to the heat supply (Primärenergi), and nothing copies between the two.
#include <string>

#include "runtime/types.h"
#include "model/supply/fixed_table.h"

namespace qn7 {

class PrimärenergiForZone {
 public:
  PrimärenergiForZone();

  // I, J (the zone) and L each 0..5; any other index raises error 9.
  Single Value(Integer I, Integer J, Integer L) const { return value_.at(I, J, L); }
  void SetValue(Integer I, Integer J, Integer L, Single value) { value_.at(I, J, L) = value; }
  // Any number is taken, without a range check.
  Integer NrOf() const { return nrOf_; }
  void SetNrOf(Integer n) { nrOf_ = n; }
  // Index 1..5; any other raises error 9.
  const std::string& Name(Integer Index) const { return name_.at(Index); }
  void SetName(Integer Index, const std::string& name) { name_.at(Index) = name; }

  // Takes the source's zone count, names and the block I 0..3, zone 1..5, L 1..5; every other
  // cell keeps this object's value.
  void CopyOf(const PrimärenergiForZone& Source);

 private:
  using Index05 = Bounds<0, 5>;
  FixedTable<Single, Index05, Index05, Index05> value_{};
  Integer nrOf_ = 1;
  FixedTable<std::string, Bounds<1, 5>> name_{};
};

}  // namespace qn7
