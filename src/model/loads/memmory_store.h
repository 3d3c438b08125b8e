#pragma once
// Typed values kept in memory. Every value of a known type is kept as a 16-bit integer in one
// growable list (positions 1..NrOfInteger); the other counters stay 0.
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Variant;

class MemmoryStore {
 public:
  // ---- Public fields, in this order ---------------------------------------------------------
  Integer NrOfInteger = 0;
  Integer NrOfLong = 0;
  Integer NrOfSingle = 0;
  Integer NrOfDouble = 0;
  Integer NrOfBoolean = 0;
  Integer NrOfByte = 0;
  Integer NrOfEmpty = 0;

  // Shows "Cant write type " and changes nothing.
  void a();
  // Appends the value, converted to a 16-bit integer (halves to even), when its type is one of
  // Integer, Long, Single, Double, Boolean, String, Byte and Empty; any other type shows
  // "Cant write type " and its type name. A value that does not convert (error 13 or 6) or a
  // list that would pass 32767 entries (error 6) leaves the store as it was. `fileNr` is not used.
  void PutBinary(Integer fileNr, const Variant& value);

  // Position 1..NrOfInteger of the list; error 9 outside.
  Integer Value(int position) const;

 private:
  std::vector<Integer> integers_;
};

}  // namespace qn7
