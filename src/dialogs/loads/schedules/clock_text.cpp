/*
 * Converts between minutes after midnight and clock texts. ClockTextMinutes does the parsing for
 * both readers: Klockslag_till_minuter turns a failed conversion into a beep and 0, while
 * IsTimeOfDay answers false, so a caller that must tell a bad text from midnight asks IsTimeOfDay
 * first.
 */
#include "dialogs/loads/schedules/clock_text.h"

#include <cmath>
#include <string>

#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

double ClockNumber(std::string_view text) { return NumValue(text).ToDouble(); }

}  // namespace

std::string Klockslag(double Minuts) {
  const double hours = std::floor(Minuts / 60.0);
  // Rounded before the modulo; fmod keeps the sign of the minutes.
  const double minutes = std::fmod(std::nearbyint(Minuts), 60.0);
  // A small negative value leaves -0.0 after the modulo; putting 0.0 in its place keeps a minus
  // sign out of the text.
  return Format(hours, "00") + ":" + Format(minutes == 0 ? 0.0 : minutes, "00");
}

double ClockTextMinutes(std::string_view text) {
  const std::size_t colon = text.find(':');
  // "8,5" gives 510 minutes.
  if (colon == std::string_view::npos) return ClockNumber(text) * 60.0;
  const double minutes = ClockNumber(text.substr(colon + 1));
  if (colon == 0) return minutes;
  return ClockNumber(text.substr(0, colon)) * 60.0 + minutes;
}

bool IsTimeOfDay(std::string_view text) {
  const std::size_t colon = text.find(':');
  // Without a colon the length is npos, so the whole text counts as hours.
  const std::string_view hours = text.substr(0, colon);
  const std::string_view minutes = colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
  const auto blank = [](std::string_view t) { return t.find_first_not_of(" \t") == std::string_view::npos; };
  if (blank(hours) && blank(minutes)) return false;
  if (!blank(hours) && !StrictNumber(hours)) return false;
  if (!blank(minutes) && !StrictNumber(minutes)) return false;
  // "8:60" is no clock time, though 8 hours and 60 minutes make 09:00.
  if (!blank(hours) && !blank(minutes)) {
    const double m = *StrictNumber(minutes);
    if (m < 0 || m >= 60) return false;
  }
  try {
    // Rounded before the test, so 1440.4 minutes still count as 24:00.
    const double t = std::nearbyint(ClockTextMinutes(text));
    return t >= 0 && t <= 1440;
  } catch (const RuntimeError&) {
    return false;
  }
}

Integer Klockslag_till_minuter(std::string_view text) {
  try {
    return CInt(ClockTextMinutes(text));
  } catch (const RuntimeError&) {
    Beep();
    return 0;
  }
}

}  // namespace qn7
