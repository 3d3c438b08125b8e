#pragma once
// The rules of the construction summary's own inputs, free of widgets: the summary line of the
// envelope's conductance and mean heaviness, the orientation, room height and volume, the
// heaviness options and the storey totals, and the default windows and roof.
#include <optional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct ConstructionWorkSet;

// Language texts the summary uses by number.
inline constexpr Integer kSummaryUaText = 395;         // before the conductance total
inline constexpr Integer kSummaryHeavinessText = 397;  // before the mean heaviness factor
inline constexpr Integer kRoomHeightPlaceholderText = 415;
inline constexpr Integer kRecomputeFailedTitle = 418;
inline constexpr Integer kRecomputeAreaText = 419;
inline constexpr Integer kRecomputeFiguresText = 420;
inline constexpr Integer kRecomputeStartText = 421;
inline constexpr Integer kAngleRejectedText = 422;
inline constexpr Integer kDefaultValuesQuestion = 401;

// The summary line from the pending set: UA of the opaque parts (roof windows, windows and doors
// taken out), UA of the roof windows, windows and doors, and the mean heaviness factor of the
// roof and the net walls. With no roof and no net wall the factor has nothing to weigh and is 0.
struct SummaryLineFigures {
  Single opaqueUA = 0.0f;
  Single glazedUA = 0.0f;
  Single meanHeaviness = 0.0f;
};
SummaryLineFigures SummaryLineOf(const ConstructionWorkSet& w);

// A conductance total cut (not rounded) to three significant digits, in kW/°C from 1000 W/°C,
// with the system's decimal sign: "999 W/°C", "1.99 kW/°C"; "0 W/°C" for 0 or less.
std::string ConductanceText(Single total);

// The two captions of the summary line, after the run tables' preview of Lv_EnvelopeUA(6) and
// (8) and Rv_TotalTyngd has been written from the pending set.
struct SummaryLineCaptions {
  std::string uaText;         // ua_text(0)
  std::string heavinessText;  // ua_text(1)
};
SummaryLineCaptions RefreshSummaryLine();

// The recompute after an envelope edit: the envelope UA (roof windows not taken out of the roof)
// and the mean heaviness factor; no factor when roof and net walls have no area.
struct EnvelopeRecompute {
  Single ua = 0.0f;
  std::optional<Single> meanHeaviness;
};
EnvelopeRecompute EnvelopeRecomputeOf(const ConstructionWorkSet& w);
// ua_text(0) after that recompute: text 395, the UA cut to thousandths, " W/°C".
std::string RecomputeUaCaption(Single ua);

// The stored rotation as the box shows it: from 315 degrees on, the angle less 360.
Single ShownOrientation(Single angle);

// An angle typed into the orientation box, brought into 0..360 and then to -45..45. One angle
// outside is refused (message 422); a second one in a row becomes 0. `angleRejected` is the
// dialog's memory of the first refusal.
struct OrientationCheck {
  enum class Outcome { Accepted, Zeroed, Refused } outcome = Outcome::Accepted;
  Single angle = 0.0f;  // the box's new value when accepted
};
OrientationCheck CheckOrientation(double typed, Integer& angleRejected);

// Room height from volume and area, rounded to a millimetre; none for an area of 0.
std::optional<double> RoomHeightOf(double volume, double area);
// Inner volume from area and room height, whole m³ cut down.
double VolumeOf(double area, double height);

// The heaviness option of a heat capacity (the unit of Lv_MaxStoreEffekt): 0 heavy above
// 1 250 000, 2 light below 300 000, else 1 medium.
Integer HeavinessOptionOf(double capacity);
// The capacity an option presets: "2000000", "500000", "100000" for 0 heavy, 1 medium, 2 light.
const char* HeavinessPresetText(Integer option);
// The own value the box offers: the stored hours, else the capacity in hours rounded up.
Integer OwnHeavinessHoursShown(Integer storedHours, Single heatCapacity);
// A typed own value as a 16-bit whole number (halves to even); none beyond that range.
std::optional<Integer> OwnHeavinessHours(double typed);

// The total floor area from the storeys and the area per storey.
double StoreyTotalArea(double storeys, Single areaPerStorey);

// The default windows and roof of a new project, into the pending set.
void FillDefaultWindows(ConstructionWorkSet& w);
void FillDefaultRoof(ConstructionWorkSet& w);

}  // namespace qn7
