#include "printing/pages/bar_chart_pages.h"

#include <cmath>
#include <memory>
#include <string>

#include "model/results/result_bar_store.h"
#include "platform/chart_control.h"
#include "printing/energy_distribution_pages.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "results/output/bar_charts.h"
#include "results/window/headings.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

constexpr double kBarPageLeftCm = 1.6;
constexpr double kBarPageBelowTopCm = 2.0;
constexpr double kBarPageTwipsPerPixel = 15;

void PrintBarPage(const std::string& title, bool energy, Single tops) {
  PrintBlankett(title, 1, std::string(), false);
  double w = 0;
  double h = 0;
  // The preview shows the picture as paper does, not stretched over the page.
  PrintPictureBox(PrintStaple::ChartPicture(energy), kBarPageLeftCm, tops + kBarPageBelowTopCm, 1, w, h);
}

}  // namespace

PrintStaple& PrintStaplePage() {
  static PrintStaple page;
  return page;
}

Picture PrintStaple::ChartPicture(bool energy) {
  std::unique_ptr<ChartControl> chart;
  if (printedPageCharts()) chart = printedPageCharts()();
  if (!chart) chart = std::make_unique<RecordingChart>();
  chart->Move(0, 240, kBarPageChartWidth, kBarPageChartHeight);
  // A page printed before the result window has stored a bar shows the latest run as the first
  // bar, as the window's opening stores it: else the chart would have no bar at all.
  ResultBarStore& bars = ResultBars();
  if (bars.StapelValue(Variant(Integer{1})) == 0) bars.StoreData(1);
  SetHeadingUnitTexts();
  const ProgramSettings& ps = popt();
  if (energy) {
    DrawEnergy(*chart, static_cast<Integer>(ps.StaplesPropEAuto), static_cast<Integer>(ps.StaplesPropESort));
  } else {
    DrawPower(*chart, static_cast<Integer>(ps.StaplesPropPAuto), static_cast<Integer>(ps.StaplesPropPSort));
  }
  ImageData image = chart->Picture(static_cast<int>(std::lround(kBarPageChartWidth / kBarPageTwipsPerPixel)),
                                   static_cast<int>(std::lround(kBarPageChartHeight / kBarPageTwipsPerPixel)));
  return Picture::FromImage(std::move(image), kBarPageTwipsPerPixel);
}

void PrintStaple::Energy(Single tops) {
  PrintBarPage(CaptionByLanguage(kEnergyBarPageTitle, "Bar chart Energy"), true, tops);
}

void PrintStaple::POwer(Single tops) {
  PrintBarPage(CaptionByLanguage(kPowerBarPageTitle, "Bar chart Power"), false, tops);
}

}  // namespace qn7
