#pragma once
// The time control of one heat production unit, TidstyrninsForm ("Tidstyrning"): whether the
// unit runs by a day division (a day-time control pattern of the heat supply, edited in the
// day-schedule editor), whether workdays and holidays are treated apart, and its operation on
// each in per cent. The heat-supply dialog opens it modally on the unit it edits. The form works
// on its own copy of the unit (MyEditData); OK writes the four settings into the unit through
// SetIfChanged, Cancel drops them. The opener's OK stores its unit and marks the project changed.
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class PrimärEnergiUnits;
class Primärenergi;
class ShemaGrupp;

inline constexpr char kTidstyrninsFormName[] = "TidstyrninsForm";
inline constexpr Integer kTidstyrningRemoveText = 3136;
// The day-schedule editor's kind for a heat production unit's day-time control pattern.
inline constexpr char kTidstyrningScheduleId[] = "10";

// Windows of other subsystems, installed when they are built; empty, the controls that need
// them are greyed with the "not available yet" tip.
struct TidstyrningLinks {
  // Shows the day-schedule editor PowerSche modally with its ID box, its ScheduleNr and its
  // PrimHeatUnit (the unit object itself, whose pattern number the editor may change).
  std::function<void(const std::string& id, Integer scheduleNr, PrimärEnergiUnits& primHeatUnit)> ShowPowerSche;
  // The schedule group the schedule editors address.
  std::function<ShemaGrupp*()> ProjectShemas;
};
TidstyrningLinks& tidstyrningLinks();

// What the form's controls show.
struct TidstyrningTexts {
  bool Dygnsuppdelning = false;  // DygnsuppdelningCheck
  bool VardagHelg = false;       // Vardag_Helg_UppdelningCheck
  std::string Vardagsdrift, Helgdrift;
};

// MyEditData as a copy of the unit. CopyOf leaves the day-time control of the copy as it was,
// so the four settings the form shows are taken from the unit as well.
void TidstyrningCopyUnit(PrimärEnergiUnits& myEditData, const PrimärEnergiUnits& unit);

TidstyrningTexts TidstyrninsForm_Load(const PrimärEnergiUnits& myEditData);

// The text both percentages get when the split box is clicked, whatever its state.
inline constexpr char kTidstyrningFullUsage[] = "100";

// OK: every value is read before any is written (a number beyond the Single range stops OK
// whole). A ticked day division keeps MyEditData's pattern or, when it has none yet, gets a new
// standard pattern of the supply, named after the unit; a cleared one is pattern 0. Values that
// differ raise Pl_InputChanged.
void TidstyrninsForm_Ok(const TidstyrningTexts& shown, const PrimärEnergiUnits& myEditData, PrimärEnergiUnits& unit,
                        Primärenergi& supply);

// DelSh: asks with text 3136; Yes removes the fan schedule of the current user day from the
// editors' schedule group when there is one. Either answer raises Pl_InputChanged.
void TidstyrninsForm_DelSh_Change();

}  // namespace qn7
