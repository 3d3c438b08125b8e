/*
 * Moves the airing limits between the dialog's texts and the working set, for the user day that
 * USERDAY_I names. Loading and OK each read that index anew, so it must stay the same while the
 * dialog is open, or the values land on the other day.
 */
#include "dialogs/hvac/window_airing_limits.h"

#include <exception>

#include "model/hvac/climate_control_work_set.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

ExtremTexts LoadExtrem() {
  const Integer u = runTables().USERDAY_I;
  const ClimateControlWorkSet& w = ClimateWork();
  ExtremTexts texts;
  for (int k = 0; k < kExtremItems; ++k) {
    texts.vard[static_cast<std::size_t>(k)] = CStr(w.Lvt_extrem(u, kExtremDay, k));
    texts.varn[static_cast<std::size_t>(k)] = CStr(w.Lvt_extrem(u, kExtremNight, k));
  }
  return texts;
}

bool extrem_OK_Click(const ExtremTexts& typed) {
  try {
    // All values are gathered here first, so that a refusal at the last box leaves the table as it
    // was.
    std::array<Single, kExtremItems> day{}, night{};
    for (std::size_t k = 0; k < static_cast<std::size_t>(kExtremItems); ++k) {
      for (const bool isDay : {true, false}) {
        const double v = NumValue(std::string_view(isDay ? typed.vard[k] : typed.varn[k])).ToDouble();
        // The bound itself passes: -100 is accepted, -100.5 refused. The first refused value ends
        // the check, so one message appears however many are too low.
        if (v < kExtremLowest) {
          MsgBox(popt().Language().Strings(kExtremRefusedText), vbOKOnly);
          return false;
        }
        (isDay ? day : night)[k] = CSng(v);
      }
    }
    const Integer u = runTables().USERDAY_I;
    ClimateControlWorkSet& w = ClimateWork();
    for (int k = 0; k < kExtremItems; ++k) {
      w.Lvt_extrem(u, kExtremDay, k) = day[static_cast<std::size_t>(k)];
      w.Lvt_extrem(u, kExtremNight, k) = night[static_cast<std::size_t>(k)];
    }
    return true;
  } catch (const std::exception&) {
    MsgBox(popt().Language().Strings(kExtremRefusedText), vbOKOnly);
    return false;
  }
}

}  // namespace qn7
