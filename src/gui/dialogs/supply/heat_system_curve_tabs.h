#pragma once
// The tabs "Effekt", "Verkningsgrad" and "Solinstrålning" of the systems dialog's full unit panel:
// the power and efficiency kinds, their single values, point windows, limit groups and charts, and
// the solar unit's direction and inclination. The logic is HeatSystemDialog's.
#include <functional>

class QTabWidget;

namespace qn7 {
class HeatSystemDialog;
}

namespace qn7::gui {

// Runs a handler of the dialog for a user's event (the window drops events its handlers raise).
using HeatSystemDispatch = std::function<void(std::function<void(HeatSystemDialog&)>)>;

void AddHeatSystemCurveTabs(QTabWidget* tabs, const HeatSystemDispatch& dispatch);

}  // namespace qn7::gui
