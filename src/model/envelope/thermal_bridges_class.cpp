/*
 * Keeps two independent lists of shared records, bridges and bridge types, which callers number
 * from 1. Slot checks and converts the number, and Resize fills new places with fresh records, so
 * together with the null check in SetBridgeType no entry is ever empty. The getters hand out the
 * shared record itself: a change made through it shows in the list, and a record dropped from the
 * list lives on while a caller holds it.
 */
#include "model/envelope/thermal_bridges_class.h"

#include <utility>
#include <vector>

#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

template <class T>
std::size_t Slot(const std::vector<std::shared_ptr<T>>& list, Integer i) {
  // Zero must be refused here, because 0 - 1 would wrap to a huge unsigned index below.
  if (i < 1 || static_cast<std::size_t>(i) > list.size()) throw RuntimeError(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(i) - 1;
}

template <class T>
void Resize(std::vector<std::shared_ptr<T>>& list, Integer n) {
  if (n < 0) throw RuntimeError(Err::SubscriptOutOfRange);
  const std::size_t old = list.size();
  list.resize(static_cast<std::size_t>(n));
  // resize leaves the new places null, and RemoveInactiveBridges follows the pointers without a
  // test.
  for (std::size_t k = old; k < list.size(); ++k) list[k] = std::make_shared<T>();
}

}  // namespace

// ---- ThermalBridgeType_Class ------------------------------------------------------------------

void ThermalBridgeType_Class::CopyOf(const ThermalBridgeType_Class& other) {
  BridgeName = other.BridgeName;
  BridgeType = other.BridgeType;
  Lenght = other.Lenght;
  Area = other.Area;
  Uval = other.Uval;
  ThermalRes = other.ThermalRes;
  Active = other.Active;
}

// ---- ThermalBridge_Class ----------------------------------------------------------------------

void ThermalBridge_Class::CopyOf(const ThermalBridge_Class& other) {
  BridgeName = other.BridgeName;
  Mother = other.Mother;
}

// ---- ThermalBridges_Class ---------------------------------------------------------------------

ThermalBridges_Class::ThermalBridges_Class() {
  auto steel = std::make_shared<ThermalBridgeType_Class>();
  steel->BridgeName = "Stålregel";
  steel->BridgeType = 2;
  steel->ThermalRes = 23.0f;
  steel->IndataType = 2;
  types_.push_back(std::move(steel));
}

std::shared_ptr<ThermalBridge_Class> ThermalBridges_Class::Bridge(Integer i) const { return bridges_[Slot(bridges_, i)]; }

void ThermalBridges_Class::SetNrOfBridge(Integer n) { Resize(bridges_, n); }

// A bridge fresh from SetNrOfBridge starts inactive, so it goes too unless its Active was set
// first. Later bridges are renumbered: when bridge 2 of 3 is dropped, the old bridge 3 becomes
// number 2.
void ThermalBridges_Class::RemoveInactiveBridges() {
  // Whole entries move: shifting only the names (CopyOf) would pair them with the wrong types
  // and drop every active bridge after the first inactive one.
  std::erase_if(bridges_, [](const std::shared_ptr<ThermalBridge_Class>& b) { return !b->Active; });
}

std::shared_ptr<ThermalBridgeType_Class> ThermalBridges_Class::BridgeType(Integer i) const {
  return types_[Slot(types_, i)];
}

void ThermalBridges_Class::SetBridgeType(Integer i, std::shared_ptr<ThermalBridgeType_Class> type) {
  const std::size_t s = Slot(types_, i);
  if (!type) throw RuntimeError(Err::ObjectNotSet);
  types_[s] = std::move(type);
}

void ThermalBridges_Class::SetNrOfBridgeType(Integer n) { Resize(types_, n); }

}  // namespace qn7
