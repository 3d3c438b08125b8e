#pragma once
// A door of a wall element: the part record and up to 256 layers of its own.
#include <memory>

#include "runtime/types.h"
#include "model/envelope/w_part_record.h"

namespace qn7 {

class W_Layer;

class W_Element_Port : public W_PartRecord {
 public:
  explicit W_Element_Port(Token) {}
  // A copy for WallModelCopy: its values, copies of its children, its Mother to be tied.
  std::shared_ptr<W_Element_Port> CopyNode(WallModelCopy& copy) const;
  static std::shared_ptr<W_Element_Port> New();

  Integer FasadDelTyp = kPartTypeDefault;
  Single FönsterGlasLayer = kGlassShareDefault;
  Integer LayerNrOf = 0;

  // Slot i; an empty slot is first filled with a layer owned by this door, numbered i + 1 and
  // named "ElementDell " + number. Error 9 outside 0..255.
  std::shared_ptr<W_Layer> Layer(Integer i);
  void SetLayer(Integer i, std::shared_ptr<W_Layer> layer);

 private:
  W_Element_Port(const W_Element_Port&) = default;
  OwnedSlots<W_Layer> Layer_;
};

}  // namespace qn7
