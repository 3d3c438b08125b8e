#pragma once
// Window positions and sizes are kept in twips: 1440 to the inch, 20 to the point.
namespace qn7 {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr double kMmPerInch = 25.4;
constexpr double kDefaultDpi = 96.0;

double TwipsToPixels(double twips, double dpi = kDefaultDpi);
double PixelsToTwips(double pixels, double dpi = kDefaultDpi);
// Nearest whole pixel (halves away from zero), for widget geometry.
int TwipsToPixelsRounded(double twips, double dpi = kDefaultDpi);

}  // namespace qn7
