#pragma once
// The result window's regulation frame as the versions 15 to 24 fill it: three rows (energy,
// electric power, mean U-value) with requirement and building value, coloured by the verdict,
// and the help pop-up that puts a row's figure and verdict into words.
#include <cstdint>

#include "runtime/types.h"

namespace qn7 {

class BBR_Class;
class FormAccess;

namespace old_frame {

// Colours, 0x00BBGGRR.
inline constexpr std::int32_t kFailValue = 0x0000FF;
inline constexpr std::int32_t kPassValue = 0x008000;
inline constexpr std::int32_t kNoVerdictValue = 0x000000;
inline constexpr std::int32_t kFailFrame = 0xB0B0FF;
inline constexpr std::int32_t kPassFrame = 0x80FF80;
inline constexpr std::int32_t kFailLabel = 0xC0C0FF;
inline constexpr std::int32_t kPassLabel = 0xC0FFC0;
inline constexpr std::int32_t kPopUpText = 0xFFFFFF;

// How a requirement of 9999 (none) is shown in the frame.
enum class NoRequirement { AsNumber, AsText };
inline constexpr NoRequirement kNumbersAlways = NoRequirement::AsNumber;
inline constexpr NoRequirement kNoRequirementShown = NoRequirement::AsText;

// Fills the frame of `window` from the check `owner`, the heat supply's electric power and the
// envelope's mean U-value.
void FillForm(FormAccess& window, BBR_Class& owner, NoRequirement rule);
// The pop-up of requirement row `Index` (0 energy, 1 power, 2 U-value), beside that row; any
// other index only places, colours and shows it.
void MoveInForm_Demand(FormAccess& window, BBR_Class& owner, Integer Index);
// The pop-up of the building's value in row `Index`.
void MoveInForm_Actual(FormAccess& window, BBR_Class& owner, Integer Index);

}  // namespace old_frame

}  // namespace qn7
