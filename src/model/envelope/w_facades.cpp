/*
 * Creates the set of four facades, serves its slots and clones the whole tree. The program-wide
 * set is held by the current project.
 */
#include "model/envelope/w_facades.h"

#include "model/envelope/w_facade.h"
#include "model/project.h"

namespace qn7 {

std::shared_ptr<W_Facades> W_Facades::New() {
  static constexpr const char* kNames[4] = {"Söderfasad", "Österfasad", "Västerfasad", "Norrfasad"};
  auto set = std::make_shared<W_Facades>(Token{});
  for (Integer i = 0; i < 4; ++i) {
    auto facade = W_Facade::New();
    facade->nr = static_cast<Integer>(i + 1);
    facade->Name = kNames[i];
    set->Facade_.Store(i, std::move(facade));
  }
  return set;
}

std::shared_ptr<W_Facade> W_Facades::Facade(Integer Index) {
  const auto& existing = Facade_.Peek(Index);
  if (existing) return existing;
  return wall_model::PlaceNumberedChild(Facade_, Index, OwnerRef(), "Facade ");
}

std::shared_ptr<W_Facades> W_Facades::Clone() const {
  // One WallModelCopy serves the whole tree, so that a shared child is copied once. The set is
  // nobody's child and therefore has to be noted by hand, and Finish comes last, when the copies
  // of all owners are known.
  WallModelCopy copy;
  std::shared_ptr<W_Facades> made = CopyNode(copy);
  copy.Note(this, made);
  copy.Finish();
  return made;
}

W_Facades& FacadeModel() { return CurrentProject().facades.get(); }

// Call FacadeModel() again after this instead of keeping an earlier reference.
void resetFacadeModel() { CurrentProject().facades.reset(); }

std::shared_ptr<W_Facades> W_Facades::CopyNode(WallModelCopy& copy) const {
  std::shared_ptr<W_Facades> made(new W_Facades(*this));
  copy.Children(made->Facade_);
  copy.Rebind(made->Mother);
  return made;
}

}  // namespace qn7
