/*
 * Computes the heating power one point can draw from an air or water flow, and copies points field
 * by field. Calculate first fills missing arguments from the point, then derives the flow in l/s,
 * the mass flow in g/s and a defrosting factor, and finally writes Result. The inputs are
 * references, so the caller sees the filled-in values afterwards. The floor area is read from the
 * shared input behind Bv(), so a changed area can change the power of an unchanged point.
 */
#include "model/hvac/calculate_point_max_pff_class.h"

#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/input/bv_input.h"

namespace qn7 {

void CalculatePointMaxPFF_Class::Use_Temp_moister(bool value) {
  Use_HighTemp_moister = value;
  Use_LowTemp_moister = value;
  // A caller that wants the moisture correction has to switch it on after this call, whichever
  // value is passed.
  Use_moister_calc = false;
}

std::string CalculatePointMaxPFF_Class::Calculate(Integer Media, Integer Flowsort, Integer DefrostingSort,
                                                  Integer ResultSort, Single& FlowIn, Single& DefrostingIn,
                                                  Single& TempDiff, Single& EffichencyIn, Single& MoisterEffekt) {
  if (TempDiff == kNotGiven) TempDiff = High_temp - Low_temp;
  if (FlowIn == kNotGiven) FlowIn = Flow;
  if (DefrostingIn == kNotGiven) DefrostingIn = Defrosting;
  if (EffichencyIn == kNotGiven) EffichencyIn = Effichency;
  // The default moisture values 30 and 100 give -0.07, a 7 % larger air mass flow.
  if (MoisterEffekt == kNotGiven) MoisterEffekt = CSng((static_cast<double>(High_temp_moister) - Low_temp_moister) / 1000.0);
  // This also discards a value the caller passed in.
  if (!Use_moister_calc) MoisterEffekt = 0.0f;

  const double area = Bv().Bv_Totalyta;
  double q = 0.0;  // l/s
  if (Flowsort == 0) {
    q = area * FlowIn;
  } else if (Flowsort == 1) {
    q = FlowIn / 3.6;
  }

  // The manual medium carries the user's own power: there is nothing to calculate it from.
  const bool calculated = Media != 2;
  double cp = 0.0;
  double m = 0.0;  // g/s
  if (Media == 0) {
    cp = 1.005;
    m = (1.0 - MoisterEffekt) * q * 1.293;
  } else if (Media == 1) {
    cp = 4.19;
    m = q * 997.0;
  }

  const double d = DefrostingIn;
  const double eta = EffichencyIn;
  double f = 0.0;
  if (DefrostingSort == 0) {
    if (d > 60.0) {
      f = 0.0;
    } else if (d < 0.0) {
      f = eta;
    } else {
      // The default 3 minutes per hour with efficiency 1 give (60 - 3) / 60 = 0.95.
      f = (60.0 - d) * eta / 60.0;
    }
  } else if (DefrostingSort == 1) {
    if (d < 0.0) {
      f = eta;
    } else if (d > 1.0) {
      f = 0.0;
    } else {
      f = (1.0 - d) * eta;
    }
  }

  if (calculated) {
    // Grams per second times kJ/(kg K) times kelvin is watts: 35 l/s of air cooled by 37 K gives
    // 45.255 * 37 * 1.005, about 1683 W.
    const double watts = m * TempDiff * cp;
    if (ResultSort == 0) {
      Result = CSng(watts / 1000.0 * f);
    } else if (ResultSort == 1) {
      // A power per m² needs a floor area.
      Result = area > 0.0 ? CSng(watts / area * f) : 0.0f;
    }
  }
  return Format(Result, "0.00");
}

void CalculatePointMaxPFF_Class::CopyOf(const CalculatePointMaxPFF_Class* source, Integer InIndex) {
  const CalculatePointMaxPFF_Class fresh;
  const CalculatePointMaxPFF_Class& s = source ? *source : fresh;
  // A source without an owner leaves this point's present owner in place.
  if (s.Mother) Mother = s.Mother;
  Index = InIndex == -1 ? s.Index : InIndex;
  OutDoorTemp = s.OutDoorTemp;
  Flow = s.Flow;
  High_temp = s.High_temp;
  High_temp_moister = s.High_temp_moister;
  Low_temp = s.Low_temp;
  Low_temp_moister = s.Low_temp_moister;
  Defrosting = s.Defrosting;
  Effichency = s.Effichency;
  Result = s.Result;
  Use_HighTemp_moister = s.Use_HighTemp_moister;
  Use_LowTemp_moister = s.Use_LowTemp_moister;
  Use_moister_calc = s.Use_moister_calc;
  Selected = s.Selected;
}

}  // namespace qn7
