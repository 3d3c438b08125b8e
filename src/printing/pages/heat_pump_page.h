#pragma once
// The printed page of a heat pump (the page form PrintPrimEnergyHeatPump, never shown): the
// unit's identity, power limits, heat-pump settings, fuel, day accumulation and priorities; a
// diagram of its heat-carrier and brine temperatures against the outdoor temperature; and its
// table of coefficients of performance, three blocks one below the other under the caller's
// page frame. One shared instance; each print rewrites every value.
#include <vector>

#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "printing/pages/page_form.h"
#include "runtime/types.h"

namespace qn7 {

class PrimärEnergiUnits;

inline constexpr char kHeatPumpMajorBlock[] = "Major";
inline constexpr char kHeatPumpSysTempBlock[] = "SysTempPic";
inline constexpr char kHeatPumpCopBlock[] = "VPPic";
inline constexpr double kHeatPumpMajorWidth = 10215, kHeatPumpMajorHeight = 4455;
inline constexpr double kHeatPumpDiagramWidth = 10095, kHeatPumpDiagramHeight = 4215;

const std::vector<PageFormElement>& PrintPrimEnergyHeatPumpDesign();

class PrintPrimEnergyHeatPump {
 public:
  PrintPrimEnergyHeatPump();

  MapFormLayout& Form() { return form_; }
  const MapFormLayout& Form() const { return form_; }

  // Fills every value of the three blocks from the unit (`nr` its number in the heat supply).
  void DrawData(const PrimärEnergiUnits& unit, Integer nr);
  // Translates, fills and prints the blocks at 1.6 cm from 4.5 cm down, each 0.1 cm below the
  // one before, on the print target. Failures reach the caller.
  void PrintData(const PrimärEnergiUnits& unit, Integer nr);
  Picture BlockPicture(const char* block) const;

 private:
  MapFormLayout form_;
};

PrintPrimEnergyHeatPump& PrintPrimEnergyHeatPumpForm();

// The unit's priority line: each need's first level marked, 0 for none.
std::string HeatPumpPriorityText(const PrimärEnergiUnits& unit);

}  // namespace qn7
