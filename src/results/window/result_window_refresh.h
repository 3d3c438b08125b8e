#pragma once
// The refresh of the result window: chooses what it shows from the presentation settings, fills
// the figures, draws the chart or the duration diagrams, names the project and places the rows of
// the energy table. The one entry through which the window is redrawn.
#include <functional>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// The refresh; failures are reported in a box titled "ResSiff-FormLoad" and end it.
void SetDataTo_Screen_Click(FormAccess& Res);

// Places row Index of the energy table at TopPlace and shows or hides it.
void PlaceRow(FormAccess& Res, Integer Index, Integer TopPlace, bool Visible);

// The offsets of the energy table's lower groups, closing the gaps of hidden rows: row 20
// (solar-collector heat), row 40 (solar cells) and row 38 (district cooling).
struct EnergyTableOffsets {
  int A = 0, B = 0, C = 0, D = 0, E = 0;
};
EnergyTableOffsets EnergyTableOffsetsFor(bool row20, bool row40, bool row38);

// What the refresh and the view commands call in the window's other parts (layout, stored bars,
// charts) and above their floor (the duration diagrams). Those parts install their entries at
// start; an empty entry does nothing.
struct ResultRefreshLinks {
  // The layout of the window's areas (Form_Resize).
  std::function<void(FormAccess& Res)> Form_Resize;
  // Stores the current run in the automatic bar and redraws the bars, or marks it for the choice.
  std::function<void(FormAccess& Res)> Staples_NewData;
  // The bar choice for a pending result (the refresh sets Witch_do 1 first).
  std::function<void(FormAccess& Res)> select_staple;
  // Stores the current result as bar `bar`.
  std::function<void(Integer bar)> StoreData;
  // The energy, power and heat-production bar charts in ChartEP.
  std::function<void(FormAccess& Res, Long autoScale, Long unit)> DrawEnergy;
  std::function<void(FormAccess& Res, Long autoScale, Long unit)> DrawPower;
  std::function<void(FormAccess& Res, Long autoScale, Long unit, Long quantity)> DrawPrimEnergy;
  // Redraws both duration diagrams (Varak 1, 2) in the chosen type and user day.
  std::function<void()> DrawResultDiagrams;
};
ResultRefreshLinks& resultRefreshLinks();

}  // namespace qn7
