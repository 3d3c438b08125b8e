#pragma once
// Whether forced (active) night cooling runs at an outdoor-temperature class of the current user
// day. Once it has been found running at some class, every warmer class of the same user day
// counts as running (within the outdoor window), so callers ask from the coldest class upwards.
#include "runtime/types.h"

namespace qn7 {

// t is the class's outdoor temperature (class index / 2); flag is passed by the callers and does
// not change the answer. Off when the user day's switch Bl_ForcedNightCool is 0. With system
// choice 3 (water-borne cooling) it is never available: the switch is cleared for good. Outside
// the outdoor window (AktivNattKyla.MinTempUte < night outdoor temperature < MaxTempUte) it does
// not run. Otherwise the start condition AktivNattKyla.IndoorTempStartSet (0 the window alone;
// 1, 2 t above the day / night balance temperature of the class below; 3, 4, 5 the warmer indoor
// temperature of the class below above the lowest night temperature / at or above the night set
// point / above AktivNattKyla.IndoorTempStart), while it holds, lowers the latch
// Lv_NightCoolLowestTemp to t; the answer is latch <= t. Class -100 has no class below: there
// only start condition 0 can start it. Error 9 for a class outside -100..100.
bool ForcedNightCoolActive(Single t, Integer flag);

}  // namespace qn7
