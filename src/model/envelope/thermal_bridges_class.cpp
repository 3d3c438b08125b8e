#include "model/envelope/thermal_bridges_class.h"

#include <utility>
#include <vector>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// The two spellings are both in use: names and types say "- Not Set -", values " - Not Set - ".
constexpr char kNotSetName[] = "- Not Set -";
constexpr char kNotSetValue[] = " - Not Set - ";

template <class T>
std::size_t Slot(const std::vector<std::shared_ptr<T>>& list, Integer i) {
  if (i < 1 || static_cast<std::size_t>(i) > list.size()) throw RuntimeError(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(i) - 1;
}

template <class T>
void Resize(std::vector<std::shared_ptr<T>>& list, Integer n) {
  if (n < 0) throw RuntimeError(Err::SubscriptOutOfRange);
  const std::size_t old = list.size();
  list.resize(static_cast<std::size_t>(n));
  for (std::size_t k = old; k < list.size(); ++k) list[k] = std::make_shared<T>();
}

std::string ListType(Integer count, const char* className) {
  return "M:1:" + CStr(count) + ";" + className;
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

std::string ThermalBridgeType_Class::GetVarname(Integer v) const {
  switch (v) {
    case 1:
      return "BridgeName";
    case 2:
      return "BridgeType";
    case 3:
      return "Lenght";
    case 4:
      return "Area";
    case 5:
      return "UVal";
    case 6:
      return "ThermalRes";
    case 7:
      return "Active";
    default:
      return kNotSetName;
  }
}

Variant ThermalBridgeType_Class::GetVar(Integer v) const {
  switch (v) {
    case 1:
      return Variant(BridgeName);
    case 2:
      return Variant(BridgeType);
    case 3:
      return Variant(Lenght);
    case 4:
      return Variant(Area);
    case 5:
      return Variant(Uval);
    case 6:
      return Variant(ThermalRes);
    case 7:
      return Variant(Active);
    default:
      return Variant(kNotSetValue);
  }
}

std::string ThermalBridgeType_Class::GetVarText(Integer v) const {
  if (v == 1) return BridgeName;
  if (v >= 2 && v <= 7) return CStr(GetVar(v));
  return kNotSetValue;
}

// ---- ThermalBridge_Class ----------------------------------------------------------------------

void ThermalBridge_Class::CopyOf(const ThermalBridge_Class& other) {
  BridgeName = other.BridgeName;
  Mother = other.Mother;
}

std::string ThermalBridge_Class::GetVarname(Integer v) const {
  if (v == 1) return "NrOfBridges";
  if (v == 2) return "Bridge";
  return kNotSetName;
}

std::string ThermalBridge_Class::GetVartype(Integer v) const {
  if (v == 1) return "Integer";
  if (v == 2) return "M:1:;ThermalBridge_Class";
  return kNotSetName;
}

Variant ThermalBridge_Class::GetVar(Integer v) const {
  if (v == 1) return Variant();
  if (v == 2) return Variant(GetVartype(2));
  return Variant(kNotSetValue);
}

std::string ThermalBridge_Class::GetVarText(Integer v) const {
  switch (v) {
    case 1:
      return {};
    case 3:
      return CStr(Lenght);
    case 4:
      return CStr(Area);
    case 5:
      return CStr(Uval);
    case 6:
      return CStr(ThermalRes);
    case 7:
      return CStr(Active);
    default:
      return kNotSetValue;
  }
}

ThermalBridge_Class::NoObject ThermalBridge_Class::GetClass(Integer v) const {
  if (v != 1) throw RuntimeError(Err::InvalidCall);
  return {};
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

void ThermalBridges_Class::SetBridge(Integer i, std::shared_ptr<ThermalBridge_Class> bridge) {
  const std::size_t s = Slot(bridges_, i);
  if (!bridge) throw RuntimeError(Err::ObjectNotSet);
  bridges_[s] = std::move(bridge);
}

void ThermalBridges_Class::SetNrOfBridge(Integer n) { Resize(bridges_, n); }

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

void ThermalBridges_Class::CalcAll() const {
  // The per-type calculation was never written; the visit is all that is left of it.
  for (const auto& bridge : bridges_) {
    [[maybe_unused]] const Integer type = bridge->Bridge->BridgeType;
  }
}

std::string ThermalBridges_Class::GetVarname(Integer v) const {
  switch (v) {
    case 1:
      return "NrOfBridges";
    case 2:
      return "Bridge";
    case 3:
      return "NrOfBridgeTypes";
    case 4:
      return "BridgeType";
    default:
      return kNotSetName;
  }
}

std::string ThermalBridges_Class::GetVartype(Integer v) const {
  switch (v) {
    case 1:
    case 3:
      return "Integer";
    case 2:
      return ListType(NrOfBridge(), "ThermalBridge_Class");
    case 4:
      return ListType(NrOfBridgeType(), "ThermalBridgeType_Class");
    default:
      return kNotSetName;
  }
}

Variant ThermalBridges_Class::GetVar(Integer v) const {
  switch (v) {
    case 1:
      return Variant(NrOfBridge());
    case 2:
    case 4:
      return Variant(GetVartype(v));
    case 3:
      return Variant(NrOfBridgeType());
    default:
      return Variant(kNotSetValue);
  }
}

std::string ThermalBridges_Class::GetVarText(Integer v) const {
  if (v == 1) return CStr(NrOfBridge());
  if (v >= 2 && v <= 6) return "0";
  return kNotSetValue;
}

ThermalBridgeObject ThermalBridges_Class::GetClass(Integer v, Integer i) const {
  switch (v) {
    case 1:
    case 3:
      return std::monostate{};
    case 2:
      return Bridge(i);
    case 4:
      return BridgeType(i);
    default:
      throw RuntimeError(Err::InvalidCall);
  }
}

}  // namespace qn7
