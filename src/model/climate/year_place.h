#pragma once
#include "runtime/types.h"

namespace qn7 {

// Where an hourly year's hours were made, degrees north and east.
struct YearPlace {
  Single latitude = 0.0f, longitude = 0.0f;
};

}  // namespace qn7
