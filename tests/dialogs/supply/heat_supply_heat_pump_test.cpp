// The heat-pump pages of the heat supply dialog on a fake form: the data boxes and the unit
// fields they hold, the catalogue menus, the input mode, the building test on MyUnit, the live
// test at an outdoor temperature, the heating-factor map and the system-temperature diagram.
#include "dialogs/supply/heat_supply_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/supply/heat_supply_cop_map.h"
#include "dialogs/supply/heat_supply_form_fixture.h"
#include "dialogs/supply/heat_supply_heat_pump_outdoor.h"
#include "dialogs/supply/heat_supply_heat_pump_parts.h"
#include "dialogs/supply/heat_supply_sys_temp.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/catalogue_rows.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

std::string Txt(Integer n) { return popt().Language().Strings(n); }

// The window's controls, with the figures the live test's boxes start with.
void AddHeatPumpControls(MapFormLayout& f) {
  test::AddHeatSupplyDialogControls(f);
  for (int i = 0; i <= 30; ++i) {
    if (f.HasControl(ControlId("ResVPt", i))) f.At(ControlId("ResVPt", i)).caption = "0";
    if (f.HasControl(ControlId("ResVPtp", i))) f.At(ControlId("ResVPtp", i)).caption = "0";
  }
  for (const int i : f.Indices("Res")) f.At(ControlId("Res", i)).text = "-";
  for (const int i : f.Indices("VPTest")) f.At(ControlId("VPTest", i)).caption = kHeatPumpTestOff;
}

class RecordingHeatPumpHost : public HeatSupplyHost {
 public:
  Canvas* HeatPumpPicture(const std::string& name) override {
    if (name == "CB_Picture") return &copPicture;
    if (name == "SysTempPic") return &sysTempPicture;
    return nullptr;
  }
  void EnableTestPanelTimer(bool on) override { timerOn = on; }

  RecordingCanvas copPicture{3000, 3000};
  RecordingCanvas sysTempPicture{9000, 4000};
  bool timerOn = false;
};

class HeatSupplyHeatPump : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    AddHeatPumpControls(form_);
    form_.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      if (dialog_) dialog_->OnEvent(name, index, event);
    });
  }
  void Open(HeatSupplyRole role) {
    dialog_ = std::make_unique<HeatSupplyDialog>(role, form_, host_);
    dialog_->EditUnit = std::make_unique<PrimärEnergiUnits>();
    dialog_->MyUnit = std::make_unique<PrimärEnergiUnits>();
    dialog_->FocusName = "X";
  }
  // The user types into a box: focus, then the text.
  void Type(const ControlId& box, const std::string& text) {
    dialog_->OnEvent(std::string(box.name), box.index, "GotFocus");
    form_.SetText(box, text);
  }
  void Choose(const char* list, int entry) {
    dialog_->OnEvent(list, kNoIndex, "GotFocus");
    form_.SetListIndex(list, entry);
  }
  void Tick(int box, bool on) {
    form_.SetValue(ControlId("InputSelector_Check", box), on ? 1 : 0);
    dialog_->OnEvent("InputSelector_Check", box, "MouseUp");
  }
  void Fill(const char* list, int n) {
    for (int i = 0; i < n; ++i) form_.AddItem(list, "entry " + std::to_string(i));
  }
  std::string Text(int box) const { return form_.Text(ControlId("HPtext", box)); }
  std::string Res(int box) const { return form_.Text(ControlId("Res", box)); }
  bool Shown(const ControlId& id) const { return form_.Visible(id); }
  PrimärEnergiUnits& Edit() { return *dialog_->EditUnit; }

  ScriptedMessageBoxes boxes_;
  MapFormLayout form_{kEnergiTillforselFormName};
  RecordingHeatPumpHost host_;
  std::unique_ptr<HeatSupplyDialog> dialog_;
};

// ---- Data boxes ---------------------------------------------------------------------------

TEST_F(HeatSupplyHeatPump, EveryBoundFieldRoundTripsAndUnboundBoxesStayUntouched) {
  Open(HeatSupplyRole::EnergiTillforsel);
  PrimärEnergiUnits source;
  source.UMinDt = 3.5f;
  source.OutdoorTempMin = -25.0f;
  source.NoLoEff = 1;
  source.SysTempBrineLow = -2.5f;
  source.SysTempBrineHigh = 4.25f;
  source.SysTempHeatCircLow.at(3) = 61.0f;
  source.SysTempHeatCircLow.at(1) = 55.0f;
  source.SysTempHeatCircLow.at(2) = 40.0f;
  source.SysTempHeatCircHigh.at(3) = 58.0f;
  source.SysTempHeatCircHigh.at(1) = 35.0f;
  source.SysTempHeatCircHigh.at(2) = 30.0f;
  source.OutdoorTempLow = -20.0f;
  source.OutdoorTempHigh = 20.0f;
  source.BrineLow = -5.0f;
  source.BrineHigh = 10.0f;
  source.HeatCircHigh = 55.0f;
  source.HeatCircLow = 35.0f;
  source.COPBrineLowHeatCircHigh = 2.125f;
  source.COPBrineHighHeatCircHigh = 3.0f;
  source.COPBrineLowHeatCircLow = 3.5f;
  source.COPBrineHighHeatCircLow = 4.75f;
  source.HeatCircHighLimit = 65.0f;
  source.BrineLowLimit = -15.0f;
  source.OutdoorTempMax = 18.5f;
  source.BrineHighLimit = 25.0f;
  source.HeatCircLowLimit = 20.0f;
  source.NoLimitSolarCell = 1;
  for (int k = 1; k <= 8; ++k) source.AdvancedCOP.at(k) = 10.0f + static_cast<Single>(k);
  dialog_->Print_HPtext_AllData(source);
  EXPECT_EQ(Text(4), CStr(4.25f));
  EXPECT_EQ(Text(2), "1");
  EXPECT_EQ(form_.Value("SellEl"), 1);
  // Box 43 holds AdvancedCOP(1), 50 AdvancedCOP(2), 47 AdvancedCOP(8).
  EXPECT_EQ(Text(43), "11");
  EXPECT_EQ(Text(50), "12");
  EXPECT_EQ(Text(47), "18");
  // Boxes 27..42 are no controls of the window: the form raises when a box it lacks is written,
  // so the printing above reached none of them.
  EXPECT_FALSE(form_.HasControl(ControlId("HPtext", 27)));

  PrimärEnergiUnits target;
  target.Efficiency = 0.42f;
  dialog_->Read_HPtext_AllData(target);
  EXPECT_EQ(target.UMinDt, 3.5f);
  EXPECT_EQ(target.SysTempHeatCircLow.at(3), 61.0f);
  EXPECT_EQ(target.SysTempHeatCircHigh.at(2), 30.0f);
  EXPECT_EQ(target.COPBrineLowHeatCircHigh, 2.125f);
  EXPECT_EQ(target.COPBrineHighHeatCircLow, 4.75f);
  EXPECT_EQ(target.OutdoorTempMax, 18.5f);
  EXPECT_EQ(target.HeatCircLowLimit, 20.0f);
  EXPECT_EQ(target.NoLoEff, 1);
  EXPECT_EQ(target.NoLimitSolarCell, 1);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(target.AdvancedCOP.at(k), 10.0f + static_cast<Single>(k)) << k;
  EXPECT_EQ(target.Efficiency, 0.42f);  // no box holds it
}

TEST_F(HeatSupplyHeatPump, RunBelowCopOneRoundsHalvesToEvenAndRefusesWhatNoIntegerHolds) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  struct Case {
    const char* text;
    Integer stored;
  };
  for (const Case& c : {Case{"0,6", 1}, Case{"0,5", 0}, Case{"1,5", 2}, Case{"2.5", 2}, Case{"2.6", 3}, Case{"", 0}}) {
    form_.SetText(ControlId("HPtext", 2), c.text);
    PrimärEnergiUnits u;
    u.NoLoEff = 7;
    dialog_->Read_HPtext_UnoData(u, 2);
    EXPECT_EQ(u.NoLoEff, c.stored) << c.text;
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  form_.SetText(ControlId("HPtext", 2), "40000");
  PrimärEnergiUnits u;
  u.NoLoEff = 1;
  dialog_->Read_HPtext_UnoData(u, 2);
  EXPECT_EQ(u.NoLoEff, 1);
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
}

TEST_F(HeatSupplyHeatPump, NewerWindowLabelsTheLimitRowsInDegrees) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  dialog_->Print_HPtext_AllData(Edit());
  for (const int i : {0, 2, 21, 22, 24, 25}) EXPECT_EQ(form_.Caption(ControlId("Label21", i)), "[°C]") << i;
}

// With the COP following the load (only the power box ticked) the heating circuit's window and
// the COP table's rows hold the load's powers: the window's boxes say kW, and a power above the
// temperatures' range (150 kW > 120 °C) is taken; back to temperatures they say °C again and 150
// is refused. The brine limits stay temperatures in every mode.
TEST_F(HeatSupplyHeatPump, TheCircuitWindowsUnitsAndRangeFollowTheInputMode) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  struct Case {
    bool temperature, power;
    const char* window;
    Single stored;  // what box 21 holds after 150 was typed, from 65
  } cases[] = {{false, true, "[kW]", 150.0f}, {true, false, "[°C]", 65.0f}, {true, true, "[°C]", 65.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Tick(0, c.temperature);
    Tick(1, c.power);
    for (const int i : {21, 25}) EXPECT_EQ(form_.Caption(ControlId("Label21", i)), c.window) << i;
    Edit().HeatCircHighLimit = 65.0f;
    dialog_->Print_HPtext_AllData(Edit());
    for (const int i : {22, 24}) EXPECT_EQ(form_.Caption(ControlId("Label21", i)), "[°C]") << i;
    for (const int i : {21, 25}) EXPECT_EQ(form_.Caption(ControlId("Label21", i)), c.window) << i;
    Type(ControlId("HPtext", 21), "150");
    EXPECT_EQ(Edit().HeatCircHighLimit, c.stored);
  }
}

TEST_F(HeatSupplyHeatPump, OnlyTypedBoxesReachTheEditedUnitAndOnlyTheTypedBoxIsMarked) {
  for (const HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2}) {
    Open(role);
    for (const int i : form_.Indices("HPtext")) form_.SetBackColor(ControlId("HPtext", i), 0x00FFFFFF);
    Edit().BrineLow = -3.0f;
    Edit().BrineHigh = 7.0f;
    dialog_->Print_HPtext_AllData(Edit());
    EXPECT_FALSE(dialog_->EditsPending);
    for (const int i : form_.Indices("HPtext")) EXPECT_NE(form_.BackColor(ControlId("HPtext", i)), 0x0000FFFF) << i;

    Type(ControlId("HPtext", 14), "12,5");
    EXPECT_EQ(Edit().BrineHigh, 12.5f);
    EXPECT_EQ(Edit().BrineLow, -3.0f);
    EXPECT_TRUE(dialog_->EditsPending);
    EXPECT_EQ(form_.BackColor(ControlId("HPtext", 14)), 0x0000FFFF);
    EXPECT_NE(form_.BackColor(ControlId("HPtext", 13)), 0x0000FFFF);
  }
}

TEST_F(HeatSupplyHeatPump, OlderWindowRedrawsTheMapOnceWhenTheBoxesAreRefilled) {
  Open(HeatSupplyRole::EnergiTillforsel);
  Edit().COPBrineLowHeatCircLow = 2.0f;
  Edit().COPBrineHighHeatCircLow = 3.0f;
  Edit().COPBrineLowHeatCircHigh = 3.0f;
  Edit().COPBrineHighHeatCircHigh = 4.0f;
  Edit().BrineLow = 0.0f;
  Edit().BrineHigh = 8.0f;
  Edit().HeatCircLow = 35.0f;
  Edit().HeatCircHigh = 55.0f;
  dialog_->Print_HPtext_AllData(Edit());
  // Drawn at box 20 from the refilled boxes: edges -2..10 and 30..60.
  const CopMapState& map = dialog_->HeatPump().COPMap;
  EXPECT_EQ(map.X1, -2);
  EXPECT_EQ(map.X2, 10);
  EXPECT_EQ(map.Y1, 30);
  EXPECT_EQ(map.Y2, 60);
  EXPECT_FALSE(dialog_->EditsPending);
}

// ---- Catalogue menus ---------------------------------------------------------------------

TEST_F(HeatSupplyHeatPump, HeatingFactorKindsShowThePageAndTheirDetailRows) {
  HeatCatalogue().COPs.reset(0, 7);
  PrimEnergyDataUnitBlockUnit collector;
  CatalogueLine captions;
  captions(0) = "1";
  captions(2) = "1";
  captions(3) = "6";
  for (int i = 1; i <= 6; ++i) captions(3 + i) = "caption " + std::to_string(i);
  collector.ReadData(captions);
  CatalogueLine units = captions;
  units(0) = "3";
  for (int i = 1; i <= 6; ++i) units(3 + i) = "unit " + std::to_string(i);
  collector.ReadData(units);
  CatalogueLine disabled;
  disabled(0) = "9";
  disabled(2) = "3";
  disabled(3) = "3";
  disabled(4) = "Avaktivera";
  collector.ReadData(disabled);
  HeatCatalogue().COPs.SetUnit(5, collector);

  struct Case {
    int entry;
    bool page;
    std::vector<int> rows;
  };
  for (const HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2}) {
    for (const Case& c : {Case{0, false, {1}}, Case{1, false, {1, 2, 3}}, Case{2, false, {1, 2, 3}},
                          Case{3, true, {}}, Case{4, true, {}}, Case{5, false, {1, 2, 3, 4, 5, 6}},
                          Case{6, true, {}}, Case{7, false, {2, 3}}, Case{-1, false, {}}}) {
      form_.Clear("COPmenyLista");
      Open(role);
      Fill("COPmenyLista", 8);
      Edit().Efficiency = 0.9f;
      Edit().OutdoorTempMin = -15.0f;
      Edit().SolarEfficiencyDirect = 0.75f;
      // Rows left over from an earlier arrangement are hidden first.
      for (int r = 1; r <= 12; ++r) form_.SetVisible(ControlId("DetailDataText", r), true);
      form_.SetListIndex("COPmenyLista", c.entry);
      if (c.entry < 0) dialog_->COPmenyLista_Click();  // as the unit display runs it
      EXPECT_EQ(Shown("VPPic"), c.page) << c.entry;
      for (int r = 1; r <= 12; ++r) {
        const bool expected = std::find(c.rows.begin(), c.rows.end(), r) != c.rows.end();
        EXPECT_EQ(Shown(ControlId("DetailDataText", r)), expected) << c.entry << " row " << r;
      }
      EXPECT_EQ(Edit().COPMenyNr, 0) << "shown, not chosen";
    }
  }
  // Kind 1: row 2 is the lowest outdoor temperature; kind 5: the catalogue's captions, units and
  // its disabled field 3.
  form_.SetListIndex("COPmenyLista", 1);
  EXPECT_EQ(form_.Text(ControlId("DetailDataText", 2)), "-15");
  EXPECT_EQ(form_.Caption(ControlId("DetailDataLabel", 2)), Txt(5420));
  form_.SetListIndex("COPmenyLista", 5);
  EXPECT_EQ(form_.Caption(ControlId("DetailDataLabel", 4)), "caption 4");
  EXPECT_EQ(form_.Caption(ControlId("DetailDataSort", 4)), "unit 4");
  EXPECT_EQ(form_.Text(ControlId("DetailDataText", 3)), "0.75");
  EXPECT_FALSE(form_.Enabled(ControlId("DetailDataText", 3)));
  EXPECT_TRUE(form_.Enabled(ControlId("DetailDataText", 2)));

  Choose("COPmenyLista", 4);
  EXPECT_EQ(Edit().COPMenyNr, 4);
  EXPECT_EQ(form_.BackColor("COPmenyLista"), 0x0000FFFF);
}

TEST_F(HeatSupplyHeatPump, NewerWindowPowerMenuNeverKeepsEntryZeroNorAnEmptyCollectorEntry) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  form_.AddItem("PowerMenyLista", "Obegränsad");
  form_.AddItem("PowerMenyLista", "Obegränsad");
  form_.AddItem("PowerMenyLista", "Begränsad");
  form_.AddItem("PowerMenyLista", "");
  Edit().TypeNr = 2;
  Choose("PowerMenyLista", 2);
  Choose("PowerMenyLista", 0);
  EXPECT_EQ(form_.ListIndex("PowerMenyLista"), 1);
  EXPECT_EQ(Edit().TypeNr, 1);
  EXPECT_EQ(form_.Caption("LimetedPowerLabel"), Txt(5429));
  EXPECT_FALSE(Shown("LimetedPower"));
  EXPECT_EQ(form_.Text("LimetedPowerInputTypeData"), "1");

  Choose("PowerMenyLista", 3);
  EXPECT_EQ(form_.ListIndex("PowerMenyLista"), 1);
  EXPECT_EQ(Edit().TypeNr, 1);
  EXPECT_FALSE(Shown("Solarcollector"));
}

TEST_F(HeatSupplyHeatPump, NewerWindowLimitedPowerOfAnotherHeaterForcesTemperatureDependentFactors) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  Fill("PowerMenyLista", 4);
  Edit().Heater_Nr = 5;
  Edit().Heater_TypeNr = 2;
  Edit().LimitedPower = 12.5f;
  Edit().LimitedPowerType = 1;
  Edit().LimitedPowerTypeData = 3.0f;
  form_.SetValue("LimetedSourcePower", 1);
  form_.SetValue(ControlId("InputSelector_Check", 1), 1);
  form_.SetListIndex("PowerMenyLista", 2);
  EXPECT_EQ(form_.Text("LimetedPower"), "12.5");
  EXPECT_TRUE(Shown("LimetedPowerInputTypeFrame"));
  EXPECT_EQ(form_.Value(ControlId("LimetedPowerInputType", 1)), -1);
  EXPECT_EQ(form_.Text("LimetedPowerInputTypeData"), "3");
  EXPECT_EQ(form_.Value(ControlId("InputSelector_Check", 0)), 1);
  EXPECT_EQ(form_.Value("LimetedSourcePower"), 0);
  EXPECT_FALSE(Shown("LimetedSourcePower"));
  EXPECT_FALSE(Shown("ProdHeat"));
  EXPECT_EQ(Edit().EfficencyMode, 0) << "the unit's mode is not changed here";

  // A collector with solar cells (kind 7) shows the solar-cell captions and SellEl.
  form_.SetList("PowerMenyLista", 3, Txt(5440));
  Edit().COPMenyNr = 7;
  Fill("Sheild", 3);
  Edit().UseHorisont = 2;
  form_.SetVisible("SellEl", false);
  form_.SetListIndex("PowerMenyLista", 3);
  EXPECT_TRUE(Shown("Solarcollector"));
  EXPECT_EQ(form_.Caption("LimetedPowerLabel"), Txt(5318));
  EXPECT_EQ(form_.Caption("Solartext"), Txt(5319));
  EXPECT_TRUE(Shown("SellEl"));
  EXPECT_EQ(form_.ListIndex("Sheild"), 2);
  EXPECT_EQ(Edit().Limited, 1);
}

TEST_F(HeatSupplyHeatPump, NewerWindowSystemTemperatureMenuKeepsItsPictureHiddenAndShowsLimitsByHeater) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  Fill("SysTempMenyLista", 7);
  Fill("HeaterType", 16);
  struct Case {
    int heater;
    bool limits;
  };
  for (const Case& c : {Case{1, true}, Case{2, true}, Case{13, true}, Case{14, true}, Case{0, false},
                        Case{3, false}, Case{15, false}}) {
    form_.SetListIndex("HeaterType", c.heater);
    form_.SetVisible("SysTempPic", true);
    form_.SetListIndex("SysTempMenyLista", -1);
    form_.SetListIndex("SysTempMenyLista", 4);
    EXPECT_FALSE(Shown("SysTempPic"));
    for (const int i : {0, 21, 22, 24, 25}) EXPECT_EQ(Shown(ControlId("HPtext", i)), c.limits) << c.heater;
    EXPECT_EQ(Shown(ControlId("BrineLabel", 5)), c.limits) << c.heater;
    EXPECT_FALSE(Shown(ControlId("HPtext", 2))) << c.heater;
    EXPECT_FALSE(Shown(ControlId("HPtextLabel", 0))) << c.heater;
  }
}

TEST_F(HeatSupplyHeatPump, OlderWindowKindZeroShowsOnlyTheServedNeedsWithoutBrineOrLimits) {
  Open(HeatSupplyRole::EnergiTillforsel);
  Fill("SysTempMenyLista", 7);
  Edit().DoRad = 1;
  Edit().DoVent = 0;
  Edit().DoWater = 2;  // not 1: not served on this page
  form_.SetVisible("SysTempPic", false);
  Choose("SysTempMenyLista", 0);
  EXPECT_EQ(Edit().SysTempMenyNr, 0);
  EXPECT_TRUE(Shown("SysTempPic"));
  for (const int i : {6, 9}) EXPECT_TRUE(Shown(ControlId("HPtext", i)));
  for (const int i : {3, 4, 5, 7, 8, 10, 1, 23}) EXPECT_FALSE(Shown(ControlId("HPtext", i))) << i;
  EXPECT_FALSE(Shown("Label15"));
  EXPECT_FALSE(Shown(ControlId("brineline", 17)));
  EXPECT_TRUE(Shown("Label27"));
}

TEST_F(HeatSupplyHeatPump, OlderWindowKindsOneAndTwoRefillTheBoxesAndLeaveThePageAsItWas) {
  Open(HeatSupplyRole::EnergiTillforsel);
  Fill("SysTempMenyLista", 7);
  form_.SetListIndex("SysTempMenyLista", 0);
  ASSERT_FALSE(Shown(ControlId("HPtext", 3)));
  Edit().SysTempBrineLow = -7.0f;
  Edit().DoVent = 0;
  form_.SetListIndex("SysTempMenyLista", 2);
  EXPECT_EQ(Text(3), "-7");
  EXPECT_FALSE(Shown(ControlId("HPtext", 3)));
  EXPECT_TRUE(Shown(ControlId("HPtext", 7))) << "the need groups stay as kind 0 left them";
  // Kind 4 brings the brine back; the outdoor limits stay hidden since kind 0.
  form_.SetListIndex("SysTempMenyLista", 4);
  EXPECT_TRUE(Shown(ControlId("HPtext", 3)));
  EXPECT_FALSE(Shown(ControlId("HPtext", 7)));
  EXPECT_FALSE(Shown(ControlId("HPtext", 1)));
}

TEST_F(HeatSupplyHeatPump, OlderWindowBrineKindsPlaceTheLinesOfHeaterEntries13And14) {
  struct Case {
    int heater;
    double box9Top, box4Top;
  };
  // Box 9 stands at the radiator line's height - 120, box 4 at the brine line's - 120.
  for (const Case& c : {Case{13, 1440, 2880}, Case{14, 960, 2640}, Case{5, 1440, 2640}}) {
    Open(HeatSupplyRole::EnergiTillforsel);
    form_.Clear("SysTempMenyLista");
    form_.Clear("HeaterType");
    Fill("SysTempMenyLista", 7);
    Fill("HeaterType", 16);
    form_.SetListIndex("HeaterType", c.heater);
    form_.SetListIndex("SysTempMenyLista", 4);
    EXPECT_EQ(form_.LookOf(ControlId("HPtext", 9)).top, c.box9Top) << c.heater;
    EXPECT_EQ(form_.LookOf(ControlId("HPtext", 4)).top, c.box4Top) << c.heater;
    EXPECT_TRUE(Shown(ControlId("HPtext", 3)));
    EXPECT_TRUE(Shown(ControlId("brineline", 4)));
    form_.SetListIndex("SysTempMenyLista", -1);
  }
}

// ---- Input mode ---------------------------------------------------------------------------

TEST_F(HeatSupplyHeatPump, InputModeNeverEndsWithBothBoxesClearedAndTheCombinedViewColoursItsRows) {
  for (const HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2}) {
    Open(role);
    form_.SetValue(ControlId("InputSelector_Check", 0), 1);
    form_.SetValue(ControlId("InputSelector_Check", 1), 0);
    Tick(0, false);  // clearing the only box checks the other
    EXPECT_EQ(form_.Value(ControlId("InputSelector_Check", 1)), 1);
    EXPECT_EQ(Edit().EfficencyMode, 1);
    EXPECT_FALSE(Shown(ControlId("VPTest2", 0)));
    Tick(0, true);
    EXPECT_EQ(Edit().EfficencyMode, 2);
    EXPECT_TRUE(Shown(ControlId("HPtext", 47)));
    EXPECT_EQ(form_.BackColor(ControlId("HPtext", 43)), 0x00F0F0FF);
    EXPECT_EQ(form_.BackColor(ControlId("HPtext", 17)), 0x00FFF0F0);
    EXPECT_EQ(form_.LookOf("Line11").foreColor, 0x00FF0000);
    EXPECT_FALSE(Shown(ControlId("VPTest2", 0))) << "mode 2 leaves the test buttons as they are";
    Tick(1, false);
    EXPECT_EQ(Edit().EfficencyMode, 0);
    EXPECT_FALSE(Shown(ControlId("HPtext", 47)));
    EXPECT_EQ(form_.BackColor(ControlId("HPtext", 43)), 0x00FFFFFF);
    EXPECT_EQ(form_.BackColor(ControlId("HPtext", 20)), 0x00FFFFFF);
    EXPECT_TRUE(Shown(ControlId("VPTest2", 0)));
    Tick(0, false);
    EXPECT_EQ(form_.Value(ControlId("InputSelector_Check", 1)), 1);
    EXPECT_EQ(Edit().EfficencyMode, 1);
    EXPECT_FALSE(dialog_->EditsPending) << "the mode sets no edit mark";
  }
  EXPECT_EQ(form_.Caption("Label13"), Txt(8000));
  EXPECT_FALSE(Shown(ControlId("VPTest", 0)));
}

// ---- Building test ------------------------------------------------------------------------

// A heat pump with the heating factor 3 wherever it runs, 100 kW compressor power, fuel energy 1.
class HeatSupplyBuildingTest : public HeatSupplyHeatPump {
 protected:
  void SetUpPump(HeatSupplyRole role) {
    Open(role);
    HeatCatalogue().Fuels.reset(-1, 18);
    // No day accumulation of hot water: each part of day is served as it comes.
    dialog_->MyUnit->SetDayAcc(3, 0.0f);
    test::CatalogueFuel(kElectricityFuel, "El", 1, "1");
    PrimärEnergiUnits pump;
    pump.COPBrineLowHeatCircLow = pump.COPBrineHighHeatCircLow = 3.0f;
    pump.COPBrineLowHeatCircHigh = pump.COPBrineHighHeatCircHigh = 3.0f;
    pump.BrineLow = -10.0f;
    pump.BrineHigh = 10.0f;
    pump.HeatCircLow = 30.0f;
    pump.HeatCircHigh = 60.0f;
    pump.BrineLowLimit = -40.0f;
    pump.BrineHighLimit = 40.0f;
    pump.HeatCircLowLimit = 0.0f;
    pump.HeatCircHighLimit = 100.0f;
    pump.OutdoorTempMin = -30.0f;
    pump.OutdoorTempMax = 15.0f;
    pump.OutdoorTempLow = -20.0f;
    pump.OutdoorTempHigh = 20.0f;
    for (int k = 1; k <= 3; ++k) {
      pump.SysTempHeatCircLow.at(k) = 50.0f;
      pump.SysTempHeatCircHigh.at(k) = 40.0f;
    }
    pump.UMinDt = 0.0f;
    pump.NoLoEff = 1;
    dialog_->Print_HPtext_AllData(pump);
    form_.SetText("LimetedPower", "100");
    form_.SetText("LimetedPowerInputTypeData", "3");
    form_.SetValue(ControlId("LimetedPowerInputType", 0), -1);
    form_.SetText("PropertySimple_FuelName", "El");
    form_.SetText("PropertySimple_FuelEnergy", "1");
    form_.SetText("PropertySimple_FuelPrice", "1");
    form_.SetText("PropertySimple_FuelCO2", "0");
  }
  // Hours of class cls by day and by night; the class stands for cls / 2 degC.
  void Hours(int cls, Single day, Single night) {
    runTables().Kv_EffectiveHours.at(1, cls) = day;
    runTables().Kv_EffectiveHours.at(2, cls) = night;
    runTables().Kv_DayPartTemp.at(1, cls) = static_cast<Single>(cls) / 2.0f;
    runTables().Kv_DayPartTemp.at(2, cls) = static_cast<Single>(cls) / 2.0f;
  }
  std::string Cell(int i) const { return form_.Caption(ControlId("ResVPt", i)); }
  std::string Grey(int i) const { return form_.Caption(ControlId("ResVPtp", i)); }
};

TEST_F(HeatSupplyBuildingTest, PowerRowsSetTheCompressorPowerTimesTheFactorBesideTheLargerDemand) {
  SetUpPump(HeatSupplyRole::EnergiTillforsel_2);
  RunTables& rt = runTables();
  rt.Lv_HotWaterPowerClass(1, -40) = 8.0f;
  rt.Lv_HotWaterPowerClass(2, -40) = 9.0f;
  rt.Lv_RadiatorPowerClass(1, 20) = 4.5f;
  rt.Lv_VentHeatPowerClass(2, 40) = 1.25f;
  dialog_->OnEvent("VPTest2", 0, "Click");
  EXPECT_TRUE(Shown("VPTest2Pic"));
  // 100 kW x 3 at -20..10 degC; 20 degC lies above the highest outdoor temperature (15): 0.
  for (int r = 0; r < 4; ++r)
    for (int m = 0; m < 3; ++m) EXPECT_EQ(Cell(3 * r + m), "300.0") << r << m;
  for (int m = 0; m < 3; ++m) EXPECT_EQ(Cell(12 + m), "0.0") << m;
  EXPECT_EQ(Grey(0), "9.0");   // hot water at -20 degC: the night's 9 kW
  EXPECT_EQ(Grey(10), "4.5");  // radiators at 10 degC
  EXPECT_EQ(Grey(14), "1.3");  // ventilation at 20 degC, still shown
  EXPECT_EQ(Grey(1), "0.0");
  EXPECT_EQ(dialog_->MyUnit->Heater_TypeNr, 2);
  EXPECT_EQ(dialog_->MyUnit->Limited, 1);

  // Neither power option: no compressor power, every output 0.
  form_.SetValue(ControlId("LimetedPowerInputType", 0), 0);
  dialog_->OnEvent("VPTest2", 0, "Click");
  EXPECT_EQ(Cell(4), "0.0");
  EXPECT_EQ(Grey(0), "9.0");
}

TEST_F(HeatSupplyBuildingTest, YearSumsFollowDemandTimesHoursAndTheFactor) {
  SetUpPump(HeatSupplyRole::EnergiTillforsel);
  RunTables& rt = runTables();
  rt.Kv_LowestClass.at(0) = -10;
  rt.Kv_HighestClass.at(0) = 10;
  // Class 0: radiators 100 kW by day and 50 kW by night, over 100 and 200 hours.
  Hours(0, 100.0f, 200.0f);
  rt.Lv_RadiatorPowerClass(1, 0) = 100.0f;
  rt.Lv_RadiatorPowerClass(2, 0) = 50.0f;
  // Class -4: hot water 20 kW by day over 50 hours.
  Hours(-4, 50.0f, 0.0f);
  rt.Lv_HotWaterPowerClass(1, -4) = 20.0f;
  // Class 6: +5 and -5 cancel out: skipped although both parts have hours.
  Hours(6, 1000.0f, 1000.0f);
  rt.Lv_RadiatorPowerClass(1, 6) = 5.0f;
  rt.Lv_VentHeatPowerClass(1, 6) = -5.0f;
  // Entered priorities: everything at the first level, all needs together.
  for (int need = 1; need <= 3; ++need) dialog_->EditUnit->Prior(1, need) = 1;
  form_.SetValue(ControlId("WorkMode", 3), -1);
  const PrimärEnergiUnits editBefore = *dialog_->EditUnit;

  dialog_->OnEvent("VPTest2", 0, "Click");
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{});
  // Radiators: 100 x 100 + 50 x 200 = 20000 kWh = 20.0 MWh; hot water 20 x 50 = 1000 kWh.
  EXPECT_EQ(Grey(16), "20.0");
  EXPECT_EQ(Grey(15), "1.0");
  EXPECT_EQ(Grey(17), "0.0");
  EXPECT_EQ(Grey(24), "21.0");
  EXPECT_EQ(Cell(16), "20.0");
  EXPECT_EQ(Cell(15), "1.0");
  EXPECT_EQ(Cell(24), "-");
  EXPECT_EQ(Cell(19), "20.0");
  EXPECT_EQ(Cell(25), "21.0");
  // Electricity at factor 3: 20000 / 3 = 6666.7 kWh, 1000 / 3 = 333.3 kWh; 7000 kWh in all.
  EXPECT_EQ(Cell(22), "6.7");
  EXPECT_EQ(Cell(21), "0.3");
  EXPECT_EQ(Cell(26), "7.0");
  EXPECT_EQ(Cell(28), "3.00");
  EXPECT_EQ(Cell(27), "3.00");
  // Ventilation: no heat, no electricity: 0 / 0.001.
  EXPECT_EQ(Cell(29), "0.00");
  EXPECT_EQ(Cell(30), "3.0");  // 21000 / 7000

  // The test unit keeps the entered priorities and work mode; nothing else changed.
  EXPECT_EQ(dialog_->MyUnit->Connect, 123);
  EXPECT_EQ(dialog_->MyUnit->Prior(1, 2), 1);
  EXPECT_EQ(dialog_->MyUnit->Efficiency, 1.0f);
  EXPECT_EQ(dialog_->EditUnit->Connect, editBefore.Connect);
  EXPECT_EQ(dialog_->EditUnit->LimitedPowerTemp, editBefore.LimitedPowerTemp);
  EXPECT_FALSE(dialog_->EditsPending);
  // The last run's per-class temperatures stay as the run left them.
  EXPECT_EQ(rt.ClassBrineTemp[0], 0.0f);

  dialog_->OnEvent("VPTest2Cancel", kNoIndex, "Click");
  EXPECT_FALSE(Shown("VPTest2Pic"));
  EXPECT_EQ(Cell(16), "20.0");
}

TEST_F(HeatSupplyBuildingTest, NoWorkModeServesEachNeedSeparatelyAndAFuelTextThatIsNoNumberStopsTheTest) {
  SetUpPump(HeatSupplyRole::EnergiTillforsel);
  dialog_->OnEvent("VPTest2", 0, "Click");
  EXPECT_EQ(dialog_->MyUnit->Connect, 1);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);

  form_.SetVisible("VPTest2Pic", false);
  form_.SetText("PropertySimple_FuelPrice", "gratis");
  dialog_->OnEvent("VPTest2", 0, "Click");
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_FALSE(Shown("VPTest2Pic"));
}

// ---- Live test at an outdoor temperature --------------------------------------------------

class HeatSupplyOutdoorTest : public HeatSupplyHeatPump {
 protected:
  void SetUp() override {
    HeatSupplyHeatPump::SetUp();
    Language& lang = popt().Language();
    lang.SetStrings(5342, "Ej värde");
    lang.SetStrings(5343, "Ej värde, köldbärare för varm");
    lang.SetStrings(5344, "Ej värde, för varmt ute");
    lang.SetStrings(5345, "Ej värde, värmebärare för varm");
    lang.SetStrings(5346, "Ej värde, köldbärare för kall");
    lang.SetStrings(5347, "Ej värde, för kallt ute");
    lang.SetStrings(5348, "Ej värde, utanför tabellen");
    lang.SetStrings(5349, "Ej värde i källan");
    lang.SetStrings(5350, "Ej värde i tabellen");
    Open(HeatSupplyRole::EnergiTillforsel);
    // System temperatures at -20 / +20 degC: hot water 60 / 50, radiators 55 / 35, ventilation
    // 40 / 30, brine -4 / 4; operation from -25 (box 1, lowest) to 18 degC (box 23, highest).
    const std::vector<std::pair<int, std::string>> data{
        {11, "-20"}, {12, "20"}, {5, "60"}, {8, "50"}, {6, "55"}, {9, "35"}, {7, "40"}, {10, "30"},
        {3, "-4"},   {4, "4"},   {1, "-25"}, {23, "18"},
        // Heating factors: brine -5 / 5, heat carrier 30 / 60; 4 / 5 on the low row, 2 / 3 high.
        {13, "-5"},  {14, "5"},  {16, "30"}, {15, "60"}, {19, "4"}, {20, "5"}, {17, "2"}, {18, "3"},
        {22, "-10"}, {24, "10"}, {25, "25"}, {21, "65"}};
    for (const auto& [box, text] : data) form_.SetText(ControlId("HPtext", box), text);
  }
};

TEST_F(HeatSupplyOutdoorTest, TurningOnFillsMinusTenAndTheChainGivesEveryBox) {
  dialog_->OnEvent("VPTest", 0, "Click");
  EXPECT_EQ(form_.Caption(ControlId("VPTest", 0)), kHeatPumpTestOn);
  EXPECT_EQ(form_.Caption(ControlId("VPTest", 1)), kHeatPumpTestOn);
  EXPECT_EQ(Res(5), "-10");
  EXPECT_EQ(Res(0), "-10");
  // At -10 degC, a quarter of the way from -20 to +20: hot water 60 - 2.5 = 57.5, radiators
  // 55 - 5 = 50, ventilation 40 - 2.5 = 37.5, brine -4 + 2 = -2.
  EXPECT_EQ(Res(1), "57.50");
  EXPECT_EQ(Res(2), "50.00");
  EXPECT_EQ(Res(3), "37.50");
  EXPECT_EQ(Res(4), "-2.00");
  EXPECT_EQ(Res(7), "57.50");
  EXPECT_EQ(Res(8), "50.00");
  EXPECT_EQ(Res(9), "37.50");
  EXPECT_EQ(Res(6), "-2.00");
  // Radiators at 50 degC: on brine -5 from 4 (30) to 2 (60): 4 - 2 x 20/30 = 2.67; on brine 5
  // from 5 to 3: 3.67; at brine -2 (three tenths of the way): 2.67 + 0.3 = 2.97.
  EXPECT_EQ(Res(11), "2.67");
  EXPECT_EQ(Res(14), "3.67");
  EXPECT_EQ(Res(17), "2.97");
  EXPECT_TRUE(Shown(ControlId("Res", 16)));
  EXPECT_FALSE(Shown(ControlId("Res", 11)));

  dialog_->OnEvent("StopTestX", 1, "Click");
  EXPECT_EQ(form_.Caption(ControlId("VPTest", 0)), kHeatPumpTestOff);
  EXPECT_FALSE(Shown(ControlId("Res", 0)));
  EXPECT_EQ(Res(17), "2.97") << "the boxes keep their texts while hidden";
}

TEST_F(HeatSupplyOutdoorTest, LimitsGiveMessagesWhileTheFactorPageShowsAndClampOtherwise) {
  dialog_->OnEvent("VPTest", 0, "Click");
  form_.SetVisible("VPPic", true);
  Type(ControlId("Res", 0), "-30");
  EXPECT_EQ(Res(5), "-30");
  EXPECT_EQ(Res(1), Txt(5347) + ".(-25°C)");
  Type(ControlId("Res", 0), "19");
  EXPECT_EQ(Res(3), Txt(5344) + ".(18°C)");
  Type(ControlId("Res", 0), "-30");
  // The message is no value for the boxes computed from it.
  EXPECT_EQ(Res(10), Txt(5349));
  form_.SetVisible("VPPic", false);
  Type(ControlId("Res", 5), "-30");
  Type(ControlId("Res", 5), "-35");
  EXPECT_EQ(Res(0), "-35");
  EXPECT_EQ(Res(2), "55.00") << "clamped to the low point";

  // Brine 8 lies within the limits -10..10 but beyond the table's 5.
  form_.SetVisible("VPPic", true);
  Type(ControlId("Res", 6), "8");
  EXPECT_EQ(Res(16), Txt(5348));
  // A changed data box flows through the running test.
  Type(ControlId("Res", 0), "-10");
  Type(ControlId("HPtext", 6), "65");
  EXPECT_EQ(Res(2), "57.50");  // 65 - 30 x 1/4
}

// ---- Heating-factor map -------------------------------------------------------------------

TEST(HeatSupplyCopMap, CornersInterpolateBilinearlyAndColourFromRedToBlack) {
  RecordingCanvas picture(3000, 3000);
  CopMapState state;
  CopMapCorners c;
  c.cLL = 2;
  c.cHL = 3;
  c.cLH = 3;
  c.cHH = 4;
  c.bL = 0;
  c.bH = 8;
  c.hL = 35;
  c.hH = 55;
  DrawCopMap(picture, state, c);
  EXPECT_EQ(state.X1, -2);
  EXPECT_EQ(state.X2, 10);
  EXPECT_EQ(state.Y1, 30);
  EXPECT_EQ(state.Y2, 60);
  EXPECT_FALSE(state.uniform);
  // Brine 4, drawing y 45 (heat carrier 45): 2.5 on the low row, 3.5 on the high: 3.0.
  EXPECT_FLOAT_EQ(state.At(4, 45), 3.0f);
  EXPECT_FLOAT_EQ(state.At(10, 30), 4.0f);  // top right: high brine, high carrier
  EXPECT_FLOAT_EQ(state.At(-2, 60), 2.0f);  // bottom left
  EXPECT_EQ(CopMapColour(4, 2, 4), MakeColour(0, 0, 0));
  EXPECT_EQ(CopMapColour(4, 2, 2), MakeColour(255, 128, 128));
  EXPECT_EQ(CopMapColour(2, 2, 2), kColourWhite);

  const std::optional<std::string> tip = CopMapReadOut(state, 4, 45, false, "2");
  ASSERT_TRUE(tip);
  EXPECT_EQ(*tip, "Värmebärar temp=45.0°C \nKöldbärar temp=4.0°C \nVärmefaktor=3.0");
  // At the top edge the read-out gives the highest heat-carrier value, 60.
  EXPECT_EQ(CopMapReadOut(state, 4, 30, true, "2")->substr(0, 14), "Effekt=60.0kW ");
  EXPECT_FALSE(CopMapReadOut(state, 40, 45, false, "2")) << "outside the map: tooltip unchanged";
}

TEST(HeatSupplyCopMap, EqualFactorsLeaveAWhitePictureAndReversedPairsKeepTheOldMap) {
  RecordingCanvas picture(3000, 3000);
  CopMapState state;
  EXPECT_EQ(*CopMapReadOut(state, 0, 0, false, "x"), "") << "nothing drawn yet";
  CopMapCorners c;
  c.cLL = c.cHL = c.cLH = c.cHH = 3.5f;
  c.bL = 0;
  c.bH = 8;
  c.hL = 35;
  c.hH = 55;
  DrawCopMap(picture, state, c);
  EXPECT_TRUE(state.uniform);
  ASSERT_EQ(picture.Ops().size(), 1u) << "only the white fill";
  const std::string uniform = *CopMapReadOut(state, 4, 45, false, "3,5");
  EXPECT_EQ(uniform.substr(uniform.find("Värmefaktor=")), "Värmefaktor=3,5");

  // The same brine at both ends: a span of 1, every column the mean of its row.
  c.cLL = 2;
  c.cHL = 4;
  c.bH = 0;
  DrawCopMap(picture, state, c);
  EXPECT_EQ(state.X1, 0);
  EXPECT_EQ(state.X2, 1);
  EXPECT_FLOAT_EQ(state.At(0, 60), 3.0f);

  // High values below the low ones: edges renewed, map kept.
  const Single before = state.At(0, 60);
  c.bL = 8;
  c.bH = 0;
  DrawCopMap(picture, state, c);
  EXPECT_EQ(state.X1, 10);
  EXPECT_EQ(state.X2, -2);
  EXPECT_EQ(state.At(0, 60), before);
}

TEST_F(HeatSupplyHeatPump, HoverOverTheDrawnMapWritesTheTooltip) {
  Open(HeatSupplyRole::EnergiTillforsel);
  for (const auto& [box, text] : std::vector<std::pair<int, std::string>>{
           {19, "2"}, {20, "3"}, {17, "3"}, {18, "4"}, {13, "0"}, {14, "8"}, {16, "35"}, {15, "55"}})
    form_.SetText(ControlId("HPtext", box), text);
  dialog_->DrawCOPDiagram();
  // The picture is 3000 twips over -2..10 and 30..60: brine 4 at 1500, drawing y 45 at 1500.
  dialog_->CB_Picture_MouseMove(1500, 1500);
  EXPECT_EQ(form_.ToolTipText("CB_Picture"), "Värmebärar temp=45.0°C \nKöldbärar temp=4.0°C \nVärmefaktor=3.0");
}

// ---- System-temperature diagram ----------------------------------------------------------

TEST(HeatSupplySysTemp, ColumnsSortByFallingTemperatureAndKeep600TwipsApart) {
  SysTempLayout layout;
  std::array<Single, 11> T{};
  // Radiators 55/35, ventilation 40/30, hot water 60/55, brine 0/5.
  T[6] = 55;
  T[9] = 35;
  T[7] = 40;
  T[10] = 30;
  T[5] = 60;
  T[8] = 55;
  T[3] = 0;
  T[4] = 5;
  PlaceSysTempDiagram(T, layout);
  EXPECT_EQ(layout.zero.y1, 3720);
  EXPECT_EQ(layout.left[0].y1, 600);   // hot water, pushed down from 480
  EXPECT_EQ(layout.left[1].y1, 1200);  // radiators
  EXPECT_EQ(layout.left[2].y1, 1800);  // ventilation
  EXPECT_EQ(layout.left[3].y1, 3240);  // brine
  EXPECT_NEAR(layout.right[0].y1, 710, 1e-3);  // (1 - 55/60) x 2760 + 480
  EXPECT_NEAR(layout.right[1].y1, 1630, 1e-3);
  EXPECT_EQ(layout.right[2].y1, 2230);  // pushed down from 1860
  EXPECT_NEAR(layout.right[3].y1, 3010, 1e-3);
  EXPECT_EQ(layout.slope[1].y1, 1200);
  EXPECT_EQ(layout.slope[1].y2, 1630);
}

TEST(HeatSupplySysTemp, ClampedValuesEqualPairsAndAllValuesBelowZero) {
  SysTempLayout layout;
  std::array<Single, 11> T{};
  // The scale runs from the raw 120 down to the raw -80; 120 is drawn as 99:
  // (1 - 179/200) x 2760 + 480 = 769.8; the equal radiator value goes 600 below the rounded 770.
  T[5] = 120;
  T[6] = 120;
  T[7] = -80;
  T[3] = 0;
  PlaceSysTempDiagram(T, layout);
  EXPECT_NEAR(layout.left[0].y1, 769.8, 1e-3);
  EXPECT_EQ(layout.left[1].y1, 1370);
  // Brine 0 comes third, at (1 - 80/200) x 2760 + 480 = 2136; ventilation's -80 is drawn as -50:
  // (1 - 30/200) x 2760 + 480 = 2826, more than 600 below it.
  EXPECT_NEAR(layout.left[3].y1, 2136, 1e-3);
  EXPECT_NEAR(layout.left[2].y1, 2826, 1e-3);

  // Nothing above 0: only the right column, on -1..1, in fixed order; 0 degC line at 480.
  SysTempLayout flat;
  std::array<Single, 11> low{};
  low[3] = low[4] = -2;
  const double leftBefore = flat.left[0].y1;
  PlaceSysTempDiagram(low, flat);
  EXPECT_EQ(flat.zero.y1, 480);
  EXPECT_EQ(flat.right[0].y1, 1860);  // 0 on -1..1 lies at 1860
  EXPECT_EQ(flat.right[1].y1, 2460);
  EXPECT_EQ(flat.right[2].y1, 3060);
  EXPECT_EQ(flat.right[3].y1, 4620);  // -2 on -1..1: (1 + 1/2) x 2760 + 480
  EXPECT_EQ(flat.left[0].y1, leftBefore);
}

TEST_F(HeatSupplyHeatPump, DiagramMovesBoxesAndCaptionsAndDrawsTheLines) {
  Open(HeatSupplyRole::EnergiTillforsel);
  for (const auto& [box, text] : std::vector<std::pair<int, std::string>>{
           {6, "55"}, {9, "35"}, {7, "40"}, {10, "30"}, {5, "60"}, {8, "55"}, {3, "0"}, {4, "5"}})
    form_.SetText(ControlId("HPtext", box), text);
  dialog_->DrawSysTempDiagram();
  EXPECT_EQ(form_.LookOf(ControlId("HPtext", 6)).top, 1080);   // 1200 - 120
  EXPECT_EQ(form_.LookOf(ControlId("Label9", 1)).top, 840);    // 1200 - 360
  EXPECT_EQ(form_.LookOf(ControlId("HPtext", 10)).top, 2110);  // 2230 - 120
  EXPECT_EQ(form_.LookOf("Label27").top, 1270);                // 1630 - 360
  // The radiators' left line, in red from 1560 to 3000 at 1200 twips.
  bool found = false;
  for (const CanvasOp& op : host_.sysTempPicture.Ops()) {
    if (const auto* line = std::get_if<LineOp>(&op)) {
      if (line->from == CanvasPoint{1560, 1200} && line->to == CanvasPoint{3000, 1200}) {
        found = true;
        EXPECT_EQ(line->pen.colour, MakeColour(255, 0, 0));
      }
    }
  }
  EXPECT_TRUE(found);
}

// ---- Test text of the heat-pump data ------------------------------------------------------

TEST_F(HeatSupplyHeatPump, TestTextFollowsTheHeaterKind) {
  Open(HeatSupplyRole::EnergiTillforsel);
  Edit().Heater_TypeNr = 0;
  EXPECT_EQ(dialog_->Test2PanelText(Edit()), Txt(5508));
  Edit().Heater_TypeNr = 2;
  EXPECT_EQ(dialog_->Test2PanelText(Edit()), "Förstår ej detta SystemLista.ListIndex=2");

  // Kind 1: points around POwerR(9) = -10 and POwerR(10) = 10: 0, -10, -20, 10, 20.
  Edit().Heater_TypeNr = 1;
  Edit().POwerR.at(9) = -10.0f;
  Edit().POwerR.at(10) = 10.0f;
  const std::string text = dialog_->Test2PanelText(Edit());
  const std::string lfcr = "\n\r";
  EXPECT_EQ(text.substr(0, Txt(5352).size() + 2), Txt(5352) + lfcr);
  for (const char* t : {"0", "-10", "-20", "10", "20"})
    EXPECT_NE(text.find(Txt(5509) + t + Txt(5510)), std::string::npos) << t;

  // Kinds 6, 12, 13: all ten figures 0.
  Edit().Heater_TypeNr = 12;
  const std::string zeros = dialog_->Test2PanelText(Edit());
  EXPECT_NE(zeros.find(Txt(5509) + "0" + Txt(5510) + "0" + lfcr + Txt(5509)), std::string::npos);

  dialog_->OnEvent("Test2", kNoIndex, "MouseDown");
  EXPECT_TRUE(Shown("Test2Mark"));
  EXPECT_TRUE(host_.timerOn);
  EXPECT_EQ(form_.Caption("Test2Label"), zeros);
  dialog_->OnEvent("Test2", kNoIndex, "MouseUp");
  EXPECT_FALSE(Shown("Test2Mark"));

  // Held still: hidden after more than 100 ticks; a movement starts the count again.
  dialog_->OnEvent("Test2", kNoIndex, "MouseDown");
  for (int i = 0; i < 100; ++i) dialog_->OnEvent("Timer1", kNoIndex, "Timer");
  dialog_->OnEvent("Test2", kNoIndex, "MouseMove");
  for (int i = 0; i < 100; ++i) dialog_->OnEvent("Timer1", kNoIndex, "Timer");
  EXPECT_TRUE(Shown("Test2Mark"));
  dialog_->OnEvent("Timer1", kNoIndex, "Timer");
  EXPECT_FALSE(Shown("Test2Mark"));
  EXPECT_FALSE(host_.timerOn);
}

}  // namespace
}  // namespace qn7
