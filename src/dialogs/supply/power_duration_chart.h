#pragma once
// The power-duration diagram drawn on a canvas from the sorted curve: rounded axes, grid, the
// step line of a total kind or the coloured stacked bands of a specified kind, and the texts.
#include <array>
#include <string>

#include "calc/power_duration_series.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;

struct DurationChartInput {
  bool showEndPart = true;  // the largest power at the left
  bool fixTimescale = false;
  bool fixValuescale = false;
  std::string timescaleText;
  std::string valuescaleText;
  Integer typeOfPower = 0;
  std::string typeText, unitText, yearText, dayText, weekText;
  std::string yearLabel, dayLabel, weekLabel;
  std::array<Long, 3> colours{};
  // Language texts of "Max power", "Time", "hour", "Power".
  std::string maxPowerWord = "Max power", timeWord = "Time", hourWord = "hour", powerWord = "Power";
};

// The note that the curve is for sizing: each class carries the larger power of day and night
// and of the two user days, so its area exceeds the year's energy.
inline constexpr Integer kDurationDesignNoteText = 9784;
std::string DurationDesignNote();

struct DurationChartResult {
  bool noValues = false;  // nothing drawn: the no-values panel is to show
  // The spans drawn and the scale boxes' texts and enabled states.
  Single timeSpan = 0, valueSpan = 0;
  std::string timescaleText, valuescaleText;
  bool timescaleEnabled = false, valuescaleEnabled = false;
};

// A fixed span of 0 or less (a text that reads as no number among them) is taken as the
// automatic one.
DurationChartResult DrawDurationChart(Canvas& target, const PowerDurationSeries& s, const PowerDurationCurve& c,
                                      const DurationChartInput& in);

}  // namespace qn7
