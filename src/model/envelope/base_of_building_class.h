#pragma once
// The base part of the building shield: the ground slab as the building model sees it, the
// basement and the floor heating. Stored as one 318-byte record (basement 186, floor heating
// 112, ground slab 20).
#include "runtime/types.h"
#include "model/envelope/basement_class.h"
#include "model/envelope/floorheat_class.h"
#include "model/supply/copied_on_write_table.h"
#include "model/supply/fixed_table.h"

namespace qn7 {

class GroundSlab_Class {
 public:
  static constexpr int kRecordBytes = 20;

  Single AirInfluence = 0.0f;
  Single Area = 0.0f;        // m²
  Single Uval = 0.0f;        // W/(°C·m²)
  Single UA = 0.0f;          // W/°C
  Single GroundTemp = 0.0f;  // °C

  void CopyOf(const GroundSlab_Class& source);
  void Zero();

  void Save(int fileNr) const;
  void ReadFields(int fileNr);
};

class BaseOfBuilding_Class {
 public:
  static constexpr int kRecordBytes = 318;

  // The fixed ground temperature (°C) the basement dialog sets before it asks for basement
  // temperatures. Not stored, not copied.
  Single GroundTemp_NoFloorHeat_Fix = 0.0f;

  Basement_Class Basement;
  FloorheatClass FloorHeat;
  GroundSlab_Class GroundSlab;

  // Ground temperatures by week part 0..2, day part 0..2 and class -100..100 (error 9 outside).
  // Not stored; copies share them until one writes them.
  Single& GroundTemp_FloorHeat(Integer PartofWeek, Integer PartOfDay, Integer Ftempi) {
    return groundTempFloorHeat_.at(PartofWeek, PartOfDay, Ftempi);
  }
  Single GroundTemp_FloorHeat(Integer PartofWeek, Integer PartOfDay, Integer Ftempi) const {
    return groundTempFloorHeat_.at(PartofWeek, PartOfDay, Ftempi);
  }
  Single& GroundTemp_NoFloorHeat(Integer PartofWeek, Integer PartOfDay, Integer Ftempi) {
    return groundTempNoFloorHeat_.at(PartofWeek, PartOfDay, Ftempi);
  }
  Single GroundTemp_NoFloorHeat(Integer PartofWeek, Integer PartOfDay, Integer Ftempi) const {
    return groundTempNoFloorHeat_.at(PartofWeek, PartOfDay, Ftempi);
  }

  void Zero();
  // Basement, floor heating and ground slab by their own CopyOf.
  void CopyOf(const BaseOfBuilding_Class& source);

  // The building shield's reader checks that the record was read whole.
  void Save(int fileNr) const;
  void ReadFields(int fileNr);

 private:
  using GroundTempTable = FixedTable<Single, Bounds<0, 2>, Bounds<0, 2>, Bounds<-100, 100>>;
  CopiedOnWriteTable<GroundTempTable> groundTempFloorHeat_;
  CopiedOnWriteTable<GroundTempTable> groundTempNoFloorHeat_;
};

}  // namespace qn7
