#pragma once
// The tariffs written into their windows and read back, by the controls' names, so that the
// windows hold no tariff logic of their own.
#include <string>

#include "model/supply/supply_tables.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class Taxesystem_Class;
class Taxesystem_man_Class;

// The seasonal window: EFFEKT_NIVÅ(0..5), FAST_AVGIFT, EFFEKT_AVGIFT, ENERGI_VINTER_AVGIFT,
// ENERGI_VARHOST_AVGIFT, ENERGI_SOMMAR_AVGIFT (0..4), Effektavgiftberäkning(0..1), Namn. DrawForm
// hands the tariff's FileName to the window's, enables Mnusave when it is set and lists the
// favourites; ReadForm reads every box through the number reader.
void DrawForm(Taxesystem_Class& taxa, FormAccess& form, std::string& windowFileName);
void ReadForm(Taxesystem_Class& taxa, FormAccess& form, const std::string& windowFileName);

// What the manual editor keeps beside its controls: the committed extra energy costs and the
// focus marker that tells a user's edit from the program's filling.
struct ManualTariffEditorState {
  std::string FileName;
  std::string Focustext;
  Integer MemExtraAntal = 0;
  FixedTable<std::string, Bounds<0, 255>> MemExtraNamnExt{};
  FixedTable<Single, Bounds<0, 12>, Bounds<0, 255>> MemExtraExt{};
};

inline constexpr const char* kObegränsad = "Obegränsad";

// Name of the grid column holding Row (1..12): ENERGI_01_AVGIFT .. ENERGI_12_AVGIFT; columns 0
// energy fee, 2 maximum power, 3 fixed fee, 4 power fee.
std::string DTextBoxName(Integer row);
// The label of energy row `row` for the resolution `mode` (EnergiValP 1..4); "" for no label.
std::string EnergyRowLabel(Integer mode, Integer row);

// The manual editor: the grid, the rows' Extra combo boxes, ValAvupplösning(0..1),
// Effektavgiftberäkning(0..1), Namn, Mnusave, the favourites menu and the extra costs.
void DrawForm(Taxesystem_man_Class& taxa, FormAccess& form, ManualTariffEditorState& editor);
void ReadForm(Taxesystem_man_Class& taxa, FormAccess& form, const ManualTariffEditorState& editor);

}  // namespace qn7
