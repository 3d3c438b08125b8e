#pragma once
// The page frame nearly every printout draws first: a box round the printable area, the header
// band (product mark, title, climate site and climate-control system), the project data under it
// (the user's header fields, or the co-run identity on a co-run result) and the footer with the
// page number. It draws only through the print cells, so paper and preview get the same calls.
#include <functional>
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr const char* kFormSheetErrorTitle = "ERROR BLANKETT";

// What the frame reads of the co-run results that the co-run window keeps: the floor area of
// area zone j and the co-run's identity text. Empty: 0 and "".
struct FormSheetCoRunLinks {
  std::function<Single(Integer zone)> BatchZoneArea;
  std::function<std::string()> BatchRunId;
};
FormSheetCoRunLinks& formSheetCoRunLinks();

// Sheet kind 1 is the project sheet (title, climate and system lines, project data); any other
// a short sheet with today's date and time. A subtitle given (also "") splits a project sheet's
// title cell. keepPage draws the page box as an outline over what the page holds. Errors end
// the drawing with a warning box; the caller goes on with its page.
void PrintBlankett(const std::string& title, std::optional<Integer> sheetKind = std::nullopt,
                   std::optional<std::string> subTitle = std::nullopt, bool keepPage = false);

// The text of header field fieldNr: 0 the project file, 1 the change stamp, 2 empty, 3 today's
// date, 4..14 the project's identity texts, 15 a report variable's value; others "target=" and
// the slot's field number.
std::string BlankettFieldText(Integer fieldNr, Integer dataNr, Integer options);

}  // namespace qn7
