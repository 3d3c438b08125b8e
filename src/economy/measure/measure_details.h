#pragma once
// A measure's detail tree: the building detail with its facade and window details. They keep no
// data of their own: every area comes from the current project's building at the call, every
// parameter from the measure, so a detail is made from its measure whenever it is wanted and
// each measure, copies included, has its own.
//
// Area indexes: 0 all directions together, 1..4 south, east, west, north, 5 the roof windows
// (window detail only); any other index gives -999. The areas leave out the measure's Andel.
#include "model/economy/total_analys_atgard_class.h"
#include "runtime/types.h"

namespace qn7 {

class Total_MeasureDetail_Building;

class Total_MeasureDetail_FasadeDef {
 public:
  TotalAnalysÅtgärdClass* MeasureMother = nullptr;
  Total_MeasureDetail_Building* Mother = nullptr;

  Single Area_Measured(Integer i) const;  // wall less windows times the direction's share
  // Sets the wall U-values of the four directions by the measure's subtype (1 a factor, 2 a
  // layer of the given U-value, 3 a new U-value, 4 a per-cent improvement, 5 mm of mineral wool
  // at 0.037 W/(m K)), then tightens the leakage by the second value's per cent of the treated
  // share of the envelope, once. A subtype without a rule shows its message, changes nothing and
  // gives false. A second value that is no number (error 13) or a wall U-value of 0 under a
  // layer (error 11) raise, and the caller puts the building back.
  bool Implement_Measure();
};

class Total_MeasureDetail_WindowDef {
 public:
  TotalAnalysÅtgärdClass* MeasureMother = nullptr;
  Total_MeasureDetail_Building* Mother = nullptr;

  Single Area_Measured(Integer i) const;  // windows times the direction's share
  // Subtype 1: new solar factor, U-value and glass share (data 1..3) on the treated share of each
  // direction and, by fasad(5), of the roof windows. Another subtype: message, false.
  bool Implement_Measure();
};

class Total_MeasureDetail_Building {
 public:
  explicit Total_MeasureDetail_Building(TotalAnalysÅtgärdClass& measure) { SetMothers(measure); }
  Total_MeasureDetail_Building(const Total_MeasureDetail_Building& other) { SetMothers(*other.Mother); }
  Total_MeasureDetail_Building& operator=(const Total_MeasureDetail_Building& other) {
    SetMothers(*other.Mother);
    return *this;
  }

  Total_MeasureDetail_WindowDef WindowsType;
  Total_MeasureDetail_FasadeDef FasadeType;
  TotalAnalysÅtgärdClass* Mother = nullptr;

  void SetMothers(TotalAnalysÅtgärdClass& measure);
  // The treated facade (type 2) or window (type 3) area, the floor area for types 1 and 4..17;
  // any other type shows its message and gives -999.
  Single CalcArea() const;
};

// The measure's building detail.
inline Total_MeasureDetail_Building BuildingDetail(TotalAnalysÅtgärdClass& measure) {
  return Total_MeasureDetail_Building(measure);
}

}  // namespace qn7
