#pragma once
// What a test-year climate load leaves in the standard-site table beyond its shipped rows.
#include "runtime/types.h"

namespace qn7 {

struct SvebyLoadedTestYear {
  Integer generation = 0;  // the data set
  Single direct = 1.0f;    // radiation corrections of the direct and the diffuse component
  Single diffuse = 1.0f;
};

}  // namespace qn7
