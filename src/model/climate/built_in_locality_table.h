#pragma once
// The built-in candidate list of the climate-site dialog: Sweden's 287 municipalities, each with
// its county, grouped by county. It is part of the program, never read from or mixed with the
// locality file.
#include <span>

namespace qn7 {

struct BuiltInLocality {
  const char* Lan;  // county name, e.g. "Stockholms Län"
  const char* Ort;  // municipality name
};

inline constexpr int kBuiltInLocalityCount = 287;

// Entries 1..287 in table order (element 0 is entry 1).
std::span<const BuiltInLocality> BuiltInLocalityTable();

}  // namespace qn7
