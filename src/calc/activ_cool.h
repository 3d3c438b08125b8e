#pragma once
// The system step of an inner pass: for every outdoor-temperature class in use of the current
// user day, from the coldest up, the day and night indoor temperatures that the building keeps
// with its climate-control system; then the classes outside the range in use, the smoothing of
// the balance temperatures and the indoor-temperature frequency.
#include <functional>

#include "runtime/types.h"

namespace qn7 {

// Works on USERDAY_I over Kv_LowestUsedClass(0)..Kv_HighestUsedClass(0) (held to -100..100).
// Per class it iterates from the guessed indoor temperatures (Lv_IndoorTempGuess) until the
// temperatures the system reaches agree with the guess within 1 K (at most 50 passes, one with
// Ps_CalcQuality 2), with forced night cooling and, when the persons' heat follows the indoor
// temperature (Bv_PersonVariated 1), the persons' latent share found by halving. Writes
// Lv_FanHeatGain, Lv_GainRise, Lv_NightCoolCoilDrop, the night supply air during forced night
// cooling and Lv_PowerSet slots 0 and 2; Bv_ForcedNightCool_ON(u) is 51 after the call. Without
// day or night hours in the range it stops after the hour sums and the fan heat. A run-time error
// shows the box "ActivCool_error" and returns: the tables keep what was written, the classes
// outside the range, the smoothing and the frequency are left out.
void ActivCool();

// Over the classes low..high of user day u, each day part: a class whose difference between
// Lv_BalansTemp and Lv_ClassBalanceTemp jumps against both neighbours (by more than 0.25 K
// against a common sign, by more than 1 K where the neighbours differ in sign) takes the mean of
// its neighbours in Lv_BalansTemp, Lv_ClassBalanceTemp and Lv_ClassBalanceAux, and is then the
// left neighbour of the next class.
void SmoothClassBalanceTemps(Integer u, Integer low, Integer high);

// The calculation window's progress bar (CALCSHOW, its bar FV 0..3735 twips wide) and its
// unloading; nothing while the window layer has not filled them.
struct CalcShowLink {
  std::function<void(double width)> SetBarWidth;
  std::function<void()> Unload;
  // Whether the bar is seen; without an answer it is taken as seen.
  std::function<bool()> Shown;
};
CalcShowLink& calcShowLink();

}  // namespace qn7
