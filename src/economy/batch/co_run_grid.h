#pragma once
// The grid of a co-run dialog brought into line with the co-run table: which cells, zone headers,
// stripes and labels show and what they read, the area distribution (total area, area of every
// cell, share of every area zone) written back into the table, the stacked area bar and the
// three segments of the time-zone editor's bar. The windows only apply what this gives.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/input/bv_input.h"
#include "runtime/types.h"

namespace qn7 {

// The older dialog (Batch) and the newer one (Batch_New) differ in a few texts and places.
enum class CoRunDialogKind { Older, Newer };

struct CoRunBarBox {
  double top = 0;     // fractions of the bar's height
  double bottom = 0;
  Long colour = 0;    // RGB as the platform's colours take it
};

struct CoRunGrid {
  double totalArea = 1;
  std::array<Single, 11> areaShare{};
  std::string sumAreaText;           // the total-area box's new text
  bool sumAreaTextSet = false;       // the redraw wrote the box
  bool sumAreaEnabled = true;
  bool notImplemented = false;       // an area mode the redraw does not know ("Not impl.")
  // Count controls.
  bool addTimeZonesShown = false, timeCountShown = false, oneAreaZoneEnabled = false;
  bool addAreaZonesShown = false, areaCountShown = false, oneTimeZoneEnabled = false;
  // Cells a1(10 t + a): shown, and whether they carry the "file chosen" caption.
  std::array<bool, 70> cellShown{};
  std::array<bool, 70> cellHasFile{};
  std::array<std::string, 10> areaHeaders{};
  std::array<bool, 10> areaHeaderShown{};
  std::array<std::string, 7> timeHeaders{};
  std::array<bool, 7> timeHeaderShown{};
  bool notAllFile = false;
  bool timeno = false;
  // Stripes, labels and the bar.
  bool barShown = false;
  Integer gridRight = 0;             // X, twips: 10 past the last visible column
  std::array<bool, 10> stripeShown{};
  std::array<std::string, 10> labels{};
  std::array<bool, 10> labelShown{};
  Integer labelLeft = 0;
  std::vector<CoRunBarBox> bar;
};

// The redraw: `typedTotal` is the total-area box's text, `zoneArea` the dialog's area per area
// zone (1..10), which the percent mode fills.
CoRunGrid RedrawCoRunGrid(BvInput& bv, std::string_view typedTotal, Integer timeSumWrong, CoRunDialogKind kind,
                          std::array<Single, 12>& zoneArea);

// The zone colours of the stripes and the bar, zone 1 first.
const std::array<Long, 10>& CoRunZoneColours();

// The time-zone editor's bar for zone `zone` on a gauge at `left` and `width` (twips): three
// segments, each shown or hidden, red for the zone's own share, white for the others'.
struct CoRunTimeSegment {
  bool shown = false;
  bool red = false;
  double left = 0;
  double width = 0;
};
std::array<CoRunTimeSegment, 3> CoRunTimeBar(const BvInput& bv, Integer zone, double left, double width);

// Grid geometry, twips.
inline constexpr Integer kCoRunCellPitch = 1560;
inline constexpr Integer kCoRunCellWidth = 1575;
inline constexpr Integer kCoRunRowPitch = 240;
inline constexpr Integer kCoRunCellHeight = 255;
inline constexpr Integer kCoRunStripeLeft = -120;
// The grid's origin G and the area bar's width, by dialog.
Integer CoRunGridOrigin(CoRunDialogKind kind);
Integer CoRunBarWidth(CoRunDialogKind kind);

}  // namespace qn7
