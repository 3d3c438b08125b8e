#pragma once
// What the active night-cooling dialog AktivnattkylaForm shows, corrects and stores, without
// widgets. It edits the project's one record Bv().AktivNattKyla directly; -999 in a temperature
// means that the climate system's value applies.
#include <array>
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct AktivNattKylaRecord;

inline constexpr char kAktivnattkylaFormName[] = "AktivnattkylaForm";
inline constexpr Single kClimateSystemValue = -999.0f;

// Start conditions 0..5 of IndoorTempStartSet; 5 takes a typed indoor temperature.
inline constexpr Integer kStartOnOwnTemp = 5;
inline constexpr Integer kStartAboveMinTemp = 3;
inline constexpr Integer kStartAboveSetTemp = 4;

// Messages of the order checks and of the climate-system boxes.
inline constexpr Integer kNightMaxSupplyRaisedText = 22;
inline constexpr Integer kNightMaxSupplyOwnText = 23;
inline constexpr Integer kNightMaxOutdoorRaisedText = 24;
inline constexpr Integer kNightMinSupplyLoweredText = 25;
inline constexpr Integer kNightMinSupplyOwnText = 26;
inline constexpr Integer kNightMinOutdoorLoweredText = 27;
// The store's refusals: a box that holds no temperature, a lowest value above the highest.
inline constexpr Integer kNightNoTemperatureText = 9408;
inline constexpr Integer kNightOrderText = 9409;

// Typed temperatures lie within these limits; beyond them a typing slip, or the -999 that
// stands for the climate system's value, would be stored as a temperature.
inline constexpr double kNightLowestTemp = -100.0;
inline constexpr double kNightHighestTemp = 100.0;

// The climate system's values of the current user day that the dialog shows.
struct NightClimateValues {
  Single minIndoor = 0.0f;   // Lv_MinTillatenTemp(USERDAY_I, 1)
  Single maxIndoor = 0.0f;   // Lv_MaxTillatenTemp(USERDAY_I, 1)
  Single supplyLow = 0.0f;   // Bv_SupplyAirTemp_low(USERDAY_I)
  Single supplyHigh = 0.0f;  // Bv_SupplyAirTemp_high(USERDAY_I)
};
NightClimateValues CurrentNightClimateValues();

struct NightBox {
  std::string text;
  bool enabled = true;
};

// The dialog's controls; the texts start as the design texts.
struct AktivNattKylaView {
  Integer startSet = 0;  // the selected option of IndoorTempStartSet, -1 for none
  NightBox indoorTempStart{"21"};
  bool indoorTempMinSet = false;
  NightBox indoorTempMin{"20"};
  bool minInAirTempSet = false;
  NightBox minInAirTemp{"10"};
  bool maxInAirTempSet = false;
  NightBox maxInAirTemp{"16"};
  std::string minTempUte = "10";
  std::string maxTempUte = "30";
  bool useCooling = false;
  Integer lowTempAction = 0;
};

// The leading number of a box as the comparisons read it ("16,5" is 16).
double NightBoxNumber(const std::string& text);

// The load: each option and check box from the record, through the handlers below. A climate
// system whose highest supply-air temperature lies below its lowest is refused as a click
// would refuse it; that message's number goes to message.
AktivNattKylaView LoadAktivNattKyla(const AktivNattKylaRecord& r, const NightClimateValues& c,
                                    std::optional<Integer>* message = nullptr);

void NightStartSetClick(AktivNattKylaView& v, Integer option, const AktivNattKylaRecord& r, const NightClimateValues& c);
void NightIndoorMinSetClick(AktivNattKylaView& v, const AktivNattKylaRecord& r, const NightClimateValues& c);
// These two may refuse the climate system's value: the check box is cleared and the message's
// number returned.
std::optional<Integer> NightMinInAirSetClick(AktivNattKylaView& v, const AktivNattKylaRecord& r,
                                             const NightClimateValues& c);
std::optional<Integer> NightMaxInAirSetClick(AktivNattKylaView& v, const AktivNattKylaRecord& r,
                                             const NightClimateValues& c);

// The order checks on leaving a box: the box left takes the other's number when the lowest
// value lies above the highest; the message's number when it did.
enum class NightOrderBox { MinInAirTemp, MaxInAirTemp, MinTempUte, MaxTempUte };
std::optional<Integer> NightOrderCheck(AktivNattKylaView& v, NightOrderBox left);

// The schematic: the lowest outdoor temperature below (-1), equal to (0) or above (1) the lowest
// supply-air temperature; the highest outdoor temperature above the highest supply-air
// temperature (only drawn while the cooling machine may be used).
Integer NightLowerState(const AktivNattKylaView& v);
bool NightUpperCooling(const AktivNattKylaView& v);

// The first box the store would refuse, with its message; nothing when every value may be
// stored. The boxes a store reads must hold a temperature within the limits, and the lowest of
// a pair that is typed may not lie above its highest.
enum class NightField { IndoorTempStart, IndoorTempMin, MinInAirTemp, MaxInAirTemp, MinTempUte, MaxTempUte };
struct NightRefusal {
  NightField field;
  Integer text;
};
std::optional<NightRefusal> CheckAktivNattKyla(const AktivNattKylaView& v);

// OK: checks every value first and stores nothing when one is refused (that refusal comes
// back). Otherwise writes the changed fields into r and marks the project changed when one did.
std::optional<NightRefusal> StoreAktivNattKyla(const AktivNattKylaView& v, AktivNattKylaRecord& r);

}  // namespace qn7
