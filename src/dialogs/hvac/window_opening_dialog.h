#pragma once
// The window-opening dialog FönsteröppningarForm: the project's window-opening record
// Fönsteröppningar (model/input/bv_input.h) read into the dialog's texts, its two checks and
// its store. The store only raises Pl_InputChanged where a value changes; the calling
// climate-control dialog's OK marks the project changed and calculates.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

inline constexpr Integer kWindowOpeningHighBelowLowText = 1158;
inline constexpr Integer kWindowOpeningTitleText = 1159;
inline constexpr Integer kWindowOpeningDegreeText = 1160;
inline constexpr Integer kWindowOpeningAboveLowestText = 1161;
inline constexpr Integer kWindowOpeningNotAboveLowestText = 1163;
inline constexpr Integer kWindowOpeningHelpTexts[2] = {1156, 1157};

// The dialog's texts. föd 0..3 are the opening degrees 1, 3, 2 and 4: day at the high and the
// low temperature, then night at the high and the low temperature.
struct WindowOpeningTexts {
  std::string TempHigh, TempLow;
  std::array<std::string, 4> föd;
  Integer typ = 0;  // the airing mode option chosen
};

WindowOpeningTexts LoadWindowOpening();

// The second mode's caption for the low temperature typed: text 1161, the text and "°C" when it
// is above the lowest allowed indoor temperature of the current user day's day part; else 1163.
std::string WindowOpeningSecondModeCaption(std::string_view tempLow);

enum class WindowOpeningCheck { Accepted, HighBelowLow, DegreeOutside };
WindowOpeningCheck CheckWindowOpening(const WindowOpeningTexts& typed);

// OK: a refused value shows its message (titled text 1159) and stores nothing; otherwise every
// value is stored where it differs. True when stored.
bool WindowOpening_ok_Click(const WindowOpeningTexts& typed);

}  // namespace qn7
