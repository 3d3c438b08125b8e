#pragma once
// The operative-temperature window's printout: the page frame with the title "Yttemperatur",
// the duration diagram 5 cm and the temperature diagram 16 cm below the page's top, both 3 cm
// from the left, at their natural size, on the program's printer. The frame is drawn once, after
// the printer is prepared, so that it stands where the page's other items do.
#include "runtime/types.h"

namespace qn7 {

struct Picture;

inline constexpr double kOperativPrintLeftCm = 3.0;
inline constexpr double kOperativPrintDurationTopCm = 5.0;
inline constexpr double kOperativPrintTemperatureTopCm = 16.0;
// The hidden print pictures, twips.
inline constexpr double kOperativPrintPictureWidth = 9000;
inline constexpr double kOperativPrintPictureHeight = 6000;

// Prepares the printer and prints the page with both pictures; the document is ended. A
// cancelled printer dialog prints nothing.
void PrintOperativTempPage(const Picture& duration, const Picture& temperature);

}  // namespace qn7
