#pragma once
// Floor heating in the base slab: the U-values above and below the heating layer, the shares of
// the heated space and of the slab it serves, and four sets of medium temperatures (week part
// 1..2 by day part 1..2) picked by two difference flags exactly as the basement's sets are.
// Tables are indexed by outdoor-temperature class -100..100; an index outside is error 9.
#include <array>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class Floorheat_Value_Class {
 public:
  static constexpr int kRecordBytes = 22;

  Floorheat_Value_Class() { Clear(); }

  // 1.0 exactly: the basement calculation raises FloorTemp_High to the medium temperature needed.
  Single FloorTemp_HighAuto = 0.0f;
  // Medium temperatures at the outdoor break points OutDoorTemp_High and OutDoorTemp_Low.
  Single FloorTemp_High = 32.0f;
  Single FloorTemp_Low = 22.0f;
  Single OutDoorTemp_High = 17.0f;
  Single OutDoorTemp_Low = -20.0f;
  Integer CoolingEnabled = 0;

  // Derived values (not stored).
  Single MediaTemp_Max = 0.0f;
  Single MediaTemp_Min = 0.0f;
  Single HeatingPower_Max = 0.0f;
  Single HeatingPower_Min = 0.0f;

  // Per class: heating-medium temperature and floor-heating power.
  Single& MediaTemp(Integer TempIndex) { return mediaTemp_.at(TempIndex); }
  Single MediaTemp(Integer TempIndex) const { return mediaTemp_.at(TempIndex); }
  Single& HeatingPower(Integer TempIndex) { return heatingPower_.at(TempIndex); }
  Single HeatingPower(Integer TempIndex) const { return heatingPower_.at(TempIndex); }

  // Extremes and the medium curve between the two outdoor break points; the power back to 0.
  void SetMediaCurve();
  void Clear();
  // The six stored inputs only; the tables stay until the curve is rebuilt.
  void CopyOf(const Floorheat_Value_Class& source);

  void Save(int fileNr) const;
  void ReadFields(int fileNr);

 private:
  FixedArray<Single, -100, 100> mediaTemp_{};
  FixedArray<Single, -100, 100> heatingPower_{};
};

class FloorheatClass {
 public:
  static constexpr int kRecordBytes = 112;

  FloorheatClass() { Zero(); }

  Integer Enabled = 0;
  Integer Different_Day = 0;
  Integer Different_Week = 0;
  Single UpperUVAL = 1.0f;   // above the heating layer, W/(°C·m²)
  Single LowerUVAL = 0.05f;  // below it
  Integer AutoTemp = 0;      // calculate the temperature according to need
  Single PartOfHeating = 1.0f;  // share of the heated space the floor heating serves
  Single PartOfGround = 1.0f;   // share of the slab that has floor heating

  // The set in force, by the rule of Basement_Class::Value.
  Floorheat_Value_Class& Value(Integer week, Integer day);
  const Floorheat_Value_Class& Value(Integer week, Integer day) const;

  void Zero();
  void CopyOf(const FloorheatClass& source);

  void Save(int fileNr) const;
  void ReadFields(int fileNr);

 private:
  std::array<Floorheat_Value_Class, 4> sets_{};
};

}  // namespace qn7
