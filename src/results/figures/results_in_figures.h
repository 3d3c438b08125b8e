#pragma once
// The table of the window ResSiff: the latest run's result quantities as figures, a power row
// (day, night, dimensioning) and an energy row (day, night, total) per quantity, per m² or for
// the whole building, and the copies made of what the window shows. The window's labels are
// reached by form access: besk(row) the name, Resdag/Resnatt/Restot(row) the three figures,
// Sort(0..3) the unit headers, Text1 the project path and Text2 the edit stamp.
#include <array>
#include <string>

#include "model/results/resultat_class.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class Worksheet;

enum class FigureGroup : std::uint8_t { Heat, Electricity, Cooling, NetNeed };

struct FigureQuantity {
  ResultPart part;
  Integer powerRow;
  Integer energyRow;
  FigureGroup group;
  Integer helpText;
  std::int32_t backColor;  // 0xBBGGRR
  std::int32_t foreColor;
};

// The sixteen quantities of the main table in screen order, then the two of the net-need pane.
inline constexpr int kFigureQuantities = 18;
const std::array<FigureQuantity, kFigureQuantities>& FigureQuantities();
// The quantity that owns a row (0..35); nullptr for any other row.
const FigureQuantity* FigureQuantityOfRow(Integer row);
inline constexpr Integer kFigureRows = 36;

// Makes the five labels of a row visible or hidden.
void set_rad(FormAccess& window, Integer row, bool visible);
// The rows the system choice and the cooling factor show: choice 0 hides the coils, recovery,
// fans and both kinds of cooling machine, 1 and 2 only the water-borne cooling, 3 none, any other
// choice keeps what the window shows; a cooling factor of exactly 1 then hides the cooling
// machines' electricity rows as well.
void SetFigureRowVisibility(FormAccess& window, Integer systemChoice, Single coolFactor);

// The unit headers and scales of the two display choices.
struct FigureUnits {
  std::string powerHeader;
  std::string energyHeader;
  Integer mode = 1;  // 1 per m², 2 the whole building
  double powerScale = 1;
  double energyScale = 1000;
};
FigureUnits FigureUnitsFor(bool wholeBuilding, bool autoPrefix, const std::string& yearWord);

// A figure with its own prefix letter (T G M k m y n p; y is micro) after nrOfDecimals as
// FormatSignificant takes it, so that ParseSiPrefixedNumber reads it back; 0 and values from 1
// to 999 carry no letter.
std::string SiPrefixedFigure(Integer nrOfDecimals, double value);
// A figure as the window shows it read back as a number: either decimal sign, a trailing prefix
// letter scaling it.
Single ShownFigureValue(const std::string& shown);

// The tab-separated copy of the table (CR LF lines). The water-borne cooling lines stand only
// with system choice 3; otherwise a bare line feed stands for each of them when `blankForMissing`.
std::string FiguresCopyText(const FormAccess& window, Integer systemChoice, bool blankForMissing);
// The spreadsheet copy: headers in A1:G2, rows 3 to 15 one quantity each, the figures as
// numbers.
void WriteFiguresSheet(Worksheet& sheet, const FormAccess& window);
inline constexpr char kFiguresSheetRange[] = "A1:G15";

}  // namespace qn7
