#pragma once
// The printed pages of the result bar charts (the page form PrintStaple, never shown): the energy
// chart and the power chart of the stored result bars, drawn by the result window's chart
// routines and placed below the page frame as a picture of the chart's own size.
#include "platform/canvas.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr char kEnergyBarPageTitle[] = "Stapeldiagram Energi";
inline constexpr char kPowerBarPageTitle[] = "Stapeldiagram Effekt";
inline constexpr double kBarPageChartWidth = 10035;  // twips
inline constexpr double kBarPageChartHeight = 9000;
inline constexpr Integer kEnergyBarSheet = 12;
inline constexpr Integer kPowerBarSheet = 13;

class PrintStaple {
 public:
  // The framed page with the chart at 1.6 cm, tops + 2 cm on the print target: on paper and in
  // the preview alike at its own 17.7 x 15.9 cm. Failures reach the caller.
  void Energy(Single tops);
  void POwer(Single tops);
  // The chart's picture as the page prints it.
  static Picture ChartPicture(bool energy);
};

PrintStaple& PrintStaplePage();

}  // namespace qn7
