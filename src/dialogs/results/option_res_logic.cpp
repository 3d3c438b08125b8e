/*
 * Converts between the stored result-diagram settings and the texts and list items the options
 * window shows, checks its number boxes and builds its help texts. LoadOptionResValues fills the
 * record at opening, CheckOptionResText judges the boxes, and StoreOptionResValues writes the
 * record back, expecting boxes that passed. List items count from 0 while the stored bar numbers
 * count from 1, so loading subtracts one and storing adds it. One signed setting, ResDecimals,
 * carries the number format: above 0 decimals, below 0 significant digits, 0 neither.
 * PreviewNumberFormat changes that setting before OK.
 */
#include "dialogs/results/option_res_logic.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/results/result_bar_store.h"
#include "runtime/convert.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace option_res_detail {
namespace {

// The input windows' own message texts.
constexpr Integer kResNotANumberText = 9370;
constexpr Integer kResOutsideText = 9372;
// Carries two marks, %1 for the lower and %2 for the upper bound.
constexpr Integer kResFromToText = 9373;
constexpr Integer kResUnchangedText = 9377;

struct ResBoxRange {
  double min, max;
  bool whole;  // the setting is a whole number
};
// A chart axis beyond a thousand million in any unit is a typing slip; the divisions and the
// digits are what a chart or a figure can show.
constexpr ResBoxRange kResRanges[] = {
    // An axis minimum: the bars are uses, none below 0; a minimum under 0 only empties the chart.
    {0.0, 1.0e9, false},  // AxisValue
    {0.0, 1000.0, true},     // Divisions
    {0.0, 14.0, true},       // Decimals
    {0.0, 14.0, true},       // Digits
};

std::string ResText(Integer n) { return popt().Language().Strings(n); }

// Replaces only the first occurrence of the mark; a text without it comes back unchanged.
std::string ResReplaced(std::string text, std::string_view mark, const std::string& with) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

// A number beyond an Integer is no count of decimals: it is held at the Integer's bounds.
Integer ResNumber(std::string_view text) {
  // The clamp comes before CInt so that the conversion cannot overflow: "40000" gives 32767. A
  // value that is not finite counts as 0.
  const double d = NumValue(text).ToDouble();
  return CInt(std::isfinite(d) ? std::clamp(d, -32768.0, 32767.0) : 0.0);
}

// Left$ of a count that may be below 0 (the empty text then).
std::string ResLeft(std::string_view s, int n) { return n <= 0 ? std::string() : Left(s, n); }

// The trailing zeros give ResLeft enough characters to cut for the larger counts.
constexpr char kDigitsOne[] = "1.21432312323133100000000000000000000";
constexpr char kDigitsTwo[] = "129.330000000000000000000000000000000000";

// The example is cut from the literals, not rounded. The added 2 and 4 cover the whole part and
// the point: for 2 the cuts are 4 and 6 characters, "1.21" and "129.33".
std::string DecimalsExample(std::string_view typed) {
  const Integer n = ResNumber(typed);
  if (n <= 0) return "0-> 1.214323123231331 => 1 , 124.33 =>124";
  return std::string(typed) + "-> 1.214323123231331 => " + ResLeft(kDigitsOne, n + 2) + " och 129.33 =>" +
         ResLeft(kDigitsTwo, n + 4);
}

// Counts 0 to 4 have texts of their own because a cut could not turn 124.33 into 100 or 120. From
// 5 on a cut is enough, with one character added for the point: 5 gives "1.2143" and "129.33". A
// negative count or one above 14 gives an empty text.
std::string DigitsExample(std::string_view typed) {
  const Integer n = ResNumber(typed);
  switch (n) {
    case 0: return "0-> 1.214323123231331 => 0 , 129.33 =>0";
    case 1: return "1-> 1.214323123231331 => 1 ,  124.33 =>100";
    case 2: return "2-> 1.214323123231331 => 1.2 ,  124.33 =>120";
    case 3: return "3-> 1.214323123231331 => 1.21 ,  124.33 =>124";
    case 4: return "4-> 1.214323123231331 => 1.214 ,  124.33 =>124.3";
    default: break;
  }
  if (n >= 5 && n <= 14)
    return std::string(typed) + "-> 1.214323123231331 => " + ResLeft(kDigitsOne, n + 1) + " och 129.33 =>" +
           ResLeft(kDigitsTwo, n + 1);
  return {};
}

// The flag settings hold 1 or 0; loading compares with 1, so any other stored number reads as off.
Integer ResFlag(bool on) { return on ? 1 : 0; }

}  // namespace
}  // namespace option_res_detail

using namespace option_res_detail;

OptionResValues LoadOptionResValues() {
  const ProgramSettings& s = popt();
  OptionResValues v;
  v.maxCol = std::min<Integer>(s.StaplesPropMaxCol, kOptionResNames);
  // The inner max keeps the upper bound at 1 or more, since std::clamp needs its bounds in order.
  // With maxCol 12 a stored count of 5 selects item 4, and a stored 0 selects item 0.
  v.nrOfColItem = static_cast<Integer>(std::clamp<int>(s.StaplesPropNrOfCol, 1, std::max<int>(v.maxCol, 1)) - 1);
  // Not clamped, so a stored 0 becomes -1, no selection.
  v.autoStoreInColItem = static_cast<Integer>(s.StaplesPropAutoStoreInCol - 1);
  v.autoStore = s.StaplesPropAutoStore == 1;
  v.showInternalElec = s.StaplesPropShowInternalElec == 1;
  v.compare = s.StaplesPropCompare == 1;
  v.stacking = s.StaplesPropStacking;
  v.bw = s.StaplesPropBW;
  v.cool = s.StaplesPropCool;
  v.energy = {CStr(s.StaplesPropEMax), CStr(s.StaplesPropEMin), CStr(s.StaplesPropELab), CStr(s.StaplesPropETic),
              s.StaplesPropEAuto == 1};
  v.power = {CStr(s.StaplesPropPMax), CStr(s.StaplesPropPMin), CStr(s.StaplesPropPLab), CStr(s.StaplesPropPTic),
             s.StaplesPropPAuto == 1};
  // Clamped as a Long before the cast: a stored 70000 gives 7, whereas narrowing it first would
  // change the number before the limits were applied.
  v.energySort = static_cast<Integer>(std::clamp<Long>(s.StaplesPropESort, 0, 7));
  v.powerSort = static_cast<Integer>(std::clamp<Long>(s.StaplesPropPSort, 0, 5));
  v.primEnergySort = std::clamp<Integer>(s.PrimEnergySort, 0, 4);
  v.useEnergyCost = s.UseEnergyCost == 1;
  v.usePowerCost = s.UsePowerCost == 1;
  v.energyCostTable = s.UseEnergyCostTable == 1;
  v.powerCostTable = s.UsePowerCostTable == 1;
  // Names are read for the whole table, beyond maxCol too, so that raising the bar count later has
  // names to offer.
  for (int k = 0; k < kOptionResNames; ++k)
    v.names[static_cast<std::size_t>(k)] = ResultBars().GetStaplename(static_cast<Integer>(k + 1)).ToString();
  // The sign picks the format: 2 shows two decimals, -3 three significant digits. The box of the
  // format not in use keeps its default "1", and 0 leaves both boxes and the NoDecimals default
  // alone.
  if (s.ResDecimals > 0) {
    v.format = ResNumberFormat::FixedDecimals;
    v.nrOfDecimal = CStr(s.ResDecimals);
  } else if (s.ResDecimals < 0) {
    v.format = ResNumberFormat::SignificantDigits;
    v.nrOfDigit = CStr(static_cast<Integer>(-s.ResDecimals));
  }
  return v;
}

// Digits are returned negated, so "3" digits gives -3. A count of 0 in either box gives 0, which
// loads back as NoDecimals.
Integer ResDecimalsOf(ResNumberFormat format, std::string_view decimals, std::string_view digits) {
  switch (format) {
    case ResNumberFormat::FixedDecimals: return ResNumber(decimals);
    case ResNumberFormat::SignificantDigits: return static_cast<Integer>(-ResNumber(digits));
    default: return 0;
  }
}

// Writes straight into the live settings and keeps no former value; a caller that may have to undo
// the preview must save ResDecimals first.
void PreviewNumberFormat(ResNumberFormat format, std::string_view decimals, std::string_view digits) {
  popt().ResDecimals = ResDecimalsOf(format, decimals, digits);
}

BarCountLists BarCountChosen(int oldAuto, int count, const std::vector<std::string>& shownNames,
                             const std::array<std::string, kOptionResNames>& table) {
  BarCountLists lists;
  // A count outside the name table is brought into 1..21, which also keeps the reads from `table`
  // below within bounds.
  const int n = std::clamp(count, 1, kOptionResNames);
  for (int i = 1; i <= n; ++i) lists.autoItems.push_back(std::to_string(i));
  // The receiving bar stays selected while it still exists, otherwise the last bar takes over: bar
  // 3 with a new count of 5 gives item 2, and bar 5 with a new count of 3 gives item 2 as well.
  // With no receiving bar before (0) the result is -1.
  if (n > oldAuto) {
    lists.autoSelected = oldAuto - 1;
  } else {
    lists.autoSelected = n - 1;
  }
  // Overrides the choice above, also when no bar was receiving before.
  if (n == 1) {
    lists.tickAutoStore = true;
    lists.autoSelected = 0;
  }
  // Names already shown, typed ones included, outlive a change of the count.
  const int shown = std::min<int>(static_cast<int>(shownNames.size()), kOptionResNames);
  // With 3 names shown and a count of 5, bars 1 to 3 keep the shown names and bars 4 and 5 take
  // theirs from the table.
  for (int b = 0; b < n; ++b)
    lists.names.push_back(b < shown ? shownNames[static_cast<std::size_t>(b)] : table[static_cast<std::size_t>(b)]);
  return lists;
}

std::string OptionResHelpHeading(int k) { return ResText(7046) + "[" + std::to_string(k) + "]"; }

std::string OptionResHelpBody(int k, ResNumberFormat format, std::string_view decimals, std::string_view digits) {
  // Groups with a fixed text return at once. Only group 9 leaves the switch, to have its body
  // composed below; a number not listed gives an empty body.
  switch (k) {
    case 0: return ResText(7044);
    case 1: return ResText(7058);
    case 2: return ResText(7050);
    case 3: return ResText(7021);
    case 4: return ResText(7056);
    case 5: return ResText(7057);
    case 6: return ResText(7103);
    case 7: return ResText(7285);
    case 8: return ResText(7286);
    case 14: return ResText(7292);
    case 15: return ResText(7293);
    case 16: return ResText(7294);
    case 18: return ResText(302);
    case 9: break;
    default: return {};
  }
  std::string option;
  std::string example;
  switch (format) {
    case ResNumberFormat::FixedDecimals:
      option = ResText(7296);
      example = DecimalsExample(decimals);
      break;
    case ResNumberFormat::SignificantDigits:
      option = ResText(7297);
      example = DigitsExample(digits);
      break;
    default:
      option = ResText(7295);
      example = " 1.214323123231331 => 1 , 124.33 =>124";
      break;
  }
  return ResText(7287) + "\r\r" + option + "\r" + example;
}

// An empty message goes with an accepted value; a refusal carries the box name, the reason, the
// allowed range and the note that nothing changed.
FieldCheck CheckOptionResText(OptionResField field, std::string_view text, const std::string& boxName) {
  // A negative or zero end was stored and the chart fell back to its own scale without a word.
  if (field == OptionResField::AxisMaximum) return CheckFieldText(RangedField::ChartScale, text, boxName);
  // The table's rows follow the order of the first four OptionResField values, so a new value
  // needs its row in the same place. AxisMaximum has no row and must have returned before this
  // point.
  const ResBoxRange& r = kResRanges[static_cast<int>(field)];
  // A box with only spaces or tabs counts as empty too.
  bool blank = true;
  for (const char c : text)
    if (c != ' ' && c != '\t') blank = false;
  // An empty box means 0, as the window has always read it.
  const std::optional<double> value = blank ? std::optional<double>(0.0) : StrictNumber(text);
  // Both bounds belong to the range: 14 decimals pass, 15 do not.
  if (value && std::isfinite(*value) && *value >= r.min && *value <= r.max) return {true, *value, {}};
  const std::string allowed = ResReplaced(ResReplaced(ResText(kResFromToText), "%1", RangeBoundText(r.min)), "%2",
                                          RangeBoundText(r.max));
  FieldCheck check;
  // A text that was read as a number gets the out-of-range reason, any other the not-a-number one:
  // for Decimals "15" gives the first and "abc" the second.
  check.message = (boxName.empty() ? std::string() : boxName + ":\n") +
                  ResReplaced(ResText(value ? kResOutsideText : kResNotANumberText), "%1", std::string(text)) + "\n" +
                  allowed + ".\n" + ResText(kResUnchangedText);
  return check;
}

bool StoreOptionResValues(const OptionResValues& v) {
  ProgramSettings& s = popt();
  // Taken before the stores below overwrite them; the naming of the receiving bar compares against
  // them.
  const Integer autoStoreBefore = s.StaplesPropAutoStore, autoColumnBefore = s.StaplesPropAutoStoreInCol;
  const Integer maxCol = std::max<Integer>(1, std::min<Integer>(s.StaplesPropMaxCol, kOptionResNames));
  // Stored before the receiving bar, which is limited by it: with 5 bars, item 7 becomes bar 8 and
  // is held at 5. An item of -1 becomes 0 and is raised to bar 1.
  s.StaplesPropNrOfCol = std::clamp<Integer>(static_cast<Integer>(v.nrOfColItem + 1), 1, maxCol);
  s.StaplesPropAutoStoreInCol = std::clamp<Integer>(static_cast<Integer>(v.autoStoreInColItem + 1), 1, s.StaplesPropNrOfCol);
  s.StaplesPropAutoStore = ResFlag(v.autoStore);
  s.StaplesPropShowInternalElec = ResFlag(v.showInternalElec);
  s.StaplesPropCompare = ResFlag(v.compare);
  s.StaplesPropStacking = v.stacking;
  // The boxes passed their check; an empty one is 0.
  const auto number = [](const std::string& text) { return StrictNumber(text).value_or(0.0); };
  s.StaplesPropEMin = static_cast<Single>(number(v.energy.min));
  s.StaplesPropEMax = static_cast<Single>(number(v.energy.max));
  s.StaplesPropPMax = static_cast<Single>(number(v.power.max));
  // The power minimum is kept as a whole number, unlike the energy minimum, so CLng drops its
  // fraction; the division counts go the same way.
  s.StaplesPropPMin = CLng(number(v.power.min));
  s.StaplesPropETic = CLng(number(v.energy.tic));
  s.StaplesPropELab = CLng(number(v.energy.lab));
  s.StaplesPropPTic = CLng(number(v.power.tic));
  s.StaplesPropPLab = CLng(number(v.power.lab));
  s.StaplesPropEAuto = ResFlag(v.energy.automatic);
  s.StaplesPropPAuto = ResFlag(v.power.automatic);
  s.StaplesPropESort = v.energySort;
  s.StaplesPropPSort = v.powerSort;
  s.UseEnergyCost = ResFlag(v.useEnergyCost);
  s.UsePowerCost = ResFlag(v.usePowerCost);
  s.UseEnergyCostTable = ResFlag(v.energyCostTable);
  s.UsePowerCostTable = ResFlag(v.powerCostTable);
  // The names as they end: the receiving bar's is the automatic one, whatever was typed for it,
  // once the bars are chosen or a name typed; an OK on the window as it opened keeps the bar's
  // stored name, so the project is not renamed unasked.
  std::array<std::string, kOptionResNames> names = v.names;
  ResultBarStore& bars = ResultBars();
  if (s.StaplesPropAutoStore == 1) {
    const std::size_t receiving = static_cast<std::size_t>(s.StaplesPropAutoStoreInCol - 1);
    // Compares the receiving bar after its limits were applied, so a bar moved only by a smaller
    // count also counts as chosen. If auto-store was on and bar 2 received before and still does,
    // the name is replaced only when its text differs from bar 2's stored name.
    const bool chosen = v.barsChosen || autoStoreBefore != 1 || autoColumnBefore != s.StaplesPropAutoStoreInCol;
    if (chosen || names[receiving] != bars.GetStaplename(s.StaplesPropAutoStoreInCol).ToString())
      names[receiving] = s.StaplesPropAutoStoreName;
  }
  bool changed = false;
  // Only the bars in use are written; stored names beyond the count stay, so lowering the count
  // loses none. Equal names are skipped, which keeps `changed` false for an OK without edits.
  for (Integer i = 1; i <= s.StaplesPropNrOfCol; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i - 1)];
    if (bars.GetStaplename(i).ToString() == name) continue;
    bars.SetStaplename(i, name);
    changed = true;
  }
  s.ResDecimals = ResDecimalsOf(v.format, v.nrOfDecimal, v.nrOfDigit);
  // Holds the count without its sign, so it must follow the store above: 3 digits give ResDecimals
  // -3 and 3 here, while 2 decimals give 2 in both.
  s.StaplesDigs = static_cast<Integer>(v.format == ResNumberFormat::SignificantDigits ? -s.ResDecimals : s.ResDecimals);
  // The unit texts are derived from the same indices as the sort settings and must be stored along
  // with them.
  s.StaplesPropESortText = EnergyUnitText(static_cast<double>(v.energySort));
  s.StaplesPropPSortText = PowerUnitText(static_cast<double>(v.powerSort));
  s.StaplesPropBW = v.bw;
  s.StaplesPropCool = v.cool;
  s.PrimEnergySort = v.primEnergySort;
  // Only a changed bar name marks the project; the other settings stored here do not.
  if (changed) MarkProjectChanged();
  return changed;
}

}  // namespace qn7
