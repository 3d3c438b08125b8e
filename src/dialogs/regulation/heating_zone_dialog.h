#pragma once
// The logic of the heating-zone window (HeatingZone_Form, "Fördelning av värme från
// uppvärmningsenheter"): it splits the building's heat demand into up to four heating zones, each
// with a name, its share of the demand of each use (1 space heating "värme", 2 ventilation heat
// "vent", 3 hot water "vvatten") and the first five heating units that serve it per use. It reads
// and writes the zones of the heat supply (MyPrimEnergy()).
//
// The zone grid lies under a cover (Hide_PB) while zone distribution is off. Ok checks that the
// shares of each use add up to 1 (within 0.01); a failed check stores nothing and opens the adjust
// panel (NotOne); a passed one stores every row, marks the project changed when something
// changed, and the caller closes the window and recalculates (HeatingZone_Recalculate).
#include <string>

#include "runtime/types.h"
#include "platform/form_access.h"

namespace qn7 {

inline constexpr char kHeatingZoneFormName[] = "HeatingZone_Form";
inline constexpr Integer kHeatingZoneRows = 4;
inline constexpr Integer kHeatingZoneUses = 3;
inline constexpr Integer kHeatingZoneUnits = 5;
// The operation the two runs after Ok are named by (backups).
inline constexpr char kHeatingZoneOperation[] = "Fördelning av upvärmningsenheter";

// A control of the zone grid by name and index (row r has index r - 1).
struct ZoneGridControl {
  std::string name;
  int index = 0;
  ControlId Id() const { return ControlId(name, index); }
};

// The share box of zone row Rad (1..4) and use D (1..3; any other D gives use 3).
ZoneGridControl GetTB(Integer Rad, Integer D);
// The check box of zone row Rad for unit u (1..5) and use T (1..3); any other unit or use gives
// the box of unit 5, use 3.
ZoneGridControl GetCB(Integer Rad, Integer T, Integer u);

// The help panel's text.
std::string HeatingZoneHelpText();

// The window's own state between its events.
class HeatingZone_Dialog {
 public:
  // Fills the window from the heat supply: panels, names, shares, ticks, zone count, unit
  // columns and the zone check box. The form needs its layout side (LayoutOf).
  void Form_Load(FormAccess& form);
  // The cover hides the grid while the zone check box is not ticked.
  void UseZone_Check_Click(FormAccess& form);
  // Option Index 1..3: 2, 3 or 4 zones; rows above hidden (their contents stay).
  void ZoneNr_Option_Click(FormAccess& form, Integer Index);
  // True when the shares passed and everything was stored; false when the adjust panel is shown.
  bool Ok_Click(FormAccess& form);
  // The adjust panel: 0 every row in proportion, 1..4 that row takes the rest, 5 nothing.
  void Command1_Click(FormAccess& form, Integer Index);
  // The help panel: 0 closes it, 1 and 2 fill in an example.
  void Command2_Click(FormAccess& form, Integer Index);
  void Command3_Click(FormAccess& form);

  // The zone count of the last Ok, which the adjust panel sums over.
  Integer CheckedZones() const { return checkedZones_; }

 private:
  Integer SelectedZones(FormAccess& form) const;
  Single ShareSum(FormAccess& form, Integer use, Integer rows) const;

  Integer checkedZones_ = 1;
};

// The two runs after a stored Ok, named by kHeatingZoneOperation.
void HeatingZone_Recalculate();

}  // namespace qn7
