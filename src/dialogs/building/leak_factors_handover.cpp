/*
 * Turns the leakage-factor window's solved figures into texts for the construction summary, or
 * warns and hands back an empty optional, which the caller must test before use.
 */
#include "dialogs/building/leak_factors_handover.h"

#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

std::optional<LeakSummaryTexts> LeakFactorsForSummary(const LeakFactorsView& view) {
  if (!view.solved) {
    MsgBox(popt().Language().Strings(kLeakFactorsNoResultText), vbExclamation);
    return std::nullopt;
  }
  return LeakSummaryTexts{CStr(view.results.N0), CStr(view.results.N20)};
}

}  // namespace qn7
