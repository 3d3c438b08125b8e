#pragma once
// The design of the heat supply windows, one text for both roles, and the building of a window's
// controls from it: named as the dialog names them (element index in the property "Index",
// language text number in "Tag"), laid out in Qt grids so that every text fits in any language.
#include <vector>

#include "dialogs/supply/heat_supply_dialog.h"

class QWidget;

namespace qn7::gui {

const char* EnergiTillforselDesignText();

struct EnergiTillforselLayout {
  // The panels that lie over the whole window while they are shown.
  std::vector<QWidget*> overPanels;
  // Labels without a name that show a language text (their number in the property "EtText").
  std::vector<QWidget*> numberedUnnamed;
};

// Builds the controls of the role's window into `form` (which gets its layout) and returns what
// the window keeps of them.
EnergiTillforselLayout BuildEnergiTillforselControls(QWidget* form, HeatSupplyRole role);

}  // namespace qn7::gui
