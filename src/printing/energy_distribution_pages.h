#pragma once
// The two printed pages of the energy distribution: the summary page (walls, windows and doors,
// floor, roof, all transmission, air leakage, ventilation and waste water as shares of the year's
// losses, a stacked bar and a pie) and the detailed page (the transmission split by facade
// direction and the roof's parts, one stacked bar of the eight groups). Each is a form that is
// never shown: its panel OutScreen is laid out from a design list of named controls, filled from
// the year's result, drawn as a picture and printed inside the page frame with its charts'
// pictures beside it. The forms stay loaded for the whole run and keep what the last fill left.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/chart_control.h"
#include "platform/form_layout.h"
#include "runtime/types.h"

namespace qn7 {

// The charts of page forms, which no window holds: the window toolkit installs a maker of charts
// that draw; without it the pages get recording charts, whose pictures are blank.
std::function<std::unique_ptr<ChartControl>()>& printedPageCharts();

// One control of a page form as designed, twips inside its panel. A line runs from (left, top)
// to (left + width, top).
struct DistributionPageElement {
  const char* kind = "Label";  // "Label", "Shape" or "Line"
  std::string name;
  int index = kNoIndex;
  double left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  std::string tag;  // the language text of the caption, when it has one
  bool centred = false;
  bool opaque = true;  // shapes: the back colour fills them
  Long backColour = kColourWhite;
  Integer fillStyle = fill_style::Transparent;
  Long fillColour = 0;
};

inline constexpr Integer kDistributionSummaryTitleText = 7355;
inline constexpr Integer kDistributionDetailTitleText = 7361;

// The page's format of a share in per cent, as the window shows it: 0 as "0", above 0.1 one
// decimal ("29.8%", "5.6%"), else two ("0.10%", "-3.00%").
std::string DistributionPageShare(double value);

// What both pages share: the form, its charts, the result part and the chart data.
class DistributionPageForm {
 public:
  DistributionPageForm(const char* formName, double panelWidth, double panelHeight,
                       const std::vector<DistributionPageElement>& design);
  virtual ~DistributionPageForm();

  // The result part: 0 both, 1 the heat lost, 2 the heat gained; 1 after loading.
  Integer TypeData = 1;
  // Row 0 the series names, column 0 the bar names.
  ChartGrid GraphValues;
  // The figures in Wh/m² a year in place of shares, as the energy distribution window shows them.
  bool Absolute = false;

  MapFormLayout& Form();
  const std::vector<DistributionPageElement>& Design() const { return design_; }
  // The bar chart "Chart" (and the summary's pie "Chart2"); made on first use.
  ChartControl& Chart(const char* name);
  // The panel OutScreen as it would print: its visible shapes, lines and labels.
  Picture OutScreenPicture() const;
  std::string ResV(double value) const;

 protected:
  // The chart's picture at the size of its holder, twips, with the white around it see-through.
  Picture ChartPicture(const char* chart, double widthTwips, double heightTwips);
  // Lets go of the charts once their pictures are printed.
  void ReleaseCharts();
  // Prepares the printer and frames a page under the title text; false (the charts let go of)
  // when the printer cannot be prepared.
  bool OpenPrintedPage(Integer titleText);
  // The share base of the page: one per cent of the losses counted (ventilation when vent is 1);
  // 1 with absolute figures.
  double OnePerCent(Integer vent) const;
  // Takes the open energy distribution window's result part and its choice of absolute figures.
  void FollowTheWindow();
  Single Energy(int part, Integer period) const;  // transmission part of TypeData, period 0..2
  // A share of the table: its value cells' index, its bar series (0: the table only), its energy.
  struct PageShareRow {
    int cell;
    int column;
    double energy;
  };
  // One column of the table for period `index` (the total alone when mode is 1): its cells
  // firstCell..lastCell show "*", the shares given their figures and bar values; without losses
  // to share every cell shows "0" but the ventilation's while it does not count. The data row.
  // The day-and-night layout (the day and night heads and cells shown, except the ventilation's
  // while it does not count, and the total column moved to dayPartsTotalLeft) or the total
  // alone at the day column's place.
  void LayOutColumns(bool dayParts, const std::string& headSuffix, int firstCell, int lastCell, int ventCell, bool vent,
                     double dayPartsTotalLeft);
  int FillColumn(const std::string& name, Integer index, Integer mode, Integer vent, int firstCell, int lastCell,
                 int ventCell, std::span<const PageShareRow> shares);

 private:
  class PageForm;
  std::unique_ptr<PageForm> form_;
  std::vector<DistributionPageElement> design_;
  double panelWidth_, panelHeight_;
};

// The summary page PrintEnergyDistrub1.
class PrintEnergyDistrub1 : public DistributionPageForm {
 public:
  PrintEnergyDistrub1();
  // Fills and prints the page and ends it: a new page when all pages go in one document, else
  // the end of the document.
  void SelfPrint(Integer& Vent, Integer& DayP, Integer& TypeDataIn);
  // Fills the table and both charts; the result part is the open energy distribution window's.
  void DrawAll(Integer Vent, Integer DayP);
  // One column of the table and one row of the bar data.
  void ada1(const std::string& Namn, Integer Index, Integer Mode, Integer Vent);
  void ställgraf(ChartControl& Objekt, Integer Vent, Integer DayP);
  static void SetGraphPart(ChartControl& Objekt, Integer nr, Integer Brush_Style, Integer Brush_Index, Long FillColor);
  // The pie's data and start angle as the last DrawAll set them.
  const ChartGrid& PieValues() const { return pie_; }
  double PieStartAngle() const { return pieStartAngle_; }

 private:
  ChartGrid pie_;
  double pieStartAngle_ = -180;
};

// The detailed page PrintEnergyDistrub2.
class PrintEnergyDistrub2 : public DistributionPageForm {
 public:
  PrintEnergyDistrub2();
  void SelfPrint(Integer& Vent, Integer& DayP, Integer& TypeDataIn);
  // The page inside a printout that frames and ends it: table and chart with the current TypeData.
  void printall(Integer Vent, Integer DayP);
  void DrawAll(Integer Vent, Integer DayP);
  void ada2(const std::string& Namn, Integer Index, Integer Mode, Integer Vent);
  void ställgraf(ChartControl& Objekt, Integer Vent, Integer DayP);

 private:
  void PrintPanelAndChart();
};

// The loaded forms (made on first use, kept for the run).
PrintEnergyDistrub1& EnergyDistributionSummaryPage();
PrintEnergyDistrub2& EnergyDistributionDetailPage();

inline constexpr Integer kEnergyDistributionSheet = 31;
inline constexpr const char* kEnergyDistributionSheetTitle = "Energifördelning";

// Fills energyDistributionPrintLinks() with the two pages' SelfPrint and the print job's sheet
// 31 with the detailed page.
void InstallEnergyDistributionPages();

}  // namespace qn7
