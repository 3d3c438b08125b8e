#pragma once
// The first estimate of the building's state in every outdoor-temperature class
// of the current user day, made before the climate-control system is
// calculated: per class and day part the building needs heat, floats freely or
// sits at its highest temperature, and that fixes the class's indoor
// temperature and its balance temperature.

namespace qn7 {

// Works on USERDAY_I over the classes in use
// (Kv_LowestUsedClass(0)..Kv_HighestUsedClass(0)): sets the class's heat
// recovery and loss factors, then Lv_GainRise, Lv_BalansTemp and the day and
// night slots of Lv_ClassIndoorTemp (with their copies in slots 0 and -1), and
// marks the regimes met in Lv_RegimeMarks. Classes outside the range take the
// gain rise of the nearest class in use; their balance and indoor temperatures
// stay as they were. A run-time error is shown in a box titled "PreTemp_error";
// the tables keep what was written before it.
void PreTemp();

}  // namespace qn7
