/*
 * Translates a report selection to and from a short status string of digits, and builds the names
 * and preview texts shown for a catalogue entry. The string is positional: time part, area basis,
 * quantity, unit step, decimals, then the unit flag. The writer, the reader and the name suffix
 * all rely on that order, so a change to one must be made in the others. Free texts bypass the
 * status and are named by their label.
 */
#include "printing/report/report_codes.h"

#include <string>

#include "model/results/report_free_texts.h"
#include "results/data_container.h"
#include "runtime/convert.h"

namespace qn7 {

namespace {

// Unit code of an entry without a unit.
constexpr Integer kCodesNoUnit = 1;
constexpr Integer kCodesFirstFreeText = 1501;
constexpr Integer kCodesFreeTextBase = 1500;
// The catalogue's first-level group of the free texts.
constexpr Integer kCodesFunctionsGroup = 4;

// The free text's label for a catalogue number; empty outside the free texts.
std::string ReportFreeTextLabel(const ReportFreeTexts& freeTexts, Integer number) {
  // Numbers map to free texts by subtracting the base: 1501 is text 1, while 1500 and anything
  // past the last text give an empty label.
  const Integer i = static_cast<Integer>(number - kCodesFreeTextBase);
  if (number >= kCodesFirstFreeText && i <= ReportFreeTexts::kLastFreeText) return freeTexts.FreeTextN(i);
  return {};
}

// The digit at position `pos` (1-based): its value, 0 for any other character or beyond the end.
Integer ReportStatusDigit(std::string_view status, std::size_t pos) {
  if (pos > status.size()) return 0;
  const char c = status[pos - 1];
  return c >= '0' && c <= '9' ? static_cast<Integer>(c - '0') : Integer{0};
}

// Here `last` is inclusive. A digit above it leaves the option as it was, so with last 3 a digit
// of 5 changes nothing.
void ReportStatusOption(Integer& option, Integer digit, Integer last) {
  if (digit >= 0 && digit <= last) option = digit;
}

std::string ReportFacadeWord(Integer timePart) {
  static constexpr const char* kWords[] = {"_South", "_East", "_West", "_North", "_Sum", "_Average"};
  return timePart >= 0 && timePart <= 5 ? kWords[timePart] : "";
}

template <std::size_t N>
std::string ReportNameTable(const char* const (&table)[N], Integer value) {
  return value >= 0 && static_cast<std::size_t>(value) < N ? table[value] : "";
}

// Reads only the first three status digits. For kind 3, "102" gives "_Night_/M2_Flow" in the
// complete form and "_NM2Flow" in the short one; kind 2 uses just the second digit, and other
// kinds get no suffix. With `facade` set, the first digit alone picks the word, whatever the kind.
// A digit outside its table adds nothing.
std::string ReportNameSuffix(const DataContainer& catalogue, Integer n, std::string_view status, bool facade,
                       bool complete) {
  const Integer timePart = ReportStatusDigit(status, 1);
  const Integer perSqM = ReportStatusDigit(status, 2);
  const Integer pe = ReportStatusDigit(status, 3);
  if (facade) return ReportFacadeWord(timePart);
  static constexpr const char* kTimeLong[] = {"_D", "_N", "_M", "_T"};
  static constexpr const char* kTimeComplete[] = {"_Day", "_Night", "_Max", "_Sum"};
  static constexpr const char* kBasisLong[] = {"M2", "Build"};
  static constexpr const char* kBasisComplete[] = {"_/M2", "_Building"};
  static constexpr const char* kQuantityLong[] = {"Pow", "Eng", "Flow", "Cost"};
  static constexpr const char* kQuantityComplete[] = {"_Power", "_Energy", "_Flow", "_Cost"};
  static constexpr const char* kKind2Long[] = {"_M2", "_Build"};
  const Integer kind = catalogue.ActValue(n);
  if (kind == 3) {
    if (complete)
      return ReportNameTable(kTimeComplete, timePart) + ReportNameTable(kBasisComplete, perSqM) +
             ReportNameTable(kQuantityComplete, pe);
    return ReportNameTable(kTimeLong, timePart) + ReportNameTable(kBasisLong, perSqM) + ReportNameTable(kQuantityLong, pe);
  }
  if (kind == 2) return complete ? ReportNameTable(kBasisComplete, perSqM) : ReportNameTable(kKind2Long, perSqM);
  return {};
}

}  // namespace

// Selections 1, 0, 2, 3 with decimals 2 and the unit flag set give "102321". The first four fields
// are written unchecked, so each must be a single digit or the later positions shift; decimals
// outside 0..9 become 0.
std::string StatusString(const ReportSelection& sel) {
  std::string s;
  for (Integer field : {sel.SelTimePart, sel.SelPerSqM, sel.SelPE, sel.SelSortIndex}) s += std::to_string(field);
  s += sel.NrOfDigRow >= 0 && sel.NrOfDigRow <= 9 ? std::to_string(sel.NrOfDigRow) : std::string("0");
  s += sel.AddSort ? "1" : "0";
  return s;
}

bool UnitlessEntry(const DataContainer& catalogue, Integer number) {
  return catalogue.SortTextIndexOut(number) == kCodesNoUnit;
}

void SetFromStaus(std::string_view status, bool unitless, ReportSelection& sel, ReportStatusOptions& options) {
  // A status starting with x carries the unit flag alone, at position 5 instead of 6, and it
  // counts only for a unitless entry: "x0001" sets it there. The other selections and options stay
  // untouched.
  if (!status.empty() && status[0] == 'x') {
    sel.AddSort = unitless && ReportStatusDigit(status, 5) == 1;
    return;
  }
  const Integer d1 = ReportStatusDigit(status, 1);
  const Integer d2 = ReportStatusDigit(status, 2);
  const Integer d3 = ReportStatusDigit(status, 3);
  const Integer d4 = ReportStatusDigit(status, 4);
  sel.SelTimePart = d1;
  sel.SelPerSqM = d2;
  sel.SelPE = d3;
  sel.SelSortIndex = d4;
  // The first digit serves two option groups with different ranges: 5 sets DirectionOption but
  // leaves Timeop alone. A unitless entry leaves both Timeop and SquarX as they were. The
  // selection itself takes the raw digits, and a status that is too short reads as 0 there.
  if (!unitless) {
    ReportStatusOption(options.Timeop, d1, 3);
    ReportStatusOption(options.SquarX, d2, 1);
  }
  ReportStatusOption(options.DirectionOption, d1, 5);
  ReportStatusOption(options.Squar, d2, 1);
  ReportStatusOption(options.PowerType, d3, 3);
  ReportStatusOption(options.SortO, d4, 7);
  sel.NrOfDigRow = ReportStatusDigit(status, 5);
  sel.AddSort = ReportStatusDigit(status, 6) == 1;
}

// Valss picks the form: 0 shortens each group name to its first letter, 1 uses number and status,
// 2 spells the groups out, and anything else gives an empty name. Form 1 for entry 12 with status
// "102321" is "QN7_12_102321".
std::string CreateName(DataContainer& catalogue, Integer Valss, Integer objet, std::string_view myStatus,
                       bool facade, Integer /*back*/) {
  if (Valss < 0 || Valss > 2) return {};
  const Integer n = objet;
  const Integer g1 = catalogue.DefType(n, 1);
  const Integer g2 = catalogue.DefType(n, 2);
  const Integer g3 = catalogue.DefType(n, 3);
  if (Valss == 1) return "QN7_" + std::to_string(n) + "_" + std::string(myStatus);
  const bool complete = Valss == 2;
  std::string name = "QN7_";
  auto group = [&](const std::string& groupName) { name += complete ? groupName + "_" : Left(groupName, 1); };
  group(catalogue.DefType1Name(g1));
  // Only a group with second-level groups can have third-level ones.
  if (catalogue.DefType2Nr() > 0) {
    group(catalogue.DefType2Name(g2));
    if (catalogue.DefType3Nr() > 0) group(catalogue.DefType3Name(g3));
  }
  name += catalogue.Name(n);
  // Entries in first group 1 and second group 1 go without a suffix, so their name does not vary
  // with the status.
  if (!(g1 == 1 && g2 == 1)) name += ReportNameSuffix(catalogue, n, myStatus, facade, complete);
  return name;
}

std::string FreeTextConstantName(const ReportFreeTexts& freeTexts, Integer number) {
  return "QN7_CONST_" + ReportFreeTextLabel(freeTexts, number);
}

std::string AutoNameOf(DataContainer& catalogue, const ReportSelection& sel, Integer nameType, bool facadeShown,
                       const ReportFreeTexts& freeTexts) {
  // The catalogue's current first-level group decides, not the entry's number; for free texts
  // `nameType` has no effect.
  if (catalogue.ActType1Nr == kCodesFunctionsGroup) return FreeTextConstantName(freeTexts, sel.SelVariableNr);
  return CreateName(catalogue, nameType, sel.SelVariableNr, StatusString(sel), facadeShown, 1);
}

ReportPreview PreviewOf(DataContainer& catalogue, const ReportSelection& sel, bool helpInfo,
                        const ReportFreeTexts& freeTexts) {
  ReportPreview p;
  // No decimals row chosen reads as none.
  const Integer decimals = sel.NrOfDigRow < 0 ? Integer{0} : sel.NrOfDigRow;
  auto value = [&](Integer unit) {
    return catalogue.FormatedValue(sel.SelVariableNr, sel.SelTimePart, sel.SelPerSqM, sel.SelPE, sel.SelSortIndex,
                                   decimals, unit);
  };
  // The main value shows its unit only when AddSort is set, while the quoted help value further
  // down always asks for it.
  p.presentValue = value(sel.AddSort ? 1 : 0);
  if (catalogue.ActType1Nr == kCodesFunctionsGroup) {
    p.helpVisible = true;
    p.helpText0 = FreeTextConstantName(freeTexts, sel.SelVariableNr);
    p.helpText1 = "\"" + ReportFreeTextLabel(freeTexts, sel.SelVariableNr) + "\"";
  } else if (helpInfo && !catalogue.Help(sel.SelVariableNr).empty()) {
    p.helpVisible = true;
    p.helpText0 = std::string(catalogue.Help(sel.SelVariableNr));
    p.helpText1 = "\"" + value(1) + "\"";
  }
  return p;
}

// Each step is a factor of 1000; power per square metre gives W/m2, kW/m2, MW/m2 and GW/m2.
std::array<std::string, 4> SortStepCaptions(bool perSquareMetre, bool power) {
  const std::string unit = std::string(power ? "W" : "Wh") + (perSquareMetre ? "/m2" : "");
  return {unit, "k" + unit, "M" + unit, "G" + unit};
}

}  // namespace qn7
