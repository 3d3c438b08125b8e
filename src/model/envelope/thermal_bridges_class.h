#pragma once
// A small library of single thermal bridges and bridge types for the dialog "Köldbryggor för
// fasaddel" of the simple wall dialog. It is kept only while that dialog is open and is stored
// nowhere. Separate from the thermal-bridge groups of the mean U-value model (um_class.h).
#include <memory>
#include <string>
#include <vector>

#include "runtime/types.h"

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

  // Everything but IndataType.
  void CopyOf(const ThermalBridgeType_Class& other);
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
};

class ThermalBridges_Class {
 public:
  // No bridges; one type "Stålregel" (type 2, thermal resistance 23, input kind 2).
  ThermalBridges_Class();

  // Bridge i, 1..NrOfBridge (error 9 outside).
  std::shared_ptr<ThermalBridge_Class> Bridge(Integer i) const;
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

 private:
  std::vector<std::shared_ptr<ThermalBridge_Class>> bridges_;
  std::vector<std::shared_ptr<ThermalBridgeType_Class>> types_;
};

}  // namespace qn7
