#pragma once
// The construction summary's OK: checks the summary's own inputs and the pending set, takes them
// into the project, marks it changed and runs the calculation. The window hands over the texts
// and values of its controls; the core decides, shows its messages and stores.
//
// Every value is checked before any is stored: a refusal (an envelope without area, a negative
// ground reflection, a total floor area changed to 0) leaves the project exactly as it was and
// the window open for a correction.
#include <array>
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

// The controls of Bygg_kon that the OK reads (texts as typed, check boxes 0/1). The boxes are
// read as typed numbers that take a decimal comma or point alike.
struct ConstructionSummaryControls {
  Integer AreaPerPlane0 = 0;  // "Ange antal plan och area per plan"
  Integer FlAsSurr = 0;       // floor counted in the envelope area
  std::string refl;           // ground reflection factor
  std::string floor_ov;       // storeys above ground
  std::string floor_un;       // storeys below ground
  std::string totyta;         // total floor area, m2
  std::string vink;           // orientation angle, degrees
  std::string leaking;        // leakage without driving force, air changes per hour
  std::string leakfakt;       // leakage at 20 K, air changes per hour; the OK may overwrite it
  std::string voltext;        // inner volume, m3
  std::string fleffekt;       // internal heat capacity
  std::array<Integer, 5> Defval{};  // Defval_fas, Defval_fon, Defval_bjl, Defval_tak, Defval_bop
};

enum class ConstructionSummaryOk {
  // A message stopped the OK; nothing of the project was changed. The window stays open.
  StayOpen,
  // No input was touched: the window closes with its closed-by-OK mark set; no calculation.
  CloseWithoutStoring,
  // Stored, project marked changed, `closeDialog` called, then the calculation run twice; the
  // window then sets its closed-by-OK mark and finishes its closing.
  StoredAndRun,
};

// Bygg_kon.ok_Click. `c.leakfakt` may be rewritten by the leakage question; the window shows it.
// `closeDialog` closes the window once everything is stored, before the calculation runs.
ConstructionSummaryOk Bygg_kon_ok_Click(ConstructionSummaryControls& c, const std::function<void()>& closeDialog);

// The leakage variation factor, percent per square root of kelvin, of a leakage without driving
// force and one at 20 K (both air changes per hour): 0 for a leakage of 0.01 or less.
Single LeakageVariationFactor(Single leaking, Single leakAt20);

// The internal heat capacity the OK stores: an own value of `hours` (option 3) times 36000, or
// the class value typed in `fleffekt`; never below 1.
Single InternalHeatCapacity(Integer heavinessOption, Integer hours, const std::string& fleffekt);

// The air flows of both user days typed in absolute units (unit sort above 2) multiplied by
// `ratio`, the old floor area over the new, so that they keep their typed size.
void RescaleAbsoluteAirFlows(Single ratio);

}  // namespace qn7
