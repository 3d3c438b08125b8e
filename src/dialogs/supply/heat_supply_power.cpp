// The power page of the heat supply dialog: the power limit of the edited unit, the limit of its
// heat source (winter and summer), the exhaust-air alternative, the description of what the
// limit means in heat and electric power, and the older window's power choice.
#include <memory>
#include <string>

#include "dialogs/supply/heat_supply_dialog.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "model/hvac/draw_line_of_max_power_class.h"
#include "model/input/field_ranges.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr char kPowerPageLineFeed[] = "\n";
constexpr char kPowerPageFormat[] = "0.0";
// The box holding the heat-power COP is read within these bounds for the unit text.
constexpr Single kPowerPageCopLowest = 0.0001f;
constexpr Single kPowerPageCopHighest = 10000.0f;
// Catalogue heaters whose source power may be limited in the older window.
constexpr Integer kPowerPageSourceHeaters[] = {13, 12, 1};
constexpr Integer kPowerPageHeatPumpType = 2;
constexpr Integer kPowerPageSolarCellCop = 7;
constexpr int kPowerPageChoiceUnlimited = 1;
constexpr int kPowerPageChoiceLimited = 2;
constexpr int kPowerPageChoiceSolar = 3;

std::string PowerPageText(Integer n) { return popt().Language().Strings(n); }
constexpr Integer kPowerLimitCaptionText = 8009;
std::string PowerPageF(Single x) { return Format(x, kPowerPageFormat); }
bool PowerPageTicked(const FormAccess& f, const char* box) { return f.Value(box) == 1; }
Single PowerPageNumber(const FormAccess& f, const char* box) { return CSng(NumValue(f.Text(box))); }

void PowerPageShow(FormAccess& f, const char* name, bool visible, int index = kNoIndex) {
  f.SetVisible(ControlId(name, index), visible);
}

// The source limits of a unit: the newer window keeps them in the season fields, the older one
// in the values behind LimetedSourceHeatPowerValue_Def.
Single PowerPageWinter(const PrimärEnergiUnits& u, bool oldRole) {
  return oldRole ? u.LimetedSourceHeatPowerValue_Def(3) : u.LimetedSourceHeatPowerValue_V;
}
Single PowerPageSummer(const PrimärEnergiUnits& u, bool oldRole) {
  return oldRole ? u.LimetedSourceHeatPowerValue_Def(4) : u.LimetedSourceHeatPowerValue_S;
}

}  // namespace

void HeatSupplyDialog::DescribePower() {
  FormAccess& f = Form();
  const PrimärEnergiUnits& u = *EditUnit;
  const bool oldRole = IsOldRole();

  // The best COP of the stated one and the four corners.
  Single c = u.LimitedPowerTypeData;
  for (const Single corner :
       {u.COPBrineHighHeatCircHigh, u.COPBrineLowHeatCircHigh, u.COPBrineLowHeatCircLow, u.COPBrineHighHeatCircLow})
    if (corner > c) c = corner;

  const bool compressorInput = f.Value(ControlId("LimetedPowerInputType", 0)) != 0;
  // A heat pump's limit box is named as the power it limits, the other units' as a power.
  if (f.HasControl("LimetedPowerCap"))
    f.SetCaption("LimetedPowerCap", u.Heater_TypeNr == 2 ? HeatPumpPowerLimitCaption(!compressorInput,
                                                                                      PowerPageNumber(f, "LimetedPowerInputTypeData"))
                                                         : PowerPageText(kPowerLimitCaptionText));
  Single pc = 0.0f;
  if (compressorInput) {
    pc = u.LimitedPower;
  } else if (u.LimitedPowerTypeData > 0.0f) {
    pc = u.LimitedPower / u.LimitedPowerTypeData;
  }
  const Single ph = pc * c;

  // A heat pump that takes P from its source needs P / (c - 1) of compressor power.
  const Single winter = PowerPageWinter(u, oldRole);
  const Single summer = PowerPageSummer(u, oldRole);
  Single pcW = 0.0f;
  Single pcS = 0.0f;
  if (c > 1.0f) {
    pcW = winter / (c - 1.0f);
    pcS = summer / (c - 1.0f);
  }
  const Single phW = pcW * c;
  const Single phS = pcS * c;

  std::string text = PowerPageText(8010) + " " + PowerPageF(ph) + " kW" + kPowerPageLineFeed + PowerPageText(8011) +
                     " " + PowerPageF(pc) + " " + PowerPageText(8012) + " " + PowerPageF(c);
  const bool sourceLimited = PowerPageTicked(f, "LimetedSourcePower");
  if (sourceLimited) {
    const std::string copPart = " " + PowerPageText(8014) + " " + PowerPageF(c);
    if (winter == summer) {
      if (phW < ph) text += kPowerPageLineFeed + PowerPageText(8013) + " " + PowerPageF(phW) + copPart;
    } else {
      if (phW < ph) text += kPowerPageLineFeed + PowerPageText(8015) + " " + PowerPageF(phW) + copPart;
      if (phS < ph) text += kPowerPageLineFeed + PowerPageText(8016) + " " + PowerPageF(phS) + copPart;
    }
  }
  f.SetCaption("ProdHeat", text);
  if (!oldRole) return;

  // The unit text beside the limit converts between electric and heat power, from the boxes. A
  // heating factor the box's range refuses (0, say) the unit never took: the factor a run holds
  // the compressor by is the unit's, so the electric power shown is the one the run uses.
  const Single p = PowerPageNumber(f, "LimetedPower");
  const FieldCheck typedCop = CheckFieldText(RangedField::HeatPumpPointCOP, f.Text("LimetedPowerInputTypeData"));
  Single h = typedCop.ok ? static_cast<Single>(typedCop.value) : u.LimitedPowerTypeData;
  if (h < kPowerPageCopLowest) h = kPowerPageCopLowest;
  if (h > kPowerPageCopHighest) h = kPowerPageCopHighest;
  Single heatPower = p;
  if (compressorInput) {
    heatPower = h * p;
    f.SetCaption("LimetedPowerSort", CaptionByLanguage("[kW el] => Värme ca ", "[kW electricity] => heat about ") +
                                         PowerPageF(heatPower) + "kW");
  } else {
    f.SetCaption("LimetedPowerSort", CaptionByLanguage("[kW värme] => El ca ", "[kW heat] => electricity about ") +
                                         PowerPageF(HeatPumpCompressorLimit(1, p, h)) + "kW");
  }
  if (!sourceLimited) return;
  const Single v = PowerPageNumber(f, "LimetedSourcePowerValue_v");
  const Single s = PowerPageNumber(f, "LimetedSourcePowerValue_s");
  f.SetCaption(ControlId("Label30", 1), heatPower < v && heatPower < s
                                            ? "Sommar   OBS! Dessa effekter är större än värmepumpen kan utnyttja!"
                                            : "Sommar");
  if (SourcePowerTable().ModeNr > 1) ShowSourcePowerDiagram();
}

void HeatSupplyDialog::ShowSourcePowerDiagram() {
  Form().SetVisible("PictureCal", true);
  Canvas* picture = Host().PictureCalCanvas();
  if (picture == nullptr) return;
  if (!MaxPowerLineDrawer) MaxPowerLineDrawer = std::make_shared<DrawLIneOfMaxPower_Class>();
  MaxPowerLineDrawer->DrawFig(*picture, SourcePowerTable(), 0);
}

void HeatSupplyDialog::SourcePowerTableStored() {
  if (SourcePowerTable().ModeNr == 2) {
    ShowSourcePowerDiagram();
  } else {
    Form().SetVisible("PictureCal", false);
  }
}

void HeatSupplyDialog::PictureCal_Click() {
  if (SourcePowerTable().ModeNr > 1 && PowerPageTicked(Form(), "LimetedSourcePower")) ShowSourcePowerDiagram();
}

// The description belongs to both switches: it shows while either of them is ticked.
void HeatSupplyDialog::LimetedSourcePower_SetRest() {
  FormAccess& f = Form();
  const bool on = PowerPageTicked(f, "LimetedSourcePower");
  PowerPageShow(f, "Label30", on, 0);
  PowerPageShow(f, "Label30", on, 1);
  PowerPageShow(f, "LimetedSourcePowerValue_v", on);
  PowerPageShow(f, "LimetedSourcePowerValue_s", on);
  PowerPageShow(f, "Label29", on);
  if (!IsOldRole()) PowerPageShow(f, "Command2", on);
  PowerPageShow(f, "ProdHeat", on || PowerPageTicked(f, "ExaustAirEnergyMax"));
}

void HeatSupplyDialog::ExaustAirEnergyMax_SetRest() {
  FormAccess& f = Form();
  const bool on = PowerPageTicked(f, "ExaustAirEnergyMax");
  for (const char* name : {"AirFlowLabel", "ExhaustTempLabel", "AirFlowPart_text", "ExhaustTempText",
                           "AirFlowSortLabel", "ExhaustTempSortLabel"})
    PowerPageShow(f, name, on);
  PowerPageShow(f, "ProdHeat", on || PowerPageTicked(f, "LimetedSourcePower"));
  if (IsOldRole()) PowerPageShow(f, "PictureCal", on && SourcePowerTable().ModeNr > 1);
}

void HeatSupplyDialog::StoreTypedPower(const std::string& control) {
  double typed = 0.0;
  // The heating factor goes through its own range like the powers, so that "abc" is no COP of 0;
  // it is named by the choice it stands beside. A refused text leaves the unit's value; the box
  // is still marked as edited.
  const bool cop = control == "LimetedPowerInputTypeData";
  const bool refused =
      FocusName == control &&
      !(cop ? TypedNumber(control, kNoIndex, RangedField::HeatPumpPointCOP, typed,
                          Form().Caption(ControlId("LimetedPowerInputType", 1)))
            : TypedNumber(control, kNoIndex,
                          control == "LimetedPower" ? RangedField::UnitPowerLimit : RangedField::SupplyPower, typed,
                          // The limit is named as its caption shows it ("Max effekt").
                          control == "LimetedPower" && Form().HasControl("LimetedPowerCap")
                              ? Form().Caption("LimetedPowerCap")
                              : std::string()));
  if (refused) SetEdit(control);
  if (FocusName == control && !refused) {
    SetEdit(control);
    PrimärEnergiUnits& u = *EditUnit;
    const Single value = CSng(NumValue(Form().Text(control)));
    if (control == "LimetedPower") {
      u.LimitedPower = value;
      u.Limited = 1;
    } else if (control == "LimetedPowerInputTypeData") {
      u.LimitedPowerTypeData = value;
    } else if (control == "LimetedSourcePowerValue_v") {
      if (IsOldRole())
        u.SetLimetedSourceHeatPowerValue_Def(3, value);
      else
        u.LimetedSourceHeatPowerValue_V = value;
    } else {
      if (IsOldRole())
        u.SetLimetedSourceHeatPowerValue_Def(4, value);
      else
        u.LimetedSourceHeatPowerValue_S = value;
    }
  }
  DescribePower();
}

// The two switches exclude each other; the routine of the clicked one runs first.
void HeatSupplyDialog::SourcePowerSwitch_MouseUp(bool sourceBox) {
  FormAccess& f = Form();
  PrimärEnergiUnits& u = *EditUnit;
  const char* own = sourceBox ? "LimetedSourcePower" : "ExaustAirEnergyMax";
  SetEdit(own);
  const Integer value = CInt(f.Value(own));
  if (sourceBox) {
    u.LimetedSourcePower = value;
    if (value == 1) {
      f.SetValue("ExaustAirEnergyMax", 0);
      u.LimetedPowerOfAir = 0;
    }
    LimetedSourcePower_SetRest();
    ExaustAirEnergyMax_SetRest();
  } else {
    u.LimetedPowerOfAir = value;
    if (value == 1) {
      f.SetValue("LimetedSourcePower", 0);
      u.LimetedSourcePower = 0;
    }
    ExaustAirEnergyMax_SetRest();
    LimetedSourcePower_SetRest();
  }
  DescribePower();
}

void HeatSupplyDialog::PowerChoiceUnlimited() {
  FormAccess& f = Form();
  f.SetCaption("LimetedPowerLabel", PowerPageText(5429));
  PowerPageShow(f, "LimetedPowerLabel", true);
  for (const char* name :
       {"LimetedPowerCap", "LimetedPower", "LimetedPowerSort", "Solarcollector", "LimetedPowerInputTypeFrame"})
    PowerPageShow(f, name, false);
  f.SetText("LimetedPowerInputTypeData", "1");
  PowerPageShow(f, "InputSelector_Check", false, 0);
  PowerPageShow(f, "InputSelector_Check", false, 1);
  PowerPageShow(f, "LimetedSourcePower", false);
  f.SetValue("LimetedSourcePower", 0);
}

void HeatSupplyDialog::PowerChoiceLimited() {
  FormAccess& f = Form();
  const PrimärEnergiUnits& u = *EditUnit;
  f.SetCaption("LimetedPowerLabel", PowerPageText(5500));
  f.SetText("LimetedPower", CStr(u.LimitedPower));
  for (const char* name : {"LimetedPowerLabel", "LimetedPowerCap", "LimetedPower", "LimetedPowerSort"})
    PowerPageShow(f, name, true);
  PowerPageShow(f, "Solarcollector", false);
  if (u.Heater_TypeNr == kPowerPageHeatPumpType) {
    PowerPageShow(f, "LimetedPowerInputTypeFrame", true);
    if (u.LimitedPowerType == 0 || u.LimitedPowerType == 1)
      f.SetValue(ControlId("LimetedPowerInputType", u.LimitedPowerType), -1);
    f.SetText("LimetedPowerInputTypeData", CStr(u.LimitedPowerTypeData));
  } else {
    PowerPageShow(f, "LimetedPowerInputTypeFrame", false);
    f.SetText("LimetedPowerInputTypeData", "1");
  }
  bool sourceHeater = false;
  for (const Integer heater : kPowerPageSourceHeaters) sourceHeater = sourceHeater || u.Heater_Nr == heater;
  PowerPageShow(f, "InputSelector_Check", sourceHeater, 0);
  PowerPageShow(f, "InputSelector_Check", sourceHeater, 1);
  PowerPageShow(f, "LimetedSourcePower", sourceHeater);
  if (sourceHeater) return;
  f.SetValue(ControlId("InputSelector_Check", 0), 1);
  f.SetValue("LimetedSourcePower", 0);
  for (const char* name : {"PictureCal", "LimetedSourcePowerValue_v", "LimetedSourcePowerValue_s", "Label29",
                           "CalcHeatFromSource", "ProdHeat"})
    PowerPageShow(f, name, false);
  PowerPageShow(f, "Label30", false, 0);
  PowerPageShow(f, "Label30", false, 1);
}

void HeatSupplyDialog::PowerChoiceSolar() {
  FormAccess& f = Form();
  PrimärEnergiUnits& u = *EditUnit;
  for (const char* name : {"LimetedPowerLabel", "LimetedPowerCap", "LimetedPower", "LimetedPowerSort"})
    PowerPageShow(f, name, false);
  PowerPageShow(f, "Solarcollector", true);
  if (u.COPMenyNr == kPowerPageSolarCellCop) {
    f.SetCaption("LimetedPowerLabel", PowerPageText(5318));
    f.SetCaption("Solartext", PowerPageText(5319));
    PowerPageShow(f, "SellEl", true);
  } else {
    f.SetCaption("LimetedPowerLabel", PowerPageText(5457));
    f.SetCaption("Solartext", PowerPageText(5440));
  }
  PowerPageShow(f, "LimetedPowerLabel", true);
  f.SetText("SolarArea", CStr(u.SolarArea));
  if (u.UseHorisont >= 0 && u.UseHorisont < f.ListCount("Sheild")) f.SetListIndex("Sheild", u.UseHorisont);
  f.SetText("RiktningDegree", CStr(u.SolarDirection));
  f.SetText("InclinationDegree", CStr(u.SolarInClin));
  u.Limited = 1;
  PowerPageShow(f, "InputSelector_Check", false, 0);
  PowerPageShow(f, "InputSelector_Check", false, 1);
  PowerPageShow(f, "LimetedSourcePower", false);
  PowerPageShow(f, "PictureCal", false);
  f.SetValue("LimetedSourcePower", 0);
}

void HeatSupplyDialog::PowerMenyLista_Click() {
  FormAccess& f = Form();
  const int index = f.ListIndex("PowerMenyLista");
  const bool usersChoice = FocusName == "PowerMenyLista";
  if (usersChoice) {
    EditUnit->TypeNr = static_cast<Integer>(index);
    SetEdit("PowerMenyLista");
  }
  switch (index) {
    case 0: {
      // Choosing the list's first entry stands for unlimited production; setting the index
      // runs this again for it.
      const int count = f.ListCount("PowerMenyLista");
      f.SetListIndex("PowerMenyLista", count - 1 < kPowerPageChoiceUnlimited ? count - 1 : kPowerPageChoiceUnlimited);
      PowerChoiceUnlimited();
      break;
    }
    case kPowerPageChoiceUnlimited:
      PowerChoiceUnlimited();
      break;
    case kPowerPageChoiceLimited:
      PowerChoiceLimited();
      break;
    case kPowerPageChoiceSolar:
      // Only a solar unit's list has a text in the solar entry.
      if (usersChoice && f.List("PowerMenyLista", kPowerPageChoiceSolar).empty()) {
        f.SetListIndex("PowerMenyLista", kPowerPageChoiceUnlimited);
        PowerChoiceUnlimited();
      } else {
        PowerChoiceSolar();
      }
      break;
    default:
      break;
  }
  f.SetText("PropertySimple_FuelCO2", CStr(EditUnit->FuelCO2));
  LimetedSourcePower_SetRest();
}

}  // namespace qn7
