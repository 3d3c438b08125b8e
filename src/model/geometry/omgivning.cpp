#include "model/geometry/omgivning.h"

namespace qn7 {

namespace {
OmgivningClass& instance() {
  static OmgivningClass omgivning;
  return omgivning;
}
}  // namespace

OmgivningClass& Omgivning() { return instance(); }
void ResetOmgivning() { instance() = OmgivningClass{}; }

}  // namespace qn7
