#include "model/hvac/unbalance_flow_class.h"

#include <cfloat>
#include <cmath>
#include <string_view>

#include "common/app_state.h"
#include "common/value_functions.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr int kNtuPasses = 100;
constexpr Single kNtuTolerance = 0.001f;
// The balanced case is evaluated just off a ratio of 1, where the relation is 0 / 0.
constexpr Single kBalancedRatio = 1.0001f;
constexpr Integer kResultText = 7590;
constexpr Integer kReferredToText = 7591;
constexpr Integer kAtFlowText = 7592;
constexpr Integer kSupplyText = 7588;
constexpr Integer kExhaustText = 7589;

std::string UnbalText(Integer n) { return popt().Language().Strings(n); }

// A typed number as a Single; beyond the Single range it stays at the range's end, so that every
// input shows a result.
Single UnbalNumber(const std::string& text) {
  const double v = NumValue(std::string_view(text)).ToDouble();
  if (std::isnan(v)) return 0.0f;
  if (v > FLT_MAX) return FLT_MAX;
  if (v < -FLT_MAX) return -FLT_MAX;
  return static_cast<Single>(v);
}

Single UnbalLimit01(Single v) {
  if (std::isnan(v)) return 0.0f;
  if (v > 1.0f) return 1.0f;
  if (v < 0.0f) return 0.0f;
  return v;
}

std::string UnbalResultLine(Single percent, bool supplyNamed) {
  return UnbalText(kResultText) + Format(percent, "0.0") + "% " + UnbalText(kReferredToText) + " " +
         UnbalText(supplyNamed ? kSupplyText : kExhaustText);
}

std::string UnbalFlowLine(const std::string& flowText, const FormAccess& form) {
  return "% " + UnbalText(kAtFlowText) + " " + flowText + " " + form.Caption("Label2");
}

}  // namespace

void UnbalanceFlow_Class::CopyOf(const UnbalanceFlow_Class& source) {
  Version_UnBAL = source.Version_UnBAL;
  DimFlow = source.DimFlow;
  DimFlowType = source.DimFlowType;
  SupplyAirFlow = source.SupplyAirFlow;
  ExaustAirFlow = source.ExaustAirFlow;
  Flowsort = source.Flowsort;
  Efficency = source.Efficency;
  Efficency_Max = source.Efficency_Max;
  Efficency_Max_Increasment = source.Efficency_Max_Increasment;
}

void UnbalanceFlow_Class::WriteForm(FormAccess& form) const {
  // Each box fires the dialog's recalculation, which reads the form back into an instance: write
  // from a copy so that a half-filled form cannot change what is still to be written.
  const UnbalanceFlow_Class v = *this;
  form.SetText("SF", CStr(v.SupplyAirFlow));
  form.SetText("EF", CStr(v.ExaustAirFlow));
  form.SetText("Eff", CStr(static_cast<Single>(100.0f * v.Efficency)));
  form.SetValue(ControlId("Flowselect_Option", v.DimFlowType), -1);
  if (v.Flowsort < form.ListCount("SelSortMinFlow")) form.SetListIndex("SelSortMinFlow", v.Flowsort);
  form.SetText("MaxHighing", CStr(v.Efficency_Max_Increasment));
}

void UnbalanceFlow_Class::ReadForm(const FormAccess& form) {
  SupplyAirFlow = UnbalNumber(form.Text("SF"));
  ExaustAirFlow = UnbalNumber(form.Text("EF"));
  Efficency = UnbalNumber(form.Text("Eff")) / 100.0f;
  Flowsort = static_cast<Integer>(form.ListIndex("SelSortMinFlow"));
  if (form.Name() != kUnbalFlows2Name) return;
  Efficency_Max_Increasment = UnbalNumber(form.Text("MaxHighing"));
  if (form.Value(ControlId("Flowselect_Option", 0)) != 0) {
    DimFlowType = 0;
  } else if (form.Value(ControlId("Flowselect_Option", 1)) != 0) {
    DimFlowType = 1;
  }
  DimFlow = DimFlowType != 0 ? ExaustAirFlow : SupplyAirFlow;
}

void UnbalanceFlow_Class::Calc(const FormAccess& form) {
  ReadForm(form);
  Efficency_Temp = Efficency;
  Ntu = Calc_NTU(Efficency);
  if (SupplyAirFlow > ExaustAirFlow) Efficency_Temp = Fahlen(SupplyAirFlow, ExaustAirFlow, Ntu);
  if (SupplyAirFlow < ExaustAirFlow) Efficency_Temp = Fahlen(ExaustAirFlow, SupplyAirFlow, Ntu);
  NewQ = 100.0f * Efficency_Temp;
}

Single UnbalanceFlow_Class::Calc_NTU(Single efficiency) const {
  Single n = 1.0f;
  Single e = Fahlen(kBalancedRatio, 1.0f, n);
  int i = 0;
  while (e < efficiency && i < kNtuPasses) {
    n += 1.0f;
    e = Fahlen(kBalancedRatio, 1.0f, n);
    ++i;
  }
  if (i >= kNtuPasses) return n;
  // The efficiency rises with the NTU, so the unit steps have bracketed the answer: halve the
  // bracket until the efficiency is near enough.
  Single low = i > 0 ? n - 1.0f : 0.0f;
  Single high = n;
  Single d = std::fabs(e - efficiency);
  for (int j = 0; d > kNtuTolerance && j < kNtuPasses; ++j) {
    n = 0.5f * (low + high);
    e = Fahlen(kBalancedRatio, 1.0f, n);
    if (e < efficiency) {
      low = n;
    } else {
      high = n;
    }
    d = std::fabs(e - efficiency);
  }
  return n;
}

Single UnbalanceFlow_Class::Fahlen(Single HighFlow, Single LowFlow, Single NTU) const {
  if (LowFlow <= 1e-10f) return 0.0f;
  const Single r = HighFlow / LowFlow;
  const Single x = (1.0f - r) * NTU;
  // At a ratio of exactly 1 the relation is 0 / 0; its limit is the balanced NTU / (1 + NTU).
  if (x == 0.0f) return UnbalLimit01(NTU / (1.0f + NTU));
  // Past this the exponential outgrows every float and the relation equals its limit 1 / R.
  if (x <= -50.0f) return UnbalLimit01(1.0f / r);
  const double t = std::exp(-static_cast<double>(1.0f - r) * static_cast<double>(NTU));
  const Single numerator = static_cast<Single>(1.0 - t);
  const Single denominator = static_cast<Single>(1.0 - static_cast<double>(r) * t);
  return UnbalLimit01(numerator / denominator);
}

UnbalanceFlow_Class& UnbalanceFlowData() { return appState().unbalanceFlowData.get(); }

Single UnbalancedCounterflowEfficiency(Single MinFlow, Single MaxFlow, Single NomEffecency) {
  const Single nominal = NomEffecency / 100.0f;
  if (MaxFlow - MinFlow <= 0.0001f) return nominal * 100.0f;
  if (MinFlow <= 0.00001f || MinFlow / MaxFlow <= 0.01f) return 0.0f;
  const double b = static_cast<double>(MinFlow) / MaxFlow;
  const double c = 1.0 - 1.0 / b;
  const double e = nominal >= 0.999f ? 0.999 : static_cast<double>(nominal);
  const double f = c * e / (e - 1.0);
  // Written with e^-f, which only a negative efficiency can make large, in place of e^f.
  const double decay = std::exp(-f);
  const double result = 100.0 * b * (1.0 - decay) / (1.0 - b * decay);
  // Only a negative efficiency reaches the pole of the relation.
  if (!std::isfinite(result)) return 0.0f;
  return static_cast<Single>(result);
}

void UnbalFlows_Eff_Change(FormAccess& form) {
  const std::string sf = form.Text("SF");
  const std::string ef = form.Text("EF");
  const Single s = UnbalNumber(sf);
  const Single x = UnbalNumber(ef);
  const Single eff = UnbalNumber(form.Text("Eff"));
  // The larger and smaller of the signed flows, then their sizes.
  const Single hi = std::fabs(MaxSingle(s, x));
  const Single lo = std::fabs(MinSingle(s, x));
  const Single d = UnbalancedCounterflowEfficiency(lo, hi, eff);
  const bool supply = std::fabs(s) >= std::fabs(x);
  form.SetCaption("reslab", UnbalResultLine(d, supply));
  form.SetCaption("Label3", UnbalFlowLine(supply ? sf : ef, form));
}

void UnbalFlows2_Recalc(UnbalanceFlow_Class& data, FormAccess& form) {
  data.Calc(form);
  form.SetCaption("reslab", UnbalResultLine(data.NewQ, data.SupplyAirFlow >= data.ExaustAirFlow));
  form.SetCaption("Label3", UnbalFlowLine(CStr(data.DimFlow), form));
}

}  // namespace qn7
