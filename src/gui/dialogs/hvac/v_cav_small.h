#pragma once
// The window that the constant-air-volume dialog's fan-schedule buttons open: the day-schedule
// editor PowerSche, installed by the schedule editor when it is built. Not installed, the buttons
// that need it are greyed with the "not available yet" tip.
#include <functional>
#include <string>

namespace qn7::gui {

struct VCavScheduleLinks {
  // Shows PowerSche modeless with its ID box holding the text given; "9" is the fan schedule of
  // the dialog's schedule group (CavCopies().ProjectShemas, user day USERDAY_I).
  std::function<void(const std::string& id)> ShowPowerSche;
};
VCavScheduleLinks& vCavScheduleLinks();

}  // namespace qn7::gui
