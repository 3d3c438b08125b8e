#pragma once
// The printed page of a solar collector (the print form PrintPrimEnergySolar, never shown): the
// panel Solarcollector with the unit's identity, area, direction and tilt, the catalogue's
// collector values, the computed capture figures and the horizon shading, and over it the plan
// view Picture2 and the side view Picture3.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "printing/pages/page_form.h"
#include "runtime/types.h"

namespace qn7 {

class Printer;
class PrimärEnergiUnits;

// The panel and the two views, twips; the views' places within the panel.
inline constexpr double kCollectorPanelWidth = 10335;
inline constexpr double kCollectorPanelHeight = 9255;
inline constexpr double kCollectorPlanLeft = 360;
inline constexpr double kCollectorPlanWidth = 2535;
inline constexpr double kCollectorSideLeft = 3120;
inline constexpr double kCollectorSideWidth = 2415;
inline constexpr double kCollectorViewTop = 4920;
inline constexpr double kCollectorViewHeight = 2415;
// Where the panel is printed, centimetres.
inline constexpr double kCollectorPageLeftCm = 1.6;
inline constexpr double kCollectorPageTopCm = 5.0;
inline constexpr char kCollectorPanelBlock[] = "Solarcollector";

// Every control of the page as designed: the panel's labels and the views' compass names.
const std::vector<PageFormElement>& PrintPrimEnergySolarDesign();

class PrintPrimEnergySolar {
 public:
  PrintPrimEnergySolar();

  // Fills the page from the unit (its capture figures from the climate hours and heat demand of
  // the last run); `unitNr` is the unit's place in the unit list.
  void DrawData(const PrimärEnergiUnits& unit, Integer unitNr);
  // The page body on the print target (printer or preview page) below the frame its caller
  // drew: the form translated, the panel at 1.6 cm and `xPlace` cm at its own size, the two
  // views over it at their places in the panel, all in preview slot 1. The caller ends the
  // page; failures reach it.
  void PrintData(const PrimärEnergiUnits& unit, Integer unitNr, Single xPlace);

  MapFormLayout& Form() { return form_; }
  const MapFormLayout& Form() const { return form_; }
  // The panel as it prints now.
  Picture Solarcollector() const;
  const RecordingCanvas& Picture2() const { return plan_; }
  const RecordingCanvas& Picture3() const { return side_; }

 private:
  MapFormLayout form_;
  RecordingCanvas plan_;
  RecordingCanvas side_;
};

// The horizon-shading lines of the page for the unit's choice UseHorisont (0 none, 1 the
// building's, 2 the collectors' own).
std::string CollectorShadingText(Integer useHorisont);
std::string CollectorShadingDetail(Integer useHorisont);

// Printing.PrintPictureBox with 1, 0, 0 at (x, y) centimetres; without that service the picture
// is painted on the printer at its natural size.
void PrintPictureBoxAt(Printer& printer, const Picture& picture, double xCm, double yCm);

// The collector page as one document on the program's printer, through the result printing
// services (nothing without PreparePrinter and PrintBlankett). A failure abandons the document
// and is reported.
void PrintCollectorPage(const PrimärEnergiUnits& unit, Integer unitNr);

}  // namespace qn7
