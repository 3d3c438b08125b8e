#include "model/envelope/air_leakage_view.h"

namespace qn7 {

LeakageEquivalentTexts PrintOfriVent(const std::string&, const std::string&, const std::string&,
                                     const std::string&, bool) {
  return {};
}
void DrawLeaking(Canvas&, Single, Single) {}

}  // namespace qn7
