#pragma once
// One wall or roof part of the building shield: area, U-value and conductance, temperatures,
// the simple wall and window values of a facade with their companions ("Rev" fields, carried but
// never computed with) and six window shading values. Stored as a fixed 150-byte record inside
// the building-shield record of the project file.
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class XX_WallPart_Class {
 public:
  // 33 four-byte fields, then 9 two-byte fields.
  static constexpr int kRecordBytes = 150;

  Single Area = 0.0f;  // m²
  Single Uval = 0.0f;  // W/m²K
  Single UA = 0.0f;    // W/K
  Single indoortemp = 0.0f;
  Single OutDoorTemp = 0.0f;
  Single Heating_DTemp = 0.0f;
  Single UVal_In = 0.0f;
  Single UA_In = 0.0f;
  Single SolarArea = 0.0f;
  Single SolarShade = 0.0f;
  Single WallArea = 0.0f;
  Single WallHeavy = 0.0f;
  Single WallUval = 0.0f;
  Single WindowArea = 0.0f;
  Single WindowProp = 0.0f;
  Single WindowSolarfactor = 0.0f;
  Single WindowUval = 0.0f;
  Single WindowShade = 0.0f;
  Single WindowShadeRev = 0.0f;
  Single WindowIndCur = 0.0f;
  Single WindowIndCurRev = 0.0f;
  Integer SolarAreaRev = 0;
  Integer SolarShadeRev = 0;
  Integer WallAreaRev = 0;
  Integer WallHeavyRev = 0;
  Integer WallUvalRev = 0;
  Integer WindowAreaRev = 0;
  Integer WindowPropRev = 0;
  Integer WindowSolarfactorRev = 0;
  Integer WindowUvalRev = 0;

  // Index 0..5 (error 9 outside).
  Single& WindowShadeProp(Integer index) { return WindowShadeProp_.at(index); }
  Single WindowShadeProp(Integer index) const { return WindowShadeProp_.at(index); }
  Single& WindowShadePropRev(Integer index) { return WindowShadePropRev_.at(index); }
  Single WindowShadePropRev(Integer index) const { return WindowShadePropRev_.at(index); }

  void Zero();
  void CopyOf(const XX_WallPart_Class& source);

  // The 150-byte record at the current position of a file open for Binary. File errors reach the
  // caller. The enclosing record's reader checks that it was read whole.
  void Save(int fileNr) const;
  void ReadFields(int fileNr);

 private:
  FixedArray<Single, 0, 5> WindowShadeProp_{};
  FixedArray<Single, 0, 5> WindowShadePropRev_{};
};

}  // namespace qn7
