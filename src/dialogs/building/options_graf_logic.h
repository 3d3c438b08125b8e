#pragma once
// The shape editor's settings: the snap grid, the guide lines and the plot of the site plan (the
// project's architecture document) and the drawn building's inner mass and air leakage (the
// calculation's input). The window shows these values and its OK hands them back here.
#include <optional>
#include <string>
#include <string_view>

#include "model/input/field_ranges.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class QN7ArchFile;
struct ControlId;

struct OptionsGrafValues {
  Single Grid = 0;           // Lot_Grid, m
  Single GridDraw = 0;       // Lot_GridDraw, m
  Integer GridDrawThick = 0; // Lot_GridDrawThick
  Single LotLength = 0;      // Lot_Length, m (north-south)
  Single LotWidth = 0;       // Lot_Width, m (east-west)
  Single Leaking = 0;        // Bv_Leaking, air changes per hour
  Single LeakingRef = 0;     // Bv_Leaking2, air changes per hour at 20 K
  Single StoreValue = 0;     // Lv_MaxStoreEffekt: the class value the window shows
};

// The values of the current project, the inner mass as the value of its class.
OptionsGrafValues LoadOptionsGrafValues();

// Stores the values: the plot first, then every drawn body that reaches beyond the plot is pulled
// back onto it, then the leakage with its variation and the inner mass. True when any stored
// value changed; the project is then marked changed.
bool StoreOptionsGrafValues(const OptionsGrafValues& values);

// Bodies whose largest x (y) lies beyond the plot's width (length) get Xo = width - XL
// (Yo = length - YL); bodies inside are left. The number of bodies moved.
int PullBodiesOntoPlot(QN7ArchFile& arch);

// A grid or plot box's number, read as the user's regional format writes it: a number above 0 up
// to 1 000 000 m, else the message that names the box and says why not (and which decimal sign
// the system reads, when the text holds the other one).
FieldCheck CheckPlotLength(FormAccess& form, const ControlId& box, std::string_view boxName);
// The thick-line count: a whole number 1..32767 after rounding (halves to even).
FieldCheck CheckThickLineCount(FormAccess& form, const ControlId& box, std::string_view boxName);

}  // namespace qn7
