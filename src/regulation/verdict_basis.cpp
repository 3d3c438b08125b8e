#include "regulation/verdict_basis.h"

#include <cmath>
#include <cstdint>

#include "calc/mean_u_value.h"
#include "model/climate/climate_loader.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "runtime/types.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace verdict_basis_detail {

constexpr Integer kNoVerdictText = 9378;
constexpr Integer kNotFiniteText = 9379;
constexpr Integer kImpossibleEnergyText = 9535;
constexpr Integer kImpossibleUmText = 9536;
constexpr Integer kImpossiblePowerText = 9537;
constexpr Integer kRunFailedText = 9538;
// Far above any building's use: a hundred times an old, badly insulated one's.
constexpr double kMostSpecificEnergy = 1.0e4;
constexpr Single kNoEnvelopeMeanU = -1.0f;
// Grey, as a row without a requirement: neither the green nor the red of a verdict.
constexpr std::int32_t kNoVerdictGrey = 0xC0C0C0;
constexpr std::int32_t kBlack = 0x000000;
// The help box where the frame's design puts it.
constexpr double kHelpLeft = 600;
constexpr double kHelpTop = 300;

std::string Text(Integer n) { return popt().Language().Strings(n); }

std::string Impossible(Integer text, Single figure) {
  std::string line = Text(text);
  const std::size_t at = line.find("%1");
  // Three decimals say which figure it is; a Single's last digits would say nothing.
  if (at != std::string::npos) line.replace(at, 2, RangeBoundText(std::round(static_cast<double>(figure) * 1000.0) / 1000.0));
  return Text(kNoVerdictText) + "\n" + line;
}

}  // namespace verdict_basis_detail

using namespace verdict_basis_detail;

std::optional<std::string> NoVerdictReason(const BBR_Class& check) {
  // Figures of another climate than the project's site are no figures of the project.
  if (ClimateIsNotTheProjectsSite()) return Text(kNoVerdictText) + "\n" + OtherClimateLine1() + "\n" + OtherClimateLine2();
  const FieldCheck area = CheckFieldValue(RangedField::FloorArea, Bv().Bv_Totalyta);
  if (!area.ok) return Text(kNoVerdictText) + "\n" + area.message;
  for (const Single figure : {check.SpecifikEnergi_ÄrVärde, check.SpecifikEnergi_Max, check.Effekt_ÄrVärde,
                             check.Effekt_MaxInstallerad, check.UM_Ärvärde, check.UM_Max}) {
    if (!std::isfinite(figure)) return Text(kNoVerdictText) + "\n" + Text(kNotFiniteText);
  }
  // A mean U no number holds is stored as no figure (-1), which an envelope without area is too.
  if (check.UM_Ärvärde == kNoEnvelopeMeanU && !MeanUValueIsANumber()) return Text(kNoVerdictText) + "\n" + Text(kNotFiniteText);
  if (runTables().Ps_RunErrorMet) return Text(kNoVerdictText) + "\n" + Text(kRunFailedText);
  // Energy bought and a loss are never below zero: a figure there comes from an input no
  // building has.
  for (const Single energy : {check.SpecifikEnergi_ÄrVärde, check.Värme_Köpt_ÄrVärde, check.Kylenergi_ÄrVärde}) {
    if (energy < 0.0f) return Impossible(kImpossibleEnergyText, energy);
  }
  if (check.SpecifikEnergi_ÄrVärde > kMostSpecificEnergy) return Impossible(kImpossibleEnergyText, check.SpecifikEnergi_ÄrVärde);
  // -1 is the mean U's own marker of an envelope without area, no figure.
  if (check.UM_Ärvärde < 0.0f && check.UM_Ärvärde != kNoEnvelopeMeanU) return Impossible(kImpossibleUmText, check.UM_Ärvärde);
  if (check.Effekt_ÄrVärde < 0.0f) return Impossible(kImpossiblePowerText, check.Effekt_ÄrVärde);
  return std::nullopt;
}

void ShowNoVerdict(FormAccess& res, const std::string& reason) {
  FormLayout& look = LayoutOf(res);
  for (int i = 0; i <= 2; ++i) {
    const ControlId value("BBR_Simulated", i);
    const ControlId limit("BBR_Demand", i);
    res.SetCaption(value, "-");
    res.SetCaption(limit, "-");
    res.SetBackColor(value, kNoVerdictGrey);
    res.SetBackColor(limit, kNoVerdictGrey);
    look.SetForeColor(value, kBlack);
  }
  for (const char* name : {"BBR_Frame", "BBR_StorCheck", "BBR_ElCheck", "BBRShowHelp", "BBR_ShowHelp_Text"})
    res.SetBackColor(name, kNoVerdictGrey);
  look.SetForeColor("BBR_ShowHelp_Text", kBlack);
  look.SetLeft("BBRShowHelp", kHelpLeft);
  look.SetTop("BBRShowHelp", kHelpTop);
  res.SetCaption("BBR_ShowHelp_Text", reason);
  res.SetVisible("BBRShowHelp", true);
}

}  // namespace qn7
