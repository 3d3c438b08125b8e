#pragma once
// The construction summary's OK: checks the summary's own inputs and the pending set, takes them
// into the project, marks it changed and runs the calculation. The window hands over the texts
// and values of its controls; the core decides, shows its messages and stores.
#include <array>
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

// The controls of Bygg_kon that the OK reads (texts as typed, check boxes 0/1).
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
  StayOpen,            // a message stopped the OK; nothing was stored
  CloseWithoutStoring, // no input was touched
  StoredAndRun,        // stored, project marked changed, calculation run
};

// Bygg_kon.ok_Click. `c.leakfakt` may be rewritten by the leakage question; the window shows it.
// `closeDialog` closes the window once everything is stored, before the calculation runs.
ConstructionSummaryOk Bygg_kon_ok_Click(ConstructionSummaryControls& c, const std::function<void()>& closeDialog);

}  // namespace qn7
