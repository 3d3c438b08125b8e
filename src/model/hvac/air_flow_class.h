#pragma once
// One air-flow input with its unit. The calculation works in litres per second per m² of floor
// (l/s m², the internal value Norm); the user sees and types the flow (Disp) in any of twelve
// units, among them whole-building flows, air changes per hour and a percentage of a reference
// flow. The last of the three writes (Norm, Disp, SortIndex) decides which side was converted
// from which.
//
// Units (q internal, A floor area, V volume, M reference flow):
//   0 "l/s m²" q            4 "l/min" 60·A·q         8 "1/h" 3.6·A·q/V
//   1 "m³/min m²" 0.06·q    5 "m³/s" A·q/1000        9 "% " + language text 3850: 100·q/M
//   2 "m³/h m²" 3.6·q       6 "m³/min" 0.06·A·q     10 "cfm" 2.119·A·q
//   3 "l/s" A·q             7 "m³/h" 3.6·A·q        11 "cfm/ft²" 2.119·q/3.28/3.28
// Any other unit converts nothing. Every division by A, V or M is a safe one: a zero quantity
// gives 0. With UseMyBuildingArea (UseMyBuildingVolume) 0 every conversion first takes the
// project's floor area Bv_Totalyta (volume Bv_VOLYM) into BuildingArea (BuildingVolume).
#include <string>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

class AirFlowClass {
 public:
  Single MaxValue() const { return maxValue_; }
  void MaxValue(Single value) { maxValue_ = value; }
  Single BuildingArea() const { return buildingArea_; }
  void BuildingArea(Single value) { buildingArea_ = value; }
  Single BuildingVolume() const { return buildingVolume_; }
  void BuildingVolume(Single value) { buildingVolume_ = value; }
  // The building volume, as BuildingVolume.
  Single BuildingVolumea() const { return buildingVolume_; }
  Integer UseBuildingStandard() const { return useBuildingStandard_; }
  void UseBuildingStandard(Integer value) { useBuildingStandard_ = value; }
  // 1 when the flow was last given as a display text, 0 when given as an internal value or when
  // the unit changed.
  Integer Calcmode() const { return calcmode_; }
  void Calcmode(Integer value) { calcmode_ = value; }
  Integer UseMyBuildingArea() const { return useMyBuildingArea_; }
  void UseMyBuildingArea(Integer value) { useMyBuildingArea_ = value; }
  Integer UseMyBuildingVolume() const { return useMyBuildingVolume_; }
  void UseMyBuildingVolume(Integer value) { useMyBuildingVolume_ = value; }

  // The flow in l/s m². Writing it sets Calcmode 0 and Disp to the flow in the current unit,
  // as the plain text of a Single (no rounding).
  Single Norm() const { return norm_; }
  void Norm(Single q);
  // The flow as the user sees it. Writing it sets Calcmode 1 and Norm to the text's number (read
  // as NumValue reads typed numbers) converted from the current unit.
  const std::string& Disp() const { return disp_; }
  void Disp(const std::string& text);
  // The current unit. Writing it sets Calcmode 0; Norm stays and Disp follows the new unit,
  // rounded to 3 significant digits.
  Integer SortIndex() const { return sortIndex_; }
  void SortIndex(Integer n);

  // Writes the typed number of the text as Norm (through the Norm write, so Disp follows).
  void NormInput(const std::string& text);
  // With the percentage unit the flow for that maximum: the number of Disp / 100 × maximum;
  // with any other unit Norm.
  Single NormCheck(Single maximumFlow) const;
  // The text of the current unit, and of any unit.
  std::string sorttext() const { return Sort(sortIndex_); }
  static std::string Sort(Integer index);

  // Every field from another flow.
  void CopyOf(const AirFlowClass& source);

  // The record at the current position of a file open for Binary: a 4-byte zero, MaxValue,
  // BuildingArea, BuildingVolume (Singles), UseBuildingStandard, Calcmode (Integers), Norm, the
  // characters of Disp (one byte each, no length), SortIndex, UseMyBuildingArea,
  // UseMyBuildingVolume (Integers), then the caller's 4-byte extra value. FGet reads Disp with as
  // many characters as Disp holds now, so a record reads back into a flow whose text has the
  // written length. File errors reach the caller; a record cut short by the end of the file is
  // error 62 and leaves the flow and the extra value as they were.
  template <class Extra>
    requires(BinaryValue<Extra> && sizeof(Extra) == 4)
  void FPut(Integer FileNumber, Extra extra) const {
    PutFields(FileNumber);
    Put(FileNumber, extra);
  }
  template <class Extra>
    requires(BinaryValue<Extra> && sizeof(Extra) == 4)
  void FGet(Integer FileNumber, Extra& extra) {
    AirFlowClass read;
    read.CopyOf(*this);
    read.GetFields(FileNumber);
    Extra value{};
    Get(FileNumber, value);
    if (Eof(FileNumber)) Raise(Err::InputPastEndOfFile);
    CopyOf(read);
    extra = value;
  }

 private:
  void PutFields(Integer FileNumber) const;
  void GetFields(Integer FileNumber);
  // Takes the project's area and volume where the flow does not keep its own.
  void TakeProjectQuantities();
  // q converted to unit sort, and a typed text converted from unit sort; M -1 means MaxValue.
  Single ToUnit(Integer sort, Single q, Single M);
  Single FromUnit(Integer sort, const std::string& text, Single M);
  std::string NormToDisplayText(Single q);
  Single TextToNorm(const std::string& text);

  Single maxValue_ = 1.0f;
  Single buildingArea_ = -1.0f;
  Single buildingVolume_ = -1.0f;
  Integer useBuildingStandard_ = 1;
  Integer calcmode_ = 0;
  Single norm_ = 0.0f;
  std::string disp_ = "1";
  Integer sortIndex_ = 0;
  Integer useMyBuildingArea_ = 0;
  Integer useMyBuildingVolume_ = 0;
};

}  // namespace qn7
