#pragma once
// The printed pages of the heat generation (the page form PrintPrimEnergy, never shown): the
// description of one production unit (identity, name, power limit, fuel with its unit, energy
// content and price, day accumulation, work mode and heating priorities) printed below the
// page frame its caller drew. The form is one shared instance: what a fill leaves stays until a
// later fill changes it.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "printing/pages/page_form.h"
#include "runtime/types.h"

namespace qn7 {

class PrimärEnergiUnits;

inline constexpr char kPrintPrimEnergyFormName[] = "PrintPrimEnergy";
inline constexpr char kUnitDiscripBlock[] = "UnitDiscrip";
inline constexpr double kUnitDiscripWidth = 10095;
inline constexpr double kUnitDiscripHeight = 4455;
// Where the unit block prints: left and width, centimetres.
inline constexpr double kUnitPageLeftCm = 1.6;
inline constexpr double kUnitPageWidthCm = 17.4;

// Every control of the form as designed.
const std::vector<PageFormElement>& PrintPrimEnergyDesign();

class PrintPrimEnergy {
 public:
  PrintPrimEnergy();

  // 0 unit switched off, 1 each need separately, 2 radiators and ventilation together, 3 all
  // needs together: the work mode the last unit page selected.
  Integer WorkModeIndex = 0;

  MapFormLayout& Form() { return form_; }
  const MapFormLayout& Form() const { return form_; }

  // Fills the unit block from the unit (`nr` its number in the heat supply), marks its
  // priorities and prints it at 1.6 cm, `xPlace` cm on the print target, 17.4 cm wide and as
  // high as its proportions give. `grap` is not read. Failures reach the caller.
  void PrintDataEnhet(const PrimärEnergiUnits& unit, Integer nr, Single xPlace, Integer grap = 0);
  // Shows, enables, captions and ticks the day-accumulation boxes, priority frames and priority
  // boxes for the work mode WorkModeIndex and the unit's heater type.
  void PriorSet(const PrimärEnergiUnits& unit);
  // The unit block as it prints now.
  Picture UnitDiscripPicture() const;

 private:
  MapFormLayout form_;
};

// The one instance of the form, made on first use.
PrintPrimEnergy& PrintPrimEnergyForm();

}  // namespace qn7
