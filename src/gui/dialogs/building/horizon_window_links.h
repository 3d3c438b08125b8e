#pragma once
// How the horizon windows reach one another: the detailed dialog HorizontalShading, the simple
// dialog HorizontalShadingW1 and the horizon print page live in files of their own and install
// their entries when the program starts. An entry not installed does nothing.
#include <functional>

#include "runtime/types.h"

class QWidget;

namespace qn7 {

class ShadingFactor;

struct HorizonWindowLinks {
  // The detailed dialog for `mode` (1 the building's horizon, 2 the solar collectors'); modal
  // or not. Its start unloads the simple dialog.
  std::function<void(Integer mode, bool modal)> ShowHorizontalShading;
  std::function<void()> UnloadHorizontalShading;
  // The simple dialog for `mode`; its start unloads the detailed dialog.
  std::function<void(Integer mode, bool modal)> ShowHorizontalShadingW1;
  std::function<void()> UnloadHorizontalShadingW1;
  // HorizontalShadingPrint.PrintIt: one page for `horizon`; the caller ends the document.
  std::function<void(ShadingFactor& horizon, Integer coarse)> PrintHorizon;
  // The energy-supply dialog's collector test (EnergiTillforsel.TestSolarcolectorkn_Click), run
  // after a collector horizon is stored.
  std::function<void()> TestSolarcolectorkn_Click;
};

HorizonWindowLinks& horizonWindowLinks();

// The angle-help panel AngleHelp of both horizon dialogs: the boxes Buildingheight,
// Shaddowheight and Distance, the labels AngleText(0..2) and the button Command2 "Avbryt",
// hidden; the dialog shows it. Recomputes on every change of a box and on a click on the panel.
QWidget* MakeAngleHelpPanel(QWidget* parent);

}  // namespace qn7
