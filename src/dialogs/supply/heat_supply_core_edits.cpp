// The shown unit of the heat supply dialog: edit marks, storing and discarding its edits,
// showing it in the controls, the standard values of its heater, its name and detail rows, and
// the newer window's test text.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/supply/heat_supply_dialog.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "model/run/run_tables.h"
#include "model/supply/unit_beside_record.h"
#include "model/supply/fuel_names_shown.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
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

std::string HeatSupplyEditsText(Integer n) { return popt().Language().Strings(n); }

constexpr std::int32_t kEditMarkYellow = 0x0000FFFF;
constexpr std::int32_t kPlainWhite = 0x00FFFFFF;
constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000Fu);
// No power limit.
constexpr Single kNoPowerLimitMark = 1e20f;
constexpr Integer kWorkModeCodes[] = {0, 1, 12, 123};

bool IsMarkableKind(const std::string& kind) {
  return kind == "CheckBox" || kind == "OptionButton" || kind == "ComboBox" || kind == "TextBox";
}

// A whole degree that fits 16 bits, or nothing.
bool HeatSupplyAngleOf(double degrees, Integer& out) {
  const double rounded = std::nearbyint(degrees);
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) return false;
  out = CInt(degrees);
  return true;
}

// A fuel's price is per the fuel's own unit of measure: the unit the label beside the price's
// box shows ("kr/kWh", "kr/kg Pellets"), without its brackets.
std::string PriceUnitShown(FormAccess& form) {
  std::string caption = form.Caption(ControlId("PropertySimple_FuelPriceSort"));
  if (caption.size() >= 2 && caption.front() == '[' && caption.back() == ']') caption = caption.substr(1, caption.size() - 2);
  return caption;
}

}  // namespace

// ---- Edit marks --------------------------------------------------------------------------------

void HeatSupplyDialog::SetEdit(const std::string& control, int index) {
  AddARememberUnit(control, index);
  EditsPending = true;
  form_.SetVisible("Help2", true);
  const std::string kind = form_.Kind(ControlId(control, index));
  if (!IsMarkableKind(kind)) MsgBox("Cant set a control type:" + kind);
}

void HeatSupplyDialog::AddARememberUnit(const std::string& control, int index) {
  // Elements of one array share their name and so one mark.
  for (const EditMark& m : editMarks_)
    if (m.name == control) return;
  if (editMarks_.size() >= kMaxEditMarks) return;
  const ControlId id(control, index);
  EditMark mark;
  mark.name = control;
  mark.index = index;
  mark.kind = form_.Kind(id);
  mark.backColor = form_.BackColor(id);
  FormLayout* layout = dynamic_cast<FormLayout*>(&form_);
  const bool plainKind = IsMarkableKind(mark.kind) || mark.kind == "ListBox";
  if (!plainKind && layout != nullptr) mark.backStyle = layout->BackStyle(id);
  form_.SetBackColor(id, kEditMarkYellow);
  if (!plainKind && layout != nullptr) layout->SetBackStyle(id, kBackOpaque);
  editMarks_.push_back(mark);
}

bool HeatSupplyDialog::HasEditMark(const std::string& control) const {
  return std::any_of(editMarks_.begin(), editMarks_.end(), [&](const EditMark& m) { return m.name == control; });
}

void HeatSupplyDialog::ResetAllEditMarks() {
  FormLayout* layout = dynamic_cast<FormLayout*>(&form_);
  for (const EditMark& m : editMarks_) {
    const ControlId id(m.name, m.index);
    if (m.kind == "TextBox" || m.kind == "ComboBox" || m.kind == "ListBox") {
      form_.SetBackColor(id, kPlainWhite);
    } else if (m.kind == "CheckBox" || m.kind == "OptionButton") {
      form_.SetBackColor(id, kButtonFace);
    } else {
      form_.SetBackColor(id, m.kind == "Label" ? kButtonFace : m.backColor);
      if (layout != nullptr) layout->SetBackStyle(id, m.backStyle);
    }
  }
  editMarks_.clear();
}

// ---- Storing and discarding --------------------------------------------------------------------

void HeatSupplyDialog::ShowStoredState() {
  form_.SetVisible("Lagra", false);
  form_.SetEnabled("SelectSystem", true);
  form_.SetVisible(ControlId("ok", 0), true);
  form_.SetVisible(IsOldRole() ? "Cancel" : "cancel", true);
}

bool HeatSupplyDialog::TypedNumber(const std::string& control, int index, RangedField field, double& value,
                                   const std::string& name) {
  const FieldCheck check = CheckFieldText(field, form_.Text(ControlId(control, index)), name);
  std::erase_if(refusedBoxes_, [&](const RefusedBox& b) { return b.control == control && b.index == index; });
  if (check.ok) {
    value = check.value;
    return true;
  }
  refusedBoxes_.push_back({control, index, field, name});
  return false;
}

bool HeatSupplyDialog::TypedBoxesInRange() {
  std::vector<RefusedBox> boxes = refusedBoxes_;
  // Boxes read only when the unit is stored, so checked only then.
  if (form_.ListIndex("PowerMenyLista") == 3) {
    boxes.push_back({"SolarArea", kNoIndex, RangedField::CollectorArea, {}});
    // A shown angle is a number in its range: "abc", which the store would read as 0°, is refused
    // as well as a number outside.
    for (const auto& [box, field] : {std::pair{"RiktningDegree", RangedField::CollectorDirection},
                                     std::pair{"InclinationDegree", RangedField::CollectorTilt}}) {
      if (!form_.Visible(box) || !form_.Enabled(box)) continue;
      const FieldCheck typed = CheckFieldText(field, form_.Text(box));
      if (typed.ok) continue;
      MsgBox(typed.message, vbOKOnly + vbExclamation, form_.Caption(ControlId("")));
      host_.SelectBox(box, kNoIndex);
      return false;
    }
  }
  const int copMenu = form_.ListIndex("COPmenyLista");
  // The efficiency and its outdoor limits are stored from the boxes as well: a text the change
  // handler did not see (its box never had the focus) went in unchecked, 1e30 among them. A row
  // that still shows the unit's own figure is the unit's, not a typing.
  if (copMenu >= 0 && copMenu <= 2 && EditUnit != nullptr) {
    const Single own[3] = {EditUnit->Efficiency, EditUnit->OutdoorTempMin, EditUnit->OutdoorTempMax};
    for (int r = 1; r <= (copMenu == 0 ? 1 : 3); ++r) {
      if (form_.Text(ControlId("DetailDataText", r)) == CStr(own[r - 1])) continue;
      boxes.push_back({"DetailDataText", r, r == 1 ? RangedField::SupplyEfficiency : RangedField::SupplyOutdoorTemperature,
                       r == 1 ? std::string() : form_.Caption(ControlId("DetailDataLabel", r))});
    }
  }
  if (copMenu == 5 || copMenu == 7) {
    const RangedField rows[] = {RangedField::SupplyOutdoorTemperature, RangedField::CollectorEfficiency,
                                RangedField::CollectorEfficiency,      RangedField::SupplyWaterTemperature,
                                RangedField::CollectorLossCoefficient, RangedField::CollectorMediaFlow};
    for (int r = copMenu == 5 ? 1 : 2; r <= (copMenu == 5 ? 6 : 3); ++r) {
      // Named by the caption beside the box: the diffuse and the direct efficiency share one
      // range and its name. A row without a caption takes the range's name.
      std::string caption = form_.Caption(ControlId("DetailDataLabel", r));
      if (caption.find_first_not_of(' ') == std::string::npos) caption.clear();
      boxes.push_back({"DetailDataText", r, rows[r - 1], caption});
    }
  }
  // The unit's cost and the fuel's figures, read by every store.
  boxes.push_back({"CapitalCost", kNoIndex, RangedField::CapitalCost, {}});
  boxes.push_back({"LifeTime", kNoIndex, RangedField::LifeTime, {}});
  boxes.push_back({"PropertySimple_FuelEnergy", kNoIndex, RangedField::FuelEnergyContent, {}});
  boxes.push_back({"PropertySimple_FuelCO2", kNoIndex, RangedField::FuelCO2, {}});
  boxes.push_back({"PropertySimple_FuelPrice", kNoIndex, RangedField::FuelPrice, {}});
  for (const RefusedBox& b : boxes) {
    const ControlId id(b.control, b.index);
    // A box hidden or disabled since is no longer the user's to correct.
    if (!form_.HasControl(id) || !form_.Visible(id) || !form_.Enabled(id)) continue;
    FieldRange range = RangeOf(b.field);
    const std::string unit = b.field == RangedField::FuelPrice ? PriceUnitShown(form_) : std::string();
    if (!unit.empty()) range.unit = unit.c_str();
    const FieldCheck check = CheckRangeText(range, form_.Text(id), b.name);
    if (check.ok) continue;
    MsgBox(check.message, vbOKOnly + vbExclamation, form_.Caption(ControlId("")));
    host_.SelectBox(b.control, b.index);
    return false;
  }
  refusedBoxes_.clear();
  return true;
}

void HeatSupplyDialog::ReadShownBoxes(PrimärEnergiUnits& u) {
  auto number = [this](const char* box) { return CSng(CDbl(NumValue(form_.Text(box)))); };
  auto row = [this](int r) { return CSng(CDbl(NumValue(form_.Text(ControlId("DetailDataText", r))))); };

  Read_HPtext_AllData(u);
  for (int i = 0; i <= 3; ++i) {
    if (form_.Value(ControlId("WorkMode", i)) != 0) {
      u.Connect = kWorkModeCodes[i];
      break;
    }
  }
  for (Integer k = 3; k >= 1; --k) {
    u.Prior(1, k) = static_cast<Integer>(form_.Value(ControlId("Prior1", k)));
    u.Prior(2, k) = static_cast<Integer>(form_.Value(ControlId("Prior2", k)));
    u.Prior(3, k) = static_cast<Integer>(form_.Value(ControlId("Prior3", k)));
  }
  for (Integer k = 1; k <= 3; ++k) u.SetDayAcc(k, static_cast<Single>(form_.Value(ControlId("DayAcc", k - 1))));
  u.TypeNr = static_cast<Integer>(form_.ListIndex("PowerMenyLista"));

  // An angle beyond 16 bits is refused: the unit keeps the angle it had.
  Integer direction = u.SolarDirection;
  Integer inclination = u.SolarInClin;
  if (u.TypeNr == 3) {
    const std::string directionText = form_.Text("RiktningDegree");
    const std::string inclinationText = form_.Text("InclinationDegree");
    if (!HeatSupplyAngleOf(CDbl(NumValue(directionText)), direction))
      MsgBox(HeatSupplyEditsText(9602) + " " + directionText, vbOKOnly | vbExclamation);
    if (!HeatSupplyAngleOf(CDbl(NumValue(inclinationText)), inclination))
      MsgBox(HeatSupplyEditsText(9602) + " " + inclinationText, vbOKOnly | vbExclamation);
  }
  // A collector's boxes are hidden for another kind of unit: the unit keeps what it holds there.
  u.Limited = 0;
  u.LimitedPower = kNoPowerLimitMark;
  u.CapitalCost = number("CapitalCost");
  u.LifeTime = number("LifeTime");
  switch (u.TypeNr) {
    case 2:
      u.Limited = 1;
      u.LimitedPower = number("LimetedPower");
      break;
    case 3:
      u.SolarDirection = direction;
      u.SolarInClin = inclination;
      u.SolarArea = number("SolarArea");
      u.UseHorisont = static_cast<Integer>(form_.ListIndex("Sheild"));
      break;
    default:
      break;
  }
  u.COPMenyNr = static_cast<Integer>(form_.ListIndex("COPmenyLista"));
  switch (u.COPMenyNr) {
    case 0:
      u.Efficiency = row(1);
      break;
    case 1:
    case 2:
      u.Efficiency = row(1);
      u.OutdoorTempMin = row(2);
      u.OutdoorTempMax = row(3);
      break;
    case 3:
    case 4:
    case 6:
      break;
    case 5:
    case 7:
      ReadSolarDetailRows(u);
      break;
    default:
      MsgBox("Error");
      break;
  }
  u.FuelNr = CInt(NumValue(form_.Caption("FuelNrIn")));
  // The boxes show a catalogue's text in the language shown: one not typed over keeps the stored.
  u.Fuel.Name = StoredFuelText(form_.Text("PropertySimple_FuelName"), ShownFuelName(u), u.Fuel.Name);
  u.Fuel.NameShort =
      StoredFuelText(form_.Text("PropertySimple_FuelNameShort"), ShownFuelShortName(u), u.Fuel.NameShort);
  u.Sort = StoredFuelText(form_.Text("PropertySimple_FuelSort"), ShownFuelSort(u), u.Sort);
  // The fuel's figures are read as every other typed number is.
  u.FuelCO2 = number("PropertySimple_FuelCO2");
  u.Energy = number("PropertySimple_FuelEnergy");
  // The box edits the price the run and the economy buy the energy at, and the fuel record's
  // copy of it: a price put into it without typing (a catalogue fuel taken) is that price too. A
  // box not edited since the unit was shown leaves both prices as the project holds them.
  if (HasEditMark("PropertySimple_FuelPrice")) {
    const Single price = number("PropertySimple_FuelPrice");
    u.Fuel.SetPrice(price);
    u.Price.SetValue(0, price);
  }
  if (form_.Value(ControlId("TaxeOption", 0)) != 0) {
    u.Price.TaxeSystem = 0;
  } else if (form_.Value(ControlId("TaxeOption", 1)) != 0 && u.Price.TaxeSystem != 2) {
    u.Price.TaxeSystem = 1;
  }
}

std::optional<std::string> HeatSupplyDialog::ShownUnitRecord() {
  if (!EditUnit) return std::nullopt;
  PrimärEnergiUnits read(*EditUnit);
  {
    // A look, not a store: what the reading would say about a box is said when the user stores.
    ScriptedMessageBoxProvider unheard;
    ThreadMessageBoxScope quiet(unheard);
    ReadShownBoxes(read);
  }
  return read.RecordBytes();
}

bool HeatSupplyDialog::ReadsAsShown() {
  return WorkSystem->HasUnit(SelectedUnitNr) && shownRecord_ && ShownUnitRecord() == shownRecord_;
}

bool HeatSupplyDialog::ShownUnitEdited() {
  if (EditsPending || !shownRecord_) return true;
  const std::optional<std::string> now = ShownUnitRecord();
  return !now || *now != *shownRecord_;
}

void HeatSupplyDialog::SaveEdits_Click() { StoreEdits(); }

bool HeatSupplyDialog::StoreEdits() {
  if (!TypedBoxesInRange()) return false;
  PrimärEnergiUnits& u = *EditUnit;
  // A unit whose boxes read as they did when it was shown (a refused entry typed back to what was
  // there) has no edit: the stored unit stays as it is, as a form never touched leaves it, rather
  // than taking what the boxes show of it (the uses a collector serves, no power limit).
  if (!ReadsAsShown()) {
    ReadShownBoxes(u);
    if (!WorkSystem->HasUnit(SelectedUnitNr)) WorkSystem->SetUnit(SelectedUnitNr, std::make_shared<PrimärEnergiUnits>());
    PrimärEnergiUnits& stored = WorkSystem->Unit(SelectedUnitNr);
    stored.CopyOf(u);
    CopyWhatTheRecordLacks(stored, u);
    stored.FuelNr = u.FuelNr;
    if (WorkSystem->UnitNr < SelectedUnitNr) WorkSystem->UnitNr = SelectedUnitNr;
  }
  ShowStoredState();
  RebuildUnitList(WorkSystem->NrOfUnits);
  // Selecting the stored unit again asks nothing and loads nothing.
  if (EditUnitNr == SelectedUnitNr) SkipHitchCheck = true;
  if (EditUnitNr >= 1 && EditUnitNr <= form_.ListCount("SelectSystem")) form_.SetListIndex("SelectSystem", EditUnitNr - 1);
  ShowStoredState();
  ResetAllEditMarks();
  // What is shown now is the stored unit: a later entry typed back to it is no edit.
  shownRecord_ = ShownUnitRecord();
  return true;
}

void HeatSupplyDialog::DisscardEdits_Click() {
  ResetAllEditMarks();
  // The unit shown whole: what the window works out from it reads its own stored values.
  EditUnit->CopyRecordOf(WorkSystem->Unit(SelectedUnitNr));
  EditUnitNr = SelectedUnitNr;
  Update_Click();
  // The stored unit as the window shows it: what OK reads back from it is no edit.
  shownRecord_ = ShownUnitRecord();
  if (IsOldRole()) form_.SetEnabled("Timer_ReDrawDiag", true);
}

// ---- Showing the unit ----------------------------------------------------------------------------

bool HeatSupplyDialog::ShowHeaterTypeOfUnit() {
  const int place = EditUnit->Heater_Nr - HeatCatalogue().Heaters.IndexStart;
  const int count = form_.ListCount("HeaterType");
  if (place < count) {
    form_.SetListIndex("HeaterType", place);
  } else if (count == 0) {
    MsgBox(HeatSupplyEditsText(5383));
    return false;
  } else {
    form_.SetListIndex("HeaterType", 0);
  }
  return true;
}

void HeatSupplyDialog::Update_Click() {
  FormAccess& f = form_;
  const PrimärEnergiUnits& u = *EditUnit;
  // What is shown here is no edit, whichever box had the focus before.
  const std::string focus = FocusName;
  FocusName = "Update";
  struct FocusBack {
    std::string& name;
    const std::string& before;
    ~FocusBack() { name = before; }
  } focusBack{FocusName, focus};
  // A step that fails ends the showing where it stands, without a message.
  try {
    if (!ShowHeaterTypeOfUnit()) return;
    if (IsOldRole()) {
      const int fields[] = {43, 50, 46, 49, 44, 48, 45, 47};
      const int cops[] = {1, 2, 3, 7, 4, 5, 6, 8};
      for (int i = 0; i < 8; ++i) f.SetText(ControlId("HPtext", fields[i]), CStr(oMyUnit().AdvancedCOP(cops[i])));
    }
    const int mode = u.Connect == 0 ? 0 : u.Connect == 12 ? 2 : u.Connect == 123 ? 3 : 1;
    f.SetValue(ControlId("WorkMode", mode), -1);
    WorkModeIndex = static_cast<Integer>(mode);
    for (Integer k = 3; k >= 1; --k) {
      f.SetValue(ControlId("Prior1", k), u.Prior(1, k));
      f.SetValue(ControlId("Prior2", k), u.Prior(2, k));
      f.SetValue(ControlId("Prior3", k), u.Prior(3, k));
    }
    for (Integer k = 1; k <= 3; ++k) f.SetValue(ControlId("DayAcc", k - 1), u.DayAcc(k));
    LinkPriorSet();

    const int powerEntries = f.ListCount("PowerMenyLista");
    if (u.TypeNr == 3) {
      // A solar-collector unit offers its entry even where the list lacks it.
      if (powerEntries == 3) {
        f.AddItem("PowerMenyLista", HeatSupplyEditsText(5440));
      } else {
        f.SetList("PowerMenyLista", 3, HeatSupplyEditsText(5440));
      }
    } else if (powerEntries > 3) {
      f.SetList("PowerMenyLista", 3, "");
    }
    SelectAndClick("PowerMenyLista", u.TypeNr < f.ListCount("PowerMenyLista") ? u.TypeNr : 0);
    SelectAndClick("COPmenyLista", u.COPMenyNr);
    if (f.ListIndex("PowerMenyLista") == 3) OnEvent("TestSolarcolectorkn", kNoIndex, "Click");
    SelectAndClick("SysTempMenyLista", u.SysTempMenyNr);
    SelectAndClick("FuelMenyLista", u.FuelsMenyNr < f.ListCount("FuelMenyLista") ? u.FuelsMenyNr : 1);
    f.SetEnabled("FuelMenyLista", false);
    for (Integer k = 1; k <= 3; ++k) {
      SetCheckAndClick("Prior3", k, u.Prior(3, k));
      SetCheckAndClick("Prior2", k, u.Prior(2, k));
      SetCheckAndClick("Prior1", k, u.Prior(1, k));
    }
    // The first heater entry shows no name, fuel, tariff, source or exhaust values.
    if (f.ListIndex("HeaterType") < 1) {
      ControlsFilled = 1;
      return;
    }
    f.SetText("HeaterName", ShownUnitName(u));
    f.SetText("PropertySimple_FuelName", ShownFuelName(u));
    f.SetText("PropertySimple_FuelNameShort", ShownFuelShortName(u));
    f.SetText("PropertySimple_FuelCO2", CStr(u.FuelCO2));
    f.SetText("PropertySimple_FuelSort", ShownFuelSort(u));
    f.SetText("PropertySimple_FuelEnergy", CStr(u.Energy));
    f.SetText("PropertySimple_FuelPrice", CStr(u.Price.Value()));
    const Integer tariff = u.Price.TaxeSystem;
    if (tariff == 0) {
      f.SetValue(ControlId("TaxeOption", 0), -1);
    } else if (tariff == 1 || (tariff == 2 && IsOldRole())) {
      f.SetValue(ControlId("TaxeOption", 1), -1);
    } else if (tariff == 2) {
      f.SetValue(ControlId("TaxeOption", 2), -1);
    }
    f.SetValue("SellEl", u.NoLimitSolarCell);
    if (u.EfficencyMode >= 0 && u.EfficencyMode <= 2) {
      f.SetValue(ControlId("InputSelector_Check", 0), u.EfficencyMode == 1 ? 0 : 1);
      f.SetValue(ControlId("InputSelector_Check", 1), u.EfficencyMode == 0 ? 0 : 1);
    }
    f.SetText("LimetedSourcePowerValue_v", CStr(IsOldRole() ? u.LimetedSourcePowerValue_v : u.LimetedSourceHeatPowerValue_V));
    f.SetText("LimetedSourcePowerValue_s", CStr(IsOldRole() ? u.LimetedSourcePowerValue_s : u.LimetedSourceHeatPowerValue_S));
    f.SetValue("LimetedSourcePower", u.LimetedSourcePower);
    if (IsOldRole() && SourcePowerTable().ModeNr > 1 && f.Value("LimetedSourcePower") == 1) {
      f.SetVisible("PictureCal", true);
      LinkDrawMaxPowerFromFluid();
    }
    LinkLimetedSourcePower_SetRest();
    f.SetValue("ExaustAirEnergyMax", u.LimetedPowerOfAir);
    f.SetText("AirFlowPart_text", CStr(u.LimetedSourcePower_AirFlowPart));
    f.SetText("ExhaustTempText", CStr(u.LimetedSourcePower_ExhaustTemp));
    LinkExaustAirEnergyMax_SetRest();
    LinkDescribePower();
    ControlsFilled = 1;
  } catch (const RuntimeError&) {
  }
}

// ---- Heater type, name and detail rows -----------------------------------------------------------

void HeatSupplyDialog::HeaterType_Click() {
  if (FocusName != "HeaterType") return;
  SolarLoaded = false;
  SolarUseReady = false;
  // The first entry is no choice; moving off it is not a second choice either.
  FocusName = "done";
  if (form_.ListIndex("HeaterType") == 0) SafeSetList("HeaterType", 1);
  SetStd_Click();
  SetEdit("HeaterType");
  host_.SetFocus("HeaterName", kNoIndex);
}

void HeatSupplyDialog::HeaterName_Change() {
  const std::string name = form_.Text("HeaterName");
  if (FocusName == "HeaterName") {
    EditUnit->Name = name;
    SetEdit("HeaterName");
  }
  const int row = form_.ListIndex("SelectSystem");
  if (row >= 0) form_.SetList("SelectSystem", row, name);
}

void HeatSupplyDialog::DetailDataText_Change(int r) {
  if (FocusName != "DetailDataText") return;
  const int menu = form_.ListIndex("COPmenyLista");
  if (menu >= 0 && menu <= 2 && r >= 1 && r <= 3) {
    double typed = 0.0;
    const RangedField field = r == 1 ? RangedField::SupplyEfficiency : RangedField::SupplyOutdoorTemperature;
    if (!TypedNumber("DetailDataText", r, field, typed)) return;
  }
  const Single value = CSng(CDbl(NumValue(form_.Text(ControlId("DetailDataText", r)))));
  PrimärEnergiUnits& u = *EditUnit;
  switch (menu) {
    case 0:
      if (r == 1) u.Efficiency = value;
      break;
    case 1:
    case 2:
      if (r == 1) u.Efficiency = value;
      if (r == 2) u.OutdoorTempMin = value;
      if (r == 3) u.OutdoorTempMax = value;
      break;
    case 5:
      if (r == 7) {
        u.SolarOptimation = value;
        if (value == 0.0f) {
          for (int i = 0; i <= 2; ++i) form_.SetEnabled(ControlId("PriorSimFrame", i), true);
        } else if (value == 1.0f) {
          // The collector serves hot water only, at the first level.
          form_.SetValue(ControlId("Prior1", 1), 0);
          form_.SetValue(ControlId("Prior1", 2), 0);
          form_.SetValue(ControlId("Prior1", 3), 1);
          for (int k = 1; k <= 3; ++k) {
            form_.SetValue(ControlId("Prior2", k), 0);
            form_.SetValue(ControlId("Prior3", k), 0);
          }
          for (int i = 0; i <= 2; ++i) form_.SetEnabled(ControlId("PriorSimFrame", i), false);
        }
      }
      OnEvent("TestSolarcolectorkn", kNoIndex, "Click");
      break;
    default:
      break;
  }
}

void HeatSupplyDialog::SetDetailRow(int row, const std::string& caption, const std::string& value,
                                    const std::string& unitText, bool enabled) {
  form_.SetCaption(ControlId("DetailDataLabel", row), caption);
  form_.SetVisible(ControlId("DetailDataLabel", row), true);
  form_.SetText(ControlId("DetailDataText", row), value);
  form_.SetVisible(ControlId("DetailDataText", row), true);
  form_.SetEnabled(ControlId("DetailDataText", row), enabled);
  form_.SetCaption(ControlId("DetailDataSort", row), unitText);
  form_.SetVisible(ControlId("DetailDataSort", row), true);
}

void HeatSupplyDialog::ReadSolarDetailRows(PrimärEnergiUnits& unit) {
  // A row the COP menu does not show holds no figure of the user's (the pump's two rows never
  // show): the unit keeps its own, as its file gives it back.
  auto row = [this](int r, Single& field) {
    const ControlId id("DetailDataText", r);
    if (form_.Visible(id)) field = CSng(CDbl(NumValue(form_.Text(id))));
  };
  row(1, unit.OutdoorTempMin);
  row(2, unit.SolarEfficiencyDiffuse);
  row(3, unit.SolarEfficiencyDirect);
  row(4, unit.SolarMediaTemp);
  row(5, unit.SolarUValue);
  row(6, unit.SolarMediaMass);
  unit.SolarOptimation = 0.0f;
  row(8, unit.SolarCirkPumpCap);
  row(9, unit.SolarCirkPumpEff);
}

// ---- The operating-range warning of the older window ---------------------------------------

void HeatSupplyDialog::check_OBSTEXT(int /*index*/) {
  const RunTables& rt = runTables();
  const Single lowest = rt.Kv_LowestTemp[0];
  const Single highest = rt.Kv_HighestTemp[0];
  auto field = [this](int k) { return CSng(CDbl(NumValue(form_.Text(ControlId("HPtext", k))))); };
  auto shown = [this](int k) { return form_.Visible(ControlId("HPtext", k)); };
  form_.SetVisible("Help_II_Label", false);
  // The reasons: system temperatures at the lowest and the highest outdoor temperature of
  // operation, the efficiency's lowest and highest outdoor temperature.
  constexpr Integer kSystemLowest = 8727, kSystemHighest = 8728, kEfficiencyLowest = 8729, kEfficiencyHighest = 8730;
  Integer reason = 0;
  if (field(1) > lowest && shown(1)) {
    reason = kSystemLowest;
  } else if (field(23) < highest && shown(23)) {
    reason = kSystemHighest;
  } else if (form_.ListIndex("COPmenyLista") <= 0) {
    return;
  } else if (field(22) > lowest && shown(22)) {
    reason = kEfficiencyLowest;
  } else if (field(24) < highest && shown(24)) {
    reason = kEfficiencyHighest;
  } else {
    return;
  }
  form_.SetCaption("Help_II_Label", ObsText + popt().Language().Strings(reason));
  form_.SetVisible("Help_II_Label", true);
}

}  // namespace qn7
