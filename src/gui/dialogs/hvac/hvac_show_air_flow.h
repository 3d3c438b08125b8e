#pragma once
// The window HVAC_ShowAirFlow ("Visa luftflödesprofil"): the supply-air flow of the last run over
// the outdoor temperature (results/air_flow_profile.h) in its one picture box Graf, which keeps
// equal margins and is redrawn whenever the window's size changes. The main window's item
// MNU_FlowProfil shows it modeless; every run redraws it, making it hidden when none is loaded,
// so that an open profile follows the results.
#include <QDialog>

namespace qn7::gui {

class CanvasWidget;

class HVAC_ShowAirFlow : public QDialog {
  Q_OBJECT

 public:
  explicit HVAC_ShowAirFlow(QWidget* parent = nullptr);
  ~HVAC_ShowAirFlow() override;

  // The loaded window shown and brought to the front, or a new one.
  static HVAC_ShowAirFlow* ShowModeless();
  static HVAC_ShowAirFlow* Loaded();

  // Clears Graf and draws the profile of the current run's tables.
  void Form_Load();

  CanvasWidget* Graf = nullptr;
};

// The main window's item MNU_FlowProfil.
void RegisterAirFlowProfileMenuCommand();
// The run's redrawing of the profile after each run.
void InstallAirFlowProfileLinks();

}  // namespace qn7::gui
