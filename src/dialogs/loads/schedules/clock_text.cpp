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
  return Format(hours, "00") + ":" + Format(minutes == 0 ? 0.0 : minutes, "00");
}

double ClockTextMinutes(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return ClockNumber(text) * 60.0;
  const double minutes = ClockNumber(text.substr(colon + 1));
  if (colon == 0) return minutes;
  return ClockNumber(text.substr(0, colon)) * 60.0 + minutes;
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
