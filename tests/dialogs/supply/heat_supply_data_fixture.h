#pragma once
// The heat supply dialog on a form of named controls, for the power, priority, fuel, tariff and
// unit-file pages: a working copy of two units with the first one in the edit copy, the Swedish
// texts and a point as decimal sign. A user's act is sent as the window sends it: the focus
// first, a box's value set before its MouseUp and Click.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/supply/heat_supply_dialog.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "dialogs/supply/heat_supply_form_fixture.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7::test {

// Yellow, the colour of an edit mark.
inline constexpr std::int32_t kHeatSupplyDataMark = 0x0000FFFF;

class HeatSupplyDataHost : public HeatSupplyHost {
 public:
  Canvas* PictureCalCanvas() override { return withPicture ? &picture : nullptr; }
  bool CanShowMaxPowerFromFluid() const override { return true; }
  void ShowCalculateMaxPowerFromFluid() override { ++fluidWindowShown; }
  bool withPicture = true;
  RecordingCanvas picture{3000, 2000};
  int fluidWindowShown = 0;
};

class HeatSupplyDataTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_EQ(LoadSourceTreeLanguage("svenska"), 2);
    popt().CurrencyName = "kr";
  }

  // The dialog in its role, on a working copy of two default units, the first one selected and
  // in the edit copy.
  HeatSupplyDialog& Open(HeatSupplyRole role) {
    const bool oldRole = role == HeatSupplyRole::EnergiTillforsel;
    form = std::make_unique<MapFormAccess>(oldRole ? kEnergiTillforselFormName : kEnergiTillforsel2FormName);
    AddControls(oldRole);
    dialog = std::make_unique<HeatSupplyDialog>(role, *form, host);
    dialog->WorkSystem = std::make_unique<Primärenergi>();
    for (Integer u = 1; u <= 2; ++u) {
      auto unit = std::make_shared<PrimärEnergiUnits>();
      unit->Name = "Enhet " + std::to_string(u);
      dialog->WorkSystem->SetUnit(u, unit);
    }
    dialog->WorkSystem->UnitNr = 2;
    dialog->WorkSystem->NrOfUnits = 2;
    dialog->EditUnit = std::make_unique<PrimärEnergiUnits>();
    dialog->EditUnit->CopyOf(dialog->WorkSystem->Unit(1));
    dialog->SelectedUnitNr = 1;
    dialog->EditUnitNr = 1;
    dialog->FocusName = "X";
    form->SetEventHandler(
        [this](const std::string& name, int index, const std::string& event) { dialog->OnEvent(name, index, event); });
    return *dialog;
  }

  PrimärEnergiUnits& Edit() { return *dialog->EditUnit; }

  // Typing into a box: the focus, then the text.
  void Type(const std::string& box, const std::string& text) {
    dialog->OnEvent(box, kNoIndex, "GotFocus");
    form->SetText(box, text);
  }
  // A mouse click on a check box or an option: the value changes, then MouseUp, then Click.
  void ClickBox(const std::string& box, int index, double value) {
    const ControlId id(box, index);
    MapFormAccess::Control& c = form->At(id);
    if (c.kind == "OptionButton") {
      for (const int other : form->Indices(box)) form->At(ControlId(box, other)).value = 0;
      c.value = value != 0 ? -1 : 0;
    } else {
      c.value = value;
    }
    dialog->OnEvent(box, index, "MouseUp");
    dialog->OnEvent(box, index, "Click");
  }
  void Click(const std::string& control, int index = kNoIndex) { dialog->OnEvent(control, index, "Click"); }
  bool Marked(const std::string& control, int index = kNoIndex) const {
    return form->BackColor(ControlId(control, index)) == kHeatSupplyDataMark;
  }
  bool Shown(const std::string& control, int index = kNoIndex) const {
    return form->Visible(ControlId(control, index));
  }
  bool Ticked(const std::string& box, int index = kNoIndex) const { return form->Value(ControlId(box, index)) == 1; }
  bool Selected(const std::string& option, int index) const { return form->Value(ControlId(option, index)) != 0; }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  HeatSupplyDataHost host;
  std::unique_ptr<MapFormAccess> form;
  std::unique_ptr<HeatSupplyDialog> dialog;

 private:
  void AddControls(bool /*oldRole*/) {
    AddHeatSupplyDialogControls(*form);
    form->At("SelectANewUnitPic").visible = false;
    for (const char* entry : {"", "Obegränsad", "Begränsad", ""}) form->AddItem("PowerMenyLista", entry);
    for (const char* entry : {"Inget köpt bränsle", "Köpt bränsle"}) form->AddItem("FuelMenyLista", entry);
    for (const char* entry : {"Ingen", "Byggnadens"}) form->AddItem("Sheild", entry);
    // The heater list as the window's load fills it from the catalogue; without a catalogue the
    // 17 places of the shipped one (rows -1..15).
    const PrimEnergyDataUnitBlock& heaters = HeatCatalogue().Heaters;
    if (heaters.NrOf > 0) {
      for (Integer r = heaters.IndexStart; r <= heaters.IndexStop; ++r) form->AddItem("HeaterType", heaters.Unit(r).Name);
    } else {
      for (int r = -1; r <= 15; ++r) form->AddItem("HeaterType", "Värmeanläggning " + std::to_string(r));
    }
    form->AddItem("SelectSystem", "Enhet 1");
    form->AddItem("SelectSystem", "Enhet 2");
    // The fuel page as the load shows a default unit's fuel.
    form->SetText("PropertySimple_FuelEnergy", "9960");
    form->SetText("PropertySimple_FuelCO2", "0");
    form->SetText("PropertySimple_FuelPrice", "0");
  }
};

}  // namespace qn7::test
