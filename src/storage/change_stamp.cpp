#include "storage/change_stamp.h"

#include <cmath>
#include <cstdio>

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
  if (stamp == kUneditedChangeTime) return popt().Language().Strings(kNewProjectText);
  // A reader takes yymmddhhmmss for a number: the moment is written as the file dates are shown
  // (YYYY/MM/DD hh:mm:ss). A stamp that is no such moment (a damaged or hand-made file) shows its
  // digits.
  if (stamp >= 0 && stamp < kUneditedChangeTime && stamp == std::floor(stamp)) {
    auto rest = static_cast<long long>(stamp);
    const auto take = [&rest] {
      const int two = static_cast<int>(rest % 100);
      rest /= 100;
      return two;
    };
    const int second = take(), minute = take(), hour = take(), day = take(), month = take(), year = take();
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour <= 23 && minute <= 59 && second <= 59) {
      char text[32];
      std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", 2000 + year, month, day, hour, minute, second);
      return text;
    }
  }
  return CStr(stamp);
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
