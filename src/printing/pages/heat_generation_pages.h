#pragma once
// The printed pages of the heat generation (the page form PrintPrimEnergy, never shown): the
// description of one production unit (identity, name, power limit, fuel with its unit, energy
// content and price, day accumulation, work mode and heating priorities), and the summary of all
// units (produced heat, bought fuel and fuel cost per unit and use, and the result window's
// heat-production chart), printed below the page frame its caller drew. The form is one shared
// instance: what a fill leaves stays until a later fill changes it.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "printing/pages/page_form.h"
#include "runtime/types.h"

namespace qn7 {

class PrimärEnergiUnits;

inline constexpr char kPrintPrimEnergyFormName[] = "PrintPrimEnergy";
inline constexpr char kUnitDiscripBlock[] = "UnitDiscrip";
inline constexpr double kUnitDiscripWidth = 10095;
inline constexpr double kUnitDiscripHeight = 4455;
// Where the unit block prints: left and width, centimetres.
inline constexpr double kUnitPageLeftCm = 1.6;
inline constexpr double kUnitPageWidthCm = 17.4;
// The summary's blocks, twips: the table header, a unit row, the sum row and the chart holder.
inline constexpr char kSummaryMajorBlock[] = "Major";
inline constexpr char kSummaryRowBlock[] = "ListElement";
inline constexpr char kSummarySumBlock[] = "SummaBox";
inline constexpr double kSummaryBlockWidth = 10095;
inline constexpr double kSummaryMajorHeight = 1095;
inline constexpr double kSummaryRowHeight = 375;
inline constexpr double kSummarySumHeight = 495;
inline constexpr double kSummaryChartWidth = 10035;
// The summary's first table, the lowest a table row may reach and the chart's bottom, page cm.
inline constexpr double kSummaryTopCm = 4.5;
inline constexpr double kSummaryTableBottomCm = 27.0;
inline constexpr double kSummaryChartBottomCm = 28.0;
inline constexpr double kSummaryChartLeastCm = 4.0;
inline constexpr Integer kSummaryFrameText = 3610;

// Every control of the form as designed.
const std::vector<PageFormElement>& PrintPrimEnergyDesign();

class PrintPrimEnergy {
 public:
  PrintPrimEnergy();

  // 0 unit switched off, 1 each need separately, 2 radiators and ventilation together, 3 all
  // needs together: the work mode the last unit page selected.
  Integer WorkModeIndex = 0;

  MapFormLayout& Form() { return form_; }
  const MapFormLayout& Form() const { return form_; }

  // Fills the unit block from the unit (`nr` its number in the heat supply), marks its
  // priorities and prints it at 1.6 cm, `xPlace` cm on the print target, 17.4 cm wide and as
  // high as its proportions give. `grap` is not read. Failures reach the caller.
  void PrintDataEnhet(const PrimärEnergiUnits& unit, Integer nr, Single xPlace, Integer grap = 0);
  // Shows, enables, captions and ticks the day-accumulation boxes, priority frames and priority
  // boxes for the work mode WorkModeIndex and the unit's heater type.
  void PriorSet(const PrimärEnergiUnits& unit);
  // The unit block as it prints now.
  Picture UnitDiscripPicture() const;

  // The summary of every unit on the print target from 4.5 cm: the produced-heat, bought-fuel and
  // fuel-cost tables (a header, a row per unit from two units on, a sum row) and the chart down
  // to 28 cm. A table that would pass 27 cm goes on with a new framed page, as does a chart
  // left less than 4 cm. `grap` 1 with one ordinary unit leaves the chart out.
  void PrintData(Integer grap = 0);
  // A summary block as it prints now.
  Picture SummaryBlockPicture(const char* block) const;
  // The chart's picture for a holder of that height (twips); the user's clipboard is not used.
  Picture SummaryChartPicture(double heightTwips);

 private:
  void PrintSummaryBlock(const char* block, double heightTwips, double& yCm, double advanceTwips);
  void PrintSummaryTable(Integer table);
  double FitNameLabel(const char* label);

  MapFormLayout form_;
  Integer slot_ = 1;
  double twipsPerCm_ = 1440.0 / 2.54;
};

// The one instance of the form, made on first use.
PrintPrimEnergy& PrintPrimEnergyForm();

}  // namespace qn7
