#pragma once
// The result window's views: the presentation mode (Precentation_Mode_G: 1 energy bars, 2 power
// bars, 3 duration diagrams, 6 energy supply, 0 the welcome dialog's "Varaktighetskurvor"), the
// figures mode (Precentation_Mode_D: 0 none, 1/2 figures beside bars, 3/4 energy/power figures in
// the duration view, 6 supply figures) and the supply quantity (Precentation_Mode_PE), kept in the
// settings; the display mode the window derives from them; and the commands that switch views.
// The commands work on the result window's controls through its form access `Res`.
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr Long kViewEnergyBars = 1;
inline constexpr Long kViewPowerBars = 2;
inline constexpr Long kViewDuration = 3;
inline constexpr Long kViewSupply = 6;

// The display mode for presentation mode G, figures mode D and supply quantity PE; `current`
// stays for a G outside 0, 1, 2, 3, 6.
Integer DisplayModeFor(Long G, Long D, Long PE, Integer current);

// Sets Precentation_Mode_G and Precentation_Mode_D, then refreshes the window.
void SetMeAt(FormAccess& Res, Integer Mode1, Integer Mode2);

// The view buttons and the main window's View menu.
void ViewEnergyStapleSelect_Click(FormAccess& Res);
void ViewPowerStapleSelect_Click(FormAccess& Res);
void ViewDurationSelect_Click(FormAccess& Res);
void ViewSystemSelect_Click(FormAccess& Res);
void ViewPowerStapleSelect_MouseMove(FormAccess& Res);
// A duration diagram of a weekday (V) or a holiday (H), Index 0..4.
void TypeOfDurSelV_Click(FormAccess& Res, Integer Index);
void TypeOfDurSelH_Click(FormAccess& Res, Integer Index);
// Energy or power figures in the current view.
void ViewEnergy_Click(FormAccess& Res);
void ViewPower_Click(FormAccess& Res);
// The check box "Visa lagrad värme": stores its value and runs the calculation twice.
void ViewInput_MouseUp(FormAccess& Res);

}  // namespace qn7
