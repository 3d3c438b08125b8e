#include "model/hvac/unbalance_flow_class.h"

#include <cfloat>
#include <cmath>
#include <string_view>

#include "common/app_state.h"
#include "common/value_functions.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Long kUnbalRecordBytes = 36;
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

void UnbalanceFlow_Class::store(int fileNumber, Long value) const {
  Put(fileNumber, Version_UnBAL);
  Put(fileNumber, value);
  Put(fileNumber, DimFlow);
  Put(fileNumber, DimFlowType);
  Put(fileNumber, SupplyAirFlow);
  Put(fileNumber, ExaustAirFlow);
  Put(fileNumber, Flowsort);
  Put(fileNumber, Efficency);
  Put(fileNumber, Efficency_Max);
  Put(fileNumber, Efficency_Max_Increasment);
}

void UnbalanceFlow_Class::load(int fileNumber, Long& value) {
  if (Seek(fileNumber) - 1 + kUnbalRecordBytes > Lof(fileNumber)) Raise(Err::InputPastEndOfFile);
  Single version = 0;
  Long second = 0;
  UnbalanceFlow_Class read;
  Get(fileNumber, version);
  Get(fileNumber, second);
  Get(fileNumber, read.DimFlow);
  Get(fileNumber, read.DimFlowType);
  Get(fileNumber, read.SupplyAirFlow);
  Get(fileNumber, read.ExaustAirFlow);
  Get(fileNumber, read.Flowsort);
  Get(fileNumber, read.Efficency);
  Get(fileNumber, read.Efficency_Max);
  Get(fileNumber, read.Efficency_Max_Increasment);
  read.Version_UnBAL = Version_UnBAL;
  CopyOf(read);
  value = second;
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

void UnbalanceFlow_Class::Calc_Old(const FormAccess& form) {
  ReadForm(form);
  Efficency_Temp = Efficency;
  if (SupplyAirFlow > ExaustAirFlow) {
    if (DimFlowType == 0) {
      Efficency_Max = SupplyAirFlow * Efficency / ExaustAirFlow;
      if (Efficency > Efficency_Max) Efficency = Efficency_Max;
      Efficency_Temp = GetEfficency_SupplyAreHigh_SupplyAreDim(SupplyAirFlow, ExaustAirFlow, Efficency);
    } else {
      Efficency_Max = 1.0f;
      if (Efficency > 1.0f) Efficency = 1.0f;
      Efficency_Temp = GetEfficency_SupplyAreHigh_ExaustAreDim(SupplyAirFlow, ExaustAirFlow, Efficency);
    }
  }
  if (SupplyAirFlow < ExaustAirFlow) {
    if (DimFlowType == 0) {
      Efficency_Max = 1.0f;
      if (Efficency > 1.0f) Efficency = 1.0f;
      Efficency_Temp = GetEfficency_ExaustAreHigh_SupplyAreDim(SupplyAirFlow, ExaustAirFlow, Efficency);
    } else {
      Efficency_Max = SupplyAirFlow * Efficency / ExaustAirFlow;
      if (Efficency > Efficency_Max) Efficency = Efficency_Max;
      Efficency_Temp = GetEfficency_ExaustAreHigh_ExaustAreDim(SupplyAirFlow, ExaustAirFlow, Efficency);
    }
  }
  NewQ = 100.0f * Efficency_Temp;
}

void UnbalanceFlow_Class::Calc(const FormAccess& form) {
  ReadForm(form);
  Efficency_Temp = Efficency;
  Ntu = Calc_NTU(Efficency);
  if (SupplyAirFlow > ExaustAirFlow) Efficency_Temp = Fahlen(SupplyAirFlow, ExaustAirFlow, Ntu);
  if (SupplyAirFlow < ExaustAirFlow) Efficency_Temp = Fahlen(ExaustAirFlow, SupplyAirFlow, Ntu);
  NewQ = 100.0f * Efficency_Temp;
}

void UnbalanceFlow_Class::Calc_P(const FormAccess& form) {
  ReadForm(form);
  Efficency_Temp = Efficency;
  if (SupplyAirFlow > ExaustAirFlow) Efficency_Temp = Fahlen(SupplyAirFlow, ExaustAirFlow, Efficency);
  if (SupplyAirFlow < ExaustAirFlow) Efficency_Temp = Fahlen(ExaustAirFlow, SupplyAirFlow, Efficency);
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

Single UnbalanceFlow_Class::Coarce(Single HighFlow, Single LowFlow, Single efficiency,
                                   Integer HighFlowAreDimension) const {
  if (LowFlow <= 1e-10f) return 0.0f;
  const Single d = HighFlow / LowFlow;
  Single k = 1.3f;
  if (d < 1.4f) {
    k = 1.035f;
  } else if (d < 1.8f) {
    k = 1.075f;
  } else if (d < 2.6f) {
    k = 1.15f;
  }
  Single g = 0.0f;
  if (HighFlowAreDimension != 0) {
    g = d < 1.2f ? efficiency / d : (efficiency / d) * k;
    if (g > 1.0f / d) g = 1.0f / d;
  } else {
    g = d < 1.2f ? d * efficiency : d * efficiency / k;
  }
  return UnbalLimit01(g);
}

Single UnbalanceFlow_Class::GetEfficency_SupplyAreHigh_SupplyAreDim(Single SupplyFl, Single ExhaustFl,
                                                                    Single efficiency) const {
  if (SupplyFl <= 0.0001f) return 0.0f;
  const Single q = ExhaustFl / SupplyFl;
  if (q < 0.7f) {
    return UnbalLimit01(efficiency + (1.0f - efficiency) * std::log(q) / std::log(0.7f));
  }
  return UnbalLimit01(q * efficiency);
}

Single UnbalanceFlow_Class::GetEfficency_SupplyAreHigh_ExaustAreDim(Single SupplyFl, Single ExhaustFl,
                                                                    Single efficiency) const {
  if (SupplyFl <= 0.0001f) return 0.0f;
  const Single q = ExhaustFl / SupplyFl;
  if (q > 1.3f) return UnbalLimit01((q - std::exp(1.3f / q)) * efficiency);
  return UnbalLimit01(q * efficiency);
}

Single UnbalanceFlow_Class::GetEfficency_ExaustAreHigh_SupplyAreDim(Single SupplyFl, Single ExhaustFl,
                                                                    Single efficiency) const {
  if (ExhaustFl <= 0.0001f) return 0.0f;
  const Single q = SupplyFl / ExhaustFl;
  if (q < 0.7f) return UnbalLimit01((q - std::exp(0.7f / q)) * efficiency);
  return UnbalLimit01(q * efficiency);
}

Single UnbalanceFlow_Class::GetEfficency_ExaustAreHigh_ExaustAreDim(Single SupplyFl, Single ExhaustFl,
                                                                    Single efficiency) const {
  if (ExhaustFl <= 0.0001f) return 0.0f;
  const Single q = SupplyFl / ExhaustFl;
  if (q > 1.3f) return UnbalLimit01((q - std::exp(1.3f / q)) * efficiency);
  return UnbalLimit01(q * efficiency);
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
