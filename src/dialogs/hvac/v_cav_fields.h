#pragma once
// The constant-air-volume dialog V_CAV: its own copies of the working set, its form state and
// the catalogue of its controls. The copies hold the flows as the user typed them (text + unit
// index 0..11 per flow slot 0..12); the boxes beside them show the internal l/(s m2) of floor.
// Flow slots: 1 full flow, 2 low-speed flow, 3 and 4 the hygienic day and night flows, 5 and 6
// the support ventilation of natural draught by day and night.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class ShemaGrupp;

// The project's; filled when V_CAV loads, written back to the working set by its OK; the heat-recovery copies
// are HvacView()'s (model/input/hvac_view_input.h).
struct VCavCopies {
  FixedArray2<std::string, 1, 2, 0, 12> Bv_FlowValueText{};
  FixedArray2<Integer, 1, 2, 0, 12> Bv_FlowUnitSort{};
  Integer Pvts_BrytPunkt = 0;
  // The box maxcoolmp shows this and only that box writes it back.
  Single MaxCoolShown = 0.0f;
  // The fan-power settings of the day shown, by part 0..2.
  FixedArray<Integer, 0, 2> Bv_SFP_DayI{};
  FixedArray<Single, 0, 2> Bv_SFP_DayV{};
  // The climate dialog in front that a calculator fills ("V_CAV" while this one is active).
  std::string Ps_VentDialogName;
  // The schedule group the schedule dialogs edit while V_CAV is open (its fan schedule too): a
  // fresh copy of the working set's group at each load.
  std::unique_ptr<ShemaGrupp> ProjectShemas;

  VCavCopies();
  ~VCavCopies();
  // A copy with its own schedule group.
  std::unique_ptr<VCavCopies> Clone() const;
};
VCavCopies& CavCopies();

struct VCavFormState {
  // Headline day names: 1 "Vardag" with the weekday/holiday split on, else empty; 2 "Helgdag".
  FixedArray<std::string, 1, 2> DayName{};
  // The texts of invalue(1..4) as loaded, index = input - 1.
  FixedArray<std::string, 0, 3> OldTxt{};
  // The flow box whose change handler converts its text into the working set.
  std::string EditingField;
  Integer SpecialInairRef = 0;
  // Element 5: the unit kept for the break-point row.
  FixedArray<Integer, 0, 12> UnitSortShown{};
  Single PercentBaseFlow = 1.0f;
  Integer DoNotActivate = 0;
  Single SavedCoolFactor = 2.0f;
  // The special supply-air switches 1..4 and values 0..12, and the detailed SFP row of the day
  // shown (element 0 its switch), as activation copies them from the working set.
  FixedArray2<Single, 1, 2, 1, 4> SpecialFlag{};
  FixedArray2<Single, 1, 2, 0, 12> SpecialVal{};
  FixedArray<Single, 0, 12> SFPDetailVal{};
  // The fan-power panel's full, day and night hygienic flows in l/(s m2), taken when it opens.
  FixedArray<Single, 0, 2> SfpPanelFlow{};
  // The invalue box that has the focus; 0 also when none has.
  Integer FocusedValueIndex = 0;
  // What the special inlet-air panel edits: 0 the inlet-air temperature, 1 the outdoor-, 2 the
  // indoor-temperature-controlled flow, 3 its fourth box mirrors invalue(5); and the first slot
  // of SpecialVal it shows (0, 4 or 8).
  Integer SpecialMode = 0;
  Integer SpecialIndex = 0;
};

// A control of the window: its name and element, its kind ("TextBox", "Label", "CheckBox",
// "OptionButton", "ComboBox", "CommandButton", "PictureBox", "Frame"), its design caption
// (UTF-8), the container it lies in (empty: the form) and its design place in twips within it.
struct VCavControl {
  const char* name;
  int index;
  const char* kind;
  const char* caption;
  const char* container;
  int containerIndex;
  int left, top, width, height;
};
// Containers before what they hold.
const std::vector<VCavControl>& CavControls();

// Whether the control shows before the load and the layout by system kind change it.
bool CavShownAtDesign(const VCavControl& control);

inline constexpr int kCavWidth = 11760, kCavHeight = 8320;
inline constexpr const char kCavFormName[] = "V_CAV";

// A Single or Integer as a box shows it (7 significant digits, the regional decimal sign).
std::string CavNumberText(double value);
// The SFP at a hygienic flow: its text from -990 up, "-" below (the value follows the curve).
std::string CavSfpText(Single value);
// A stored flag as the check box shows it: its absolute value (a true -1 shows ticked); none for
// a value no check box holds (beyond 0..2).
std::optional<int> CavCheckValue(double stored);

}  // namespace qn7
