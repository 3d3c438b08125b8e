#include "economy/economi_class.h"

#include "model/project.h"

namespace qn7 {

Single EconomiClass::PayBackTime(const EconomiClass& other) const {
  if (Investment > 0.01f) return (other.TotalNuvalue - TotalNuvalue) / Investment;
  return 0.0f;
}

EconomiClass& PresentCase() { return CurrentProject().presentCase.get(); }
EconomiClass& ReferenceCase() { return CurrentProject().referenceCase.get(); }

void EconomiClass::SetPrecent() {}
void EconomiClass::SetRef(const EconomiClass&) {}

}  // namespace qn7
