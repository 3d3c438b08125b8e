#pragma once
// The heat-pump operation test window HeatPumpTest ("Test av värmepumpsdrift"): a private copy
// of the heat pump being edited in a heat-supply dialog, tried at one fictitious outdoor
// temperature. The left half shows the static operating point per use (radiators, ventilation,
// hot water) and part of day in the cells Powerneed(0..44); the right half runs the unit's on/off
// cycle simulation for the ticked cases, drawn on the picture Graf, with its figures in
// Energyneed(0..53). Nothing goes back to the dialog or the project.
#include <cstdint>
#include <functional>
#include <string>

#include "model/supply/heat_pump_test_window.h"
#include "model/supply/production_unit.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;

// The heat-supply dialog that opens the test: its unit and its boxes (LimetedPower,
// LimetedPowerInputTypeData, LimetedPowerInputType(0..1), PropertySimple_Fuel*), and its reading
// of the heat-pump texts into a unit.
struct HeatPumpTestOpening {
  const PrimärEnergiUnits* unit = nullptr;
  FormAccess* supplyForm = nullptr;
  std::function<void(PrimärEnergiUnits&)> readHeatPumpTexts;
};

// The heat-pump windows for their openers; empty until the windows are installed.
struct HeatPumpTestLinks {
  // The test window, modal, for the opening dialog.
  std::function<void(const HeatPumpTestOpening&)> Show;
  // The heat-pump data window HeatPump, modeless ("välj värmepump").
  std::function<void()> ShowHeatPumpData;
};
HeatPumpTestLinks& heatPumpTestLinks();

// Message when a ticked case cannot be simulated (a heat-carrier temperature at or below the
// load's base, a circuit without water).
inline constexpr Integer kHeatPumpTestCaseRefusedText = 9440;

// The Energyneed cell of "rita" box d (0..2 radiators, ventilation, hot water by day, 3..5 by
// night) for slot 0..8: start, mean and stop temperature, run time per cycle, cycle time,
// utilisation, COP, energy put in, energy taken out.
int HeatPumpTestResultCell(int draw, int slot);

// Display entries of the cycle chart.
inline constexpr int kHeatPumpTestDisplays = 5;
extern const char* const kHeatPumpTestDisplayTexts[kHeatPumpTestDisplays];

class HeatPumpTestForm : public HeatPumpTestWindow {
 public:
  // Installs itself as the open test window until destroyed. `graf` is the chart picture.
  HeatPumpTestForm(FormAccess& form, Canvas& graf, std::function<void()> doEvents = {});
  ~HeatPumpTestForm() override;

  void DoEvents() override;

  // The deferred start: copies the dialog's unit, ticks RadVent by its connection and draws
  // the empty chart.
  void Start(const HeatPumpTestOpening& opening);
  // A control's event by name, index and event ("Change", "Click", "MouseUp").
  void OnEvent(const std::string& name, int index, const std::string& event);

  void calcPowerneed(bool autoCalc);
  void setswix(const std::string& name, int index, bool visible);
  void seviwvv();
  void drawCycleChart();
  void FictitiousTemperature();
  void RadVentRule();
  void Colorch_Click(int index);

  // A chart run is going on (the window must not go away under it).
  bool Busy() const { return runDepth_ > 0; }
  // Called when the outermost chart run has ended.
  std::function<void()> RunFinished;

  PrimärEnergiUnits TestUnit;
  Integer TempClass = 0;
  Single RadNeed[2] = {};
  Single VentNeed[2] = {};
  Single WaterNeed[2] = {};
  Integer NeedEditsRecalc = 0;

 private:
  double Number(const std::string& name, int index = -1) const;
  void setUtilisationCell(int mode, int target, int first, int second);

  Canvas* graf_;
  std::function<void()> doEvents_;
  HeatPumpTestWindow* previous_;
  int runDepth_ = 0;
  bool starting_ = false;
};

}  // namespace qn7
