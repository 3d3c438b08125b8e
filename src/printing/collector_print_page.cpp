#include "printing/collector_print_page.h"

#include <array>
#include <exception>
#include <string>

#include "calc/collector_test_table.h"
#include "model/shading/shading_factor.h"
#include "model/shading/shading_factor_data.h"
#include "model/supply/collector_views.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/picture_print.h"
#include "printing/print_target.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kCollectorTitleText = 5440;
constexpr Integer kCollectorUnitText = 5378;
constexpr Integer kCollectorDirectionText = 5435;
constexpr Integer kCollectorTiltText = 5393;
constexpr Integer kCollectorAreaText = 5441;
constexpr Integer kCollectorResultsText = 5354;
constexpr Integer kCollectorPlanText = 5483;
constexpr Integer kCollectorSideText = 5480;
constexpr Integer kCollectorNorthText = 617;
constexpr Integer kCollectorSouthText = 620;
constexpr Integer kCollectorPrintFailedText = 9542;
constexpr Integer kCollectorPrintTitleText = 7042;
// The collector values of the detail rows: outdoor limit, the two efficiencies, medium
// temperature, heat loss, medium mass, circulation pump power and efficiency.
constexpr Integer kCollectorFirstValueText = 9727;

constexpr double kCollectorMargin = 120;
constexpr double kCollectorLine = 250;
constexpr double kCollectorValueLeft = 2900;
constexpr double kCollectorTableTop = 4100;
constexpr double kCollectorTableValueLeft = 5200;
constexpr double kCollectorTableUnitLeft = 6300;
constexpr double kCollectorFontPoints = 8;
constexpr double kCollectorTitlePoints = 12;

struct CollectorRow {
  Integer text;
  const char* unit;
};
// Row 7 is the year table's: the page always shows the year figures.
constexpr std::array<CollectorRow, 10> kCollectorRows = {{{5411, "[W/m²]"},
                                                          {5372, "[kW]"},
                                                          {5412, "[W/m²]"},
                                                          {5413, "[W/m²]"},
                                                          {5423, "[kWh/m²]"},
                                                          {5421, "[kWh/m²]"},
                                                          {5422, "[kWh/m²]"},
                                                          {2999, "[MWh]"},
                                                          {5394, "[kWh/m²]"},
                                                          {5426, "[MWh]"}}};

std::string CollectorText(Integer n) { return popt().Language().Strings(n); }

void CollectorPrint(Canvas& canvas, double x, double y, const std::string& text) {
  canvas.SetCurrentX(x);
  canvas.SetCurrentY(y);
  canvas.Print(text, PrintEnd::SameLine);
}

// A view's compass names, in twips over the drawing the view routine left in its own scale.
void CollectorViewLabels(RecordingCanvas& view, const std::string& top, const std::string& bottom) {
  view.Scale();
  view.SetFontSize(kCollectorFontPoints);
  CollectorPrint(view, 60, 30, top);
  CollectorPrint(view, 60, kCollectorViewSize - 60 - view.TextHeight(bottom), bottom);
}

const ShadingFactor* CollectorShading(Integer useHorisont) {
  if (useHorisont == 1) return &BuildingHorizon();
  if (useHorisont == 2) return &CollectorHorizon();
  return nullptr;
}

}  // namespace

PrintPrimEnergySolar::PrintPrimEnergySolar()
    : panel_(kCollectorPanelWidth, kCollectorPanelHeight),
      plan_(kCollectorViewSize, kCollectorViewSize),
      side_(kCollectorViewSize, kCollectorViewSize) {}

std::string CollectorShadingText(Integer useHorisont) {
  if (useHorisont == 1) return "Samma horisontavskärmning som för byggnad";
  if (useHorisont == 2) return "Egen angiven horisontavskärmning";
  return "Ingen horisontavskärmning";
}

std::string CollectorShadingDetail(Integer useHorisont) {
  const ShadingFactor* horizon = CollectorShading(useHorisont);
  if (horizon == nullptr) return {};
  if (horizon->WorkingMode == 1) {
    const auto& part = horizon->Part(0);
    return "Horisontal avskärmning är " + CStr(part ? part->TopAngleHigh : 0.0f) + " grader";
  }
  return useHorisont == 1 ? "Se data för avskärming under utskrift av Horisontavskärmning för byggnad"
                          : "Se data för avskärming under utskrift av Horisontavskärmning för solfångare";
}

void PrintPrimEnergySolar::DrawData(const PrimärEnergiUnits& unit, Integer unitNr) {
  std::array<std::string, 10> figures;
  FillCollectorYearTable(unit, figures);

  RecordingCanvas& c = panel_;
  c.Cls();
  c.Scale();
  c.SetFontSize(kCollectorTitlePoints);
  c.SetFontBold(true);
  CollectorPrint(c, kCollectorMargin, kCollectorMargin, CollectorText(kCollectorTitleText) + " " + unit.Name);
  c.SetFontSize(kCollectorFontPoints);
  c.SetFontBold(false);
  double y = kCollectorMargin + 2 * kCollectorLine;
  CollectorPrint(c, kCollectorMargin, y, CollectorText(kCollectorUnitText) + " " + CStr(unitNr));
  const auto row = [&](const std::string& label, const std::string& value) {
    y += kCollectorLine;
    CollectorPrint(c, kCollectorMargin, y, label);
    CollectorPrint(c, kCollectorValueLeft, y, value);
  };
  row(CollectorText(kCollectorDirectionText), CStr(unit.SolarDirection));
  row(CollectorText(kCollectorTiltText), CStr(unit.SolarInClin));
  row(CollectorText(kCollectorAreaText), CStr(unit.SolarArea) + " [m²]");
  const std::array<Single, 8> values = {unit.OutdoorTempMin, unit.SolarEfficiencyDiffuse, unit.SolarEfficiencyDirect,
                                        unit.SolarMediaTemp,  unit.SolarUValue,             unit.SolarMediaMass,
                                        unit.SolarCirkPumpCap, unit.SolarCirkPumpEff};
  for (std::size_t k = 0; k < values.size(); ++k)
    row(CollectorText(static_cast<Integer>(kCollectorFirstValueText + k)), CStr(values[k]));
  y += kCollectorLine;
  CollectorPrint(c, kCollectorMargin, y += kCollectorLine, CollectorShadingText(unit.UseHorisont));
  const std::string detail = CollectorShadingDetail(unit.UseHorisont);
  if (!detail.empty()) CollectorPrint(c, kCollectorMargin, y += kCollectorLine, detail);

  double t = kCollectorTableTop;
  c.SetFontBold(true);
  CollectorPrint(c, kCollectorMargin, t, CollectorText(kCollectorResultsText));
  c.SetFontBold(false);
  for (std::size_t i = 0; i < kCollectorRows.size(); ++i) {
    t += kCollectorLine;
    CollectorPrint(c, kCollectorMargin, t, CollectorText(kCollectorRows[i].text));
    CollectorPrint(c, kCollectorTableValueLeft, t, figures[i]);
    CollectorPrint(c, kCollectorTableUnitLeft, t, kCollectorRows[i].unit);
  }
  const double captionTop = kCollectorViewTop + kCollectorViewSize + 60;
  CollectorPrint(c, kCollectorPlanLeft, captionTop, CollectorText(kCollectorPlanText));
  CollectorPrint(c, kCollectorSideLeft, captionTop, CollectorText(kCollectorSideText));

  Single direction = static_cast<Single>(unit.SolarDirection);
  std::string front;
  std::string back;
  DrawCollectorDirection(plan_, direction, front, back);
  CollectorViewLabels(plan_, CollectorText(kCollectorNorthText), CollectorText(kCollectorSouthText));
  Single tilt = static_cast<Single>(unit.SolarInClin);
  DrawCollectorTilt(side_, tilt);
  CollectorViewLabels(side_, back, front);
}

void PrintPrimEnergySolar::PrintData(const PrimärEnergiUnits& unit, Integer unitNr, Single xPlace) {
  DrawData(unit, unitNr);
  const double top = xPlace;
  // Through the result printing service when one is installed, else straight onto the target.
  const auto print = [](const Picture& picture, double x, double y) {
    if (const auto& link = resultOutputLinks().PrintPictureBox) {
      link(picture, x, y, 1, 0, 0);
      return;
    }
    double w = 0;
    double h = 0;
    PrintPictureBox(picture, x, y, 1, w, h);
  };
  print(panel_.Snapshot(), kCollectorPageLeftCm, top);
  // The views' places within the panel turn into page centimetres by the surface's own ratio.
  Printer& target = PrintTarget();
  const double perX = target.WidthTwips() / target.ScaleWidth();
  const double perY = target.HeightTwips() / target.ScaleHeight();
  print(plan_.Snapshot(), kCollectorPageLeftCm + kCollectorPlanLeft / perX, top + kCollectorViewTop / perY);
  print(side_.Snapshot(), kCollectorPageLeftCm + kCollectorSideLeft / perX, top + kCollectorViewTop / perY);
}

void PrintPictureBoxAt(Printer& printer, const Picture& picture, double xCm, double yCm) {
  if (picture.IsEmpty()) return;
  if (const auto& print = resultOutputLinks().PrintPictureBox) {
    print(picture, xCm, yCm, 1, 0, 0);
    return;
  }
  printer.PaintPicture(picture, printer.ScaleLeft() + printer.ScaleX(xCm, scale_mode::Centimetres, scale_mode::User),
                       printer.ScaleTop() + printer.ScaleY(yCm, scale_mode::Centimetres, scale_mode::User));
}

void PrintCollectorPage(const PrimärEnergiUnits& unit, Integer unitNr) {
  const ResultOutputLinks& links = resultOutputLinks();
  if (!links.PreparePrinter || !links.PrintBlankett) return;
  Printer& printer = CurrentPrinter();
  try {
    PrintPrimEnergySolar page;
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    links.PrintBlankett(CollectorText(kCollectorTitleText), 1, "", 0);
    page.PrintData(unit, unitNr, static_cast<Single>(kCollectorPageTopCm));
    printer.EndDoc();
  } catch (const std::exception& e) {
    printer.KillDoc();
    MsgBox(CollectorText(kCollectorPrintFailedText) + e.what(), vbExclamation, CollectorText(kCollectorPrintTitleText));
  }
}

}  // namespace qn7
