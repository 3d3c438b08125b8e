#pragma once
// What the result window's logic needs of the floors above it (dialogs, the main window) beside
// the refresh's links (result_window_refresh.h); the program installs these at start. An empty
// entry does nothing.
#include <functional>

namespace qn7 {

class FormAccess;
class Taxesystem_Class;

struct ResultWindowLinks {
  // Hides the message window (Message).
  std::function<void()> HideStatusMessage;
  // Makes the window the module's current window.
  std::function<void(FormAccess& window)> SetActiveForm;
  // Enables or disables the main window.
  std::function<void(bool enabled)> EnableMainWindow;
  // Translates every control of the window through the window translator.
  std::function<void(FormAccess& window)> TranslateForm;
  // Opens the heat-production export dialog, not modal.
  std::function<void()> ShowExportProduction;
  // Unloads the window and loads it afresh; its form access, nullptr without windows.
  std::function<FormAccess*()> Reload;
  // Opens the regulation options window, not modal; false when it could not be opened.
  std::function<bool()> ShowBBR_Options;
  // Whether the program holds the axis and curve routines the duration diagrams are drawn with.
  std::function<bool()> DurationDiagramsDrawable;
  // Prints the energy-supply sheet ResPrint_Form from the window's supply figures
  // (Print_heatusage_Command); the button also needs the printing services.
  std::function<void(FormAccess& window)> PrintHeatUsage;
  // Opens the seasonal tariff window modally on a unit's tariff (EditTaxa); its OK writes the
  // tariff and runs the calculation.
  std::function<void(Taxesystem_Class& tariff)> ShowTariffWindow;
};
ResultWindowLinks& resultWindowLinks();

}  // namespace qn7
