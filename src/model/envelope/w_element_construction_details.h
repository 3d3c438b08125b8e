#pragma once
// A detail of a construction (or of a split layer): a share of the area (Part, percent) made of
// layers in order from the outside in.
#include <memory>

#include "runtime/types.h"
#include "model/envelope/w_part_record.h"

namespace qn7 {

class W_Layer;

class W_Element_Construction_Details : public W_PartRecord {
 public:
  explicit W_Element_Construction_Details(Token) {}
  // A copy for WallModelCopy: its values, copies of its children, its Mother to be tied.
  std::shared_ptr<W_Element_Construction_Details> CopyNode(WallModelCopy& copy) const;
  // A detail holds one layer from the start (owned by it, number 0, default name).
  static std::shared_ptr<W_Element_Construction_Details> New();

  Single Part = 100.0f;  // share of the area, percent
  Integer FasadDelTyp = kPartTypeDefault;
  Single FönsterGlasLayer = kGlassShareDefault;
  Integer LayerNrOf = 1;

  // Slot Index; an empty slot is first filled with a layer owned by this detail, numbered
  // Index + 1 and named "Layer " + number. Error 9 outside 0..255.
  std::shared_ptr<W_Layer> Layer(Integer Index);
  void SetLayer(Integer Index, std::shared_ptr<W_Layer> layer);

  // The record values and Part; the layers are replaced by copies of the source's (which end up
  // referring to the source detail, as the layer copy takes over the source's owner). Mother
  // stays.
  void CopyOf(W_Element_Construction_Details& Source);

  Single MaxLambda(Single ml) const;
  Single MinLambda(Single ml) const;

  // A new layer in slot Index (-1 appends), named "Lager nr " + number, owned by this detail.
  std::shared_ptr<W_Layer> NewLayer(Integer Index);

 private:
  W_Element_Construction_Details(const W_Element_Construction_Details&) = default;
  OwnedSlots<W_Layer> Layer_;
};

}  // namespace qn7
