#pragma once
// The logic of the air-leakage reference editor: a working copy of the architecture document's
// references (name, air changes at no temperature difference and at 20 K below the indoor
// temperature), its additions and deletions, the check of the shown pair, the store that applies
// the copy record by record, and the leakage curve over the outdoor temperature.
#include <memory>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class LeakageData;

// 0 <= at no difference <= at 20 K.
bool LeakageValuesValid(double atNoDifference, double at20K);

// Growth in percent per square root of a kelvin of the pair, and the air change it gives at the
// outdoor temperature t (indoor 20 °C): n(20) is the first value, n(0) the second.
double LeakageGrowth(double atNoDifference, double at20K);
double LeakageAirChange(double atNoDifference, double at20K, double outdoor);

// The curve's top and grid step for its value at -30 °C.
struct LeakageScale {
  double top = 0;
  double step = 0;
};
LeakageScale LeakageScaleOf(double atMinus30);

// The curve on the drawing: false (cleared, nothing drawn) for a pair that is not valid.
bool DrawLeakage(Canvas& canvas, double atNoDifference, double at20K);

// One reference of the working copy; `origin` is the document's record it came from (none for a
// reference added in the window).
struct LeakageWorkRow {
  std::shared_ptr<LeakageData> origin;
  std::string Name;
  Single Data1 = 0.0f;
  Single Data2 = 0.0f;
};

class SetLeakageWork {
 public:
  // The document's references 1..LeakageNr.
  void Load();
  std::vector<LeakageWorkRow> rows;
  // The reference shown, 1-based.
  Integer ActLeakage = 1;

  // The position (0-based) the list opens on for the opener's reference.
  int OpeningPosition(Integer act) const;
  // "New Leakage Ref" with 0 and 0 at the end; false (with its message) when the list is full.
  bool AddReference();
  // The shown reference removed after asking; nothing with one reference left. True when removed.
  bool DeleteShown();
  // The copy applied to the document when the shown pair is valid (else its message and false):
  // kept references keep their records, so the constructions that use them keep them; deleted
  // ones leave the document (a construction on one then has none); added ones are appended.
  bool Store(double shownAtNoDifference, double shownAt20K);
};

}  // namespace qn7
