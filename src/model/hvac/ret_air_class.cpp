/*
 * Finds the mixed-air temperature of a return-air unit by repeated substitution and turns it into
 * one efficiency figure. CalcEff limits the flows, sets a starting mix without exchangers, and
 * then lets the exchangers and the mix feed each other for a fixed number of passes. The passes
 * share the instance's temperature fields, so SupTemp must hold the starting mix before the loop
 * begins. A null form is allowed throughout and only leaves out the display.
 */
#include "model/hvac/ret_air_class.h"

#include <cmath>

#include "runtime/format.h"
#include "common/value_functions.h"
#include "model/hvac/unbalance_flow_class.h"
#include "model/project.h"
#include "platform/form_access.h"

namespace qn7 {

namespace {

constexpr const char* kDialogName = "Calc_ReturnAir";
constexpr int kIterations = 100;
constexpr Single kNoFlow = 0.00001f;

// Negative flows pass through unchanged, because TempAfterRecuric reads a meaning from their sign.
void ZeroToTiny(Single& flow) {
  if (flow == 0.0f) flow = kNoFlow;
}

std::string Degrees(Single t) { return Format(t, "0.0") + "°C"; }

}  // namespace

Single RetAir_Class::TempAfterRecuric(Single ColdTemp, Single WarmTemp) const {
  const Single sum = ReFlow + InletFlow;
  if (sum == 0.0f) return -999.0f;
  // Weighted by flow: 1 part return air at 23 and 2 parts inlet air at 0 give 23 / 3 = 7.67.
  Single t = (ReFlow * WarmTemp + InletFlow * ColdTemp) / sum;
  if (InletFlow < 0.0f) t = WarmTemp;
  if (ReFlow < 0.0f) t = ColdTemp;
  if (SupFlow < 0.0f) t = WarmTemp;
  const Single highest = MaxSingle(ColdTemp, WarmTemp);
  const Single lowest = MinSingle(ColdTemp, WarmTemp);
  if (t > highest) t = highest;
  if (t < lowest) t = lowest;
  return t;
}

Single RetAir_Class::UnbalFlow(Single MinFlow, Single MaxFlow, Single NomEffecency) const {
  return UnbalancedCounterflowEfficiency(MinFlow, MaxFlow, NomEffecency);
}

void RetAir_Class::ShowExchanger3(FormAccess* form, bool visible) {
  if (!form) return;
  form->SetVisible("VVX_3", visible);
  form->SetVisible("TempBeforeVXX_3", visible);
  form->SetVisible("TempAfterVXX_3", visible);
  form->SetVisible("Picture1", visible);
}

void RetAir_Class::ExchangerStep3(FormAccess* form, Single returnTemp, Single e3) {
  if (InletFlow < 0.0f) {
    InletTemp3 = returnTemp;
    SupTemp = returnTemp;
    ShowExchanger3(form, false);
  } else if (InletFlow < 0.01f || std::fabs(ExtFlowLeft) < 0.01f) {
    InletTemp3 = InletTemp;
    SupTemp = returnTemp;
    ShowExchanger3(form, false);
  } else {
    // With inlet air at 0, return air at 23 and e3 = 0.5, both outlets are 11.5; flows of 1 return
    // and 2 inlet then mix to 15.33.
    InletTemp3 = InletTemp + (returnTemp - InletTemp) * e3;
    ExtTemp3 = returnTemp - (returnTemp - InletTemp) * e3;
    SupTemp = TempAfterRecuric(InletTemp3, returnTemp);
    ShowExchanger3(form, true);
  }
}

// The dialog answers a change of the mixed temperature's box by taking the shown value back.
void RetAir_Class::ShowTemperatures(FormAccess* form, bool with2, bool with3) {
  if (!form) return;
  if (with2) {
    form->SetCaption("TempAfterVXX_2", Degrees(ExtTemp2));
    form->SetCaption("TempBeforeVXX_2", Degrees(SupTemp2));
  }
  if (with3) {
    form->SetCaption("TempAfterVXX_3", Degrees(InletTemp3));
    form->SetCaption("TempBeforeVXX_3", Degrees(ExtTemp3));
  }
  form->SetText("SupTemp_Text", Format(SupTemp, "0.0"));
}

Single RetAir_Class::Resulting(Single rise) const {
  Single r = 0.0f;
  const Single span = ExtTemp - InletTemp;
  // Without a span between extract and inlet air there is nothing to recover.
  if (std::fabs(rise) >= 0.0001f && span != 0.0f) r = rise / span;
  // Floor cuts to a tenth of a percent: 15.4 of a span of 23 is 0.6696, giving 66.9. A negative
  // figure moves away from zero.
  return std::floor(r * 1000.0f) / 10.0f;
}

Variant RetAir_Class::CalcEff() {
  FormAccess* form = Dialog ? Dialog : Forms().Find(kDialogName);
  if (form) form->SetVisible("Picture1", true);
  // The cap comes before the subtraction, so ExtFlowLeft cannot be negative.
  if (ExtFlow < ReFlow) ReFlow = ExtFlow;
  ExtFlowLeft = ExtFlow - ReFlow;
  ZeroToTiny(ExtFlowLeft);
  ZeroToTiny(ReFlow);
  ZeroToTiny(SupFlow);
  ZeroToTiny(InletFlow);
  SupTemp = TempAfterRecuric(InletTemp, ExtTemp);

  const bool with2 = Efficency2 != 0.0f;
  const bool with3 = Efficency3 != 0.0f;
  if (!with2 && !with3) {
    const Single rise = SupTemp - InletTemp;
    if (ReFlow > SupFlow) return Variant(Integer{100});
    return Variant(Resulting(rise));
  }

  Single e2 = 0.0f;
  Single e3 = 0.0f;
  // The efficiencies depend on flows alone, which the loop leaves unchanged, so they are worked
  // out once.
  if (with2) e2 = MinSingle(UnbalFlow(ExtFlow, SupFlow, Efficency2) / 100.0f, 1.0f);
  if (with3) e3 = MinSingle(UnbalFlow(ExtFlowLeft, InletFlow, Efficency3) / 100.0f, 1.0f);
  Single rise = 0.0f;
  // With exchanger 2 alone at e2 = 0.5, flows of 1 return and 2 inlet, and air at 23 and 0,
  // SupTemp goes 7.67, 5.11 and on towards 4.6.
  for (int i = 0; i < kIterations; ++i) {
    if (with2) {
      SupTemp2 = SupTemp + (ExtTemp - SupTemp) * e2;
      ExtTemp2 = ExtTemp - (ExtTemp - SupTemp) * e2;
    }
    if (with2 && !with3) {
      SupTemp = TempAfterRecuric(InletTemp, ExtTemp2);
    } else if (with3) {
      ExchangerStep3(form, with2 ? ExtTemp2 : ExtTemp, e3);
    }
    ShowTemperatures(form, with2, with3);
    rise = with2 ? SupTemp2 - InletTemp : SupTemp - InletTemp;
  }
  return Variant(Resulting(rise));
}

RetAir_Class& ReturnAirCalc() { return CurrentProject().returnAir.get(); }

}  // namespace qn7
