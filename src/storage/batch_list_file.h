#pragma once
// Batch list files (.qns): the layout of a batch run (several project files calculated together,
// arranged by area zone and time zone) as text lines "key TAB value": eight head lines, the two
// zone counts among them, then eight lines for each entry (time index j, area index i) of the
// table, i outermost, both from 0 to their count.
#include <optional>
#include <string>

#include "runtime/types.h"
#include "model/input/bv_input.h"

namespace qn7 {

using BatchFileTable = decltype(BvInput::Bv_BatchFiler);

// The highest indexes of the table: area zones and time zones.
inline constexpr int kBatchAreaMax = 10;
inline constexpr int kBatchTimeMax = 7;

// Writes (direction 1) or reads (direction 2) the whole list at the current position of a text
// file already open for Output or Input, from and into the current project's Bv_ZonAntalArea,
// Bv_ZonAntalTime and Bv_BatchFiler. Values are taken in file order; keys are not compared.
// Returns 1 when every line was handled, else the answer to the end-of-file question (6 or 7),
// after which no further line is handled. Counts beyond the table (more than 10 area zones, 7
// time zones, or below 0) raise error 9 before any entry is handled; a text where a number
// belongs raises its conversion error.
Integer BatchListFileIO(int fileNumber, Integer direction);

// The layout a batch list holds: its zone counts and its table.
struct BatchListLayout {
  Single areas = 0.0f;
  Single times = 0.0f;
  BatchFileTable table{};
};
// Reads the batch list at `path` with the reader above and returns its layout; the co-run
// set-up in memory stays as it was. A missing file or one that cannot be read whole is reported
// with its path and gives nothing.
std::optional<BatchListLayout> ReadBatchListLayout(const std::string& path);

// Lets the user choose a batch list and loads it into the current project; true when loaded.
// `chosenPath` receives the chosen path, also when the load fails. A cancel in the dialog ends
// quietly; a missing file shows "NoFile:" with its path; a file that cannot be read whole is
// reported and changes nothing.
bool LoadBatchList(std::string* chosenPath = nullptr);
// Lets the user choose a file and writes the current layout into it; true when written. The
// project folder setting follows the chosen file. A failure is reported and leaves an existing
// file as it was.
bool SaveBatchList();

// Copies every entry of `source` into `destination`.
void CopyStringTable2D(BatchFileTable& destination, const BatchFileTable& source);

}  // namespace qn7
