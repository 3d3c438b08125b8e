// The heat-pump pages of the heat supply dialog: the data boxes HPtext and the unit fields they
// hold, the three catalogue menus (power, heating factor, system temperatures), the input mode
// of the heating factors and the test text of the heat-pump data.
#include <cmath>
#include <string>

#include "dialogs/supply/heat_supply_dialog.h"
#include "dialogs/supply/heat_supply_heat_pump_parts.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Colours have blue in the highest of the three used bytes and red in the lowest, so 0x00FF0000 is
// full blue, not red.
constexpr std::int32_t kHeatPumpWhite = 0x00FFFFFF;
constexpr std::int32_t kHeatPumpPaleRed = 0x00F0F0FF;   // red 255, green 240, blue 240
constexpr std::int32_t kHeatPumpPaleBlue = 0x00FFF0F0;  // red 240, green 240, blue 255
constexpr std::int32_t kHeatPumpBlueLine = 0x00FF0000;
constexpr std::int32_t kHeatPumpGreyLine = 0x00C0C0C0;
// Text of the fields that cannot hold a typed number.
constexpr Integer kHeatPumpNoFitText = 9692;

std::string HeatPumpText(Integer n) { return popt().Language().Strings(n); }

// The marking of an edited control of these pages.
void HeatPumpSetEdit(HeatSupplyDialog& d, const ControlId& id) { d.SetEdit(std::string(id.name), id.index); }

// Controls drawn as lines or as captions of an array: set when the window has them.
void HeatPumpShow(FormAccess& form, const ControlId& id, bool show) {
  if (form.HasControl(id)) form.SetVisible(id, show);
}
// Line colours need the FormLayout interface. A form without it, or without the control, keeps its
// colour and raises no error.
void HeatPumpLineColour(FormAccess& form, const ControlId& id, std::int32_t colour) {
  if (auto* layout = dynamic_cast<FormLayout*>(&form); layout != nullptr && form.HasControl(id))
    layout->SetForeColor(id, colour);
}
// Every element of an array, or the control of that name.
void HeatPumpShowAll(FormAccess& form, const std::string& name, bool show) {
  const std::vector<int> indices = form.Indices(name);
  // No indices means the name is not a control array. It is then tried as a single control, which
  // may also be absent.
  if (indices.empty()) {
    HeatPumpShow(form, ControlId(name), show);
    return;
  }
  for (const int i : indices) form.SetVisible(ControlId(name, i), show);
}

FormLayout* HeatPumpLayout(FormAccess& form) { return dynamic_cast<FormLayout*>(&form); }

// The Single field of box `index`; nullptr for box 2 (an Integer), 26 (the check box SellEl),
// 27..42 and any index outside 0..50.
Single* HeatPumpField(PrimärEnergiUnits& u, int index) {
  switch (index) {
    case 0: return &u.UMinDt;
    case 1: return &u.OutdoorTempMin;
    case 3: return &u.SysTempBrineLow;
    case 4: return &u.SysTempBrineHigh;
    // Boxes 5 to 7 and 8 to 10 run in the circuit order 3, 1, 2, not 1, 2, 3. Boxes 5 and 8 are
    // thus the low and high temperature of circuit 3, which SysTempMenyLista_Click shows when
    // DoWater is 1; circuit 1 goes with DoRad and circuit 2 with DoVent.
    case 5: return &u.SysTempHeatCircLow.at(3);
    case 6: return &u.SysTempHeatCircLow.at(1);
    case 7: return &u.SysTempHeatCircLow.at(2);
    case 8: return &u.SysTempHeatCircHigh.at(3);
    case 9: return &u.SysTempHeatCircHigh.at(1);
    case 10: return &u.SysTempHeatCircHigh.at(2);
    case 11: return &u.OutdoorTempLow;
    case 12: return &u.OutdoorTempHigh;
    case 13: return &u.BrineLow;
    case 14: return &u.BrineHigh;
    case 15: return &u.HeatCircHigh;
    case 16: return &u.HeatCircLow;
    case 17: return &u.COPBrineLowHeatCircHigh;
    case 18: return &u.COPBrineHighHeatCircHigh;
    case 19: return &u.COPBrineLowHeatCircLow;
    case 20: return &u.COPBrineHighHeatCircLow;
    case 21: return &u.HeatCircHighLimit;
    case 22: return &u.BrineLowLimit;
    case 23: return &u.OutdoorTempMax;
    case 24: return &u.BrineHighLimit;
    case 25: return &u.HeatCircLowLimit;
    // The box order is not the point order: boxes 43 to 50 hold points 1, 4, 6, 3, 8, 5, 7 and 2.
    // HeatPumpBoxRange and the colour groups in ShowComplexHeatPump rely on this same mapping.
    case 43: return &u.AdvancedCOP.at(1);
    case 44: return &u.AdvancedCOP.at(4);
    case 45: return &u.AdvancedCOP.at(6);
    case 46: return &u.AdvancedCOP.at(3);
    case 47: return &u.AdvancedCOP.at(8);
    case 48: return &u.AdvancedCOP.at(5);
    case 49: return &u.AdvancedCOP.at(7);
    case 50: return &u.AdvancedCOP.at(2);
    default: return nullptr;
  }
}

// The heating circuit's window (boxes 25 and 21) and the rows of the COP table (16 and 15): with
// the COP following the load (input mode 1) they hold the load's total powers, kW, otherwise
// the circuit's temperatures.
bool HeatPumpBoxHoldsLoadPower(int index, Integer mode) {
  // Mode 2, where both input checks are on, counts as temperature here: box 21 is a power in mode
  // 1 but a temperature in modes 0 and 2.
  return mode == 1 && (index == 15 || index == 16 || index == 21 || index == 25);
}

// The range of box `index` in input mode `mode`; Count for a box without one.
RangedField HeatPumpBoxRange(int index, Integer mode) {
  // This test has to come first. Boxes 15, 16, 21 and 25 would otherwise reach the water
  // temperature range further down, and a load in kW would be held to temperature limits.
  if (HeatPumpBoxHoldsLoadPower(index, mode)) return RangedField::SupplyPower;
  switch (index) {
    case 1:
    case 11:
    case 12:
    case 23:
      return RangedField::SupplyOutdoorTemperature;
    // The four corners the COP is interpolated between, and the power steps' points 1, 3, 4
    // and 6: every one of them is reckoned with, so none is 0.
    case 17:
    case 18:
    case 19:
    case 20:
    case 43:
    case 44:
    case 45:
    case 46:
      return RangedField::HeatPumpPointCOP;
    default:
      break;
  }
  // Points 2, 5, 7 and 8, which no calculation reads yet.
  if (index >= 47 && index <= 50) return RangedField::HeatPumpCOP;
  // The outdoor boxes 1, 11, 12 and 23 and the COP corners 17 to 20 have returned by now, so the
  // span 3 to 25 means the rest of it. Box 2 falls through to Count and gets no range check.
  if (index == 0 || (index >= 3 && index <= 25)) return RangedField::SupplyWaterTemperature;
  return RangedField::Count;
}

bool HeatPumpIsLimitBox(int index) {
  // The boxes whose Label21 caption Print_HPtext_UnoData rewrites in the newer window. Boxes 15
  // and 16 also change meaning with the mode but have no such caption set here.
  return index == 0 || index == 2 || index == 21 || index == 22 || index == 24 || index == 25;
}

}  // namespace

// The delete stands where HeatPumpParts is a complete type, so the dialog can own the parts
// through a pointer without the type's definition at the place of ownership.
void HeatSupplyDialog::HeatPumpPartsDeleter::operator()(HeatPumpParts* parts) const { delete parts; }

HeatSupplyDialog::HeatPumpParts& HeatSupplyDialog::HeatPump() {
  // The parts are built on first use and tied to the dialog's form; later calls return the same
  // object, so its line positions and visibility flags last between events.
  if (!HeatPumpState) HeatPumpState.reset(new HeatPumpParts(Form()));
  return *HeatPumpState;
}

// ---- The data boxes -------------------------------------------------------------------------

void HeatSupplyDialog::Print_HPtext_UnoData(const PrimärEnergiUnits& unit, int index) {
  // HeatPumpField serves both printing and reading and so hands out writable pointers. The cast is
  // there for that shared lookup; nothing is written through it in this method.
  auto& u = const_cast<PrimärEnergiUnits&>(unit);
  const ControlId box("HPtext", index);
  if (index == 2) {
    Form().SetText(box, CStr(unit.NoLoEff));
  } else if (const Single* field = HeatPumpField(u, index)) {
    Form().SetText(box, CStr(*field));
  } else {
    // Indices without a unit field, 26 to 42 among them, leave here before a text or a label is
    // touched. That lets Print_HPtext_AllData loop over 0 to 50 without knowing the gaps.
    return;
  }
  if (!IsOldRole() && HeatPumpIsLimitBox(index))
    SetLimitUnitLabel(index, HeatPumpBoxHoldsLoadPower(index, unit.EfficencyMode) ? "[kW]" : "[°C]");
}

void HeatSupplyDialog::Print_HPtext_AllData(const PrimärEnergiUnits& unit) {
  for (int i = 0; i <= 50; ++i) Print_HPtext_UnoData(unit, i);
  // The check box is the unit's value at index 26, which the loop passes over, so it is set on its
  // own. Read_HPtext_UnoData handles the same index in the other direction.
  Form().SetValue("SellEl", unit.NoLimitSolarCell);
}

void HeatSupplyDialog::Read_HPtext_UnoData(PrimärEnergiUnits& unit, int index) {
  if (index == 26) {
    // Whatever non-zero value the check box gives is stored as 1, so the field holds just 0 or 1
    // after a read.
    unit.NoLimitSolarCell = Form().Value("SellEl") != 0 ? 1 : 0;
    return;
  }
  Single* field = HeatPumpField(unit, index);
  // Box 2 has no Single field, so a null pointer is no reason to stop there; for the other indices
  // null means there is nothing to read.
  if (index != 2 && field == nullptr) return;
  const double value = NumValue(Form().Text(ControlId("HPtext", index))).ToDouble();
  // A number the field cannot hold is refused; the unit keeps its value.
  try {
    // The conversion happens before the assignment. If CInt or CSng raises a RuntimeError, the
    // field has not been written and still holds its former number when the message appears.
    if (index == 2)
      unit.NoLoEff = CInt(value);
    else
      *field = CSng(value);
  } catch (const RuntimeError&) {
    MsgBox(HeatPumpText(kHeatPumpNoFitText) + " (" + Form().Text(ControlId("HPtext", index)) + ")", vbExclamation);
  }
}

void HeatSupplyDialog::Read_HPtext_AllData(PrimärEnergiUnits& unit) {
  for (int i = 0; i <= 50; ++i) Read_HPtext_UnoData(unit, i);
}

void HeatSupplyDialog::SetLimitUnitLabel(int index, const std::string& text) {
  Form().SetCaption(ControlId("Label21", index), text);
}

void HeatSupplyDialog::HPtext_Change(int index) {
  // A change counts as typed only while the focus name is HPtext and a unit is being edited. Texts
  // that the program prints while the focus name is another are therefore neither checked, read
  // back nor marked as edits.
  bool typed = FocusName == "HPtext" && EditUnit != nullptr;
  // A refused text leaves the unit's value; the box is still marked as edited.
  if (const RangedField field = HeatPumpBoxRange(index, EditUnit != nullptr ? EditUnit->EfficencyMode : 0);
      typed && field != RangedField::Count) {
    double value = 0.0;
    // The limits depend on the unit's current input mode: the same number in box 25 is checked as
    // a supply power in mode 1 and as a water temperature in modes 0 and 2.
    if (!TypedNumber("HPtext", index, field, value)) {
      HeatPumpSetEdit(*this, ControlId("HPtext", index));
      // Clearing the flag skips the read into the unit and the second marking below. The older
      // window still goes on to check_OBSTEXT and the DataChanged call, which follow whether or
      // not the text was accepted.
      typed = false;
    }
  }
  if (!IsOldRole()) {
    if (typed) {
      Read_HPtext_UnoData(*EditUnit, index);
      HeatPumpSetEdit(*this, ControlId("HPtext", index));
    }
    return;
  }
  if (typed) {
    DrawSysTempDiagram();
    DrawCOPDiagram();
    Read_HPtext_UnoData(*EditUnit, index);
    HeatPumpSetEdit(*this, ControlId("HPtext", index));
  }
  check_OBSTEXT(index);
  HeatPump().Outdoor.DataChanged();
  // Box 20 is the last of the four COP corners 17 to 20 in the printing order, so its change
  // redraws both diagrams even when nobody typed. The other boxes cause a redraw here only when
  // typed in.
  if (index == 20) {
    DrawCOPDiagram();
    DrawSysTempDiagram();
  }
}

// ---- The catalogue menus --------------------------------------------------------------------

void HeatSupplyDialog::COPmenyLista_Click() {
  FormAccess& f = Form();
  const int entry = f.ListIndex("COPmenyLista");
  // The list position is stored as an edit only when the user has the focus in the list. A
  // selection made by the program while showing a unit just refreshes the page.
  if (FocusName == "COPmenyLista" && EditUnit) {
    EditUnit->COPMenyNr = static_cast<Integer>(entry);
    HeatPumpSetEdit(*this, ControlId("COPmenyLista"));
  }
  // Reprinting puts the unit's stored values back in the boxes, so a text that was refused and
  // never reached the unit is replaced here.
  if (EditUnit) Print_HPtext_AllData(*EditUnit);
  // The twelve rows are hidden before the switch because the entries use different numbers of
  // them. Without this, going from entry 5 with six rows to entry 0 with one would leave old rows
  // standing.
  for (int r = 1; r <= 12; ++r) {
    f.SetVisible(ControlId("DetailDataLabel", r), false);
    f.SetVisible(ControlId("DetailDataText", r), false);
    f.SetVisible(ControlId("DetailDataSort", r), false);
  }
  f.SetVisible("VPPic", entry == 3 || entry == 4 || entry == 6);
  if (!EditUnit) return;
  const PrimärEnergiUnits& u = *EditUnit;
  switch (entry) {
    case 0:
      SetDetailRow(1, HeatPumpText(5472), CStr(u.Efficiency), "0 - 1", true);
      break;
    case 1:
    case 2:
      SetDetailRow(1, HeatPumpText(5472), CStr(u.Efficiency), "0 - 1", true);
      SetDetailRow(2, HeatPumpText(5420), CStr(u.OutdoorTempMin), "[°C]", true);
      SetDetailRow(3, HeatPumpText(5415), CStr(u.OutdoorTempMax), "[°C]", true);
      break;
    case 5:
    case 7: {
      // A catalogue without the collector row shows no rows.
      const PrimEnergyDataUnitBlockUnit* row = nullptr;
      try {
        // Entries 5 and 7 both take their captions, units and enabled state from catalogue row 5;
        // only the span of rows shown differs.
        row = &HeatCatalogue().COPs.Unit(5);
      } catch (const RuntimeError&) {
        break;
      }
      const PrimEnergyDataUnitBlockUnit& labels = *row;
      // The values stand at their row numbers, which start at 1, so element 0 is a filler. A new
      // value must keep the same position as its caption in the catalogue row.
      const Single values[7] = {0.0f, u.OutdoorTempMin, u.SolarEfficiencyDiffuse, u.SolarEfficiencyDirect,
                                u.SolarMediaTemp, u.SolarUValue, u.SolarMediaMass};
      // Entry 5 shows rows 1 to 6, from OutdoorTempMin to SolarMediaMass. Entry 7 shows rows 2 and
      // 3, which are the diffuse and the direct efficiency.
      const int first = entry == 5 ? 1 : 2, last = entry == 5 ? 6 : 3;
      for (int r = first; r <= last; ++r)
        SetDetailRow(r, labels.PreText(r), CStr(values[r]), labels.Sort(r), labels.Disabled(r) == 0);
      break;
    }
    default:
      break;
  }
}

void HeatSupplyDialog::SysTempMenyLista_Click() {
  FormAccess& f = Form();
  const int entry = f.ListIndex("SysTempMenyLista");
  if (!IsOldRole()) f.SetVisible("SysTempPic", false);
  if (FocusName == "SysTempMenyLista" && EditUnit) {
    EditUnit->SysTempMenyNr = static_cast<Integer>(entry);
    HeatPumpSetEdit(*this, ControlId("SysTempMenyLista"));
  }
  if (EditUnit) Print_HPtext_AllData(*EditUnit);
  const int heater = f.ListIndex("HeaterType");

  if (!IsOldRole()) {
    if (entry == 0 || (entry >= 3 && entry <= 6)) {
      for (int i = 7; i <= 11; ++i) HeatPumpShow(f, ControlId("brineline", i), true);
      HeatPumpShow(f, ControlId("BrineLabel", 3), true);
      HeatPumpShow(f, ControlId("Label31", 0), false);
      HeatPumpShow(f, ControlId("Label31", 1), false);
    }
    f.SetVisible("SysTempPic", false);
    // These are positions in the HeaterType list. They alone decide whether the newer window shows
    // the limit boxes and their labels; the chosen temperature entry has no part in it.
    const bool limits = heater == 1 || heater == 2 || heater == 13 || heater == 14;
    for (const int i : {0, 21, 22, 24, 25}) {
      f.SetVisible(ControlId("HPtext", i), limits);
      f.SetVisible(ControlId("Label21", i), limits);
    }
    f.SetVisible(ControlId("HPtextLabel", 2), limits);
    for (const int i : {5, 1, 4, 2}) f.SetVisible(ControlId("BrineLabel", i), limits);
    f.SetVisible(ControlId("HPtextLabel", 0), false);
    f.SetVisible(ControlId("HPtext", 2), false);
    f.SetVisible(ControlId("Label21", 2), false);
    // The newer window is finished here. What follows works on the older window's diagram and on
    // line data kept in the heat pump parts.
    return;
  }

  if (entry != 0 && !(entry >= 3 && entry <= 6)) return;
  HeatPumpParts& hp = HeatPump();
  // The diagram's lines have visibility flags of their own beside the form's controls. Both have
  // to be changed together, or the drawing and the boxes around it would disagree.
  auto& brine = hp.SysTempLineVisible[static_cast<std::size_t>(SysTempItem::Brine)];
  f.SetVisible("SysTempPic", true);
  // Entry 0 takes away the brine side and the outdoor limits. The heat circuits are still shown
  // according to the unit's DoWater, DoVent and DoRad before the method returns.
  if (entry == 0) {
    for (int i = 0; i <= 17; ++i) HeatPumpShow(f, ControlId("brineline", i), false);
    brine = {false, false, false};
    f.SetVisible(ControlId("BrineLabel", 0), false);
    HeatPumpShow(f, ControlId("ResLineCap", 12), false);
    f.SetVisible(ControlId("HPtext", 3), false);
    f.SetVisible(ControlId("HPtext", 4), false);
    f.SetVisible("Label15", false);
    f.SetVisible(ControlId("HPtext", 1), false);
    f.SetVisible("Label5", false);
    f.SetVisible(ControlId("HPtext", 23), false);
  }
  if (EditUnit) {
    const bool water = EditUnit->DoWater == 1, vent = EditUnit->DoVent == 1, rad = EditUnit->DoRad == 1;
    for (const int i : {5, 8}) f.SetVisible(ControlId("HPtext", i), water);
    f.SetVisible(ControlId("Label9", 0), water);
    f.SetVisible(ControlId("Label28", 1), water);
    HeatPumpShow(f, ControlId("Line18"), water);
    // Water sets just the third flag of its row, unlike the ventilation and radiator rows, where
    // the whole row is replaced.
    hp.SysTempLineVisible[0][2] = water;
    for (const int i : {7, 10}) f.SetVisible(ControlId("HPtext", i), vent);
    f.SetVisible(ControlId("Label9", 2), vent);
    f.SetVisible(ControlId("Label28", 0), vent);
    for (const char* line : {"Line48", "Line1", "Line45"}) HeatPumpShow(f, ControlId(line), vent);
    hp.SysTempLineVisible[2] = {vent, vent, vent};
    for (const int i : {6, 9}) f.SetVisible(ControlId("HPtext", i), rad);
    f.SetVisible(ControlId("Label9", 1), rad);
    f.SetVisible("Label27", rad);
    for (const char* line : {"Line47", "Line17", "Line46"}) HeatPumpShow(f, ControlId(line), rad);
    hp.SysTempLineVisible[1] = {rad, rad, rad};
  }
  if (entry == 0) return;

  // The heater types whose lines stand elsewhere on the page.
  const double radiatorY = heater == 14 ? 1080 : 1560;
  const double brineY = heater == 13 ? 3000 : 2760;
  SysTempLayout& lines = hp.SysTemp;
  // The sloping line must end at the height where the horizontal one starts, so both take the same
  // y. The two equal values in a right entry are the heights of its ends.
  lines.slope[1].y2 = radiatorY;
  lines.right[1] = {radiatorY, radiatorY};
  lines.right[3] = {brineY, brineY};
  lines.slope[3].y2 = brineY;
  if (FormLayout* layout = HeatPumpLayout(f)) {
    // The offsets keep box and label above their line: for heater 14 the line is at 1080, the box
    // at 960 and the label at 720; for other heaters 1560 gives 1440 and 1200.
    layout->SetTop(ControlId("HPtext", 9), radiatorY - 120);
    layout->SetTop("Label27", radiatorY - 360);
    layout->SetTop(ControlId("HPtext", 4), brineY - 120);
  }
  for (const int i : {2, 4, 3}) HeatPumpShow(f, ControlId("brineline", i), true);
  brine = {true, true, true};
  f.SetVisible(ControlId("BrineLabel", 0), true);
  f.SetVisible(ControlId("HPtext", 3), true);
  f.SetVisible(ControlId("HPtext", 4), true);
}

void HeatSupplyDialog::PowerMenyListaNewRole_Click() {
  FormAccess& f = Form();
  if (!EditUnit) return;
  PrimärEnergiUnits& u = *EditUnit;
  int entry = f.ListIndex("PowerMenyLista");
  const bool chosen = FocusName == "PowerMenyLista";
  if (chosen) {
    u.TypeNr = static_cast<Integer>(entry);
    HeatPumpSetEdit(*this, ControlId("PowerMenyLista"));
  }
  const int count = f.ListCount("PowerMenyLista");
  if (entry == 0) {
    if (count >= 2) {
      f.SetListIndex("PowerMenyLista", 1);
    } else if (count > 0) {
      f.SetListIndex("PowerMenyLista", count - 1);
    }
    // The local copy was read before the list moved, so it is set by hand; the switch below then
    // fills the page for entry 1.
    entry = 1;
  } else if (entry == 3 && chosen && f.List("PowerMenyLista", 3).empty()) {
    // An entry 3 with an empty text counts as not on offer, and a user who picks it is moved to
    // entry 1. A unit shown by the program with entry 3 selected is not moved.
    f.SetListIndex("PowerMenyLista", 1);
    entry = 1;
  }
  const auto hideSourceSwitches = [&f] {
    f.SetVisible(ControlId("InputSelector_Check", 0), false);
    f.SetVisible(ControlId("InputSelector_Check", 1), false);
    f.SetVisible("LimetedSourcePower", false);
    // The check box is cleared as well as hidden, so that LimetedSourcePower_SetRest at the end
    // does not find a choice the user can no longer see.
    f.SetValue("LimetedSourcePower", 0);
  };
  switch (entry) {
    case 1:
      f.SetCaption("LimetedPowerLabel", HeatPumpText(5429));
      f.SetVisible("LimetedPowerLabel", true);
      for (const char* c : {"LimetedPowerCap", "LimetedPower", "LimetedPowerSort", "Solarcollector",
                            "LimetedPowerInputTypeFrame"})
        f.SetVisible(c, false);
      f.SetText("LimetedPowerInputTypeData", "1");
      hideSourceSwitches();
      break;
    case 2: {
      f.SetCaption("LimetedPowerLabel", HeatPumpText(5500));
      f.SetText("LimetedPower", CStr(u.LimitedPower));
      for (const char* c : {"LimetedPowerLabel", "LimetedPowerCap", "LimetedPower", "LimetedPowerSort"})
        f.SetVisible(c, true);
      f.SetVisible("Solarcollector", false);
      if (u.Heater_TypeNr == 2) {
        f.SetVisible("LimetedPowerInputTypeFrame", true);
        // The unit's LimitedPowerType is the index of the option button to set; -1 is the form's
        // value for a chosen option.
        f.SetValue(ControlId("LimetedPowerInputType", u.LimitedPowerType), -1);
        f.SetText("LimetedPowerInputTypeData", CStr(u.LimitedPowerTypeData));
      } else {
        f.SetVisible("LimetedPowerInputTypeFrame", false);
        f.SetText("LimetedPowerInputTypeData", "1");
      }
      if (u.Heater_Nr == 1 || u.Heater_Nr == 12 || u.Heater_Nr == 13) {
        f.SetVisible(ControlId("InputSelector_Check", 0), true);
        f.SetVisible(ControlId("InputSelector_Check", 1), true);
        f.SetVisible("LimetedSourcePower", true);
      } else {
        hideSourceSwitches();
        // With the pair hidden the user cannot choose, so the temperature check is set here and
        // the two are not both left off.
        f.SetValue(ControlId("InputSelector_Check", 0), 1);
        for (const ControlId& c : {ControlId("Label30", 0), ControlId("Label30", 1),
                                   ControlId("LimetedSourcePowerValue_v"), ControlId("LimetedSourcePowerValue_s"),
                                   ControlId("Label29"), ControlId("Command2"), ControlId("ProdHeat")})
          f.SetVisible(c, false);
      }
      break;
    }
    case 3:
      for (const char* c : {"LimetedPowerLabel", "LimetedPowerCap", "LimetedPower", "LimetedPowerSort"})
        f.SetVisible(c, false);
      f.SetVisible("Solarcollector", true);
      if (u.COPMenyNr == 7) {
        f.SetCaption("LimetedPowerLabel", HeatPumpText(5318));
        f.SetCaption("Solartext", HeatPumpText(5319));
        f.SetVisible("SellEl", true);
      } else {
        f.SetCaption("LimetedPowerLabel", HeatPumpText(5457));
        f.SetCaption("Solartext", HeatPumpText(5440));
      }
      f.SetVisible("LimetedPowerLabel", true);
      f.SetText("SolarArea", CStr(u.SolarArea));
      // A stored index outside the list selects nothing: with three entries, 0 to 2 are selected
      // as they are, while 3 or a negative number becomes -1.
      f.SetListIndex("Sheild", u.UseHorisont >= 0 && u.UseHorisont < f.ListCount("Sheild") ? u.UseHorisont : -1);
      f.SetText("RiktningDegree", CStr(u.SolarDirection));
      f.SetText("InclinationDegree", CStr(u.SolarInClin));
      // Showing entry 3 writes this field in the edited unit at once, even when the program made
      // the selection, and without marking a control as edited.
      u.Limited = 1;
      hideSourceSwitches();
      break;
    default:
      break;
  }
  f.SetText("PropertySimple_FuelCO2", CStr(u.FuelCO2));
  // Runs after the switch for whatever entry is selected, since the cases change the limit boxes
  // and source switches that belong to it.
  LimetedSourcePower_SetRest();
}

// ---- Input mode of the heating factors ------------------------------------------------------

void HeatSupplyDialog::InputSelector_Check_Click(int) {
  ShowComplexHeatPump();
  if (!IsOldRole()) return;
  FormAccess& f = Form();
  // Unlike the mouse handler, the click handler looks at the power check alone, so the captions
  // turn to the power texts in modes 1 and 2 alike. It does not change the unit's mode.
  const bool power = f.Value(ControlId("InputSelector_Check", 1)) == 1;
  f.SetCaption("Label13", HeatPumpText(power ? 8000 : 5485));
  f.SetCaption("Label36", HeatPumpText(power ? 8001 : 1058));
  f.SetCaption(ControlId("BrineLabel", 5), power ? HeatPumpText(8002) : "Min temp");
}

void HeatSupplyDialog::InputSelector_Check_MouseUp(int index) {
  FormAccess& f = Form();
  const ControlId temp("InputSelector_Check", 0), power("InputSelector_Check", 1);
  // At least one check must stay on. Switching off the temperature check while the power check is
  // off turns the power check on, which gives mode 1; the other way round gives mode 0.
  if (f.Value(temp) == 0 && f.Value(power) == 0) f.SetValue(index == 0 ? power : temp, 1);
  const bool t = f.Value(temp) == 1, p = f.Value(power) == 1;
  // Both checks give mode 2, power alone 1 and temperature alone 0. The checks are read again
  // after the correction above, so the mode matches what the window shows.
  const Integer mode = t && p ? 2 : (p ? 1 : 0);
  if (EditUnit) EditUnit->EfficencyMode = mode;
  if (!IsOldRole()) {
    // The window's units follow the mode the boxes are now read in.
    if (EditUnit)
      for (const int i : {21, 25}) SetLimitUnitLabel(i, HeatPumpBoxHoldsLoadPower(i, mode) ? "[kW]" : "[°C]");
    f.SetCaption("YAxis_Heat", HeatPumpText(mode == 0 ? 5485 : 8000));
    f.SetVisible(ControlId("VPTest2", 0), mode == 0);
  } else {
    f.SetCaption("Label13", HeatPumpText(mode == 0 ? 5485 : 8000));
    f.SetCaption("Label36", HeatPumpText(mode == 0 ? 1058 : 8001));
    f.SetCaption(ControlId("BrineLabel", 5), mode == 0 ? "Min temp" : HeatPumpText(8002));
    // In mode 2 the older window leaves the visibility of the two test controls as it was; modes 0
    // and 1 show and hide them.
    if (mode != 2) {
      f.SetVisible(ControlId("VPTest", 0), mode == 0);
      f.SetVisible(ControlId("VPTest2", 0), mode == 0);
    }
  }
  // Comes last because it works from the check boxes themselves, not from the stored mode, and so
  // needs the corrected pair.
  ShowComplexHeatPump();
}

void HeatSupplyDialog::ShowComplexHeatPump() {
  FormAccess& f = Form();
  // The eight extra COP points belong to mode 2. When one check goes off their boxes are hidden,
  // but the unit's AdvancedCOP values are not cleared and return with the boxes.
  const bool both =
      f.Value(ControlId("InputSelector_Check", 0)) == 1 && f.Value(ControlId("InputSelector_Check", 1)) == 1;
  for (int i = 43; i <= 50; ++i) f.SetVisible(ControlId("HPtext", i), both);
  HeatPumpShowAll(f, "Label31", both);
  for (const char* line : {"Line20", "Line21", "Line22", "Line23"}) HeatPumpShow(f, ControlId(line), both);
  if (IsOldRole()) {
    HeatPumpShow(f, ControlId("Line11"), both);
    HeatPumpShow(f, ControlId("Line27"), both);
    if (FormLayout* layout = HeatPumpLayout(f)) layout->SetTop("Label4", both ? 1920 : 720);
  } else {
    // The newer window shows these lines in both states; the call above has just set the Label31
    // captions by the mode.
    for (int i = 7; i <= 11; ++i) HeatPumpShow(f, ControlId("brineline", i), true);
    HeatPumpShow(f, ControlId("BrineLabel", 3), true);
  }
  // In the older window these two lines are hidden unless both checks are on. In the newer window
  // their visibility is left alone here, so the change from grey to blue is what marks the mode.
  for (const char* line : {"Line11", "Line27"})
    HeatPumpLineColour(f, ControlId(line), both ? kHeatPumpBlueLine : kHeatPumpGreyLine);
  // By the field mapping these boxes are points 1 to 6, listed in that order.
  for (const int i : {43, 50, 46, 44, 48, 45})
    f.SetBackColor(ControlId("HPtext", i), both ? kHeatPumpPaleRed : kHeatPumpWhite);
  // The second colour group joins the corners 17 to 20 with points 7 and 8, held by boxes 49 and
  // 47.
  for (const int i : {17, 49, 18, 19, 47, 20})
    f.SetBackColor(ControlId("HPtext", i), both ? kHeatPumpPaleBlue : kHeatPumpWhite);
}

// ---- The test text of the heat-pump data ----------------------------------------------------

std::string HeatSupplyDialog::Test2PanelText(PrimärEnergiUnits& unit) const {
  const Integer kind = unit.Heater_TypeNr;
  if (kind == 0) return HeatPumpText(5508);
  const bool worked = kind == 1;
  if (!worked && kind != 6 && kind != 12 && kind != 13) return "Förstår ej detta SystemLista.ListIndex=" + CStr(kind);
  const std::string lfcr = "\n\r";
  // For kinds 6, 12 and 13 the arrays keep these zeros, so the five lines of the text show 0 for
  // both temperature and factor.
  std::array<Single, 5> t{}, h{};
  if (worked) {
    // The older window takes the quality figure first, so the factors below use it.
    if (IsOldRole()) unit.GetHeatPumpDft();
    // Five temperatures around the two rated ones: with 35 in POwerR 9 and 55 in POwerR 10 they
    // are 45, 35, 25, 55 and 65.
    t = {unit.POwerR.at(9) + 10.0f, unit.POwerR.at(9), unit.POwerR.at(9) - 10.0f, unit.POwerR.at(10),
         unit.POwerR.at(10) + 10.0f};
    for (std::size_t k = 0; k < 5; ++k) h[k] = unit.GetHeatPumpVF(t[k]);
  }
  // In the newer window this is the first call of GetHeatPumpDft, made after the factors were
  // worked out. The call order differs between the windows and must be kept, as the factors can
  // depend on it.
  const Single d = unit.GetHeatPumpDft();
  std::string text = HeatPumpText(worked || IsOldRole() ? 5352 : 5406) + lfcr + "GetHeatPumpDft=" + CStr(d) + lfcr;
  for (std::size_t k = 0; k < 5; ++k) {
    text += HeatPumpText(5509) + CStr(t[k]) + HeatPumpText(5510) + CStr(h[k]);
    if (k < 4) text += lfcr;
  }
  return text + lfcr + "GetHeatPumpDft=" + CStr(unit.GetHeatPumpDft());
}

void HeatSupplyDialog::Test2_MouseDown() {
  // The figures are worked out on a copy: the test changes nothing of the edited unit.
  if (EditUnit) {
    PrimärEnergiUnits probe(*EditUnit);
    Form().SetCaption("Test2Label", Test2PanelText(probe));
  }
  // The panel is shown and its timer started even without an edited unit; the caption is then left
  // as it was.
  Form().SetVisible("Test2Mark", true);
  Host().EnableTestPanelTimer(true);
}

// Moving the mouse over the control starts the tick count again from zero.
void HeatSupplyDialog::Test2_MouseMove() { TestPanelTicks = 0; }

void HeatSupplyDialog::Test2_MouseUp() { Form().SetVisible("Test2Mark", false); }

}  // namespace qn7
