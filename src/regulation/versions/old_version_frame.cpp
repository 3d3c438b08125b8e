#include "regulation/versions/old_version_frame.h"

#include <string>

#include "calc/mean_u_value.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "regulation/regulation_texts.h"
#include "regulation/verdict.h"
#include "settings/form_translation.h"

namespace qn7::old_frame {

namespace frame_parts {

constexpr int kEnergyRow = 0;
constexpr int kPowerRow = 1;
constexpr int kURow = 2;
constexpr int kTablesHelpSwitch = 1;

const char* const kFailed = "UPPFYLLER EJ BBR KRAV!";
const char* const kMet = "UPPFYLLER BBR KRAV!";

// What the frame shows of the building beside the check's own figures.
struct BuildingFigures {
  Single power = 0.0f;  // installed electric heating power, kW
  Single meanU = 0.0f;  // W/m² K
};

BuildingFigures Figures() { return {MyPrimEnergy()->ElectricHeatingPower(), CalcMeanUValue()}; }

// Colours a building value by its verdict; true when it fails.
bool ColourValue(FormLayout& look, int row, Verdict verdict) {
  const ControlId value("BBR_Simulated", row);
  switch (verdict) {
    case Verdict::NotMet: look.SetForeColor(value, kFailValue); return true;
    case Verdict::Met: look.SetForeColor(value, kPassValue); return false;
    case Verdict::NoVerdict: look.SetForeColor(value, kNoVerdictValue); return false;
  }
  return false;
}

// Places the pop-up beside `anchor`, green with white left-aligned text, shown when the tables'
// help boxes are on.
void PlacePopUp(FormAccess& window, const ControlId& anchor) {
  FormLayout& look = LayoutOf(window);
  look.SetLeft("BBRShowHelp", 0);
  if (window.HasControl(anchor)) look.SetTop("BBRShowHelp", look.Top(anchor));
  window.SetBackColor("BBRShowHelp", kPassValue);
  window.SetBackColor("BBR_ShowHelp_Text", kPassValue);
  look.SetForeColor("BBR_ShowHelp_Text", kPopUpText);
  look.SetAlignment("BBR_ShowHelp_Text", kAlignLeft);
  window.SetVisible("BBRShowHelp", appState().HelpBoxSwitches.at(kTablesHelpSwitch));
}

// Writes the pop-up's text with its verdict line; a failure turns it red.
void Explain(FormAccess& window, const std::string& text, Verdict verdict) {
  std::string caption = text;
  if (verdict != Verdict::NoVerdict) caption += std::string("\r") + (verdict == Verdict::NotMet ? kFailed : kMet);
  window.SetCaption("BBR_ShowHelp_Text", caption);
  if (verdict == Verdict::NotMet) {
    window.SetBackColor("BBRShowHelp", kFailValue);
    window.SetBackColor("BBR_ShowHelp_Text", kFailValue);
  }
}

}  // namespace frame_parts

void FillForm(FormAccess& window, BBR_Class& owner, NoRequirement rule) {
  using namespace frame_parts;
  FormLayout& look = LayoutOf(window);
  const BBR_Class& m = owner;
  window.SetCaption(ControlId("BBR_Variable", kEnergyRow), CaptionByLanguage("Energi [kWh/m²]", "Energy [kWh/m²]"));
  window.SetCaption(ControlId("BBR_Variable", kPowerRow), CaptionByLanguage("Eleffekt [kW]", "Electrical power [kW]"));
  window.SetCaption(ControlId("BBR_Variable", kURow), "Um [W/m²·°C]");
  window.SetCaption("BBR_ZON_Head", CaptionByLanguage("Klimatzon:", "Climate zone:"));
  window.SetCaption("BBR_ElCheck", "BBR_ElCheck");
  window.SetCaption("BBR_StorCheck", "normal");
  window.SetVisible("BBR_ElCheck", m.ElUppvärmt == 1);
  window.SetCaption("BBR_Version", m.VersionsNamn());
  window.SetVisible("BBR_StorCheck", m.NormalStorlek == 1);
  window.SetCaption("BBR_Byggnad", RegulationText(owner.ByggnadsNamnet()));
  window.SetCaption("BBR_ZON", owner.ZonNamnet());

  const BuildingFigures b = Figures();
  const auto requirement = [rule](Single limit, const char* pattern) {
    if (rule == NoRequirement::AsText && limit == kNoRequirement) return std::string("Inget krav");
    return Format(limit, pattern);
  };
  bool failed = false;
  window.SetCaption(ControlId("BBR_Demand", kEnergyRow), requirement(m.SpecifikEnergi_Max, "0.0"));
  window.SetCaption(ControlId("BBR_Simulated", kEnergyRow), Format(m.SpecifikEnergi_ÄrVärde, "0.0"));
  failed |= ColourValue(look, kEnergyRow, Judge(m.SpecifikEnergi_ÄrVärde, m.SpecifikEnergi_Max));
  window.SetCaption(ControlId("BBR_Demand", kPowerRow), requirement(m.Effekt_MaxInstallerad, "0.0"));
  window.SetCaption(ControlId("BBR_Simulated", kPowerRow), Format(b.power, "0.0"));
  failed |= ColourValue(look, kPowerRow, Judge(b.power, m.Effekt_MaxInstallerad));
  window.SetCaption(ControlId("BBR_Demand", kURow), Format(m.UM_Max, "0.000"));
  window.SetCaption(ControlId("BBR_Simulated", kURow), Format(b.meanU, "0.000"));
  failed |= ColourValue(look, kURow, Judge(b.meanU, m.UM_Max));

  const std::int32_t frame = failed ? kFailFrame : kPassFrame;
  const std::int32_t label = failed ? kFailLabel : kPassLabel;
  window.SetBackColor("BBR_Frame", frame);
  window.SetBackColor("BBR_StorCheck", frame);
  window.SetBackColor("BBR_ElCheck", frame);
  window.SetBackColor("BBRShowHelp", label);
  for (int row = kEnergyRow; row <= kURow; ++row) window.SetBackColor(ControlId("BBR_Demand", row), label);
  // The values carry their verdict in their text colour; a background that another version's fill
  // left behind could be that very colour and hide them.
  for (int row = kEnergyRow; row <= kURow; ++row) window.SetBackColor(ControlId("BBR_Simulated", row), label);
}

void MoveInForm_Demand(FormAccess& window, BBR_Class& owner, Integer Index) {
  using namespace frame_parts;
  PlacePopUp(window, ControlId("BBR_Demand", Index));
  const BBR_Class& m = owner;
  switch (Index) {
    case kEnergyRow:
      Explain(window, "Max specifik energi\rfår vara " + Format(m.SpecifikEnergi_Max, "0.0") + " kWh / m²",
              Judge(m.SpecifikEnergi_ÄrVärde, m.SpecifikEnergi_Max));
      break;
    case kPowerRow:
      Explain(window, "Max installerad effekt\rfår vara " + Format(m.Effekt_MaxInstallerad, "0.00") + "kW",
              Judge(MyPrimEnergy()->ElectricHeatingPower(), m.Effekt_MaxInstallerad));
      break;
    case kURow:
      Explain(window, "Byggnadens medel uvärde\rfår vara max " + Format(m.UM_Max, "0.0") + " W/m²,°C",
              Judge(CalcMeanUValue(), m.UM_Max));
      break;
    default: break;
  }
}

void MoveInForm_Actual(FormAccess& window, BBR_Class& owner, Integer Index) {
  using namespace frame_parts;
  PlacePopUp(window, ControlId("BBR_Simulated", Index));
  const BBR_Class& m = owner;
  switch (Index) {
    case kEnergyRow:
      Explain(window, "Specifik energi = " + Format(m.SpecifikEnergi_ÄrVärde, "0.00") + " kWh / m²",
              Judge(m.SpecifikEnergi_ÄrVärde, m.SpecifikEnergi_Max));
      break;
    case kPowerRow: {
      const Single power = MyPrimEnergy()->ElectricHeatingPower();
      const std::string text = power == 0.0f ? std::string("Ingen installerad eleffekt\rför uppvärmning!")
                                             : "Max effektbehov är " + Format(power, "0.00") + "kW";
      Explain(window, text, Judge(power, m.Effekt_MaxInstallerad));
      break;
    }
    case kURow: {
      const Single u = CalcMeanUValue();
      Explain(window, "Byggnadens\rmedel uvärde = " + Format(u, "0.000") + " W/m²,°C", Judge(u, m.UM_Max));
      break;
    }
    default: break;
  }
}

}  // namespace qn7::old_frame
