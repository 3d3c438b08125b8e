#pragma once
// Bringing the per-class working tables of a run into a defined state: the class temperature
// limits and start temperatures (reset from the user's settings, or carried over from the class
// temperatures just computed), the presets of the current user day's class tables, the heat
// recovery per class, the season factors and the zeroing of the summed result set.
#include "runtime/types.h"

namespace qn7 {

class FysikalClass;

// The class limits Lv_InDoorTemp_Min/Max/Set of both user days from Lv_MinTillatenTemp,
// Lv_MaxTillatenTemp and Lv_BörTemp, and the start temperatures Lv_ClassStartTemp: the lowest
// permitted temperature up to class 10, from class 10 on the set point unless there is no
// highest temperature (900 or more). Every run starts here, so that equal input gives equal
// results whatever ran before.
void ResetClassTempLimits();

// Between the inner passes of a run: where day and night minimum differ, the night minimum of a
// class in use is raised by its night balance temperature's excess over the outdoor temperature
// (up to the day's lowest permitted temperature) and the two minima are kept within 4, 7 or
// 12 K of each other by the building's storage size; the start temperatures become the class
// indoor temperatures computed so far.
void CarryOverClassTemps();

// Start values of the current user day's per-class tables before an outer pass.
void PresetClassTables();

// Lv_HxEfficiency of both user days: the nominal efficiency rounded, or, with the advanced or
// outdoor-dependent heat recovery, interpolated between its two points by class (the nominal
// efficiency then becomes the largest class value).
void SetClassHeatRecoveryEfficiency();

// MonthFactors(i, m) = 1 - S(m, 0) + S(m, i), at most 1, for i 1..6 and months 1..12 of the
// monthly operating shares S, and their yearly means in month 0.
void CalcSeasonFactors();

// Zeroes the energy, power and cost components of the summed result set.
void ZeroSummedResult();
// Eff, Ene, KostEff, KostEne and MaxEff of periods 0..2 become 0.
void ZeroQuantityPeriods(FysikalClass& quantity);

}  // namespace qn7
