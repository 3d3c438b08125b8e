#pragma once
// The logic of the result bar-diagram options window OptionRes: what it shows when it opens,
// how the bar-count list rebuilds the receiving-bar and name lists, the number format chosen,
// the help texts of its groups, the range of its number boxes and what OK stores. The window
// (gui) moves these values between its controls and this record and redraws the result window.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/input/field_ranges.h"
#include "runtime/types.h"

namespace qn7 {

// The name table holds bars 1..21; the bar count offered never goes beyond it.
inline constexpr int kOptionResNames = 21;

// The number-format options DigOption(0..2).
enum class ResNumberFormat { NoDecimals = 0, FixedDecimals = 1, SignificantDigits = 2 };

// The axis grid's row: maximum, minimum, labelled divisions, sub-divisions, as the boxes show them.
struct OptionResAxisRow {
  std::string max, min, lab, tic;
  bool automatic = true;
};

struct OptionResValues {
  Integer maxCol = 12;      // items of TotNrC: 1..maxCol
  Integer nrOfColItem = 0;  // selected item of TotNrC
  Integer autoStoreInColItem = 0;  // selected item of AutotNrC, -1 none
  bool autoStore = true;
  bool barsChosen = false;  // the user chose the bar count or the receiving bar
  bool showInternalElec = true;
  bool compare = false;
  bool stacking = false;
  bool bw = false;
  bool cool = true;
  OptionResAxisRow energy, power;
  Integer energySort = 1, powerSort = 0, primEnergySort = 2;
  bool useEnergyCost = false, usePowerCost = false;
  bool energyCostTable = true, powerCostTable = true;
  std::array<std::string, kOptionResNames> names{};
  ResNumberFormat format = ResNumberFormat::NoDecimals;
  std::string nrOfDecimal = "1", nrOfDigit = "1";
};

// What the window shows when it opens: the settings, and the names of the stored bars. Axis rows
// that are automatic show the settings' fixed values until the chart has been read.
OptionResValues LoadOptionResValues();

// The value of ResDecimals of a number format: 0, the decimals, or minus the digits, each read
// by the leading-number reading and rounded to an Integer.
Integer ResDecimalsOf(ResNumberFormat format, std::string_view decimals, std::string_view digits);

// The number-format preview: ResDecimals takes the value at once.
void PreviewNumberFormat(ResNumberFormat format, std::string_view decimals, std::string_view digits);

// The lists after the bar count is chosen. `oldAuto` is the receiving bar 1..n shown before (0:
// none), `count` the new bar count, `shownNames` the names the name list showed.
struct BarCountLists {
  std::vector<std::string> autoItems;  // "1".."count"
  int autoSelected = -1;               // item of the receiving-bar list, -1 none
  bool tickAutoStore = false;          // a single bar always receives the latest run
  std::vector<std::string> names;      // the name list's items: bars 1..count
};
BarCountLists BarCountChosen(int oldAuto, int count, const std::vector<std::string>& shownNames,
                             const std::array<std::string, kOptionResNames>& table);

// The help panel of group k: its heading, and its body (the number-format group composes its
// body from the chosen format and its boxes' texts, the parts joined by carriage returns).
std::string OptionResHelpHeading(int k);
std::string OptionResHelpBody(int k, ResNumberFormat format, std::string_view decimals, std::string_view digits);

// The ranges of the window's number boxes: axis values, division counts, decimals and digits.
// AxisMaximum: an axis the chart divides by its end; it lies above 0.
enum class OptionResField { AxisValue, Divisions, Decimals, Digits, AxisMaximum };
FieldCheck CheckOptionResText(OptionResField field, std::string_view text, const std::string& boxName);

// OK's stores, from values whose number boxes passed their check: the settings, the bar names
// (the receiving bar's name the settings' automatic name) and the number format. A bar name that
// changes is a change of the project, which is then marked changed. True when it was.
bool StoreOptionResValues(const OptionResValues& values);

}  // namespace qn7
