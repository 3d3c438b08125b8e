/*
 * Draws an energy bar chart of three stored results into a chart control and checks the picture by
 * counting pixels. The area, settings, texts and bars go into program-wide state first, since the
 * DrawEnergy call itself carries none of them. The same chart is then drawn twice, in colour and
 * in black and white, and each picture is checked and saved as a screenshot.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_chart_control.h"
#include "model/input/bv_input.h"
#include "model/results/result_bar_store.h"
#include "results/output/bar_charts.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"
#include "gui/shots.h"

namespace qn7::gui {
namespace result_bar_chart_test {
namespace {

// Pixels hold red in the top byte, then green, then blue; the lowest byte is ignored. Each channel
// may differ by at most 7, so 128 accepts 121 to 135.
int CountNear(const ImageData& image, int r, int g, int b) {
  int n = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.Pixel(x, y);
      // The casts to int keep the differences signed: 120 - 128 must give -8, not a wrapped
      // unsigned value.
      if (std::abs(static_cast<int>(p >> 24) - r) < 8 && std::abs(static_cast<int>((p >> 16) & 0xFF) - g) < 8 &&
          std::abs(static_cast<int>((p >> 8) & 0xFF) - b) < 8)
        ++n;
    }
  return n;
}

// Dark pixels (text, pattern lines) in the band above the plot, where the legend stands.
int DarkInLegendBand(const ImageData& image) {
  int n = 0;
  // Whole-number division: a picture 420 pixels high is searched in rows 0 to 51. Only red is
  // tested, so the light fills, with red at 128 or 255, are not counted.
  for (int y = 0; y < image.height / 8; ++y)
    for (int x = 0; x < image.width; ++x)
      if ((image.Pixel(x, y) >> 24) < 100) ++n;
  return n;
}

class ResultBarChartTest : public test::StateTest {};

TEST_F(ResultBarChartTest, TheEnergyBarsOfThreeStoredResultsInColourAndInBlackAndWhite) {
  Bv().Bv_Totalyta = 1000;
  ProgramSettings& s = popt();
  s.StaplesPropNrOfCol = 3;
  s.StaplesPropShowInternalElec = 1;
  s.StaplesPropStacking = true;
  s.StaplesPropESort = 1;
  s.UseEnergyCost = 0;
  const std::pair<int, const char*> texts[] = {{7019, "Kylmaskiner"}, {1476, "Fläktar"}, {879, "Belysning"},
                                               {7274, "Pumpar"}, {7279, "Extra el"}, {7016, "Värme"}, {7018, "Kyla"}};
  for (const auto& [n, text] : texts) s.Language().SetStrings(static_cast<Integer>(n), text);
  const char* names[] = {"Bas", "Tjockare isolering", "Ny ventilation"};
  // Energies, Wh/m²: heating falls bar by bar, cooling bought as cooling.
  const float heat[] = {60000, 45000, 30000};
  // Bars are numbered from 1 but the arrays from 0: bar 3 takes heat[2], 30000.
  for (int b = 1; b <= 3; ++b) {
    ResultBars().SetStaplename(static_cast<Integer>(b), names[b - 1]);
    const std::pair<int, float> bar[] = {{6, 1.0f}, {7, heat[b - 1]}, {8, 8000}, {9, 35000}, {10, 6000},
                                           {11, 9000}, {14, 2000}, {15, 0}};
    for (const auto& [slot, v] : bar) ResultBars().SetStoredData(static_cast<Integer>(b), static_cast<Integer>(slot), v);
  }
  QtChartControl chart;
  // Move takes the control's own units, so the pixel size is scaled by units per pixel: at 15 to
  // the pixel, 640 becomes 9600.
  const double tpp = chart.Width() / chart.width();
  chart.Move(0, 0, 640 * tpp, 420 * tpp);

  DrawEnergy(chart, 1, 1);
  const ImageData colour = chart.Picture();
  // Heating is hatched red on light red, cooling blue on light blue, electricity on light green.
  EXPECT_GT(CountNear(colour, 255, 128, 128), 500);
  EXPECT_GT(CountNear(colour, 128, 128, 255), 200);
  EXPECT_GT(CountNear(colour, 128, 255, 128), 500);
  EXPECT_GT(DarkInLegendBand(colour), 100);

  s.StaplesPropBW = true;
  DrawEnergy(chart, 1, 1);
  const ImageData bw = chart.Picture();
  // A count of zero means something here because the same counter found over 500 such pixels in
  // the colour picture.
  EXPECT_EQ(CountNear(bw, 255, 128, 128), 0);
  EXPECT_EQ(CountNear(bw, 128, 255, 128), 0);
  // Drawn again, the chart keeps its legend.
  EXPECT_GT(DarkInLegendBand(bw), 100);

  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  EXPECT_TRUE(SaveShot(ToQImage(colour), shots.filePath("Res_energy_bars.png")));
  EXPECT_TRUE(SaveShot(ToQImage(bw), shots.filePath("Res_energy_bars_bw.png")));
}

}  // namespace
}  // namespace result_bar_chart_test
}  // namespace qn7::gui
