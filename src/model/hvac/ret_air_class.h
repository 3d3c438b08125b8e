#pragma once
// An air-handling unit that leads part of the extract air back as return air and mixes it with
// outdoor inlet air before it is supplied to the room, with up to two heat exchangers: exchanger 2
// between the return-air branch and the room (extract air from the room / the mixed supply air),
// exchanger 3 between the return-air branch and the outdoors (leaving extract air / inlet air).
// From the flows, temperatures and nominal efficiencies it finds the mixed temperature, the
// exchangers' outlet temperatures and the one figure the return-air dialog wants: the temperature
// efficiency a single heat exchanger would need for the same supply temperature.
//
// Values are Singles computed in single precision; flows in any one unit (only their ratios and
// the small-flow thresholds matter), temperatures in degC. The program keeps one instance,
// ReturnAirCalc.
#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class FormAccess;

class RetAir_Class {
 public:
  Single ExtFlow = 2.0f;      // extract air flow from the room
  Single ExtTemp = 23.0f;     // extract air temperature (the room)
  Single ExtTemp2 = 0.0f;     // extract air after exchanger 2 (result)
  Single SupTemp2 = 0.0f;     // supply air after exchanger 2, into the room (result)
  Single Efficency2 = 0.0f;   // nominal efficiency of exchanger 2, %; 0: no exchanger 2
  Single ExtTemp3 = 0.0f;     // leaving extract air after exchanger 3 (result)
  Single InletTemp3 = 0.0f;   // inlet air after exchanger 3 (result)
  Single Efficency3 = 0.0f;   // nominal efficiency of exchanger 3, %; 0: no exchanger 3
  Single ExtFlowLeft = 0.0f;  // extract flow leaving the building, ExtFlow − ReFlow (result)
  Single ReFlow = 1.0f;       // return-air flow
  Single InletFlow = 2.0f;    // outdoor inlet air flow; negative when air leaves through the inlet
  Single InletTemp = 0.0f;    // outdoor inlet air temperature
  Single SupFlow = 2.0f;      // supply air flow to the room
  Single SupTemp = 18.0f;     // mixed air (return plus inlet), before exchanger 2
  Integer Flowsort = 0;       // the dialog's flow unit; not part of the calculation

  // The dialog that shows the intermediate temperatures. Without one, the open form
  // "Calc_ReturnAir" is used when there is one, else nothing is shown. Not owned.
  FormAccess* Dialog = nullptr;

  // Inlet air at ColdTemp mixed with return air at WarmTemp by the instance's flows; −999 when
  // ReFlow + InletFlow is 0. A negative InletFlow gives WarmTemp, then a negative ReFlow ColdTemp,
  // then a negative SupFlow WarmTemp; the result stays between the two temperatures.
  Single TempAfterRecuric(Single ColdTemp, Single WarmTemp) const;
  // The temperature efficiency (%) on the side of MaxFlow of a counterflow exchanger whose warm side
  // carries MinFlow, its transfer capacity fixed by NomEffecency (%) at balanced flows. The
  // nominal value when MaxFlow − MinFlow <= 0.0001; 0 for MinFlow <= 0.00001 or a ratio <= 0.01.
  // Evaluated as 100·B·(1 − e^−F)/(1 − B·e^−F), B = MinFlow/MaxFlow, which cannot overflow.
  Single UnbalFlow(Single MinFlow, Single MaxFlow, Single NomEffecency) const;
  // The resulting efficiency in % as a Single rounded down to a tenth, or the Integer 100 when
  // without exchangers more air is returned than supplied. Updates ReFlow, ExtFlowLeft, the zero
  // flows (to 0.00001), SupTemp and the result fields, and the dialog's display.
  Variant CalcEff();

 private:
  void ShowExchanger3(FormAccess* form, bool visible);
  void ExchangerStep3(FormAccess* form, Single returnTemp, Single e3);
  void ShowTemperatures(FormAccess* form, bool with2, bool with3);
  Single Resulting(Single rise) const;
};

// The program's return-air calculator, created on first use; reset to a new one.
RetAir_Class& ReturnAirCalc();

}  // namespace qn7
