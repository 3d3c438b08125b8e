/*
 * Creates a door, serves its layers and copies it for WallModelCopy. Reading an empty slot makes
 * the layer but leaves LayerNrOf alone, so the count is up to the caller.
 */
#include "model/envelope/w_element_port.h"

#include "model/envelope/w_layer.h"

namespace qn7 {

std::shared_ptr<W_Element_Port> W_Element_Port::New() { return std::make_shared<W_Element_Port>(Token{}); }

std::shared_ptr<W_Layer> W_Element_Port::Layer(Integer i) {
  const auto& existing = Layer_.Peek(i);
  if (existing) return existing;
  return wall_model::PlaceNumberedChild(Layer_, i, Self(), "ElementDell ");
}

void W_Element_Port::SetLayer(Integer i, std::shared_ptr<W_Layer> layer) { Layer_.Store(i, std::move(layer)); }

std::shared_ptr<W_Element_Port> W_Element_Port::CopyNode(WallModelCopy& copy) const {
  std::shared_ptr<W_Element_Port> made(new W_Element_Port(*this));
  // Until this call the copied slots still hold this door's own layers.
  copy.Children(made->Layer_);
  copy.Rebind(made->Mother);
  return made;
}

}  // namespace qn7
