#include "storage/change_stamp.h"

#include "common/app_state.h"
#include "model/input/pv_input.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {
constexpr Integer kNewProjectText = 4357;
}  // namespace

std::string ChangeStampText(double stamp) {
  return stamp == kUneditedChangeTime ? popt().Language().Strings(kNewProjectText) : CStr(stamp);
}

double ChangeTimeStamp(Date moment) {
  // Every intermediate value is a whole number below 10^12, so the doubles are exact.
  double stamp = Year(moment) % 100;
  stamp = stamp * 100 + Month(moment);
  stamp = stamp * 100 + Day(moment);
  stamp = stamp * 100 + Hour(moment);
  stamp = stamp * 100 + Minute(moment);
  stamp = stamp * 100 + Second(moment);
  return stamp;
}

void MarkProjectChanged() {
  // One reading of the clock: time and date read apart could straddle midnight and stamp the
  // last second of one day with the date of the next.
  Pv().Pv_ChangeTime = ChangeTimeStamp(Now());
  appState().Pl_InputChanged = false;
}

void MarkProjectUnchanged() { appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime; }

}  // namespace qn7
