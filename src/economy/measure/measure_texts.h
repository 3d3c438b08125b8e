#pragma once
// A measure described in prose, in the language in use: the whole description, its printed rows in the
// measures report, and the sentence naming the members of its group that cannot be combined.
#include <functional>
#include <string>

#include "model/economy/total_analys_atgard_class.h"
#include "runtime/types.h"

namespace qn7 {

class Printer;

// The description, lines ending in a line feed (code 10); also left in GlobalString. A measure
// without an analysis gives an empty text (GlobalString holds its first line). The fixed-place
// list counts the measures of the measure's own analysis; a place beyond it reads as an empty
// text. A measure limited to zones of a composed building lists its zones with a factor above 0.
std::string NicePrint(TotalAnalysÅtgärdClass& m);

// What a full page of the report asks of the printing around it.
struct MeasureReportPages {
  bool keepAllPagesInOneDocument = false;  // a new page; otherwise the document ends
  std::function<void()> drawPageFrame;     // the frame of the next page, with the report's title
};

// Prints the description from row startRow on (y = 1 + 0.4 x row in the printer's scale, x 2),
// the first line bold, lines wider than maxLength split into pieces that fit (at least one
// character each); after row maxRow the next page. At most 3000 rows. Returns the next row.
Integer NicePrintRows(TotalAnalysÅtgärdClass& m, Printer& printer, Long maxLength, Integer startRow, Integer maxRow,
                      const MeasureReportPages& pages);

// startText and the members of the measure's not-combinable group ("2,5 och 7"), or "Endast denna
// åtgärd ingår i gruppen" with fewer than two; empty when groupNr is below 1.
std::string GruppText(TotalAnalysÅtgärdClass& m, Integer index, Integer groupNr, const std::string& startText);

}  // namespace qn7
