#pragma once
// The text primitives of the result diagrams, in diagram values like the line primitives
// (diagram_target.h), and the fitting of a text's span into the page's printable area.
#include <string>

#include "runtime/types.h"

namespace qn7 {

// Alignment codes: 0 starts at the point, top at it; 1 centred, top at it; 2 starts at it,
// standing above it; 3 centred, standing above it; 4 ends at it, top at it. Other codes print
// at the surface's current position. On the page the text is moved to stay on the paper.
void DiagramText(Integer code, double x, double y, const std::string& text);
// Code 1 (centred, top at y), but on the page kept between the diagram values lo and hi across,
// so that a mark's figure at the diagram's edge stands inside it, clear of the axis line there.
void DiagramTextCentredWithin(double x, double y, const std::string& text, double lo, double hi);
// One character under the other, each centred on the column x, from y downwards.
void DiagramTextVertical(double x, double y, const std::string& text);

// Keep the span [a, b] (page centimetres) inside the printable width, resp. height less 0.2 cm
// at the edges, writing the moved span back, and set the page's current x resp. y to the start.
// False, and nothing changed, when the span is wider than the area.
bool DiagramFitSpanX(double& a, double& b);
bool DiagramFitSpanY(double& a, double& b);

}  // namespace qn7
