#pragma once
// The ground-construction dialog Kon_base (and its extended role Kon_base_2) of the construction
// summary, free of widgets: what its boxes show at load and what its OK checks and stores. It
// edits the dialog's own copy of the envelope and, on OK, the summary's pending set (Work());
// the summary's own OK takes that into the project and runs.
//
// The OK reads and checks every box before it writes any value: a refusal leaves the dialog's
// copy, the pending set and Ps_InputTouched as they were, and the dialog stays open.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class BuildingSheild_Class;
class UmClass;

// Language texts of the OK's messages.
inline constexpr Integer kGroundAreaFailedText = 423;
inline constexpr Integer kGroundExpertFailedText = 426;
inline constexpr Integer kGroundUValueFailedText = 427;
inline constexpr Integer kGroundTemperatureFailedText = 428;
inline constexpr Integer kGroundFailedHintText = 424;
inline constexpr Integer kGroundFailedTitle = 425;
inline constexpr Integer kGroundUnexpectedTitle = 430;

// The dialog's boxes as texts. bvarde(0..8): slab area, the slab's U-value as loaded (hidden),
// slab U-value, ground temperature, share of the slab towards outdoor air, then the cellar walls:
// (5) U-value and (6) area against the ground, (7) area and (8) U-value against outdoor air.
struct GroundDialogTexts {
  std::array<std::string, 9> bvarde;
  Integer FloorHeatEnabled = 0;
  Integer BasementEnabled = 0;  // the standard role's check box; the extended role has none
  Integer BasementZon = 0;
  bool extended = false;        // Kon_base_2
};
struct ConstructionWorkSet;

// The boxes as the load fills them from the dialog's copy of the envelope. A project whose
// envelope holds no slab (all its slab values 0) while its ground totals have an area shows the
// totals instead: slab area the total less the cellar walls, U-value the mean, the ground
// temperature and the share towards outdoor air; else an untouched OK would clear the slab.
GroundDialogTexts GroundDialogTextsOf(const BuildingSheild_Class& shield, const ConstructionWorkSet& w, bool extended);

struct GroundOkResult {
  bool stored = false;   // false: refused with a message, nothing written, the dialog stays
  bool changed = false;  // a value differs by more than 0.01: the summary's Defval_bop clears
};
// Kon_base's OK. `local` is the dialog's copy of the envelope (its LocalSheild), `bridges` its
// thermal-bridge object. On success `local` takes the boxes, the pending set the ground-contact
// totals, a deep copy of `local` and the bridge object itself (shared). Every stored value counts
// in the change test: the boxes against the pending set's totals, the share of outdoor air, the
// three check boxes and the panels' values (already in `local`) against the summary's envelope;
// a change sets Ps_InputTouched.
GroundOkResult Kon_base_ok_Click(const GroundDialogTexts& t, BuildingSheild_Class& local, std::shared_ptr<UmClass> bridges);

}  // namespace qn7
