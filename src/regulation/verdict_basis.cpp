#include "regulation/verdict_basis.h"

#include <cmath>
#include <cstdint>

#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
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
// Grey, as a row without a requirement: neither the green nor the red of a verdict.
constexpr std::int32_t kNoVerdictGrey = 0xC0C0C0;
constexpr std::int32_t kBlack = 0x000000;
// The help box where the frame's design puts it.
constexpr double kHelpLeft = 600;
constexpr double kHelpTop = 300;

std::string Text(Integer n) { return popt().Language().Strings(n); }

}  // namespace verdict_basis_detail

using namespace verdict_basis_detail;

std::optional<std::string> NoVerdictReason(const BBR_Class& check) {
  const FieldCheck area = CheckFieldValue(RangedField::FloorArea, Bv().Bv_Totalyta);
  if (!area.ok) return Text(kNoVerdictText) + "\n" + area.message;
  for (const Single figure : {check.SpecifikEnergi_ÄrVärde, check.SpecifikEnergi_Max, check.Effekt_ÄrVärde,
                             check.Effekt_MaxInstallerad, check.UM_Ärvärde, check.UM_Max}) {
    if (!std::isfinite(figure)) return Text(kNoVerdictText) + "\n" + Text(kNotFiniteText);
  }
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
