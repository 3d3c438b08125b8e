#pragma once
// The outer surface temperature of a facade from a steady heat balance: absorbed sun plus heat
// conducted from inside equals the convective loss to the outdoor air plus a loss growing with
// the fourth root of the surface-to-air difference. The convection depends on the face
// (Windangle 1 windward, 0 side, -1 leeward) and on the wind, stiffened by the difference
// itself (v = dT / 50 + wind). Over the project's climate year it also gives how much the sun's
// warming of the facade changes the heat flow through the wall, and the mean wind of the sunlit
// hours.
#include <memory>

#include "model/envelope/facade_materials_class.h"
#include "runtime/types.h"

namespace qn7 {

class SVEBY16_ClimateClass;

class CalcSheildTemp_Class {
 public:
  CalcSheildTemp_Class();
  ~CalcSheildTemp_Class();

  // The catalogue whose base materials give reflection and absorptivity; made on first use.
  FacadeMaterials_Class& Material();

  // Surface temperature [°C] found by halving steps from 200 K above the air, to within
  // 0.0061 K. A windward face in wind that reaches 10 m/s, or a leeward one at 8 m/s, is at the
  // air temperature. A negative radiation counts as none. MaterielIndex outside 1..20 is error 9.
  double CalcSurfaceTemp(double Radiation, double OutDoorTemp, Integer MaterielIndex, double indoortemp, double Uval,
                         double Windspeed_in, Integer Windangle);
  // Sum over the 8760 hours of the project climate year [Wh/m2] of (sunlit - shaded surface
  // temperature) x Uval, for the hours with sun, a wall that conducts and air below 17 °C.
  double CalcSurfaceTemp_Year(Integer MaterielIndex, double indoortemp, double Uval, Integer Windangle);
  // Mean wind [m/s] of the climate year's sunlit hours; 0 when there are none.
  double CalcAverageWind_Year();

  // The same over a given climate year.
  double CalcSurfaceTemp_Year(const SVEBY16_ClimateClass& year, Integer MaterielIndex, double indoortemp, double Uval,
                              Integer Windangle);
  double CalcAverageWind_Year(const SVEBY16_ClimateClass& year) const;

 private:
  static int MonthDays(int month, int year);

  std::unique_ptr<FacadeMaterials_Class> material_;
};

}  // namespace qn7
