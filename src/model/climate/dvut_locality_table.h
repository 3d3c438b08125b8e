#pragma once
// The built-in table of the design outdoor temperature look-up: 310 Swedish localities in the
// order the look-up adds them, each with its identification number, position, design outdoor
// temperature for heating over 1 to 12 days and yearly heating degree-hour sum.
//
// Ten rows are published values and stand as given. The other rows are ours, made by one rule
// from data the program ships (see dvut_locality_table.cpp): the position from the standard
// climate sites' rows by name, the temperatures and the degree-hour sum from the monthly normals
// of the nearest normals station, scaled by a straight line fitted to the ten given rows. Each
// row says which it is.
#include <array>
#include <span>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

enum class DvutRowSource {
  Given,             // a published row, every value as given
  Derived,           // position, temperatures and sum by the rule
  DerivedGivenSum,   // temperatures by the rule; the degree-hour sum the one the row is known to share
};

struct DvutLocalityRow {
  std::string_view Ort;  // UTF-8
  Single Ortnr = 0;
  Single Latitud = 0;
  Single Longitud = 0;
  std::array<Single, 12> Dygn{};  // element n - 1: n days
  Single Graddagar = 0;
  DvutRowSource Source = DvutRowSource::Derived;
};

inline constexpr int kDvutRowCount = 310;
// Rows 1..141 form the first filler's block, 142..310 the second's.
inline constexpr int kDvutFirstBlockRows = 141;

// Rows 1..310 (element 0 is row 1), built once on first use.
std::span<const DvutLocalityRow> DvutLocalityRows();

}  // namespace qn7
