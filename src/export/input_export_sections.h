#pragma once
// The sections of the input-data export: project identity, construction, internal heat
// generation, climate-control system, power dimensioning, hot water and extra electricity users.
// Each writer appends its lines to the export text and reads the project and the last run's
// current user day; none of them changes anything.
#include <string>

#include "export/input_export_text.h"
#include "runtime/types.h"

namespace qn7 {

// The dialog's choices, with its initial states.
struct InputExportChoices {
  bool identity = true;       // POption(0)
  bool construction = true;   // KOption(0)
  bool internalHeat = true;   // IVOption(0..2)
  bool climateSystem = true;  // KHOption(0)
  bool powerDim = false;      // EDOption
  bool hotWater = false;      // TVVOption
  bool extraUsers = false;    // EEOption
  bool sammanlagring = true;  // a simultaneity column beside every load, schedule references
  bool rumsfordelning = true; // one row per room type instead of one area-weighted row
};

// The clock-time text "hh:mm" of a number of minutes after midnight.
std::string KlSl(Single minutes);

void tIDcc(InputExportText& text);
// The room height of a building without a floor area is written as 0.
void tKONcc(InputExportText& text);
// Area shares that add up to 0 give an area-weighted row of zeros.
void tWcc(InputExportText& text, const InputExportChoices& choices);
// Reports its own failure ("Error in tKHcc EXPORT INDATA") and returns; the lines written before
// the failing one stay.
void tKHcc(InputExportText& text);
void tEDcc(InputExportText& text);
void tTVVcc(InputExportText& text);
// At most the 101 entries of the list are read, whatever the count says.
void tEELFcc(InputExportText& text);

// The whole text of the chosen sections in their fixed order. A failure of a section other than
// the climate-control system's lets its RuntimeError out.
std::string BuildInputExportText(const InputExportChoices& choices);

}  // namespace qn7
