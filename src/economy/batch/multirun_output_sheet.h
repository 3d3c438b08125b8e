#pragma once
// The output sheets of a multi-run workbook: each run's figures go into the column of its input
// column, under the labels of column A; the other columns keep earlier runs' results.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xlsx_workbook.h"
#include "runtime/types.h"

namespace qn7 {

// Column letters to number, "A" 1 to "ZZ" 702, either case. Any other text (empty, three letters,
// not letters) raises error 5 with a message, so no run is made into a column nobody meant.
Integer MultirunColumnNumber(std::string_view letters);
// 1 "A" ... 26 "Z", 27 "AA" ... 702 "ZZ"; error 5 outside.
std::string MultirunColumnLetters(Integer number);

// What one run gives an output sheet: the sixteen result items' maximum power and energy of the
// sheet's part of day (already in the chosen units), and the heat produced and the fuel bought by
// all production units over the whole day, for radiators, ventilation, hot water and all uses.
struct MultirunOutputFigures {
  std::array<Single, 16> power{};
  std::array<Single, 16> energy{};
  std::array<Single, 4> produced{};  // radiators, ventilation, hot water, all uses
  std::array<Single, 4> bought{};
};

enum class MultirunOutputKind { Day = 1, Night = 2, Total = 3 };
const char* MultirunOutputSheetName(MultirunOutputKind kind);

// The captions of the result items as the result window shows them.
std::array<std::string, 16> MultirunResultCaptions();

// The cells of one output sheet for the run of column `column`: rows 1 to 55 of that column are
// cleared first, then the labels of column A and the figures are put in.
std::vector<XlsxCellWrite> MultirunOutputWrites(MultirunOutputKind kind, Integer column, const MultirunOutputFigures& figures,
                                                const std::array<std::string, 16>& captions);

}  // namespace qn7
