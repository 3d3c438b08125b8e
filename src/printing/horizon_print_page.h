#pragma once
// The printed page of one horizon (HorizontalShadingPrint.PrintIt): the page frame with the
// horizon's name, one table row per part, the sun-curve diagram and the ten result pictures,
// drawn on the hidden print form's pictures and copied to the program's printer. The caller
// ends the document.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class HorizonWindow;
class ShadingFactor;

// The print form's pictures, centimetres: the diagram DRW and each of Result(0..9).
inline constexpr double kHorizonPrintDiagramWidthCm = 17.0;
inline constexpr double kHorizonPrintDiagramHeightCm = 7.6;
inline constexpr double kHorizonPrintResultWidthCm = 3.4;
inline constexpr double kHorizonPrintResultHeightCm = 1.9;

// Places on the page, centimetres from the drawing area's upper-left corner.
inline constexpr double kHorizonPrintLeftCm = 1.6;
inline constexpr double kHorizonPrintHeaderTopCm = 5.0;
inline constexpr double kHorizonPrintFirstRowTopCm = 6.0;
inline constexpr double kHorizonPrintRowStepCm = 0.5;
inline constexpr double kHorizonPrintDiagramTopCm = 15.0;
inline constexpr double kHorizonPrintSmallDiagramTopCm = 23.0;
inline constexpr double kHorizonPrintResultLeftCm = 1.8;
inline constexpr double kHorizonPrintResultStepCm = 3.7;
inline constexpr double kHorizonPrintDirectTopCm = 23.8;
inline constexpr double kHorizonPrintDiffuseTopCm = 26.3;

// The ten result pictures' captions, Swedish and English, as the page and the horizon window show them.
inline constexpr std::array<std::array<const char*, 2>, 10> kHorizonFactorCaptions = {{
    {"Direkt Horisontell faktor", "Direct horizontal factor"},
    {"Direkt Söder faktor", "Direct south factor"},
    {"Direkt Österl faktor", "Direct east factor"},
    {"Direkt Väster faktor", "Direct west factor"},
    {"Direkt Norrl faktor", "Direct north factor"},
    {"Diffus Horisontell faktor", "Diffuse horizontal factor"},
    {"Diffus  Söder faktor", "Diffuse south factor"},
    {"Diffus Österl faktor", "Diffuse east factor"},
    {"Diffus Väster faktor", "Diffuse west factor"},
    {"Diffus Norrl faktor", "Diffuse north factor"},
}};

// A number of a printed row: as the system writes a Single, a blank before a value that is not
// negative.
std::string HorizonPrintNumber(Single value);

// `page` is the hidden print form "HorizontalShadingPrint" with its pictures DRW and
// Result(0..9) (and their labels SomV, VinV); `coarse` the resolution of the drawing.
void PrintHorizonPage(HorizonWindow& page, ShadingFactor& horizon, Integer coarse);

}  // namespace qn7
