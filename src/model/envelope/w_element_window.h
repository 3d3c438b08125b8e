#pragma once
// A window of a wall element: the part record, no children.
#include <memory>

#include "runtime/types.h"
#include "model/envelope/w_part_record.h"

namespace qn7 {

class W_Element_Window : public W_PartRecord {
 public:
  explicit W_Element_Window(Token) {}
  // A copy for WallModelCopy: its values, copies of its children, its Mother to be tied.
  std::shared_ptr<W_Element_Window> CopyNode(WallModelCopy& copy) const;
  static std::shared_ptr<W_Element_Window> New();

  Integer FasadDelTyp = kPartTypeDefault;
  Single FönsterGlasLayer = kGlassShareDefault;

 private:
  W_Element_Window(const W_Element_Window&) = default;
};

}  // namespace qn7
