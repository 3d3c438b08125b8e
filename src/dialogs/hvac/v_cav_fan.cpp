/*
 * Produces the texts of the SFP exponent choice and of the air-chain frame from plain values,
 * without touching the form. The chain temperatures and the fans' temperature rise are read from
 * the same run at the same day part and outdoor temperature, so the captions belong together.
 */
#include "dialogs/hvac/v_cav_fan.h"

#include "dialogs/hvac/v_cav_fields.h"
#include "model/hvac/ventilation_losses.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

CavExponentChoice CavExponentForOption(int option) {
  switch (option) {
    case 1: return {true, CavNumberText(2.0), false};
    case 2: return {true, CavNumberText(2.5), false};
    case 3: return {true, CavNumberText(3.0), false};
    default: return {false, {}, true};
  }
}

CavChainTexts CavChainTemperatures(const RunTables& run, Integer userDay, Integer dayPart, std::string_view outdoorText) {
  const double T = CDbl(NumValue(outdoorText));
  // A day part other than 2 reads as day, so the tables get 1 or 2.
  const Integer d = dayPart == 2 ? 2 : 1;
  const LossesTemperatures v = ReadLossesTemperatures(run, userDay, d, T);
  CavChainTexts out;
  for (std::size_t i = 0; i < out.intemp.size(); ++i) out.intemp[i] = Format(v.supply[i], "0.00");
  for (std::size_t i = 0; i < out.uttemp.size(); ++i) out.uttemp[i] = Format(v.exhaust[i], "0.00");
  // The fans' warming of the air, not their electric power as the losses viewer shows.
  const double rise = run.Lv_FanTempRiseClass.at(d, LossesViewClass(T));
  // With a rise of 2 °C the four shares are 0.02, 0.1, 0.2 and 0.5 °C.
  constexpr double kShares[4] = {0.01, 0.05, 0.1, 0.25};
  for (Integer i = 0; i < 4; ++i) out.chtemp[i] = FanPowerShareText(i, rise * kShares[i]);
  return out;
}

}  // namespace qn7
