#include "economy/batch/batch_ranges.h"

#include <cctype>
#include <cmath>

#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace batch_range_detail {

constexpr Integer kWholeNumberText = 9249;
constexpr Integer kStudyStepsText = 9250;
constexpr Integer kColumnLettersText = 9251;
constexpr Integer kColumnOrderText = 9252;
constexpr Integer kUnchangedText = 9377;
constexpr Integer kMaxBelowMinText = 8705;

// Index by BatchField.
constexpr FieldRange kBatchRanges[] = {
    {0.0, 100.0, true, true, "%"},          // ZoneAreaPercent
    {0.0, 1.0e6, true, true, "m²"},         // ZoneAreaSquareMetres
    {0.0, 7.0, true, true, ""},             // ZoneTimeDays
    {0.0, 100.0, true, true, "%"},          // ZoneTimePercent
    {0.0, 1.0e6, true, true, "m²"},         // CoRunTotalArea
    {0.0, 1.0e5, true, true, ""},           // StudyUFactor: the sweep limits it to 1e-5..1e5
    {-360.0, 360.0, true, true, "°"},       // StudyAngle
    {0.0, 100.0, true, true, ""},           // StudyGainFactor
    {-1.0e6, 1.0e6, true, true, ""},        // StudyUnitValue
    {0.0, 1.0e5, false, true, ""},          // StudyStep
    {0.0, 1.0, true, true, ""},             // ScenarioStockShare
    {0.0, 10.0, true, true, ""},            // ScenarioFactor
    {0.0, 1.0, true, true, ""},             // ScenarioPowerShare
    {0.0, 10.0, true, true, ""},            // ScenarioEfficiency
    {1.0, 110.0, true, true, ""},           // ScenarioSiteCount
    {1.0, 5.0, true, true, ""},             // ScenarioFacadeCount
    {1.0, 1.0e5, true, true, ""},           // ScenarioCount
    {0.0, 2000.0, true, true, ""},          // ImportDataCount: the catalogue holds at most 2000
    {0.0, 1.0e9, true, true, "", 0, true},  // ScenarioCellValue: an empty cell holds nothing
    {-100.0, 32767.0, true, true, "", 0, true},  // ImportIndex: empty is 0; held as an Integer
    {0.0, 1048576.0, true, true, "", 0, true},  // ImportSheetSize: a sheet's rows; empty is 0
};

std::string BatchRangeText(Integer n) { return popt().Language().Strings(n); }

std::string BatchRefusal(const std::string& boxName, const std::string& why) {
  return (boxName.empty() ? std::string() : boxName + ":\n") + why + "\n" + BatchRangeText(kUnchangedText);
}

std::string BatchTextWithNumber(Integer text, long n) {
  std::string s = BatchRangeText(text);
  const std::size_t at = s.find("%1");
  if (at != std::string::npos) s.replace(at, 2, std::to_string(n));
  return s;
}

}  // namespace batch_range_detail

using namespace batch_range_detail;

const FieldRange& RangeOf(BatchField field) { return kBatchRanges[static_cast<int>(field)]; }

FieldCheck CheckBatchText(BatchField field, std::string_view text, const std::string& boxName) {
  return CheckRangeText(RangeOf(field), text, boxName);
}

FieldCheck CheckBatchCount(BatchField field, std::string_view text, const std::string& boxName) {
  FieldCheck check = CheckBatchText(field, text, boxName);
  if (check.ok && check.value != std::floor(check.value)) {
    check.ok = false;
    check.message = BatchRefusal(boxName, BatchRangeText(kWholeNumberText) + " " + AllowedRangeText(RangeOf(field)));
  }
  return check;
}

StudyBoxesCheck CheckStudyBoxes(BatchField valueField, const std::array<std::string, 3>& texts,
                                const std::array<std::string, 3>& boxNames) {
  StudyBoxesCheck result;
  const BatchField fields[3] = {valueField, valueField, BatchField::StudyStep};
  double values[3] = {};
  for (int k = 0; k < 3; ++k) {
    const auto at = static_cast<std::size_t>(k);
    const FieldCheck c = CheckBatchText(fields[k], texts[at], boxNames[at]);
    if (!c.ok) {
      result.box = k;
      result.message = c.message;
      return result;
    }
    values[k] = c.value;
  }
  // A maximum below the minimum sweeps nothing: the chart stayed empty without a word.
  if (values[1] < values[0]) {
    result.box = 1;
    std::string why = BatchRangeText(kMaxBelowMinText);
    if (const std::size_t at = why.find("%1"); at != std::string::npos) why.replace(at, 2, texts[0]);
    result.message = BatchRefusal(boxNames[1], why);
    return result;
  }
  // The count the sweep's stepping gives, within one step of rounding.
  if ( std::floor((values[1] - values[0]) / values[2]) + 1.0 > kStudyMaxSteps) {
    result.box = 2;
    result.message = BatchRefusal(boxNames[2], BatchTextWithNumber(kStudyStepsText, kStudyMaxSteps));
    return result;
  }
  result.ok = true;
  result.min = static_cast<float>(values[0]);
  result.max = static_cast<float>(values[1]);
  result.step = static_cast<float>(values[2]);
  return result;
}

ColumnCheck CheckMultirunColumn(std::string_view text, const std::string& boxName) {
  std::size_t from = 0, to = text.size();
  while (from < to && text[from] == ' ') ++from;
  while (to > from && text[to - 1] == ' ') --to;
  const std::string_view letters = text.substr(from, to - from);
  int column = 0;
  bool ok = !letters.empty() && letters.size() <= 2;
  for (const char c : letters) {
    if (std::isalpha(static_cast<unsigned char>(c)) == 0 || static_cast<unsigned char>(c) >= 128) {
      ok = false;
      break;
    }
    column = column * 26 + (std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
  }
  // Column A holds the rows' labels.
  if (ok && column >= 2) return {column, {}};
  return {std::nullopt, BatchRefusal(boxName, BatchRangeText(kColumnLettersText))};
}

ColumnsCheck CheckMultirunColumns(std::string_view first, std::string_view last,
                                  const std::array<std::string, 2>& boxNames) {
  const ColumnCheck a = CheckMultirunColumn(first, boxNames[0]);
  if (!a.column) return {false, 0, a.message};
  const ColumnCheck b = CheckMultirunColumn(last, boxNames[1]);
  if (!b.column) return {false, 1, b.message};
  if (*a.column > *b.column) return {false, 0, BatchRefusal(boxNames[0], BatchRangeText(kColumnOrderText))};
  return {true, 0, {}};
}

}  // namespace qn7
