#pragma once
// A small library of single thermal bridges and bridge types for the dialog "Köldbryggor för
// fasaddel" of the simple wall dialog. It is kept only while that dialog is open and is stored
// nowhere. Separate from the thermal-bridge groups of the mean U-value model (um_class.h).
//
// Each class also describes its variables by number (GetVarname, GetVartype, GetVar,
// GetVarText, GetClass), the generic way the program's object browsers read objects.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class ThermalBridges_Class;

// A type of thermal bridge.
class ThermalBridgeType_Class {
 public:
  std::string BridgeName;
  Integer BridgeType = 0;  // type code
  Single Lenght = 0;
  Single Area = 0;
  Single Uval = 0;
  Single ThermalRes = 0;
  bool Active = false;
  Integer IndataType = 0;  // input kind
  Integer VarCount = 7;

  // Everything but IndataType (and VarCount).
  void CopyOf(const ThermalBridgeType_Class& other);

  // Variables 1..7: BridgeName, BridgeType, Lenght, Area, Uval ("UVal"), ThermalRes, Active.
  std::string GetVarname(Integer v) const;
  Variant GetVar(Integer v) const;
  std::string GetVarText(Integer v) const;
};

// One thermal bridge, with a type record of its own.
class ThermalBridge_Class {
 public:
  ThermalBridge_Class() : Bridge(std::make_shared<ThermalBridgeType_Class>()) {}

  std::string BridgeName;
  ThermalBridges_Class* Mother = nullptr;  // the list that holds the bridge; not owned
  std::shared_ptr<ThermalBridgeType_Class> Bridge;
  Single Lenght = 0;
  Single Area = 0;
  Single NumberOf = 0;
  Single Uval = 0;
  Single ThermalRes = 0;
  bool Active = false;
  Integer IndataType = 2;

  // Only the name and the Mother reference.
  void CopyOf(const ThermalBridge_Class& other);

  std::string GetVarname(Integer v) const;
  std::string GetVartype(Integer v) const;
  Variant GetVar(Integer v) const;
  std::string GetVarText(Integer v) const;
  // Variable 1 has no object; any other variable is error 5.
  struct NoObject {};
  NoObject GetClass(Integer v) const;
};

// What GetClass of the list gives: no object, a bridge or a bridge type.
using ThermalBridgeObject =
    std::variant<std::monostate, std::shared_ptr<ThermalBridge_Class>, std::shared_ptr<ThermalBridgeType_Class>>;

class ThermalBridges_Class {
 public:
  // No bridges; one type "Stålregel" (type 2, thermal resistance 23, input kind 2).
  ThermalBridges_Class();

  Integer VarCount = 4;

  // Bridge i, 1..NrOfBridge (error 9 outside). SetBridge replaces the reference (error 91 for
  // none).
  std::shared_ptr<ThermalBridge_Class> Bridge(Integer i) const;
  void SetBridge(Integer i, std::shared_ptr<ThermalBridge_Class> bridge);
  Integer NrOfBridge() const { return static_cast<Integer>(bridges_.size()); }
  // Keeps bridges 1..min(old, n), makes new empty ones above; 0 empties the list; error 9 for a
  // negative count.
  void SetNrOfBridge(Integer n);
  // Drops every bridge that is not active; the others keep their order, each whole (its name,
  // type and values together).
  void RemoveInactiveBridges();

  std::shared_ptr<ThermalBridgeType_Class> BridgeType(Integer i) const;
  void SetBridgeType(Integer i, std::shared_ptr<ThermalBridgeType_Class> type);
  Integer NrOfBridgeType() const { return static_cast<Integer>(types_.size()); }
  void SetNrOfBridgeType(Integer n);

  // Visits every bridge's type code; changes nothing.
  void CalcAll() const;

  // Variables 1..4: NrOfBridges, Bridge, NrOfBridgeTypes, BridgeType.
  std::string GetVarname(Integer v) const;
  std::string GetVartype(Integer v) const;
  Variant GetVar(Integer v) const;
  std::string GetVarText(Integer v) const;
  // Variable 2 gives Bridge(i), 4 BridgeType(i), 1 and 3 no object; others are error 5.
  ThermalBridgeObject GetClass(Integer v, Integer i) const;

 private:
  std::vector<std::shared_ptr<ThermalBridge_Class>> bridges_;
  std::vector<std::shared_ptr<ThermalBridgeType_Class>> types_;
};

}  // namespace qn7
