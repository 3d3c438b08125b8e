#pragma once
// A heat exchanger (heat recovery) whose supply-air and exhaust-air flows differ: the temperature
// efficiency it keeps at those flows, from the efficiency it has at balanced flows. The main road
// is the counterflow relation between efficiency, number of transfer units (NTU) and flow ratio
// (Fahlen): the NTU that gives the balanced efficiency is searched for and the efficiency at the
// actual ratio computed with it.
//
// Flows are in whatever unit the dialog's unit list shows (only their ratio matters, nothing is
// converted); efficiencies are fractions, except NewQ and Efficency_Max_Increasment (percent).
// The calculators read and fill their dialog by control name; nothing stores this in a project.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kUnbalFlowsName[] = "UnbalFlows";
inline constexpr char kUnbalFlows2Name[] = "UnbalFlows_2";

class UnbalanceFlow_Class {
 public:
  Single DimFlow = 5.0f;  // the flow the exchanger is dimensioned for (by DimFlowType)
  Single Efficency_Temp = 0.0f;  // result: efficiency at the unbalanced flows
  Single SupplyAirFlow = 5.0f;
  Single ExaustAirFlow = 5.0f;
  Single Efficency = 0.8f;  // at balanced flows
  Single Efficency_Max = 1.0f;  // entered and kept, used by nothing
  Single Efficency_Max_Increasment = 20.0f;  // percentage points; entered and kept, used by nothing
  Integer DimFlowType = 0;  // 0 supply air, 1 exhaust air
  Single Ntu = 0.0f;  // found by the last Calc
  Single NewQ = 0.0f;  // result in percent
  Single Version_UnBAL = 1.0f;
  Integer Flowsort = 0;  // index in the dialog's unit list

  // The inputs, not the results.
  void CopyOf(const UnbalanceFlow_Class& source);

  // SF, EF, Eff, Flowselect_Option, SelSortMinFlow and MaxHighing of the dialog.
  void WriteForm(FormAccess& form) const;
  // SF, EF, Eff and SelSortMinFlow; the dimensioning choice and MaxHighing only on UnbalFlows_2.
  void ReadForm(const FormAccess& form);

  // Reads the form first and leaves Ntu, Efficency_Temp and NewQ.
  void Calc(const FormAccess& form);

  // The NTU of a balanced exchanger of that efficiency (within 0.001 of it); 101 when even that
  // NTU falls short.
  Single Calc_NTU(Single efficiency) const;
  // Counterflow efficiency referred to the larger flow at the ratio HighFlow / LowFlow; 0 for
  // LowFlow <= 1e-10. Always a number between 0 and 1.
  Single Fahlen(Single HighFlow, Single LowFlow, Single NTU) const;
};

// The program's instance, with the class defaults; the second dialog starts every opening from it.
UnbalanceFlow_Class& UnbalanceFlowData();

// The closed-form road of UnbalFlows and the return-air calculator: the efficiency (%) referred
// to MaxFlow of a counterflow exchanger whose NTU is fixed by NomEffecency (%) at balanced flows.
// The nominal value when MaxFlow - MinFlow <= 0.0001; 0 for MinFlow <= 0.00001 or a ratio <= 0.01.
// At 99.9 % or more the NTU is that of 99.9 %. Beyond the exponential's range the value tends to
// 100 x MinFlow / MaxFlow, the most the larger stream can take from the smaller one.
Single UnbalancedCounterflowEfficiency(Single MinFlow, Single MaxFlow, Single NomEffecency);

// Recalculations of the two dialogs: reslab and Label3 from the form's boxes and Label2.
void UnbalFlows_Eff_Change(FormAccess& form);
void UnbalFlows2_Recalc(UnbalanceFlow_Class& data, FormAccess& form);

}  // namespace qn7
