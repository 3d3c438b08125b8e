#pragma once
// The result window's own variables. They live as long as the program (the window is made on
// first use and kept), in the program state, so a test starts from fresh ones.
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct ResultWindowVars {
  // The display mode derived from the presentation settings; 0 until first derived.
  Integer myPrecentation_Mode_D = 0;
  // 10 × presentation mode + display mode at the refresh's last layout pass; 0 at load.
  Integer LastLayoutKey = 0;
  // The unit or cost text of the current figures and bars.
  std::string BarUnitText;
  // Decimals of the net-need figures; nothing assigns it, so they show whole numbers.
  Integer NrOfDecimals = 0;
  // True once the regulation frame may be shown.
  bool ShowBBRFrame = false;

  // The row fill's working values, kept between calls: the price kind of the row GetObject
  // returned last (1 heat, 2 electricity, 3 cooling; 0 before the first), the unit indexes the
  // figures are converted with and the cost factors (1 while costs are off).
  Integer PriceKind = 0;
  Integer EnergyUnitIndex = 0;
  Integer PowerUnitIndex = 0;
  Single EnergyCostFactor = 1.0f;
  Single PowerCostFactor = 1.0f;
};

ResultWindowVars& ResVars();

// Language text n of the chosen language.
std::string ResText(Integer n);

}  // namespace qn7
