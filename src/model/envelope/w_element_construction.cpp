/*
 * Serves a construction's details, builds the fixed worked example and searches for extreme lambda
 * values. CopyOf ends in BuildExample and does not read the source's details. The searches hand a
 * running extreme from detail to detail, and each detail passes it on to its layers.
 */
#include "model/envelope/w_element_construction.h"

#include <string_view>

#include "model/envelope/w_element_construction_details.h"
#include "model/envelope/w_layer.h"

namespace qn7 {

namespace {

constexpr Long kConstructionRed = 255;
constexpr Long kConstructionYellow = 65535;
constexpr Long kGreen = 65280;
constexpr Long kWhite = 16777215;

// An empty name keeps the layer's present one. Material and the other values stay at their
// defaults.
void SetLayer(W_Layer& layer, std::string_view name, Long color, Single depth, Single lambda) {
  if (!name.empty()) layer.Name = std::string(name);
  layer.color = color;
  layer.Depth = depth;
  layer.Lambda = lambda;
}

}  // namespace

// Starts without details: DetailNrOf is 0 until a caller or BuildExample sets it.
std::shared_ptr<W_Element_Construction> W_Element_Construction::New() {
  return std::make_shared<W_Element_Construction>(Token{});
}

std::shared_ptr<W_Element_Construction_Details> W_Element_Construction::Detail(Integer Index) {
  const auto& existing = Detail_.Peek(Index);
  if (existing) return existing;
  return NewDetail(Index);
}

std::shared_ptr<W_Element_Construction_Details> W_Element_Construction::NewDetail(Integer Index) {
  const Integer slot = wall_model::CreatorSlot(Index, DetailNrOf);
  return wall_model::PlaceNumberedChild(Detail_, slot, Self(), "Del nr ");
}

void W_Element_Construction::CopyOf(W_Element_Construction& Source) {
  CopyRecordValues(Source);
  FasadDelTyp = Source.FasadDelTyp;
  FönsterGlasDetail = Source.FönsterGlasDetail;
  Mother = Source.Mother;
  BuildExample();
}

// Details this construction had in slots 1..255 stay in their slots, outside the count.
void W_Element_Construction::BuildExample() {
  DetailNrOf = 1;
  // NewDetail(0) puts a fresh detail in the slot, whereas Detail(0) would hand back an existing
  // one with its old layers.
  auto detail = NewDetail(0);
  detail->LayerNrOf = 3;

  SetLayer(*detail->NewLayer(0), "Ytterfasad", kConstructionRed, 2.0f, 0.12f);

  auto studLayer = detail->NewLayer(1);
  // Two details make the layer split, so the lambda searches look at the studs and the insulation
  // and ignore the layer's own Lambda.
  studLayer->DetailNrOf = 2;
  auto studs = studLayer->NewDetail(0);
  studs->Part = 5.0f;
  studs->LayerNrOf = 1;
  SetLayer(*studs->NewLayer(0), "Regel", kConstructionYellow, 25.0f, 0.12f);
  auto between = studLayer->NewDetail(1);
  between->LayerNrOf = 2;
  between->Part = 84.0f;
  SetLayer(*between->NewLayer(0), "Glasull 0.037", kWhite, 20.0f, 0.037f);
  // The mat keeps the lambda of the wool before it, as the example always has.
  SetLayer(*between->NewLayer(1), "Glasullsmatta 0.051", kConstructionRed, 5.0f, 0.037f);

  SetLayer(*detail->NewLayer(2), "Gips", kGreen, 2.0f, 0.25f);
}

// Returns ml when there are no details. On the example, MaxLambda(0) goes from 0.12 for the
// cladding to 0.25 for the plasterboard and returns 0.25.
Single W_Element_Construction::MaxLambda(Single ml) const {
  Single r = ml;
  for (Integer i = 0; i < DetailNrOf; ++i) {
    const Single x = Detail_.Walk(i).MaxLambda(r);
    // The negated test also takes x when either value is NaN; the plain test in MinLambda keeps r
    // in that case.
    if (!(x <= r)) r = x;
  }
  return r;
}

// On the example, MinLambda(1) falls to 0.12 at the cladding and to 0.037 in the insulation, which
// the plasterboard's 0.25 does not change.
Single W_Element_Construction::MinLambda(Single ml) const {
  Single r = ml;
  for (Integer i = 0; i < DetailNrOf; ++i) {
    const Single x = Detail_.Walk(i).MinLambda(r);
    if (x < r) r = x;
  }
  return r;
}

std::shared_ptr<W_Element_Construction> W_Element_Construction::CopyNode(WallModelCopy& copy) const {
  std::shared_ptr<W_Element_Construction> made(new W_Element_Construction(*this));
  copy.Children(made->Detail_);
  copy.Rebind(made->Mother);
  return made;
}

}  // namespace qn7
