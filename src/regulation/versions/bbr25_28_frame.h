#pragma once
// How the versions 25 to 28 show their check: the requirement table and the result window's
// regulation frame with its help box. Rows 0, 1, 2 of the frame are the primary-energy number, the
// installed electric power for heating and the mean U-value; each is judged by the one verdict
// rule (regulation/verdict.h) on the figures the frame shows, in the frame and in the help box.
#include <cstdint>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class BBR_Class;
class FormAccess;

// Colours, 0x00BBGGRR.
namespace bbr25_28_colours {
inline constexpr std::int32_t kRowMet = 0x008000;            // 0, 128, 0
inline constexpr std::int32_t kRowNotMet = 0x0000FF;         // 255, 0, 0
inline constexpr std::int32_t kRowNoVerdict = 0xC0C0C0;      // 192, 192, 192: a marker, not a limit
inline constexpr std::int32_t kFrameMet = 0x80FF80;          // 128, 255, 128
inline constexpr std::int32_t kFrameLightMet = 0xC0FFC0;     // 192, 255, 192
inline constexpr std::int32_t kFrameNotMet = 0xB0B0FF;       // 255, 176, 176
inline constexpr std::int32_t kFrameLightNotMet = 0xC0C0FF;  // 255, 192, 192
inline constexpr std::int32_t kHelpText = 0xFFFFFF;          // 255, 255, 255
inline constexpr std::int32_t kValueOnVerdict = 0xFFFFFF;    // a value on green or red
inline constexpr std::int32_t kValueOnMarker = 0x000000;     // a value on grey
}  // namespace bbr25_28_colours

// The requirement table's cell (row 1..7, column 0..4) of version `version`; only version 26
// differs (its small-flats power text).
std::string BBR25_28TableCell(Integer version, int row, int column);

// The frame of `window` from `check` (its actual values, limits and names).
void FillForm25_28(BBR_Class& check, FormAccess& window);
// The help box over the actual value / the limit of row `Index`.
void MoveInForm_Actual25_28(BBR_Class& check, FormAccess& window, Integer Index);
void MoveInForm_Demand25_28(BBR_Class& check, FormAccess& window, Integer Index);

}  // namespace qn7
