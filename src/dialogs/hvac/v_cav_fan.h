#pragma once
// The constant-air-volume dialog's fan concerns without widgets: the exponent choices of the
// detailed SFP panel and the air-chain temperatures of the last run that the frame "Se temp"
// shows at one outdoor temperature.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

struct RunTables;

// What an exponent option of SFP_ExponentType_M does to the box SFP_Exponent_M: option 0 ("eget
// värde") leaves its text and lets the user edit it; 1..3 write 2, 2.5 (the system's decimal
// sign) or 3 and lock it.
struct CavExponentChoice {
  bool setText = false;
  std::string text;
  bool editable = true;
};
CavExponentChoice CavExponentForOption(int option);

// The captions of Intemp(0..13), Uttemp(0..6) and ChTemp(0..3), "0.00", at the class of the
// outdoor temperature typed (Int(2T) held within -100..100; an unreadable text is 0 °C): the
// supply chain from the outdoor air to the room, the return chain from the room to the outlet,
// the step of each link, and 1, 5, 10 and 25 % of the fans' temperature rise. dayPart: "Dag" 1,
// "Natt" 2; each table is read at that day part.
struct CavChainTexts {
  std::array<std::string, 14> intemp;
  std::array<std::string, 7> uttemp;
  std::array<std::string, 4> chtemp;
};
CavChainTexts CavChainTemperatures(const RunTables& run, Integer userDay, Integer dayPart, std::string_view outdoorText);

}  // namespace qn7
