#pragma once
// The outdoor-temperature duration curve of the project's climate on the year-part panel of the
// detailed hot-water dialog: hours of the year at or below each temperature, the hours above
// the summer limit and below the winter limit shaded, both limits marked.
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class HotWater_Class;

// How the panel looks after the drawing: a summer limit below the winter limit is an error, shown
// in its own colours (also the two limit boxes' colours).
struct YearPartsLook {
  bool error = false;
  Long backColour = 0;
  Long textColour = 0;
};

// Draws the whole picture anew from the model's limits and shares and the climate's cumulative
// class shares of the last run.
YearPartsLook DrawYearPartsDuration(Canvas& picture, const HotWater_Class& model);

}  // namespace qn7
