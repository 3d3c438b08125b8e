#pragma once
// The frame of the natural-ventilation diagram: the indoor temperature 15..40 degC above the
// duration axis (y 10) and, below it, a strip y -30..0 of the natural ventilation's air changes
// per hour, whose full scale is chosen from the run and kept for the curve routine.
#include "runtime/types.h"

namespace qn7 {

// Air changes per hour at the top of the strip (y 0); 0 of them at its foot (y -30).
Single& AirChangeScale();

// The rate of a class in air changes per hour from the class's ventilation conductance (W/K)
// and the building volume (m³): the conductance over the air's heat capacity 1215.6 J/(m³ K).
double NaturalAirChanges(double conductance, double volume);

// The strip's full scale for the largest rate m: the first of 3000, 300, 150, ... 0.3, 0.15
// whose row bound m exceeds, 1 when m is 0.
Single ChooseAirChangeScale(double largestRate);

// Draws the frame for the pane (1 day, 2 night, 0 and 3 undivided) and sets AirChangeScale. A
// zero building volume ends the drawing with a message after the strip's sides, the scale kept.
void DrawNaturalVentAxes(Integer& pane, Long secondColour, Long axisColour, Long gridColour);

}  // namespace qn7
