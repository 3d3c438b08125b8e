/*
 * Turns a stored night-cooling record into dialog text and ticks, keeps those consistent while the
 * user clicks, and writes them back on OK. Loading runs the same click handlers as the user's
 * clicks, so both give the same box states. The handlers change only the view and read the record
 * for the values to show when a tick is cleared. Storing first passes every value through the
 * check and then touches the record only where a field differs. Comparisons during editing use the
 * leading number of a box, while check and store use the stricter typed reading.
 */
#include "dialogs/hvac/aktiv_natt_kyla_dialog.h"

#include "dialogs/hvac/typed_number.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// Each call follows a NightHoldsTemperature check of the same text, so the conversion to Single
// only meets numbers from -100 to 100. A new caller has to keep that order.
Single NightTypedValue(const std::string& text) { return CSng(CDbl(NumValue(std::string_view(text)))); }

// The text must be a number before it is converted for the range test. Both limits are included:
// 100 passes, 100.5 and -999 do not.
bool NightHoldsTemperature(const std::string& text) {
  if (!HoldsTypedNumber(text)) return false;
  const double t = CDbl(NumValue(std::string_view(text)));
  return t >= kNightLowestTemp && t <= kNightHighestTemp;
}

}  // namespace

// The four values are a snapshot for the user day that USERDAY_I holds at the call. A later change
// of that index does not reach a structure already returned.
NightClimateValues CurrentNightClimateValues() {
  const Integer u = runTables().USERDAY_I;
  NightClimateValues c;
  c.minIndoor = Lv().Lv_MinTillatenTemp.at(u, 1);
  c.maxIndoor = Lv().Lv_MaxTillatenTemp.at(u, 1);
  c.supplyLow = Bv().Bv_SupplyAirTemp_low.at(u);
  c.supplyHigh = Bv().Bv_SupplyAirTemp_high.at(u);
  return c;
}

double NightBoxNumber(const std::string& text) { return TextToDouble(text); }

// Builds the view from the design texts and leaves the record untouched. The order of the steps
// matters, because each supply-air handler reads the number the other box holds at that moment.
AktivNattKylaView LoadAktivNattKyla(const AktivNattKylaRecord& r, const NightClimateValues& c,
                                    std::optional<Integer>* message) {
  AktivNattKylaView v;
  NightStartSetClick(v, r.IndoorTempStartSet, r, c);
  v.indoorTempMinSet = r.IndoorTempMinSet != 0;
  NightIndoorMinSetClick(v, r, c);
  // The lowest supply-air box is kept below the highest; that is the stored highest here, not
  // the box's design text, so a stored lowest above 16 loads as it was stored. The cooling
  // box is set only afterwards, so its design state (unticked) counts here.
  v.maxInAirTemp.text = CStr(r.MaxInAirTempSet != 0 ? c.supplyHigh : r.MaxInAirTemp);
  v.minInAirTempSet = r.MinInAirTempSet != 0;
  std::optional<Integer> refused = NightMinInAirSetClick(v, r, c);
  v.maxInAirTempSet = r.MaxInAirTempSet != 0;
  // With cooling still unticked the lowest box's handler cannot refuse, so a message from the load
  // comes from this call. With both ticks stored, a climate low of 18 and a high of 16, the lowest
  // box shows 18, this handler finds 18 > 16, puts 18 in the highest box and clears its tick.
  if (std::optional<Integer> high = NightMaxInAirSetClick(v, r, c)) refused = high;
  // Written even when nothing was refused, so an old number in the caller's variable is cleared.
  if (message != nullptr) *message = refused;
  v.minTempUte = CStr(r.MinTempUte);
  v.maxTempUte = CStr(r.MaxTempUte);
  v.useCooling = r.UseCoolingset != 0.0f;
  // Any stored action other than 1 is shown as 0, and an OK then stores that 0.
  v.lowTempAction = r.Lowtempaction == 1 ? 1 : 0;
  return v;
}

void NightStartSetClick(AktivNattKylaView& v, Integer option, const AktivNattKylaRecord& r, const NightClimateValues& c) {
  // An option outside 0..5 becomes -1, no selection. The start box then keeps its text but is
  // disabled, and the store leaves both start fields as they are.
  v.startSet = option >= 0 && option <= kStartOnOwnTemp ? option : -1;
  v.indoorTempStart.enabled = false;
  switch (v.startSet) {
    case kStartAboveMinTemp:
      v.indoorTempStart.text = CStr(c.minIndoor);
      break;
    case kStartAboveSetTemp:
      v.indoorTempStart.text = CStr(c.maxIndoor);
      break;
    case kStartOnOwnTemp:
      v.indoorTempStart.text = CStr(r.IndoorTempStart);
      v.indoorTempStart.enabled = true;
      break;
    case -1:
      break;
    default:
      // Options 0 to 2 have no temperature of their own to show, so the disabled box holds the
      // marker -999.
      v.indoorTempStart.text = CStr(kClimateSystemValue);
      break;
  }
}

// The record holds -999 while the climate system's value applies. Clearing the tick then shows
// -999 in an enabled box, which the check refuses until a temperature is typed.
void NightIndoorMinSetClick(AktivNattKylaView& v, const AktivNattKylaRecord& r, const NightClimateValues& c) {
  v.indoorTempMin.text = CStr(v.indoorTempMinSet ? c.minIndoor : r.IndoorTempMin);
  v.indoorTempMin.enabled = !v.indoorTempMinSet;
}

std::optional<Integer> NightMinInAirSetClick(AktivNattKylaView& v, const AktivNattKylaRecord& r,
                                             const NightClimateValues& c) {
  const double t = NightBoxNumber(v.minInAirTemp.text);
  const double T = NightBoxNumber(v.maxInAirTemp.text);
  std::optional<Integer> message;
  if (v.minInAirTempSet) {
    if (t < c.supplyLow && v.useCooling) {
      message = kNightMinSupplyOwnText;
      v.minInAirTemp.text = CStr(T);
      v.minInAirTempSet = false;
      v.minInAirTemp.enabled = true;
    } else {
      v.minInAirTemp.text = CStr(c.supplyLow);
      v.minInAirTemp.enabled = false;
    }
  } else {
    // The stored lowest is shown only up to the number in the highest box: stored 18 with 16 there
    // gives 16, stored 12 gives 12.
    v.minInAirTemp.text = T >= r.MinInAirTemp ? CStr(r.MinInAirTemp) : CStr(T);
    v.minInAirTemp.enabled = true;
  }
  return message;
}

std::optional<Integer> NightMaxInAirSetClick(AktivNattKylaView& v, const AktivNattKylaRecord& r,
                                             const NightClimateValues& c) {
  const double t = NightBoxNumber(v.minInAirTemp.text);
  std::optional<Integer> message;
  if (v.maxInAirTempSet) {
    // Unlike the lowest box's handler, this refusal does not depend on the cooling tick. A lowest
    // box of 18 against a climate high of 16 leaves 18 here as an own, editable value.
    if (t > c.supplyHigh) {
      message = kNightMaxSupplyOwnText;
      v.maxInAirTemp.text = CStr(t);
      v.maxInAirTempSet = false;
      v.maxInAirTemp.enabled = true;
    } else {
      v.maxInAirTemp.text = CStr(c.supplyHigh);
      v.maxInAirTemp.enabled = false;
    }
  } else {
    // A stored highest below the lowest box gives way to that box's number. This also covers the
    // marker: stored -999 with 10 in the lowest box shows 10.
    if (t <= r.MaxInAirTemp) {
      v.maxInAirTemp.text = CStr(r.MaxInAirTemp);
    } else {
      v.maxInAirTemp.text = CStr(t);
      v.maxInAirTempSet = false;
    }
    v.maxInAirTemp.enabled = true;
  }
  return message;
}

std::optional<Integer> NightOrderCheck(AktivNattKylaView& v, NightOrderBox left) {
  const bool supply = left == NightOrderBox::MinInAirTemp || left == NightOrderBox::MaxInAirTemp;
  // References into the view, so the assignments below change the box itself.
  std::string& low = supply ? v.minInAirTemp.text : v.minTempUte;
  std::string& high = supply ? v.maxInAirTemp.text : v.maxTempUte;
  const double lowValue = NightBoxNumber(low);
  const double highValue = NightBoxNumber(high);
  // Equal numbers pass. With lowest 18 and highest 16, leaving the lowest box makes it 16, and
  // leaving the highest box makes it 18.
  if (!(lowValue > highValue)) return std::nullopt;
  switch (left) {
    case NightOrderBox::MaxInAirTemp:
      high = CStr(lowValue);
      return kNightMaxSupplyRaisedText;
    case NightOrderBox::MinInAirTemp:
      low = CStr(highValue);
      return kNightMinSupplyLoweredText;
    case NightOrderBox::MaxTempUte:
      high = CStr(lowValue);
      return kNightMaxOutdoorRaisedText;
    case NightOrderBox::MinTempUte:
      low = CStr(highValue);
      return kNightMinOutdoorLoweredText;
  }
  return std::nullopt;
}

// Only leading numbers are compared, so an outdoor text of "10,5" against a supply text of "10"
// counts as equal and gives 0.
Integer NightLowerState(const AktivNattKylaView& v) {
  const double outdoor = NightBoxNumber(v.minTempUte);
  const double supply = NightBoxNumber(v.minInAirTemp.text);
  return outdoor < supply ? -1 : outdoor > supply ? 1 : 0;
}

bool NightUpperCooling(const AktivNattKylaView& v) {
  return NightBoxNumber(v.maxTempUte) > NightBoxNumber(v.maxInAirTemp.text);
}

// Boxes whose value comes from the climate system or a start option are skipped, since the store
// does not read their text. The tests run in a fixed order and stop at the first refusal, so one
// box at a time is reported.
std::optional<NightRefusal> CheckAktivNattKyla(const AktivNattKylaView& v) {
  const auto refuse = [](NightField f, Integer text) { return std::optional<NightRefusal>(NightRefusal{f, text}); };
  if (v.startSet == kStartOnOwnTemp && !NightHoldsTemperature(v.indoorTempStart.text))
    return refuse(NightField::IndoorTempStart, kNightNoTemperatureText);
  if (!v.indoorTempMinSet && !NightHoldsTemperature(v.indoorTempMin.text))
    return refuse(NightField::IndoorTempMin, kNightNoTemperatureText);
  if (!v.minInAirTempSet && !NightHoldsTemperature(v.minInAirTemp.text))
    return refuse(NightField::MinInAirTemp, kNightNoTemperatureText);
  if (!v.maxInAirTempSet && !NightHoldsTemperature(v.maxInAirTemp.text))
    return refuse(NightField::MaxInAirTemp, kNightNoTemperatureText);
  if (!NightHoldsTemperature(v.minTempUte)) return refuse(NightField::MinTempUte, kNightNoTemperatureText);
  if (!NightHoldsTemperature(v.maxTempUte)) return refuse(NightField::MaxTempUte, kNightNoTemperatureText);
  // Both texts have passed the range check above, so they can be converted here. Equal limits are
  // accepted.
  if (NightTypedValue(v.minTempUte) > NightTypedValue(v.maxTempUte))
    return refuse(NightField::MinTempUte, kNightOrderText);
  // The highest supply-air temperature is shown, and so can be mended, only with the cooling
  // machine in use.
  if (v.useCooling && !v.minInAirTempSet && !v.maxInAirTempSet &&
      NightTypedValue(v.minInAirTemp.text) > NightTypedValue(v.maxInAirTemp.text))
    return refuse(NightField::MinInAirTemp, kNightOrderText);
  return std::nullopt;
}

std::optional<NightRefusal> StoreAktivNattKyla(const AktivNattKylaView& v, AktivNattKylaRecord& r) {
  if (auto refusal = CheckAktivNattKyla(v)) return refusal;
  // The new values are gathered in a copy, so the comparison below sees old and new side by side
  // and fields this dialog does not set keep their values.
  AktivNattKylaRecord n = r;
  n.IndoorTempStartSet = v.startSet < 0 ? r.IndoorTempStartSet : v.startSet;
  // Every option but the own temperature stores the marker, so a temperature typed earlier is not
  // kept in the record after a switch to another option.
  if (v.startSet >= 0) n.IndoorTempStart = v.startSet == kStartOnOwnTemp ? NightTypedValue(v.indoorTempStart.text) : kClimateSystemValue;
  n.IndoorTempMinSet = v.indoorTempMinSet ? 1 : 0;
  n.IndoorTempMin = v.indoorTempMinSet ? kClimateSystemValue : NightTypedValue(v.indoorTempMin.text);
  n.MinInAirTempSet = v.minInAirTempSet ? 1 : 0;
  n.MinInAirTemp = v.minInAirTempSet ? kClimateSystemValue : NightTypedValue(v.minInAirTemp.text);
  n.MaxInAirTempSet = v.maxInAirTempSet ? 1 : 0;
  n.MaxInAirTemp = v.maxInAirTempSet ? kClimateSystemValue : NightTypedValue(v.maxInAirTemp.text);
  n.MinTempUte = NightTypedValue(v.minTempUte);
  n.MaxTempUte = NightTypedValue(v.maxTempUte);
  n.UseCoolingset = v.useCooling ? 1.0f : 0.0f;
  n.Lowtempaction = v.lowTempAction == 1 ? 1 : 0;

  bool changed = false;
  // Writes only on a difference, so an OK without edits leaves the project unmarked. A tick stored
  // as -1 is written back as 1 and counts as a change.
  const auto set = [&changed](auto& target, auto value) {
    if (target == value) return;
    target = value;
    changed = true;
  };
  set(r.IndoorTempStartSet, n.IndoorTempStartSet);
  set(r.IndoorTempStart, n.IndoorTempStart);
  set(r.IndoorTempMinSet, n.IndoorTempMinSet);
  set(r.IndoorTempMin, n.IndoorTempMin);
  set(r.MinInAirTempSet, n.MinInAirTempSet);
  set(r.MinInAirTemp, n.MinInAirTemp);
  set(r.MaxInAirTempSet, n.MaxInAirTempSet);
  set(r.MaxInAirTemp, n.MaxInAirTemp);
  set(r.MinTempUte, n.MinTempUte);
  set(r.MaxTempUte, n.MaxTempUte);
  set(r.UseCoolingset, n.UseCoolingset);
  set(r.Lowtempaction, n.Lowtempaction);
  if (changed) MarkProjectChanged();
  return std::nullopt;
}

}  // namespace qn7
