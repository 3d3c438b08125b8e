#pragma once
// One closed outline the shape editor finds when it traces the outer walls at one height level:
// the plan points around it in order and the plan lines that form it (numbers into the plan's
// tables). It writes its edges into the editor's edge table and sums the wall area and the
// area-weighted facade properties of its walls.
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class PlanModel;

class Polynomclass {
 public:
  explicit Polynomclass(PlanModel* plan = nullptr);

  // All four are written and read as Singles and stored as whole numbers (halves to even);
  // the indexed ones take -1..998 (error 9 outside).
  Single PunktNr() const { return punktNr_; }
  void PunktNr(Single n);
  Single Punkt(Long i) const;
  void Punkt(Long i, Single point);
  Single StreckNr() const { return streckNr_; }
  void StreckNr(Single n);
  Single Streck(Long i) const;
  void Streck(Long i, Single line);

  // Writes the outline's edges into PStreck(Height, StartPlace.., 1..4) (start x, start y, end x,
  // end y), the closing edge last, and widens the extremes in PStreck(0, 0, 1..4). Returns the
  // index of the closing edge. `Place` is not used.
  Integer Draw(Canvas* Place, Integer Height, Integer StartPlace, BoundedArray<Single>& PStreck) const;
  // Sums over the outline's walls at level HeightIndex: wall area, U-value x area, heaviness x
  // area, the two leakages x area (all as sums), and the glazing values averaged over glass area.
  // AverageUValF is not touched. Always true.
  bool CalcSurrounding(Integer HeightIndex, Single& AverageUVal, Single& AverageUValF, Single& G_SolarFactor,
                       Single& G_GlasPart, Single& G_Shades, Single& G_WUval, Single& TotalWallArea,
                       Single& AverageHeavyness, Single& AverageLeakage1, Single& AverageLeakage2) const;

  PlanModel& Plan() const;
  void SetPlan(PlanModel* plan) { plan_ = plan; }

 private:
  PlanModel* plan_ = nullptr;
  Integer punktNr_ = 0;
  Integer streckNr_ = 0;
  FixedArray<Integer, -1, 998> punkt_{};
  FixedArray<Integer, -1, 998> streck_{};
};

}  // namespace qn7
