#pragma once
// The envelope quantities that the per-class heat balances of a user day divide and multiply by:
// the envelope areas, the conductance table Lv_EnvelopeUA, and per outdoor-temperature class the
// specific heat-loss factor, which depends on the indoor temperature through the air leakage.
#include "runtime/types.h"

namespace qn7 {

// Bv_TotalOmgivningsyta (roof and the four walls) and Bv_StorageArea (the four walls and both
// faces of every whole storey floor), m².
void SumEnvelopeArea();

// Lv_EnvelopeUA 0..6 and 8..12 and Lv_BaseUA from the mean-U model of the building data, with the
// parametric study's and the scenario's factors on the opaque conductance (element 6).
void LoadEnvelopeConductances();

// Chooses the day and night indoor temperature of class c of the current user day (mode 0: the
// class's highest temperatures when they are below 100, else its lowest; any other mode: the
// guessed temperatures Lv_IndoorTempGuess), holds them to 50 and to the class's lowest, and
// sets the class's loss factors for them.
void SetClassIndoorTemps(Integer mode, Integer c);

// Lv_ClassLossFactor, Lv_ClassLossRecip (both day parts) and Lv_ClassLeakConductance of class c
// at the given day and night indoor temperatures. With 0.1 W/K of envelope conductance or less
// only the factor pair 1e-15 / 1e15 is written. Error 11 when the floor area is 0.
void SetClassLossFactors(Single Tday, Single Tnight, Integer c);

// Presets the class indoor temperatures of the current user day from its limits (the lowest for
// classes up to 0, the highest from 0 on), clears its balance temperatures, the hour sums and the
// day and night heat and cooling of the summed result set, and sets the first regime marks.
void ResetClassTables();

}  // namespace qn7
