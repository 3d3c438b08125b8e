#include "model/envelope/u_val_layer_list.h"

#include <utility>

#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

void UValLayerCheck(int i) {
  if (i < 1 || i > UValLayerList::kMaxLayers) throw RuntimeError(9, "UValLayerList");
}

}  // namespace

void UValLayer::Calc() {
  const double d = static_cast<double>(Thickness) / 1000.0;  // m
  double u = 0;
  switch (TypeOfLayer) {
    case kUValLayerPlain:
      if (d > 0 && Lambda > 0) u = Lambda / d;
      break;
    case kUValLayerStuds: {
      // Studs and insulation side by side: their conductances add by area share.
      const double share = Regelandel < 0 ? 0.0 : (Regelandel > 1 ? 1.0 : static_cast<double>(Regelandel));
      const double lambda = (1.0 - share) * (Lambda > 0 ? Lambda : 0.0f) + share * (RegelLambda > 0 ? RegelLambda : 0.0f);
      if (d > 0 && lambda > 0) u = lambda / d;
      break;
    }
    case kUValLayerKnownU:
      return;  // typed by the user
    case kUValLayerAirGap:
      if (Ri > 0) u = 1.0 / Ri;
      break;
    default:
      break;
  }
  U_Value = static_cast<Single>(u);
}

UValLayerList::UValLayerList() {
  for (int i = 0; i < kMaxLayers; ++i) layers_[static_cast<std::size_t>(i)].nr = static_cast<Integer>(i + 1);
}

UValLayer& UValLayerList::UVal_Layer(int i) {
  UValLayerCheck(i);
  return layers_[static_cast<std::size_t>(i - 1)];
}

void UValLayerList::ChangeRow(int a, int b) {
  UValLayerCheck(a);
  UValLayerCheck(b);
  std::swap(layers_[static_cast<std::size_t>(a - 1)], layers_[static_cast<std::size_t>(b - 1)]);
}

}  // namespace qn7
