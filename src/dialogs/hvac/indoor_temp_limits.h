#pragma once
// The logic of the window KlomatTemperaturer ("Temperaturer på inneklimat"): the lowest and the
// highest allowed indoor temperature and the cooling set point (Lv_MinTillatenTemp,
// Lv_MaxTillatenTemp, Lv_BörTemp) of both user days and both day parts in one grid of twelve
// boxes Value(0..11). Box i holds row i / 4 (lowest, highest, set point) and column i % 4: weekday
// day, weekday night, holiday day, holiday night.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr char kKlomatTemperaturerFormName[] = "KlomatTemperaturer";
inline constexpr int kIndoorTempLimitBoxes = 12;
// The name of the edit behind the runs of OK.
inline constexpr char kIndoorTempLimitsOperation[] = "KlomatTemp";
// The message for a typed number beyond what a temperature can hold.
inline constexpr Integer kIndoorTempLimitsRangeText = 9940;

using IndoorTempLimitTexts = std::array<std::string, kIndoorTempLimitBoxes>;

// What the load shows. A highest temperature or set point of 999 (none) hides its box, and a row
// of nothing but 999 its caption Label1(1) or Label1(2); without the weekday/holiday split
// (HVACDAY 0) the holiday columns and the captions "Vardag" and "Helg" are hidden.
struct IndoorTempLimitsShown {
  IndoorTempLimitTexts Value;
  std::array<bool, kIndoorTempLimitBoxes> valueVisible{};
  bool highestRowVisible = false;  // Label1(1)
  bool coolingRowVisible = false;  // Label1(2)
  bool holidayColumnsVisible = false;  // Label3, Label5, Label6, Label7
};
IndoorTempLimitsShown KlomatTemperaturer_Load();

// Stores all twelve boxes, hidden ones too (they still hold what the load gave them), marks the
// project changed when a value changed, and runs the calculation twice; true when the window
// unloads. An empty box stores 0. A box that holds no number, or a number beyond a Single, gets
// a message and nothing is stored (false: the window stays open with what was typed).
bool KlomatTemperaturer_ok(const IndoorTempLimitTexts& Value);

}  // namespace qn7
