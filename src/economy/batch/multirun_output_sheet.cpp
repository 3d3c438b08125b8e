/*
 * Converts between column letters and numbers, and builds the list of cell writes that puts one
 * run's figures into an output sheet. No workbook is touched here: MultirunOutputWrites returns
 * the cells in the order they are to be applied. Units and most labels are read from the current
 * program settings at that moment, so these must be the settings the figures were converted with.
 */
#include "economy/batch/multirun_output_sheet.h"

#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

[[noreturn]] void RaiseMultirunColumn() {
  throw RuntimeError(static_cast<int>(Err::InvalidCall), "A column is one or two letters, from A to ZZ", "Multiruns");
}

int MultirunLetterValue(char ch) {
  // Only a to z are folded, independent of the locale; an accented letter falls to the range check
  // and raises the error.
  const char upper = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
  if (upper < 'A' || upper > 'Z') RaiseMultirunColumn();
  return upper - 'A' + 1;
}

std::string MultirunOutputText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

Integer MultirunColumnNumber(std::string_view letters) {
  if (letters.empty() || letters.size() > 2) RaiseMultirunColumn();
  if (letters.size() == 1) return static_cast<Integer>(MultirunLetterValue(letters[0]));
  // The digits run from 1 to 26 with no zero, so Z is followed by AA: "AA" gives 1 × 26 + 1 = 27
  // and "ZZ" gives 26 × 26 + 26 = 702.
  return static_cast<Integer>(MultirunLetterValue(letters[0]) * 26 + MultirunLetterValue(letters[1]));
}

std::string MultirunColumnLetters(Integer number) {
  if (number < 1 || number > 702) RaiseMultirunColumn();
  if (number < 27) return std::string(1, static_cast<char>('A' + number - 1));
  // Taking 1 off before dividing lets the last letter be Z: 52 gives 51 / 26 = 1 and 51 % 26 + 1 =
  // 26, "AZ", while 53 gives 2 and 1, "BA".
  const int first = (number - 1) / 26;
  const int last = (number - 1) % 26 + 1;
  return {static_cast<char>('A' + first - 1), static_cast<char>('A' + last - 1)};
}

const char* MultirunOutputSheetName(MultirunOutputKind kind) {
  switch (kind) {
    case MultirunOutputKind::Day:
      return "Output Day";
    case MultirunOutputKind::Night:
      return "Output Night";
    case MultirunOutputKind::Total:
      break;
  }
  return "Output Total";
}

std::array<std::string, 16> MultirunResultCaptions() {
  return {"Radiator -",  "Värmebatt -",       "Tappvarmv",          "Totalt",    "Återvinning", "Kylmaskin vattenkrets",
          "Kylmaskin luftkyla", "Belysning", "Maskiner",           "Fläktar",   "Extra elförbrukare", "Totalt",
          "Vattenkrets", "Kylbatt",           "Totalt",             "Återvinning"};
}

std::vector<XlsxCellWrite> MultirunOutputWrites(MultirunOutputKind kind, Integer column, const MultirunOutputFigures& figures,
                                                const std::array<std::string, 16>& captions) {
  if (column < 1 || column > 702) RaiseMultirunColumn();
  const std::string sheet = MultirunOutputSheetName(kind);
  std::vector<XlsxCellWrite> writes;
  auto put = [&](Long row, Long col, Variant value) { writes.push_back({sheet, row, col, std::move(value)}); };
  // The empty values must stand first in the list, since the figures below address the same cells
  // again. Rows that get no figure, such as 20 to 22 and 51 to 55, are left blank.
  for (Long row = 1; row <= 55; ++row) put(row, column, Variant());
  const ProgramSettings& settings = popt();
  put(2, 1, Variant(MultirunOutputText(2875) + " [" + settings.StaplesPropPSortText + "]"));
  for (Long i = 0; i < 16; ++i) {
    put(4 + i, 1, Variant(captions[static_cast<std::size_t>(i)]));
    put(4 + i, column, Variant(figures.power[static_cast<std::size_t>(i)]));
  }
  put(21, 1, Variant(MultirunOutputText(2871) + " [" + settings.StaplesPropESortText + "]"));
  for (Long i = 0; i < 16; ++i) {
    put(23 + i, 1, Variant(captions[static_cast<std::size_t>(i)]));
    put(23 + i, column, Variant(figures.energy[static_cast<std::size_t>(i)]));
  }
  put(40, 1, Variant(MultirunOutputText(7329)));
  // Radiators, ventilation, hot water, then all uses.
  const Integer useTexts[4] = {4346, 4347, 4348, 4349};
  for (Long k = 0; k < 4; ++k) {
    const std::string use = "  " + MultirunOutputText(useTexts[k]) + " kWh";
    put(42 + k, 1, Variant(MultirunOutputText(4330) + use));
    put(42 + k, column, Variant(figures.produced[static_cast<std::size_t>(k)]));
    put(47 + k, 1, Variant(MultirunOutputText(4341) + use));
    put(47 + k, column, Variant(figures.bought[static_cast<std::size_t>(k)]));
  }
  return writes;
}

}  // namespace qn7
