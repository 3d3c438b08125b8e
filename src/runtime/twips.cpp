/*
 * Converts by way of the inch: at 96 dpi, 1440 twips make 96 pixels, 15 twips each.
 */
#include "runtime/twips.h"

#include <cmath>

namespace qn7 {

double TwipsToPixels(double twips, double dpi) { return twips * dpi / kTwipsPerInch; }
double PixelsToTwips(double pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }
int TwipsToPixelsRounded(double twips, double dpi) { return static_cast<int>(std::lround(TwipsToPixels(twips, dpi))); }

}  // namespace qn7
