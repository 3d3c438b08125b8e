/*
 * Keeps the layers of one detail, copies them and searches them for extreme lambda values. Details
 * and layers call each other in turn: CopyOf here calls W_Layer::CopyOf, which copies that layer's
 * own details through this CopyOf again, and the searches descend in the same way.
 */
#include "model/envelope/w_element_construction_details.h"

#include "model/envelope/w_layer.h"

namespace qn7 {

std::shared_ptr<W_Element_Construction_Details> W_Element_Construction_Details::New() {
  auto detail = std::make_shared<W_Element_Construction_Details>(Token{});
  auto layer = W_Layer::New();
  layer->Mother = detail->Self();
  // Stored directly because NewLayer would number and rename the layer.
  detail->Layer_.Store(0, std::move(layer));
  return detail;
}

std::shared_ptr<W_Layer> W_Element_Construction_Details::Layer(Integer Index) {
  const auto& existing = Layer_.Peek(Index);
  if (existing) return existing;
  // Index goes straight to the slot without CreatorSlot, so -1 does not append here; Peek has
  // already refused it.
  return wall_model::PlaceNumberedChild(Layer_, Index, Self(), "Layer ");
}

void W_Element_Construction_Details::SetLayer(Integer Index, std::shared_ptr<W_Layer> layer) {
  Layer_.Store(Index, std::move(layer));
}

std::shared_ptr<W_Layer> W_Element_Construction_Details::NewLayer(Integer Index) {
  const Integer slot = wall_model::CreatorSlot(Index, LayerNrOf);
  return wall_model::PlaceNumberedChild(Layer_, slot, Self(), "Lager nr ");
}

void W_Element_Construction_Details::CopyOf(W_Element_Construction_Details& Source) {
  // Without this return, EmptyBelow would drop the very layers that are about to be copied.
  if (&Source == this) return;
  wall_model::CheckWalkCount(Source.LayerNrOf);
  CopyRecordValues(Source);
  FasadDelTyp = Source.FasadDelTyp;
  FönsterGlasLayer = Source.FönsterGlasLayer;
  Layer_.EmptyBelow(LayerNrOf);
  LayerNrOf = Source.LayerNrOf;
  for (Integer i = 0; i < LayerNrOf; ++i) {
    auto layer = W_Layer::New();
    Layer_.Store(i, layer);
    layer->Mother = Self();
    // Passing true makes the copy include the layer's own details; with false a split layer would
    // arrive unsplit, as a new layer has none.
    layer->CopyOf(*Source.Layer(i), true);
  }
  Part = Source.Part;
}

// ml acts as a floor: layers of 0.12 and 0.25 give 0.25 for ml 0.2, but 0.3 for ml 0.3.
Single W_Element_Construction_Details::MaxLambda(Single ml) const {
  Single r = ml;
  for (Integer i = 0; i < LayerNrOf; ++i) {
    const Single x = Layer_.Walk(i).MaxLambda(r);
    if (!(r >= x)) r = x;
  }
  return r;
}

Single W_Element_Construction_Details::MinLambda(Single ml) const {
  Single r = ml;
  for (Integer i = 0; i < LayerNrOf; ++i) {
    const Single x = Layer_.Walk(i).MinLambda(r);
    // A NaN from a layer fails this test and is passed over.
    if (r > x) r = x;
  }
  return r;
}

std::shared_ptr<W_Element_Construction_Details> W_Element_Construction_Details::CopyNode(WallModelCopy& copy) const {
  std::shared_ptr<W_Element_Construction_Details> made(new W_Element_Construction_Details(*this));
  copy.Children(made->Layer_);
  copy.Rebind(made->Mother);
  return made;
}

}  // namespace qn7
