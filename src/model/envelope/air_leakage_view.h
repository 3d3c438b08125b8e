#pragma once
// What the construction summary's air-leakage frame shows while the user types: each figure as
// an outside-air flow per m2 of envelope and of floor area, and the leakage over the outdoor
// temperature.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;

struct LeakageEquivalentTexts {
  std::string leakingexpl;
  std::string leakfaktexpl;
};

// The envelope area comes from the pending set (Work()); the texts are the boxes as typed.
LeakageEquivalentTexts PrintOfriVent(const std::string& leaking, const std::string& leakfakt,
                                     const std::string& voltext, const std::string& totyta, bool flAsSurr);
// n without driving force and f at 20 K, air changes per hour.
void DrawLeaking(Canvas& leakingPicture, Single n, Single f);

}  // namespace qn7
