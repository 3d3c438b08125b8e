#include "model/envelope/facade_parts.h"

#include <array>
#include <cmath>

#include "model/envelope/w_element.h"
#include "model/envelope/w_facade.h"

namespace qn7 {

namespace {

constexpr std::array<const char*, 7> kFacadePartsTypeNames{"CAV",      "VAV",        "Vattenburen kyla", "Frånluft",
                                                            "Självdrag", "Kylbafflar", "Luft/Luft"};
// How close two edges must lie to count as touching, metres.
constexpr double kFacadePartsTouch = 0.1;

bool FacadePartsHas(const W_Facade& facade, Integer a) { return a >= 0 && a < facade.ElementNrOf; }

}  // namespace

std::string ShortTypeName(Integer i) {
  if (i < 0 || i >= static_cast<Integer>(kFacadePartsTypeNames.size())) return {};
  return kFacadePartsTypeNames[static_cast<std::size_t>(i)];
}

std::string FacadePartLine(const W_Element& part) {
  std::string line = part.Name + " " + ShortTypeName(part.ElemetType);
  if (part.Enabled == 0) line += " (Används ej!)";
  return line;
}

Integer FacadePartAt(W_Facade& facade, double x, double y) {
  for (Integer k = 0; k < facade.ElementNrOf; ++k) {
    const W_Element& p = *facade.Element(k);
    const double left = p.Left;
    const double bottom = p.Bottom;
    if (left < x && x < left + static_cast<double>(p.Width) && bottom < y && y < bottom + static_cast<double>(p.Height))
      return k;
  }
  return -1;
}

bool MovePartLeft(W_Facade& facade, Integer a) {
  if (!FacadePartsHas(facade, a)) return false;
  W_Element& moved = *facade.Element(a);
  for (Integer k = 0; k < facade.ElementNrOf; ++k) {
    if (k == a) continue;
    W_Element& other = *facade.Element(k);
    if (std::abs(static_cast<double>(moved.Left) - other.Left - other.Width) < kFacadePartsTouch) {
      moved.Left = other.Left;
      other.Left = moved.Left + moved.Width;
      return true;
    }
  }
  return false;
}

bool MovePartRight(W_Facade& facade, Integer a) {
  if (!FacadePartsHas(facade, a)) return false;
  W_Element& moved = *facade.Element(a);
  for (Integer k = 0; k < facade.ElementNrOf; ++k) {
    if (k == a) continue;
    W_Element& other = *facade.Element(k);
    if (std::abs(static_cast<double>(moved.Left) + moved.Width - other.Left) < kFacadePartsTouch) {
      other.Left = moved.Left;
      moved.Left = other.Left + other.Width;
      return true;
    }
  }
  return false;
}

bool AddFacadePart(W_Facade& facade) {
  if (facade.ElementNrOf >= kFacadePartsMax) return false;
  ++facade.ElementNrOf;
  return true;
}

}  // namespace qn7
