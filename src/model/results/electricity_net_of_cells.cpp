/*
 * Labels an electricity total with the solar cells' deducted yield from a language text, or
 * returns the plain name when the yield is exactly 0.
 */
#include "model/results/electricity_net_of_cells.h"

#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

std::string ElectricityTotalNameNetOfCells(const std::string& totalName, double cells, const std::string& cellsShown) {
  if (cells == 0.0) return totalName;
  return Replace(Replace(popt().Language().Strings(kElectricityNetOfCellsText), "%1", totalName), "%2", cellsShown);
}

}  // namespace qn7
