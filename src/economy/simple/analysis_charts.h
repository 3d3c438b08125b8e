#pragma once
// The charts of a measures analysis that the copy and print commands and the result windows
// draw: the total diagram (accumulated investment against accumulated saving, with the lines of
// required rates) and the before-and-after bar charts of energy use and running cost per step.
// Each clears the canvas it is given, sets its scale and draws everything.
#include <array>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class TotalAnalysClass;

// Colours the charts draw with (Windows RGB longs).
namespace analysis_chart_colour {
inline constexpr Long White = 0xFFFFFF;
inline constexpr Long LightGrey = 0xE0E0E0;
inline constexpr Long Silver = 0xC0C0C0;
inline constexpr Long LightBlue = 0xFF8080;  // (128, 128, 255)
inline constexpr Long DarkRed = 0x000080;    // (128, 0, 0)
inline constexpr Long Green = 0x00FF00;
inline constexpr Long Red = 0x0000FF;
inline constexpr Long Blue = 0xFF0000;
inline constexpr Long Black = 0x000000;
}  // namespace analysis_chart_colour

// What the charts draw with: the operations of the program's diagram surface (DrawO), which
// draws into a picture box or straight onto the printer, so that screen and paper share one
// routine. Colours are 0x00BBGGRR.
class ChartSurface {
 public:
  virtual ~ChartSurface() = default;
  virtual void Cls() = 0;
  virtual void ScaleIt(double X1, double Y1, double X2, double Y2) = 0;
  virtual void SetDrawWidth(Integer width) = 0;
  // Type "BF" a filled box, anything else a line.
  virtual void LineIt(double X1, double Y1, double X2, double Y2, Long colour, std::string_view type = {}) = 0;
  // A disc in `fill` with a ring of `ring`, both of the radius.
  virtual void Disc(double x, double y, double radius, Long fill, Long ring) = 0;
  // Black text with its top left at (x, y); PrintItW on an opaque box over what lies beneath.
  virtual void PrintAt(double x, double y, std::string_view text) = 0;
  virtual void PrintItW(double x, double y, std::string_view text) = 0;
  // In the chart's units: the width, and the height upwards (positive whichever way y runs).
  virtual double TextWidth(std::string_view text) const = 0;
  virtual double TextRise(std::string_view text) const = 0;
  virtual double FontSize() const = 0;
};

// A canvas drawn on directly, as a surface bound to a picture box draws.
class CanvasChartSurface : public ChartSurface {
 public:
  explicit CanvasChartSurface(Canvas& canvas) : c_(canvas) {}
  void Cls() override;
  void ScaleIt(double X1, double Y1, double X2, double Y2) override;
  void SetDrawWidth(Integer width) override;
  void LineIt(double X1, double Y1, double X2, double Y2, Long colour, std::string_view type = {}) override;
  void Disc(double x, double y, double radius, Long fill, Long ring) override;
  void PrintAt(double x, double y, std::string_view text) override;
  void PrintItW(double x, double y, std::string_view text) override;
  double TextWidth(std::string_view text) const override;
  double TextRise(std::string_view text) const override;
  double FontSize() const override;

 private:
  Canvas& c_;
};

// The last step 1..AntalImplementeringar with a chosen measure, as the result window counts them.
Integer TotalDiagramPoints(TotalAnalysClass& analysis);

// zoom divides the coordinate frame (1 draws it as computed); showText false draws lines only.
// Refills the program's step table (runTables().Ps_StepValues, entry 0 set to 1 and entry 11
// to the lowest required profitability when that is set).
// `points` is the number of steps plotted (the analysis' simulation points); below 0 it is taken
// as TotalDiagramPoints.
void DrawTotalDiagram(ChartSurface& surface, TotalAnalysClass& analysis, bool showText, Single zoom,
                      Integer points = -1);
void DrawEnergyBeforeAfter(ChartSurface& surface, TotalAnalysClass& analysis, bool showText, Single zoom);
void DrawCostBeforeAfter(ChartSurface& surface, TotalAnalysClass& analysis, bool showText, Single zoom);

// The axis for the largest value v: maximum 0.2, 0.5 or 1 times P = 10^Int(log10|v| + 1),
// major step P / 10 and minor step a tenth of that; 1, 0.1 and 0.01 for |v| < 0.0001.
void NiceScale(Single v, Single& maximum, Single& majorStep, Single& minorStep);

// The measures marked as implemented by the labels drawn since the last reset.
struct StepLabelState {
  std::array<bool, 356> done{};  // by measure number 0..355
  void Reset() { done.fill(false); }
};

// The label under bar `step`: "Före åtgärder" for step 0, else the measures implemented up to
// this step in ascending order, the step's own measure marked once ("Efter åtgärd 4",
// "Efter åtgärder 2, 4 och 7"). Labels are cumulative when called for steps 0, 1, 2 ... after a reset.
std::string StepLabel(TotalAnalysClass& analysis, Integer step, StepLabelState& state);

// Language texts of the charts.
inline constexpr Integer kChartInvestmentText = 721;      // "Investering"
inline constexpr Integer kChartYearText = 711;            // "år"
inline constexpr Integer kChartSavingText = 9946;         // "Besparing"
inline constexpr Integer kChartRequiredText = 9947;       // "Krav"
inline constexpr Integer kChartEnergyTitleText = 9948;    // "Energiförbrukning [MWh/år]"
// The before-and-after bars' legend: "El", "Värme", "Kyla".
inline constexpr Integer kChartLegendElText = 8760, kChartLegendHeatText = 8761, kChartLegendCoolText = 8762;
inline constexpr Integer kChartCostTitleText = 9949;      // "Driftkostnad [Kkr/år]"
inline constexpr Integer kStepBeforeText = 9950;          // "Före åtgärder"
inline constexpr Integer kStepAfterOneText = 9951;        // "Efter åtgärd %1"
inline constexpr Integer kStepAfterManyText = 9952;       // "Efter åtgärder %1 och %2"

}  // namespace qn7
