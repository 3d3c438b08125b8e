#pragma once
// The mean U-value model of the envelope: per envelope direction the gross and net areas, the
// window and door areas and their UA values, and the UA of three kinds of thermal bridges (area,
// linear and point bridges) that the user enters as groups. IntegratedCalc combines the
// building's areas and U-values with the groups into per-direction UA values, areas and mean
// U-values; the calculation run reads them after IntegratedCalc(0), the regulation check and the
// U-value reports after IntegratedCalc(1).
//
// Envelope directions 0..5: 0 roof, 1 south wall, 2 east wall, 3 west wall, 4 north wall,
// 5 ground slab. Wall direction d is input facade d - 1 (facades 0 S, 1 E, 2 W, 3 N). Directions
// 0..4 face the outdoor temperature, 5 the temperature under the building.
//
// Input set 0 is the project's building data (Bv_Roof, Bv_Wall, Bv_Window, Bv_PortArea,
// Bv_PortUVal, Bv_Base); input set 1 the construction working set (Bvtt_..., see
// construction_work_set.h).
//
// The three group lists look alike but resize differently and treat an index beyond their
// stored groups differently; the dialogs and the stored record rely on these differences:
// - area list: the count may drop below the storage, and raising it again brings the groups
//   back; an index beyond the storage reads as empty and a write there is ignored;
// - linear list: the storage always follows the count exactly; a write beyond it is an error;
// - point list: raising the count gives the new groups the defaults (language text 4157 and the
//   group number as name, 1 W/K, one per m² of net area); touching a group above the count but
//   within the storage first raises the count to it.
//
// Stored record (filing): see um_class_filing.cpp. It carries the groups' names, values, sizes
// and numbers per direction, and from format version 201705 on their quantity modes and input
// principles in an extension written only when one of them is not 0.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {


// Quantity modes of a group.
inline constexpr Integer kBridgeCountPerPart = 0;    // the number per direction is items on that part
inline constexpr Integer kBridgeCountPerSquareM = 1; // items per m² of the part's net area

class UmClass {
 public:
  static constexpr int kDirections = 6;
  using PerDirection = std::array<Single, kDirections>;

  UmClass();

  // -1 when the results match the groups, 0 when they are to be recalculated.
  Integer Aktuell = 0;
  // The input set that GetFasadDirection reads (0 or 1).
  Integer Mode = 0;
  // 1: the thermal bridges are already counted in the other envelope data; 0: the groups apply.
  Integer Exist = 1;

  // ---- Calculation --------------------------------------------------------------------------

  // Everything of the per-direction results from input set `set` (0 or 1) and the groups; 1 when
  // the bridges towards the outdoor temperature have a UA, else 0 (and Exist becomes 1). A sum
  // beyond the Single range is error 6.
  Integer IntegratedCalc(Integer set);
  // Net area of a direction in the input set named by Mode: gross area less windows and doors
  // (area-bridge surfaces not taken away). A bad Mode or direction shows a message, sets Mode to
  // 0 and gives 0.
  Single GetFasadDirection(Integer direction);

  // Per-direction results, direction 0..5 (error 9 outside). Both names of a pair give the same
  // value.
  Single Total_Area(Integer d) const { return At(r_.totalArea, d); }
  Single All_Direction_Area(Integer d) const { return Total_Area(d); }
  Single NetArea(Integer d) const { return At(r_.netArea, d); }
  Single All_Direction_NetArea_Area(Integer d) const { return NetArea(d); }
  Single NetArea_UA(Integer d) const { return At(r_.netAreaUA, d); }
  Single All_Direction_NetArea_UA(Integer d) const { return NetArea_UA(d); }
  Single Window_Area(Integer d) const { return At(r_.windowArea, d); }
  Single All_Direction_Window_Area(Integer d) const { return Window_Area(d); }
  Single Window_UA(Integer d) const { return At(r_.windowUA, d); }
  Single All_Direction_Window_UA(Integer d) const { return Window_UA(d); }
  Single Port_Area(Integer d) const { return At(r_.portArea, d); }
  Single All_Direction_Port_Area(Integer d) const { return Port_Area(d); }
  Single Port_UA(Integer d) const { return At(r_.portUA, d); }
  Single All_Direction_Port_UA(Integer d) const { return Port_UA(d); }
  Single Area_Bridge_Direction_UA(Integer d) const { return At(r_.areaBridgeUA, d); }
  Single Area_Bridge_Direction_Area(Integer d) const { return At(r_.areaBridgeArea, d); }
  Single Area_Bridge_Direction_Uvalue(Integer d) const { return At(r_.areaBridgeUvalue, d); }
  Single Length_Bridge_Direction_UA(Integer d) const { return At(r_.lengthBridgeUA, d); }
  Single Point_Bridge_Direction_UA(Integer d) const { return At(r_.pointBridgeUA, d); }
  Single AllCoolBridge_Direction_UA(Integer d) const { return At(r_.allBridgeUA, d); }
  Single All_NoCoolBridge_Direction_UA(Integer d) const { return At(r_.noBridgeUA, d); }
  Single Total_UA(Integer d) const { return At(r_.totalUA, d); }
  Single All_Direction_UA(Integer d) const { return Total_UA(d); }
  Single Net_Direction_UA(Integer d) const { return At(r_.netDirectionUA, d); }
  Single Total_Uvalue(Integer d) const { return At(r_.totalUvalue, d); }
  Single All_Direction_Uvalue(Integer d) const { return Total_Uvalue(d); }

  Single AllCoolBridge_ToFTemp_UA() const { return r_.toOutdoorUA; }
  Single AllCoolBridge_ToUnderBuildingTemp_UA() const { return r_.toUnderBuildingUA; }

  // The legacy mean value and its reference area, and the four legacy terms the stored record
  // keeps.
  Single UM() const { return um_; }
  Single SumArea() const { return sumArea_; }
  Single LegacyTermA() const { return legacy_[0]; }
  Single LegacyTermB() const { return legacy_[1]; }
  Single LegacyTermC() const { return legacy_[2]; }
  Single LegacyTermD() const { return legacy_[3]; }

  // Area_Bridge_Nr + Length_Bridge_Nr + Point_Bridge_Nr; error 6 beyond the Integer range.
  Integer TotalNrBridge() const;
  // The legacy mean value: "UNDEF" for no reference area, else UM with three decimals. Runs Calc
  // first when the model is not up to date (after which it is always "UNDEF").
  std::string Value();
  // The legacy mean-value routine: clears the reference area, the legacy terms C and D and the
  // linear-bridge sums, leaves UM at 0 and marks the model up to date.
  void Calc();
  // Exist = 1 when there are no groups at all.
  void CheckData();
  // This model as a copy of `source`: its groups (storage 0..count), Exist, the per-direction
  // results except Net_Direction_UA, the two bridge scalars, Aktuell and Mode. UM, SumArea and
  // the legacy terms stay.
  void CopyOf(const UmClass& source);

  // ---- Area-bridge groups (i 1..count, nr the direction 0..5) --------------------------------

  Integer Area_Bridge_Nr() const { return areaNr_; }
  // Grows the storage to n when the count is below n; then the count is n. Error 9 for n < 0.
  void SetArea_Bridge_Nr(Integer n);
  void Area_Bridge_Check(Integer n);
  std::string Area_Bridge_Name(Integer i) const;  // empty beyond the storage
  void SetArea_Bridge_Name(Integer i, const std::string& value);
  Single Area_Bridge_Uvalue(Integer i) const;
  void SetArea_Bridge_Uvalue(Integer i, Single value);
  Single Area_Bridge_Area(Integer i) const;
  void SetArea_Bridge_Area(Integer i, Single value);
  Integer Area_Bridge_Meas(Integer i) const;
  void SetArea_Bridge_Meas(Integer i, Integer value);
  Integer Area_Bridge_Detalj(Integer i) const;
  void SetArea_Bridge_Detalj(Integer i, Integer value);
  Single Area_Bridge_NumberPerDirection(Integer nr, Integer i) const;
  void SetArea_Bridge_NumberPerDirection(Integer nr, Integer i, Single value);
  Single Area_Bridge_NumberPerDirectionC(Integer nr, Integer i);
  // Deletes group pos; 1 when deleted, 0 when there is no such group.
  Integer yk_Delete(Integer pos);

  // ---- Linear-bridge groups -------------------------------------------------------------------

  Integer Length_Bridge_Nr() const { return lengthNr_; }
  void SetLength_Bridge_Nr(Integer n) { Length_Bridge_Check(n); }
  // When the count differs from n: the storage becomes exactly 0..n and the count n. Error 9 for
  // n < 0 (after Aktuell was cleared).
  void Length_Bridge_Check(Integer n);
  std::string Length_Bridge_Name(Integer i) const;
  void SetLength_Bridge_Name(Integer i, const std::string& value);
  Single Length_Bridge_Uvalue(Integer i) const;
  void SetLength_Bridge_Uvalue(Integer i, Single value);
  Single Length_Bridge_Length(Integer i) const;
  void SetLength_Bridge_Length(Integer i, Single value);
  Integer Length_Bridge_Meas(Integer i) const;  // error 9 beyond the storage
  void SetLength_Bridge_Meas(Integer i, Integer value);
  Integer Length_Bridge_Detalj(Integer i) const;
  void SetLength_Bridge_Detalj(Integer i, Integer value);
  Single Length_Bridge_NumberPerDirection(Integer nr, Integer i) const;
  void SetLength_Bridge_NumberPerDirection(Integer nr, Integer i, Single value);
  Single Length_Bridge_NumberPerDirectionC(Integer nr, Integer i);
  Integer Length_Bridge_Delete(Integer pos);

  // ---- Point-bridge groups --------------------------------------------------------------------

  Integer Point_Bridge_Nr() const { return pointNr_; }
  // Point_Bridge_Check(n), then the count is n. Error 9 for n < 0.
  void SetPoint_Bridge_Nr(Integer n);
  void Point_Bridge_SetAntal(Integer n) { SetPoint_Bridge_Nr(n); }
  void Point_Bridge_Check(Integer n);
  // These first raise the count to i when i lies above it within the storage; beyond the
  // storage they are error 9.
  std::string Point_Bridge_Name(Integer i);
  void SetPoint_Bridge_Name(Integer i, const std::string& value);
  Integer Point_Bridge_Meas(Integer i);
  void SetPoint_Bridge_Meas(Integer i, Integer value);
  Integer Point_Bridge_Detalj(Integer i);
  Single Point_Bridge_NumberPerDirection(Integer nr, Integer i);  // 0 for a negative i
  void SetPoint_Bridge_NumberPerDirection(Integer nr, Integer i, Single value);
  Single Point_Bridge_NumberPerDirectionC(Integer nr, Integer i);
  // Within the storage as it stands (no count change); error 9 beyond it.
  Single Point_Bridge_Uvalue(Integer i) const;
  void SetPoint_Bridge_Uvalue(Integer i, Single value);
  Integer Point_Bridge_Delete(Integer pos);

  // ---- Stored record ----------------------------------------------------------------------------

  // Writes ("save", any case) or reads (any other direction) the record at the current position
  // of an open binary file. `version` is the project file's format version. Failures are shown
  // in a message box ("Error in loading umclass! pos n") and give false; a failed read leaves the
  // model as it was.
  bool filing(std::string_view direction, int FileNr, Single version);

  // The storage's last index of each list (tests and the record).
  int AreaStorageTop() const { return static_cast<int>(area_.size()) - 1; }
  int LengthStorageTop() const { return static_cast<int>(length_.size()) - 1; }
  int PointStorageTop() const { return static_cast<int>(point_.size()) - 1; }

 private:
  struct Group {
    std::string Name;
    Single Uvalue = 0;  // U (area), psi (linear) or chi (point)
    Single Size = 0;    // area per item (area), length per item (linear); unused for points
    Integer Meas = 0;
    Integer Detalj = 0;
    PerDirection Number{};
  };
  using GroupList = std::vector<Group>;

  struct Results {
    PerDirection totalArea{}, netArea{}, netAreaUA{}, windowArea{}, windowUA{}, portArea{}, portUA{};
    PerDirection areaBridgeUA{}, areaBridgeArea{}, areaBridgeUvalue{}, lengthBridgeUA{}, pointBridgeUA{};
    PerDirection allBridgeUA{}, noBridgeUA{}, totalUA{}, netDirectionUA{}, totalUvalue{};
    Single toOutdoorUA = 0;
    Single toUnderBuildingUA = 0;
  };

  static Single At(const PerDirection& a, Integer d);
  static int Dir(Integer d);
  void Touch(bool changed) {
    if (changed) Aktuell = 0;
  }
  Single Effective(const Group& g, Integer nr);
  Integer DeleteGroup(GroupList& list, Integer& count, Integer pos);
  void PointRule(Integer i);
  void SaveRecord(int FileNr, Single version) const;
  void LoadRecord(int FileNr, Single version);
  void AreaSums(Results& r);
  void LengthSums(Results& r);
  void PointSums(Results& r);

  GroupList area_, length_, point_;
  Integer areaNr_ = 0, lengthNr_ = 0, pointNr_ = 0;
  Results r_;
  Single um_ = 0;
  Single sumArea_ = 0;
  std::array<Single, 4> legacy_{};  // LegacyTermA..D
};

// The program-wide model (the calculation run and the reports), and a fresh one in its place.
UmClass& Um();
void resetUm();

}  // namespace qn7
