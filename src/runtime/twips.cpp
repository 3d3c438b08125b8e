#include "runtime/twips.h"

#include <cmath>

namespace qn7 {

double TwipsPerPixel(double dpi) { return kTwipsPerInch / dpi; }
double TwipsToPixels(double twips, double dpi) { return twips * dpi / kTwipsPerInch; }
double PixelsToTwips(double pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }
int TwipsToPixelsRounded(double twips, double dpi) { return static_cast<int>(std::lround(TwipsToPixels(twips, dpi))); }

double TwipsToPoints(double twips) { return twips / kTwipsPerPoint; }
double PointsToTwips(double points) { return points * kTwipsPerPoint; }
double TwipsToMm(double twips) { return twips / kTwipsPerInch * kMmPerInch; }
double MmToTwips(double mm) { return mm / kMmPerInch * kTwipsPerInch; }
double TwipsToInches(double twips) { return twips / kTwipsPerInch; }
double InchesToTwips(double inches) { return inches * kTwipsPerInch; }

}  // namespace qn7
