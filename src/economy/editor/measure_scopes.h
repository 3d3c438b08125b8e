#pragma once
// The measure editor's overlays that are data rather than a type's panel: the detail rows, the
// information and reference texts, the room types and the zones of a composite building a
// measure is limited to.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/economy/total_analys_atgard_class.h"
#include "runtime/types.h"

namespace qn7 {

class MeasurePanels;

// The part of a path after its last separator, with every ".qn7" and ".QN7" taken out.
std::string ShortName(std::string_view path);

inline constexpr int kDetailRows = 21;

struct DetailRow {
  std::string caption, value, unit;
  bool text = false;  // a file name chosen on the file panel, kept in DetaljText
};
// The detail panel's rows as it opens (at most 21).
std::vector<DetailRow> DetailRows(TotalAnalysÅtgärdClass& m);
// The panel's OK: every value into the measure. A number row refuses a text that is no number or
// a number outside the range of what the row holds, with a message naming the row, and nothing
// is stored; a text row keeps its text, an empty one as "ingen".
bool StoreDetailRows(TotalAnalysÅtgärdClass& m, const std::vector<std::string>& values);

// The file panel's choice for a text row: a horizon description file, the project folder
// following it. Nothing when the choice is cancelled.
std::optional<std::string> ChooseDetailFile();

// The information screen's OK: the information and the reference text; on the losses panel also
// its sixteen values and two ticks, as the panel shows them.
void StoreInformation(TotalAnalysÅtgärdClass& m, const std::string& information, const std::string& reference,
                      MeasurePanels& panels);

// One check box of the room-type list: the room type, its caption, the measure's choice and its
// place in twips inside the frame (the first column 21 boxes, then 20 each).
struct RoomBox {
  Integer roomType = 0;
  std::string caption;
  Integer value = 0;
  int left = 0, top = 0;
};
inline constexpr int kMostRoomBoxes = 100;  // the room-type names end at 100
std::vector<RoomBox> RoomBoxes(const TotalAnalysÅtgärdClass& m);
void StoreRoomBoxes(TotalAnalysÅtgärdClass& m, const std::vector<RoomBox>& boxes);

// The zone grid: which area columns (1..10) and time rows (1..7) show, their captions, and the
// measure's choices, kept by area and time zone.
struct ZoneGrid {
  int areas = 0, times = 0;
  std::vector<std::string> areaCaptions;  // per shown area column
};
ZoneGrid Zones(Integer areaZones, Integer timeZones);

}  // namespace qn7
