/*
 * Turns a unit index into its display label through a fixed switch; an unknown index yields a
 * marker text instead of an error.
 */
#include "model/hvac/air_flow_class.h"

#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

std::string AirFlowClass::Sort(Integer index) {
  switch (index) {
    case 0:
      return "l/s m²";
    case 1:
      return "m³/min m²";
    case 2:
      return "m³/h m²";
    case 3:
      return "l/s";
    case 4:
      return "l/min";
    case 5:
      return "m³/s";
    case 6:
      return "m³/min";
    case 7:
      return "m³/h";
    case 8:
      return "1/h";
    // The word after the percent sign is looked up at each call, so it follows the current
    // language.
    case 9:
      return "% " + popt().Language().Strings(3850);
    case 10:
      return "cfm";
    case 11:
      return "cfm/ft²";
    default:
      return "<Class:AirFlow Unknown sort:" + CStr(index) + ">";
  }
}

}  // namespace qn7
