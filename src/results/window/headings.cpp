/*
 * Builds heading texts from the unit and cost settings, and fills the help panel. `HeadingFor`
 * makes the one choice of quantity and bracket text, so `HeadWithSort` and `GetSortText` cannot
 * disagree. The unit names it points to are written by `SetHeadingUnitTexts`, which must run again
 * after a unit change.
 */
#include "results/window/headings.h"

#include "model/supply/heat_supply_cost.h"
#include "results/window/result_window_vars.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "results/window/result_window_rows.h"
#include "runtime/convert.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {


// `sort` points at a string inside the settings, not a copy, so use a `Heading` at once.
struct Heading {
  Integer text;
  const std::string* sort;
};

// The quantity text and the bracketed text; a chart title switches to cost with the cost switch
// alone, the figures' heading only when the table switch is on as well.
Heading HeadingFor(Integer Mode1, Integer Mode2) {
  const ProgramSettings& s = popt();
  const bool chart = Mode2 == 0;
  // With `UseEnergyCost` 1 and `UseEnergyCostTable` 0, a chart title takes text 7027 with the cost
  // text, while the figures' heading keeps 2871 with the energy unit.
  if (Mode1 == 1) {
    if (s.UseEnergyCost == 1 && (chart || s.UseEnergyCostTable == 1)) return {7027, &s.EnergyCostSort};
    return {chart ? Integer{7024} : Integer{2871}, &s.StaplesPropESortText};
  }
  if (s.UsePowerCost == 1 && (chart || s.UsePowerCostTable == 1)) return {7025, &s.PowerCostSort};
  return {chart ? Integer{7023} : Integer{2875}, &s.StaplesPropPSortText};
}

}  // namespace

std::string HeadWithSort(Integer Mode1, Integer Mode2) {
  const Heading h = HeadingFor(Mode1, Mode2);
  return ResText(h.text) + " [" + *h.sort + "]";
}

std::string GetSortText(Integer Mode1, Integer Mode2) { return *HeadingFor(Mode1, Mode2).sort; }

void SetHeadingUnitTexts() {
  ProgramSettings& s = popt();
  s.StaplesPropESortText = EnergyUnitText(static_cast<double>(s.StaplesPropESort));
  s.StaplesPropPSortText = PowerUnitText(static_cast<double>(s.StaplesPropPSort));
}

std::string CostViewHeatPriceNote() { return CostViewHeatPriceNote(popt().EnergyCostHeatOwn != 0); }

std::string CostViewHeatPriceNote(bool own) {
  const HeatPriceInUse heat = CostViewHeatPrice(own);
  // The wording follows `heat.own`, which comes back with the price, not the argument.
  return ResText(9814) + " " + CStr(heat.price) + " " + popt().EnergyCostSort + "/kWh, " +
         ResText(heat.own ? 9816 : 9815);
}

void Help_N_Click(FormAccess& Res, Integer Index) {
  Res.SetCaption({"HelpText", 1}, ResText(7046));
  // An index other than 0 or 1 leaves the previous help text standing.
  if (Index == 0) Res.SetCaption({"HelpText", 0}, ResText(2906) + "\r" + ResText(3230));
  if (Index == 1) Res.SetCaption({"HelpText", 0}, ResText(2905) + "\r" + ResText(3230));
  LayoutOf(Res).BringToFront("HelpMenu");
  Res.SetVisible("HelpMenu", true);
}

void HelpCancel_Click(FormAccess& Res) { Res.SetVisible("HelpMenu", false); }

void HelpMenu_Click(FormAccess& Res) { Res.SetVisible("HelpMenu", false); }

void HelpE_Click(FormAccess& Res, Integer Index) { ShowRowHelp(Res, Index); }

}  // namespace qn7
