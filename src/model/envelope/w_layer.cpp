/*
 * Copies a layer's values, serves its details and answers the lambda searches. Layers and details
 * form a recursive tree, so a copy or a search alternates between W_Layer and
 * W_Element_Construction_Details. A search goes no deeper at a layer with fewer than two details.
 */
#include "model/envelope/w_layer.h"

#include "model/envelope/w_element_construction_details.h"

namespace qn7 {

std::shared_ptr<W_Layer> W_Layer::New() { return std::make_shared<W_Layer>(Token{}); }

std::shared_ptr<W_Element_Construction_Details> W_Layer::Detail(Integer Index) {
  const auto& existing = Detail_.Peek(Index);
  if (existing) return existing;
  return NewDetail(Index);
}

std::shared_ptr<W_Element_Construction_Details> W_Layer::NewDetail(Integer Index) {
  const Integer slot = wall_model::CreatorSlot(Index, DetailNrOf);
  return wall_model::PlaceNumberedChild(Detail_, slot, Self(), "Del nr ");
}

void W_Layer::CopyOf(W_Layer& Source, bool MotherSet) {
  if (&Source == this) return;
  // A count beyond the slots would fail half-way through the copy; refuse it first.
  if (MotherSet) wall_model::CheckWalkCount(Source.DetailNrOf);
  Name = Source.Name;
  nr = Source.nr;
  Enabled = Source.Enabled;
  LayerTyp = Source.LayerTyp;
  Material = Source.Material;
  Depth = Source.Depth;
  BackColor = Source.BackColor;
  BackStyle = Source.BackStyle;
  FillColor = Source.FillColor;
  FillStyle = Source.FillStyle;
  AirLeakage = Source.AirLeakage;
  GVal = Source.GVal;
  Lambda = Source.Lambda;
  Uval = Source.Uval;
  Emmitans = Source.Emmitans;
  HeatConductivity = Source.HeatConductivity;
  Density = Source.Density;
  HeatTrap = Source.HeatTrap;
  // A copy of the values alone ends here, which is why the source's count is checked only when
  // MotherSet is true.
  if (!MotherSet) return;
  Detail_.EmptyBelow(DetailNrOf);
  DetailNrOf = Source.DetailNrOf;
  for (Integer i = 0; i < DetailNrOf; ++i) {
    auto detail = W_Element_Construction_Details::New();
    Detail_.Store(i, detail);
    // Source.Detail(i) creates a missing detail in the source, so the source can gain children
    // while it is being copied.
    detail->CopyOf(*Source.Detail(i));
  }
  Mother = Source.Mother;
}

Single W_Layer::MaxLambda(Single ml) const {
  // The caller has to compare the result with its own extreme: an unsplit layer of 0.037 returns
  // 0.037 even when ml is 0.25. A single detail does not count as a split.
  if (!IsSplit()) return Lambda;
  Single r = ml;
  for (Integer i = 0; i < DetailNrOf; ++i) {
    const Single x = Detail_.Walk(i).MaxLambda(r);
    // r goes into each call and is compared again afterwards, because a detail without layers just
    // returns it.
    if (!(r >= x)) r = x;
  }
  return r;
}

Single W_Layer::MinLambda(Single ml) const {
  if (!IsSplit()) return Lambda;
  Single r = ml;
  for (Integer i = 0; i < DetailNrOf; ++i) {
    const Single x = Detail_.Walk(i).MinLambda(r);
    if (r > x) r = x;
  }
  return r;
}

std::shared_ptr<W_Layer> W_Layer::CopyNode(WallModelCopy& copy) const {
  // Starts as a memberwise copy, so HeatCapacivity and color come along here, unlike in CopyOf.
  std::shared_ptr<W_Layer> made(new W_Layer(*this));
  copy.Children(made->Detail_);
  copy.Rebind(made->Mother);
  return made;
}

}  // namespace qn7
